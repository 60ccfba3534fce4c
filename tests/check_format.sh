#!/usr/bin/env bash
# Fails on a source file that clang-format would change. Other versions than 14 format a few constructs
# differently, so without it this says so and counts as skipped, with 77.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! clang_format=$(command -v clang-format-14); then
    echo "Skipped: clang-format-14 is not installed"
    exit 77
fi
find src tests benchmarks \( -name '*.h' -o -name '*.cpp' \) -exec "$clang_format" --dry-run --Werror {} +
