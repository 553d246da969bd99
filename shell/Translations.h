// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace quorvane {

// The languages the program speaks besides English: the catalogues it holds, by language
// code ("de", "fr", "es"), or language and region where the region matters ("pt_BR").
QStringList catalogueLanguages();

// The first of the player's languages, most wanted first (as QLocale::uiLanguages() lists
// them: "de-DE", "fr", "C"), that the program speaks. English, "C" or "POSIX" end the search
// in favour of English, so that "en:de" stays English; empty means English.
QString chooseLanguage(const QStringList& wanted, const QStringList& spoken);

// `path` as it stands for the language in use: ":/quorvane/instructions_de.html" for
// ":/quorvane/instructions.html" while the program speaks German and that file exists.
QString localizedResource(const QString& path);

// Speaks one language for as long as it lives: its own catalogue, plus Qt's own for the
// question boxes' buttons and the text boxes' menus where the system has it. English, the
// language the program is written in, takes only its plural forms from a catalogue.
class Translations {
public:
    explicit Translations(const QStringList& wanted);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language code in use; empty for English.
    QString language() const { return language_; }

private:
    QTranslator own_;
    QTranslator qt_;
    QString language_;
    bool installed_ = false; // own_ is among the application's translators
};

} // namespace quorvane
