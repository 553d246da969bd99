#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test, headless: once with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Most tests wait (on the clock, a window manager, Orca) far more than they compute, so they
# run several at a time, and the sanitizer build compiles beside the plain build's tests at a
# lower priority: it takes the processors only while the tests leave them idle, so the tests
# keep the timing they have alone. Each stage's time is printed at the end.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
# Tests started at once: the waiting ones leave the processors to the others.
test_jobs=$((jobs * 3))

bash "$here/scripts/install-missing.sh" --list "$here/scripts/packages/game.list" \
    --list "$here/scripts/packages/tests.list"

stages=()
stage_started=$SECONDS
stage_done() {
    stages+=("$(printf '%-44s %4d s' "$1" $((SECONDS - stage_started)))")
    stage_started=$SECONDS
}

# The developer tools are built too, so that they keep compiling.
cmake -S "$here" -B "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_WERROR=ON -DQUORVANE_TOOLS=ON
cmake --build "$here/build-test" -j"$jobs"
stage_done "plain build"

cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_WERROR=ON -DQUORVANE_SANITIZE=ON
nice -n 15 cmake --build "$here/build-asan" -j"$jobs" > "$here/build-asan/build.log" 2>&1 &
asan_build=$!
plain_status=0
ctest --test-dir "$here/build-test" --output-on-failure --timeout 300 -j"$test_jobs" || plain_status=$?
stage_done "plain tests (sanitizer build beside them)"
asan_build_status=0
wait "$asan_build" || asan_build_status=$?
if [ "$asan_build_status" -ne 0 ]; then
    cat "$here/build-asan/build.log"
    echo "test.sh: the sanitizer build failed" >&2
    exit "$asan_build_status"
fi
stage_done "rest of the sanitizer build"

asan_status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$here/build-asan" --output-on-failure --timeout 600 -j"$test_jobs" || asan_status=$?
stage_done "sanitizer tests"

printf 'test.sh: time of each stage\n'
printf '  %s\n' "${stages[@]}"
if [ "$plain_status" -ne 0 ] || [ "$asan_status" -ne 0 ]; then
    echo "test.sh: tests failed (plain build: status $plain_status, sanitizers: status $asan_status)" >&2
    exit 1
fi
