// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quorvane {

// What the player asked for on the command line.
struct RunOptions {
    std::optional<std::uint64_t> seed; // none: seeded from the clock
    double speed = 1.0;                // how much faster than the wall clock the game runs
    bool speedGiven = false;           // --speed was given: it rules over the pace setting
    QString scoreFile;                 // empty: the usual place
    QString recordFile;                // empty: no recording
};

// The outcome of reading the command line: run the game, or print a text and stop with a
// status (help and version on stdout with 0, a mistake on stderr with 2).
struct CommandLine {
    enum class Action { Run, PrintHelp, PrintVersion, Fail };

    Action action = Action::Run;
    RunOptions options;
    QString text; // the help, the version line or the one-line error, without a final newline

    int exitStatus() const { return action == Action::Fail ? kUsageError : 0; }
    bool printsToStderr() const { return action == Action::Fail; }

    static constexpr int kUsageError = 2;
    // --speed beyond this would turn a whole match into a blink that no one could follow;
    // below the least, the first pause of a match would outlast the player.
    static constexpr double kMinSpeed = 0.01;
    static constexpr double kMaxSpeed = 1000.0;
};

// The arguments of the program's own, without the options Qt reads for itself (-platform NAME,
// -style NAME, -reverse...), which QApplication takes out once it is made. Read before the
// window system is asked for, so that --help and a mistake need no display.
QStringList withoutQtOptions(const QStringList& arguments);

// The whole command line from main(): each argument decoded as file names are, our options
// read without Qt's. An argument whose bytes are no text in the system's encoding (a path with
// a stray Latin-1 byte under UTF-8) is refused: decoded, it would name a different file.
CommandLine readCommandLine(int argc, const char* const* argv);

// True when writing the recording to `recordFile` would write over `scoreFile`: the same path,
// or a link to it, or a second name (hard link) of the same file. Judged by the names, before
// anything is opened; once the recording is open, the open file is compared as well.
bool sameFile(const QString& recordFile, const QString& scoreFile);

// The one line on stderr when an environment variable that names a folder the game keeps its
// files in (HOME, XDG_DATA_HOME, XDG_CONFIG_HOME) is not text in the system's encoding, as a
// command-line argument must be: decoded, it would name a different folder. Empty when all are.
QString environmentProblem();

// The one line on stderr when the recording would land on the score file.
QString recordOverScoresError(const QString& path);

// Reads `arguments` (the first is the program's own name). Pure: prints nothing, exits
// nothing, so every case can be checked in a test.
CommandLine parseCommandLine(const QStringList& arguments);

// The text of --help.
QString helpText();

// The one line on stderr when the recording file cannot be written.
QString recordFileError(const QString& path, const QString& reason);

} // namespace quorvane
