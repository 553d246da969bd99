#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's two commands as a new user would, on a Debian 12 that has never seen the
# project: builds a minimal root (debootstrap --variant=minbase bookworm) from this machine's
# own Debian mirror, clones this repository's committed HEAD into it (uncommitted changes are
# not tried) and runs the two commands exactly as the README writes them, as root:
#   1. with QT_QPA_PLATFORM=offscreen and --record: passes when the game's recording shows its
#      first screen; the game is then ended with SIGTERM and must write its end line. The
#      command must install no package that only the tests or the packaging need.
#   2. must exit 0.
# Prints, for each command, how long it took and how many packages (and MiB) it installed.
# Slow (the second command builds the game twice, once under AddressSanitizer): not part of the
# test command. Run it before changing the set-up, the package lists or the test tiers.
#
# Needs: root; debootstrap, git and util-linux (installed when missing); the network to this
# machine's Debian mirror; about 8 GiB free in WORK_DIR.
#
# Usage: scripts/fresh-check.sh [--keep] [WORK_DIR]
#   WORK_DIR (default: a new /var/tmp/quorvane-fresh.XXXXXX) keeps the logs and summary.txt;
#   the root in WORK_DIR/root is removed at the end unless --keep is given.
# Bounds (seconds): FRESH_PLAY_BOUND (default 5400) for the first command to show the game's
# first screen, FRESH_TEST_BOUND (default 10800) for the second command.
set -euo pipefail
export LC_ALL=C # sort, join and comm agree on the order

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
play_bound="${FRESH_PLAY_BOUND:-5400}"
test_bound="${FRESH_TEST_BOUND:-10800}"

# ---- inside a private mount namespace (see the end of this file): the check itself --------
if [ "${1:-}" = --inside ]; then
    work="$2" root="$2/root"
    shift 2
    mounted=()
    in_root_pids() {
        local p
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
        done
        return 0
    }
    cleanup() {
        # Whatever is still running in the root was started by this check.
        local pids
        pids="$(in_root_pids)"
        if [ -n "$pids" ]; then
            kill -TERM $pids 2>/dev/null || true
            sleep 2
            pids="$(in_root_pids)"
            [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
        fi
        local i
        for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
            umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
        done
    }
    trap cleanup EXIT
    trap 'exit 130' INT TERM

    mount_in_root() { # mount_in_root TARGET MOUNT_ARGUMENTS...
        local target="$root/$1"
        shift
        mkdir -p "$target"
        mount "$@" "$target"
        mounted+=("$target")
    }
    mount_in_root proc -t proc proc
    mount_in_root sys -t sysfs sysfs
    mount_in_root dev --bind /dev
    mount_in_root dev/pts --bind /dev/pts
    mount_in_root dev/shm -t tmpfs -o mode=1777,nosuid,nodev shm

    # As a user at a console: a plain environment, nothing of this machine's session.
    in_root() {
        chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    }
    installed() { # the installed packages: NAME SIZE_KIB
        in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Installed-Size}\n' |
            awk '$1 == "ii" { print $2, $3 }' | sort
    }
    mmss() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }
    # added BEFORE AFTER: "N packages, M MiB" that AFTER has and BEFORE had not.
    added() {
        join -v 2 "$1" "$2" | awk '{ n++; k += $2 } END { printf "%d packages, %d MiB", n, k / 1024 }'
    }

    clone=/root/quorvane
    mapfile -t commands < <(awk '/^```sh$/ && !seen { inside = 1; seen = 1; next }
        inside && /^```$/ { exit }
        inside { sub(/[[:space:]]*#.*/, ""); if ($0 != "") print }' "$root$clone/README.md")
    if [ "${#commands[@]}" -ne 2 ]; then
        echo "fresh-check: the README's first sh block holds ${#commands[@]} commands, not 2" >&2
        exit 1
    fi
    summary="$work/summary.txt"
    : >"$summary"
    failed=0

    # 1. The first command, the game up to its first screen.
    installed >"$work/packages-0"
    record="$clone/first-start.jsonl"
    echo "== 1: ${commands[0]} (offscreen, --record $record; log: $work/command1.log)"
    start=$(date +%s)
    setsid chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb QT_QPA_PLATFORM=offscreen \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd $clone && exec ${commands[0]} --record $record" \
        </dev/null >"$work/command1.log" 2>&1 &
    game=$!
    up=no
    while kill -0 "$game" 2>/dev/null && (($(date +%s) - start < play_bound)); do
        if grep -qs '"ev":"screen"' "$root$record"; then
            up=yes
            break
        fi
        sleep 1
    done
    took1=$(($(date +%s) - start))
    sleep 3 # the game plays on a moment: its first screen was no accident
    ended=no
    alive=no
    if [ "$up" = yes ] && kill -0 "$game" 2>/dev/null; then
        alive=yes
        kill -TERM "$game"
        for _ in $(seq 300); do
            kill -0 "$game" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$game" 2>/dev/null || ended=yes
    fi
    kill -KILL -- -"$game" 2>/dev/null || true
    wait "$game" || true
    installed >"$work/packages-1"
    result1=PASS
    if [ "$up" != yes ]; then
        result1="FAIL (no first screen in the recording)"
    elif [ "$alive" != yes ]; then
        result1="FAIL (the game ended by itself after its first screen)"
    elif [ "$ended" != yes ] || ! grep -q '"ev":"end"' "$root$record"; then
        result1="FAIL (the game did not end on SIGTERM with its end line)"
    fi
    # Nothing that only the tests or the packaging need: the game's list names none of theirs,
    # and of their packages the command added only those the game's own pull in (apt marks
    # those as installed automatically; a package asked for by name is marked manual).
    lists="$root$clone/scripts/packages"
    names() { sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$@" | sort -u; }
    others="$(names "$lists/tests.list" "$lists/packaging.list")"
    shared="$(comm -12 <(names "$lists/game.list") <(echo "$others") | tr '\n' ' ')"
    added1="$(join -v 2 "$work/packages-0" "$work/packages-1" | awk '{ print $1 }')"
    manual="$(in_root apt-mark showmanual | sort)"
    foreign="$(comm -12 <(echo "$others") <(echo "$added1"))"
    asked="$(comm -12 <(echo "$foreign") <(echo "$manual") | tr '\n' ' ')"
    pulled="$(comm -23 <(echo "$foreign") <(echo "$manual") | tr '\n' ' ')"
    if [ -n "$shared" ]; then
        result1="FAIL (the game's list names test or packaging packages: $shared)"
    elif [ -n "$asked" ]; then
        result1="FAIL (installed test or packaging packages: $asked)"
    fi
    [ -z "$pulled" ] || echo "   also used by the tests, pulled in by the game's own packages: $pulled"
    [ "$result1" = PASS ] || failed=1
    echo "${commands[0]}: $result1; $(mmss "$took1") to the first screen; added $(added "$work/packages-0" "$work/packages-1")" |
        tee -a "$summary"

    # 2. The second command, every test.
    echo "== 2: ${commands[1]} (log: $work/command2.log)"
    start=$(date +%s)
    result2=PASS
    timeout --kill-after=60 "$test_bound" chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd $clone && ${commands[1]}" </dev/null >"$work/command2.log" 2>&1 ||
        result2="FAIL (exit $?)"
    took2=$(($(date +%s) - start))
    installed >"$work/packages-2"
    [ "$result2" = PASS ] || failed=1
    tests="$(grep -E '^[0-9]+% tests passed' "$work/command2.log" | tr '\n' ';' || true)"
    echo "${commands[1]}: $result2; $(mmss "$took2"); added $(added "$work/packages-1" "$work/packages-2"); ${tests:-no test summary}" |
        tee -a "$summary"
    exit "$failed"
fi

# ---- outside: the root, then the check in a mount namespace of its own -----------------------
keep=no
if [ "${1:-}" = --keep ]; then
    keep=yes
    shift
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-check: run as root (debootstrap, chroot and mount need it)" >&2
    exit 2
fi
bash "$here/scripts/install-missing.sh" debootstrap git util-linux
work="$(realpath -m "${1:-$(mktemp -d /var/tmp/quorvane-fresh.XXXXXX)}")"
root="$work/root"
if [ -e "$root" ]; then
    echo "fresh-check: $root is there already; give a new WORK_DIR" >&2
    exit 2
fi
mkdir -p "$work"

# This machine's Debian sources for bookworm and its updates, as "URI SUITE COMPONENTS...",
# from one-line .list files and deb822 .sources files alike.
debian_sources() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed 's/#.*//' "$f" | awk '$1 == "deb" {
            i = 2
            if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            line = $i; for (j = i + 1; j <= NF; j++) line = line " " $j; print line }'
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'function flush(   n, m, a, b, u, s) {
                if (types ~ /(^| )deb( |$)/ && enabled != "no") {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) print u[a], s[b], comps
                }
                types = uris = suites = comps = ""; enabled = "yes"
            }
            BEGIN { enabled = "yes" }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            /^[A-Za-z-]+:/ {
                key = tolower($1); sub(/:$/, "", key); $1 = ""; value = $0; sub(/^ +/, "", value)
                if (key == "types") types = value
                else if (key == "uris") uris = value
                else if (key == "suites") suites = value
                else if (key == "components") comps = value
                else if (key == "enabled") enabled = tolower(value)
            }
            END { flush() }' "$f"
    done
}
sources="$(debian_sources | awk '$2 ~ /^bookworm(-|$)/')"
mirror="$(awk '$2 == "bookworm" { print $1; exit }' <<<"$sources")"
if [ -z "$mirror" ]; then
    echo "fresh-check: no Debian 12 (bookworm) source in /etc/apt/sources.list{,.d}" >&2
    exit 2
fi

finish() {
    local status=$?
    if grep -qF " $root/" /proc/self/mountinfo; then
        echo "fresh-check: something is still mounted under $root; left as it is" >&2
    elif [ "$keep" = no ] && [ -d "$root" ]; then
        rm -rf --one-file-system "$root"
    fi
    echo "fresh-check: logs and summary in $work"
    exit "$status"
}
trap finish EXIT

echo "== a minimal Debian 12 root in $root"
start=$(date +%s)
unshare --mount --propagation private -- \
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
    tail -20 "$work/debootstrap.log" >&2
    exit 1
}
awk '{ print "deb", $0 }' <<<"$sources" >"$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# No service starts inside a root that is not a running system (apt asks this first).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
echo "   $(($(date +%s) - start)) s, $(chroot "$root" dpkg-query -W | wc -l) packages"

head="$(git -C "$here" rev-parse HEAD)"
echo "== clone of $head"
git clone --quiet --no-hardlinks "$here" "$root/root/quorvane"
git -C "$root/root/quorvane" checkout --quiet "$head"

# The mounts live in a mount namespace of their own: they go with it whatever happens, and
# never reach this machine's own /dev.
unshare --mount --propagation private -- bash "$here/scripts/fresh-check.sh" --inside "$work"
