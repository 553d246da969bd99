#include "shell/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cmath>
#include <limits>

namespace quorvane {

namespace {

const QString kProgram = QStringLiteral("quorvane");
const QString kSeeHelp = QStringLiteral("; quorvane --help lists the options");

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
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    return equals < 0 ? name : name.left(equals);
}

// The unknown option as the player typed it, without any "=value".
QString asTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')) && bareName(argument) == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return QStringLiteral("--") + name;
}

// A parse that failed without an unknown option failed on a value option at the very end
// with nothing after it: Qt takes the next argument as the value, whatever it looks like.
QString optionMissingItsValue(const QStringList& arguments, const QStringList& valueOptions) {
    if (arguments.size() < 2)
        return {};
    const QString& last = arguments.last();
    if (last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('=')) &&
        valueOptions.contains(bareName(last)))
        return last;
    return {};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("N"));
    const QCommandLineOption speed(QStringLiteral("speed"), {}, QStringLiteral("F"));
    const QCommandLineOption scoreFile(QStringLiteral("score-file"), {}, QStringLiteral("PATH"));
    const QCommandLineOption record(QStringLiteral("record"), {}, QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QStringList valueOptions{QStringLiteral("seed"), QStringLiteral("speed"),
                                   QStringLiteral("score-file"), QStringLiteral("record")};

    QCommandLineParser parser;
    // "-seed 5" reads like "--seed 5", not like the letters -s -e -e -d.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({seed, speed, scoreFile, record, help, version});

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
        const QString text = parser.value(seed);
        bool ok = false;
        const qulonglong value = text.trimmed().toULongLong(&ok, 10);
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
        if (!ok || !std::isfinite(value) || value <= 0.0 || value > CommandLine::kMaxSpeed)
            return failure(
                QStringLiteral("--speed needs a number greater than 0 and at most %1, not %2")
                    .arg(CommandLine::kMaxSpeed)
                    .arg(quoted(text)));
        result.options.speed = value;
        result.options.speedGiven = true;
    }
    if (parser.isSet(scoreFile)) {
        result.options.scoreFile = parser.value(scoreFile);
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
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        result.text =
            QString::fromLatin1(kAppName) + QLatin1Char(' ') + QString::fromLatin1(kVersion);
        return result;
    }
    return result;
}

QString helpText() {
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
               "                     0.5 half as fast. F must be greater than 0 and at most 1000.\n"
               "  --score-file PATH  Keep the high scores in the file PATH instead of "
               "Quorvane.sco\n"
               "                     beside the program (or in your own data folder when the\n"
               "                     program's folder cannot be written).\n"
               "  --record FILE      Write everything the game shows and plays to FILE, one JSON\n"
               "                     line per event, to attach to a bug report or to replay.\n"
               "  -h, --help         Show this help and stop.\n"
               "  -v, --version      Show the version and stop.\n"
               "\n"
               "A mistake on the command line is reported in one line and ends the program with\n"
               "status 2 before any window opens.")
        .arg(QString::fromLatin1(kVersion));
}

QString recordFileError(const QString& path, const QString& reason) {
    return kProgram + QStringLiteral(": cannot write the recording to ") + quoted(path) +
           QStringLiteral(": ") + reason;
}

} // namespace quorvane
