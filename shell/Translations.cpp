// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace quorvane {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("quorvane_");

// The language the program speaks now; empty for English.
QString gLanguage;

// The question boxes' buttons come from Qt's own words; the program's catalogues carry them
// too, so that they are never left in English where the system lacks Qt's translations.
[[maybe_unused]] constexpr const char* kQtButtonWords[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
};

// "de-DE", "de_DE.UTF-8" and "de" all name German.
QString languageCode(const QString& name) {
    return name.section(QLatin1Char('.'), 0, 0)
        .section(QLatin1Char('@'), 0, 0)
        .section(QLatin1Char('_'), 0, 0)
        .section(QLatin1Char('-'), 0, 0)
        .toLower();
}

} // namespace

QStringList catalogueLanguages() {
    QStringList codes;
    const QStringList files =
        QDir(kCatalogueFolder)
            .entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes.push_back(QFileInfo(file).completeBaseName().mid(kCataloguePrefix.size()));
    return codes;
}

QString chooseLanguage(const QStringList& wanted, const QStringList& spoken) {
    for (const QString& name : wanted) {
        const QString code = languageCode(name);
        if (code == QLatin1String("en") || code == QLatin1String("c") ||
            code == QLatin1String("posix"))
            return {};
        if (spoken.contains(code))
            return code;
    }
    return {};
}

QString localizedResource(const QString& path) {
    if (gLanguage.isEmpty())
        return path;
    const QFileInfo info(path);
    const QString translated = info.path() + QLatin1Char('/') + info.completeBaseName() +
                               QLatin1Char('_') + gLanguage + QLatin1Char('.') + info.suffix();
    return QFileInfo::exists(translated) ? translated : path;
}

Translations::Translations(const QStringList& wanted) {
    const QString code = chooseLanguage(wanted, catalogueLanguages());
    if (code.isEmpty() || !own_.load(kCataloguePrefix + code, kCatalogueFolder))
        return;
    language_ = code;
    gLanguage = code;
    // Qt looks in the catalogues last installed first: the program's own words win.
    if (qt_.load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&own_);
}

Translations::~Translations() {
    if (language_.isEmpty())
        return;
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    gLanguage.clear();
}

} // namespace quorvane
