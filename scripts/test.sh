#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test, headless: once with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

# The developer tools are built too, so that they keep compiling.
"$here/scripts/setup.sh" --tests "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_WERROR=ON -DQUORVANE_TOOLS=ON
ctest --test-dir "$here/build-test" --output-on-failure --timeout 300 -j"$jobs"

"$here/scripts/setup.sh" --tests "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_WERROR=ON -DQUORVANE_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$here/build-asan" --output-on-failure --timeout 600 -j"$jobs"
