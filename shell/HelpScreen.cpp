// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpScreen.h"

#include "art/PictureStore.h"
#include "rules/Faces.h"
#include "shell/InfoScreenParts.h"
#include "shell/Translations.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace quorvane {

using namespace info;

QString HelpScreen::instructionsHtml(const Links& links) {
    QFile file(localizedResource(QStringLiteral(":/quorvane/instructions.html")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(file.readAll());
    // An address this copy does not offer takes its section with it: the heading paragraph
    // and the paragraph that holds the link.
    const auto dropSection = [&html](QLatin1String placeholder) {
        static const QString section =
            QStringLiteral(R"(<p[^>]*>[^<]*</p>\s*<p[^>]*>[^\n]*%1[^\n]*</p>\s*)");
        html.remove(QRegularExpression(section.arg(QRegularExpression::escape(placeholder))));
    };
    if (!links.offersMail())
        dropSection(QLatin1String("{{MAIL_HREF}}"));
    if (!links.offersWebSite())
        dropSection(QLatin1String("{{WEB_HREF}}"));
    // The addresses come from settings: never let them be read as markup.
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped(); };
    html.replace(QLatin1String("{{MAIL_HREF}}"),
                 escaped(links.mailUrl().toString(QUrl::FullyEncoded)));
    html.replace(QLatin1String("{{MAIL_TEXT}}"), escaped(links.supportMail));
    html.replace(QLatin1String("{{WEB_HREF}}"),
                 escaped(links.webUrl().toString(QUrl::FullyEncoded)));
    html.replace(QLatin1String("{{WEB_TEXT}}"), escaped(links.webSite));
    return html;
}

HelpScreen::HelpScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
                       const Links& links, LinkOpener opener)
    : QWidget(parent), controls_(controls), opener_(std::move(opener)) {
    makeScreen(this, "frmHelp", kScreenSize, kScreenGreen, timesFont(12, Bold | SerifFallback),
               kSystemText);

    document_ = new QTextBrowser(this);
    document_->setObjectName(QStringLiteral("RichTextBox1"));
    document_->setGeometry(0, 0, 633, 374);
    document_->setOpenLinks(false);
    document_->setOpenExternalLinks(false);
    document_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = document_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    document_->setPalette(palette);
    document_->document()->setDefaultFont(timesFont(12, SerifFallback));

    // The examples show the very dice pictures the table uses.
    for (int face = kNine; face <= kAce; ++face) {
        document_->document()->addResource(QTextDocument::ImageResource,
                                           QUrl(QStringLiteral("wee:%1").arg(face)),
                                           QVariant(pictures.weeDie(face)));
    }
    document_->setHtml(instructionsHtml(links));
    lineUpHandHeadings();
    // The scroll bar's thumb in the wood's brown on a grey groove, not white on light grey.
    QScrollBar* bar = document_->verticalScrollBar();
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Button, QColor(150, 105, 55));
    barPalette.setColor(QPalette::Window, QColor(200, 200, 200));
    barPalette.setColor(QPalette::Base, QColor(200, 200, 200));
    barPalette.setColor(QPalette::Dark, QColor(90, 60, 30));
    bar->setPalette(barPalette);

    return_ =
        makeButton(this, "Command1", {266, 376, 100, 26}, timesFont(12, Bold | SerifFallback));
    controls_.setText(return_, tr("Return"));
    putWoodOn(controls_, return_, pictures.picture(kWoodPicture));

    connect(document_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { openLink(this, url, opener_); });
    connect(return_, &QPushButton::clicked, this, &HelpScreen::returnClicked);
}

// The hand headings ("Full House", two tabs, "Scores 20 points") line up from block to
// block: the two tabs stop at the same place whatever the name's width, so the centred
// headings differ only by the width of their points.
void HelpScreen::lineUpHandHeadings() {
    QTextDocument* doc = document_->document();
    constexpr qreal kPointsStop = 190; // the widest name, "Three of a Kind", ends well before
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        static const QRegularExpression heading(QStringLiteral("^[^\t]+\t+Scores \\d+ points?$"));
        if (!heading.match(block.text()).hasMatch())
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setTabPositions({QTextOption::Tab(kPointsStop - 10, QTextOption::LeftTab),
                                QTextOption::Tab(kPointsStop, QTextOption::LeftTab)});
        cursor.setBlockFormat(format);
    }
}

void HelpScreen::onShown() {
    controls_.setFocus(return_);
}

} // namespace quorvane
