#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QWidget;

namespace quorvane {

class Controls;

// Which side of the scoreboard a cell belongs to.
enum class ScoreSide { You, PC };

// What a screen reader says on the dice table, so that a player who cannot see it can follow
// and play a match: each control the player uses has a name and a description that follow
// what it shows, and what the table writes for the player to read (the message, instruction
// and result lines, the button that is awaited) is told as news on the table itself, which
// holds the keyboard during a match.
//
// The table tells it of every change through the hooks below; every change goes through
// Controls.
class TableAccessibility : public QObject {
public:
    // Names and describes the table's controls, found by their names; the table has built
    // them all.
    TableAccessibility(QWidget* table, Controls& controls);

    // Die 1..5 shows stored frame AniDice(frame); a frame between two rest frames is a die
    // still rolling.
    void dieShows(int die, int frame);
    void dieHeld(int die, bool held);
    void cupClickable(bool clickable);
    void scoreShows(int row, ScoreSide side, const QString& caption);
    // Small die i (1..5) of result row 1 or 2 shows `face`.
    void resultDieShows(int row, int i, int face);
    // A line the player reads (or a button the match waits for) has changed its text or been
    // shown or hidden. What is on show of it is told as news, with whatever else changes
    // before the program next turns to its event loop, top to bottom as the table reads:
    // message lines, instructions, result lines, the button.
    void lineChanged(QWidget* line);

private:
    void tellNews();

    QWidget* table_;
    Controls& controls_;
    std::array<QWidget*, 5> dice_{};
    std::array<int, 5> frames_{};
    std::array<bool, 5> held_{};
    QWidget* cup_ = nullptr;
    std::array<QWidget*, 4> messages_{};
    std::array<QWidget*, 21> userScores_{};
    std::array<QWidget*, 21> pcScores_{};
    std::array<std::array<QWidget*, 5>, 2> resultDice_{};
    std::vector<QWidget*> readingOrder_; // the lines that make news
    std::vector<QWidget*> news_;         // lines changed since the news was last told
};

// ---- The words ----

// "King": a face as it is said.
QString spokenFace(int face);
// "Die 3: King", "Die 3: King, held", "Die 3: rolling" (face 0).
QString spokenDie(int die, int face, bool held);
// "Round 7, you: 25", "Round 7, PC: drawn", "Round 7, you: blank", "Total, PC: 45".
QString spokenScore(int row, ScoreSide side, const QString& caption);
// A line of the table as it is said: the row of stars that frames a banner is not read out,
// and runs of blanks are one pause. "*****    YOUR  TURN    *****" is "YOUR TURN".
QString spokenLine(const QString& text);

} // namespace quorvane
