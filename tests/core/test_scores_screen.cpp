// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/PictureStore.h"
#include "match/MatchState.h"
#include "platform/Recorder.h"
#include "platform/Task.h"
#include "platform/TestClock.h"
#include "rules/ScoreTable.h"
#include "scores/ScoreFile.h"
#include "scores/ScoresScreen.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/Questions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Drives the scores screen the way a player would, through clicks and typed keys, and checks it
// from three sides: the widgets, the bytes of the score file and the JSON lines of the recording.
// The fixture puts a score file in a temporary folder, sets a waiting match result, and opens the
// screen, which starts an update task that either finishes or stops at the name prompt. Helpers
// then read the table back as short strings, so that a test can state its expected rows in one
// line. The file, totals and player name have to be set before the screen is opened, because the
// update acts on them at once.
const QString kToday = QStringLiteral("24/05/2025");
// Compared whole with the text handed to the question callback, so the space before the question
// mark counts.
const QString kClearQuestion = QStringLiteral("Are you sure you want to clear all the scores ?");
// Marks the rows a match has just added. Some headings and the name prompt have the same colour,
// which is why yellowRows() looks at table cells alone.
const QColor kYellow(255, 255, 0);

// Spells out by hand what a cleared table looks like on disk, without going through
// writeScoreFile, so that a change in the writer cannot change the expectation with it. The first
// line is 9 bytes and each row 10, line ends included; with sixteen rows that makes 9 + 16 * 10 =
// 169 bytes.
QByteArray clearedFileBytes() {
    QByteArray bytes = "\"0\",\"0\"\r\n";
    for (int i = 0; i < kScoreRows; ++i)
        bytes += "\"\",\"\",\"\"\r\n";
    return bytes;
}

// A table whose rows hold the given scores, named A, B, C... from the top, dated "1/1/2020".
ScoreTable tableOf(const std::vector<int>& scores, std::string me = "0", std::string pc = "0") {
    ScoreTable table;
    table.meGamesWon = std::move(me);
    table.pcGamesWon = std::move(pc);
    // The index picks both the row and the letter: scores[0] becomes A in the top row, scores[15]
    // becomes P. The scores are not sorted here, so callers list them highest first, and there may
    // be no more of them than the table has rows.
    for (std::size_t i = 0; i < scores.size(); ++i)
        table.rows[i] = {std::string(1, char('A' + i)), "1/1/2020", std::to_string(scores[i])};
    return table;
}

// Holds what the screen is built from, and outlives each screen, so a test can open the screen
// again on the same file, totals and recording. The members are declared in the order they depend
// on one another; since destruction runs backwards, the update goes first, then the screen, and
// only then what those two use.
class ScoresScreenTest : public ::testing::Test {
protected:
    // Drawing the picture store takes a while; one serves every test.
    static void SetUpTestSuite() { pictures_ = std::make_unique<PictureStore>(1.0); }
    // A static member would otherwise live until the program's static destruction; this releases
    // the pictures as soon as the last test of the suite is over.
    static void TearDownTestSuite() { pictures_.reset(); }

    ScoresScreenTest() {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        // The plain pointer has to be taken before the buffer is moved into the recorder. It stays
        // valid as long as recorder_ does, and lets the tests read the recording while it is still
        // being written.
        log_ = buffer.get();
        recorder_ = std::make_unique<Recorder>(std::move(buffer), clock_);
        controls_ = std::make_unique<Controls>(recorder_.get());
        // The callback stands in for the player at a question box. It reads answerYes_ when the
        // question is asked, not when the fixture is built, so a test can change the answer
        // between two clicks.
        questions_ = std::make_unique<Questions>(recorder_.get(), [this](const QString& text) {
            asked_.push_back(text);
            return answerYes_;
        });
        path_ = dir_.filePath(QStringLiteral("Quorvane.sco"));
    }

    // Writes raw bytes, for files whose exact text matters to the test. The QFile closes at the
    // end of the function, so the bytes are on disk before the screen is opened.
    void putFile(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Goes through the real writer, for tests that care about the entries and not about the
    // spelling of the file.
    void putFile(const ScoreTable& table) { ASSERT_TRUE(writeScoreFile(path_, table).ok); }

    // Gives nullopt when the file cannot be opened, which keeps a missing file apart from an empty
    // one. Comparing two results therefore also proves that no file was created where there was
    // none.
    std::optional<QByteArray> fileBytes() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    // Loads the screen as the host does: construct, show, then apply the waiting result.
    void open(const QString& fileNote = {}) {
        // The update works on the screen, so an earlier one is destroyed before the screen it
        // belongs to. Both steps do nothing on the first call, when the members are still empty.
        update_.reset();
        screen_.reset();
        // The date source returns a fixed day, so rows entered by the update can be compared as
        // text, for example "Ann|24/05/2025|120".
        screen_ = std::make_unique<ScoresScreen>(
            nullptr, *controls_, *pictures_, clock_, totals_, playerName_, *questions_, path_,
            [] { return kToday; }, fileNote);
        screen_->show();
        // The task must be started, and the clock settled, before there is anything to check.
        // Afterwards update_.done() tells the two outcomes apart: true when no name was needed,
        // false while the prompt waits for OK.
        update_ = screen_->applyWaitingResult();
        update_.start();
        clock_.settle();
    }

    // Finds a child widget by object name and type; labels are the usual case and need no template
    // argument. A wrong name is reported with the name itself, which the failed pointer check
    // alone would not show.
    template <typename T = QLabel> T* control(const QString& name) const {
        auto* found = screen_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Searching for a plain QWidget lets the same helper serve labels, buttons and the edit box.
    QString text(const QString& name) const { return Controls::textOf(control<QWidget>(name)); }
    // Joins the three cells of one row with bars, so an empty row reads "||" and an entry reads
    // "A|1/1/2020|50".
    QString row(int i) const {
        return text(QStringLiteral("NameList(%1)").arg(i)) + '|' +
               text(QStringLiteral("DateList(%1)").arg(i)) + '|' +
               text(QStringLiteral("ScoreList(%1)").arg(i));
    }
    // "name score" of every row that holds an entry, top to bottom.
    std::vector<std::string> entries() const {
        // A row counts as an entry if it has a name or a score; the date alone does not make one.
        // Empty rows are skipped, so the position in the result equals the row number only while
        // there is no gap above it.
        std::vector<std::string> out;
        for (int i = 0; i < kScoreRows; ++i) {
            const QString name = text(QStringLiteral("NameList(%1)").arg(i));
            const QString score = text(QStringLiteral("ScoreList(%1)").arg(i));
            if (!name.isEmpty() || !score.isEmpty())
                out.push_back((name + ' ' + score).toStdString());
        }
        return out;
    }
    // Collects the row numbers with at least one yellow cell. The set removes the repeats that
    // come from looking at three cells per row, so a fully lit row 2 gives {2}.
    std::set<int> yellowRows() const {
        std::set<int> rows;
        for (int i = 0; i < kScoreRows; ++i) {
            for (const char* group : {"NameList", "DateList", "ScoreList"}) {
                const QLabel* cell = control(QStringLiteral("%1(%2)").arg(group).arg(i));
                if (cell->palette().color(QPalette::WindowText) == kYellow)
                    rows.insert(i);
            }
        }
        return rows;
    }

    // The label, the box and the OK button belong together. A mixed state is reported as a failure
    // of its own and then counts as not shown, so a caller never takes half an entry for a whole
    // one.
    bool nameEntryShown() const {
        const bool label = Controls::isShown(control(QStringLiteral("NameLabel")));
        const bool box = Controls::isShown(control<QLineEdit>(QStringLiteral("NameBox")));
        const bool ok = Controls::isShown(control<PictureButton>(QStringLiteral("OKButton")));
        EXPECT_TRUE(label == box && box == ok) << "the name entry shows or hides as one";
        return label && box && ok;
    }
    QLineEdit* nameBox() const { return control<QLineEdit>(QStringLiteral("NameBox")); }
    // The click itself is delivered at once, but the update that waits for it resumes through the
    // clock. Settling here means that the effects can be checked on the next line.
    void click(const QString& button) {
        QTest::mouseClick(control<PictureButton>(button), Qt::LeftButton);
        clock_.settle();
    }
    // The box may already offer a name, so it is emptied first; the name entered is then exactly
    // the one given, within the limits the box puts on typing.
    void typeName(const QString& name) {
        nameBox()->clear();
        QTest::keyClicks(nameBox(), name);
        click(QStringLiteral("OKButton"));
    }

    std::vector<QJsonObject> recorded() const {
        std::vector<QJsonObject> lines;
        // Each recorded event is one line of JSON. The text after the last line end is empty and
        // is skipped, since it would otherwise appear as an event without any fields.
        for (const QByteArray& line : log_->data().split('\n')) {
            if (!line.isEmpty())
                lines.push_back(QJsonDocument::fromJson(line).object());
        }
        return lines;
    }
    std::vector<QJsonObject> recorded(const QString& ev) const {
        std::vector<QJsonObject> lines;
        for (const QJsonObject& line : recorded()) {
            if (line[QStringLiteral("ev")].toString() == ev)
                lines.push_back(line);
        }
        return lines;
    }
    // The value of the last `set` line for ctl/prop, if any.
    std::optional<QJsonValue> lastSet(const QString& ctl, const QString& prop) const {
        // Later lines overwrite earlier ones, so what is left is the state a reader of the
        // recording would end up with. An empty optional means the property was never recorded,
        // which differs from a recorded false or empty text.
        std::optional<QJsonValue> value;
        for (const QJsonObject& line : recorded(QStringLiteral("set"))) {
            if (line[QStringLiteral("ctl")].toString() == ctl &&
                line[QStringLiteral("prop")].toString() == prop) {
                // Checked for the matching lines only: a control's name means little to a reader
                // of the recording without the screen it is on.
                EXPECT_EQ(line[QStringLiteral("screen")].toString(), QStringLiteral("frmScores"));
                value = line[QStringLiteral("value")];
            }
        }
        return value;
    }

    QTemporaryDir dir_;
    // Handed to the screen when it is opened, so a test that wants another place changes it before
    // open().
    QString path_;
    TestClock clock_;
    QBuffer* log_ = nullptr; // owned by the recorder
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<Controls> controls_;
    std::unique_ptr<Questions> questions_;
    // Yes by default, so a test that clears the scores without setting this gets the clearing
    // done.
    bool answerYes_ = true;
    // The questions asked so far, in order, including those answered with no.
    std::vector<QString> asked_;
    // Shared by the whole suite, unlike the other members, which are new for each test.
    static inline std::unique_ptr<PictureStore> pictures_;
    // The match result that waits to be entered. A finished update empties both totals, and that
    // is how the tests see that a result has been used up; an abandoned prompt leaves them for the
    // next open().
    MatchTotals totals_;
    // Works in both directions: the screen offers this name in a match against the computer, and
    // stores here the name last confirmed.
    QString playerName_;
    std::unique_ptr<ScoresScreen> screen_;
    Task<> update_;
};

// No score file and no result are set, so this sees the screen in its resting state, with zero
// counters and empty rows.
TEST_F(ScoresScreenTest, LaysOutEveryControlWhereItBelongs) {
    open();
    EXPECT_EQ(screen_->objectName(), QStringLiteral("frmScores"));
    EXPECT_EQ(screen_->size(), QSize(632, 406));
    EXPECT_TRUE(screen_->autoFillBackground());
    EXPECT_EQ(screen_->palette().color(QPalette::Window), QColor(0, 192, 0));

    const QColor yellow = kYellow, blue(0, 0, 255), black(0, 0, 0);
    const auto left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
    struct Expect {
        const char* name;
        QString text;
        QRect geometry;
        int pixels;
        bool italic, underline;
        QColor color;
        Qt::Alignment horizontal;
    };
    // Three of the table's cells are enough to pin down its grid. Rows are 16 pixels apart from a
    // top of 64, so row 7 lies at 64 + 7 * 16 = 176 and row 15 at 64 + 15 * 16 = 304. The three
    // sampled cells also cover the three columns.
    const Expect table[] = {
        {"Label1(0)", "Games Won :", {48, 0, 161, 33}, 27, true, false, yellow, left},
        {"Label2(0)", "Players :", {240, 5, 81, 25}, 21, true, false, blue, left},
        {"MeGamesWon", "0", {344, 5, 57, 33}, 21, false, false, black, right},
        {"Label3", "PC :", {448, 5, 49, 25}, 21, true, false, blue, left},
        {"PCGamesWon", "0", {520, 5, 65, 33}, 21, false, false, black, right},
        {"Label1(1)", "High Scores :", {48, 32, 161, 33}, 27, true, false, yellow, left},
        {"Label2(1)", "Name", {240, 32, 81, 25}, 21, true, true, blue, centre},
        {"Label2(2)", "Date", {368, 32, 81, 25}, 21, true, true, blue, centre},
        {"Label2(3)", "Score", {480, 32, 81, 25}, 21, true, true, blue, centre},
        {"NameList(0)", "", {224, 64, 121, 17}, 15, false, false, black, centre},
        {"DateList(7)", "", {368, 176, 81, 17}, 15, false, false, black, centre},
        {"ScoreList(15)", "", {496, 304, 57, 17}, 15, false, false, black, centre},
        {"NameLabel", "", {8, 336, 440, 17}, 15, false, false, yellow, left},
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        const QLabel* label = control(QString::fromLatin1(e.name));
        EXPECT_EQ(label->text(), e.text);
        EXPECT_EQ(label->geometry(), e.geometry);
        EXPECT_EQ(label->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(label->font().pixelSize(), e.pixels);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().italic(), e.italic);
        EXPECT_EQ(label->font().underline(), e.underline);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), e.color);
        // The mask removes the vertical part of the alignment, which this test leaves open.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, e.horizontal);
        // A label that filled its own background would cover the green of the screen with a box of
        // another colour.
        EXPECT_FALSE(label->autoFillBackground());
    }

    const QLineEdit* box = nameBox();
    EXPECT_EQ(box->geometry(), QRect(456, 334, 120, 25));
    EXPECT_EQ(box->font().pixelSize(), 15);
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    struct Button {
        const char* name;
        QString text;
        QRect geometry;
        int pixels;
    };
    for (const Button& b : {Button{"OKButton", "OK", {584, 336, 40, 21}, 15},
                            Button{"ClearScores", "Clear Scores", {131, 368, 120, 30}, 19},
                            Button{"ReturnButton", "Return", {381, 368, 120, 30}, 19}}) {
        SCOPED_TRACE(b.name);
        const auto* button = control<PictureButton>(QString::fromLatin1(b.name));
        EXPECT_EQ(button->text(), b.text);
        EXPECT_EQ(button->geometry(), b.geometry);
        EXPECT_EQ(button->font().pixelSize(), b.pixels);
        EXPECT_EQ(button->palette().color(QPalette::Button), QColor(192, 192, 0));
        EXPECT_EQ(Controls::pictureOf(button), QStringLiteral("Wood"));
    }
}

TEST_F(ScoresScreenTest, LoadShowsTheFileAndRecordsTheInitialState) {
    // Built as text and not with tableOf(), so that loading is tested against the file format
    // itself. The first arg() replaces both places marked %1: for i = 3 the row is "Name 3",
    // "03/03/2024", "270", and the last row, i = 15, has the score 150.
    QByteArray file = "\"12\",\"7\"\r\n";
    for (int i = 0; i < kScoreRows; ++i)
        file += QStringLiteral("\"Name %1\",\"0%1/03/2024\",\"%2\"\r\n")
                    .arg(i)
                    .arg(300 - 10 * i)
                    .toUtf8();
    putFile(file);
    open();

    EXPECT_EQ(text(QStringLiteral("MeGamesWon")), QStringLiteral("12"));
    EXPECT_EQ(text(QStringLiteral("PCGamesWon")), QStringLiteral("7"));
    for (int i = 0; i < kScoreRows; ++i)
        EXPECT_EQ(row(i), QStringLiteral("Name %1|0%1/03/2024|%2").arg(i).arg(300 - 10 * i));
    EXPECT_TRUE(update_.done());
    EXPECT_FALSE(nameEntryShown());
    EXPECT_TRUE(yellowRows().empty());

    // A reader of the recording alone can follow the screen's state.
    EXPECT_EQ(lastSet(QStringLiteral("Label1(1)"), QStringLiteral("text")),
              QJsonValue(QStringLiteral("High Scores :")));
    EXPECT_EQ(lastSet(QStringLiteral("Label2(3)"), QStringLiteral("color")),
              QJsonValue(QStringLiteral("#0000ff")));
    EXPECT_EQ(lastSet(QStringLiteral("MeGamesWon"), QStringLiteral("text")),
              QJsonValue(QStringLiteral("12")));
    EXPECT_EQ(lastSet(QStringLiteral("ScoreList(15)"), QStringLiteral("text")),
              QJsonValue(QStringLiteral("150")));
    // These three are hidden from the start, and that must be written down as well; without a line
    // saying so, a reader of the recording could not tell that they are not on view.
    for (const char* hidden : {"NameLabel", "NameBox", "OKButton"})
        EXPECT_EQ(lastSet(QString::fromLatin1(hidden), QStringLiteral("visible")),
                  QJsonValue(false))
            << hidden;
    for (const char* wood : {"OKButton", "ClearScores", "ReturnButton"})
        EXPECT_EQ(lastSet(QString::fromLatin1(wood), QStringLiteral("picture")),
                  QJsonValue(QStringLiteral("Wood")))
            << wood;
    const auto lines = recorded();
    ASSERT_FALSE(lines.empty());
    // The focus on Return is the last thing recorded, after the texts and the visibility, so it
    // marks the end of loading.
    EXPECT_EQ(lines.back()[QStringLiteral("ctl")].toString(), QStringLiteral("ReturnButton"));
    EXPECT_EQ(lines.back()[QStringLiteral("prop")].toString(), QStringLiteral("focus"));
}

// The text alone cannot settle this, because a QLabel returns its source string even when it draws
// it as rich text. The text format is therefore checked too; with Qt's default, a name such as
// <b>Al</b> would be drawn as a bold Al.
TEST_F(ScoresScreenTest, NamesFromTheFileAreShownAsTypedNeverAsMarkup) {
    QByteArray file = "\"0\",\"0\"\r\n\"<b>Al</b>\",\"<i>x</i>\",\"9\"\r\n";
    putFile(file);
    open();
    EXPECT_EQ(row(0), QStringLiteral("<b>Al</b>|<i>x</i>|9"));
    for (const char* cell : {"NameList(0)", "DateList(0)", "ScoreList(0)"}) {
        auto* label = screen_->findChild<QLabel*>(QString::fromLatin1(cell));
        ASSERT_NE(label, nullptr) << cell;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << cell;
    }
}

TEST_F(ScoresScreenTest, WithoutAWaitingResultNothingChangesAndNothingIsWritten) {
    // An update needs both totals. With one of them missing there is no finished match to enter,
    // so the half result must stay as it is, and neither the file nor the counters may change.
    struct Case {
        const char* what;
        bool fileExists;
        std::optional<int> my, pc;
    };
    for (const Case& c :
         {Case{"no file, no result", false, {}, {}}, Case{"a file, no result", true, {}, {}},
          Case{"only the player's total", true, 90, {}},
          Case{"only the computer's total", true, {}, 90}}) {
        SCOPED_TRACE(c.what);
        if (c.fileExists)
            putFile(tableOf({50, 40, 30}, "2", "3"));
        else
            QFile::remove(path_);
        const auto before = fileBytes();
        totals_ = {c.my, c.pc};
        // The recording is shared by all the cases, so it is emptied before each. Clearing the
        // bytes does not move the buffer's write position; without the seek the next line would
        // land behind a gap as long as the old recording.
        log_->buffer().clear();
        log_->seek(0);
        open();

        EXPECT_TRUE(update_.done());
        EXPECT_FALSE(nameEntryShown());
        // Where there was no file before, both sides are nullopt, so this also shows that merely
        // looking at the scores creates none.
        EXPECT_EQ(fileBytes(), before);
        EXPECT_TRUE(recorded(QStringLiteral("scorefile")).empty());
        EXPECT_EQ(totals_.my, c.my);
        EXPECT_EQ(totals_.pc, c.pc);
        if (c.fileExists) {
            EXPECT_EQ(entries(), (std::vector<std::string>{"A 50", "B 40", "C 30"}));
            EXPECT_EQ(text(QStringLiteral("MeGamesWon")), QStringLiteral("2"));
        } else {
            EXPECT_TRUE(entries().empty());
            for (int i = 0; i < kScoreRows; ++i)
                EXPECT_EQ(row(i), QStringLiteral("||"));
            EXPECT_EQ(text(QStringLiteral("MeGamesWon")), QStringLiteral("0"));
            EXPECT_EQ(text(QStringLiteral("PCGamesWon")), QStringLiteral("0"));
        }
    }
}

TEST_F(ScoresScreenTest, ThePlayerTypesANameForANewHighScore) {
    putFile(tableOf({200, 150, 100, 50}, "4", "6"));
    totals_ = {120, 80};
    playerName_ = QStringLiteral("Bob");
    open();
    // The spy is attached to the present screen object, so it has to be made after open(), which
    // builds a new one.
    QSignalSpy returnSpy(screen_.get(), &ScoresScreen::returnClicked);

    ASSERT_TRUE(nameEntryShown());
    EXPECT_FALSE(update_.done());
    EXPECT_EQ(text(QStringLiteral("NameLabel")),
              QStringLiteral("You have a New High Score of 120. Type your name then click OK."));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Bob")) << "the last name typed is offered";
    EXPECT_EQ(lastSet(QStringLiteral("NameBox"), QStringLiteral("focus")), QJsonValue(true));
    EXPECT_EQ(text(QStringLiteral("MeGamesWon")), QStringLiteral("5")) << "counted first";

    // Return cannot leave the match waiting for ever.
    click(QStringLiteral("ReturnButton"));
    EXPECT_EQ(returnSpy.count(), 0);

    // An empty name is refused without a word.
    nameBox()->clear();
    click(QStringLiteral("OKButton"));
    EXPECT_FALSE(update_.done());
    EXPECT_TRUE(nameEntryShown());

    // The file format cannot hold a double quote, and a name is no wider than its column.
    QTest::keyClicks(nameBox(), QStringLiteral("A\"nn"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Ann"));
    QTest::keyClicks(nameBox(), QStringLiteral(" of the Green Gables and more"));
    const QString typed = nameBox()->text();
    // The limit is the width in pixels and not a number of letters, so the exact place of the cut
    // depends on the font found. The test fixes only a safe beginning and the fact that something
    // was left off.
    EXPECT_TRUE(typed.startsWith(QStringLiteral("Ann of the Gre"))) << typed.toStdString();
    EXPECT_LT(typed.size(), QStringLiteral("Ann of the Green Gables and more").size());
    const QLabel* column = control(QStringLiteral("NameList(0)"));
    EXPECT_LE(QFontMetrics(column->font()).horizontalAdvance(typed), column->width())
        << "the name is shown whole in the table";
    EXPECT_EQ(lastSet(QStringLiteral("NameBox"), QStringLiteral("text")), QJsonValue(typed))
        << "typing is recorded";

    typeName(QStringLiteral("Ann"));
    ASSERT_TRUE(update_.done());
    EXPECT_FALSE(nameEntryShown());
    EXPECT_EQ(playerName_, QStringLiteral("Ann"));
    EXPECT_FALSE(totals_.my || totals_.pc);
    // 120 goes between 150 and 100, into row 2, and pushes C and D down. The computer's 80 then
    // goes between 100 and 50, into row 4. These are the two rows lit below.
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"A 200", "B 150", "Ann 120", "C 100", "PC 80", "D 50"}));
    EXPECT_EQ(row(2), QStringLiteral("Ann|24/05/2025|120"));
    EXPECT_EQ(yellowRows(), (std::set<int>{2, 4}));
    EXPECT_EQ(lastSet(QStringLiteral("ScoreList(2)"), QStringLiteral("color")),
              QJsonValue(QStringLiteral("#ffff00")));
    EXPECT_EQ(text(QStringLiteral("PCGamesWon")), QStringLiteral("6"));

    // Saved, and the recording holds the whole file.
    const auto saved = fileBytes();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(readScoreFile(path_), screen_->table());
    const auto writes = recorded(QStringLiteral("scorefile"));
    // Both entries and the new counter go into a single write, because only one name had to be
    // asked for.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(writes[0][QStringLiteral("ok")].toBool());
    EXPECT_EQ(writes[0][QStringLiteral("path")].toString(), path_);
    EXPECT_EQ(writes[0][QStringLiteral("text")].toString().toUtf8(), *saved);
    EXPECT_TRUE(saved->startsWith("\"5\",\"6\"\r\n\"A\",\"1/1/2020\",\"200\"\r\n"));

    // Afterwards Return acts again and has the focus.
    EXPECT_EQ(recorded().back()[QStringLiteral("ctl")].toString(), QStringLiteral("ReturnButton"));
    click(QStringLiteral("ReturnButton"));
    EXPECT_EQ(returnSpy.count(), 1);
}

// Two players at one table: both may enter, each under the name typed, the winner first and
// offered the name played under; neither counter moves, for no one played the computer.
TEST_F(ScoresScreenTest, BothPlayersOfAMatchOfTwoEnterUnderTheirOwnNames) {
    putFile(tableOf({200, 150, 100, 50}, "4", "6"));
    // With a person in the second seat, the second total is that person's and not the computer's:
    // Anna has 80 and Bob 120. The seats are filled in after this line because the assignment
    // replaces the whole value.
    totals_ = {80, 120};
    totals_.seats.players[at(Side::Second)] = Player::Person;
    totals_.seats.names = {QStringLiteral("Anna"), QStringLiteral("Bob")};
    playerName_ = QStringLiteral("Someone");
    open();

    // The winner, Bob, first.
    ASSERT_TRUE(nameEntryShown());
    EXPECT_EQ(text(QStringLiteral("NameLabel")),
              QStringLiteral("Bob has a New High Score of 120. Type a name then click OK."));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Bob"));
    EXPECT_EQ(text(QStringLiteral("MeGamesWon")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("PCGamesWon")), QStringLiteral("6"));
    typeName(QStringLiteral("Bobby"));

    // Then Anna, against the table as Bob's entry left it.
    EXPECT_FALSE(update_.done());
    ASSERT_TRUE(nameEntryShown());
    EXPECT_EQ(text(QStringLiteral("NameLabel")),
              QStringLiteral("Anna has a New High Score of 80. Type a name then click OK."));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Anna"));
    // OK is clicked without typing, so the offered name is what gets entered.
    click(QStringLiteral("OKButton"));

    ASSERT_TRUE(update_.done());
    EXPECT_EQ(entries(), (std::vector<std::string>{"A 200", "B 150", "Bobby 120", "C 100",
                                                   "Anna 80", "D 50"}));
    EXPECT_EQ(yellowRows(), (std::set<int>{2, 4}));
    // Both confirmations set the name, and Anna's came last. The earlier "Someone" was neither
    // offered nor kept.
    EXPECT_EQ(playerName_, QStringLiteral("Anna"));
    EXPECT_FALSE(totals_.my);
    const ScoreTable saved = readScoreFile(path_);
    EXPECT_EQ(saved, screen_->table());
    EXPECT_EQ(saved.meGamesWon, "4");
    EXPECT_EQ(saved.pcGamesWon, "6");
    // One write for each confirmed name, in contrast to the single write after a match against the
    // computer.
    EXPECT_EQ(recorded(QStringLiteral("scorefile")).size(), 2u);
}

// Each player's entry is saved as their OK is pressed: the window closed (the update
// destroyed) at the second player's prompt keeps the first entry, and showing the scores
// again neither loses it nor enters it twice.
TEST_F(ScoresScreenTest, AConfirmedEntryIsKeptWhenTheNextPromptIsLeft) {
    putFile(tableOf({200, 150, 100, 50}, "4", "6"));
    totals_ = {80, 120};
    totals_.seats.players[at(Side::Second)] = Player::Person;
    totals_.seats.names = {QStringLiteral("Anna"), QStringLiteral("Bob")};
    open();
    ASSERT_TRUE(nameEntryShown());
    typeName(QStringLiteral("Bobby"));
    ASSERT_TRUE(nameEntryShown()) << "Anna's prompt";
    const std::vector<std::string> saved{"A 200", "B 150", "Bobby 120", "C 100", "D 50"};
    EXPECT_EQ(entries(), saved);
    const ScoreTable before = readScoreFile(path_);
    EXPECT_EQ(before, screen_->table()) << "in the file before the next prompt";

    // Destroying the task stands for closing the window at the prompt. Running the clock
    // afterwards gives any leftover work the chance to write, so the comparison that follows would
    // catch a late save.
    update_.reset();
    clock_.runUntilIdle(10'000);
    EXPECT_EQ(readScoreFile(path_), before);

    // The scores shown again (the match totals still wait): only Anna is asked.
    open();
    ASSERT_TRUE(nameEntryShown());
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Anna"));
    click(QStringLiteral("OKButton"));
    ASSERT_TRUE(update_.done());
    // The same table as if Anna had answered at the first showing: Bobby stands there once, and
    // her 80 goes below C 100.
    EXPECT_EQ(entries(), (std::vector<std::string>{"A 200", "B 150", "Bobby 120", "C 100",
                                                   "Anna 80", "D 50"}));
    EXPECT_EQ(readScoreFile(path_), screen_->table());
}

// A long name is shortened in the prompt, never the prompt's own words.
TEST_F(ScoresScreenTest, ALongPlayersNameIsShortenedInTheNamePrompt) {
    // There is no score file, so the table is empty and 30 is enough for a place. The player with
    // the long name has the higher total and is asked first.
    totals_ = {30, 20};
    totals_.seats.players[at(Side::Second)] = Player::Person;
    totals_.seats.names = {QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), QStringLiteral("Bob")};
    open();
    ASSERT_TRUE(nameEntryShown());
    const QLabel* prompt = control(QStringLiteral("NameLabel"));
    EXPECT_TRUE(prompt->text().startsWith(u"WWW")) << prompt->text().toStdString();
    // The ellipsis directly before the fixed words shows that the cut was made in the name;
    // eliding the whole prompt would have lost the score at its end.
    EXPECT_TRUE(prompt->text().contains(QStringLiteral("\u2026 has a New High Score of 30.")))
        << prompt->text().toStdString();
    EXPECT_LE(QFontMetrics(prompt->font()).horizontalAdvance(prompt->text()), prompt->width());
}

TEST_F(ScoresScreenTest, EnterInTheNameBoxIsAClickOnOK) {
    putFile(tableOf({200, 150}));
    totals_ = {120, 80};
    open();
    ASSERT_TRUE(nameEntryShown());
    // Collects the recorded clicks on OK anew at each call, so the same helper can count them
    // before and after a key press.
    const auto okClicks = [this] {
        std::vector<QJsonObject> clicks;
        for (const QJsonObject& line : recorded(QStringLiteral("click"))) {
            EXPECT_EQ(line[QStringLiteral("screen")].toString(), QStringLiteral("frmScores"));
            if (line[QStringLiteral("ctl")].toString() == QStringLiteral("OKButton"))
                clicks.push_back(line);
        }
        return clicks;
    };

    // An empty name is refused, as a click on OK would be, and the key is recorded as that click.
    nameBox()->clear();
    QTest::keyClick(nameBox(), Qt::Key_Return);
    clock_.settle();
    EXPECT_FALSE(update_.done());
    EXPECT_TRUE(nameEntryShown());
    ASSERT_EQ(okClicks().size(), 1u);
    // The click counts as taken even though the empty name was refused: the button was live, and
    // the refusal came afterwards.
    EXPECT_TRUE(okClicks()[0][QStringLiteral("taken")].toBool());

    // With a name, the keypad's Enter ends the entry; the click comes before what it does.
    QTest::keyClicks(nameBox(), QStringLiteral("Ann"));
    // Counted after the typing, which is recorded too. Since the lines are numbered from 0,
    // lines[before] is the first one that the Enter key caused, and it must be the click and not
    // one of its effects.
    const std::size_t before = recorded().size();
    QTest::keyClick(nameBox(), Qt::Key_Enter, Qt::KeypadModifier);
    clock_.settle();
    ASSERT_TRUE(update_.done());
    EXPECT_FALSE(nameEntryShown());
    EXPECT_EQ(playerName_, QStringLiteral("Ann"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"A 200", "B 150", "Ann 120", "PC 80"}));
    const auto clicks = okClicks();
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(clicks[1][QStringLiteral("taken")].toBool());
    const auto lines = recorded();
    ASSERT_GT(lines.size(), before);
    EXPECT_EQ(lines[before][QStringLiteral("ev")].toString(), QStringLiteral("click"));
    EXPECT_EQ(lines[before][QStringLiteral("ctl")].toString(), QStringLiteral("OKButton"));
}

TEST_F(ScoresScreenTest, UpdatesFollowTheOrderOfTheRules) {
    // Sixteen rows with a low last one. A total above 10 would get in here, but once another entry
    // has pushed that row out, the last score is 30.
    const std::vector<int> full = {95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 30, 10};
    struct Case {
        const char* what;
        std::vector<int> table;
        int my, pc;
        // Whether the prompt is expected. The computer's entries never need a name, so this can be
        // false even when a row is added.
        bool asksName;
        std::vector<std::string> top;  // the first entries afterwards
        std::vector<std::string> tail; // the last entries afterwards
        // The counters expected afterwards. The tables of this test start both at 0, so "1" marks
        // the winner, and a draw leaves two zeros.
        QString meWon, pcWon;
        std::set<int> yellow;
    };
    // The higher total goes first, and each is compared with the table as it then stands. In the
    // fourth case 50 goes below J 50 into row 10 and pushes out P 10; the computer's 20 now faces
    // O 30 and stays out, though it would have beaten 10. In the third, 40 goes below both older
    // 40s into row 3, and the computer's 10 into row 5. In the draw at 40 the player enters below
    // A 60, but no PC row appears although there is room.
    const Case cases[] = {
        {"a total equal to the last row stays out",
         {95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 30, 30},
         30,
         20,
         false,
         {"A 95"},
         {"O 30", "P 30"},
         "1",
         "0",
         {}},
        {"one more than the last row enters above it",
         {95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 30, 30},
         31,
         20,
         true,
         {"A 95"},
         {"Me 31", "N 30", "O 30"},
         "1",
         "0",
         {13}},
        {"an equal score goes below the older ones",
         {50, 40, 40, 30},
         40,
         10,
         true,
         {"A 50", "B 40", "C 40", "Me 40", "D 30", "PC 10"},
         {"PC 10"},
         "1",
         "0",
         {3, 5}},
        {"the loser is compared after the winner's entry pushed the table",
         full,
         50,
         20,
         true,
         {"A 95"},
         {"N 30", "O 30"},
         "1",
         "0",
         {10}},
        {"the computer wins and enters first, the losing player is still offered a place",
         {},
         20,
         50,
         true,
         {"PC 50", "Me 20"},
         {"Me 20"},
         "0",
         "1",
         {0, 1}},
        {"the computer's total beats the last row strictly",
         full,
         5,
         11,
         false,
         {"A 95"},
         {"O 30", "PC 11"},
         "0",
         "1",
         {15}},
        {"a drawn match counts for nobody and the computer is not considered",
         {60},
         40,
         40,
         true,
         {"A 60", "Me 40"},
         {"Me 40"},
         "0",
         "0",
         {1}},
        {"a total of 0 never enters, even in an empty table",
         {},
         0,
         0,
         false,
         {},
         {},
         "0",
         "0",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putFile(tableOf(c.table));
        totals_ = {c.my, c.pc};
        open();
        EXPECT_EQ(nameEntryShown(), c.asksName);
        if (c.asksName)
            typeName(QStringLiteral("Me"));
        ASSERT_TRUE(update_.done());

        const auto now = entries();
        // The two size checks protect the iterator arithmetic below: with fewer rows than
        // expected, begin() plus the size would run past the end.
        ASSERT_GE(now.size(), c.top.size());
        ASSERT_GE(now.size(), c.tail.size());
        EXPECT_EQ(std::vector<std::string>(now.begin(), now.begin() + c.top.size()), c.top);
        EXPECT_EQ(std::vector<std::string>(now.end() - c.tail.size(), now.end()), c.tail);
        // Each lit row is one entry made, and a full table drops as many as it takes in. Four rows
        // and two entries give 6, while sixteen rows and one entry stay at 16.
        EXPECT_EQ(now.size(), std::min<std::size_t>(kScoreRows, c.table.size() + c.yellow.size()))
            << "only the entries made are added";
        EXPECT_EQ(text(QStringLiteral("MeGamesWon")), c.meWon);
        EXPECT_EQ(text(QStringLiteral("PCGamesWon")), c.pcWon);
        EXPECT_EQ(yellowRows(), c.yellow);
        // This also holds for the cases that add no row, where the saved file differs by a counter
        // at most.
        EXPECT_EQ(readScoreFile(path_), screen_->table()) << "the result is saved";
        EXPECT_FALSE(totals_.my || totals_.pc);
    }
}

TEST_F(ScoresScreenTest, ClearScoresAsksFirstAndSavesAnEmptyTable) {
    putFile(tableOf({70, 60, 50}, "8", "9"));
    const auto before = fileBytes();
    open();

    answerYes_ = false;
    click(QStringLiteral("ClearScores"));
    // The question has to come up even though the answer is no, and exactly once for one click.
    EXPECT_EQ(asked_, std::vector<QString>{kClearQuestion});
    EXPECT_EQ(entries(), (std::vector<std::string>{"A 70", "B 60", "C 50"}));
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(recorded(QStringLiteral("scorefile")).empty());

    answerYes_ = true;
    click(QStringLiteral("ClearScores"));
    EXPECT_EQ(asked_.size(), 2u);
    EXPECT_TRUE(entries().empty());
    for (int i = 0; i < kScoreRows; ++i)
        EXPECT_EQ(row(i), QStringLiteral("||"));
    EXPECT_EQ(text(QStringLiteral("MeGamesWon")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("PCGamesWon")), QStringLiteral("0"));
    EXPECT_EQ(fileBytes(), clearedFileBytes());

    const auto questions = recorded(QStringLiteral("question"));
    // Each question leaves two lines, the asking and the answer. Two clicks make four, with the
    // answers at 1 and 3.
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[1][QStringLiteral("answer")].toString(), QStringLiteral("no"));
    EXPECT_EQ(questions[3][QStringLiteral("answer")].toString(), QStringLiteral("yes"));
    const auto writes = recorded(QStringLiteral("scorefile"));
    // Only the confirmed clearing wrote anything.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0][QStringLiteral("text")].toString().toUtf8(), clearedFileBytes());
}

TEST_F(ScoresScreenTest, ClearScoresDuringTheNameEntrySavesAtOnceAndTheNameGoesToTheTop) {
    putFile(tableOf({300, 200, 100, 5}, "8", "9"));
    // The computer wins with 400 and is entered before the player is asked, so the prompt appears
    // over a table that already has a new lit row. Nothing of this is in the file yet.
    totals_ = {150, 400};
    open();
    ASSERT_TRUE(nameEntryShown());
    EXPECT_EQ(entries().front(), "PC 400");
    EXPECT_EQ(yellowRows(), std::set<int>{0});

    click(QStringLiteral("ClearScores"));
    EXPECT_EQ(fileBytes(), clearedFileBytes()) << "the clearing is saved at once";
    EXPECT_TRUE(nameEntryShown()) << "the entry still waits";
    EXPECT_TRUE(yellowRows().empty()) << "the cleared entry takes its light along";

    typeName(QStringLiteral("Zoe"));
    ASSERT_TRUE(update_.done());
    // The name entry waits with its score of 150 and not with a fixed row. The place is found when
    // the name is confirmed, and in the emptied table that is row 0, not the row below PC 400 and
    // A 300.
    EXPECT_EQ(entries(), std::vector<std::string>{"Zoe 150"});
    // The match was counted before the prompt, so the clearing wiped that count too, and finishing
    // the entry does not count it again.
    EXPECT_EQ(text(QStringLiteral("MeGamesWon")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("PCGamesWon")), QStringLiteral("0"));
    EXPECT_EQ(yellowRows(), std::set<int>{0});
    EXPECT_EQ(readScoreFile(path_), screen_->table());
    // The first write is the clearing, the second the confirmed entry.
    EXPECT_EQ(recorded(QStringLiteral("scorefile")).size(), 2u);
}

TEST_F(ScoresScreenTest, AbandoningTheMatchDuringTheNameEntryDiscardsTheUpdate) {
    putFile(tableOf({300, 200, 100}, "1", "1"));
    const auto before = fileBytes();
    totals_ = {150, 40};
    open();
    QSignalSpy returnSpy(screen_.get(), &ScoresScreen::returnClicked);
    ASSERT_TRUE(nameEntryShown());
    nameBox()->clear();
    // The keys are sent without typeName(), because its click() would settle the clock and let the
    // update finish before it can be abandoned.
    QTest::keyClicks(nameBox(), QStringLiteral("Zoe"));
    // OK was clicked, but the match is abandoned before the update resumes.
    QTest::mouseClick(control<PictureButton>(QStringLiteral("OKButton")), Qt::LeftButton);

    // The click has been delivered but the update has not yet acted on it. Destroying it now must
    // leave no trace of the entry, and no wakeup that could reach the destroyed task.
    update_.reset();
    clock_.runUntilIdle(10'000);

    EXPECT_FALSE(nameEntryShown());
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(recorded(QStringLiteral("scorefile")).empty());
    // Nothing is left waiting on the clock that could run later.
    EXPECT_EQ(clock_.pending(), 0u);
    EXPECT_NE(playerName_, QStringLiteral("Zoe"));
    EXPECT_EQ(returnSpy.count(), 0) << "never from inside the destruction";
    // The signal comes through Qt's event loop, which wait() runs; running the test clock alone
    // did not bring it out. A receiver may thus unload the screen without doing so in the middle
    // of the task's destruction.
    EXPECT_TRUE(returnSpy.wait(1000)) << "the screen asks to be unloaded";
    EXPECT_EQ(returnSpy.count(), 1);
}

TEST_F(ScoresScreenTest, AFailedWriteLeavesTheTableOnScreen) {
    // An ordinary file in the place of a folder makes the path below it impossible to open or
    // create, whatever the rights of the user running the test.
    QFile blocker(dir_.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    path_ = dir_.filePath(QStringLiteral("not-a-folder/Quorvane.sco"));
    totals_ = {12, 30};
    open();
    ASSERT_TRUE(nameEntryShown());
    typeName(QStringLiteral("Al"));
    ASSERT_TRUE(update_.done());

    // The result is on screen in full, and the update ends as usual, although nothing could be
    // saved; the failed attempt is still recorded, with ok set to false.
    EXPECT_EQ(entries(), (std::vector<std::string>{"PC 30", "Al 12"}));
    EXPECT_EQ(text(QStringLiteral("PCGamesWon")), QStringLiteral("1"));
    const auto writes = recorded(QStringLiteral("scorefile"));
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_FALSE(writes[0][QStringLiteral("ok")].toBool());
}

// What the screen says of a file it cannot use goes through the recording like every other
// change, and goes once the file can be saved again.
// Scores passed over beside the program: the screen says which, why and where they are kept,
// unless the scores cannot be read at all, which it says instead.
TEST_F(ScoresScreenTest, ScoresPassedOverAreSaidOnTheScreen) {
    const QString note = QStringLiteral("the scores beside the program, /opt/q/Quorvane.sco, are "
                                        "not used: the folder /opt/q can be changed by other "
                                        "users; the scores are kept in ") +
                         path_;
    // One message line serves both kinds of news. In the readable case there is no file at all,
    // since it is removed first, and a missing file does not count as a problem; so the note is
    // shown.
    struct Case {
        const char* what;
        bool readable;
        QString said;
    };
    const Case cases[] = {
        {"the scores read", true, QStringLiteral("Note: ") + note + QLatin1Char('.')},
        {"the scores cannot be read", false,
         QStringLiteral("The scores could not be read: it is a pipe, not a file. New scores will "
                        "not be saved.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // mkfifo fails if the name is already taken, so whatever the case before left there has to
        // go first.
        QFile::remove(path_);
        if (!c.readable) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
        }
        open(note);
        const auto* message = control(QStringLiteral("ScoreFileMessage"));
        EXPECT_TRUE(Controls::isShown(message));
        EXPECT_EQ(message->text(), c.said);
    }
}

TEST_F(ScoresScreenTest, AFileProblemIsSaidOnTheScreenAndRecorded) {
    // Opening a pipe for reading normally waits until someone opens it for writing. The screen
    // must recognise the pipe and say so, or this test would hang at open().
    ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    totals_ = {12, 30};
    open();
    // The label is looked up once and then followed through the load, the failed save and the
    // clearing, without opening the screen again.
    const auto* message = control(QStringLiteral("ScoreFileMessage"));
    EXPECT_TRUE(Controls::isShown(message));
    EXPECT_EQ(message->text(), QStringLiteral("The scores could not be read: it is a pipe, not a "
                                              "file. New scores will not be saved."));
    typeName(QStringLiteral("Al"));
    ASSERT_TRUE(update_.done());
    EXPECT_EQ(entries(), (std::vector<std::string>{"PC 30", "Al 12"})) << "the result is shown";
    const QString saveFailed =
        QStringLiteral("The scores could not be saved: it is a pipe, not a file.");
    // The later problem replaces the earlier one: after the attempt to save, the message speaks of
    // saving and no longer of reading.
    EXPECT_EQ(message->text(), saveFailed);
    EXPECT_EQ(lastSet(QStringLiteral("ScoreFileMessage"), QStringLiteral("text")),
              QJsonValue(saveFailed));
    EXPECT_EQ(lastSet(QStringLiteral("ScoreFileMessage"), QStringLiteral("visible")),
              QJsonValue(true));

    // The pipe gone, Clear Scores saves, and the message goes.
    ASSERT_TRUE(QFile::remove(path_));
    click(QStringLiteral("ClearScores"));
    // With nothing at the path any more, the save creates an ordinary file. That success is what
    // takes the message away.
    EXPECT_EQ(fileBytes(), clearedFileBytes());
    EXPECT_FALSE(Controls::isShown(message));
    EXPECT_EQ(lastSet(QStringLiteral("ScoreFileMessage"), QStringLiteral("visible")),
              QJsonValue(false));
}

} // namespace
} // namespace quorvane
