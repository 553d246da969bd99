// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace quorvane {

class Controls;
struct MatchState;

// The hint on the dice table: which dice to hold and the chance of winning the round with
// them, in a line of its own under the outcome lines ("HintLine"), an outline round each die
// to hold ("HintMark(1)" to "HintMark(5)", unlike the HELD markers), and as news for a screen
// reader. Its controls are made the first time a hint is shown, so a match played without
// hints records nothing of them.
class HintView : public QObject {
    Q_OBJECT

public:
    HintView(QWidget* table, Controls& controls, std::function<void(const QString&)> tell);

    // Works out the best hold for the dice of the player's first throw and shows it.
    void showFor(const MatchState& state);
    // Takes the hint off the table, if it is on show.
    void clear();
    bool isShown() const;

private:
    void make();

    QWidget* table_;
    Controls& controls_;
    std::function<void(const QString&)> tell_; // to the screen reader, with the table's news
    QLabel* line_ = nullptr;
    std::array<QWidget*, 5> marks_{};
};

// "HINT: HOLD 1 3 4 - WIN 63%", "HINT: HOLD NONE - WIN 8%", "HINT: HOLD ALL - WIN 100%".
QString hintLine(const std::array<bool, 5>& held, double winChance);
// "Hint: hold dice 1, 3 and 4. Chance of winning the round: 63 percent."
QString spokenHint(const std::array<bool, 5>& held, double winChance);
// A chance in whole percent, "<1" and ">99" for what is neither impossible nor certain.
QString percentText(double chance);

} // namespace quorvane
