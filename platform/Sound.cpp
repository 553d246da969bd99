// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include "platform/Recorder.h"

namespace quorvane {

void Sound::play(const QString& name) {
    // The recording keeps the name as the game asked for it, muted or not, so a replay
    // shows every moment a sound was due.
    if (recorder_)
        recorder_->sound(name, !on_);
    if (on_)
        backend_->play(name.toLower());
}

} // namespace quorvane
