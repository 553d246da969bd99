#include "scores/ScoresScreen.h"

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Flag.h"
#include "platform/PictureBox.h"
#include "platform/Questions.h"
#include "platform/Recorder.h"
#include "platform/ScreenParts.h"
#include "scores/ScoreFile.h"
#include "table/Graphics.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <string>

namespace quorvane {

namespace {

const QColor kGreen(0, 192, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);

constexpr int kRowTop = 64;
constexpr int kRowHeight = 16;
constexpr int kNameLength = 20;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// A row as a screen reader says it: "Row 1: FRED, 24/05/2025, 45"; rows count from 1.
QString spokenRow(int row, const ScoreRow& entry) {
    if (entry.name.empty() && entry.date.empty() && entry.score.empty())
        return QStringLiteral("Row %1: empty").arg(row + 1);
    return QStringLiteral("Row %1: %2, %3, %4")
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

ScoresScreen::ScoresScreen(QWidget* parent, Controls& controls, const Graphics& graphics,
                           Clock& clock, MatchTotals& totals, QString& playerName,
                           Questions& questions, QString scoreFilePath,
                           std::function<QString()> today)
    : QWidget(parent), controls_(controls), clock_(clock), totals_(totals), playerName_(playerName),
      questions_(questions), scoreFilePath_(std::move(scoreFilePath)), today_(std::move(today)) {
    if (!today_)
        today_ = [] { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); };

    buildControls();

    // The rows start empty (as built), the name entry hidden.
    showNameEntry(false);

    table_ = readScoreFile(scoreFilePath_);
    showCounters();
    showAllRows();

    const QPixmap& wood = graphics.picture(kWoodPicture);
    for (PictureButton* button : {clearScores_, returnButton_, okButton_})
        putWoodOn(controls_, button, wood);
}

ScoresScreen::~ScoresScreen() = default;

void ScoresScreen::buildControls() {
    makeScreen(this, "frmScores", {632, 406}, kGreen, timesFont(12, Bold), kSystemText);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    // Their colours are set through Controls afterwards, so the recording sees them. Names come
    // from the score file and the player's typing: shown as typed, never read as markup.
    auto label = [this](const QString& name, const QRect& geometry, const QFont& font,
                        Qt::Alignment alignment) {
        return makeLabel(this, name, geometry, font,
                         {.alignment = alignment, .format = Qt::PlainText});
    };

    const Heading headings[] = {
        {QStringLiteral("Label1(0)"),
         QStringLiteral("Games Won :"),
         {48, 0, 161, 33},
         timesFont(20.25, Bold | Italic),
         kYellow,
         left},
        {QStringLiteral("Label2(0)"),
         QStringLiteral("Players :"),
         {240, 5, 81, 25},
         timesFont(15.75, Bold | Italic),
         kBlue,
         left},
        {QStringLiteral("Label3"),
         QStringLiteral("PC :"),
         {448, 5, 49, 25},
         timesFont(15.75, Bold | Italic),
         kBlue,
         left},
        {QStringLiteral("Label1(1)"),
         QStringLiteral("High Scores :"),
         {48, 32, 161, 33},
         timesFont(20.25, Bold | Italic),
         kYellow,
         left},
        {QStringLiteral("Label2(1)"),
         QStringLiteral("Name"),
         {240, 32, 81, 25},
         timesFont(15.75, Bold | Italic | Underline),
         kBlue,
         centred},
        {QStringLiteral("Label2(2)"),
         QStringLiteral("Date"),
         {368, 32, 81, 25},
         timesFont(15.75, Bold | Italic | Underline),
         kBlue,
         centred},
        {QStringLiteral("Label2(3)"),
         QStringLiteral("Score"),
         {480, 32, 81, 25},
         timesFont(15.75, Bold | Italic | Underline),
         kBlue,
         centred},
    };
    for (const Heading& heading : headings) {
        QLabel* made = label(heading.name, heading.geometry, heading.font, heading.alignment);
        controls_.setText(made, heading.text);
        controls_.setColor(made, heading.color);
    }

    meGamesWon_ =
        label(QStringLiteral("MeGamesWon"), {344, 5, 57, 33}, timesFont(15.75, Bold), right);
    pcGamesWon_ =
        label(QStringLiteral("PCGamesWon"), {520, 5, 65, 33}, timesFont(15.75, Bold), right);
    controls_.setText(meGamesWon_, QStringLiteral("0"));
    controls_.setText(pcGamesWon_, QStringLiteral("0"));

    for (int i = 0; i < kScoreRows; ++i) {
        const int top = kRowTop + kRowHeight * i;
        names_[i] =
            label(indexed("NameList", i), {224, top, 121, 17}, timesFont(11.25, Bold), centred);
        dates_[i] =
            label(indexed("DateList", i), {368, top, 81, 17}, timesFont(11.25, Bold), centred);
        scores_[i] =
            label(indexed("ScoreList", i), {496, top, 57, 17}, timesFont(11.25, Bold), centred);
    }

    nameLabel_ =
        label(QStringLiteral("NameLabel"), {8, 336, 440, 17}, timesFont(11.25, Bold), left);
    controls_.setColor(nameLabel_, kYellow);

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("NameBox"));
    nameBox_->setGeometry(456, 334, 120, 25);
    nameBox_->setFont(timesFont(11.25, Bold));
    nameBox_->setAlignment(Qt::AlignCenter);
    // The score file has no way to write a double quote inside a name, so none is taken.
    nameBox_->setMaxLength(kNameLength);
    nameBox_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), nameBox_));
    controls_.watchTyping(nameBox_);

    // The captions keep the desktop's button text colour.
    auto button = [this](const QString& name, const QString& text, const QRect& geometry,
                         const QFont& font) {
        PictureButton* made = makeButton(this, name, geometry, font,
                                         {.face = kButtonYellow, .caption = std::nullopt});
        controls_.setText(made, text);
        return made;
    };
    okButton_ = button(QStringLiteral("OKButton"), QStringLiteral("OK"), {584, 336, 40, 21},
                       timesFont(11.25, Bold));
    clearScores_ = button(QStringLiteral("ClearScores"), QStringLiteral("Clear Scores"),
                          {131, 368, 120, 30}, timesFont(14.25, Bold));
    returnButton_ = button(QStringLiteral("ReturnButton"), QStringLiteral("Return"),
                           {381, 368, 120, 30}, timesFont(14.25, Bold));

    controls_.setAccessibleName(this, QStringLiteral("High scores"));
    controls_.setAccessibleName(nameBox_, QStringLiteral("Your name"));
    controls_.setAccessibleDescription(okButton_,
                                       QStringLiteral("Enters your name in the high scores"));
    controls_.setAccessibleDescription(
        clearScores_, QStringLiteral("Empties the high-score table, once you have said yes"));
    controls_.setAccessibleDescription(returnButton_, QStringLiteral("Leaves the high scores"));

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

Task<> ScoresScreen::applyWaitingResult() {
    if (totals_.waiting())
        co_await updateScores();
    controls_.setFocus(returnButton_);
}

// The winner's total is considered first; the loser's is then compared with the table as the
// winner's entry left it. The player is offered the table even after losing the match.
Task<> ScoresScreen::updateScores() {
    PendingUpdate pending(this);
    const QString my = totals_.my;
    const QString pc = totals_.pc;
    const std::string myText = my.toStdString();
    const std::string pcText = pc.toStdString();

    countWin(table_, myText, pcText);
    showCounters();

    if (pcEntersBeforeUser(table_, myText, pcText))
        enter(qText(std::string(kComputerName)), pc);

    if (userEnters(table_, myText)) {
        const QString name = co_await askForName(my);
        playerName_ = name;
        enter(name, my);
    }

    if (pcEntersAfterUser(table_, myText, pcText))
        enter(qText(std::string(kComputerName)), pc);

    totals_.my.clear();
    totals_.pc.clear();
    pending.finish();
    writeFile();
}

Task<QString> ScoresScreen::askForName(const QString& total) {
    controls_.setText(nameLabel_, QStringLiteral("You have a New High Score of ") + total +
                                      QStringLiteral(". Type your name then click OK."));
    showNameEntry(true);
    // The match waits for this name; leaving the screen now would leave it waiting for ever.
    controls_.setEnabled(returnButton_, false);
    controls_.setText(nameBox_, playerName_);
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

void ScoresScreen::enter(const QString& name, const QString& score) {
    const int place = insertRow(table_, highlight_, name.toStdString(), score.toStdString(),
                                today_().toStdString());
    if (place < 0)
        return;
    for (int row = kLastScoreRow; row >= place; --row)
        showRow(row);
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
    if (!questions_.ask(QStringLiteral("Are you sure you want to clear all the scores ?")))
        return;
    table_ = clearedTable();
    // The cleared entries take their highlight with them.
    highlight_ = RowHighlight{};
    showAllRows();
    showCounters();
    writeFile();
}

void ScoresScreen::writeFile() {
    // A failed write is warned about by the writer; the table on screen stays as it is.
    const ScoreFileWrite written = writeScoreFile(scoreFilePath_, table_);
    if (Recorder* recorder = controls_.recorder())
        recorder->scoreFile(written.path, written.ok, written.text);
}

void ScoresScreen::showCounters() {
    controls_.setText(meGamesWon_, qText(table_.meGamesWon));
    controls_.setText(pcGamesWon_, qText(table_.pcGamesWon));
    controls_.setAccessibleName(meGamesWon_,
                                QStringLiteral("Games won by you: ") + meGamesWon_->text());
    controls_.setAccessibleName(pcGamesWon_,
                                QStringLiteral("Games won by the PC: ") + pcGamesWon_->text());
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
    // The row is read as one, from its name; date and score say whose they are.
    controls_.setAccessibleName(names_[row], spokenRow(row, entry));
    controls_.setAccessibleName(
        dates_[row], QStringLiteral("Row %1 date: %2").arg(row + 1).arg(qText(entry.date)));
    controls_.setAccessibleName(
        scores_[row], QStringLiteral("Row %1 score: %2").arg(row + 1).arg(qText(entry.score)));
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
