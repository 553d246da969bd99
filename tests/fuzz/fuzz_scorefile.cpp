// libFuzzer target: any bytes as a score file. The reader must take them without crashing
// and always give a whole table that survives being written and read again unchanged.
#include "rules/ScoreFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const quorvane::ScoreTable table = quorvane::readScoreText(quorvane::scoreBytesToText(bytes));
    const quorvane::ScoreTable again = quorvane::readScoreText(quorvane::writeScoreText(table));
    if (!(again == table))
        std::abort();
    return 0;
}
