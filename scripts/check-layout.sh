#!/bin/bash
# Checks that every source file follows .clang-format. The layout of a file depends on the
# formatter's version: the check runs with the version the project is formatted with (Debian's),
# and is skipped (exit 77) with another or without one.
set -uo pipefail
cd "$(dirname "$0")/.."
wanted=14
formatter=$(command -v clang-format-$wanted || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "clang-format is not installed: layout not checked."
  exit 77
fi
version=$("$formatter" --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
if [ "$version" != "$wanted" ]; then
  echo "clang-format $version is not the project's ($wanted): layout not checked."
  exit 77
fi
mapfile -t files < <(find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) | sort)
"$formatter" --dry-run --Werror "${files[@]}"
