// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Questions.h"

#include "platform/Clock.h"
#include "platform/Recorder.h"
#include "platform/Version.h"

#include <QMessageBox>
#include <QPointer>

#include <optional>

namespace quorvane {

// Puts a yes/no question to a replaceable answerer, holding the clock meanwhile and recording the
// question before it and the answer after.
bool Questions::ask(const QString& text) {
    std::optional<Clock::Hold> hold;
    if (clock_)
        hold.emplace(*clock_);
    if (recorder_)
        recorder_->questionShown(text);
    // With no answerer set, the answer is No, and it is still recorded.
    const bool yes = answerer_ && answerer_(text);
    if (recorder_)
        recorder_->questionAnswered(text, yes);
    return yes;
}

Questions::Answerer Questions::messageBox(QWidget* parent) {
    // The guard turns null once the parent is destroyed; the box then opens without one.
    return [guard = QPointer<QWidget>(parent)](const QString& text) {
        QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppName), text,
                        QMessageBox::Yes | QMessageBox::No, guard.data());
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
}

} // namespace quorvane
