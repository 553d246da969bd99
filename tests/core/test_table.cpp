// SPDX-License-Identifier: GPL-3.0-or-later
// The dice table on its real widgets: what the load leaves, where everything lies, what the
// recording says, and how a throw looks frame by frame.

#include "MatchDriver.h"

#include "match/Durations.h"

#include <QFontMetrics>
#include <QLabel>

#include <map>

namespace quorvane::test {
namespace {

// The cup's part of a throw: with the steps spelled out in the cup test below, 700 ms lifted, six
// swings of 160 ms to each side and 300 ms tipped, which is 700 + 6 * 2 * 160 + 300 = 2920. The
// doubling is there because one swing shows the left picture and then the right one.
constexpr Millis kShake = durations::kCupLifted + durations::kCupSwings * 2 * durations::kCupSwing +
                          durations::kCupTipped;
// Some expectations below write the times as plain numbers, such as "+2920 sound:RollDice" and the
// steps of 160 ms. A change in the durations stops the build here first, before those strings fail
// one by one.
static_assert(kShake == 2920, "the cup shake lasts 2.92 s");

// Turns one group per die, in die order, into the random draws a driver is built with. Group g
// comes to rest on frame 4 * (g - 1) + 1, so group 3 means frame 9; the load test checks this for
// groups 1 to 5.
std::vector<double> loadGroups(std::initializer_list<int> groups) {
    std::vector<double> draws;
    for (int g : groups)
        draws.push_back(groupDraw(g));
    return draws;
}

// Every named control on the table.
std::vector<QWidget*> namedControls(const MatchDriver& d) {
    // Searches the whole widget tree below the screen, not just direct children. Unnamed widgets
    // and Qt's own helpers, whose names begin with "qt_", are left out, since the recording test
    // compares the size of this list with an exact count of the table's controls.
    std::vector<QWidget*> out;
    for (QWidget* w : d.screen->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.push_back(w);
    }
    return out;
}

TEST(DiceTable, LoadLeavesTheTableWaitingForAMatch) {
    MatchDriver d(loadGroups({1, 2, 3, 4, 5}));
    // The load puts die i on the rest frame of the group drawn for it, in die order.
    const std::array<int, 5> frames{1, 5, 9, 13, 17};
    // The faces do not follow their rank around the frames: frame 9 is a jack, but frame 13 is a
    // nine and frame 17 a king. The sixth rest frame, 21, is the queen, which this load does not
    // reach; the worked throw below does.
    const std::array<int, 5> faces{kAce, kTen, kJack, kNine, kKing};
    for (int die = 1; die <= 5; ++die) {
        SCOPED_TRACE(die);
        EXPECT_EQ(d.picture(dieName(die)), frameName(frames[die - 1]));
        EXPECT_EQ(d.state().dice[die - 1].frame, frames[die - 1]);
        EXPECT_EQ(d.state().diceValue(die), faces[die - 1]);
        EXPECT_TRUE(d.shown(dieName(die)));
        EXPECT_FALSE(d.enabled(dieName(die)));
        EXPECT_FALSE(d.held(die));
        EXPECT_EQ(d.text(heldName(die)), "HELD");
    }
    // The four moving cups start hidden but already carry their pictures, each named like its
    // control. The shake can then be played by switching visibility alone, which is what the cup
    // test further down expects to find in the recording.
    for (const char* cup : {"CupCentre", "CupLeft", "CupRight", "CupThrow"}) {
        EXPECT_FALSE(d.shown(QString::fromLatin1(cup))) << cup;
        EXPECT_EQ(d.picture(QString::fromLatin1(cup)), QString::fromLatin1(cup));
    }
    EXPECT_TRUE(d.shown(kCup));
    EXPECT_FALSE(d.enabled(kCup));
    EXPECT_EQ(d.picture(kCup), kCup);

    // The two buttons cover almost the same place on the table, with tops at 344 and 336, so at
    // the load one is shown and the other hidden. Both have their caption and picture from the
    // start.
    EXPECT_TRUE(d.shown("NewGame"));
    EXPECT_FALSE(d.shown("NextRound"));
    EXPECT_FALSE(d.screen->isMatchRunning());
    EXPECT_EQ(d.picture("NewGame"), "Wood");
    EXPECT_EQ(d.picture("NextRound"), "Wood");
    EXPECT_EQ(d.text("NewGame"), "Click for New Game");
    EXPECT_EQ(d.text("NextRound"), "Click for Next Round");

    for (int line = 1; line <= 4; ++line) {
        EXPECT_TRUE(d.shown(indexedName("Message", line)));
        EXPECT_EQ(d.message(line), "");
    }
    EXPECT_FALSE(d.shown("Instruction1"));
    EXPECT_FALSE(d.shown("Instruction2"));
    EXPECT_EQ(d.text("Instruction1"), "Click on Dice to Hold and Cancel Hold.   When Finished -");
    EXPECT_EQ(d.text("Instruction2"), "Click on Dice Cup to Roll Dice");

    // The first two result lines start hidden and the last two are shown but empty. The difference
    // matters to other tests: the held dice test takes Result1 becoming visible as the sign that
    // the player's turn is over.
    EXPECT_FALSE(d.shown("Result1"));
    EXPECT_FALSE(d.shown("Result2"));
    EXPECT_TRUE(d.shown("Result3"));
    EXPECT_TRUE(d.shown("Result4"));
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(d.text(QStringLiteral("Result%1").arg(line)), "");
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(d.shown(indexedName("Result1Pic", i)));
        EXPECT_FALSE(d.shown(indexedName("Result2Pic", i)));
        EXPECT_EQ(d.picture(indexedName("Result1Pic", i)), "");
    }

    // In the samples below, label WinNo(n) shows n + 2: index 0 shows 2, index 4 shows 6 and index
    // 18 shows 20. The 1 at the top is the exception and sits at index 21. Indexes 19 and 20 do
    // not exist. Leading blanks are part of the text, so " 10" has one and "20" has none.
    EXPECT_EQ(d.text("Label1"), "Round");
    EXPECT_EQ(d.text("Label2"), "YOU");
    EXPECT_EQ(d.text("Label3"), "PC");
    EXPECT_EQ(d.text("Label5(6)"), "TOTAL");
    EXPECT_EQ(d.text("WinNo(21)"), " 1");
    EXPECT_EQ(d.text("WinNo(0)"), "2");
    EXPECT_EQ(d.text("WinNo(4)"), " 6");
    EXPECT_EQ(d.text("WinNo(8)"), " 10");
    EXPECT_EQ(d.text("WinNo(18)"), "20");
    for (const char* missing : {"WinNo(19)", "WinNo(20)"}) {
        EXPECT_EQ(d.screen->findChild<QWidget*>(QString::fromLatin1(missing)), nullptr);
    }
    // Row 0 is the total at the foot of each column, level with the TOTAL label; rows 1 to 20 are
    // the rounds. That makes 21 labels for each side.
    for (int row = 0; row <= 20; ++row) {
        EXPECT_EQ(d.text(indexedName("UserScore", row)), "");
        EXPECT_EQ(d.text(indexedName("PCScore", row)), "");
    }

    // Nothing on the table takes a click before a match but the button that starts one.
    for (const QString& name : {kCup, dieName(1), dieName(5)}) {
        EXPECT_FALSE(d.click(name)) << name.toStdString();
    }
    EXPECT_FALSE(d.screen->isMatchRunning());
    // With no timer pending after the load, the table stays as it is however long the clock runs,
    // until New Game is clicked.
    EXPECT_EQ(d.clock.pending(), 0u);
}

// Plays the recorded lines of a fresh table into a map and compares the result with the real
// widgets. Each line has to be a "set" at time 0 on frmGame; a control changed without being
// recorded shows up as a difference in the second loop.
TEST(DiceTable, TheRecordingAloneGivesTheStateOfEveryControlAfterTheLoad) {
    MatchDriver d;
    // What the recording has said about one control so far. The two flags are optional so that
    // "not recorded" can be told from "recorded as false"; text and picture start empty, which is
    // also what a control without them has to report.
    struct Recorded {
        std::optional<bool> visible, enabled;
        QString text, picture;
    };
    std::map<QString, Recorded> replay;
    for (const RecordedLine& line : d.lines()) {
        ASSERT_EQ(line.ev(), "set") << line.brief().toStdString();
        EXPECT_EQ(line.t(), 0);
        EXPECT_EQ(line.json.value("screen").toString(), "frmGame");
        // The first mention of a control creates its entry, and a later line for the same property
        // overwrites the earlier one, so the last value recorded is the one compared.
        Recorded& r = replay[line.ctl()];
        if (line.prop() == "visible")
            r.visible = line.value().toBool();
        else if (line.prop() == "enabled")
            r.enabled = line.value().toBool();
        else if (line.prop() == "text")
            r.text = line.value().toString();
        else if (line.prop() == "picture")
            r.picture = line.value().toString();
        else
            ADD_FAILURE() << "unexpected property " << line.brief().toStdString();
    }
    const auto controls = namedControls(d);
    // In order: 5 dice, 5 HELD labels, 5 cups, 4 messages, 2 instructions, 4 results, 10 result
    // pictures, the headings Label1 to Label3, 20 win numbers, the TOTAL label, 42 scores and 2
    // buttons, 103 in all. A new named control needs its number added here.
    EXPECT_EQ(controls.size(), 5u + 5 + 5 + 4 + 2 + 4 + 10 + 3 + 20 + 1 + 42 + 2);
    for (QWidget* w : controls) {
        const QString name = w->objectName();
        SCOPED_TRACE(name.toStdString());
        // Looking up a control the recording did not mention creates an empty entry, so the
        // missing visible line is reported by the assertion below. That assertion has to come
        // before the flag is read, since an empty optional must not be dereferenced.
        const Recorded& r = replay[name];
        ASSERT_TRUE(r.visible.has_value()) << "no visible line for " << name.toStdString();
        EXPECT_EQ(*r.visible, Controls::isShown(w));
        // Qt widgets are enabled unless told otherwise, so a control with no enabled line counts
        // as enabled. Visibility gets no such default and has to be recorded for each control.
        EXPECT_EQ(r.enabled.value_or(true), w->isEnabled());
        EXPECT_EQ(r.text, Controls::textOf(w));
        EXPECT_EQ(r.picture, Controls::pictureOf(w));
    }
}

// Pins the table to the pixel. The rectangles are written out, not worked out from each other,
// because neighbours do not quite line up: Dice(4) starts at x 39 while the HELD label under it
// starts at 40.
TEST(DiceTable, ControlsLieAtTheirPixelPositions) {
    MatchDriver d;
    EXPECT_EQ(d.screen->objectName(), "frmGame");
    EXPECT_EQ(d.screen->size(), QSize(632, 406));
    EXPECT_EQ(d.screen->palette().color(QPalette::Window), QColor(0, 190, 0));
    EXPECT_TRUE(d.screen->autoFillBackground());

    std::vector<std::pair<QString, QRect>> places{
        {"Dice(1)", {0, 16, 79, 89}},          {"Dice(2)", {79, 16, 79, 89}},
        {"Dice(3)", {158, 16, 79, 89}},        {"Dice(4)", {39, 105, 79, 89}},
        {"Dice(5)", {120, 105, 79, 89}},       {"Held(1)", {0, 0, 79, 16}},
        {"Held(2)", {79, 0, 79, 16}},          {"Held(3)", {158, 0, 79, 16}},
        {"Held(4)", {40, 194, 79, 17}},        {"Held(5)", {119, 194, 79, 17}},
        {"CupStanding", {0, 287, 91, 117}},    {"CupCentre", {96, 248, 89, 137}},
        {"CupLeft", {16, 256, 111, 140}},      {"CupRight", {120, 216, 111, 142}},
        {"CupThrow", {96, 144, 117, 160}},     {"Message(1)", {240, 17, 240, 17}},
        {"Message(2)", {240, 42, 240, 16}},    {"Message(3)", {240, 58, 240, 16}},
        {"Message(4)", {240, 74, 240, 16}},    {"Instruction1", {248, 78, 225, 36}},
        {"Instruction2", {248, 114, 225, 20}}, {"Result1", {240, 144, 241, 17}},
        {"Result2", {240, 208, 241, 17}},      {"Result3", {240, 272, 241, 17}},
        {"Result4", {240, 296, 241, 17}},      {"Label1", {476, 16, 57, 25}},
        {"Label2", {536, 16, 41, 25}},         {"Label3", {587, 16, 41, 25}},
        {"Label5(6)", {480, 368, 57, 17}},     {"UserScore(0)", {544, 368, 25, 17}},
        {"PCScore(0)", {592, 368, 25, 17}},    {"NewGame", {304, 344, 120, 52}},
        {"NextRound", {304, 336, 120, 52}},    {"WinNo(21)", {488, 40, 25, 17}},
        {"WinNo(0)", {488, 56, 25, 17}},       {"WinNo(18)", {488, 344, 25, 17}},
    };
    // Five pictures of 32 pixels at a pitch of 40: the first starts at x 264, the fifth at 264 +
    // 40 * 4 = 424. The two rows differ in height on the table alone.
    for (int i = 1; i <= 5; ++i) {
        places.emplace_back(indexedName("Result1Pic", i), QRect(264 + 40 * (i - 1), 168, 32, 32));
        places.emplace_back(indexedName("Result2Pic", i), QRect(264 + 40 * (i - 1), 232, 32, 32));
    }
    // Rows are 16 pixels apart but the labels are 17 high, so each shares one pixel line with the
    // next. Row 20 lands on y 40 + 16 * 19 = 344, level with WinNo(18), which shows 20.
    for (int r = 1; r <= 20; ++r) {
        places.emplace_back(indexedName("UserScore", r), QRect(528, 40 + 16 * (r - 1), 41, 17));
        places.emplace_back(indexedName("PCScore", r), QRect(576, 40 + 16 * (r - 1), 41, 17));
    }
    for (const auto& [name, rect] : places) {
        EXPECT_EQ(d.control(name)->geometry(), rect) << name.toStdString();
    }
}

// The type is sized in pixels, so the captions fit their labels whatever the system's dpi.
TEST(DiceTable, TheLongestCaptionsFitTheirLabels) {
    MatchDriver d;
    // One label with the type it must use and a caption to measure. The caption is not put on the
    // label; its width is worked out from the font and held against the label's width.
    struct Case {
        const char* control;
        int pixelSize;
        bool underline;
        QColor color;
        const char* longest;
    };
    // Labels with no colour of their own are compared with the default palette's text colour and
    // not with a fixed black, so these rows hold under whatever palette the test runs with.
    const Case cases[] = {
        {"Message(1)", 15, true, QColor(255, 255, 0), "*****    DRAWN GAME    *****"},
        {"Message(2)", 15, false, QColor(224, 224, 224), "*****    YOUR  TURN    *****"},
        {"Message(4)", 15, false, QColor(224, 224, 224), "THE SAME - LET'S TRY AGAIN"},
        {"Result1", 15, false, QColor(255, 0, 0), "YOU THREW THREE OF A KIND"},
        {"Result2", 15, false, QColor(255, 0, 0), "YOU THREW FIVE OF A KIND"},
        {"Held(4)", 15, false, QColor(255, 0, 0), "HELD"},
        {"Label1", 16, true, QColor(0, 0, 255), "Round"},
        {"Label2", 16, true, QColor(0, 0, 255), "YOU"},
        {"Label5(6)", 16, false, QColor(0, 0, 255), "TOTAL"},
        {"WinNo(18)", 13, false, QPalette().color(QPalette::WindowText), "20"},
        {"UserScore(3)", 13, false, QPalette().color(QPalette::WindowText), "Drawn"},
        {"PCScore(0)", 13, false, QPalette().color(QPalette::WindowText), "999"},
        {"Instruction2", 15, false, QPalette().color(QPalette::WindowText),
         "Click on Dice Cup to Roll Dice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QWidget* w = d.control(QString::fromLatin1(c.control));
        const QFont font = w->font();
        // QFont gives back the family that was asked for, even where the system substitutes
        // another. The width check below measures with the font actually found, so it can fail on
        // a machine whose substitute is wider.
        EXPECT_EQ(font.family(), "Times New Roman");
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_EQ(w->palette().color(QPalette::WindowText), c.color);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(QString::fromLatin1(c.longest)), w->width());
    }
    EXPECT_EQ(d.control("NewGame")->font().pixelSize(), 19);
    EXPECT_TRUE(d.control("Instruction1")->autoFillBackground());
    EXPECT_EQ(d.control("Instruction1")->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_FALSE(d.control("Message(1)")->autoFillBackground());
    // A label's alignment holds a horizontal and a vertical part in one value. The mask drops the
    // vertical one, so that a vertically centred label still compares equal. The cast is
    // unchecked: pass names of labels only.
    const auto horizontal = [&](const char* name) {
        return (static_cast<QLabel*>(d.control(QString::fromLatin1(name)))->alignment() &
                Qt::AlignHorizontal_Mask)
            .toInt();
    };
    EXPECT_EQ(horizontal("Label5(6)"), int(Qt::AlignLeft));
    EXPECT_EQ(horizontal("UserScore(1)"), int(Qt::AlignRight));
    EXPECT_EQ(horizontal("Message(1)"), int(Qt::AlignHCenter));
}

// Brings a fresh match to the player's first throw, the player opening.
void toMyFirstThrow(MatchDriver& d) {
    // The player's ace against the computer's nine wins the throw-off, which makes the player
    // Side::First and the opener. The scripted throws that follow in the tests count on this, so
    // it is asserted and not assumed.
    ASSERT_TRUE(d.startMatch(kAce, kNine));
    ASSERT_TRUE(d.runUntilCupClickable());
    ASSERT_EQ(d.state().opener, Side::First);
    ASSERT_EQ(d.message(2), kMyTurnBanner);
}

// The pictures of dice and the sounds after the click at `start`, as "+offset brief" lines.
std::vector<QString> diceTimeline(const MatchDriver& d, std::size_t from, Millis start,
                                  Millis until) {
    std::vector<QString> out;
    for (const RecordedLine& line : d.since(from)) {
        // Both ends are left out. Lines at the moment of the click, such as the hiding of the
        // dice, are not part of the tumble, and lines at `until` already belong to what follows
        // the last wait.
        if (line.t() <= start || line.t() >= until)
            continue;
        if (line.ctl().startsWith(QLatin1String("Dice(")) || line.ev() == QLatin1String("sound"))
            out.push_back(QStringLiteral("+%1 %2").arg(line.t() - start).arg(line.brief()));
    }
    return out;
}

// Follows one scripted throw through its whole life: the dice hidden on their start frames, the
// staggered tumble of twelve steps, and the rest frames with their faces. Odd dice run forward
// through the 24 frames and even dice backward, both wrapping between 24 and 1.
TEST(DiceTable, TheWorkedThrowComesOutFrameByFrame) {
    MatchDriver d;
    toMyFirstThrow(d);
    // The first list is the group each die starts from, the second the number of steps it tumbles.
    // Groups 3, 1, 6, 2 and 4 give start frames 9, 1, 21, 5 and 13. Die d sets off at step d, so
    // die 5 with 8 steps ends at step 5 + 8 - 1 = 12, the length of the table.
    d.scriptThrow({3, 1, 6, 2, 4}, {4, 8, 4, 4, 8});
    const std::size_t from = d.mark();
    const Millis t0 = d.clock.now();
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());

    // Frames shown after each step (0: that die does not move at that step).
    const int table[12][5] = {
        {10, 0, 0, 0, 0},   {11, 24, 0, 0, 0}, {12, 23, 22, 0, 0}, {13, 22, 23, 4, 0},
        {0, 21, 24, 3, 14}, {0, 20, 1, 2, 15}, {0, 19, 0, 1, 16},  {0, 18, 0, 0, 17},
        {0, 17, 0, 0, 18},  {0, 0, 0, 0, 19},  {0, 0, 0, 0, 20},   {0, 0, 0, 0, 21},
    };
    std::vector<QString> expected{QStringLiteral("+2920 sound:RollDice")};
    // Remembers which dice have set off. A die is made visible once, just ahead of its first
    // picture, so that line is expected at its first step and not again.
    std::array<bool, 5> started{};
    for (int step = 1; step <= 12; ++step) {
        // The first step comes with no wait after the shake: step 1 falls on +2920 and step 12 on
        // 2920 + 50 * 11 = +3470.
        const QString at = QStringLiteral("+%1 ").arg(kShake + 50 * (step - 1));
        for (int die = 1; die <= 5; ++die) {
            const int frame = table[step - 1][die - 1];
            if (frame == 0)
                continue;
            if (!std::exchange(started[die - 1], true))
                expected.push_back(at + dieName(die) + ".visible=true");
            expected.push_back(at + dieName(die) + ".picture=" + frameName(frame));
        }
        // The closing sound shares the time of the last step but is recorded after that step's
        // picture, so it has to be added after the loop over the dice.
        if (step == 12)
            expected.push_back(at + "sound:RollDiceEnd");
    }
    // Compares the complete list, so an extra line, a missing one or two lines in the wrong order
    // at the same time all fail.
    EXPECT_EQ(diceTimeline(d, from, t0, t0 + kShake + 12 * 50), expected);

    // While the cup shakes every die is hidden on its start frame.
    const std::array<int, 5> startFrames{9, 1, 21, 5, 13};
    for (int die = 1; die <= 5; ++die) {
        // Ends up as the last picture set before the tumble begins. The scan starts at the
        // beginning of the recording and not at the click, and its early exit relies on the lines
        // being in time order.
        std::optional<QString> hiddenOn;
        bool hidden = false;
        for (const RecordedLine& line : d.lines()) {
            if (line.t() >= t0 + kShake)
                break;
            if (line.isSet(dieName(die), "picture"))
                hiddenOn = line.value().toString();
            if (line.t() == t0 && line.isSet(dieName(die), "visible"))
                hidden = !line.value().toBool();
        }
        EXPECT_TRUE(hidden) << die;
        EXPECT_EQ(hiddenOn, frameName(startFrames[die - 1])) << die;
    }

    // Twelve waits of 50 ms after the shake, then the player may hold dice.
    EXPECT_EQ(d.whenSet(kCup, "enabled", true, from), t0 + kShake + 12 * 50);
    EXPECT_EQ(d.clock.now(), t0 + kShake + 12 * 50);
    // Die 1 goes 4 on from 9 to 13, die 2 goes 8 back from 1 to 17, die 3 goes 4 on from 21 past
    // 24 to 1, die 4 goes 4 back from 5 to 1, and die 5 goes 8 on from 13 to 21.
    const std::array<int, 5> restFrames{13, 17, 1, 1, 21};
    const Dice restFaces{kNine, kKing, kAce, kAce, kQueen};
    for (int die = 1; die <= 5; ++die) {
        EXPECT_EQ(d.state().dice[die - 1].frame, restFrames[die - 1]);
        EXPECT_EQ(d.state().diceValue(die), restFaces[die - 1]);
        EXPECT_EQ(d.picture(dieName(die)), frameName(restFrames[die - 1]));
        EXPECT_TRUE(d.shown(dieName(die)));
    }
    EXPECT_EQ(d.message(3), "FIRST DICE ROLL");
}

TEST(DiceTable, TheCupShakesForTwoPointNineTwoSecondsWithOnePictureAtATime) {
    MatchDriver d;
    toMyFirstThrow(d);
    d.scriptFaces({kAce, kAce, kAce, kAce, kAce});
    const std::size_t from = d.mark();
    const Millis t0 = d.clock.now();
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());

    // The full list of changes to the five cup controls. In each pair the old picture is hidden
    // before the new one is shown, at the same time, so the order within one moment is part of
    // what is tested.
    std::vector<QString> expected{"+0 CupStanding.enabled=false", "+0 CupStanding.visible=false",
                                  "+0 CupCentre.visible=true", "+700 CupCentre.visible=false"};
    // Running time since the click. Six swings take it from 700 to 700 + 6 * 320 = 2620; the
    // tipped cup then stays for 300 ms, up to +2920.
    Millis at = 700;
    for (int swing = 0; swing < 6; ++swing) {
        expected.push_back(QStringLiteral("+%1 CupLeft.visible=true").arg(at));
        at += 160;
        expected.push_back(QStringLiteral("+%1 CupLeft.visible=false").arg(at));
        expected.push_back(QStringLiteral("+%1 CupRight.visible=true").arg(at));
        at += 160;
        expected.push_back(QStringLiteral("+%1 CupRight.visible=false").arg(at));
    }
    expected.push_back(QStringLiteral("+%1 CupThrow.visible=true").arg(at));
    expected.push_back(QStringLiteral("+%1 CupThrow.visible=false").arg(at + 300));
    expected.push_back(QStringLiteral("+%1 CupStanding.visible=true").arg(at + 300));
    // The standing cup comes back when the dice start to tumble but takes clicks again only after
    // eight steps of 50 ms, at 2920 + 400 = +3320. Step 8 is where die 5 ends when it sets off at
    // step 5 and takes four.
    expected.push_back(QStringLiteral("+%1 CupStanding.enabled=true").arg(at + 300 + 8 * 50));

    std::vector<QString> cupLines;
    for (const RecordedLine& line : d.since(from)) {
        // The cup's click is recorded under a cup name too. Keeping to "set" lines leaves it out
        // of the comparison.
        if (line.ev() == QLatin1String("set") && line.ctl().startsWith(QLatin1String("Cup")))
            cupLines.push_back(QStringLiteral("+%1 %2").arg(line.t() - t0).arg(line.brief()));
    }
    EXPECT_EQ(cupLines, expected);
    EXPECT_EQ(d.whenSound("shakedice", from), t0);
    EXPECT_EQ(d.whenSound("RollDice", from), t0 + kShake);
}

// The second throw with some dice held: the stagger keeps its places, the held dice stay put.
TEST(DiceTable, HeldDiceKeepTheirPlaceInTheStaggerWithoutMoving) {
    // One second throw. Held dice have 0 in both arrays. firstStep is the number of the lowest die
    // thrown; lastStep is the largest of die + steps - 1. With dice 1 and 2 held and steps 4, 8
    // and 4, dice 3, 4 and 5 end at steps 6, 11 and 8, so the throw runs from step 3 to step 11.
    struct Case {
        const char* what;
        Holds hold;
        std::array<int, 5> groups; // of the dice thrown again
        std::array<int, 5> steps;
        int firstStep, lastStep;
    };
    const Case cases[] = {
        {"only die 5 thrown, 4 steps",
         {true, true, true, true, false},
         {0, 0, 0, 0, 2},
         {0, 0, 0, 0, 4},
         5,
         8},
        {"dice 1 and 2 held",
         {true, true, false, false, false},
         {0, 0, 6, 1, 3},
         {0, 0, 4, 8, 4},
         3,
         11},
        {"die 1 from QUEEN wraps forward to ACE",
         {false, true, true, true, true},
         {6, 0, 0, 0, 0},
         {4, 0, 0, 0, 0},
         1,
         4},
        {"die 2 from ACE wraps back to KING",
         {true, false, true, true, true},
         {0, 1, 0, 0, 0},
         {0, 8, 0, 0, 0},
         2,
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchDriver d;
        toMyFirstThrow(d);
        d.scriptFaces({kNine, kTen, kJack, kQueen, kKing});
        ASSERT_TRUE(d.click(kCup));
        ASSERT_TRUE(d.runUntilCupClickable());
        for (int die = 1; die <= 5; ++die) {
            if (c.hold[die - 1]) {
                ASSERT_TRUE(d.click(dieName(die)));
            }
        }
        // Taken after the holds are set and before the second throw, so that a held die can be
        // shown to rest on the very frame it had.
        const DiceStates before = d.state().dice;
        d.scriptThrow(c.groups, c.steps);
        const std::size_t from = d.mark();
        const Millis t0 = d.clock.now();
        ASSERT_TRUE(d.click(kCup));
        ASSERT_TRUE(d.runUntil([&] { return d.shown("Result1"); }));

        EXPECT_EQ(d.whenSound("RollDice", from), t0 + kShake);
        // Time counts from the first step that moves a die, not from step 1. For steps 3 to 11 the
        // closing sound comes 50 * 8 = 400 ms after the shake, and the result one wait later, at
        // 450 ms.
        EXPECT_EQ(d.whenSound("RollDiceEnd", from), t0 + kShake + 50 * (c.lastStep - c.firstStep));
        EXPECT_EQ(d.whenSet("Result1", "visible", true, from),
                  t0 + kShake + 50 * (c.lastStep - c.firstStep + 1));
        for (int die = 1; die <= 5; ++die) {
            SCOPED_TRACE(die);
            std::vector<int> frames;
            std::optional<Millis> firstMove;
            // Lines at the click itself are skipped, because the start frame is set then and is
            // not a move. Cutting eight characters from the front of the picture's name and one
            // from its end leaves the frame number.
            for (const RecordedLine& line : d.since(from)) {
                if (line.t() > t0 && line.isSet(dieName(die), "picture")) {
                    frames.push_back(line.value().toString().mid(8).chopped(1).toInt());
                    firstMove = firstMove.value_or(line.t());
                }
            }
            if (c.hold[die - 1]) {
                EXPECT_TRUE(frames.empty());
                EXPECT_EQ(d.state().dice[die - 1].frame, before[die - 1].frame);
                continue;
            }
            // Die d sets off at step d; the loop's first step comes right after the shake.
            EXPECT_EQ(firstMove, t0 + kShake + 50 * (die - c.firstStep));
            // Each step sets one picture, so the number of frames must equal the scripted steps.
            // The frames are then walked one at a time from the group's rest frame, which catches
            // a skipped or reversed frame as well as a wrong end.
            ASSERT_EQ(static_cast<int>(frames.size()), c.steps[die - 1]);
            int frame = restFrame(c.groups[die - 1]);
            for (int f : frames) {
                frame = tumblesForward(die) ? stepForward(frame) : stepBackward(frame);
                EXPECT_EQ(f, frame);
            }
            EXPECT_TRUE(isRestFrame(d.state().dice[die - 1].frame));
            EXPECT_EQ(d.state().dice[die - 1].frame, frame);
        }
        // Picks out the third case: group 6 starts on frame 21, and four steps forward give 22,
        // 23, 24 and 1, the ace. The face is named here because the walk above leans on the same
        // stepping helpers throughout.
        if (c.hold[0] == false && c.steps[0] == 4 && c.groups[0] == 6) {
            EXPECT_EQ(d.state().diceValue(1), kAce);
        }
        // Picks out the fourth case: from frame 1, eight steps back run through 24 and down to 17,
        // the king.
        if (c.hold[1] == false && c.steps[1] == 8 && c.groups[1] == 1) {
            EXPECT_EQ(d.state().diceValue(2), kKing);
        }
    }
}

TEST(DiceTable, ClickingADieTogglesItsHoldBeforeTheSecondThrowOnly) {
    MatchDriver d;
    toMyFirstThrow(d);
    // Before the first throw the dice take no clicks.
    EXPECT_FALSE(d.click(dieName(2)));
    EXPECT_FALSE(d.held(2));
    d.scriptFaces({kNine, kTen, kJack, kQueen, kKing});
    ASSERT_TRUE(d.click(kCup));
    // Nor while they tumble.
    d.run(1000);
    // 1000 ms after the click the shake of 2920 ms is still on, so the die clicked here is hidden.
    EXPECT_FALSE(d.click(dieName(2)));
    ASSERT_TRUE(d.runUntilCupClickable());
    EXPECT_TRUE(d.shown("Instruction1"));
    EXPECT_EQ(d.control("Instruction1")->y(), 78);
    EXPECT_EQ(d.control("Instruction2")->y(), 114);

    EXPECT_TRUE(d.click(dieName(2)));
    EXPECT_TRUE(d.click(dieName(4)));
    EXPECT_TRUE(d.click(dieName(2)));
    EXPECT_FALSE(d.held(2)) << "clicked twice: released";
    EXPECT_TRUE(d.held(4));

    // The 0 stands in the place of die 4, the one still held, which is not thrown.
    d.scriptFaces({kAce, kAce, kAce, 0, kAce});
    const std::size_t from = d.mark();
    ASSERT_TRUE(d.click(kCup));
    // No time is run after the click, so these are the dice hidden at that very moment: the ones
    // in the cup. The digit is the sixth character of the name, right after "Dice(".
    std::vector<int> thrown;
    for (const RecordedLine& line : d.since(from)) {
        if (line.ctl().startsWith(QLatin1String("Dice(")) && line.prop() == "visible" &&
            !line.value().toBool())
            thrown.push_back(line.ctl().mid(5, 1).toInt());
    }
    EXPECT_EQ(thrown, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_FALSE(d.enabled(dieName(1)));
    EXPECT_FALSE(d.shown("Instruction1"));
    EXPECT_FALSE(d.shown("Instruction2"));
}

// A double-click as the window system sends it: two presses and releases in quick succession,
// the second press arriving as a double-click.
void doubleClick(MatchDriver& d, const QString& name) {
    QWidget* target = d.control(name);
    QWidget* window = target->window();
    // The events go to the native window and not to the widget, so Qt finds the control under the
    // pointer itself. That is why the centre of the control has to be mapped into window
    // coordinates.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       target->mapTo(window, target->rect().center()));
    d.clock.settle();
}

int clicksOn(const MatchDriver& d, std::size_t from, const QString& name) {
    int clicks = 0;
    for (const RecordedLine& line : d.since(from))
        clicks += line.ev() == QLatin1String("click") && line.ctl() == name ? 1 : 0;
    return clicks;
}

TEST(DiceTable, ADoubleClickOnADieOrTheCupIsOneClick) {
    MatchDriver d;
    toMyFirstThrow(d);
    d.scriptFaces({kNine, kTen, kJack, kQueen, kKing});
    std::size_t from = d.mark();
    doubleClick(d, kCup);
    EXPECT_EQ(clicksOn(d, from, kCup), 1);
    EXPECT_FALSE(d.cupClickable()) << "the throw is under way";
    ASSERT_TRUE(d.runUntilCupClickable());

    from = d.mark();
    doubleClick(d, dieName(3));
    EXPECT_TRUE(d.held(3)) << "held, and not let go again";
    EXPECT_EQ(clicksOn(d, from, dieName(3)), 1);
    doubleClick(d, dieName(3));
    EXPECT_FALSE(d.held(3)) << "a second double-click lets it go";
    // The mark was not moved between the two double-clicks, so this count covers both: one click
    // from each.
    EXPECT_EQ(clicksOn(d, from, dieName(3)), 2);
    // Two single clicks are still two clicks.
    EXPECT_TRUE(d.click(dieName(3)));
    EXPECT_TRUE(d.click(dieName(3)));
    EXPECT_FALSE(d.held(3));
}

// A press dragged off a control before its release clicks nothing, and the recording, which
// says what the player did, does not call it a click either; released where it was pressed it is
// one.
TEST(DiceTable, APressDraggedOffAControlIsNoClick) {
    MatchDriver d;
    toMyFirstThrow(d);
    d.scriptFaces({kNine, kTen, kJack, kQueen, kKing});
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    struct Case {
        QString control;
        QPoint releasedAt; // from the control's top left
        bool clicks;
    };
    // The sizes are needed to aim just outside or just inside an edge. A die is 79 by 89, so the
    // first release is at x 84, beyond the right edge, and the third at y 88, the last row that
    // still belongs to it.
    const QWidget* die = d.control(dieName(2));
    const QWidget* button = d.control(kCup);
    // The rows share one match and run in order. The third leaves die 2 held; the cup comes last
    // and its press is dragged away, so the match goes on waiting.
    const Case cases[] = {
        {dieName(2), QPoint(die->width() + 5, die->height() / 2), false},
        {dieName(2), QPoint(-3, -3), false},
        {dieName(2), QPoint(die->width() / 2, die->height() - 1), true},
        {kCup, QPoint(button->width() / 2, -10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.toStdString());
        QWidget* control = d.control(c.control);
        const bool held = d.state().held[1];
        const Awaiting awaiting = d.state().awaiting;
        const std::size_t from = d.mark();
        // Press and release are sent to the same widget even when the second point lies outside
        // it, as a widget keeps the mouse while a button is down. The control itself has to notice
        // that the pointer has left.
        QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
        QTest::mouseRelease(control, Qt::LeftButton, {}, c.releasedAt);
        d.clock.settle();
        EXPECT_EQ(clicksOn(d, from, c.control), c.clicks ? 1 : 0);
        // A click on the die must flip its hold and a dragged press must leave it alone. For the
        // cup the sign is the awaited input, which would turn to Nothing if a throw had begun.
        // Index 1 of the holds is die 2.
        if (c.control == dieName(2))
            EXPECT_EQ(d.state().held[1], c.clicks ? !held : held);
        else
            EXPECT_EQ(d.state().awaiting, c.clicks ? Awaiting::Nothing : awaiting);
    }
}

TEST(DiceTable, SecondThrowWithAllFiveHeldThrowsNothing) {
    MatchDriver d;
    toMyFirstThrow(d);
    d.scriptFaces({kKing, kKing, kKing, kKing, kTen});
    ASSERT_TRUE(d.click(kCup));
    ASSERT_TRUE(d.runUntilCupClickable());
    for (int die = 1; die <= 5; ++die) {
        ASSERT_TRUE(d.click(dieName(die)));
    }
    const DiceStates before = d.state().dice;
    // The number of random draws used so far. Comparing it after the click shows that the empty
    // throw does not shift the sequence for the throws that come after it.
    const std::size_t drawn = d.random.drawn();
    const std::size_t from = d.mark();
    const Millis t0 = d.clock.now();
    ASSERT_TRUE(d.click(kCup));

    EXPECT_EQ(d.random.drawn(), drawn) << "nothing thrown, nothing drawn";
    // Looked up in the recording, because the label itself is already empty again by the time the
    // click returns, as checked further down.
    EXPECT_EQ(d.whenSet("Message(3)", "text", "SECOND DICE ROLL", from), t0);
    // Apart from being enabled or disabled the dice must not be touched, the cups must not appear
    // or vanish, and nothing may sound: the shake is left out altogether, not just shortened.
    for (const RecordedLine& line : d.since(from)) {
        EXPECT_NE(line.ev(), "sound") << line.brief().toStdString();
        EXPECT_FALSE(line.ctl().startsWith(QLatin1String("Cup")) && line.prop() == "visible")
            << line.brief().toStdString();
        EXPECT_FALSE(line.ctl().startsWith(QLatin1String("Dice(")) && line.prop() != "enabled")
            << line.brief().toStdString();
    }
    // The turn ends at once with the hand of the first throw.
    EXPECT_EQ(d.text("Result1"), "YOU THREW FOUR OF A KIND");
    EXPECT_EQ(d.message(3), "");
    for (int die = 1; die <= 5; ++die) {
        EXPECT_FALSE(d.held(die));
        EXPECT_EQ(d.state().dice[die - 1].frame, before[die - 1].frame);
    }
}

TEST(DiceTable, ControlsThatCannotBeClickedTakeNoClick) {
    MatchDriver d;
    // One stage of a match, how to get there from the stage before, and the controls that must
    // refuse a click at that stage. All stages share one driver, so their order is part of the
    // test and a new one has to fit between its neighbours.
    struct Moment {
        const char* what;
        std::function<void(MatchDriver&)> reach;
        std::vector<QString> refused;
    };
    const std::vector<QString> allDice{dieName(1), dieName(2), dieName(3), dieName(4), dieName(5)};
    auto withDice = [&](std::vector<QString> names) {
        names.insert(names.end(), allDice.begin(), allDice.end());
        return names;
    };
    const Moment moments[] = {
        {"before any match", [](MatchDriver&) {}, withDice({kCup, "NextRound", "Instruction2"})},
        {"awaiting the throw-off", [](MatchDriver& m) { ASSERT_TRUE(m.click("NewGame")); },
         withDice({"NewGame", "NextRound"})},
        {"during the throw-off roll",
         [](MatchDriver& m) {
             ASSERT_TRUE(m.throwOff(kAce, kNine));
             m.run(1500);
         },
         withDice({kCup, "NewGame", "NextRound", "CupThrow"})},
        {"during the computer's turn",
         [](MatchDriver& m) {
             ASSERT_TRUE(
                 m.playMyTurn({kAce, kAce, kTen, kTen, kNine}, {true, true, true, true, true}, {}));
             ASSERT_TRUE(m.playPcTurn({kNine, kTen, kJack, kQueen, kAce},
                                      {kNine, kNine, kNine, kTen, kTen}));
         },
         withDice({kCup, "NewGame", "NextRound"})},
        {"awaiting the next round", [](MatchDriver& m) { ASSERT_TRUE(m.runUntilNextRound()); },
         withDice({kCup, "NewGame"})},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.reach(d);
        // A failed ASSERT inside a lambda leaves the lambda and not the test. Without this check
        // the later stages would run from the wrong place and bury the first failure under others.
        if (::testing::Test::HasFatalFailure())
            return;
        for (const QString& name : moment.refused) {
            const std::size_t from = d.mark();
            const Millis pending = static_cast<Millis>(d.clock.pending());
            EXPECT_FALSE(d.click(name)) << name.toStdString();
            // Exactly one line is recorded for a refused click. A changed control or a sound would
            // add another, and a timer started without a line is caught by the pending count
            // below.
            EXPECT_EQ(d.since(from).size(), 1u)
                << "a refused click changes nothing: " << name.toStdString();
            EXPECT_EQ(static_cast<Millis>(d.clock.pending()), pending);
        }
    }
    EXPECT_TRUE(d.click("NextRound"));
    EXPECT_EQ(d.message(1), "ROUND  2");
}

// What a click or a key does goes by what the match awaits, never by how the control looks: a
// control made to look ready behind the match's back still does nothing, while the match goes
// on taking the clicks it awaits.
TEST(DiceTable, ClicksAndKeysGoByWhatTheMatchAwaitsNotByHowAControlLooks) {
    MatchDriver d;
    // A stage as in the test above, with the input the match must be waiting for once it is
    // reached. Each stage again carries on from the one before.
    struct Moment {
        const char* what;
        std::function<void(MatchDriver&)> reach;
        Awaiting awaiting;
        std::vector<QString> notAwaited; // each made to look ready, then clicked and keyed
    };
    const Moment moments[] = {
        {"before any match", [](MatchDriver&) {}, Awaiting::NewGame, {kCup, dieName(1)}},
        {"awaiting the throw-off",
         [](MatchDriver& m) { ASSERT_TRUE(m.click("NewGame")); },
         Awaiting::Cup,
         {dieName(1), dieName(3), "NewGame"}},
        {"during the throw-off roll",
         [](MatchDriver& m) {
             ASSERT_TRUE(m.throwOff(kAce, kNine));
             m.run(1500);
         },
         Awaiting::Nothing,
         {kCup, dieName(1), "NewGame"}},
        {"awaiting the first throw",
         [](MatchDriver& m) { ASSERT_TRUE(m.runUntilCupClickable()); },
         Awaiting::Cup,
         {dieName(2), "NextRound"}},
        {"awaiting the holds",
         [](MatchDriver& m) {
             m.scriptFaces({kAce, kAce, kTen, kTen, kNine});
             ASSERT_TRUE(m.click(kCup));
             ASSERT_TRUE(m.runUntil([&m] { return m.enabled(dieName(1)); }));
         },
         Awaiting::CupOrHolds,
         {"NewGame", "NextRound"}},
        {"during the computer's turn",
         [](MatchDriver& m) {
             ASSERT_TRUE(m.click(dieName(1)));
             m.scriptFaces({0, kAce, kTen, kTen, kNine});
             ASSERT_TRUE(m.click(kCup));
             // The player's second throw is scripted before the cup is clicked, the computer's
             // first throw after it and before the clock runs on to its turn.
             m.scriptFaces({kNine, kTen, kJack, kQueen, kAce});
             ASSERT_TRUE(m.runUntil([&m] { return m.message(2) == kPCTurnBanner; }));
         },
         Awaiting::Nothing,
         {kCup, dieName(4), "NewGame", "NextRound"}},
        {"awaiting the next round",
         [](MatchDriver& m) {
             ASSERT_TRUE(m.pcThrowsAgain({kNine, kNine, kNine, kTen, kTen}));
             ASSERT_TRUE(m.runUntilNextRound());
         },
         Awaiting::NextRound,
         {kCup, dieName(5), "NewGame"}},
    };
    // The cup answers to the space bar and each die to its number. The two buttons have no entry,
    // so they are tried with the mouse alone.
    const std::map<QString, Qt::Key> keys{{kCup, Qt::Key_Space},   {dieName(1), Qt::Key_1},
                                          {dieName(2), Qt::Key_2}, {dieName(3), Qt::Key_3},
                                          {dieName(4), Qt::Key_4}, {dieName(5), Qt::Key_5}};
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.reach(d);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(d.state().awaiting, moment.awaiting);
        for (const QString& name : moment.notAwaited) {
            SCOPED_TRACE(name.toStdString());
            QWidget* control = d.control(name);
            // The true look is kept so that it can be put back after the attempt; otherwise the
            // forced look would carry over into the next stages.
            const bool shown = Controls::isShown(control);
            const bool enabled = control->isEnabled();
            control->setVisible(true);
            control->setEnabled(true);
            // Copied after the control has been forced, so a change seen below can come only from
            // the click, the key or the settling that follows.
            const MatchState before = d.state();
            const std::size_t pending = d.clock.pending();
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
            if (const auto key = keys.find(name); key != keys.end() && d.host->focusWidget())
                QTest::keyClick(d.host->focusWidget(), key->second);
            d.clock.settle();
            EXPECT_EQ(d.state().held, before.held);
            EXPECT_EQ(d.state().awaiting, before.awaiting);
            EXPECT_EQ(d.state().roundNo, before.roundNo);
            EXPECT_EQ(d.state().opener, before.opener);
            EXPECT_EQ(d.clock.pending(), pending) << "nothing was started";
            control->setEnabled(enabled);
            control->setVisible(shown);
        }
    }
    // After all the tampering the button the match does wait for still works, and the match moves
    // on to its second round.
    EXPECT_TRUE(d.click("NextRound"));
    EXPECT_EQ(d.message(1), "ROUND  2");
}

} // namespace
} // namespace quorvane::test
