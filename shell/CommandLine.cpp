// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cmath>
#include <limits>

namespace quorvane {

namespace {

// Turns the raw command line into a CommandLine: options to run with, a text to print, or a
// one-line error. readCommandLine decodes each argument, has withoutQtOptions strip Qt's own, and
// hands the rest to parseCommandLine, which lets Qt split them and then checks the values itself.
// The first mistake found ends the reading through failure(). Beside that path stand checks on the
// folder variables and on two paths that meet in one file, and the error texts for a recording.
// Nothing here prints or exits; the caller gets the outcome back.
const QString kProgram = QStringLiteral("quorvane");
// Brings its own semicolon, so it is appended straight to a message. The errors about a value
// leave it out, as they already say what is accepted.
const QString kSeeHelp = QStringLiteral("; quorvane --help lists the options");

// Starts from a fresh CommandLine, so options read before the mistake are dropped and the caller
// sees only defaults beside the error.
CommandLine failure(const QString& message) {
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.text = kProgram + QStringLiteral(": ") + message;
    return result;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The option's name as the player typed it ("-seed" or "--seed=5" both name "seed").
QString bareName(const QString& argument) {
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    // For "--seed=5" the loop leaves "seed=5", the sign is found at 4, and left(4) gives "seed".
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals < 0 ? name : name.left(equals);
}

// The unknown option as the player typed it, without any "=value".
QString asTyped(const QStringList& arguments, const QString& name) {
    // The parser reports unknown names without their dashes, so the arguments are searched for the
    // spelling to show: "-sped=2" is reported as "-sped". The program's own name is skipped, and
    // the two-dash form is the fallback when nothing matches.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')) && bareName(argument) == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return QStringLiteral("--") + name;
}

// A parse that failed without an unknown option failed on a value option at the very end
// with nothing after it: Qt takes the next argument as the value, whatever it looks like.
QString optionMissingItsValue(const QStringList& arguments, const QStringList& valueOptions) {
    // With one argument or none, the last one would be the program's name or nothing at all.
    if (arguments.size() < 2)
        return {};
    const QString& last = arguments.last();
    // An option with "=" has a value, even if an empty one as in "--seed=", and is left to the
    // value checks. A last argument "--speed" is returned as typed, for the message.
    if (last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('=')) &&
        valueOptions.contains(bareName(last)))
        return last;
    return {};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    // The third argument names the value, and a value name that is not empty is what makes Qt
    // expect one.
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("N"));
    const QCommandLineOption speed(QStringLiteral("speed"), {}, QStringLiteral("F"));
    const QCommandLineOption scoreFile(QStringLiteral("score-file"), {}, QStringLiteral("PATH"));
    const QCommandLineOption record(QStringLiteral("record"), {}, QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // Must list each option above that has a value name. One left out would get Qt's own error
    // text when its value is missing.
    const QStringList valueOptions{QStringLiteral("seed"), QStringLiteral("speed"),
                                   QStringLiteral("score-file"), QStringLiteral("record")};

    QCommandLineParser parser;
    // "-seed 5" reads like "--seed 5", not like the letters -s -e -e -d.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({seed, speed, scoreFile, record, help, version});

    // parse() only reports failure, while process() would print and exit by itself. Unknown
    // options are looked at first, because optionMissingItsValue relies on their having been ruled
    // out.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return failure(QStringLiteral("unknown option ") +
                           quoted(asTyped(arguments, unknown.first())) + kSeeHelp);
        const QString missing = optionMissingItsValue(arguments, valueOptions);
        if (!missing.isEmpty())
            return failure(missing + QStringLiteral(" needs a value") + kSeeHelp);
        return failure(parser.errorText() + kSeeHelp);
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return failure(QStringLiteral("unexpected argument ") + quoted(extra.first()) + kSeeHelp);

    CommandLine result;
    if (parser.isSet(seed)) {
        // When an option is given more than once, value() returns the last one.
        const QString text = parser.value(seed);
        bool ok = false;
        const qulonglong value = text.trimmed().toULongLong(&ok, 10);
        // The minus sign is tested apart from the conversion, so "-0" is refused like "-5". Empty
        // text and numbers above the 64-bit maximum fail the conversion. The player's text is
        // filled in last, so a "%1" inside it is not taken for a placeholder.
        if (!ok || text.trimmed().startsWith(QLatin1Char('-')))
            return failure(QStringLiteral("--seed needs a whole number from 0 to %1, not %2")
                               .arg(std::numeric_limits<std::uint64_t>::max())
                               .arg(quoted(text)));
        result.options.seed = value;
    }
    if (parser.isSet(speed)) {
        const QString text = parser.value(speed);
        bool ok = false;
        const double value = text.toDouble(&ok);
        // Text such as "nan" can convert successfully, and NaN is neither below the least nor
        // above the greatest, so the range test alone would let it through. Both limits are
        // themselves allowed.
        if (!ok || !std::isfinite(value) || value < CommandLine::kMinSpeed ||
            value > CommandLine::kMaxSpeed)
            return failure(QStringLiteral("--speed needs a number from %1 to %2, not %3")
                               .arg(CommandLine::kMinSpeed)
                               .arg(CommandLine::kMaxSpeed)
                               .arg(quoted(text)));
        result.options.speed = value;
        // Tells an explicit "--speed 1" apart from the default, which has the same value.
        result.options.speedGiven = true;
    }
    if (parser.isSet(scoreFile)) {
        result.options.scoreFile = parser.value(scoreFile);
        // Reached by "--score-file=" or an empty quoted argument, which Qt accepts as a value. An
        // empty path must not pass, since in RunOptions it means the usual place.
        if (result.options.scoreFile.isEmpty())
            return failure(QStringLiteral("--score-file needs the path of a file"));
    }
    if (parser.isSet(record)) {
        result.options.recordFile = parser.value(record);
        if (result.options.recordFile.isEmpty())
            return failure(QStringLiteral("--record needs the path of a file"));
    }
    // Asked for help or the version, the player gets it, once the rest has been found sound.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintHelp;
        result.text = helpText();
        return result;
    }
    // Help was tested first, so it wins when both are asked for.
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        result.text =
            QString::fromLatin1(kAppName) + QLatin1Char(' ') + QString::fromLatin1(kVersion);
        return result;
    }
    return result;
}

QString helpText() {
    // The speed limits are written out here by hand and must change together with kMinSpeed and
    // kMaxSpeed. The version takes the place of %1, so a literal percent sign followed by a digit
    // would be read as a placeholder.
    return QStringLiteral(
               "Usage: quorvane [--seed N] [--speed F] [--score-file PATH] [--record FILE]\n"
               "                [--help] [--version]\n"
               "Quorvane %1: poker dice against the computer.\n"
               "\n"
               "Options:\n"
               "  --seed N           Start the dice from the whole number N (0 or more), so that "
               "the\n"
               "                     same seed and the same clicks give the same game. Without it\n"
               "                     the dice start from the clock and every game differs.\n"
               "  --speed F          Run the game F times as fast as normal: 2 is twice as fast,\n"
               "                     0.5 half as fast. F is from 0.01 to 1000.\n"
               "  --score-file PATH  Keep the high scores in the file PATH instead of "
               "Quorvane.sco\n"
               "                     beside the program (or in your own data folder when the\n"
               "                     program's folder cannot be written).\n"
               "  --record FILE      Write everything the game shows and plays to FILE, one JSON\n"
               "                     line per event, to attach to a bug report or to replay.\n"
               "  -h, --help         Show this help and stop.\n"
               "  -v, --version      Show the version and stop.\n"
               "\n"
               "Qt's own options (-platform NAME, -style NAME, -reverse...) are taken too.\n"
               "A mistake on the command line is reported in one line and ends the program with\n"
               "status 2 before any window opens.")
        .arg(QString::fromLatin1(kVersion));
}

// Copies what is not Qt's and keeps the order: "quorvane -style fusion --seed 5" becomes "quorvane
// --seed 5". The names are compared without dashes, so one dash and two are treated alike.
QStringList withoutQtOptions(const QStringList& arguments) {
    // QGuiApplication's and QApplication's options, with a value and without.
    static const QStringList withValue{
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
        QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
        QStringLiteral("session"),         QStringLiteral("style"),
        QStringLiteral("stylesheet"),      QStringLiteral("display"),
        QStringLiteral("qmljsdebugger")};
    static const QStringList alone{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("testability")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The program's name stays first because the parser skips the first argument. A lone "--"
        // stays too, as it is the parser's mark for the end of options.
        if (i == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--")) {
            kept.append(argument);
            continue;
        }
        const QString name = bareName(argument);
        // A flag takes no value, so "-reverse=1" is kept and parseCommandLine then reports it as
        // unknown.
        if (alone.contains(name) && !argument.contains(QLatin1Char('=')))
            continue;
        if (withValue.contains(name)) {
            // "-platform=offscreen" carries its value and uses up one argument; "-platform
            // offscreen" uses up two. At the very end the option is dropped alone.
            if (!argument.contains(QLatin1Char('=')) && i + 1 < arguments.size())
                ++i; // its value
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

CommandLine readCommandLine(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString decoded = QFile::decodeName(bytes);
        // Decoding and encoding again must give back the same bytes. Under UTF-8 a stray byte E9
        // becomes the replacement character, which encodes as three other bytes. The program's own
        // name is exempt, and Qt's options are checked too, since they are stripped later.
        if (i > 0 && QFile::encodeName(decoded) != bytes)
            return failure(QStringLiteral("the argument ") + quoted(decoded) +
                           QStringLiteral(" is not text in this system's encoding, so no file "
                                          "can be found by it; rename the file"));
        arguments.append(decoded);
    }
    return parseCommandLine(withoutQtOptions(arguments));
}

QString environmentProblem() {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        const QByteArray bytes = qgetenv(name);
        const QString decoded = QFile::decodeName(bytes);
        // An unset variable reads as empty, survives the round trip and passes. The first variable
        // that fails is the one reported.
        if (QFile::encodeName(decoded) != bytes)
            return kProgram + QStringLiteral(": the environment variable %1 (%2) is not text in "
                                             "this system's encoding, so no folder can be found "
                                             "by it; rename the folder, or set %1 to another")
                                  .arg(QString::fromLatin1(name), quoted(decoded));
    }
    return {};
}

bool sameFile(const QString& recordFile, const QString& scoreFile) {
    struct stat record {};
    struct stat score {};
    // stat follows links, and device and inode together identify a file, so hard links match as
    // well. When both files exist this answer is final.
    if (::stat(QFile::encodeName(recordFile).constData(), &record) == 0 &&
        ::stat(QFile::encodeName(scoreFile).constData(), &score) == 0)
        return record.st_dev == score.st_dev && record.st_ino == score.st_ino;
    // One of them is not there yet: compare where the names lead, links followed.
    auto leadsTo = [](const QString& path) {
        QFileInfo info(path);
        // Follows a link even when its target does not exist yet. The limit ends the walk when
        // links point at each other in a circle.
        for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
            info = QFileInfo(info.symLinkTarget());
        // Only the folder is made canonical: canonicalFilePath is empty for a file that does not
        // exist, so two different new files would compare equal. If the folder is missing too, its
        // absolute path serves.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        // A file in the root folder would come out as "//name"; cleanPath makes it "/name".
        return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) +
                               QLatin1Char('/') + info.fileName());
    };
    return leadsTo(recordFile) == leadsTo(scoreFile);
}

QString recordOverScoresError(const QString& path) {
    return kProgram + QStringLiteral(": --record names the score file ") + quoted(path) +
           QStringLiteral("; the recording would wipe the high scores");
}

QString recordFileError(const QString& path, const QString& reason) {
    return kProgram + QStringLiteral(": cannot write the recording to ") + quoted(path) +
           QStringLiteral(": ") + reason;
}

} // namespace quorvane
