// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "rules/HoldReason.h"

#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace quorvane {

class Controls;
struct MatchState;

// How one hold of the player's compares with the best hold for the match.
struct HoldVerdict {
    std::array<bool, 5> best{}; // the best hold's dice, index 0 is die 1
    double bestChance = 0.0;    // of winning the match with it
    double heldChance = 0.0;    // with the dice the player held
    // Why the best hold is best, as the hint would say it, and the lead it is said from.
    HoldReason reason = HoldReason::None;
    int lead = 0;
    double givenAway() const { return bestChance - heldChance; }
};

// The player's hold of the first throw's dice, judged where the match stands.
HoldVerdict judgeHold(const MatchState& state, const std::array<bool, 5>& held);

// "BEST: HOLD 1 3, MATCH 71% NOT 64%".
QString reviewLine(const HoldVerdict& verdict);
// "Review: holding dice 1 and 3 was best, ... instead of 64. Playing safe: you lead by 30
// points."
QString spokenReview(const HoldVerdict& verdict);
// "BEST HOLDS: 17 OF 20 - GAVE AWAY 9%".
QString reviewSummary(int asGood, int holds, double givenAway);
QString spokenSummary(int asGood, int holds, double givenAway);

// The review of the player's holds, when the player asks for it (off unless asked for): after
// each second throw of the player's, a word in the hint's place when the hold lowered the
// chance of winning the match by more than a point against the best hold; at the end of the
// match, how the holds went. Its line ("ReviewLine") is made the first time it has something
// to say, and it changes nothing of the match.
class HoldReview : public QObject {
    Q_OBJECT

public:
    HoldReview(QWidget* table, Controls& controls, std::function<void(const QString&)> tell);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // A new match: the holds of any match before are forgotten.
    void startMatch();
    // The player holds `held` of the first throw in `state` and throws again.
    void holdMade(const MatchState& state, const std::array<bool, 5>& held);
    // The match is over: how the holds went, if any were reviewed.
    void endMatch();
    // Takes the review's line off the table.
    void clear();

private:
    void say(const QString& line, const QString& spoken);

    QWidget* table_;
    Controls& controls_;
    std::function<void(const QString&)> tell_;
    QLabel* line_ = nullptr;
    bool enabled_ = false;
    int holds_ = 0;
    int asGood_ = 0;
    double givenAway_ = 0.0;
};

} // namespace quorvane
