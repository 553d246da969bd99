// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace quorvane {

class Recorder;

// What actually makes a noise. Gets the sound's name in lower case ("rolldice");
// never blocks, never fails loudly: a missing file beeps, a missing device is silent.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void play(const QString& lowerCaseName) = 0;
    // Lets the sound playing now finish, pumping events, for at most maxMs: the program's
    // last sound ("doorshut") would otherwise die with it. Nothing playing: returns at once.
    virtual void waitUntilQuiet(int maxMs) { (void)maxMs; }
};

// `PlaySound`: every sound of the game is asked for here by name, and recorded here.
// One sound at a time, a new one cuts the playing one off (the backend's job);
// nothing plays while sounds are switched off.
class Sound {
public:
    Sound(Recorder* recorder, std::unique_ptr<SoundBackend> backend)
        : recorder_(recorder), backend_(std::move(backend)) {}

    void play(const QString& name);

    // For the frame's close: see SoundBackend::waitUntilQuiet.
    void waitUntilQuiet(int maxMs) { backend_->waitUntilQuiet(maxMs); }

    bool isOn() const { return on_; }
    void setOn(bool on) { on_ = on; }

private:
    Recorder* recorder_;
    std::unique_ptr<SoundBackend> backend_;
    bool on_ = true;
};

// Plays nothing: tests, and machines where sound is switched off for good.
class SilentSoundBackend final : public SoundBackend {
public:
    void play(const QString&) override {}
};

} // namespace quorvane
