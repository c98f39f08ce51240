#!/usr/bin/env bash
# Builds the highlighting benchmark corpus from npm packages:
#   bench/highlighting/make-corpus.sh [OUT_DIR]      (default: build/highlighting-corpus)
#
#   css-10mb.css        plain and minified stylesheets of bootstrap 5, bulma, normalize.css,
#                       animate.css and Font Awesome, concatenated to about 10 MB
#   html-10mb.html      pages with markup, style blocks (the stylesheets above) and script
#                       blocks (bootstrap's and jQuery's scripts), about 10 MB
#   minified-5mb.css    the minified stylesheets on one single line of about 5 MB
#   css-50mb.css        css-10mb.css five times
#   plain-10mb.css      only the plain (unminified) stylesheets, repeated to about 10 MB:
#                       ordinary hand-written style sheets, short lines
#   plain-50mb.css      plain-10mb.css five times
#   plain-500mb.css     plain-10mb.css fifty times (only with --large: for memory runs)
#
# Versions are pinned so the figures can be reproduced. Needs npm and node. Without npm
# the plain corpus is made from the stylesheets Debian packages ship (libjs-bootstrap5,
# fonts-font-awesome, node-normalize.css; installed when missing) and, failing that, from
# generated rules; the other files need npm.
set -euo pipefail

large=0
if [ "${1:-}" = "--large" ]; then
    large=1
    shift
fi

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/build/highlighting-corpus}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

packages=(bootstrap@5.3.9 bulma@1.0.4 normalize.css@8.0.1 animate.css@4.1.1
          @fortawesome/fontawesome-free@7.3.1 jquery@3.8.0)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
MB=$((1024 * 1024))

# Repeats FILES... into OUT until it holds SIZE bytes, cut at the end of a line.
repeat_to() {
    local out="$1" size="$2"
    shift 2
    : >"$out.tmp"
    while [ "$(stat -c %s "$out.tmp")" -lt "$size" ]; do
        for f in "$@"; do
            cat "$f" >>"$out.tmp"
            printf '\n' >>"$out.tmp"
        done
    done
    head -c "$size" "$out.tmp" | sed '$ d' >"$out"
    rm -f "$out.tmp"
}

# The larger plain files, made from plain-10mb.css.
plain_larger() {
    for i in 1 2 3 4 5; do cat "$out/plain-10mb.css"; done >"$out/plain-50mb.css"
    if [ "$large" = 1 ]; then
        for i in $(seq 10); do cat "$out/plain-50mb.css"; done >"$out/plain-500mb.css"
    fi
}

# Without npm: the plain corpus from Debian's packaged stylesheets, or generated rules.
if ! command -v npm >/dev/null 2>&1 || ! npm pack --silent "${packages[@]}" >/dev/null 2>&1; then
    echo "npm packages unavailable: plain corpus from Debian packages" >&2
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    debs=(libjs-bootstrap5 fonts-font-awesome node-normalize.css)
    if ! dpkg -s "${debs[@]}" >/dev/null 2>&1; then
        $SUDO apt-get update -qq || true
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
            "${debs[@]}" >/dev/null || true
    fi
    found=()
    for f in /usr/share/javascript/bootstrap5/css/bootstrap.css \
             /usr/share/fonts-font-awesome/css/font-awesome.css \
             /usr/share/nodejs/normalize.css/normalize.css; do
        [ -f "$f" ] && found+=("$f")
    done
    if [ "${#found[@]}" -eq 0 ]; then
        echo "no packaged stylesheets either: generated rules" >&2
        for i in $(seq 2000); do
            printf '.block-%d > a:hover,\n#item-%d .title::before {\n' "$i" "$i"
            printf '  color: #%06x;\n  margin: %dpx 0 %d.5em;\n' $((i * 7919 % 16777216)) $((i % 40)) $((i % 7))
            printf '  font-family: "Helvetica Neue", Arial, sans-serif;\n'
            printf '  /* rule %d */\n  background: url(img/b%d.png) no-repeat;\n}\n\n' "$i" "$i"
        done >"$work/generated.css"
        found=("$work/generated.css")
    fi
    repeat_to "$out/plain-10mb.css" $((10 * MB)) "${found[@]}"
    plain_larger
    ls -l "$out"
    exit 0
fi
for tgz in *.tgz; do
    mkdir -p "x/${tgz%.tgz}"
    tar -xzf "$tgz" -C "x/${tgz%.tgz}"
done

pkg() { ls -d x/"$1"*/package; }
plain=(
    "$(pkg bootstrap)/dist/css/bootstrap.css"
    "$(pkg bulma)/css/bulma.css"
    "$(pkg normalize)/normalize.css"
    "$(pkg animate)/animate.css"
    "$(pkg fortawesome)/css/all.css"
)
minified=(
    "$(pkg bootstrap)/dist/css/bootstrap.min.css"
    "$(pkg bulma)/css/bulma.min.css"
    "$(pkg animate)/animate.min.css"
    "$(pkg fortawesome)/css/all.min.css"
)
scripts=(
    "$(pkg bootstrap)/dist/js/bootstrap.js"
    "$(pkg jquery)/dist/jquery.js"
)

# Stylesheets, plain and minified, repeated until the corpus reaches 10 MB.
: >"$work/all.css"
for f in "${plain[@]}" "${minified[@]}"; do
    cat "$f" >>"$work/all.css"
    printf '\n' >>"$work/all.css"
done
: >"$out/css-10mb.css"
while [ "$(stat -c %s "$out/css-10mb.css")" -lt $((10 * MB)) ]; do
    cat "$work/all.css" >>"$out/css-10mb.css"
done
# Cut at 10 MB, at the end of a line so no character is cut in two.
head -c $((10 * MB)) "$out/css-10mb.css" | sed '$ d' >"$work/cut.css"
mv "$work/cut.css" "$out/css-10mb.css"

# One line of minified stylesheets, about 5 MB.
: >"$out/minified-5mb.css"
while [ "$(stat -c %s "$out/minified-5mb.css")" -lt $((5 * MB)) ]; do
    cat "${minified[@]}" | tr -d '\r\n' >>"$out/minified-5mb.css"
done

for i in 1 2 3 4 5; do cat "$out/css-10mb.css"; done >"$out/css-50mb.css"

# Plain stylesheets only, as people write them: no minified file in the mix.
repeat_to "$out/plain-10mb.css" $((10 * MB)) "${plain[@]}"
plain_larger

# Pages: generated markup around style and script blocks taken from the packages.
node - "$out/html-10mb.html" "$((10 * MB))" "$work/all.css" "${scripts[@]}" <<'NODE'
const fs = require('fs');
const [outPath, size, cssPath, ...jsPaths] = process.argv.slice(2);
const css = fs.readFileSync(cssPath, 'utf8');
const js = jsPaths.map(p => fs.readFileSync(p, 'utf8')).join('\n');
const words = ('lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ' +
    'incididunt ut labore et dolore magna aliqua Пример текста на русском языке').split(' ');
let seed = 12345;
const rnd = n => { seed = (seed * 1103515245 + 12345) & 0x7fffffff; return seed % n; };
const sentence = n => Array.from({length: n}, () => words[rnd(words.length)]).join(' ');
// A slice of about len characters from one block boundary to another (a blank line in
// scripts, a closing brace in stylesheets), with any comment it leaves open closed.
function cut(s, len, boundary) {
    let a = s.indexOf(boundary, rnd(Math.max(1, s.length - len)));
    a = a < 0 ? 0 : a + boundary.length;
    let b = s.indexOf(boundary, a + len);
    b = b < 0 ? s.length : b + boundary.length;
    let piece = s.slice(a, b);
    const opened = piece.split('/*').length - piece.split('*/').length;
    if (opened > 0) piece += ' */';
    return piece;
}
function page(i) {
    let h = `<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n` +
        `<title>Page ${i} &mdash; ${sentence(3)}</title>\n<style type="text/css">\n` +
        cut(css, 8000 + rnd(16000), '}').replace(/<\/style/gi, '') + '\n</style>\n</head>\n<body>\n';
    for (let s = 0; s < 6 + rnd(6); s++) {
        h += `<!-- section ${s} -->\n<div class="section s${s}" id="sec-${i}-${s}">\n` +
            `<h2>${sentence(4)}</h2>\n<p>${sentence(30)} &amp; <a href="page${rnd(99)}.html" ` +
            `title="${sentence(2)}">${sentence(2)}</a> <b>${sentence(3)}</b>&nbsp;${sentence(12)}</p>\n` +
            `<img src="img/p${rnd(50)}.png" alt="${sentence(2)}" width="${rnd(800)}">\n` +
            `<table class="table"><thead><tr><th>${sentence(1)}</th><th>${sentence(1)}</th></tr></thead>\n` +
            `<tbody><tr><td>${rnd(1000)}</td><td>${sentence(3)}</td></tr></tbody></table>\n` +
            `<form action="/s" method="post"><label>${sentence(1)}</label><input type="text" name="q">` +
            `<select><option>${sentence(1)}</option></select><button>${sentence(1)}</button></form>\n</div>\n`;
    }
    h += '<script type="text/javascript">\n' + cut(js, 10000 + rnd(30000), '\n\n').replace(/<\/script/gi, '') +
        '\n</script>\n</body>\n</html>\n';
    return h;
}
let outText = '';
for (let i = 0; outText.length < size; i++) outText += page(i);
// Cut at the size, at the end of a line so no character is cut in two.
const bytes = Buffer.from(outText, 'utf8').subarray(0, Number(size));
fs.writeFileSync(outPath, bytes.subarray(0, bytes.lastIndexOf(10) + 1));
NODE

ls -l "$out"
