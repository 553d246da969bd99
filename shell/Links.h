// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/LinkDefaults.h"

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
// a tampered settings file can never make the program open a file or run a script. The
// defaults are the publisher's, given when the game is built; an empty one means this copy
// offers no such link, and the screens leave it out.
struct Links {
    static constexpr const char* kDefaultSupportMail = publisher::kSupportMail;
    static constexpr const char* kDefaultWebSite = publisher::kWebSite;

    QString supportMail = QString::fromLatin1(kDefaultSupportMail);
    QString webSite = QString::fromLatin1(kDefaultWebSite);

    // Group "Links", keys "SupportMail" and "WebSite" of the program's own settings; a key
    // that is missing or not a plain address takes its value from `fallback`.
    static Links fromSettings(const QSettings& settings, const Links& fallback);
    static Links fromSettings(const QSettings& settings) { return fromSettings(settings, {}); }

    static bool isPlainMailAddress(const QString& text);
    static bool isWebAddress(const QString& text);

    bool offersMail() const { return !supportMail.isEmpty(); }
    bool offersWebSite() const { return !webSite.isEmpty(); }
    QUrl mailUrl() const; // mailto:ADDRESS, or an empty URL when no mail is offered
    QUrl webUrl() const;  // empty when no web page is offered
};

// The user's own mail program and web browser.
bool openWithDesktop(const QUrl& url);

// Opens a link the player clicked, if it is a mail or web link at all; when the opener
// fails, tells the player in a small box that does not hold up the game, and goes on.
void openLink(QWidget* screen, const QUrl& url, const LinkOpener& opener);

} // namespace quorvane
