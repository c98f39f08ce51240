#!/usr/bin/env bash
# Refreshes the vendored grammar data from the npm registry. Run by hand (it needs npm and
# node and the network); the build only reads what this script leaves in third_party/.
#   stylesheet-editor/css/data/refresh-data.sh [MDN_DATA_VERSION [CSS_TREE_VERSION [BCD_VERSION]]]
# After a refresh: build, run tests/css, and update the versions in README.md.
set -euo pipefail

MDN_DATA_VERSION=${1:-2.39.0}
CSS_TREE_VERSION=${2:-3.2.1}
BCD_VERSION=${3:-$(npm view @mdn/browser-compat-data version)}

here=$(cd "$(dirname "$0")" && pwd)
out=$here/third_party
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unpack() { # NAME@VERSION FOLDER
    mkdir -p "$work/$2"
    (cd "$work" && npm pack --silent "$1" >/dev/null)
    tar xzf "$work"/*.tgz -C "$work/$2" --strip-components=1
    rm "$work"/*.tgz
}

unpack "mdn-data@$MDN_DATA_VERSION" mdn-data
unpack "css-tree@$CSS_TREE_VERSION" css-tree
unpack "@mdn/browser-compat-data@$BCD_VERSION" bcd

rm -rf "$out/mdn-data" "$out/css-tree" "$out/browser-compat-data"
mkdir -p "$out/mdn-data/css" "$out/css-tree" "$out/browser-compat-data"

cp "$work/mdn-data/LICENSE" "$work/mdn-data/package.json" "$out/mdn-data/"
for f in at-rules functions properties selectors syntaxes types units; do
    cp "$work/mdn-data/css/$f.json" "$out/mdn-data/css/"
done

cp "$work/css-tree/LICENSE" "$work/css-tree/package.json" "$work/css-tree/data/patch.json" "$out/css-tree/"
# mdn-data's units.json lacks the newer units (dvh, svh, cq*): take css-tree's list.
node --input-type=module -e "
import * as units from '$work/css-tree/lib/lexer/units.js';
const groups = {};
for (const [k, v] of Object.entries(units)) if (Array.isArray(v)) groups[k] = v;
process.stdout.write(JSON.stringify(groups, null, 1) + '\n');
" > "$out/css-tree/units.json"

cp "$work/bcd/LICENSE" "$out/browser-compat-data/"
node "$here/extract-chromium-versions.mjs" "$work/bcd/data.json" "$BCD_VERSION" \
    > "$out/browser-compat-data/chromium-versions.json"

echo "refreshed: mdn-data $MDN_DATA_VERSION, css-tree $CSS_TREE_VERSION, browser-compat-data $BCD_VERSION"
