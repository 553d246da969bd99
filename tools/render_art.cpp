// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every picture of the game's picture store to PNG files, at 1x and 2x, so that the
// artwork can be looked at outside the game:
//
//   render_art <folder>
//
// writes <folder>/1x/<name>.png and <folder>/2x/<name>.png (names without brackets: AniDice01,
// WeeDice3, CupThrow, ...) and <folder>/icon/icon-<n>.png for every size of the program icon,
// and prints how long drawing the whole store took.

#include "art/PictureStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <ctime>

namespace {

QString fileNameOf(const QString& name) {
    static const QRegularExpression numbered(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = numbered.match(name);
    if (!match.hasMatch())
        return name;
    const int number = match.captured(2).toInt();
    const int width = match.captured(1) == QLatin1String("AniDice") ? 2 : 1;
    return match.captured(1) + QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool writeStore(const quorvane::PictureStore& store, const QDir& folder) {
    bool ok = true;
    for (const QString& name : quorvane::PictureStore::pictureNames()) {
        const QString path = folder.filePath(fileNameOf(name) + QStringLiteral(".png"));
        if (!store.picture(name).save(path)) {
            std::fprintf(stderr, "render_art: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_art <folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const int ratio : {1, 2}) {
        const QString sub = QStringLiteral("%1x").arg(ratio);
        if (!root.mkpath(sub)) {
            std::fprintf(stderr, "render_art: cannot make %s\n", qPrintable(root.filePath(sub)));
            return 1;
        }
        QElapsedTimer wall;
        wall.start();
        const double cpuStart = threadSeconds();
        const quorvane::PictureStore store(ratio);
        const double cpu = threadSeconds() - cpuStart;
        std::printf("drawing the store at %dx: %lld ms (%.0f ms of processor time)\n", ratio,
                    static_cast<long long>(wall.elapsed()), cpu * 1000);
        ok = writeStore(store, QDir(root.filePath(sub))) && ok;
        if (ratio == 2) {
            root.mkpath(QStringLiteral("icon"));
            for (const QSize size : store.appIcon().availableSizes()) {
                const QString path =
                    root.filePath(QStringLiteral("icon/icon-%1.png").arg(size.width()));
                ok = store.appIcon().pixmap(size).save(path) && ok;
            }
        }
    }
    std::printf("pictures written to %s\n", qPrintable(root.absolutePath()));
    return ok ? 0 : 1;
}
