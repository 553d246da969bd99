// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/Seats.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QDialogButtonBox;
class QLineEdit;
class QRadioButton;

namespace quorvane {

// The small box that seats a new match: "Against the computer", or "Two players" at this
// screen with their two names. Each name is one the high-score table can show whole, and the
// two must differ, so that every line of the table says plainly whose turn it is. "Play"
// starts the match; Cancel or Escape leaves everything as it was.
class PlayersBox : public QDialog {
    Q_OBJECT
public:
    PlayersBox(QWidget* parent, const Seats& offered);

    // What the box shows chosen now, the names trimmed.
    Seats chosen() const;
    // Whether "Play" takes a click: always against the computer, with two different names
    // for two players.
    bool canPlay() const;

    // How the program asks: the real box, modal over `parent`; empty when cancelled. Tests put
    // an answer of their own in its place.
    using Asker = std::function<std::optional<Seats>(const Seats& offered)>;
    static Asker modalBox(QWidget* parent);

private:
    void update();

    QRadioButton* computer_;
    QRadioButton* twoPlayers_;
    std::array<QLineEdit*, 2> names_{};
    QDialogButtonBox* buttons_;
};

} // namespace quorvane
