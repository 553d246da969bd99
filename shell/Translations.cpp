// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace quorvane {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("quorvane_");
// English is written in the sources; its catalogue holds only the plural forms ("1 hold",
// "2 holds") that a text counted by a number chooses among.
const QString kEnglishPlurals = QStringLiteral("en");

// The language the program speaks now; empty for English.
QString gLanguage;

// The question boxes' buttons come from Qt's own words; the program's catalogues carry them
// too, so that they are never left in English where the system lacks Qt's translations.
[[maybe_unused]] constexpr const char* kQtButtonWords[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
};

// "de-DE", "de_DE.UTF-8" and "de" all name German; the second two name Germany too.
struct LocaleName {
    QString language; // "de"
    QString region;   // "DE", or empty
};

LocaleName localeName(const QString& name) {
    const QStringList parts = name.section(QLatin1Char('.'), 0, 0)
                                  .section(QLatin1Char('@'), 0, 0)
                                  .split(QRegularExpression(QStringLiteral("[-_]")));
    return {parts.value(0).toLower(), parts.value(1).toUpper()};
}

} // namespace

QStringList catalogueLanguages() {
    QStringList codes;
    const QStringList files =
        QDir(kCatalogueFolder)
            .entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString code = QFileInfo(file).completeBaseName().mid(kCataloguePrefix.size());
        if (code != kEnglishPlurals)
            codes.push_back(code);
    }
    return codes;
}

QString chooseLanguage(const QStringList& wanted, const QStringList& spoken) {
    for (const QString& name : wanted) {
        const auto [language, region] = localeName(name);
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return {};
        // The region's own catalogue first ("pt_BR" for "pt-BR"), then the language's, then
        // the language as one region speaks it ("pt_BR" for "pt" or "pt-PT"): closer than
        // English for any speaker of it.
        const QString regional = language + QLatin1Char('_') + region;
        if (!region.isEmpty() && spoken.contains(regional))
            return regional;
        if (spoken.contains(language))
            return language;
        for (const QString& code : spoken) {
            if (code.startsWith(language + QLatin1Char('_')))
                return code;
        }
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
    if (code.isEmpty() || !own_.load(kCataloguePrefix + code, kCatalogueFolder)) {
        // English, or a language whose catalogue would not load: English's plural forms.
        if (own_.load(kCataloguePrefix + kEnglishPlurals, kCatalogueFolder))
            installed_ = QCoreApplication::installTranslator(&own_);
        return;
    }
    language_ = code;
    gLanguage = code;
    // Qt's own words: the shortcuts in the menus ("Strg+N"), the text boxes' menus and the
    // question boxes' buttons. The package recommends them; without them those stay English.
    // Qt looks in the catalogues last installed first: the program's own words win.
    if (qt_.load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    installed_ = QCoreApplication::installTranslator(&own_);
}

Translations::~Translations() {
    if (installed_)
        QCoreApplication::removeTranslator(&own_);
    if (language_.isEmpty())
        return;
    QCoreApplication::removeTranslator(&qt_);
    gLanguage.clear();
}

} // namespace quorvane
