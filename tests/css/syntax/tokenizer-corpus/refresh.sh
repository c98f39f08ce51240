#!/bin/sh
# Fetches the token-level test corpus from the npm registry and writes it as plain JSON:
#   tests/css/syntax/tokenizer-corpus/refresh.sh [VERSION]
set -eu
version=${1:-1.4.0}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack --silent "@rmenke/css-tokenizer-tests@$version" >/dev/null && tar xzf ./*.tgz)
node -e '
const { testCorpus } = require(process.argv[1]);
process.stdout.write(JSON.stringify(testCorpus, null, 0) + "\n");
' "$tmp/package/index.cjs" >"$here/corpus.json"
sed -i "s/^Version: .*/Version: $version/" "$here/README.md"
