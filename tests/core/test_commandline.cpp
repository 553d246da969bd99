#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace quorvane {
namespace {

CommandLine parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("quorvane"));
    return parseCommandLine(arguments);
}

TEST(CommandLineTest, NoOptionsRunsAtNormalSpeedWithAClockSeed) {
    const CommandLine line = parse({});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.exitStatus(), 0);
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
    const Case cases[] = {
        {{"--seed", "42"}, 42, 1.0, "", ""},
        {{"--seed=0"}, 0, 1.0, "", ""},
        {{"--seed", "18446744073709551615"}, UINT64_MAX, 1.0, "", ""},
        {{"-seed", "7"}, 7, 1.0, "", ""},
        {{"--speed", "50"}, std::nullopt, 50.0, "", ""},
        {{"--speed", "0.25"}, std::nullopt, 0.25, "", ""},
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
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.text.toStdString();
        EXPECT_EQ(line.options.seed, c.seed);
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
    const QString speedRule = "quorvane: --speed needs a number greater than 0 and at most 1000";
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

TEST(CommandLineTest, AnUnwritableRecordingIsNamedWithItsReason) {
    EXPECT_EQ(recordFileError("/no/such/dir/r.jsonl", "No such file or directory"),
              "quorvane: cannot write the recording to \"/no/such/dir/r.jsonl\": No such file or "
              "directory");
}

} // namespace
} // namespace quorvane
