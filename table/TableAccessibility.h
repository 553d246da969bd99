// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Hand.h"
#include "rules/Round.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <optional>
#include <vector>

class QWidget;

namespace quorvane {

class Controls;
struct MatchState;
struct RoundOutcome;
struct TableParts;

// What a cell of the scoreboard says: the points won, or blank, or a drawn round.
struct CellNews {
    int points = 0; // 0: blank
    bool drawn = false;
};

// What a screen reader says on the dice table, so that a player who cannot see it can follow
// and play a match: each control the player uses has a name and a description that follow
// what it shows, the dice and the cup can be worked by assistive technology (actions "Hold",
// "Release", "Throw"), and the table's news is told as it happens without moving the
// keyboard: the faces of every throw with the hand they make, each hold and release, what the
// table writes for the player to read (the message, instruction and result lines, the button
// that is awaited) and the totals.
//
// The table tells it of every change through the hooks below; every change goes through
// Controls.
class TableAccessibility : public QObject {
public:
    // Names and describes the table's controls, `parts`, which the table has built. `state` is
    // the match it tells of: the dice, the holds, whose turn it is.
    TableAccessibility(QWidget* table, Controls& controls, const TableParts& parts,
                       const MatchState& state);

    // Die 1..5 shows stored frame AniDice(frame); a frame between two rest frames is a die
    // still rolling. Without a frame: the die's name follows its hold.
    void dieShows(int die, int frame);
    void dieShows(int die);
    // The match held or released the die: news.
    void dieHeld(int die, bool held);
    // A throw of the dice has come to rest: where they lie is news.
    void diceCameToRest();
    void cupClickable(bool clickable);
    // The scoreboard's round 1..20 shows its outcome (none: blank).
    void roundShows(int round, const std::optional<RoundOutcome>& outcome);
    void totalsShow(const std::array<int, 2>& totals);
    // Small die i (1..5) of result row 1 or 2 shows `face`.
    void resultDieShows(int row, int i, int face);
    // A line the player reads (or a button the match waits for) has changed its text or been
    // shown or hidden. What is on show of it is told as news, with whatever else changes
    // soon after (see kNewsPause): the result lines, the message lines, the instructions, the
    // button.
    void lineChanged(QWidget* line);

    // How long the table waits for more news before it tells what it has, on the wall clock:
    // long enough for a screen reader to take one piece before the next. Tests that read the
    // news as soon as the program turns to its event loop set 0.
    static constexpr std::chrono::milliseconds kNewsPause{400};
    static constexpr std::chrono::milliseconds kLongestWait{1500};
    static void setNewsPause(std::chrono::milliseconds pauseBetweenNews);

    // Something happened that the player should hear, told with the table's other news.
    void addNews(const QString& item);

private:
    static int newsPause();
    static std::chrono::milliseconds& pause();
    void tellNews();
    // A scoreboard cell or the totals as they are said, with the players' names when two play.
    QString spokenCell(int row, Side side, CellNews cell) const;
    QString totalsSaid(const std::array<int, 2>& totals) const;
    void keepClearedNews();
    bool isCovered() const;
    void makeScoreboard(const TableParts& parts);

    QWidget* table_;
    Controls& controls_;
    const MatchState& state_;
    std::array<QWidget*, 5> dice_{};
    std::array<int, 5> frames_{};
    QWidget* cup_ = nullptr;
    std::array<QWidget*, 4> messages_{};
    std::array<std::array<QWidget*, 21>, 2> scores_{}; // each side's column by at(side)
    QWidget* board_ = nullptr;     // the scoreboard as one table, rows by round, columns by side
    QWidget* boardHead_ = nullptr; // the head over the board, which says the totals
    std::array<std::array<QWidget*, 5>, 2> resultDice_{};
    std::vector<QWidget*> readingOrder_; // the lines that make news
    struct ChangedLine {
        QWidget* line;
        QString said; // what it shows now, as it is said; empty when it shows nothing
    };
    std::vector<ChangedLine> news_;   // lines changed since the news was last told
    std::vector<QString> happenings_; // throws and holds since then, in order
    bool totalsChanged_ = false;
    bool newsPending_ = false;
    QTimer newsTimer_;
    QElapsedTimer firstPending_;
    std::array<QWidget*, 2> newsLines_{}; // told in turn: see Controls::announce
    int nextNewsLine_ = 0;
};

// ---- The words ----

// "You threw King, King, Queen, Jack, King: three of a kind", "PC threw ...": the first seat
// is the player's against the computer, the second the computer's.
QString spokenThrow(Side side, const std::array<int, 5>& faces);
// "Anna threw King, King, Queen, Jack, King: three of a kind", when two play.
QString spokenThrowBy(const QString& player, const std::array<int, 5>& faces);
// "a full house", "ace high": a hand of so many points as it is said.
QString spokenHand(Category category);
// "Die 2, Queen, held", "Die 2, Queen, released".
QString spokenHold(int die, int face, bool held);
// "King": a face as it is said.
QString spokenFace(int face);
// "Die 3: King", "Die 3: King, held", "Die 3: rolling" (face 0).
QString spokenDie(int die, int face, bool held);
// "Round 7, you: 25", "Round 7, PC: drawn", "Round 7, you: blank", "Total, PC: 45".
QString spokenScore(int row, Side side, CellNews cell);
// The same with the player's name for the side, when two play: "Round 7, Anna: 25".
QString spokenScore(int row, const QString& who, CellNews cell);
// "Totals: you 20, PC 45".
QString spokenTotals(const std::array<int, 2>& totals);
// "Totals: Anna 20, Ben 45", when two play.
QString spokenTotalsBy(const std::array<QString, 2>& names, const std::array<int, 2>& totals);
// A line of the table as it is said: the row of stars that frames a banner is not read out,
// and runs of blanks are one pause. "*****    YOUR  TURN    *****" is "YOUR TURN".
QString spokenLine(const QString& text);

} // namespace quorvane
