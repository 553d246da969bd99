// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/PictureStore.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/TestClock.h"
#include "shell/AboutBox.h"
#include "shell/HelpScreen.h"
#include "shell/Links.h"
#include "shell/OptionsScreen.h"
#include "shell/SupportScreen.h"
#include "shell/TitleScreen.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {
namespace {

// The publisher's addresses this build was given (none, unless set when configuring).
const QString kDefaultMail = QString::fromLatin1(Links::kDefaultSupportMail);
const QString kDefaultWeb = QString::fromLatin1(Links::kDefaultWebSite);
// A publisher that offers both.
const Links kMakerLinks{QStringLiteral("support@velmora.example.org"),
                        QStringLiteral("https://velmora.example.org/")};

// A copy that offers only some of the publisher's addresses, and what it should then show.
struct PartOffered {
    Links links;
    bool mail;
    bool web;
};
std::array<PartOffered, 3> partlyOffered() {
    return {{{{kMakerLinks.supportMail, QString()}, true, false},
             {{QString(), kMakerLinks.webSite}, false, true},
             {{QString(), QString()}, false, false}}};
}

// One piece of text or one picture of the instructions, with the block it stands in.
struct Piece {
    QTextBlock block;
    QTextFragment fragment;
};

std::vector<QTextBlock> blocksOf(const QTextDocument& document) {
    std::vector<QTextBlock> blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        blocks.push_back(b);
    return blocks;
}

std::vector<QTextFragment> fragmentsOf(const QTextBlock& block) {
    std::vector<QTextFragment> fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().isValid())
            fragments.push_back(it.fragment());
    }
    return fragments;
}

// The names of the pictures in a block, left to right ("wee:6").
QStringList picturesIn(const QTextBlock& block) {
    QStringList names;
    for (const QTextFragment& f : fragmentsOf(block)) {
        if (f.charFormat().isImageFormat()) {
            for (int i = 0; i < f.length(); ++i) // one character per picture
                names << f.charFormat().toImageFormat().name();
        }
    }
    return names;
}

// The words of a heading line without its tab stops.
QStringList wordsBetweenTabs(const QString& text) {
    QStringList parts = text.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts;
}

class InfoScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { store_ = new PictureStore; }
    static void TearDownTestSuite() {
        delete store_;
        store_ = nullptr;
    }

    InfoScreensTest() {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        log_ = buffer.get();
        recorder_ = std::make_unique<Recorder>(std::move(buffer), clock_);
        controls_ = std::make_unique<Controls>(recorder_.get());
        sound_ = std::make_unique<Sound>(recorder_.get(), std::make_unique<SilentSoundBackend>());
    }

    const PictureStore& store() const { return *store_; }

    std::vector<QJsonObject> recorded(const QString& ev) const {
        std::vector<QJsonObject> lines;
        for (const QByteArray& line : log_->data().split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object[QStringLiteral("ev")].toString() == ev)
                lines.push_back(object);
        }
        return lines;
    }
    // The value of the last `set` line for screen/ctl/prop, if any.
    std::optional<QJsonValue> lastSet(const QString& screen, const QString& ctl,
                                      const QString& prop) const {
        std::optional<QJsonValue> value;
        for (const QJsonObject& line : recorded(QStringLiteral("set"))) {
            if (line[QStringLiteral("screen")].toString() == screen &&
                line[QStringLiteral("ctl")].toString() == ctl &&
                line[QStringLiteral("prop")].toString() == prop)
                value = line[QStringLiteral("value")];
        }
        return value;
    }
    std::size_t setLineCount() const { return recorded(QStringLiteral("set")).size(); }

    template <typename T = QWidget> static T* control(const QWidget* screen, const char* name) {
        auto* found = screen->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static inline PictureStore* store_ = nullptr;
    TestClock clock_;
    QBuffer* log_ = nullptr; // owned by the recorder
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<Sound> sound_;
};

// ---- the instructions document ------------------------------------------------------------

struct HandBlock {
    const char* name;
    const char* points;
    std::array<int, 5> example;
};

constexpr std::array<HandBlock, 8> kHandBlocks{{
    {"Five of a Kind", "Scores 50 points", {5, 5, 5, 5, 5}},
    {"Four of a Kind", "Scores 25 points", {4, 4, 4, 4, 6}},
    {"Full House", "Scores 20 points", {3, 3, 3, 1, 1}},
    {"Straight", "Scores 15 points", {2, 3, 4, 5, 6}},
    {"Three of a Kind", "Scores 10 points", {2, 2, 2, 6, 5}},
    {"Two Pairs", "Scores 4 points", {4, 4, 1, 1, 3}},
    {"One Pair", "Scores 2 points", {6, 6, 5, 4, 2}},
    {"Ace High", "Scores 1 point", {6, 4, 3, 2, 1}},
}};

class InstructionsTest : public InfoScreensTest {
protected:
    void open(
        const Links& links, LinkOpener opener = [](const QUrl&) { return true; }) {
        screen_ =
            std::make_unique<HelpScreen>(nullptr, *controls_, store(), links, std::move(opener));
        browser_ = control<QTextBrowser>(screen_.get(), "RichTextBox1");
        ASSERT_NE(browser_, nullptr);
    }
    const QTextDocument& document() const { return *browser_->document(); }
    // The index of the first block reading exactly `text`, or -1.
    int blockReading(const QString& text) const {
        const auto blocks = blocksOf(document());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i].text().trimmed() == text)
                return int(i);
        }
        return -1;
    }

    std::unique_ptr<HelpScreen> screen_;
    QTextBrowser* browser_ = nullptr;
};

TEST_F(InstructionsTest, HoldsTheTitleAndTheSectionsInOrderInTheirColours) {
    open(kMakerLinks);
    const auto blocks = blocksOf(document());
    ASSERT_FALSE(blocks.empty());
    const QTextBlock title = blocks.front();
    EXPECT_EQ(title.text(), QStringLiteral("Instructions for Quorvane"));
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat titleLook = fragmentsOf(title).front().charFormat();
    EXPECT_EQ(titleLook.foreground().color(), QColor(204, 153, 0));
    EXPECT_TRUE(titleLook.fontItalic() && titleLook.fontUnderline());
    EXPECT_EQ(titleLook.fontWeight(), QFont::Bold);

    int previous = 0;
    for (const char* heading : {"Object of the Game", "Game Summary", "Game Play",
                                "Values of Hands", "End of the Game", "Support", "WebSite"}) {
        SCOPED_TRACE(heading);
        const int at = blockReading(QLatin1String(heading));
        ASSERT_GT(at, previous) << "missing or out of order";
        const QTextCharFormat look = fragmentsOf(blocks[at]).front().charFormat();
        EXPECT_EQ(look.foreground().color(), QColor(0, 128, 0));
        EXPECT_TRUE(look.fontItalic() && look.fontUnderline());
        previous = at;
    }
    EXPECT_GT(blockReading(QStringLiteral("The game consists of 20 rounds.")),
              blockReading(QStringLiteral("Game Summary")));
}

TEST_F(InstructionsTest, ShowsEveryHandBestFirstWithItsPointsExampleAndName) {
    open(Links{});
    const auto blocks = blocksOf(document());
    std::size_t previous = 0;
    for (const HandBlock& hand : kHandBlocks) {
        SCOPED_TRACE(hand.name);
        const QStringList heading{QLatin1String(hand.name), QLatin1String(hand.points)};
        std::size_t at = previous + 1;
        while (at < blocks.size() && wordsBetweenTabs(blocks[at].text()) != heading)
            ++at;
        ASSERT_LT(at + 3, blocks.size()) << "no heading reading name, tabs, points after the last";
        EXPECT_TRUE(blocks[at].text().contains(QLatin1Char('\t')));
        EXPECT_EQ(blocks[at].blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);
        EXPECT_EQ(fragmentsOf(blocks[at]).front().charFormat().foreground().color(),
                  QColor(153, 51, 102));

        EXPECT_EQ(blocks[at + 1].text(), QStringLiteral("For example:"));
        QStringList dice;
        for (int face : hand.example)
            dice << QStringLiteral("wee:%1").arg(face);
        EXPECT_EQ(picturesIn(blocks[at + 2]).join(QLatin1Char(' ')), dice.join(QLatin1Char(' ')));

        // The explanation names the hand in bold italic.
        bool named = false;
        for (const QTextFragment& f : fragmentsOf(blocks[at + 3])) {
            named = named || (f.text() == QLatin1String(hand.name) && f.charFormat().fontItalic() &&
                              f.charFormat().fontWeight() == QFont::Bold);
        }
        EXPECT_TRUE(named) << blocks[at + 3].text().toStdString();
        previous = at;
    }
}

TEST_F(InstructionsTest, EveryPictureIsOneOfTheProgramsSmallDice) {
    open(Links{});
    int pictures = 0;
    for (const QTextBlock& block : blocksOf(document())) {
        for (const QString& name : picturesIn(block)) {
            SCOPED_TRACE(name.toStdString());
            ++pictures;
            ASSERT_TRUE(name.startsWith(QLatin1String("wee:")));
            const int face = name.mid(4).toInt();
            const QVariant stored = document().resource(QTextDocument::ImageResource, QUrl(name));
            ASSERT_TRUE(stored.canConvert<QPixmap>()) << "missing picture";
            const QPixmap pixmap = stored.value<QPixmap>();
            EXPECT_EQ(pixmap.cacheKey(), store().weeDie(face).cacheKey());
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
        }
    }
    EXPECT_EQ(pictures, 5 * int(kHandBlocks.size()));
}

struct Anchor {
    QString href;
    QString text;
};

std::vector<Anchor> anchorsOf(const QTextDocument& document) {
    std::vector<Anchor> anchors;
    for (const QTextBlock& block : blocksOf(document)) {
        for (const QTextFragment& f : fragmentsOf(block)) {
            if (f.charFormat().isAnchor())
                anchors.push_back({f.charFormat().anchorHref(), f.text()});
        }
    }
    return anchors;
}

TEST_F(InstructionsTest, EndsWithTheSupportAndWebLinksFromTheSettings) {
    const Links links{QStringLiteral("help@velmora.example.org"),
                      QStringLiteral("https://velmora.example.org/quorvane?from=game&v=1")};
    open(links);
    const auto anchors = anchorsOf(document());
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0].href, QStringLiteral("mailto:help@velmora.example.org"));
    EXPECT_EQ(anchors[0].text, links.supportMail);
    EXPECT_EQ(anchors[1].href, links.webSite) << "the & must survive the markup";
    EXPECT_EQ(anchors[1].text, links.webSite);

    const QString text = document().toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Email us at ") + links.supportMail));
    EXPECT_TRUE(text.contains(QStringLiteral("Visit us at ") + links.webSite));
    EXPECT_FALSE(text.contains(QLatin1String("{{"))) << "a placeholder was left unfilled";
}

TEST_F(InstructionsTest, AddressesAreNeverReadAsMarkup) {
    // Built by hand, past the settings' checks, to show the document does not rely on them.
    open(Links{QStringLiteral("a@b.example"), QStringLiteral("https://x.example/<b>bold</b>\">")});
    const auto anchors = anchorsOf(document());
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[1].text, QStringLiteral("https://x.example/<b>bold</b>\">"));
}

TEST_F(InstructionsTest, LeavesOutTheSectionOfAnAddressThisCopyDoesNotOffer) {
    for (const PartOffered& c : partlyOffered()) {
        SCOPED_TRACE(c.links.supportMail.toStdString() + " / " + c.links.webSite.toStdString());
        open(c.links);
        EXPECT_EQ(blockReading(QStringLiteral("Support")) >= 0, c.mail);
        EXPECT_EQ(blockReading(QStringLiteral("WebSite")) >= 0, c.web);
        const QString text = document().toPlainText();
        EXPECT_EQ(text.contains(QLatin1String("Email us at")), c.mail);
        EXPECT_EQ(text.contains(QLatin1String("Visit us at")), c.web);
        EXPECT_FALSE(text.contains(QLatin1String("{{")));
        EXPECT_EQ(anchorsOf(document()).size(), std::size_t(c.mail) + std::size_t(c.web));
        // Everything before the addresses stays, to the last line of the last section.
        EXPECT_GT(blockReading(QStringLiteral("End of the Game")), 0);
        EXPECT_TRUE(
            text.contains(QStringLiteral("The computer\u2019s total can earn a place too.")));
    }
}

TEST_F(InstructionsTest, LinksOpenThroughTheOpenerAndNothingElseIsOpened) {
    std::vector<QUrl> opened;
    open(kMakerLinks, [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    for (const Anchor& anchor : anchorsOf(document()))
        Q_EMIT browser_->anchorClicked(QUrl(anchor.href));
    Q_EMIT browser_->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    Q_EMIT browser_->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:") + kMakerLinks.supportMail));
    EXPECT_EQ(opened[1], QUrl(kMakerLinks.webSite));
    EXPECT_FALSE(browser_->openLinks()) << "the view itself must never follow a link";
}

TEST_F(InstructionsTest, ReturnHasTheWoodFaceAndTakesTheFocusOnShow) {
    open(Links{});
    auto* back = control<PictureButton>(screen_.get(), "Command1");
    EXPECT_EQ(back->geometry(), QRect(266, 376, 100, 26));
    EXPECT_EQ(lastSet("frmHelp", "Command1", "text"), QJsonValue(QStringLiteral("Return")));
    EXPECT_EQ(lastSet("frmHelp", "Command1", "picture"), QJsonValue(QStringLiteral("Wood")));
    QSignalSpy returned(screen_.get(), &HelpScreen::returnClicked);
    screen_->show();
    screen_->onShown();
    EXPECT_EQ(lastSet("frmHelp", "Command1", "focus"), QJsonValue(true));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(returned.count(), 1);
}

// ---- links from the settings ------------------------------------------------------------

class LinksTest : public ::testing::Test {
protected:
    Links read(const QVariant& mail, const QVariant& web) {
        QSettings settings(dir_.filePath(QStringLiteral("links.ini")), QSettings::IniFormat);
        settings.clear();
        settings.beginGroup(QStringLiteral("Links"));
        if (mail.isValid())
            settings.setValue(QStringLiteral("SupportMail"), mail);
        if (web.isValid())
            settings.setValue(QStringLiteral("WebSite"), web);
        settings.endGroup();
        settings.sync();
        return Links::fromSettings(settings);
    }
    QTemporaryDir dir_;
};

TEST_F(LinksTest, MissingSettingsGiveTheDefaults) {
    const Links links = read({}, {});
    EXPECT_EQ(links.supportMail, kDefaultMail);
    EXPECT_EQ(links.webSite, kDefaultWeb);
    EXPECT_EQ(links.mailUrl(),
              kDefaultMail.isEmpty() ? QUrl() : QUrl(QStringLiteral("mailto:") + kDefaultMail));
    EXPECT_EQ(links.webUrl(), kDefaultWeb.isEmpty() ? QUrl() : QUrl(kDefaultWeb));
    for (const char* address : {Links::kDefaultSupportMail, Links::kDefaultWebSite})
        EXPECT_FALSE(QString::fromLatin1(address).contains(QLatin1String("example.")))
            << "a placeholder address would ship as if it were real: " << address;
}

TEST_F(LinksTest, EachKeyFallsBackOnItsOwnToThePublishersAddress) {
    QSettings settings(dir_.filePath(QStringLiteral("links.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Links/SupportMail"),
                      QStringLiteral("desk@velmora.example.net"));
    settings.setValue(QStringLiteral("Links/WebSite"), QStringLiteral("file:///etc/passwd"));
    const Links links = Links::fromSettings(settings, kMakerLinks);
    EXPECT_EQ(links.supportMail, QStringLiteral("desk@velmora.example.net"));
    EXPECT_EQ(links.webSite, kMakerLinks.webSite);

    const Links none{QString(), QString()};
    const Links stillNone = Links::fromSettings(settings, none);
    EXPECT_EQ(stillNone.supportMail, QStringLiteral("desk@velmora.example.net"));
    EXPECT_FALSE(stillNone.offersWebSite());
    EXPECT_EQ(stillNone.webUrl(), QUrl()) << "nothing to open";
    EXPECT_EQ(none.mailUrl(), QUrl()) << "not a bare mailto:";
}

TEST_F(LinksTest, TakesPlainMailAndWebAddresses) {
    const Links links = read(QStringLiteral(" help.desk+dice@velmora-soft.example.org "),
                             QStringLiteral("http://www.velmora.example.net/quorvane?x=1"));
    EXPECT_EQ(links.supportMail, QStringLiteral("help.desk+dice@velmora-soft.example.org"));
    EXPECT_EQ(links.webSite, QStringLiteral("http://www.velmora.example.net/quorvane?x=1"));
    EXPECT_EQ(links.mailUrl().scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(links.mailUrl().path(), links.supportMail);
}

TEST_F(LinksTest, AnythingElseFallsBackToTheDefaults) {
    const QStringList garbage{
        QStringLiteral("javascript:alert(1)"),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("; rm -rf /"),
        QStringLiteral("mailto:someone@example.com"),
        QStringLiteral("someone@example.com?bcc=everyone@example.com"),
        QStringLiteral("someone@example.com\nBcc: everyone@example.com"),
        QStringLiteral("someone@example.com, other@example.com"),
        QStringLiteral("@example.com"),
        QStringLiteral("someone@"),
        QStringLiteral("someone@localhost"),
        QStringLiteral("ftp://example.com/"),
        QStringLiteral("https://"),
        QStringLiteral("https:///no-host"),
        QStringLiteral("https://user:password@example.com/"),
        QStringLiteral("https://example.com/ with blanks"),
        QStringLiteral("data:text/html,<script>alert(1)</script>"),
        QStringLiteral("\\\\server\\share\\run.exe"),
        QStringLiteral("example.com"),
        QString(),
    };
    for (const QString& value : garbage) {
        SCOPED_TRACE(value.toStdString());
        const Links links = read(value, value);
        EXPECT_EQ(links.supportMail, kDefaultMail);
        EXPECT_EQ(links.webSite, kDefaultWeb);
    }
    const Links fromList = read(QStringList{kDefaultMail, kDefaultMail}, 42);
    EXPECT_EQ(fromList.supportMail, kDefaultMail);
    EXPECT_EQ(fromList.webSite, kDefaultWeb);
}

// ---- support screen -----------------------------------------------------------------------

class SupportTest : public InfoScreensTest {
protected:
    void open(Links links, bool openerWorks) {
        screen_ = std::make_unique<SupportScreen>(nullptr, *controls_, store(), links,
                                                  [this, openerWorks](const QUrl& url) {
                                                      opened_.push_back(url);
                                                      return openerWorks;
                                                  });
        screen_->show();
        screen_->onShown();
    }
    std::unique_ptr<SupportScreen> screen_;
    std::vector<QUrl> opened_;
};

TEST_F(SupportTest, ShowsTheAddressesAndOpensThemWhenClicked) {
    const Links links{QStringLiteral("help@velmora.example.org"),
                      QStringLiteral("https://velmora.example.org/")};
    open(links, true);
    auto* mail = control<QLabel>(screen_.get(), "Label4");
    auto* web = control<QLabel>(screen_.get(), "Label6");
    EXPECT_EQ(lastSet("frmSupport", "Label4", "text"), QJsonValue(links.supportMail));
    EXPECT_EQ(lastSet("frmSupport", "Label6", "text"), QJsonValue(links.webSite));
    EXPECT_EQ(lastSet("frmSupport", "cmdOK", "picture"), QJsonValue(QStringLiteral("Wood")));
    EXPECT_EQ(mail->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(recorded(QStringLiteral("set")).size() > 0);
    // Return takes the focus, so that the keys do not reach a screen beneath.
    EXPECT_EQ(lastSet("frmSupport", "cmdOK", "focus"), QJsonValue(true));

    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(web, Qt::LeftButton);
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[0], QUrl(QStringLiteral("mailto:help@velmora.example.org")));
    EXPECT_EQ(opened_[1], QUrl(QStringLiteral("https://velmora.example.org/")));

    // A label that is only looked at opens nothing.
    QTest::mouseClick(control<QLabel>(screen_.get(), "Label3"), Qt::LeftButton);
    EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(SupportTest, ALinkThatCannotBeOpenedIsReportedAndTheScreenGoesOn) {
    open(kMakerLinks, false);
    QTest::mouseClick(control<QLabel>(screen_.get(), "Label4"), Qt::LeftButton);
    ASSERT_EQ(opened_.size(), 1u);
    auto* box = screen_->findChild<QMessageBox*>(QStringLiteral("msgLinkNotOpened"));
    ASSERT_NE(box, nullptr) << "the player is told";
    EXPECT_TRUE(box->text().contains(kMakerLinks.supportMail));
    box->accept();

    QSignalSpy returned(screen_.get(), &SupportScreen::returnClicked);
    QTest::mouseClick(control<PictureButton>(screen_.get(), "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(returned.count(), 1);
}

TEST_F(SupportTest, SaysNothingOfAnAddressThisCopyDoesNotOffer) {
    for (const PartOffered& c : partlyOffered()) {
        SCOPED_TRACE(c.links.supportMail.toStdString() + " / " + c.links.webSite.toStdString());
        opened_.clear();
        open(c.links, true);
        const auto shown = [&](const char* name) {
            return control<QLabel>(screen_.get(), name)->isVisible();
        };
        EXPECT_TRUE(shown("Label1"));
        EXPECT_EQ(shown("Label2"), c.mail || c.web) << "no questions to ask where nobody answers";
        EXPECT_EQ(shown("Label3"), c.mail);
        EXPECT_EQ(shown("Label4"), c.mail);
        EXPECT_EQ(shown("Label5"), c.web);
        EXPECT_EQ(shown("Label6"), c.web);
        EXPECT_TRUE(control<PictureButton>(screen_.get(), "cmdOK")->isVisible());
        if (!c.mail) {
            EXPECT_EQ(lastSet("frmSupport", "Label4", "visible"), QJsonValue(false));
        }
        if (!c.web) {
            EXPECT_EQ(lastSet("frmSupport", "Label6", "visible"), QJsonValue(false));
        }

        for (const char* link : {"Label4", "Label6"}) {
            auto* label = control<QLabel>(screen_.get(), link);
            if (label->isVisible())
                QTest::mouseClick(label, Qt::LeftButton);
        }
        std::vector<QUrl> expected;
        if (c.mail)
            expected.push_back(c.links.mailUrl());
        if (c.web)
            expected.push_back(c.links.webUrl());
        EXPECT_EQ(opened_, expected);
    }
}

// ---- default and cancel buttons ---------------------------------------------------------

TEST_F(InfoScreensTest, EnterAndEscapePressOkOnTheAboutBoxOptionsAndSupport) {
    struct Screen {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        const char* signal;
        const char* focusOn; // the control holding the focus when the key comes
    };
    const std::vector<Screen> screens{
        {"frmAbout", [&] { return std::make_unique<AboutBox>(nullptr, *controls_, store()); },
         SIGNAL(okClicked()), "cmdOK"},
        {"frmOptions",
         [&] { return std::make_unique<OptionsScreen>(nullptr, *controls_, store(), *sound_); },
         SIGNAL(okClicked()), "Option1(1)"},
        {"frmSupport",
         [&] {
             return std::make_unique<SupportScreen>(nullptr, *controls_, store(), Links{},
                                                    [](const QUrl&) { return true; });
         },
         SIGNAL(returnClicked()), "cmdOK"},
    };
    for (const Screen& s : screens) {
        const std::unique_ptr<QWidget> screen = s.make();
        screen->show();
        QWidget* focused = control(screen.get(), s.focusOn);
        QSignalSpy pressed(screen.get(), s.signal);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(s.name) + " key " + std::to_string(key));
            const int before = pressed.count();
            QTest::keyClick(focused, key);
            EXPECT_EQ(pressed.count(), before + 1);
        }
        QTest::keyClick(focused, Qt::Key_A);
        QTest::keyClick(focused, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(pressed.count(), 3) << s.name << ": only Enter and Escape press OK";
    }
    int keyClicks = 0;
    for (const QJsonObject& line : recorded(QStringLiteral("click")))
        keyClicks += line[QStringLiteral("ctl")].toString() == QStringLiteral("cmdOK");
    EXPECT_EQ(keyClicks, 9) << "each key press is recorded as the click it stands for";
}

// ---- about box ----------------------------------------------------------------------------

TEST_F(InfoScreensTest, AboutBoxNamesTheProgramVersionAndMaker) {
    AboutBox about(nullptr, *controls_, store());
    EXPECT_EQ(about.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(about.size(), QSize(324, 176));
    EXPECT_EQ(control<QLabel>(&about, "lblVersion")->text(), QStringLiteral("Version 1.0.4"));
    EXPECT_EQ(control<QLabel>(&about, "lblTitle")->text(), QStringLiteral("Quorvane"));
    EXPECT_EQ(control<QLabel>(&about, "lblDescription")->text(),
              QStringLiteral("from Velmora Software"));
    // The recording alone tells what the box shows.
    EXPECT_EQ(lastSet("frmAbout", "lblVersion", "text"),
              QJsonValue(QStringLiteral("Version 1.0.4")));
    EXPECT_EQ(lastSet("frmAbout", "lblDescription", "text"),
              QJsonValue(QStringLiteral("from Velmora Software")));
    EXPECT_EQ(lastSet("frmAbout", "Image1", "picture"), QJsonValue(QStringLiteral("Icon")));
    EXPECT_EQ(lastSet("frmAbout", "cmdOK", "picture"), QJsonValue(QStringLiteral("Wood")));
    about.show();
    about.onShown();
    EXPECT_EQ(lastSet("frmAbout", "cmdOK", "focus"), QJsonValue(true));
}

// ---- options ------------------------------------------------------------------------------

TEST_F(InfoScreensTest, OptionsShowTheSoundAsItIsAndChangeItAtOnce) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        sound_->setOn(soundOn);
        OptionsScreen options(nullptr, *controls_, store(), *sound_);
        options.show();
        auto* off = control<QRadioButton>(&options, "Option1(0)");
        auto* on = control<QRadioButton>(&options, "Option1(1)");
        EXPECT_EQ(on->isChecked(), soundOn);
        EXPECT_EQ(off->isChecked(), !soundOn);
        EXPECT_EQ(lastSet("frmOptions", soundOn ? "Option1(1)" : "Option1(0)", "checked"),
                  QJsonValue(true));

        // Clicking the button already chosen changes nothing.
        const std::size_t before = setLineCount();
        QTest::mouseClick(soundOn ? on : off, Qt::LeftButton);
        EXPECT_EQ(sound_->isOn(), soundOn);
        EXPECT_EQ(setLineCount(), before);

        // The other one takes effect before OK, and both buttons' changes are recorded.
        QTest::mouseClick(soundOn ? off : on, Qt::LeftButton);
        EXPECT_EQ(sound_->isOn(), !soundOn);
        EXPECT_EQ(on->isChecked(), !soundOn);
        EXPECT_EQ(off->isChecked(), soundOn);
        EXPECT_EQ(lastSet("frmOptions", "Option1(1)", "checked"), QJsonValue(!soundOn));
        EXPECT_EQ(lastSet("frmOptions", "Option1(0)", "checked"), QJsonValue(soundOn));

        sound_->play(QStringLiteral("drum"));
        EXPECT_EQ(recorded(QStringLiteral("sound")).back()[QStringLiteral("muted")].toBool(),
                  soundOn)
            << "the very next sound follows the new choice";
    }
}

// ---- title screen -------------------------------------------------------------------------

TEST_F(InfoScreensTest, TitleScreenLoadsItsCaptionsAndPicturesAndGreetsOnShow) {
    TitleScreen title(nullptr, *controls_, store(), *sound_);
    EXPECT_EQ(title.objectName(), QStringLiteral("frmSplash"));
    EXPECT_EQ(lastSet("frmSplash", "lblProductName", "text"),
              QJsonValue(QStringLiteral("Quorvane")));
    EXPECT_EQ(lastSet("frmSplash", "lblCompanyProduct", "text"),
              QJsonValue(QStringLiteral("Velmora Software")));
    EXPECT_EQ(lastSet("frmSplash", "picLogo", "picture"), QJsonValue(QStringLiteral("Logo")));

    // The names size their labels from their own corners, and nothing is cut off.
    for (const char* name : {"lblProductName", "lblCompanyProduct"}) {
        const QLabel* label = control<QLabel>(&title, name);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
        EXPECT_GE(label->height(), label->fontMetrics().height()) << name;
    }
    EXPECT_EQ(control<QLabel>(&title, "lblProductName")->pos(), QPoint(176, 128));

    struct Button {
        const char* name;
        const char* caption;
        const char* signal;
    };
    for (const Button& b :
         {Button{"Instructions", "\nInstructions\n", SIGNAL(instructionsClicked())},
          Button{"PlayGame", "\nPlay Game\n", SIGNAL(playGameClicked())},
          Button{"Scores", "\nScores\n", SIGNAL(scoresClicked())},
          Button{"ExitButton", "\nExit\n", SIGNAL(exitClicked())}}) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(lastSet("frmSplash", b.name, "text"), QJsonValue(QLatin1String(b.caption)));
        EXPECT_EQ(lastSet("frmSplash", b.name, "picture"), QJsonValue(QStringLiteral("Wood")));
        QSignalSpy spy(&title, b.signal);
        QTest::mouseClick(control(&title, b.name), Qt::LeftButton);
        EXPECT_EQ(spy.count(), 1);
    }
    EXPECT_TRUE(recorded(QStringLiteral("sound")).empty()) << "no fanfare before the screen shows";

    title.show();
    title.onShown();
    const auto sounds = recorded(QStringLiteral("sound"));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0][QStringLiteral("name")].toString(), QStringLiteral("title"));
    EXPECT_EQ(lastSet("frmSplash", "PlayGame", "focus"), QJsonValue(true));
}

// ---- how the screens look -----------------------------------------------------------------

// Renders a screen as the player would see it, at a device pixel ratio; with
// QUORVANE_SHOTS_DIR set, also keeps the picture there for a person to look at.
QImage shot(QWidget& screen, qreal dpr) {
    QPixmap pixmap(screen.size() * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::magenta);
    screen.render(&pixmap);
    const QString dir = qEnvironmentVariable("QUORVANE_SHOTS_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        pixmap.save(QStringLiteral("%1/%2@%3x.png").arg(dir, screen.objectName()).arg(dpr));
    }
    return pixmap.toImage();
}

TEST_F(InfoScreensTest, AboutBoxDrawsItsFrameAndSeparatorAtEveryScale) {
    AboutBox about(nullptr, *controls_, store());
    about.show();
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QImage image = shot(about, dpr);
        const auto at = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * dpr).rgb(); };
        const QRgb frame = QColor(0, 128, 0).rgb();
        EXPECT_EQ(at(160, 0), frame);   // top
        EXPECT_EQ(at(160, 175), frame); // bottom
        EXPECT_EQ(at(0, 88), frame);    // left
        EXPECT_EQ(at(323, 88), frame);  // right
        EXPECT_EQ(at(160, 4), QColor(128, 255, 128).rgb()) << "inside the frame: the box";
        EXPECT_EQ(at(100, 129), QColor(128, 128, 128).rgb());
        EXPECT_EQ(at(100, 131), QColor(255, 255, 255).rgb());
        EXPECT_EQ(at(4, 130), QColor(128, 255, 128).rgb()) << "the rule starts at x 8";
    }
}

TEST_F(InfoScreensTest, FullSizeScreensFillTheirAreaInGreen) {
    std::vector<std::unique_ptr<QWidget>> screens;
    screens.push_back(std::make_unique<TitleScreen>(nullptr, *controls_, store(), *sound_));
    screens.push_back(std::make_unique<HelpScreen>(nullptr, *controls_, store(), Links{}));
    screens.push_back(std::make_unique<SupportScreen>(nullptr, *controls_, store(), Links{}));
    screens.push_back(std::make_unique<OptionsScreen>(nullptr, *controls_, store(), *sound_));
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen->objectName().toStdString());
        EXPECT_EQ(screen->size(), QSize(632, 406));
        screen->show();
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage image = shot(*screen, dpr);
            // The bottom left corner is never covered by a control.
            EXPECT_EQ(image.pixelColor(QPoint(2, 403) * dpr), QColor(0, 192, 0));
        }
    }
}

} // namespace
} // namespace quorvane
