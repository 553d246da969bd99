// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoresScreen.h"

#include "art/PictureStore.h"
#include "platform/Clock.h"
#include "platform/Flag.h"
#include "platform/Recorder.h"
#include "scores/NameValidator.h"
#include "scores/ScoreFile.h"
#include "widgets/Accessible.h"
#include "widgets/Controls.h"
#include "widgets/NameFit.h"
#include "widgets/PictureBox.h"
#include "widgets/Questions.h"
#include "widgets/ScreenParts.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

namespace {

const QColor kGreen(0, 192, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);

constexpr int kRowTop = 64;
constexpr int kRowHeight = 16;

const QColor kWhite(255, 255, 255);

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// A row as a screen reader says it: "Row 1: FRED, 24/05/2025, 45"; rows count from 1.
QString spokenRow(int row, const ScoreRow& entry) {
    if (entry.name.empty() && entry.date.empty() && entry.score.empty())
        return ScoresScreen::tr("Row %1: empty").arg(row + 1);
    return ScoresScreen::tr("Row %1: %2, %3, %4")
        .arg(row + 1)
        .arg(qText(entry.name), qText(entry.date), qText(entry.score));
}

// The headings and captions that never change while the screen is open.
struct Heading {
    QString name;
    QString text;
    QRect geometry;
    QFont font;
    QColor color;
    Qt::Alignment alignment;
};

} // namespace

// Lives in the update's coroutine: if the coroutine is destroyed before the update has
// finished (the match that handed the result over was abandoned during the name entry), the
// half-made update must not reach the file.
class ScoresScreen::PendingUpdate {
public:
    explicit PendingUpdate(ScoresScreen* screen) : screen_(screen) {}
    PendingUpdate(const PendingUpdate&) = delete;
    PendingUpdate& operator=(const PendingUpdate&) = delete;
    ~PendingUpdate() {
        if (!finished_ && screen_)
            screen_->abandonUpdate();
    }
    void finish() { finished_ = true; }

private:
    QPointer<ScoresScreen> screen_;
    bool finished_ = false;
};

ScoresScreen::ScoresScreen(QWidget* parent, Controls& controls, const PictureStore& pictures,
                           Clock& clock, MatchTotals& totals, QString& playerName,
                           Questions& questions, QString scoreFilePath,
                           std::function<QString()> today, const QString& fileNote)
    : QWidget(parent), controls_(controls), clock_(clock), totals_(totals), playerName_(playerName),
      questions_(questions), scoreFilePath_(std::move(scoreFilePath)), today_(std::move(today)) {
    if (!today_)
        today_ = [] { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); };

    buildControls();

    // The rows start empty (as built), the name entry hidden.
    showNameEntry(false);

    const ScoreFileRead read = loadScoreFile(scoreFilePath_);
    table_ = fileTable_ = read.table;
    showCounters();
    showAllRows();
    // Said on the screen only: stderr hears of it when a save is refused for it.
    if (!read.ok()) {
        showFileProblem(
            tr("The scores could not be read: %1. New scores will not be saved.").arg(read.error));
    } else if (!fileNote.isEmpty()) {
        showFileProblem(tr("Note: %1.").arg(fileNote));
    }

    const QPixmap& wood = pictures.picture(kWoodPicture);
    for (PictureButton* button : {clearScores_, returnButton_, okButton_})
        putWoodOn(controls_, button, wood);
}

ScoresScreen::~ScoresScreen() = default;

void ScoresScreen::buildControls() {
    makeScreen(this, "frmScores", kScreenSize, kGreen, timesFont(12, Bold), kSystemText);
    buildHeadings();
    buildTable();
    buildNameEntry();
    buildButtons();
    buildFileMessage();
    describeControls();
}

// Their colours are set through Controls afterwards, so the recording sees them. Names come
// from the score file and the player's typing: shown as typed, never read as markup.
QLabel* ScoresScreen::addLabel(const QString& name, const QRect& geometry, const QFont& font,
                               Qt::Alignment alignment) {
    return makeLabel(this, name, geometry, font, {.alignment = alignment, .format = Qt::PlainText});
}

void ScoresScreen::buildHeadings() {
    const Heading headings[] = {
        {QStringLiteral("Label1(0)"),
         tr("Games Won :"),
         {48, 0, 161, 33},
         timesFont(20.25, Bold | Italic),
         kYellow,
         kLeft},
        {QStringLiteral("Label2(0)"),
         tr("Players :"),
         {240, 5, 81, 25},
         timesFont(15.75, Bold | Italic),
         kBlue,
         kLeft},
        {QStringLiteral("Label3"),
         tr("PC :"),
         {448, 5, 49, 25},
         timesFont(15.75, Bold | Italic),
         kBlue,
         kLeft},
        {QStringLiteral("Label1(1)"),
         tr("High Scores :"),
         {48, 32, 161, 33},
         timesFont(20.25, Bold | Italic),
         kYellow,
         kLeft},
        {QStringLiteral("Label2(1)"),
         tr("Name"),
         {240, 32, 81, 25},
         timesFont(15.75, Bold | Italic | Underline),
         kBlue,
         kCentred},
        {QStringLiteral("Label2(2)"),
         tr("Date"),
         {368, 32, 81, 25},
         timesFont(15.75, Bold | Italic | Underline),
         kBlue,
         kCentred},
        {QStringLiteral("Label2(3)"),
         tr("Score"),
         {480, 32, 81, 25},
         timesFont(15.75, Bold | Italic | Underline),
         kBlue,
         kCentred},
    };
    for (const Heading& heading : headings) {
        QLabel* made = addLabel(heading.name, heading.geometry, heading.font, heading.alignment);
        controls_.setText(made, heading.text);
        controls_.setColor(made, heading.color);
    }
}

void ScoresScreen::buildTable() {
    meGamesWon_ =
        addLabel(QStringLiteral("MeGamesWon"), {344, 5, 57, 33}, timesFont(15.75, Bold), kRight);
    pcGamesWon_ =
        addLabel(QStringLiteral("PCGamesWon"), {520, 5, 65, 33}, timesFont(15.75, Bold), kRight);
    controls_.setText(meGamesWon_, QStringLiteral("0"));
    controls_.setText(pcGamesWon_, QStringLiteral("0"));

    for (int i = 0; i < kScoreRows; ++i) {
        const int top = kRowTop + kRowHeight * i;
        names_[i] = addLabel(indexed("NameList", i), {224, top, kHighScoreNameWidth, 17},
                             highScoreNameFont(), kCentred);
        dates_[i] =
            addLabel(indexed("DateList", i), {368, top, 81, 17}, timesFont(11.25, Bold), kCentred);
        scores_[i] =
            addLabel(indexed("ScoreList", i), {496, top, 57, 17}, timesFont(11.25, Bold), kCentred);
        // A row is read once, whole, from its name cell: a screen reader reading the screen
        // out would otherwise say each date and score twice.
        makeAccessible(dates_[i], AccessibleKind::Decor);
        makeAccessible(scores_[i], AccessibleKind::Decor);
    }
}

void ScoresScreen::buildNameEntry() {
    nameLabel_ =
        addLabel(QStringLiteral("NameLabel"), {8, 336, 440, 17}, timesFont(11.25, Bold), kLeft);
    controls_.setColor(nameLabel_, kYellow);

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("NameBox"));
    nameBox_->setGeometry(456, 334, 120, 25);
    nameBox_->setFont(timesFont(11.25, Bold));
    nameBox_->setAlignment(Qt::AlignCenter);
    // The box takes only what the Name column shows whole, and no double quote (the score file
    // has no way to write one inside a name); what it refuses it refuses with a beep.
    nameBox_->setValidator(highScoreNameValidator(nameBox_, [] { QApplication::beep(); }));
    controls_.watchTyping(nameBox_);
}

void ScoresScreen::buildButtons() {
    // The captions keep the desktop's button text colour.
    auto button = [this](const QString& name, const QString& text, const QRect& geometry,
                         const QFont& font) {
        PictureButton* made = makeButton(this, name, geometry, font,
                                         {.face = kButtonYellow, .caption = std::nullopt});
        controls_.setText(made, text);
        return made;
    };
    okButton_ =
        button(QStringLiteral("OKButton"), tr("OK"), {584, 336, 40, 21}, timesFont(11.25, Bold));
    clearScores_ = button(QStringLiteral("ClearScores"), tr("Clear Scores"), {131, 368, 120, 30},
                          timesFont(14.25, Bold));
    returnButton_ = button(QStringLiteral("ReturnButton"), tr("Return"), {381, 368, 120, 30},
                           timesFont(14.25, Bold));

    connect(okButton_, &QPushButton::clicked, this, [this] { okClicked(); });
    // Enter in the name box is a click on OK: recorded as one, and taken or refused as one.
    connect(nameBox_, &QLineEdit::returnPressed, this, [this] {
        const bool taken = takesClick(okButton_);
        controls_.keyClick(okButton_, taken);
        if (taken)
            okButton_->click();
    });
    connect(clearScores_, &QPushButton::clicked, this, [this] { clearScores(); });
    connect(returnButton_, &QPushButton::clicked, this, [this] { Q_EMIT returnClicked(); });
}

// Left of the table, where nothing else stands: a save or a reading that failed is said here,
// without stopping the game.
void ScoresScreen::buildFileMessage() {
    fileMessage_ = addLabel(QStringLiteral("ScoreFileMessage"), {8, 72, 208, 248},
                            timesFont(11.25, Bold), kLeft);
    fileMessage_->setWordWrap(true);
    controls_.setColor(fileMessage_, kWhite);
    controls_.setVisible(fileMessage_, false);
}

void ScoresScreen::describeControls() {
    controls_.setAccessibleName(this, tr("High scores"));
    controls_.setAccessibleName(nameBox_, tr("Your name"));
    controls_.setAccessibleDescription(okButton_, tr("Enters your name in the high scores"));
    controls_.setAccessibleDescription(clearScores_,
                                       tr("Empties the high-score table, once you have said yes"));
    controls_.setAccessibleDescription(returnButton_, tr("Leaves the high scores"));
}

Task<> ScoresScreen::applyWaitingResult() {
    if (totals_.waiting() && totals_.seats.twoPlayers())
        co_await updateTwoPlayerScores();
    else if (totals_.waiting())
        co_await updateScores();
    controls_.setFocus(returnButton_);
}

// The winner's total is considered first; the loser's is then compared with the table as the
// winner's entry left it. The player is offered the table even after losing the match. What
// is shown before the name is typed is the table as read; what is saved is the same result
// applied to the file as it stands when saving, which another copy of the game may have
// changed meanwhile.
Task<> ScoresScreen::updateScores() {
    PendingUpdate pending(this);
    // The high-score file keeps its totals as text.
    const std::string my = std::to_string(*totals_.my);
    const std::string pc = std::to_string(*totals_.pc);
    const std::string date = today_().toStdString();
    clearedDuringUpdate_ = false;

    applyBeforeName(table_, highlight_, my, pc, date);
    showCounters();
    showAllRows();

    std::optional<std::string> name;
    if (userEnters(table_, my)) {
        const QString typed = co_await askForName(*totals_.my);
        playerName_ = typed;
        name = typed.toStdString();
    }

    totals_.clear();
    pending.finish();
    // Clear Scores during the name entry took the counted win and the computer's first entry
    // away with everything else; only the rest of the result goes into the cleared table.
    const bool whole = !clearedDuringUpdate_;
    save(fileTable_, [&](ScoreTable& table) {
        if (whole) {
            highlight_ = applyResult(table, my, pc, name, date);
        } else {
            highlight_ = RowHighlight{};
            applyAfterName(table, highlight_, my, pc, name, date);
        }
    });
}

// Two players at one table: neither is the computer, so no counter moves. Each total that makes
// the table is entered under the name its player types (offered the name they played under),
// the winner's first; the other's is then compared with the table as that entry left it. Each
// entry is saved as its OK is pressed, so a window closed at the next prompt keeps it.
Task<> ScoresScreen::updateTwoPlayerScores() {
    PendingUpdate pending(this);
    const std::array<int, 2> numbers{*totals_.my, *totals_.pc};
    // The high-score file keeps its totals as text.
    const std::array<std::string, 2> totals{std::to_string(numbers[0]), std::to_string(numbers[1])};
    const std::array<QString, 2> players = totals_.seats.names;
    const std::string date = today_().toStdString();
    clearedDuringUpdate_ = false;

    RowHighlight lit;
    for (const int seat : twoPlayerEntryOrder(totals[0], totals[1])) {
        const std::string& total = totals[seat];
        if (totals_.entered[seat] || !qualifies(table_, total))
            continue;
        const QString typed = co_await askForName(numbers[seat], players[seat]);
        playerName_ = typed;
        const std::string name = typed.toStdString();
        // Shown as saved, or as it would have been: table_ holds the entries before it.
        save(table_, [&](ScoreTable& table) {
            highlight_ = lit;
            if (qualifies(table, total))
                insertRow(table, highlight_, name, total, date);
        });
        lit = highlight_;
        totals_.entered[seat] = true;
    }

    totals_.clear();
    pending.finish();
}

Task<QString> ScoresScreen::askForName(int total, const QString& player) {
    // Counted by the total, for the languages that name its points ("1 punto", "5 punti").
    const QString prompt =
        player.isEmpty()
            ? tr("You have a New High Score of %1. Type your name then click OK.", nullptr, total)
                  .arg(total)
            : fitName(
                  tr("%1 has a New High Score of %2. Type a name then click OK.", nullptr, total)
                      .arg(QStringLiteral("%1"), QString::number(total)),
                  player, nameLabel_->font(), nameLabel_->width());
    controls_.setText(nameLabel_, prompt);
    showNameEntry(true);
    // The match waits for this name; leaving the screen now would leave it waiting for ever.
    controls_.setEnabled(returnButton_, false);
    controls_.setText(nameBox_, player.isEmpty() ? playerName_ : player);
    controls_.setAccessibleDescription(nameBox_, nameLabel_->text());
    controls_.setFocus(nameBox_);

    Flag nameEntered(clock_);
    nameEntered_ = &nameEntered;
    co_await nameEntered;
    nameEntered_ = nullptr;

    showNameEntry(false);
    controls_.setEnabled(returnButton_, true);
    co_return nameBox_->text();
}

void ScoresScreen::abandonUpdate() {
    nameEntered_ = nullptr;
    showNameEntry(false);
    controls_.setEnabled(returnButton_, true);
    // What is on show is half an update; the host unloads the screen, so the next showing
    // reads the file afresh. Queued: we are inside the destruction of the update's coroutine.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT returnClicked(); }, Qt::QueuedConnection);
}

void ScoresScreen::okClicked() {
    if (!nameEntered_)
        return;
    if (!nameBox_->text().isEmpty())
        nameEntered_->set();
    else if (!nameBox_->hasFocus())
        controls_.setFocus(nameBox_); // the name is still awaited: the typing goes there
}

void ScoresScreen::clearScores() {
    if (!questions_.ask(tr("Are you sure you want to clear all the scores ?")))
        return;
    clearedDuringUpdate_ = true;
    save(fileTable_, [this](ScoreTable& table) {
        table = clearedTable();
        // The cleared entries take their highlight with them.
        highlight_ = RowHighlight{};
    });
}

void ScoresScreen::save(const ScoreTable& fallback,
                        const std::function<void(ScoreTable&)>& change) {
    const ScoreFileWrite written = updateScoreFile(scoreFilePath_, fallback, change);
    // The table on screen is the result, saved or not; the file's is what was saved.
    table_ = written.table;
    if (written.ok)
        fileTable_ = written.table;
    showCounters();
    showAllRows();
    if (Recorder* recorder = controls_.recorder())
        recorder->scoreFile(written.path, written.ok, written.text);
    if (written.ok)
        controls_.setVisible(fileMessage_, false);
    else
        showFileProblem(tr("The scores could not be saved: %1.").arg(written.error));
}

void ScoresScreen::showFileProblem(const QString& message) {
    controls_.setText(fileMessage_, message);
    controls_.setVisible(fileMessage_, true);
    controls_.announce(fileMessage_, message);
}

void ScoresScreen::showCounters() {
    controls_.setText(meGamesWon_, qText(table_.meGamesWon));
    controls_.setText(pcGamesWon_, qText(table_.pcGamesWon));
    controls_.setAccessibleName(meGamesWon_, tr("Games won by you: %1").arg(meGamesWon_->text()));
    controls_.setAccessibleName(pcGamesWon_,
                                tr("Games won by the PC: %1").arg(pcGamesWon_->text()));
}

void ScoresScreen::showRow(int row) {
    const bool yellow = highlight_.isLit(row);
    if (yellow != rowIsYellow_[row]) {
        rowIsYellow_[row] = yellow;
        for (QLabel* cell : {names_[row], dates_[row], scores_[row]})
            controls_.setColor(cell, yellow ? kYellow : kSystemText);
    }
    const ScoreRow& entry = table_.rows[row];
    controls_.setText(names_[row], qText(entry.name));
    controls_.setText(dates_[row], qText(entry.date));
    controls_.setText(scores_[row], qText(entry.score));
    controls_.setAccessibleName(names_[row], spokenRow(row, entry));
}

void ScoresScreen::showAllRows() {
    for (int row = 0; row < kScoreRows; ++row)
        showRow(row);
}

void ScoresScreen::showNameEntry(bool shown) {
    controls_.setVisible(nameLabel_, shown);
    controls_.setVisible(nameBox_, shown);
    controls_.setVisible(okButton_, shown);
}

} // namespace quorvane
