// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Durations.h"
#include "platform/Recorder.h"
#include "platform/Sound.h"
#include "platform/SoundEffects.h"
#include "platform/TestClock.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {
namespace {

// ---- the PlaySound front: recording, switching off, folding names --------------------

// Remembers every name that reached it.
class ListeningBackend final : public SoundBackend {
public:
    explicit ListeningBackend(QStringList& heard) : heard_(heard) {}
    void play(const QString& name) override { heard_ << name; }

private:
    QStringList& heard_;
};

class SoundFront : public ::testing::Test {
protected:
    SoundFront() {
        auto out = std::make_unique<QBuffer>();
        out->open(QIODevice::WriteOnly);
        recording_ = out.get();
        recorder_ = std::make_unique<Recorder>(std::move(out), clock_);
        sound_ =
            std::make_unique<Sound>(recorder_.get(), std::make_unique<ListeningBackend>(heard_));
    }

    QStringList recordedLines() const {
        return QString::fromUtf8(recording_->data()).split('\n', Qt::SkipEmptyParts);
    }

    TestClock clock_;
    QBuffer* recording_ = nullptr;
    std::unique_ptr<Recorder> recorder_;
    QStringList heard_;
    std::unique_ptr<Sound> sound_;
};

TEST_F(SoundFront, NamesReachTheBackendInLowerCaseButAreRecordedAsAsked) {
    sound_->play(QStringLiteral("RollDice"));
    sound_->play(QStringLiteral("rolldice"));
    sound_->play(QStringLiteral("RollDiceEnd"));

    EXPECT_EQ(heard_, (QStringList{"rolldice", "rolldice", "rolldiceend"}));
    EXPECT_EQ(recordedLines(),
              (QStringList{R"({"t":0,"ev":"sound","name":"RollDice","muted":false})",
                           R"({"t":0,"ev":"sound","name":"rolldice","muted":false})",
                           R"({"t":0,"ev":"sound","name":"RollDiceEnd","muted":false})"}));
}

TEST_F(SoundFront, SwitchedOffPlaysNothingButStillRecordsEveryRequest) {
    EXPECT_TRUE(sound_->isOn()) << "every run starts with sounds on";
    sound_->setOn(false);
    clock_.advance(250);
    sound_->play(QStringLiteral("shakedice"));
    sound_->play(QStringLiteral("RollDice"));
    EXPECT_TRUE(heard_.isEmpty());

    sound_->setOn(true);
    clock_.advance(50);
    sound_->play(QStringLiteral("drum"));
    EXPECT_EQ(heard_, QStringList{"drum"});
    EXPECT_EQ(recordedLines(),
              (QStringList{R"({"t":250,"ev":"sound","name":"shakedice","muted":true})",
                           R"({"t":250,"ev":"sound","name":"RollDice","muted":true})",
                           R"({"t":300,"ev":"sound","name":"drum","muted":false})"}));
}

TEST(SoundWithoutRecorder, StillPlays) {
    QStringList heard;
    Sound sound(nullptr, std::make_unique<ListeningBackend>(heard));
    sound.play(QStringLiteral("DoorShut"));
    sound.waitUntilQuiet(500); // the listening backend has nothing to wait for
    EXPECT_EQ(heard, QStringList{"doorshut"});
}

// ---- the committed wav files ---------------------------------------------------------

const char* const kSoundNames[] = {"title",      "shakedice",   "rolldice",      "rolldiceend",
                                   "drum",       "giddylaugh",  "manwah",        "fart",
                                   "crowdcheer", "peoplelaugh", "blowraspberry", "doorshut"};

QString committedSoundsFolder() {
    return QStringLiteral(QUORVANE_SOURCE_DIR "/assets/sounds");
}

// What the game needs to know of a PCM wav file, read from its RIFF chunks.
struct Wav {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (std::uint32_t(u[3]) << 24);
}
std::uint16_t le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(u[0] | (u[1] << 8));
}

std::optional<Wav> readWav(const QString& path, QString* why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot open");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const char* data = bytes.constData();
    if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0) {
        *why = QStringLiteral("not a RIFF WAVE file");
        return std::nullopt;
    }
    if (le32(data + 4) != std::uint32_t(bytes.size() - 8)) {
        *why = QStringLiteral("RIFF size does not match the file");
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const char* chunk = data + at;
        const qsizetype size = le32(chunk + 4);
        if (at + 8 + size > bytes.size()) {
            *why = QStringLiteral("chunk runs past the end");
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            wav.format = le16(chunk + 8);
            wav.channels = le16(chunk + 10);
            wav.rate = int(le32(chunk + 12));
            wav.bits = le16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            wav.samples.resize(size / 2);
            for (qsizetype i = 0; i < size / 2; ++i)
                wav.samples[i] = std::int16_t(le16(chunk + 8 + 2 * i));
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        *why = QStringLiteral("no fmt or no data chunk");
        return std::nullopt;
    }
    return wav;
}

TEST(CommittedSounds, EveryNameHasAShortCleanMonoFilePeakingAtMinusOneDecibel) {
    for (const char* name : kSoundNames) {
        SCOPED_TRACE(name);
        QString why;
        const auto wav = readWav(committedSoundsFolder() + '/' + name + ".wav", &why);
        ASSERT_TRUE(wav) << why.toStdString();

        EXPECT_EQ(wav->format, 1) << "PCM";
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->rate, 22050);
        EXPECT_EQ(wav->bits, 16);

        const double seconds = double(wav->samples.size()) / 22050.0;
        // The cheer at the end of a match runs longer, and the rattle lasts the cup's shake.
        const double longest = std::strcmp(name, "crowdcheer") == 0  ? 4.0
                               : std::strcmp(name, "shakedice") == 0 ? 3.0
                                                                     : 2.0;
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, longest);

        int peak = 0;
        double sum = 0;
        for (const std::int16_t s : wav->samples) {
            peak = std::max(peak, std::abs(int(s)));
            sum += s;
        }
        const double peakDb = 20 * std::log10(peak / 32768.0);
        EXPECT_NEAR(peakDb, -1.0, 0.3);
        EXPECT_LT(std::abs(sum / double(wav->samples.size())), 0.002 * 32768) << "DC offset";
        // faded in and out: no click when the sound starts or is cut off at its end
        EXPECT_LT(std::abs(int(wav->samples.front())), 100);
        EXPECT_LT(std::abs(int(wav->samples.back())), 100);
    }
}

// The dice rattle in the cup from the moment it is lifted until it tips them out: no silent
// swings at the end, and nothing left over once the dice roll.
TEST(CommittedSounds, TheRattleLastsTheCupShake) {
    using namespace durations;
    const Millis shake = kCupLifted + 2 * kCupSwings * kCupSwing + kCupTipped;
    QString why;
    const auto wav = readWav(committedSoundsFolder() + QStringLiteral("/shakedice.wav"), &why);
    ASSERT_TRUE(wav) << why.toStdString();
    const double ms = 1000.0 * double(wav->samples.size()) / double(wav->rate);
    EXPECT_GE(ms, double(shake) - 5);
    EXPECT_LE(ms, double(shake) + 5);
}

// ---- the QSoundEffect backend --------------------------------------------------------

class SoundEffectsFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Qt reads sound files on a thread of its own, which winds down on its own a moment
    // after the last file is in or has failed; a test that ends before it has leaves Qt's
    // reader objects behind for the leak checker, so every test waits for it.
    void TearDown() override {
        const QDeadlineTimer deadline(10000);
        while (soundReaderRunning() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(soundReaderRunning()) << "Qt's sound reader never finished";
    }

    // Linux names each thread after its QThread's object name, cut to 15 characters.
    static bool soundReaderRunning() {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::any_of(ids.begin(), ids.end(), [&tasks](const QString& id) {
            QFile name(tasks.filePath(id + QStringLiteral("/comm")));
            return name.open(QIODevice::ReadOnly) && name.readAll().startsWith("QSampleCache");
        });
    }

    // A real sound under the given file name.
    void addSound(const QString& fileName, const char* committed = "rolldiceend") {
        ASSERT_TRUE(QFile::copy(committedSoundsFolder() + '/' + committed + ".wav",
                                folder_.filePath(fileName)));
    }
    void addFile(const QString& fileName, const QByteArray& content) {
        QFile file(folder_.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Qt reads sound files on a thread of its own; an effect destroyed halfway through
    // leaves that read behind, so tests let the reading finish first.
    static void letFilesLoad(const QSoundEffectBackend& backend) {
        const QDeadlineTimer deadline(10000);
        while (backend.isLoading() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QTemporaryDir folder_;
    int beeps_ = 0;
};

TEST_F(SoundEffectsFolder, FindsFilesWhateverTheCaseOfNameAndFile) {
    addSound(QStringLiteral("RollDice.WAV"));
    addSound(QStringLiteral("title.wav"));
    addSound(QStringLiteral("ShakeDice.Wav"));
    addFile(QStringLiteral("drum.txt"), "not a sound");
    QSoundEffectBackend backend(folder_.path(), [this] { ++beeps_; });
    letFilesLoad(backend);

    struct Case {
        const char* asked;
        const char* file; // nullptr: no file plays it
    };
    const Case cases[] = {
        {"rolldice", "RollDice.WAV"},   {"RollDice", "RollDice.WAV"},
        {"ROLLDICE", "RollDice.WAV"},   {"title", "title.wav"},
        {"shakedice", "ShakeDice.Wav"}, {"drum", nullptr},
        {"rolldiceend", nullptr},       {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const QString found = backend.fileFor(QString::fromLatin1(c.asked));
        if (c.file)
            EXPECT_EQ(found, folder_.filePath(QString::fromLatin1(c.file)));
        else
            EXPECT_TRUE(found.isEmpty()) << found.toStdString();
    }
}

TEST_F(SoundEffectsFolder, ASoundWithoutAFileBeepsInItsPlace) {
    addSound(QStringLiteral("title.wav"));
    QSoundEffectBackend backend(folder_.path(), [this] { ++beeps_; });
    letFilesLoad(backend);

    backend.play(QStringLiteral("fart"));
    backend.play(QStringLiteral("crowdcheer"));
    EXPECT_EQ(beeps_, 2);
    backend.waitUntilQuiet(500); // a beep leaves nothing to wait for
}

TEST_F(SoundEffectsFolder, AFileThatWillNotLoadBeepsInItsPlace) {
    addFile(QStringLiteral("doorshut.wav"), QByteArray("RIFF\x04\x00\x00\x00WAVE", 12));
    QSoundEffectBackend backend(folder_.path(), [this] { ++beeps_; });
    ASSERT_FALSE(backend.fileFor(QStringLiteral("doorshut")).isEmpty());

    // the file may fail while loading or already have failed: the beep comes either way
    backend.play(QStringLiteral("doorshut"));
    const QDeadlineTimer deadline(10000);
    while (beeps_ == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(beeps_, 1);
}

TEST_F(SoundEffectsFolder, AMissingFolderMeansEverySoundBeeps) {
    QSoundEffectBackend backend(folder_.filePath(QStringLiteral("nowhere")), [this] { ++beeps_; });
    EXPECT_TRUE(backend.fileFor(QStringLiteral("title")).isEmpty());
    backend.play(QStringLiteral("title"));
    EXPECT_EQ(beeps_, 1);
}

// Needs a sound output (a desktop, or a PulseAudio null sink); skipped on machines with none.
TEST_F(SoundEffectsFolder, PlaysOneSoundAtATimeAndLetsTheLastOneFinish) {
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no audio output on this machine";
    for (const char* name : {"shakedice", "rolldice", "doorshut"})
        addSound(QString::fromLatin1(name) + ".wav", name);
    QSoundEffectBackend backend(folder_.path(), [this] { ++beeps_; });

    backend.play(QStringLiteral("shakedice"));
    EXPECT_EQ(backend.playingNow(), QStringList{"shakedice"});
    backend.play(QStringLiteral("rolldice")); // cuts the rattle off
    EXPECT_EQ(backend.playingNow(), QStringList{"rolldice"});
    backend.play(QStringLiteral("rolldice")); // starts it again
    EXPECT_EQ(backend.playingNow(), QStringList{"rolldice"});
    backend.play(QStringLiteral("shakedice"));
    EXPECT_EQ(backend.playingNow(), QStringList{"shakedice"});

    backend.play(QStringLiteral("doorshut"));
    backend.waitUntilQuiet(10000); // half a second of sound, plus the output's latency
    EXPECT_TRUE(backend.playingNow().isEmpty()) << backend.playingNow().join(' ').toStdString();
    EXPECT_EQ(beeps_, 0);
}

} // namespace
} // namespace quorvane
