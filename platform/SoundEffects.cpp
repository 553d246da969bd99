// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundEffects.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <sys/resource.h>

#include <algorithm>
#include <optional>

namespace quorvane {

QSoundEffectBackend::QSoundEffectBackend(const QString& folder, Beep beep)
    : beep_(std::move(beep)) {
    // Names are looked up in lower case, so "RollDice.WAV" answers to "rolldice"; if a
    // case-respecting file system holds two spellings of one name, the first in name
    // order wins.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.completeBaseName().toLower();
        if (effects_.contains(name))
            continue;
        const QString path = file.absoluteFilePath();
        effects_.emplace(name, Effect{path, makeEffect(path)});
    }
}

QSoundEffectBackend::~QSoundEffectBackend() = default;

std::unique_ptr<QSoundEffect> QSoundEffectBackend::makeEffect(const QString& path) {
    auto effect = std::make_unique<QSoundEffect>();
    QSoundEffect* const raw = effect.get();
    // A file that turns out not to load while its play is waiting: beep in its place.
    // (The connection dies with the effect, which dies before the backend.)
    QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw] {
        if (current_ && current_->effect.get() == raw && raw->status() == QSoundEffect::Error) {
            current_ = nullptr;
            beep_();
        }
    });
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}

void QSoundEffectBackend::play(const QString& lowerCaseName) {
    // A new sound cuts off the one playing, and so does the beep that stands in for one.
    cutOff();
    const auto it = effects_.find(lowerCaseName.toLower());
    if (it == effects_.end() || it->second.effect->status() == QSoundEffect::Error) {
        beep_();
        return;
    }
    current_ = &it->second;
    // Still loading: QSoundEffect remembers the play and starts once the file is in.
    current_->effect->play();
}

void QSoundEffectBackend::cutOff() {
    if (!current_)
        return;
    if (current_->effect->isPlaying()) {
        // Qt's PulseAudio output takes seconds to start a stream again that was stopped in
        // the middle of a sound; a fresh effect on the same file, whose samples Qt still
        // holds, starts at once the next time.
        auto fresh = makeEffect(current_->path);
        current_->effect->stop();
        current_->effect = std::move(fresh);
    }
    current_ = nullptr;
}

void QSoundEffectBackend::waitUntilQuiet(int maxMs) {
    if (!current_ || !current_->effect->isPlaying() || maxMs <= 0)
        return;
    QSoundEffect* const effect = current_->effect.get();
    QEventLoop loop;
    QTimer::singleShot(maxMs, &loop, &QEventLoop::quit);
    const auto quitWhenQuiet = [&loop, effect] {
        if (!effect->isPlaying() || effect->status() == QSoundEffect::Error)
            loop.quit();
    };
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, quitWhenQuiet);
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, quitWhenQuiet);
    // The audio is fed from this thread's event loop, so it must keep turning; the
    // player's clicks wait, though, since the program is on its way out.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool QSoundEffectBackend::isLoading() const {
    return std::any_of(effects_.begin(), effects_.end(), [](const auto& entry) {
        const QSoundEffect::Status status = entry.second.effect->status();
        return status == QSoundEffect::Null || status == QSoundEffect::Loading;
    });
}

QString QSoundEffectBackend::fileFor(const QString& name) const {
    const auto it = effects_.find(name.toLower());
    return it == effects_.end() ? QString() : it->second.path;
}

QStringList QSoundEffectBackend::playingNow() const {
    QStringList names;
    for (const auto& [name, entry] : effects_) {
        if (entry.effect->isPlaying())
            names << name;
    }
    return names;
}

QString QSoundEffectBackend::findSoundsFolder() {
    QStringList candidates{QCoreApplication::applicationDirPath() + QStringLiteral("/sounds")};
    candidates << QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                         QStringLiteral("quorvane/sounds"),
                                         QStandardPaths::LocateDirectory);
#ifdef QUORVANE_INSTALLED_SOUNDS
    candidates << QStringLiteral(QUORVANE_INSTALLED_SOUNDS);
#endif
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return {};
}

namespace {

// The sound library keeps its buffers in 64 MiB of shared memory made as a file; under a
// smaller file-size limit it cannot make them (and would have been killed, were SIGXFSZ not
// ignored), and it may find no output then.
constexpr rlim_t kSoundLibraryMemory = rlim_t{64} << 20;

std::optional<rlim_t> smallFileSizeLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= kSoundLibraryMemory)
        return std::nullopt;
    return limit.rlim_cur;
}

} // namespace

std::unique_ptr<SoundBackend> QSoundEffectBackend::makeSystemSoundBackend(Beep beep) {
    if (QMediaDevices::audioOutputs().isEmpty()) {
        // A machine without sound is silent without a word; one where the limit may be why
        // says so, since the player can lift it.
        if (const std::optional<rlim_t> limit = smallFileSizeLimit())
            qWarning("Quorvane: no audio output could be opened under the file-size limit of %llu "
                     "bytes (ulimit -f); the game plays silent",
                     static_cast<unsigned long long>(*limit));
        return std::make_unique<SilentSoundBackend>();
    }
    return std::make_unique<QSoundEffectBackend>(findSoundsFolder(), std::move(beep));
}

} // namespace quorvane
