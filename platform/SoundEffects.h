// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Sound.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class QSoundEffect;

namespace quorvane {

// Plays the game's wav files through QSoundEffect, one sound at a time. Every file of
// the sounds folder gets its effect when the backend is made, so the files load in the
// background and no sound waits for its file the first time it is asked for.
class QSoundEffectBackend final : public SoundBackend {
public:
    using Beep = std::function<void()>;

    // `folder` holds the wav files (an empty or missing folder is fine: everything beeps).
    // `beep` stands in for a sound with no file or a file that will not load; by default
    // the desktop's alert sound.
    // `beep` stands in for a sound whose file will not play (the desktop's beep, which the
    // widgets own, so the program hands it over).
    QSoundEffectBackend(const QString& folder, Beep beep);
    ~QSoundEffectBackend() override;
    QSoundEffectBackend(const QSoundEffectBackend&) = delete;
    QSoundEffectBackend& operator=(const QSoundEffectBackend&) = delete;

    void play(const QString& lowerCaseName) override;
    void waitUntilQuiet(int maxMs) override;

    // The file a name plays, matched without regard to case; empty when there is none.
    QString fileFor(const QString& name) const;
    // The names of the sounds playing now (or waiting for their file to start).
    QStringList playingNow() const;
    // True while some file is still being read in the background.
    bool isLoading() const;

    // "sounds" beside the program, else the installed one; empty when there is neither.
    static QString findSoundsFolder();

    // What the program plays through: these effects, or silence on a machine that has
    // no audio output at all.
    static std::unique_ptr<SoundBackend> makeSystemSoundBackend(Beep beep);

private:
    struct Effect {
        QString path;
        std::unique_ptr<QSoundEffect> effect;
    };

    std::unique_ptr<QSoundEffect> makeEffect(const QString& path);
    void cutOff();

    Beep beep_;
    Effect* current_ = nullptr;
    // Last, so the effects, whose signals reach back into the backend, go first.
    std::map<QString, Effect> effects_; // by lower-case base name
};

} // namespace quorvane
