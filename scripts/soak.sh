#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long reliability run under AddressSanitizer and UndefinedBehaviorSanitizer: the whole
# program played at random until 200 matches have reached the high scores, and the dice
# table's own random play for longer than the everyday tests do.
# Usage: scripts/soak.sh [BUILD_DIR]   (QUORVANE_SOAK_MATCHES, QUORVANE_SOAK_STEPS and
# QUORVANE_SOAK_SEED may be set to change the run)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-asan}"
export QT_QPA_PLATFORM=offscreen
export QUORVANE_SOAK_MATCHES="${QUORVANE_SOAK_MATCHES:-200}"
export QUORVANE_SOAK_STEPS="${QUORVANE_SOAK_STEPS:-200000}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

"$here/scripts/setup.sh" --tests "$build" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_WERROR=ON -DQUORVANE_SANITIZE=ON

time "$build/tests/core_tests" --gtest_filter='ProgramSoak.*:MatchSoak.*'
