#!/usr/bin/env bash
# The suite's AppStream metadata passes appstreamcli without network checks, and every
# desktop entry it launches exists.
set -uo pipefail
dir=$1
if ! command -v appstreamcli >/dev/null; then
    echo "SKIP: appstreamcli is not installed (Debian package appstream)"
    exit 77
fi
status=0
for file in "$dir"/*.metainfo.xml; do
    appstreamcli validate --no-net "$file" || status=1
    for id in $(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$file"); do
        [ -f "$dir/$id" ] || { echo "FAIL: $file launches $id, which is missing"; status=1; }
    done
done
exit $status
