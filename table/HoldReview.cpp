// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/HoldReview.h"

#include "match/MatchState.h"
#include "rules/MatchCertainty.h"
#include "rules/MatchOdds.h"
#include "table/HintView.h"
#include "widgets/Controls.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// A hold that gives away more of the match than this is worth a word.
constexpr double kWorthSaying = 0.01;
// Holds closer to the best than this are as good as the best.
constexpr double kAsGood = 1e-9;

const QColor kReviewColour(255, 200, 140);

// The faces kept, whichever of equal dice hold them.
std::vector<int> facesHeld(const Dice& dice, const std::array<bool, 5>& held) {
    std::vector<int> faces;
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (held[i])
            faces.push_back(dice[i]);
    std::sort(faces.begin(), faces.end());
    return faces;
}

QString spokenDice(const std::array<bool, 5>& held) {
    QStringList numbers;
    for (int die = 1; die <= 5; ++die)
        if (held[die - 1])
            numbers.push_back(QString::number(die));
    if (numbers.isEmpty())
        return HoldReview::tr("throwing all five again");
    if (numbers.size() == 5)
        return HoldReview::tr("holding all five");
    if (numbers.size() == 1)
        return HoldReview::tr("holding die %1").arg(numbers.front());
    const QString last = numbers.takeLast();
    return HoldReview::tr("holding dice %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

} // namespace

HoldVerdict judgeHold(const MatchState& state, const std::array<bool, 5>& held) {
    // The best hold is the hint's, with its chance and reason; the hold made is judged the same
    // way, a decided match said as certain.
    const std::vector<MatchHold> holds = holdsFor(state);
    const HintWords hint = hintFor(state, holds);
    HoldVerdict verdict{hint.held, hint.matchChance, hint.matchChance, hint.reason, hint.lead};
    const MatchPosition position = matchPosition(state);
    const Dice dice = state.diceValues();
    for (const MatchHold& h : holds) {
        if (facesHeld(dice, h.round.held) == facesHeld(dice, held))
            verdict.heldChance =
                settledChance(h.match, matchCertainty(dice, h.round.held, position));
    }
    return verdict;
}

QString reviewLine(const HoldVerdict& verdict) {
    return HoldReview::tr("BEST: HOLD %1, MATCH %2% NOT %3%")
        .arg(heldText(verdict.best), percentText(verdict.bestChance),
             percentText(verdict.heldChance));
}

QString spokenReview(const HoldVerdict& verdict) {
    const QString review =
        HoldReview::tr("Review: %1 was best, with a %2 percent chance of winning the match "
                       "instead of %3.")
            .arg(spokenDice(verdict.best), percentText(verdict.bestChance),
                 percentText(verdict.heldChance));
    const QString reason = spokenReason(verdict.reason, verdict.lead);
    return reason.isEmpty() ? review : review + QLatin1Char(' ') + reason;
}

QString reviewSummary(int asGood, int holds, double givenAway) {
    return HoldReview::tr("BEST HOLDS: %1 OF %2 - GAVE AWAY %3%")
        .arg(asGood)
        .arg(holds)
        .arg(percentText(givenAway));
}

// Each count has words of its own that agree with it: "1 of your 5 holds was", "2 of your 2
// holds were", "together they gave away" but "it gave away" for a single hold.
QString spokenSummary(int asGood, int holds, double givenAway) {
    const QString yourHolds =
        HoldReview::tr("your %n holds", "the holds of the match; the review's count", holds);
    const QString cost = HoldReview::tr("together they gave away %1 percent of the chance of "
                                        "winning",
                                        "counted by the holds of the match; %1 a percentage", holds)
                             .arg(percentText(givenAway));
    return HoldReview::tr("Review of the match: %n of %1 were as good as the best; %2.",
                          "%n the holds as good as the best, %1 \"your 5 holds\", %2 what "
                          "they cost",
                          asGood)
        .arg(yourHolds, cost);
}

HoldReview::HoldReview(QWidget* table, Controls& controls, std::function<void(const QString&)> tell)
    : QObject(table), table_(table), controls_(controls), tell_(std::move(tell)) {}

void HoldReview::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        clear();
}

void HoldReview::startMatch() {
    holds_ = 0;
    asGood_ = 0;
    givenAway_ = 0.0;
    clear();
}

void HoldReview::holdMade(const MatchState& state, const std::array<bool, 5>& held) {
    if (!enabled_)
        return;
    const HoldVerdict verdict = judgeHold(state, held);
    ++holds_;
    givenAway_ += std::max(0.0, verdict.givenAway());
    if (verdict.givenAway() <= kAsGood)
        ++asGood_;
    if (verdict.givenAway() > kWorthSaying)
        say(reviewLine(verdict), spokenReview(verdict));
}

void HoldReview::endMatch() {
    if (enabled_ && holds_ > 0)
        say(reviewSummary(asGood_, holds_, givenAway_), spokenSummary(asGood_, holds_, givenAway_));
    // Said once: a match started later starts its own count.
    holds_ = 0;
    asGood_ = 0;
    givenAway_ = 0.0;
}

void HoldReview::clear() {
    if (line_ && Controls::isShown(line_))
        controls_.setVisible(line_, false);
}

void HoldReview::say(const QString& line, const QString& spoken) {
    if (!line_) {
        line_ = makeLabel(table_, "ReviewLine", HintView::linePlace(), timesFont(11.25, Bold),
                          {.color = kReviewColour, .alignment = Qt::AlignHCenter | Qt::AlignTop});
    }
    controls_.setText(line_, line);
    controls_.setVisible(line_, true);
    tell_(spoken);
}

} // namespace quorvane
