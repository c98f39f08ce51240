#!/usr/bin/env bash
# Takes the README's screenshots: starts each program on its own Xvfb screen, brings it to
# a typical state and writes docs/ostinel.png, docs/tintrel.png and docs/gradient.png, or
# in English docs/en/ostinel.png, docs/en/tintrel.png and docs/en/gradient.png.
#
#   scripts/screenshots.sh [BIN_DIR] [ru|en]      (default: build/bin, ru)
#
# Needs xvfb-run, xdotool, xwininfo and ImageMagick's import (scripts/install-deps.sh).
# Settings go to a temporary folder, never the user's.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$here/build/bin}" && pwd)
language=${2:-ru}
out=$here/docs
[ "$language" = en ] && out=$here/docs/en

if [ -z "${VERBASK_SCREENSHOT_INNER:-}" ]; then
    export VERBASK_SCREENSHOT_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$bin" "$language"
fi

# The desktop's language, as the programs read it (no locale needs to be installed).
unset LANGUAGE LC_ALL LC_MESSAGES
case $language in
en)
    export LANG=en_US.UTF-8
    gradient_title="Text Gradient Designer"
    heading="Page heading"
    note="A paragraph of class note: a margin and a coloured bar on the left."
    plain="A plain paragraph with a <a href=\"#\">link</a>."
    ;;
*)
    export LANG=ru_RU.UTF-8
    gradient_title="Дизайнер текстового градиента"
    heading="Заголовок страницы"
    note="Абзац с классом note: отступ и цветная черта слева."
    plain="Обычный абзац со <a href=\"#\">ссылкой</a>."
    ;;
esac

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
mkdir -p "$out"

# The id of the first visible window whose title is $1, waiting up to 20 s for it.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    echo "screenshots: no window \"$1\"" >&2
    return 1
}
# The window's part of the screen (grabbing the window itself fails once the preview's
# browser has drawn into it).
shot() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
    echo "screenshots: $2"
}

# Ostinel: a stylesheet in the editor, then its sample page in the preview tab.
mkdir -p "$work/site"
cat >"$work/site/style.css" <<'CSS'
/* Site colours */
body {
    margin: 0;
    font-family: "DejaVu Sans", sans-serif;
    background-color: #f4f1ea;
    color: #333333;
}

h1 {
    padding: 12px 20px;
    color: #ffffff;
    background-color: #2a6f97;
}

p.note {
    margin: 16px 20px;
    border-left: 4px solid #e07a5f;
    padding-left: 12px;
}

a:hover { color: #e07a5f; text-decoration: underline; }
CSS
cat >"$work/site/index.html" <<HTML
<html>
<head>
<link rel="stylesheet" href="style.css">
</head>
<body>
<h1>$heading</h1>
<p class="note">$note</p>
<p>$plain</p>
</body>
</html>
HTML
# The stored settings name the sample page and show the HTML editor under the browser.
mkdir -p "$XDG_CONFIG_HOME/Harvok"
cat >"$XDG_CONFIG_HOME/Harvok/Ostinel.conf" <<CONF
[General]
EditorState=1
LightCode=1
LineSel=0
GroupUndo=1
SaveUndo=1
CssSample=$work/site/style.css
HtmSample=$work/site/index.html
EditorHeight=220
CONF
"$bin/ostinel" "$work/site/style.css" &
ostinel_pid=$!
ostinel=$(window "Ostinel :: $work/site/style.css")
xdotool windowsize "$ostinel" 1100 720
sleep 1
# The "Просмотр" ("Preview") tab, right of "Css" above the editor.
xdotool mousemove --window "$ostinel" 84 56 click 1
sleep 6
# The browser makes Qt create the window anew for OpenGL: find it again.
ostinel=$(window "Ostinel :: $work/site/style.css")
xdotool windowmove "$ostinel" 0 0 windowsize "$ostinel" 1100 720
sleep 2
shot "$ostinel" "$out/ostinel.png"
kill "$ostinel_pid" 2>/dev/null || true

# gradient: the window opens with the gradient of its starting text.
"$bin/gradient" &
gradient=$(window "$gradient_title")
xdotool windowmove "$gradient" 0 0
sleep 1
# A text of its own in the text field (right of the colour list).
xdotool mousemove --window "$gradient" 380 171 click --repeat 3 1
xdotool type --delay 20 "Gradient text, one colour per letter"
# The first tool button makes the gradient.
xdotool mousemove --window "$gradient" 14 14 click 1
sleep 1
shot "$gradient" "$out/gradient.png"

# Tintrel above the designer, its pointer on the green row of the colour list.
"$bin/tintrel" &
tintrel=$(window "Tintrel")
eval "$(xdotool getwindowgeometry --shell "$gradient")"
xdotool mousemove $((X + 60)) $((Y + 58))
sleep 2
shot "$tintrel" "$out/tintrel.png"
