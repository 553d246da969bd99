#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Quorvane needs on Debian 12 (only what is missing), then configures and
# builds it. With --tests it installs what the tests add as well (scripts/packages/).
# Usage: scripts/setup.sh [--tests] BUILD_DIR [extra cmake arguments...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lists=(--list "$here/scripts/packages/game.list")
if [ "${1:-}" = --tests ]; then
    lists+=(--list "$here/scripts/packages/tests.list")
    shift
fi
bash "$here/scripts/install-missing.sh" "${lists[@]}"

build="${1:?build directory}"
shift
cmake -S "$here" -B "$build" "$@"
cmake --build "$build" -j"$(nproc)"
