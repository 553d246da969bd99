// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a score file. The reader must take them without crashing,
// and whatever it made of them, the file the program then writes must read back to exactly
// that file. (A damaged file can hold a double quote inside a bare value, which the writer
// stores as a single quote: the first write may change such a table, never a later one.)
#include "rules/ScoreFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using namespace quorvane;
    const std::string written = writeScoreText(readScoreText(scoreBytesToText(bytes)));
    if (writeScoreText(readScoreText(written)) != written)
        std::abort();
    return 0;
}
