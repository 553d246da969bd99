// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlayersBox.h"

#include "platform/Version.h"
#include "scores/NameValidator.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvane {

PlayersBox::PlayersBox(QWidget* parent, const Seats& offered)
    : QDialog(parent), computer_(new QRadioButton(tr("Against the computer"), this)),
      twoPlayers_(new QRadioButton(tr("Two players"), this)), buttons_(new QDialogButtonBox(this)) {
    setObjectName(QStringLiteral("PlayersBox"));
    setWindowTitle(QString::fromLatin1(kAppName));
    // Plain radio buttons in the dialog's own layout, not a RadioGroup: that group places its
    // buttons on a screen of the frame and records every change of them through Controls,
    // while this box is a dialog in the desktop's look, outside the recording, which only
    // learns the choice from the match it starts.
    computer_->setObjectName(QStringLiteral("OpponentComputer"));
    twoPlayers_->setObjectName(QStringLiteral("OpponentTwoPlayers"));

    auto* names = new QFormLayout;
    const std::array<QString, 2> captions{tr("First player:"), tr("Second player:")};
    const std::array<const char*, 2> objectNames{"FirstPlayerName", "SecondPlayerName"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(offered.names[i], this);
        box->setObjectName(QLatin1String(objectNames[i]));
        // The name goes on the board and may go into the high-score table, which shows it whole.
        box->setValidator(highScoreNameValidator(box, [] { QApplication::beep(); }));
        connect(box, &QLineEdit::textChanged, this, &PlayersBox::update);
        names->addRow(captions[i], box);
        names_[i] = box;
    }
    names->setContentsMargins(24, 0, 0, 0);

    QPushButton* play = buttons_->addButton(tr("Play"), QDialogButtonBox::AcceptRole);
    play->setObjectName(QStringLiteral("PlayButton"));
    play->setDefault(true);
    buttons_->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (canPlay())
            accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(tr("Who plays the new game?"), this);
    layout->addWidget(question);
    layout->addWidget(computer_);
    layout->addWidget(twoPlayers_);
    layout->addLayout(names);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    (offered.twoPlayers() ? twoPlayers_ : computer_)->setChecked(true);
    connect(computer_, &QRadioButton::toggled, this, &PlayersBox::update);
    update();
    // The keyboard starts where the choice is made.
    (offered.twoPlayers() ? static_cast<QWidget*>(names_[0]) : computer_)->setFocus();
}

Seats PlayersBox::chosen() const {
    Seats seats;
    seats.players[at(Side::Second)] = twoPlayers_->isChecked() ? Player::Person : Player::Computer;
    for (std::size_t i = 0; i < 2; ++i)
        seats.names[i] = names_[i]->text().trimmed();
    return seats;
}

bool PlayersBox::canPlay() const {
    const Seats seats = chosen();
    if (!seats.twoPlayers())
        return true;
    return !seats.names[0].isEmpty() && !seats.names[1].isEmpty() &&
           seats.names[0].compare(seats.names[1], Qt::CaseInsensitive) != 0;
}

void PlayersBox::update() {
    for (QLineEdit* box : names_)
        box->setEnabled(twoPlayers_->isChecked());
    for (QAbstractButton* button : buttons_->buttons()) {
        if (buttons_->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->setEnabled(canPlay());
    }
}

PlayersBox::Asker PlayersBox::modalBox(QWidget* parent) {
    return [guard = QPointer<QWidget>(parent)](const Seats& offered) -> std::optional<Seats> {
        PlayersBox box(guard.data(), offered);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.chosen();
    };
}

} // namespace quorvane
