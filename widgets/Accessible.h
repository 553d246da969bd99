// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quorvane {

// What a control is for assistive technology (a screen reader, switch access, voice control),
// where Qt's own idea of it falls short: our picture controls are plain widgets to Qt, and a
// few controls need actions that go through the game's own click handling.
enum class AccessibleKind {
    Pane, // a screen of the frame, or a frame in one: named by its caption, pictures for show left
          // out
    Button,   // a picture that is pressed (the dice cup)
    Toggle,   // a picture that is held down or let go (a die: held or not)
    Link,     // a mail or web address that opens when pressed
    Option,   // one of a group of option buttons, chosen by its action as by a click
    Picture,  // a picture that says something (a small die of a hand): named by what it shows
    Decor,    // a picture only for show: not in the tree at all
    NewsLine, // where the table's news is told to a screen reader (see Controls::announce)
};

// The property of a NewsLine that holds its news, its name for assistive technology.
inline constexpr const char* kNewsProperty = "quorvaneNews";

// An action that assistive technology can call by name ("Throw", "Hold", "Release"...).
struct AccessibleAction {
    std::function<QString()> name; // asked each time: a die's action follows its state
    std::function<void()> run;     // does what a click would do, and is recorded as such
};

// Marks `control` as a control of that kind. Its actions, if any, replace Qt's; `checked`
// says whether a Toggle is held down now. Call it before anything asks for the control's
// accessible interface (when the control is built).
void makeAccessible(QWidget* control, AccessibleKind kind,
                    std::vector<AccessibleAction> actions = {}, std::function<bool()> checked = {});

} // namespace quorvane
