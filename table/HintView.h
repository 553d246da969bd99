// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include "rules/HoldReason.h"
#include "rules/MatchOdds.h"

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace quorvane {

class Controls;
class PictureBox;
struct MatchState;

// The hint on the dice table: which dice to hold for the best chance of winning the match,
// with the chances of winning the round and the match, in lines of their own under the
// outcome lines ("HintLine"), an outline round each die to hold ("HintMark(1)" to
// "HintMark(5)", unlike the HELD markers), and as news for a screen reader. When the hold is
// not what the round alone would hold and the match gains from it, the third line says why.
// Its controls are made the first time a hint is shown, so a match played without hints
// records nothing of them.
class HintView : public QObject {
    Q_OBJECT

public:
    // Shows the hint on `table`, its marks over `dice` (index 0 is die 1); `tell` gives its
    // words to the screen reader.
    HintView(QWidget* table, Controls& controls, const std::array<PictureBox*, 5>& dice,
             std::function<void(const QString&)> tell);

    // Works out the best hold for the dice of the player's first throw and shows it.
    void showFor(const MatchState& state);
    // Where the hint's lines stand on the table; the review of the player's holds says its
    // piece on the first of them.
    static QRect linePlace();
    // Takes the hint off the table, if it is on show.
    void clear();
    bool isShown() const;

private:
    void make();

    QWidget* table_;
    Controls& controls_;
    std::array<PictureBox*, 5> dice_;
    std::function<void(const QString&)> tell_; // to the screen reader, with the table's news
    QLabel* line_ = nullptr;
    std::array<QWidget*, 5> marks_{};
};

// What the hint says.
struct HintWords {
    std::array<bool, 5> held{}; // index 0 is die 1
    double roundChance = 0.0;   // of winning the round with that hold
    double matchChance = 0.0;   // of winning the match: exactly 1 or 0 only when decided
    HoldReason reason = HoldReason::None;
    int lead = 0; // the player's total less the computer's
};

// Where the match stands as the player holds, and every hold of the first throw there.
MatchPosition matchPosition(const MatchState& state);
std::vector<MatchHold> holdsFor(const MatchState& state);
// The hint for the player's first throw where the match stands; the second form chooses among
// the holds already worked out for it (holdsFor), as the review of holds does.
HintWords hintFor(const MatchState& state);
HintWords hintFor(const MatchState& state, const std::vector<MatchHold>& holds);

// "HINT: HOLD 1 3 4 - WIN 63%", "HINT: HOLD NONE - WIN 8%", "HINT: HOLD ALL - WIN 100%".
QString hintLine(const std::array<bool, 5>& held, double winChance);
// The lines on the table: the hint line, then "MATCH 58%", then the reason when there is one:
// "SAFE: YOU LEAD BY 30", "GAMBLE: YOU TRAIL BY 25", "SAFE: FOR THE MATCH".
QString hintLines(const HintWords& words);
// "Hint: hold dice 1, 3 and 4. Chance of winning the round: 63 percent."
QString spokenHint(const std::array<bool, 5>& held, double winChance);
// The same, with the match: "... Chance of winning the match: 58 percent. Playing safe: you
// lead by 30."
QString spokenHint(const HintWords& words);
// The dice held, as the hint line names them: "1 3 4", "NONE", "ALL".
QString heldText(const std::array<bool, 5>& held);
// "SAFE: YOU LEAD BY 30", "GAMBLE: FOR THE MATCH"; empty for no reason.
QString reasonText(HoldReason reason, int lead);
// "Playing safe: you lead by 30 points."; empty for no reason.
QString spokenReason(HoldReason reason, int lead);
// A chance in whole percent, "<1" and ">99" for what is neither impossible nor certain.
QString percentText(double chance);

} // namespace quorvane
