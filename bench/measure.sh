#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the game against the yardstick (a bare Qt main window with a menu bar), both run
# the same way under a virtual X server, and prints the table that the README quotes; the
# same table goes to bench/last-run.md.
#
# Usage: bench/measure.sh BUILD_DIR [extra cmake arguments...]
#
# Installs what it needs when it is missing, configures BUILD_DIR as a Release build with
# the benchmarks and builds `quorvane` and `yardstick` there. The game is driven from
# outside only, by xdotool clicks, reading its own recording (--record) to see the table.
# Knobs (environment): RUNS (start-ups per program, 5), IDLE_SECONDS (each CPU reading,
# 20), MATCH_ROUNDS (rounds played for the timer lateness, 4).
set -euo pipefail
export LC_ALL=C # EPOCHREALTIME and awk agree on the decimal point

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:?usage: bench/measure.sh BUILD_DIR [cmake arguments...]}"
shift
runs="${RUNS:-5}"
idle_seconds="${IDLE_SECONDS:-20}"
match_rounds="${MATCH_ROUNDS:-4}"

# --- what the measurement needs --------------------------------------------------------
# the game's own packages, Google Benchmark for the yardstick's build, and the private desktop
packages=(
    libbenchmark-dev
    xvfb xauth xdotool x11-utils dbus-daemon procps coreutils python3
)
bash "$here/scripts/install-missing.sh" --list "$here/scripts/packages/game.list" "${packages[@]}"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BENCH=ON -DQUORVANE_TESTS=OFF "$@"
cmake --build "$build" -j"$(nproc)" --target quorvane yardstick
game="$build/quorvane"
yardstick="$build/bench/yardstick"

# --- a quiet, private desktop -----------------------------------------------------------
out="$build/measure" # the raw numbers and the recordings, kept for a second look
rm -rf "$out"
mkdir -p "$out"
tmp="$(mktemp -d)"
started=() # every process this script started, ended by id on the way out

cleanup() {
    local i
    # Newest first: the programs, then the map watch, then the X server under them.
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

# The game keeps its window position and data per user, and reads the user's fonts: give it
# a user of its own.
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER
# A session bus of its own: on the user's, the programs would talk to their screen reader and
# desktop, and without one D-Bus autolaunch would start a bus that nothing ends.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$tmp/bus" &
started+=($!)
for _ in $(seq 100); do
    [ -s "$tmp/bus" ] && break
    sleep 0.1
done
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$tmp/bus")"
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || { echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

display=""
for n in $(seq 90 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
export XAUTHORITY="$tmp/Xauthority"
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add "$display" MIT-MAGIC-COOKIE-1 "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -auth "$XAUTHORITY" >"$out/xvfb.log" 2>&1 &
started+=($!)
export DISPLAY="$display"
for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done
xwininfo -root >/dev/null

# Every top-level window that is mapped, stamped the moment the X server says so: a watch
# on the root window's children, so no polling stands between the map and its time.
mkfifo "$tmp/maps"
(
    stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
        case "$line" in
        MapNotify*) stamp="$EPOCHREALTIME" ;;
        *"override NO"*)
            if [ -n "${stamp:-}" ]; then
                window="${line#*window }"
                printf '%s %s\n' "$stamp" "${window%%,*}"
                stamp=""
            fi
            ;;
        esac
    done
) >"$tmp/maps" &
started+=($!)
exec 3<"$tmp/maps"
sleep 1 # let the watch take hold before the first program starts

# --- measuring tools ----------------------------------------------------------------------
clk_tck="$(getconf CLK_TCK)"
raw="$out/raw.tsv"
: >"$raw"
note() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$raw"; }

pid="" window="" startup_ms=""
# launch NAME COMMAND...: starts the program and waits for its first window to be mapped.
launch() {
    local name="$1" t0 mapped
    shift
    while read -r -t 0.05 -u 3 _; do :; done # maps left over from before
    t0="$EPOCHREALTIME"
    "$@" >>"$out/$name.log" 2>&1 &
    pid=$!
    started+=("$pid")
    if ! read -r -t 30 -u 3 mapped window; then
        echo "$name: no window was mapped within 30 s" >&2
        exit 1
    fi
    startup_ms="$(awk -v a="$t0" -v b="$mapped" 'BEGIN { printf "%.1f", (b - a) * 1000 }')"
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    unset 'started[-1]' # launch() put it last; it is gone now
}

# CPU seconds used so far by the whole process (all its threads, live or ended), in ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# Times any of its threads has been woken and run: the tell-tale of polling.
wakeups() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }

# cpu_reading PREFIX NAME: CPU use of $pid over IDLE_SECONDS, as % of one core.
cpu_reading() {
    local prefix="$1" name="$2" c0 w0 t0 c1 w1 t1
    c0="$(cpu_ticks "$pid")" w0="$(wakeups "$pid")" t0="$EPOCHREALTIME"
    sleep "$idle_seconds"
    c1="$(cpu_ticks "$pid")" w1="$(wakeups "$pid")" t1="$EPOCHREALTIME"
    note "${prefix}_cpu_pct" "$name" "$(awk -v c="$((c1 - c0))" -v hz="$clk_tck" -v a="$t0" -v b="$t1" \
        'BEGIN { printf "%.3f", c / hz / (b - a) * 100 }')"
    note "${prefix}_wakeups_per_s" "$name" "$(awk -v w="$((w1 - w0))" -v a="$t0" -v b="$t1" \
        'BEGIN { printf "%.2f", w / (b - a) }')"
}

memory_reading() {
    local name="$1"
    awk -v name="$name" '/^Rss:/ { printf "rss_kib\t%s\t%s\n", name, $2 }
                         /^Pss:/ { printf "pss_kib\t%s\t%s\n", name, $2 }' \
        "/proc/$pid/smaps_rollup" >>"$raw"
}

scores="$tmp/Quorvane.sco"
game_cmd=("$game" --speed 1 --seed 1 --score-file "$scores")

note info load_before "$(cut -d' ' -f1-3 /proc/loadavg)"
echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"

# --- (a) start-up, (b) memory, (c) idle CPU ----------------------------------------------
# One start of each first, unmeasured, so that both find their libraries in the page cache.
launch game "${game_cmd[@]}"
stop
launch yardstick "$yardstick"
stop

for run in $(seq "$runs"); do
    # In turns, so that whatever else the machine does falls on both alike. One at a time,
    # so that neither shares the other's library pages (that would lower both PSS).
    for name in game yardstick; do
        if [ "$name" = game ]; then
            launch game "${game_cmd[@]}"
            title=Quorvane
        else
            launch yardstick "$yardstick"
            title=Yardstick
        fi
        if [ "$(xdotool getwindowname "$window")" != "$title" ]; then
            echo "$name: the first window mapped was not \"$title\"" >&2
            exit 1
        fi
        note startup_ms "$name" "$startup_ms"
        sleep 2
        memory_reading "$name"
        if [ "$run" -eq 1 ]; then
            echo "Idle CPU of the $name, ${idle_seconds} s..."
            cpu_reading idle "$name"
        fi
        stop
        echo "Run $run, $name: window mapped after $startup_ms ms"
    done
done

# --- (d) CPU while a match waits for the cup ---------------------------------------------
echo "CPU of the game while the throw-off waits for the cup, ${idle_seconds} s..."
launch game "${game_cmd[@]}" --record "$out/waiting.jsonl"
python3 "$here/bench/play_match.py" "$out/waiting.jsonl" "$window" --until cup --timeout 60
sleep 1
cpu_reading waiting game
stop

# --- (e) how late the timed waits end in a match -----------------------------------------
echo "Playing the throw-off and $match_rounds rounds for the timer lateness..."
launch game "${game_cmd[@]}" --record "$out/match.jsonl"
python3 "$here/bench/play_match.py" "$out/match.jsonl" "$window" --rounds "$match_rounds" --timeout 300
stop
python3 "$here/bench/wait_lateness.py" "$out/match.jsonl" >"$out/lateness.json"

note info load_after "$(cut -d' ' -f1-3 /proc/loadavg)"
note info cpus "$(nproc) x $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
note info qt "$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown)"
note info date "$(date -u '+%Y-%m-%d %H:%M UTC')"
note info runs "$runs"
note info idle_seconds "$idle_seconds"
note info rounds "$match_rounds"
note info game_stderr "$(sort -u "$out/game.log" | tr '\n' ' ')"

python3 "$here/bench/report.py" "$raw" "$out/lateness.json" "$here/bench/last-run.md"
