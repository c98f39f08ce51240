# Waits for shell tests that drive programs on an X server (source it; bash only).
#
# Every wait is for a condition, checked every tenth of a second and bounded by a generous
# time-out (a bound for a broken run, not a measure of speed: the machine may be busy).
# A wait that runs out says what never happened and returns 1; under `set -e` the test
# then stops there.

# Seconds a wait may take before the test fails.
x_wait_timeout=${VERBASK_X_WAIT_TIMEOUT:-60}

# wait_until WHAT COMMAND [ARGUMENT...]: runs the command until it succeeds.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + x_wait_timeout))
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "$what: not within ${x_wait_timeout} s" >&2
            return 1
        fi
        sleep 0.1
    done
}

# window_of PID TITLE-REGEX: prints the id of the first mapped window of the process whose
# title matches, once there is one. (--all: without it xdotool takes a window that meets
# either condition, so any window of the process would do.)
window_of() {
    local found=
    _window_found() {
        found=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1)
        [ -n "$found" ]
    }
    wait_until "no window '$2' of process $1" _window_found "$1" "$2" || return 1
    echo "$found"
}

# window_gone WINDOW: true once the window is no longer mapped (closed or hidden).
window_gone() {
    ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"
}

# wait_focus WINDOW: waits until the window has the keyboard, so keys sent next reach it.
wait_focus() {
    _has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
    wait_until "window $1 never got the keyboard" _has_focus "$1"
}

# focused_title_is TITLE: true while the window with the keyboard has this title.
focused_title_is() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$(xdotool getwindowname "$focus" 2>/dev/null)" = "$1" ]
}

# focused_window_of PID NOT-WINDOW: prints the window of the process that has the keyboard
# once it is another than NOT-WINDOW (a dialog that has just opened).
focused_window_of() {
    local found=
    _other_focus() {
        found=$(xdotool getwindowfocus 2>/dev/null) || return 1
        [ "$found" != "$2" ] && [ "$(xdotool getwindowpid "$found" 2>/dev/null)" = "$1" ]
    }
    wait_until "no other window of process $1 got the keyboard" _other_focus "$1" "$2" || return 1
    echo "$found"
}

# window_at WINDOW X Y: true once the window's top left corner is at X,Y on the screen.
window_at() {
    xdotool getwindowgeometry "$1" 2>/dev/null | grep -q "Position: $2,$3 "
}
