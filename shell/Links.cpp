// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Links.h"

#include "platform/Version.h"
#include "shell/SettingNames.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace quorvane {

namespace {

// Decides which mail and web addresses are accepted, turns them into URLs and opens them.
// Links::fromSettings lets a stored address replace the fallback only after its check passes, and
// mailUrl and webUrl build URLs from the result. openLink looks at the scheme again, whatever the
// source of the URL, before it calls the opener, and reports a failure in a message box.
constexpr qsizetype kLongestAddress = 2000;

bool hasOnlyPrintableAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

} // namespace

bool Links::isPlainMailAddress(const QString& text) {
    // Deliberately narrower than what mail allows: letters, digits and a few marks before the
    // @, dotted host names after it; nothing a mail program could read as a header or query.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$)"));
    return text.size() <= 254 && pattern.match(text).hasMatch();
}

bool Links::isWebAddress(const QString& text) {
    if (text.isEmpty() || text.size() > kLongestAddress || !hasOnlyPrintableAscii(text))
        return false;
    // StrictMode makes malformed text invalid, where QUrl's default mode would try to repair it.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

Links Links::fromSettings(const QSettings& settings, const Links& fallback) {
    // Each address is replaced on its own, so a good mail address beside a bad web address keeps
    // the fallback's web page. A missing key reads as an empty string, which both checks refuse.
    Links links = fallback;
    const QString mail = settings.value(settingNames::kSupportMail).toString().trimmed();
    const QString web = settings.value(settingNames::kWebSite).toString().trimmed();
    if (isPlainMailAddress(mail))
        links.supportMail = mail;
    if (isWebAddress(web))
        links.webSite = web;
    return links;
}

QUrl Links::mailUrl() const {
    // The empty URL has no scheme, so openLink ignores it.
    if (!offersMail())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(supportMail);
    return url;
}

QUrl Links::webUrl() const {
    if (!offersWebSite())
        return {};
    return QUrl(webSite, QUrl::StrictMode);
}

bool openWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void openLink(QWidget* screen, const QUrl& url, const LinkOpener& opener) {
    const QString scheme = url.scheme();
    const bool isMail = scheme == QLatin1String("mailto");
    if (!isMail && scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return;
    // An empty opener counts as a failure and leads to the box; calling it would throw.
    if (opener && opener(url))
        return;

    // Not being able to start a mail program is no reason to stop the game: say so, in a box
    // that waits for nobody.
    const QString text =
        isMail ? QCoreApplication::translate("quorvane::Links",
                                             "Could not open a new mail message to %1.\nPlease "
                                             "write to us from your own mail program.")
                     .arg(url.path())
               : QCoreApplication::translate("quorvane::Links",
                                             "Could not open %1 in your web browser.")
                     .arg(url.toDisplayString());
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromLatin1(kAppName), text,
                                QMessageBox::Ok, screen);
    box->setObjectName(QStringLiteral("msgLinkNotOpened"));
    // Without this, QMessageBox guesses the format and could render markup found in the address.
    box->setTextFormat(Qt::PlainText);
    // open() returns at once, so the box lives on the heap and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace quorvane
