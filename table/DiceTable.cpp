// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/DiceTable.h"

#include "art/PictureStore.h"
#include "match/Match.h"
#include "match/MatchTexts.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "rules/DieFrames.h"
#include "table/HintView.h"
#include "table/HoldReview.h"
#include "table/TableAccessibility.h"
#include "table/TableKeys.h"
#include "widgets/Controls.h"
#include "widgets/NameFit.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QCoreApplication>
#include <QLabel>

#include <optional>
#include <tuple>
#include <utility>

namespace quorvane {

namespace {

constexpr qreal kDefaultPoints = 11.25;
constexpr qreal kScorePoints = 9.75;
constexpr qreal kHeadPoints = 12.0;
constexpr qreal kButtonPoints = 14.25;

const QColor kBaize(0, 190, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kLightGrey(224, 224, 224);
const QColor kLightYellow(255, 255, 192);
const QColor kBlue(0, 0, 255);

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;

// A place in logical pixels, relative to the table's top left corner.
struct Place {
    int left, top, width, height;
    QRect rect() const { return {left, top, width, height}; }
};

// Three dice above and two below, each the size of a die frame (79 x 89), so the lower row starts
// at 16 + 89 = 105. Entry 0 is die 1.
constexpr std::array<Place, 5> kDicePlaces{{
    {0, 16, 79, 89},
    {79, 16, 79, 89},
    {158, 16, 79, 89},
    {39, 105, 79, 89},
    {120, 105, 79, 89},
}};
// The markers stand clear of the dice: above the upper row, in the 16 pixels over it, and below
// the lower row, at 105 + 89 = 194.
constexpr std::array<Place, 5> kHeldPlaces{{
    {0, 0, 79, 16},
    {79, 0, 79, 16},
    {158, 0, 79, 16},
    {40, 194, 79, 17},
    {119, 194, 79, 17},
}};

struct CupPlace {
    // Serves both as the widget's object name and as the name its picture is fetched by.
    const char* name;
    Place place;
};
// In the order of Cup.
constexpr std::array<CupPlace, 5> kCupPlaces{{
    {"CupStanding", {0, 287, 91, 117}},
    {"CupCentre", {96, 248, 89, 137}},
    {"CupLeft", {16, 256, 111, 140}},
    {"CupRight", {120, 216, 111, 142}},
    {"CupThrow", {96, 144, 117, 160}},
}};

constexpr std::array<Place, 4> kMessagePlaces{{
    {240, 17, 240, 17},
    {240, 42, 240, 16},
    {240, 58, 240, 16},
    {240, 74, 240, 16},
}};

// The first two lines have a row of small dice 24 pixels below their tops: 144 gives 168 and 208
// gives 232. The last two lines stand alone.
constexpr std::array<int, 4> kResultTops{144, 208, 272, 296};
constexpr std::array<int, 2> kResultDiceTops{168, 232};

// The round-number labels were numbered as they were drawn, not by round: round 1 is WinNo(21),
// rounds 2 to 20 are WinNo(0) to WinNo(18).
struct RoundNumber {
    // The number in the label's object name, not its position in an array; parts_.roundNumbers
    // goes by round.
    int index;
    const char* caption;
};
constexpr std::array<RoundNumber, 20> kRoundNumbers{{
    {21, " 1"},  {0, "2"},    {1, "3"},    {2, "4"},    {3, "5"},    {4, " 6"},   {5, "7"},
    {6, "8"},    {7, "9"},    {8, " 10"},  {9, " 11"},  {10, " 12"}, {11, " 13"}, {12, " 14"},
    {13, " 15"}, {14, " 16"}, {15, " 17"}, {16, " 18"}, {17, " 19"}, {18, "20"},
}};
// Takes rounds 1 to 20: round 1 is at 40 and round 20 at 344, where its 17-pixel label ends at
// 361, above the totals at kTotalTop.
constexpr int roundTop(int round) {
    return 40 + 16 * (round - 1);
}
constexpr int kTotalTop = 368;

// The picture box belongs to `parent`; it has no picture until one is set through Controls.
PictureBox* makeImage(QWidget* parent, const QString& name, const QRect& place) {
    auto* image = new PictureBox(parent);
    image->setObjectName(name);
    image->setGeometry(place);
    return image;
}

} // namespace

// Construction goes in three steps: the build functions fill parts_, the helpers are then made
// from the finished parts_, and load() sets the opening state through the table's own setters. The
// context_ gathers what the match works with, this table among it.
DiceTable::DiceTable(QWidget* parent, Controls& controls, Sound& sound,
                     const PictureStore& graphics, Clock& clock, Random& random,
                     MatchTotals& totals, std::function<Task<>()> showScores)
    : QWidget(parent), controls_(controls), sound_(sound), graphics_(graphics), cupClicked_(clock),
      nextRoundClicked_(clock), context_{clock,
                                         random,
                                         *this,
                                         state_,
                                         totals,
                                         cupClicked_,
                                         nextRoundClicked_,
                                         std::move(showScores)} {
    // Unlike the other screens, the table leaves the text colour to the desktop.
    makeScreen(this, "frmGame", kScreenSize, kBaize, timesFont(kDefaultPoints, Bold), std::nullopt);

    // The build functions go straight to controls_ and not through setters such as
    // setInstructionVisible(), because those also call accessibility_, which does not exist yet.
    buildDice();
    buildLines();
    buildScoreboard();
    buildButtons();
    // The cup is made last so that, tipped over, it lies on top of the dice.
    buildCup();
    connectClicks();
    // Comes before the hint and the review, whose news is passed to it, and after the build
    // functions, whose widgets it is given in parts_.
    accessibility_ = new TableAccessibility(this, controls_, parts_, state_);
    keys_ = new TableKeys(this, controls_, parts_, state_);
    hint_ = new HintView(this, controls_, parts_.dice,
                         [this](const QString& news) { accessibility_->addNews(news); });
    keys_->setHintKey([this] { askForHint(); });
    review_ = new HoldReview(this, controls_,
                             [this](const QString& news) { accessibility_->addNews(news); });
    // Last, since the setters it uses tell accessibility_ about what they change.
    load();
}

DiceTable::~DiceTable() = default;

void DiceTable::buildDice() {
    for (int i = 0; i < 5; ++i) {
        parts_.dice[i] = makeImage(this, indexed("Dice", i + 1), kDicePlaces[i].rect());
        controls_.setVisible(parts_.dice[i], true);
        // The dice take no clicks until showInstructions() enables them for a hold.
        controls_.setEnabled(parts_.dice[i], false);
    }
    for (int i = 0; i < 5; ++i) {
        parts_.held[i] =
            makeLabel(this, indexed("Held", i + 1), kHeldPlaces[i].rect(),
                      timesFont(kDefaultPoints, Bold), {.color = kRed, .alignment = kCentred});
        controls_.setText(parts_.held[i], tr("HELD"));
        controls_.setVisible(parts_.held[i], false);
    }
}

void DiceTable::buildCup() {
    for (std::size_t i = 0; i < kCupPlaces.size(); ++i) {
        const QString name = QString::fromLatin1(kCupPlaces[i].name);
        // setCupVisible() uses the value of Cup as the index here, so kCupPlaces and Cup must be
        // kept in the same order.
        parts_.cups[i] = makeImage(this, name, kCupPlaces[i].place.rect());
        controls_.setPicture(parts_.cups[i], name, graphics_.picture(name));
    }
    // The four pictures of the shake are hidden by the load; the standing cup waits, disabled.
    controls_.setVisible(parts_.standingCup(), true);
    controls_.setEnabled(parts_.standingCup(), false);
}

void DiceTable::buildLines() {
    for (int i = 0; i < 4; ++i) {
        const bool headline = i == 0;
        parts_.messages[i] =
            makeLabel(this, indexed("Message", i + 1), kMessagePlaces[i].rect(),
                      timesFont(kDefaultPoints, headline ? Bold | Underline : Bold),
                      {.color = headline ? kYellow : kLightGrey, .alignment = kCentred});
        controls_.setVisible(parts_.messages[i], true);
    }

    const std::array<std::pair<const char*, QRect>, 2> instructions{{
        {"Instruction1", {248, 78, 225, 36}},
        {"Instruction2", {248, 114, 225, 20}},
    }};
    const std::array<QString, 2> captions{
        tr("Click on Dice to Hold and Cancel Hold.   When Finished -"),
        tr("Click on Dice Cup to Roll Dice"),
    };
    for (int i = 0; i < 2; ++i) {
        QLabel* label = makeLabel(this, instructions[i].first, instructions[i].second,
                                  timesFont(kDefaultPoints, Bold), {.alignment = kCentred});
        label->setWordWrap(true);
        // The instructions can lie over the message lines: Instruction1 at 78 covers part of
        // Message4, which runs from 74 to 90. Made after the messages they are on top, and the
        // filled background keeps the text below from showing through.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, kLightYellow);
        // A fresh QPalette carries the application's colours, so the text colour comes from there
        // and not from the palette the label has now.
        palette.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
        label->setPalette(palette);
        controls_.setText(label, captions[i]);
        parts_.instructions[i] = label;
    }

    for (int i = 0; i < 4; ++i) {
        parts_.results[i] =
            makeLabel(this, QStringLiteral("Result%1").arg(i + 1), {240, kResultTops[i], 241, 17},
                      timesFont(kDefaultPoints, Bold), {.color = kRed, .alignment = kCentred});
    }
    // Result1 and Result2 and their small dice are hidden by the load; the outcome lines wait
    // empty on show.
    controls_.setVisible(parts_.results[2], true);
    controls_.setVisible(parts_.results[3], true);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 5; ++i) {
            // Five dice of 32 pixels at steps of 40 run from 264 to 456, centred on x 360 like the
            // result lines above them.
            parts_.resultDice[row][i] =
                makeImage(this, indexed(row == 0 ? "Result1Pic" : "Result2Pic", i + 1),
                          {264 + 40 * i, kResultDiceTops[row], 32, 32});
        }
    }
}

void DiceTable::buildScoreboard() {
    // The captions are marked for translation here and translated by tr() in the loop.
    const std::array<std::tuple<const char*, QRect, const char*>, 3> heads{{
        {"Label1", {476, 16, 57, 25}, QT_TR_NOOP("Round")},
        {"Label2", {536, 16, 41, 25}, QT_TR_NOOP("YOU")},
        {"Label3", {587, 16, 41, 25}, QT_TR_NOOP("PC")},
    }};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const auto& [name, place, caption] = heads[i];
        QLabel* head = makeLabel(this, name, place, timesFont(kHeadPoints, Bold | Underline),
                                 {.color = kBlue, .alignment = kCentred});
        controls_.setText(head, tr(caption));
        controls_.setVisible(head, true);
        // After "Round", the heads of the two players' columns.
        if (i == 0)
            parts_.roundHead = head;
        else
            parts_.sideHeads[i - 1] = head;
    }

    const QFont scoreFont = timesFont(kScorePoints, Bold);
    for (int round = 1; round <= 20; ++round) {
        const RoundNumber& number = kRoundNumbers[round - 1];
        QLabel* label = makeLabel(this, roundNumberName(round), {488, roundTop(round), 25, 17},
                                  scoreFont, {.alignment = kRight});
        controls_.setText(label, QString::fromLatin1(number.caption));
        controls_.setVisible(label, true);
        parts_.roundNumbers[round - 1] = label;
    }

    QLabel* total = makeLabel(this, indexed("Label5", 6), {480, kTotalTop, 57, 17},
                              timesFont(kHeadPoints, Bold), {.color = kBlue, .alignment = kLeft});
    controls_.setText(total, tr("TOTAL"));
    controls_.setVisible(total, true);
    parts_.totalHead = total;

    // Row 0 is the total at the foot of the column and rows 1 to 20 are the rounds. The totals are
    // narrower but end at the same right edge: 544 + 25 and 528 + 41 are both 569, 592 + 25 and
    // 576 + 41 both 617. The wider cells of the rounds also have to take the words of a drawn
    // round.
    for (int row = 0; row <= 20; ++row) {
        const QRect user =
            row == 0 ? QRect(544, kTotalTop, 25, 17) : QRect(528, roundTop(row), 41, 17);
        const QRect pc =
            row == 0 ? QRect(592, kTotalTop, 25, 17) : QRect(576, roundTop(row), 41, 17);
        parts_.scores[at(Side::First)][row] =
            makeLabel(this, indexed("UserScore", row), user, scoreFont, {.alignment = kRight});
        parts_.scores[at(Side::Second)][row] =
            makeLabel(this, indexed("PCScore", row), pc, scoreFont, {.alignment = kRight});
        for (const Side side : kSides)
            controls_.setVisible(parts_.scores[at(side)][row], true);
    }
}

void DiceTable::buildButtons() {
    // The table's buttons keep the desktop's button colours under the wood and for the caption.
    const auto button = [this](const char* name, const QRect& place, const char* caption) {
        PictureButton* made = makeButton(this, name, place, timesFont(kButtonPoints, Bold),
                                         {.face = std::nullopt, .caption = std::nullopt});
        controls_.setText(made, tr(caption));
        return made;
    };
    // The two buttons share nearly the same spot (tops 344 and 336, both 52 high), so they are not
    // meant to be seen together.
    parts_.newGame = button("NewGame", {304, 344, 120, 52}, QT_TR_NOOP("Click for New Game"));
    parts_.nextRound = button("NextRound", {304, 336, 120, 52}, QT_TR_NOOP("Click for Next Round"));
    // NewGame is shown by the load.
    controls_.setVisible(parts_.nextRound, false);
}

void DiceTable::load() {
    // The random generator is seeded once per run, before the table ever loads.
    randomDice(state_.dice, context_.random);
    // The frame comes from the dice just drawn, so the picture on the table and state_.dice agree
    // from the start. Dice are numbered from 1 in the setters and from 0 in the arrays.
    for (int die = 1; die <= 5; ++die)
        setDieFrame(die, state_.dice[die - 1].frame);
    for (Cup cup : {Cup::Left, Cup::Right, Cup::Centre, Cup::Throw})
        setCupVisible(cup, false);
    setNewGameVisible(true);
    for (int line = 1; line <= 2; ++line)
        setResultVisible(line, false);
    for (int row = 1; row <= 2; ++row) {
        for (int i = 1; i <= 5; ++i)
            setResultDieVisible(row, i, false);
    }
    setInstructionVisible(1, false);
    setInstructionVisible(2, false);
    const QPixmap& wood = graphics_.picture(kWoodPicture);
    putWoodOn(controls_, parts_.nextRound, wood);
    putWoodOn(controls_, parts_.newGame, wood);
}

void DiceTable::connectClicks() {
    // Each click goes by what the match awaits (MatchState::awaiting), which the controls'
    // enabled and visible states only show.
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value, one for each die, and passed on as the die's number from
        // 1 to 5.
        connect(parts_.dice[i], &PictureBox::clicked, this,
                [this, i] { onDieClicked(context_, i + 1); });
    }
    connect(parts_.standingCup(), &PictureBox::clicked, this, [this] {
        // The dice on the table are still the first throw's, and the hold is made.
        if (awaitsHolds(state_.awaiting))
            review_->holdMade(state_, state_.held);
        onCupClicked(context_);
    });
    connect(parts_.nextRound, &PictureButton::clicked, this, [this] {
        review_->clear();
        onNextRoundClicked(context_);
    });
    connect(parts_.newGame, &PictureButton::clicked, this, [this] {
        if (state_.awaiting != Awaiting::NewGame)
            return;
        // Without a chooser the next match has the seats of the last one. A chooser may answer
        // with nothing; the click then changes nothing, and the button stays because it is hidden
        // only after this check.
        const std::optional<Seats> seats = chooseSeats_ ? chooseSeats_() : state_.seats;
        if (!seats)
            return;
        setNewGameVisible(false);
        startNewMatch(*seats);
    });
}

bool DiceTable::takesClick(const QWidget* control) {
    // The qualifier is needed: the bare name would find this member first, and it would call
    // itself without end.
    return quorvane::takesClick(control);
}

// `round` must be 1 to 20. Round 1 gives number 21, round 2 gives 0 and round 20 gives 18.
QString DiceTable::roundNumberName(int round) {
    return indexed("WinNo", kRoundNumbers[static_cast<std::size_t>(round - 1)].index);
}

bool DiceTable::hintOffered() const {
    // Holds are awaited only from a person, when two play from whichever of them is holding.
    return isMatchRunning() && awaitsHolds(state_.awaiting);
}

// Returns whether a hint was shown; outside a hold it does nothing and returns false.
bool DiceTable::showHint() {
    if (!hintOffered())
        return false;
    hint_->showFor(state_);
    return true;
}

void DiceTable::askForHint() {
    // The request is reported to controls_ before the hint appears, and also when none is on
    // offer, with hintOffered() telling the two apart.
    controls_.click(QStringLiteral("frmMain"), QStringLiteral("mnuHint"), hintOffered());
    showHint();
}

void DiceTable::setReviewHolds(bool review) {
    review_->setEnabled(review);
}

bool DiceTable::reviewHolds() const {
    return review_->isEnabled();
}

void DiceTable::startNewMatch() {
    // The argument refers to state_.seats itself, so abandonMatch() must leave the seats alone:
    // they are read again after it has run.
    startNewMatch(state_.seats);
}

void DiceTable::startNewMatch(const Seats& seats) {
    // The old match has to be gone before the seats change, or it could go on with players it did
    // not start with.
    abandonMatch();
    state_.seats = seats;
    review_->startMatch();
    // A picture drawn in the middle of a throw would hold its animation up; a player who
    // clicked past the title screen may have left some undrawn.
    graphics_.drawAll();
    // match_ owns the running match: the table keeps it alive by holding it here, and
    // abandonMatch() ends it by letting go. The seats must be in state_ by now, as the match gets
    // them through context_.
    match_ = playGame(context_);
    match_.start();
    keys_->takeFocus();
}

void DiceTable::abandonMatch() {
    // Destroying the root cancels every wait below it: nothing of that match runs again.
    match_.reset();
    state_.running = false;
    setTurnOf(QString());
    // Cleared once the old match is gone and no longer waits on them, so that the next match
    // starts with both empty.
    cupClicked_.clear();
    nextRoundClicked_.clear();
    putAtRest();
}

// Puts back the cup, the dice and what can be clicked. Messages, result lines and scores keep what
// they show, and so does the New Game button.
void DiceTable::putAtRest() {
    // A die that an abandoned throw left between two rest frames keeps that frame until it is
    // next thrown; every throw starts from a fresh rest frame.
    setCupVisible(Cup::Standing, true);
    for (Cup cup : {Cup::Centre, Cup::Left, Cup::Right, Cup::Throw})
        setCupVisible(cup, false);
    setCupEnabled(false);
    for (int die = 1; die <= 5; ++die) {
        setDieVisible(die, true);
        // The flag belongs to the game's state and the marker to the display; neither follows the
        // other by itself, so both are cleared.
        state_.held[die - 1] = false;
        hideHeldMarker(die);
    }
    // The state is set before awaitingChanged() is called, because the helpers told by it hold
    // state_ and may look at it.
    state_.awaiting = Awaiting::Nothing;
    awaitingChanged(Awaiting::Nothing);
    setDiceEnabled(false);
    setNextRoundVisible(false);
    setInstructionVisible(1, false);
    setInstructionVisible(2, false);
}

// ---- TableControls ----

void DiceTable::setMessage(int line, const QString& text) {
    controls_.setText(parts_.messages[line - 1], text);
    accessibility_->lineChanged(parts_.messages[line - 1]);
}

// The name is shortened, never the words around it.
void DiceTable::setNamedMessage(int line, const QString& text, const QString& name) {
    const QLabel* label = parts_.messages[line - 1];
    // fitName() gets the whole line along with the name in it, because the room left for the name
    // depends on the words around it.
    setMessage(line, fitName(text, name, label->font(), label->contentsRect().width()));
}

void DiceTable::setInstructionVisible(int which, bool visible) {
    controls_.setVisible(parts_.instructions[which - 1], visible);
    accessibility_->lineChanged(parts_.instructions[which - 1]);
}

void DiceTable::setInstructionTop(int which, int top) {
    // Moves the box up or down; its left edge and size stay as buildLines() set them.
    controls_.setTop(parts_.instructions[which - 1], top);
}

void DiceTable::showInstructions(Instructions instructions) {
    // Instruction2 ("Click on Dice Cup to Roll Dice") stands beside the single die in the
    // throw-off, under the dice's lines in a turn, and under Instruction1 while dice are held.
    switch (instructions) {
    case Instructions::ThrowOff:
        setInstructionTop(2, 56);
        break;
    case Instructions::Throw:
        setInstructionTop(2, 74);
        break;
    case Instructions::HoldAndThrow:
        setInstructionTop(1, 78);
        // Directly below Instruction1, which is 36 pixels high: 78 + 36 = 114.
        setInstructionTop(2, 114);
        setInstructionVisible(1, true);
        setDiceEnabled(true);
        break;
    }
    setInstructionVisible(2, true);
}

void DiceTable::setDieVisible(int die, bool visible) {
    controls_.setVisible(parts_.dice[die - 1], visible);
}

void DiceTable::setDieFrame(int die, int frame) {
    // The text names the picture for controls_, as in "AniDice(5)" for frame 5; the picture itself
    // comes from the store.
    controls_.setPicture(parts_.dice[die - 1], QStringLiteral("AniDice(%1)").arg(frame),
                         graphics_.dieFrame(frame));
    accessibility_->dieShows(die, frame);
}

void DiceTable::setDiceEnabled(bool enabled) {
    for (PictureBox* die : parts_.dice)
        controls_.setEnabled(die, enabled);
}

// Shows the marker and tells accessibility_ that the hold changed. It does not touch state_.held,
// which the caller has to keep in step.
void DiceTable::setHeld(int die, bool held) {
    controls_.setVisible(parts_.held[die - 1], held);
    accessibility_->dieHeld(die, held);
}

// Unlike setHeld(die, false), this does not report a hold given up; accessibility_ is only told to
// bring its description of the die up to date.
void DiceTable::hideHeldMarker(int die) {
    controls_.setVisible(parts_.held[die - 1], false);
    accessibility_->dieShows(die);
}

void DiceTable::diceCameToRest() {
    accessibility_->diceCameToRest();
}

void DiceTable::setCupVisible(Cup cup, bool visible) {
    controls_.setVisible(parts_.cups[static_cast<std::size_t>(cup)], visible);
}

void DiceTable::setCupEnabled(bool enabled) {
    // The standing cup is the one to click; the other four are pictures of the shake and have no
    // click connected.
    controls_.setEnabled(parts_.standingCup(), enabled);
}

void DiceTable::awaitingChanged(Awaiting awaiting) {
    // Worked out once, since both the cup's accessible state and the keyboard focus depend on it.
    const bool throwAwaited = awaitsThrow(awaiting);
    accessibility_->cupClickable(throwAwaited);
    // The player throws with a key as soon as the cup waits.
    if (throwAwaited)
        keys_->takeFocus();
    // The hint is for the hold: once holds are no longer awaited, it is decided.
    if (!awaitsHolds(awaiting))
        hint_->clear();
    // "Click for New Game" is back: the match is over.
    if (awaiting == Awaiting::NewGame)
        review_->endMatch();
}

void DiceTable::setResultText(int line, const QString& text) {
    controls_.setText(parts_.results[line - 1], text);
    accessibility_->lineChanged(parts_.results[line - 1]);
}

void DiceTable::setNamedResultText(int line, const QString& text, const QString& name) {
    const QLabel* label = parts_.results[line - 1];
    setResultText(line, fitName(text, name, label->font(), label->contentsRect().width()));
}

void DiceTable::setResultVisible(int line, bool visible) {
    controls_.setVisible(parts_.results[line - 1], visible);
    accessibility_->lineChanged(parts_.results[line - 1]);
}

// `row` is 1 or 2 and `i` 1 to 5; the arrays behind them count from 0.
void DiceTable::setResultDie(int row, int i, int face) {
    controls_.setPicture(parts_.resultDice[row - 1][i - 1], QStringLiteral("WeeDice(%1)").arg(face),
                         graphics_.weeDie(face));
    accessibility_->resultDieShows(row, i, face);
}

void DiceTable::setResultDieVisible(int row, int i, bool visible) {
    controls_.setVisible(parts_.resultDice[row - 1][i - 1], visible);
}

// Row 0 is the total and rows 1 to 20 are the rounds, as laid out in buildScoreboard().
void DiceTable::setScore(Side side, int row, const QString& text) {
    controls_.setText(parts_.scores[at(side)][row], text);
}

// Without an outcome both cells are emptied. A round won by the first side for 2 points shows "2"
// in its cell and nothing in the other's.
void DiceTable::showRound(int round, const std::optional<RoundOutcome>& outcome) {
    const auto cell = [&](Side side) -> QString {
        if (!outcome)
            return {};
        // A drawn round reads "Drawn Round" across the two cells.
        if (!outcome->winner) {
            // Looked up under "Match" and not with tr(), which would search under DiceTable. The
            // third argument is part of the key, so changing it loses the translation.
            return side == Side::First
                       ? QCoreApplication::translate("Match", "Drawn",
                                                     "the player's cell of a drawn round")
                       : QCoreApplication::translate("Match", "Round",
                                                     "the computer's cell of a drawn round");
        }
        return outcome->winner == side ? QString::number(outcome->points) : QString();
    };
    for (const Side side : kSides)
        setScore(side, round, cell(side));
    accessibility_->roundShows(round, outcome);
}

void DiceTable::showTotals(const std::array<int, 2>& totals) {
    // A total of 0 leaves its cell empty: 0 and 5 show as "" and "5". accessibility_ still gets
    // the numbers themselves.
    const auto caption = [](int total) { return total ? QString::number(total) : QString(); };
    for (const Side side : kSides)
        setScore(side, 0, caption(totals[at(side)]));
    accessibility_->totalsShow(totals);
}

// A side with a name gets it at the head of its column, cut to the label's width; one without gets
// "YOU" or "PC" by its place.
void DiceTable::seatPlayers(const Seats& seats) {
    const std::array<QString, 2> computerMatch{tr("YOU"), tr("PC")};
    for (const Side side : kSides) {
        QLabel* head = parts_.sideHeads[at(side)];
        const std::optional<QString> name = seats.nameOf(side);
        // The pattern is "%1" alone because the head holds nothing but the name, which can
        // therefore use the full width.
        controls_.setText(head, name ? fitName(QStringLiteral("%1"), tableName(*name), head->font(),
                                               head->contentsRect().width())
                                     : computerMatch[at(side)]);
    }
}

void DiceTable::setTurnOf(const QString& player) {
    // There may be no recorder, and then nothing is noted. abandonMatch() passes an empty name to
    // say that it is nobody's turn.
    if (Recorder* recorder = controls_.recorder())
        recorder->setTurnOf(player);
}

void DiceTable::setNewGameVisible(bool visible) {
    // Changes what is seen and announced, not what a click does: the button's handler goes by
    // state_.awaiting.
    controls_.setVisible(parts_.newGame, visible);
    accessibility_->lineChanged(parts_.newGame);
}

void DiceTable::setNextRoundVisible(bool visible) {
    controls_.setVisible(parts_.nextRound, visible);
    accessibility_->lineChanged(parts_.nextRound);
}

void DiceTable::playSound(const QString& name) {
    sound_.play(name);
}

} // namespace quorvane
