// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quorvane {

class Clock;
class Recorder;

// Every yes/no question of the program goes through here: a question box titled
// "Quorvane" with the question icon, Yes and No; only Yes acts. Tests put an answerer
// of their own in place of the box. The program waits for the answer: `clock` (when given)
// is held while the question is open, so no step of a match runs behind the box.
class Questions {
public:
    using Answerer = std::function<bool(const QString& text)>;

    Questions(Recorder* recorder, Answerer answerer, Clock* clock = nullptr)
        : recorder_(recorder), answerer_(std::move(answerer)), clock_(clock) {}

    bool ask(const QString& text);

    void setAnswerer(Answerer answerer) { answerer_ = std::move(answerer); }

    // The real question box, modal over `parent` (may be null).
    static Answerer messageBox(QWidget* parent);

private:
    Recorder* recorder_;
    Answerer answerer_;
    Clock* clock_;
};

} // namespace quorvane
