#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a C++ source is not as clang-format (the root's .clang-format)
# would write it. Usage: scripts/check-format.sh [SOURCE_DIR]
set -euo pipefail
here="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
cd "$here"
bad=()
while IFS= read -r -d '' file; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || bad+=("$file")
done < <(find . -path './build*' -prune -o -path './.git' -prune -o -path './debian' -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print0)
if ((${#bad[@]})); then
    printf 'not formatted (clang-format -i FILE): %s\n' "${bad[@]}"
    exit 1
fi
echo "all C++ sources formatted"
