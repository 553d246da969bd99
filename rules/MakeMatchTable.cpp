// SPDX-License-Identifier: GPL-3.0-or-later
// Run while the program is built: works out the chance of winning the match for every round
// and lead, both for a match the player opens and one the computer opens, and writes them
// out as C++ source, so that the program has them from its first moment without working.
//
//     make_match_table OUTPUT.cpp

#include "rules/MatchOdds.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

void writeValues(std::ostream& out, const char* name, const quorvane::MatchValues& values) {
    out << "constexpr double " << name << "[] = {\n";
    int column = 0;
    for (const double v : values.all()) {
        char text[32];
        // Hexadecimal: the number read back is the number worked out, to the last bit.
        std::snprintf(text, sizeof text, "%a,", v);
        out << text << (++column % 6 == 0 ? "\n" : " ");
    }
    out << "};\n\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace quorvane;
    if (argc != 2) {
        std::cerr << "usage: make_match_table OUTPUT.cpp\n";
        return 2;
    }
    const MatchValues player = workOutMatchValues(computerModel(), Side::First);
    const MatchValues other = workOutMatchValues(computerModel(), Side::Second);

    std::ofstream out(argv[1]);
    out << "// Made by make_match_table while the program was built; not to be edited.\n"
           "#include \"rules/MatchOdds.h\"\n\n"
           "namespace quorvane {\n\nnamespace {\n\n";
    writeValues(out, "kPlayerOpens", player);
    writeValues(out, "kOtherOpens", other);
    out << "} // namespace\n\n"
           "const MatchValues& builtMatchValues(Side opener) {\n"
           "    static const MatchValues player(kMatchRounds, 0, kPlayerOpens);\n"
           "    static const MatchValues other(kMatchRounds, 0, kOtherOpens);\n"
           "    return opener == Side::First ? player : other;\n"
           "}\n\n"
           "} // namespace quorvane\n";
    out.close();
    if (!out) {
        std::cerr << "make_match_table: could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
