// Writes the program icon in every size of the hicolor icon theme, plus a scalable SVG:
//   make_icons <hicolor folder> <icon name>
#include "table/LogoArt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <array>
#include <cstdio>

using namespace quorvane;

namespace {

bool writePng(const QString& folder, const QString& name, int side) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
    if (!QDir().mkpath(dir))
        return false;
    return art::iconImage(side, 1.0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The drawing is made of shaded raster dice, so the scalable icon carries a large
// rendering of it; desktops scale it down smoothly.
bool writeSvg(const QString& folder, const QString& name) {
    const QString dir = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir))
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!art::iconImage(256, 2.0).save(&buffer, "PNG"))
        return false;
    QFile svg(dir + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    svg.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" "
              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
              "width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
              "  <image width=\"256\" height=\"256\" xlink:href=\"data:image/png;base64,");
    svg.write(png.toBase64());
    svg.write("\"/>\n</svg>\n");
    return svg.error() == QFile::NoError;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons <hicolor folder> <icon name>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int side : std::array{16, 22, 24, 32, 48, 64, 128, 256}) {
        if (!writePng(folder, name, side)) {
            std::fprintf(stderr, "make_icons: cannot write the %d px icon\n", side);
            return 1;
        }
    }
    if (!writeSvg(folder, name)) {
        std::fprintf(stderr, "make_icons: cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
