#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the raw numbers of bench/measure.sh into the table that the README quotes.

    report.py RAW_TSV LATENESS_JSON MARKDOWN_OUT

RAW_TSV holds lines "quantity<TAB>program<TAB>value" (program "game" or "yardstick"; the
quantity "info" carries notes about the run). Prints the table and writes it, with the
notes, as markdown.
"""
import json
import statistics
import sys

MIB = 1024.0  # the readings are in KiB

# The targets the program is held to.
STARTUP_RATIO = 1.3  # start-up within 1.3 x the yardstick's
EXTRA_PSS_MIB = 20  # memory within the yardstick's + 20 MiB
IDLE_CPU_PCT = 0.2  # idle under 0.2 % of one core
LATENESS_P99_MS = 3  # timed waits end within 3 ms, 99 times in 100


def read_raw(path):
    values, info = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            quantity, program, value = line.rstrip("\n").split("\t", 2)
            if quantity == "info":
                info[program] = value
            else:
                values.setdefault((quantity, program), []).append(float(value))
    return values, info


def fmt(value, digits=1):
    return "—" if value is None else f"{value:.{digits}f}"


def ratio(game, yardstick):
    return "—" if game is None or not yardstick else f"{game / yardstick:.2f}"


def met(ok):
    return "—" if ok is None else ("yes" if ok else "**no**")


def main():
    raw_path, lateness_path, out_path = sys.argv[1:4]
    values, info = read_raw(raw_path)
    with open(lateness_path, encoding="utf-8") as f:
        lateness = json.load(f)

    def median(quantity, program, scale=1.0):
        readings = values.get((quantity, program))
        return statistics.median(readings) / scale if readings else None

    rows = []

    start_g, start_y = median("startup_ms", "game"), median("startup_ms", "yardstick")
    rows.append((f"start-up to first window mapped, median of {info.get('runs', '?')} (ms)",
                 fmt(start_g, 0), fmt(start_y, 0), ratio(start_g, start_y),
                 f"≤ {STARTUP_RATIO} × yardstick",
                 met(start_g <= STARTUP_RATIO * start_y)))

    rss_g, rss_y = median("rss_kib", "game", MIB), median("rss_kib", "yardstick", MIB)
    rows.append(("memory 2 s after the window maps: RSS (MiB)", fmt(rss_g), fmt(rss_y),
                 ratio(rss_g, rss_y), "—", "—"))
    pss_g, pss_y = median("pss_kib", "game", MIB), median("pss_kib", "yardstick", MIB)
    rows.append(("memory 2 s after the window maps: PSS (MiB)", fmt(pss_g), fmt(pss_y),
                 ratio(pss_g, pss_y), f"≤ yardstick + {EXTRA_PSS_MIB} MiB",
                 met(pss_g <= pss_y + EXTRA_PSS_MIB)))

    seconds = info.get("idle_seconds", "?")
    idle_g, idle_y = median("idle_cpu_pct", "game"), median("idle_cpu_pct", "yardstick")
    rows.append((f"CPU idle: title screen / bare window, over {seconds} s (% of a core)",
                 fmt(idle_g, 2), fmt(idle_y, 2), ratio(idle_g, idle_y), f"< {IDLE_CPU_PCT} %",
                 met(idle_g < IDLE_CPU_PCT)))
    wait_g = median("waiting_cpu_pct", "game")
    rows.append((f"CPU in a match waiting for the cup click, over {seconds} s (% of a core; "
                 "yardstick idle)", fmt(wait_g, 2), fmt(idle_y, 2), ratio(wait_g, idle_y),
                 f"< {IDLE_CPU_PCT} %", met(wait_g < IDLE_CPU_PCT)))
    wake_g, wake_y = (median("idle_wakeups_per_s", "game"),
                      median("idle_wakeups_per_s", "yardstick"))
    rows.append(("thread wake-ups per second, idle", fmt(wake_g), fmt(wake_y),
                 ratio(wake_g, wake_y), "—", "—"))
    wake_w = median("waiting_wakeups_per_s", "game")
    rows.append(("thread wake-ups per second, waiting for the cup", fmt(wake_w), fmt(wake_y),
                 ratio(wake_w, wake_y), "—", "—"))

    count = lateness.get("count", 0)
    rows.append((f"lateness of the shake and tumble waits, median ({count} waits, ms)",
                 fmt(lateness.get("median"), 0), "—", "—", "—", "—"))
    p99 = lateness.get("p99")
    rows.append(("lateness of the shake and tumble waits, 99th percentile (ms)", fmt(p99, 0),
                 "—", "—", f"≤ {LATENESS_P99_MS} ms",
                 met(None if p99 is None else p99 <= LATENESS_P99_MS)))
    rows.append(("lateness of the shake and tumble waits, worst (ms)",
                 fmt(lateness.get("max"), 0), "—", "—", "—", "—"))
    long = lateness.get("long", {})
    long_p99 = long.get("p99")
    rows.append((f"lateness of the 1–3 s pauses, 99th percentile ({long.get('count', 0)} "
                 "waits, ms)", fmt(long_p99, 0), "—", "—", f"≤ {LATENESS_P99_MS} ms",
                 met(None if long_p99 is None else long_p99 <= LATENESS_P99_MS)))

    header = ("quantity", "game", "yardstick", "game / yardstick", "target", "met?")
    table = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    table += ["| " + " | ".join(row) + " |" for row in rows]

    kinds = ", ".join(
        f"{kind} {s['count']} waits, median {s['median']}, p99 {s['p99']}, max {s['max']}"
        for kind, s in lateness.get("by_kind", {}).items() if s.get("count"))
    notes = [
        f"- Run: {info.get('date', '?')} on {info.get('cpus', '?')}; Qt {info.get('qt', '?')}; "
        "under Xvfb, no window manager, one program at a time.",
        f"- Load average (1, 5, 15 min) before: {info.get('load_before', '?')}; "
        f"after: {info.get('load_after', '?')}.",
        "- Start-up: from the launch to the X server's MapNotify of the first top-level "
        "window. Memory: /proc/PID/smaps_rollup. CPU: utime + stime from /proc/PID/stat; "
        "wake-ups: context switches of all threads.",
        f"- Lateness: the game's own recording at --speed 1, throw-off and "
        f"{info.get('rounds', '?')} rounds; actual minus nominal gap of the cup shake's "
        "waits and the dice's 50 ms tumble steps, in whole ms on the game's clock "
        f"(±1 ms of rounding). By kind: {kinds}.",
        "- The 1–3 s pauses between turns are told by their length alone (a gap with no click "
        "in it, up to 20 ms longer than 1000, 1200, 1500, 2000, 2500 or 3000 ms); "
        f"median {long.get('median', '—')}, worst {long.get('max', '—')} ms.",
    ]
    if info.get("game_stderr", "").strip():
        notes.append(f"- The game said on stderr: `{info['game_stderr'].strip()}`")

    text = "\n".join([*table, "", *notes, ""])
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("# Quorvane against the yardstick\n\n"
                "Written by bench/measure.sh; the last run on the machine it names.\n\n" + text)
    print(text)


if __name__ == "__main__":
    main()
