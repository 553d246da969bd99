// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <optional>

namespace quorvane {
namespace {

// Checks how the game turns its arguments into a run, a printed text or a refusal, and which names
// count as one file. Most tests pass a list without the program name through the small helper
// here, which puts that name in front because the parser expects it as the first element. The
// Qt-option and raw-byte tests build their own full lists instead. Larger tests walk a table of
// cases and trace the joined arguments, so a failure names the case it came from. Only the test of
// file names touches the disk, inside a temporary folder of its own.
CommandLine parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("quorvane"));
    return parseCommandLine(arguments);
}

TEST(CommandLineTest, NoOptionsRunsAtNormalSpeedWithAClockSeed) {
    const CommandLine line = parse({});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.exitStatus(), 0);
    // An absent seed has to stay distinct from a seed of 0, which is a valid choice in the next
    // test; hence the optional.
    EXPECT_FALSE(line.options.seed.has_value());
    EXPECT_EQ(line.options.speed, 1.0);
    EXPECT_TRUE(line.options.scoreFile.isEmpty());
    EXPECT_TRUE(line.options.recordFile.isEmpty());
}

TEST(CommandLineTest, GoodOptionsAreTakenAsGiven) {
    struct Case {
        QStringList arguments;
        std::optional<std::uint64_t> seed;
        double speed;
        QString scoreFile;
        QString recordFile;
    };
    // The edges matter most here: 18446744073709551615 is 2^64 - 1, the largest seed, and 0.01 and
    // 1000 are both inside the speed range. A single dash also works for a long name (-seed 7),
    // 1e2 reads as 100, and a lone "-" is a value for --record, not an option.
    const Case cases[] = {
        {{"--seed", "42"}, 42, 1.0, "", ""},
        {{"--seed=0"}, 0, 1.0, "", ""},
        {{"--seed", "18446744073709551615"}, UINT64_MAX, 1.0, "", ""},
        {{"-seed", "7"}, 7, 1.0, "", ""},
        {{"--speed", "50"}, std::nullopt, 50.0, "", ""},
        {{"--speed", "0.25"}, std::nullopt, 0.25, "", ""},
        {{"--speed", "0.01"}, std::nullopt, 0.01, "", ""},
        {{"--speed=1000"}, std::nullopt, 1000.0, "", ""},
        {{"--speed", "1e2"}, std::nullopt, 100.0, "", ""},
        {{"--score-file", "/tmp/q.sco"}, std::nullopt, 1.0, "/tmp/q.sco", ""},
        {{"--record", "-"}, std::nullopt, 1.0, "", "-"},
        {{"--seed", "3", "--speed", "2", "--score-file", "a b.sco", "--record", "r.jsonl"},
         3,
         2.0,
         "a b.sco",
         "r.jsonl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = parse(c.arguments);
        // A fatal check: after a refusal the options mean nothing, so the test stops at this case
        // and prints the refusal text as the reason.
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.text.toStdString();
        EXPECT_EQ(line.options.seed, c.seed);
        // Exact comparison holds because the text and the literal in the table stand for the same
        // decimal number and so round to the same double.
        EXPECT_EQ(line.options.speed, c.speed);
        EXPECT_EQ(line.options.scoreFile, c.scoreFile);
        EXPECT_EQ(line.options.recordFile, c.recordFile);
    }
}

TEST(CommandLineTest, MistakesGiveOneClearLineAndStatusTwo) {
    struct Case {
        QStringList arguments;
        QString message;
    };
    const QString seeHelp = "; quorvane --help lists the options";
    const QString seedRule = "quorvane: --seed needs a whole number from 0 to 18446744073709551615";
    const QString speedRule = "quorvane: --speed needs a number from 0.01 to 1000";
    // Three kinds of mistake are kept apart. A bad value is quoted back with the rule, even when
    // empty (--seed=) or starting with a dash (-5); a missing value (--seed at the end) points to
    // --help; an unknown option is named without its value, so --fast=yes gives "--fast". The
    // limits are tried just outside: 18446744073709551616 no longer fits 64 bits, and 0.0099 and
    // 1001 miss the speed range.
    const Case cases[] = {
        {{"--seed", "abc"}, seedRule + ", not \"abc\""},
        {{"--seed", "1.5"}, seedRule + ", not \"1.5\""},
        {{"--seed", "-5"}, seedRule + ", not \"-5\""},
        {{"--seed", "18446744073709551616"}, seedRule + ", not \"18446744073709551616\""},
        {{"--seed="}, seedRule + ", not \"\""},
        {{"--speed", "0"}, speedRule + ", not \"0\""},
        {{"--speed", "-2"}, speedRule + ", not \"-2\""},
        {{"--speed", "fast"}, speedRule + ", not \"fast\""},
        {{"--speed", "1001"}, speedRule + ", not \"1001\""},
        {{"--speed", "1e9"}, speedRule + ", not \"1e9\""},
        {{"--speed", "nan"}, speedRule + ", not \"nan\""},
        {{"--speed", "inf"}, speedRule + ", not \"inf\""},
        {{"--speed", "1,5"}, speedRule + ", not \"1,5\""},
        {{"--speed", "1e-9"}, speedRule + ", not \"1e-9\""},
        {{"--speed", "0.0099"}, speedRule + ", not \"0.0099\""},
        {{"--speed", "1e-300"}, speedRule + ", not \"1e-300\""},
        {{"--seed"}, "quorvane: --seed needs a value" + seeHelp},
        {{"--speed", "2", "--record"}, "quorvane: --record needs a value" + seeHelp},
        {{"--score-file"}, "quorvane: --score-file needs a value" + seeHelp},
        {{"--score-file="}, "quorvane: --score-file needs the path of a file"},
        {{"--record="}, "quorvane: --record needs the path of a file"},
        {{"--colour", "red"}, "quorvane: unknown option \"--colour\"" + seeHelp},
        {{"--fast=yes"}, "quorvane: unknown option \"--fast\"" + seeHelp},
        {{"-x"}, "quorvane: unknown option \"-x\"" + seeHelp},
        {{"game.sco"}, "quorvane: unexpected argument \"game.sco\"" + seeHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::Fail);
        EXPECT_EQ(line.exitStatus(), 2);
        EXPECT_TRUE(line.printsToStderr());
        EXPECT_EQ(line.text, c.message);
        EXPECT_FALSE(line.text.contains('\n')) << "one line";
    }
}

TEST(CommandLineTest, VersionAndHelpPrintAndStopWithStatusZero) {
    for (const char* option : {"--version", "-v"}) {
        const CommandLine line = parse({QString::fromLatin1(option)});
        EXPECT_EQ(line.action, CommandLine::Action::PrintVersion);
        EXPECT_EQ(line.text, "Quorvane 1.0.4");
        EXPECT_EQ(line.exitStatus(), 0);
        EXPECT_FALSE(line.printsToStderr());
    }
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--seed", "1", "--help"}}) {
        const CommandLine line = parse(arguments);
        EXPECT_EQ(line.action, CommandLine::Action::PrintHelp);
        EXPECT_EQ(line.text, helpText());
        EXPECT_EQ(line.exitStatus(), 0);
    }
    // A mistake is reported even next to --help, so it is never silently ignored.
    EXPECT_EQ(parse({"--help", "--seed", "x"}).action, CommandLine::Action::Fail);
}

TEST(CommandLineTest, HelpExplainsEveryOption) {
    const QString help = helpText();
    for (const char* option :
         {"--seed N", "--speed F", "--score-file PATH", "--record FILE", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}

TEST(CommandLineTest, QtsOwnOptionsAreLeftToQt) {
    struct Case {
        QStringList arguments;
        QStringList ours;
    };
    // Qt options go together with their value, if they take one: "-platform offscreen" loses two
    // elements, "-reverse" and "-style=Fusion" one. Unknown options stay, so that the parser can
    // still report them. In the last case "-reverse" is removed even right after --seed, which
    // leaves --seed without a value.
    const Case cases[] = {
        {{"-platform", "offscreen", "--seed", "3"}, {"--seed", "3"}},
        {{"--seed", "3", "-style", "Fusion", "-reverse"}, {"--seed", "3"}},
        {{"-style=Fusion", "--platform", "xcb", "--speed", "2"}, {"--speed", "2"}},
        {{"-qwindowgeometry", "640x480", "-stylesheet", "a.qss"}, {}},
        {{"--colour", "red", "-reverse"}, {"--colour", "red"}},
        {{"--seed", "-reverse"}, {"--seed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QStringList arguments = c.arguments;
        arguments.prepend("quorvane");
        QStringList ours = c.ours;
        ours.prepend("quorvane");
        // The program name must survive in first place, and the remaining arguments keep their
        // order.
        EXPECT_EQ(withoutQtOptions(arguments), ours);
    }
    // Both steps in the order they depend on: the parser would otherwise meet options that are not
    // the game's.
    const CommandLine line = parseCommandLine(withoutQtOptions(
        {"quorvane", "-platform", "offscreen", "-style", "Fusion", "--seed", "4"}));
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.options.seed, 4u);
}

TEST(CommandLineTest, APathIsTheFileItNamesOrIsRefused) {
    // Raw bytes as main would receive them; c3 ab is one letter in UTF-8. The array has no null
    // pointer at its end, so the count passed below must match its five elements.
    const char* good[] = {"quorvane", "-platform", "offscreen", "--score-file", "Zo\xc3\xab.sco"};
    const CommandLine line = readCommandLine(5, good);
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    // Encoding the decoded name again must give back the same bytes, or the game would open a
    // different file.
    EXPECT_EQ(QFile::encodeName(line.options.scoreFile), QByteArray("Zo\xc3\xab.sco"));

    // A stray Latin-1 byte under UTF-8 would decode to another name, so another file.
    const char* stray[] = {"quorvane", "--record", "caf\xe9.jsonl"};
    const CommandLine refused = readCommandLine(3, stray);
    EXPECT_EQ(refused.action, CommandLine::Action::Fail);
    EXPECT_EQ(refused.exitStatus(), 2);
    // Only the beginning is compared, which leaves open how the undecodable byte is shown.
    EXPECT_TRUE(refused.text.startsWith("quorvane: the argument \"caf"))
        << refused.text.toStdString();
    EXPECT_FALSE(refused.text.contains('\n'));
}

TEST(CommandLineTest, TheRecordingIsRefusedOnTheScoreFileByAnyName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scores = dir.filePath("Quorvane.sco");
    {
        // The inner block closes the file, so its bytes are written out before the links are made.
        QFile file(scores);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\"1\",\"2\"\r\n");
    }
    // A symbolic link, while the call below makes a hard link: a second directory entry for the
    // same file, which needs the file to exist already.
    ASSERT_TRUE(QFile::link(scores, dir.filePath("link.sco")));
    ASSERT_EQ(::link(QFile::encodeName(scores).constData(),
                     QFile::encodeName(dir.filePath("hard.sco")).constData()),
              0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // The target is never created, so this link leads nowhere yet.
    ASSERT_TRUE(QFile::link(dir.filePath("missing.sco"), dir.filePath("dangling")));

    EXPECT_TRUE(sameFile(scores, scores));
    EXPECT_TRUE(sameFile(dir.filePath("sub/../Quorvane.sco"), scores));
    EXPECT_TRUE(sameFile(dir.filePath("link.sco"), scores)) << "a link to it";
    EXPECT_TRUE(sameFile(dir.filePath("hard.sco"), scores)) << "a second name of it";
    // Neither path leads to an existing file, so the answer has to come from where the link
    // points. The same goes for new.sco below, where only the folder part can be resolved.
    EXPECT_TRUE(sameFile(dir.filePath("dangling"), dir.filePath("missing.sco")))
        << "a link to where the scores will be";
    EXPECT_TRUE(sameFile(dir.filePath("new.sco"), dir.filePath("sub/../new.sco")));
    EXPECT_FALSE(sameFile(dir.filePath("record.jsonl"), scores));
    // An equal file name in another folder is not enough to be the same file.
    EXPECT_FALSE(sameFile(dir.filePath("sub/Quorvane.sco"), scores));
}

TEST(CommandLineTest, AnUnwritableRecordingIsNamedWithItsReason) {
    EXPECT_EQ(recordFileError("/no/such/dir/r.jsonl", "No such file or directory"),
              "quorvane: cannot write the recording to \"/no/such/dir/r.jsonl\": No such file or "
              "directory");
}

} // namespace
} // namespace quorvane
