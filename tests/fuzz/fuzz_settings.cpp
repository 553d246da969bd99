// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any text as the stored settings (frame position and support links).
// Whatever is stored, the frame lands on a screen and only mail or web links are ever opened.
#include "shell/Links.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <cstdint>
#include <cstdlib>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;

    // The input splits into four stored values at the first three newlines.
    const QStringList values =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))
            .split(QLatin1Char('\n'));
    const auto value = [&](int i) { return i < values.size() ? values[i] : QString(); };

    const QRect workArea(0, 0, 1920, 1040);
    const FramePosition where =
        startPosition(QVariant(value(0)), QVariant(value(1)), workArea, {QRect(0, 0, 1920, 1080)});
    const QRect frame(where.pixels(), QSize(640, 451));
    if (!frame.intersects(QRect(0, 0, 1920, 1080)))
        std::abort();

    QSettings settings(dir.filePath(QStringLiteral("fuzz.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Links/SupportMail"), value(2));
    settings.setValue(QStringLiteral("Links/WebSite"), value(3));
    const Links links = Links::fromSettings(settings);
    const QString mail = links.mailUrl().scheme();
    const QString web = links.webUrl().scheme();
    if (mail != QLatin1String("mailto") ||
        (web != QLatin1String("http") && web != QLatin1String("https")))
        std::abort();
    return 0;
}
