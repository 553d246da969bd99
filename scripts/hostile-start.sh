#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game, then starts the real program (offscreen) in surroundings that are against
# it, one after another: a home it cannot write to, no audio device, a score file that is a
# folder, settings edited into garbage. Each run at --speed 20 is watched until its recording
# shows its first screen (the program's own sign that it is up; up to a minute on a loaded
# machine) and is then stopped with SIGTERM; it passes when it was still running by then, its
# recording holds the start line and the frame's screen line, it ends on the signal as when
# its window is closed (the recording's end line), and whatever it found already saved is
# unchanged.
#
# Usage: scripts/hostile-start.sh [BUILD_DIR]      (default: build-hostile in the sources)
#        HOSTILE_NO_BUILD=1 scripts/hostile-start.sh BUILD_DIR   uses what is built there
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build-hostile}")"
if [ -z "${HOSTILE_NO_BUILD:-}" ]; then
    "$here/scripts/setup.sh" --tests "$build" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_WERROR=ON || exit 2
fi
program="$build/quorvane"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

work="$(mktemp -d /tmp/quorvane-hostile.XXXXXX)"
chmod 755 "$work"
cleanup() {
    chmod -R u+rwX "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Root writes wherever it likes; the read-only home is only read-only to someone else.
as_someone_else=()
if [ "$(id -u)" -eq 0 ]; then
    if command -v setpriv >/dev/null; then
        as_someone_else=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    else
        as_someone_else=(runuser -u nobody --)
    fi
fi

results=()
failures=0

# Tenths of a second to wait for the first screen, and for the end after SIGTERM.
up_bound=600
end_bound=300

# run CASE_NAME HOME_DIR RUNNER... -- PROGRAM_ARGUMENTS...
# Leaves $out/CASE.{rec,err} and sets $rc, $alive (running when its first screen showed) and
# $ended (stopped by SIGTERM within the bound).
run() {
    local name="$1" home="$2"
    shift 2
    local runner=()
    while [ "$1" != "--" ]; do
        runner+=("$1")
        shift
    done
    shift
    local rec="$out/$name.rec" err="$out/$name.err"
    : >"$rec"
    : >"$err"
    chmod 666 "$rec" "$err"
    # A clean environment, so nothing of the caller's desktop (a sound server, a display)
    # slips in. No sound server is reachable: this is the machine without an audio device.
    "${runner[@]}" env -i \
        PATH=/usr/bin:/bin \
        LANG=C.UTF-8 \
        HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" \
        QT_QPA_PLATFORM=offscreen \
        PULSE_SERVER=unix:/nonexistent/pulse \
        "$program" --speed 20 --record "$rec" "$@" >/dev/null 2>"$err" &
    local pid=$! tenths=0
    alive=no
    while [ "$tenths" -lt "$up_bound" ] && kill -0 "$pid" 2>/dev/null; do
        if grep -q '"ev":"screen"' "$rec"; then
            alive=yes
            break
        fi
        sleep 0.1
        tenths=$((tenths + 1))
    done
    kill -TERM "$pid" 2>/dev/null
    tenths=0
    while [ "$tenths" -lt "$end_bound" ] && kill -0 "$pid" 2>/dev/null; do
        sleep 0.1
        tenths=$((tenths + 1))
    done
    ended=yes
    if kill -0 "$pid" 2>/dev/null; then
        ended=no
        kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid"
    rc=$?
}

# The frame's "shown" line from a recording, as "x,y".
frame_at() {
    grep -m1 '"ev":"screen","name":"frmMain","state":"shown"' "$1" |
        sed -n 's/.*"x":\(-\{0,1\}[0-9]*\).*"y":\(-\{0,1\}[0-9]*\).*/\1,\2/p'
}

# check CASE_NAME [WANTED_FRAME_POSITION] [EXTRA_VERDICT]: records the run's line in the table.
check() {
    local name="$1" wanted="${2:-}" extra="${3:-}"
    local rec="$out/$name.rec" err="$out/$name.err"
    local running="$alive" start=no frame=no at verdict=PASS why=""
    grep -q '"ev":"start"' "$rec" && start=yes
    grep -q '"ev":"screen","name":"frmMain","state":"shown"' "$rec" && frame=yes
    at="$(frame_at "$rec")"
    [ "$running" = yes ] || why+="not running at its first screen, rc=$rc; "
    [ "$ended" = yes ] || why+="did not end on SIGTERM; "
    grep -q '"ev":"end"' "$rec" || why+="no end line; "
    [ "$start" = yes ] || why+="no start line; "
    [ "$frame" = yes ] || why+="no frame line; "
    [ -z "$wanted" ] || [ "$at" = "$wanted" ] || why+="frame at $at, wanted $wanted; "
    [ -z "$extra" ] || why+="$extra; "
    [ -z "$why" ] || { verdict=FAIL; failures=$((failures + 1)); }
    results+=("$(printf '%-22s %-4s %-8s %-6s %-6s %-10s %-7s %s %s' "$name" "$rc" "$running" \
        "$start" "$frame" "${at:--}" "$(wc -l <"$err")" "$verdict" "$why")")
}

fresh_home() {
    local home="$work/$1"
    mkdir -p "$home/.config/Quorvane" "$home/.local/share/Quorvane" "$home/.cache"
    echo "$home"
}

out="$work/out"
mkdir -p "$out"
chmod 777 "$out"

# 1. An ordinary start, for the centred position the garbage cases must come back to.
home="$(fresh_home clean)"
run clean "$home" -- --score-file "$home/Quorvane.sco"
check clean
centred="$(frame_at "$out/clean.rec")"

# 2. A home nobody may write to, with a position and scores saved in it before.
home="$(fresh_home read-only-home)"
printf '[Settings]\nMainLeft=1500\nMainTop=900\n' >"$home/.config/Quorvane/Quorvane.conf"
printf '"3","1"\r\n"BEA","1/1/2020","150"\r\n' >"$home/.local/share/Quorvane/Quorvane.sco"
for _ in $(seq 2 16); do printf '"","",""\r\n' >>"$home/.local/share/Quorvane/Quorvane.sco"; done
before="$(cd "$home" && find . -type f -exec sha256sum {} + | sort)"
chmod -R a-w "$home"
chmod -R a+rX "$home"
run read-only-home "$home" "${as_someone_else[@]}" --
after="$(cd "$home" && find . -type f -exec sha256sum {} + | sort)"
lost=""
[ "$before" = "$after" ] || lost="saved files changed"
[ -z "$(cd "$home" && find . -newer "$out/read-only-home.err" -print -quit)" ] ||
    lost+=" something was written"
check read-only-home "100,60" "$lost"

# 3. No audio device (no sound server either): silent, no waiting, no failure. The title
#    screen's greeting must still be asked for and recorded.
home="$(fresh_home no-audio)"
run no-audio "$home" -- --score-file "$home/Quorvane.sco"
sound=""
grep -q '"ev":"sound"' "$out/no-audio.rec" || sound="no sound line recorded"
check no-audio "" "$sound"

# 4. The score file is a folder.
home="$(fresh_home score-file-is-a-folder)"
mkdir -p "$home/Quorvane.sco"
echo mine >"$home/Quorvane.sco/keep.txt"
run score-file-is-a-folder "$home" -- --score-file "$home/Quorvane.sco"
folder=""
{ [ -d "$home/Quorvane.sco" ] && [ "$(cat "$home/Quorvane.sco/keep.txt")" = mine ]; } ||
    folder="the folder was touched"
check score-file-is-a-folder "" "$folder"

# 5. Settings edited into garbage: the frame opens centred every time.
garbage=(
    'MainLeft=abc\nMainTop=1e999'
    'MainLeft=99999999999999999999999\nMainTop=2147483648'
    'MainLeft=-2147483648\nMainTop=-99999999'
    'MainLeft=-150000\nMainTop=-150000'
    'MainLeft=nan\nMainTop=inf'
    'MainLeft=@Rect(1 2 3 4)\nMainTop="1, 2, 3"'
)
links='[Links]\nSupportMail=javascript:alert(1)\nWebSite=file:///etc/passwd\n'
n=0
for values in "${garbage[@]}"; do
    n=$((n + 1))
    home="$(fresh_home "garbage-settings-$n")"
    printf "[Settings]\n$values\n$links" >"$home/.config/Quorvane/Quorvane.conf"
    run "garbage-settings-$n" "$home" -- --score-file "$home/Quorvane.sco"
    check "garbage-settings-$n" "$centred"
done

printf '%-22s %-4s %-8s %-6s %-6s %-10s %-7s %s\n' case rc running start frame frame-at stderr verdict
printf '%s\n' "${results[@]}"
for f in "$out"/*.err; do
    [ -s "$f" ] || continue
    echo "--- stderr of $(basename "$f" .err):"
    sed 's/^/    /' "$f" | head -5
done
[ "$failures" -eq 0 ]
