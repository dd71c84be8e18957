#!/usr/bin/env bash
# Formats the server's C++ sources with clang-format (.clang-format beside
# this folder); --check only reports files that differ.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mapfile -t files < <(cd "$here" && find src tests/unit fuzz windows -name '*.cpp' -o -name '*.hpp' | sort)
cd "$here"
if [[ "${1:-}" == "--check" ]]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
