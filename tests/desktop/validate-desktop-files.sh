#!/usr/bin/env bash
# Every desktop entry passes desktop-file-validate without errors or warnings (hints are
# allowed), names an icon that exists as SVG and in every PNG size, and has Russian and
# English names and comments.
set -uo pipefail
dir=$1
if ! command -v desktop-file-validate >/dev/null; then
    echo "SKIP: desktop-file-validate is not installed (Debian package desktop-file-utils)"
    exit 77
fi
status=0
for entry in "$dir"/*.desktop; do
    out=$(desktop-file-validate "$entry" 2>&1)
    rc=$?
    if [ $rc -ne 0 ] || grep -qE ': (error|warning):' <<<"$out"; then
        echo "FAIL: $entry"; echo "$out"; status=1
    fi
    for key in 'Name' 'Name\[ru\]' 'Comment' 'Comment\[ru\]' 'Categories' 'Icon'; do
        grep -qE "^$key=." "$entry" || { echo "FAIL: $entry has no $key"; status=1; }
    done
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for file in "icons/$icon.svg" "icons/16x16/$icon.png" "icons/32x32/$icon.png" "icons/48x48/$icon.png"; do
        [ -s "$dir/$file" ] || { echo "FAIL: $entry: icon file $file is missing"; status=1; }
    done
done
[ $status -eq 0 ] && echo "desktop entries: all valid"
exit $status
