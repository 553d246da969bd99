#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Orca screen reader on a whole match played by a blind player (AT-SPI actions and keys
# only, on a private Xvfb desktop) and lists what Orca spoke, with the figures: throws, holds and
# round results made, told to the screen reader and spoken. Not part of the test command: a
# whole match takes a few minutes.
#
#   scripts/orca-match.sh [BUILD_DIR] [--speed F] [--seed N] [--report FILE]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-dev}"
shift || true
exec /usr/bin/python3 "$here/tests/a11y/play_match.py" --game "$build/quorvane" --rounds 20 \
    --orca --speed 1.5 "$@"
