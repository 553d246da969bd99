// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/HintView.h"

#include "match/MatchState.h"
#include "rules/Hint.h"
#include "widgets/Controls.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <cmath>
#include <optional>
#include <utility>

namespace quorvane {

namespace {

// Under Result4 (240, 296, 17 high) and above "Click for Next Round" (top 336): room that
// nothing else on the table uses. It spans all there is between the cup thrown to the right
// (up to 230) and the round numbers (from 488), for the languages whose line runs longer than
// the English one ("VICTOIRE 7 %").
constexpr QRect kLinePlace{231, 316, 257, 17};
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

QString hintLine(const std::array<bool, 5>& held, double winChance) {
    const QStringList numbers = heldNumbers(held);
    const QString hold = numbers.isEmpty()     ? HintView::tr("NONE")
                         : numbers.size() == 5 ? HintView::tr("ALL")
                                               : numbers.join(QLatin1Char(' '));
    return HintView::tr("HINT: HOLD %1 - WIN %2%").arg(hold, percentText(winChance));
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

HintView::HintView(QWidget* table, Controls& controls, std::function<void(const QString&)> tell)
    : QObject(table), table_(table), controls_(controls), tell_(std::move(tell)) {}

void HintView::make() {
    line_ = makeLabel(table_, "HintLine", kLinePlace, timesFont(11.25, Bold),
                      {.color = kHintColour, .alignment = Qt::AlignHCenter | Qt::AlignTop});
    for (int die = 1; die <= 5; ++die) {
        const QWidget* picture =
            table_->findChild<QWidget*>(indexed("Dice", die), Qt::FindDirectChildrenOnly);
        Q_ASSERT(picture);
        auto* mark = new HintMark(table_);
        mark->setObjectName(indexed("HintMark", die));
        mark->setGeometry(picture->geometry());
        controls_.setAccessibleName(mark, tr("Hint: hold die %1").arg(die));
        marks_[die - 1] = mark;
    }
}

void HintView::showFor(const MatchState& state) {
    if (!line_)
        make();
    // The other side's final hand is known when it opened; otherwise it replies to the hand
    // the player throws now, by the computer's holding rules. When two play, the reply of the
    // other player cannot be known: the hint says that it counts on that same reply.
    const bool opens = state.currentPlayer == state.firstPlayer;
    const std::optional<HandValue> other =
        opens ? std::nullopt : std::optional(state.currentPlayer == Side::PC ? state.me : state.pc);
    const HoldOdds best = bestHold(state.diceValues(), other);
    controls_.setText(line_, hintLine(best.held, best.winChance()));
    const QString assumption =
        opens && state.seats.twoPlayers()
            ? tr("The chance counts on %1 replying as the computer would.")
                  .arg(state.seats.names[state.currentPlayer == Side::PC ? 0 : 1])
            : QString();
    line_->setToolTip(assumption);
    controls_.setAccessibleDescription(line_, assumption);
    controls_.setVisible(line_, true);
    for (int die = 1; die <= 5; ++die)
        controls_.setVisible(marks_[die - 1], best.held[die - 1]);
    const QString spoken = spokenHint(best.held, best.winChance());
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
