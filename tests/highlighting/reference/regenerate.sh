#!/usr/bin/env bash
# Rewrites the expected token dumps (<input>.tokens) from the current engine, for review:
#   tests/highlighting/reference/regenerate.sh [BUILD_DIR]
# then read `git diff tests/highlighting/reference` before committing the new dumps.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target highlighting_tests >/dev/null
OSTINEL_REGENERATE_REFERENCES=1 "$build/bin/highlighting_tests" \
    --gtest_filter='Inputs/ReferenceFiles.*' >/dev/null
git -C "$root" --no-pager diff --stat -- "$here" || true
echo "regenerated: $(ls "$here"/*.tokens | wc -l) dumps in $here"
