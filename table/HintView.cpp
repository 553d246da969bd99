// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/HintView.h"

#include "match/MatchState.h"
#include "rules/MatchCertainty.h"
#include "rules/MatchOdds.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// The first line under Result4 (240, 296, 17 high) and above "Click for Next Round" (top
// 336): room that nothing else on the table uses. It spans all there is between the cup thrown
// to the right (up to 230) and the round numbers (from 488), for the languages whose line runs
// longer than the English one ("VICTOIRE 7 %"). The match's chance and the reason go below, in
// front of the two buttons, which are never on show while the player holds.
constexpr QRect kLinePlace{231, 316, 257, 17};
constexpr int kLines = 3;
constexpr int kLineHeight = 17; // of the font, 11.25 points: the box ends above TOTAL (top 368)
const QColor kHintColour(255, 255, 128);

// A frame drawn round a die, inside its picture; clicks go through to the die.
class HintMark : public QWidget {
public:
    explicit HintMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        constexpr qreal kPen = 3.0;
        painter.setPen(QPen(kHintColour, kPen, Qt::DashLine));
        painter.drawRoundedRect(QRectF(rect()).adjusted(kPen / 2, kPen / 2, -kPen / 2, -kPen / 2),
                                6, 6);
    }
};

QStringList heldNumbers(const std::array<bool, 5>& held) {
    QStringList numbers;
    for (int die = 1; die <= 5; ++die) {
        if (held[die - 1])
            numbers.push_back(QString::number(die));
    }
    return numbers;
}

} // namespace

QString percentText(double chance) {
    if (chance > 0.0 && chance < 0.005)
        return QStringLiteral("<1");
    if (chance < 1.0 && chance >= 0.995)
        return QStringLiteral(">99");
    return QString::number(std::lround(chance * 100.0));
}

QString heldText(const std::array<bool, 5>& held) {
    const QStringList numbers = heldNumbers(held);
    return numbers.isEmpty()     ? HintView::tr("NONE")
           : numbers.size() == 5 ? HintView::tr("ALL")
                                 : numbers.join(QLatin1Char(' '));
}

QString hintLine(const std::array<bool, 5>& held, double winChance) {
    return HintView::tr("HINT: HOLD %1 - WIN %2%").arg(heldText(held), percentText(winChance));
}

QString reasonText(HoldReason reason, int lead) {
    switch (reason) {
    case HoldReason::ProtectingTheLead:
        return HintView::tr("SAFE: %1").arg(HintView::tr("YOU LEAD BY %1").arg(lead));
    case HoldReason::ChasingFromBehind:
        return HintView::tr("GAMBLE: %1").arg(HintView::tr("YOU TRAIL BY %1").arg(-lead));
    case HoldReason::SaferForTheMatch:
        return HintView::tr("SAFE: %1").arg(HintView::tr("FOR THE MATCH"));
    case HoldReason::MatchNeedsMore:
        return HintView::tr("GAMBLE: %1").arg(HintView::tr("FOR THE MATCH"));
    case HoldReason::None:
        break;
    }
    return {};
}

QString hintLines(const HintWords& words) {
    QString lines = hintLine(words.held, words.roundChance) + QLatin1Char('\n') +
                    HintView::tr("MATCH %1%").arg(percentText(words.matchChance));
    if (const QString reason = reasonText(words.reason, words.lead); !reason.isEmpty())
        lines += QLatin1Char('\n') + reason;
    return lines;
}

MatchPosition matchPosition(const MatchState& state) {
    MatchPosition position;
    position.roundsLeft = std::clamp(kMatchRounds + 1 - state.roundNo, 1, kMatchRounds);
    // The hint is for whoever holds now: against the computer always the player, when two
    // play either of them.
    const Side holder = state.currentPlayer;
    const Side other = otherSide(holder);
    position.lead = state.totals[at(holder)] - state.totals[at(other)];
    // The other side's hand is known when it opened; otherwise it replies to the holder's.
    if (state.opener == other)
        position.otherFinal = state.hands[at(other)];
    return position;
}

std::vector<MatchHold> holdsFor(const MatchState& state) {
    const MatchPosition position = matchPosition(state);
    return matchHolds(state.diceValues(), position, builtMatchValues(position.opener()));
}

HintWords hintFor(const MatchState& state) {
    return hintFor(state, holdsFor(state));
}

HintWords hintFor(const MatchState& state, const std::vector<MatchHold>& holds) {
    const MatchPosition position = matchPosition(state);
    const MatchHold best = bestMatchHold(holds);
    const MatchCertainty certainty = matchCertainty(state.diceValues(), best.round.held, position);
    return {best.round.held, best.round.winChance(), settledChance(best.match, certainty),
            holdReason(holds, best, position.lead), position.lead};
}

QString spokenHint(const std::array<bool, 5>& held, double winChance) {
    QStringList numbers = heldNumbers(held);
    QString hold;
    if (numbers.isEmpty()) {
        hold = HintView::tr("throw all five again");
    } else if (numbers.size() == 5) {
        hold = HintView::tr("hold all five");
    } else if (numbers.size() == 1) {
        hold = HintView::tr("hold die %1").arg(numbers.front());
    } else {
        const QString last = numbers.takeLast();
        hold = HintView::tr("hold dice %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
    }
    return HintView::tr("Hint: %1. Chance of winning the round: %2 percent.")
        .arg(hold, percentText(winChance));
}

QString spokenHint(const HintWords& words) {
    QString spoken = spokenHint(words.held, words.roundChance) + QLatin1Char(' ') +
                     HintView::tr("Chance of winning the match: %1 percent.")
                         .arg(percentText(words.matchChance));
    if (const QString reason = spokenReason(words.reason, words.lead); !reason.isEmpty())
        spoken += QLatin1Char(' ') + reason;
    return spoken;
}

QString spokenReason(HoldReason reason, int lead) {
    switch (reason) {
    case HoldReason::ProtectingTheLead:
        return HintView::tr("Playing safe: %1.")
            .arg(HintView::tr("you lead by %n points", nullptr, lead));
    case HoldReason::ChasingFromBehind:
        return HintView::tr("Taking a gamble: %1.")
            .arg(HintView::tr("you trail by %n points", nullptr, -lead));
    case HoldReason::SaferForTheMatch:
        return HintView::tr("Playing safe: %1.").arg(HintView::tr("it is best for the match"));
    case HoldReason::MatchNeedsMore:
        return HintView::tr("Taking a gamble: %1.").arg(HintView::tr("it is best for the match"));
    case HoldReason::None:
        break;
    }
    return {};
}

HintView::HintView(QWidget* table, Controls& controls, const std::array<PictureBox*, 5>& dice,
                   std::function<void(const QString&)> tell)
    : QObject(table), table_(table), controls_(controls), dice_(dice), tell_(std::move(tell)) {}

void HintView::make() {
    const QRect place(kLinePlace.topLeft(), QSize(kLinePlace.width(), kLines * kLineHeight));
    line_ = makeLabel(table_, "HintLine", place, timesFont(11.25, Bold),
                      {.color = kHintColour, .alignment = Qt::AlignHCenter | Qt::AlignTop});
    for (int die = 1; die <= 5; ++die) {
        auto* mark = new HintMark(table_);
        mark->setObjectName(indexed("HintMark", die));
        mark->setGeometry(dice_[die - 1]->geometry());
        controls_.setAccessibleName(mark, tr("Hint: hold die %1").arg(die));
        marks_[die - 1] = mark;
    }
}

QRect HintView::linePlace() {
    return kLinePlace;
}

void HintView::showFor(const MatchState& state) {
    if (!line_)
        make();
    const HintWords words = hintFor(state);
    controls_.setText(line_, hintLines(words));
    // When a person replies to the holder's opening turn, that reply cannot be known: the odds
    // count on the reply that the computer's holding rules would make, and the hint says so.
    const Side other = otherSide(state.currentPlayer);
    const bool opens = state.currentPlayer == state.opener;
    const QString assumption = opens && state.seats.players[at(other)] == Player::Person
                                   ? tr("The chance counts on %1 replying as the computer would.")
                                         .arg(state.seats.names[at(other)])
                                   : QString();
    line_->setToolTip(assumption);
    controls_.setAccessibleDescription(line_, assumption);
    controls_.setVisible(line_, true);
    for (int die = 1; die <= 5; ++die)
        controls_.setVisible(marks_[die - 1], words.held[die - 1]);
    const QString spoken = spokenHint(words);
    tell_(assumption.isEmpty() ? spoken : spoken + QLatin1Char(' ') + assumption);
}

void HintView::clear() {
    if (!isShown())
        return;
    controls_.setVisible(line_, false);
    for (QWidget* mark : marks_)
        controls_.setVisible(mark, false);
}

bool HintView::isShown() const {
    return line_ && Controls::isShown(line_);
}

} // namespace quorvane
