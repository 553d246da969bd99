#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the score-file reader and the stored settings with libFuzzer for a while:
#   scripts/fuzz.sh [SECONDS per target, default 120]
# Inputs that ever broke something are kept in tests/fuzz/corpus/ and replayed by the tests.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-120}"
bash "$here/scripts/install-missing.sh" clang
CC=clang CXX=clang++ "$here/scripts/setup.sh" "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_TESTS=OFF -DQUORVANE_FUZZ=ON -DQUORVANE_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
for target in fuzz_scorefile fuzz_settings; do
    work="$here/build-fuzz/corpus-$target"
    mkdir -p "$work" "$here/build-fuzz/crashes-$target"
    cp -n "$here"/tests/fuzz/corpus/* "$work"/ 2>/dev/null || true
    echo "== $target for ${seconds}s"
    "$here/build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 \
        -artifact_prefix="$here/build-fuzz/crashes-$target/" "$work"
done
