#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QSettings;
class QWidget;

namespace quorvane {

// Opens a mail or web link outside the program; false when nothing could open it.
using LinkOpener = std::function<bool(const QUrl&)>;

// Where the player can reach the maker: a support mail address and a web page. Both come
// from the settings store so they can change without a new build; anything there that is
// not a plain mail address or an http(s) address is ignored in favour of the defaults, so
// a tampered settings file can never make the program open a file or run a script.
struct Links {
    static constexpr const char* kDefaultSupportMail = "support@quorvane.example.com";
    static constexpr const char* kDefaultWebSite = "https://quorvane.example.com/";

    QString supportMail = QString::fromLatin1(kDefaultSupportMail);
    QString webSite = QString::fromLatin1(kDefaultWebSite);

    // Group "Links", keys "SupportMail" and "WebSite" of the program's own settings.
    static Links fromSettings(const QSettings& settings);

    static bool isPlainMailAddress(const QString& text);
    static bool isWebAddress(const QString& text);

    QUrl mailUrl() const; // mailto:ADDRESS
    QUrl webUrl() const;
};

// The user's own mail program and web browser.
bool openWithDesktop(const QUrl& url);

// Opens a link the player clicked, if it is a mail or web link at all; when the opener
// fails, tells the player in a small box that does not hold up the game, and goes on.
void openLink(QWidget* screen, const QUrl& url, const LinkOpener& opener);

} // namespace quorvane
