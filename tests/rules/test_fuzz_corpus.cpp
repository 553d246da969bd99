// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ScoreFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorvane {
namespace {

// Every score file the fuzzer keeps (seeds, and inputs that once broke the reader) is read
// again here: what the program writes after reading it reads back to exactly the same file.
TEST(ScoreFileCorpus, WhatIsWrittenAfterReadingAnyKeptInputReadsBackUnchanged) {
    const std::filesystem::path corpus =
        std::filesystem::path(QUORVANE_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".sco")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const std::string written = writeScoreText(readScoreText(scoreBytesToText(bytes)));
        EXPECT_EQ(writeScoreText(readScoreText(written)), written);
        ++read;
    }
    EXPECT_GT(read, 0) << "the corpus is where the fuzzer's findings are kept";
}

} // namespace
} // namespace quorvane
