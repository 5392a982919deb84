# A private X session for running the program in real windows: Xvfb on a free
# display with icewm as the window manager. Everything it starts is ended by
# process id when the sourcing script exits, and its files are removed.
#
# Source it from bash, then:
#   x_session_start 1280x800   starts the session and exports DISPLAY
#   x_session_track PID        ends PID too when the script exits
#   $XS_SERVER_PID             the X server's process id
#   wait_until SECONDS CMD...  polls CMD until it succeeds; fails after SECONDS
#   sample_pixel IMAGE X Y     prints "R G B" of a pixel (0-255 each)
#   shoot FILE                 screenshot of the whole screen
#   client_geometry WINDOW     prints "X Y WIDTH HEIGHT" of a client area on screen
#   frame_extents WINDOW       prints "LEFT RIGHT TOP BOTTOM" of its frame
#   work_area                  prints "X Y WIDTH HEIGHT" of the screen's available area
#   find_window NAME           prints the id of the visible window captioned NAME

XS_DIR=""
XS_PIDS=()
XS_SERVER_PID=""

x_session_stop() {
    local pid i
    # A process ended by a signal makes wait fail; that must not stop the
    # clean-up in a script that runs with errexit.
    set +e
    # The programs first, then icewm, then the X server.
    # One that does not end within five seconds is killed.
    for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${XS_PIDS[i]}
        kill "$pid" 2>/dev/null
        wait_until 5 bash -c "! kill -0 $pid 2>/dev/null" || kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    XS_PIDS=()
    [ -n "$XS_DIR" ] && rm -rf "$XS_DIR"
    XS_DIR=""
}

x_session_track() { XS_PIDS+=("$1"); }

wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

x_session_start() {
    local screen=$1
    trap x_session_stop EXIT
    trap 'exit 130' INT TERM
    XS_DIR=$(mktemp -d)
    mkdir -m 700 "$XS_DIR/runtime"

    # Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$XS_DIR/display" \
        >"$XS_DIR/xvfb.log" 2>&1 &
    XS_SERVER_PID=$!
    x_session_track $!
    if ! wait_until 20 test -s "$XS_DIR/display"; then
        echo "Xvfb did not start:" >&2
        cat "$XS_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$XS_DIR/display")"
    export XDG_RUNTIME_DIR="$XS_DIR/runtime"
    export QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

    if ! wait_until 20 xprop -root >/dev/null 2>&1; then
        echo "Xvfb does not answer on $DISPLAY:" >&2
        cat "$XS_DIR/xvfb.log" >&2
        return 1
    fi

    # icewm with its default settings, whatever the user's own are. Rarely,
    # while the whole suite runs, it has failed to open the display ("Can't
    # open display"); it gets a second and a third try.
    local try
    for try in 1 2 3; do
        ICEWM_PRIVCFG="$XS_DIR/icewm" icewm >>"$XS_DIR/icewm.log" 2>&1 &
        x_session_track $!
        if wait_until 20 wm_settled $! && kill -0 $! 2>/dev/null &&
            wait_until 20 work_area_ready; then
            return 0
        fi
        echo "icewm did not start (try $try):" >&2
        cat "$XS_DIR/icewm.log" >&2
    done
    return 1
}

# Whether the window manager PID has announced itself, or has given up.
wm_settled() {
    ! kill -0 "$1" 2>/dev/null ||
        xprop -root -notype _NET_SUPPORTING_WM_CHECK _NET_WORKAREA >/dev/null 2>&1
}

# The work area is ready once the task bar has taken its strip of the screen.
work_area_ready() {
    local area
    area=$(work_area) || return 1
    set -- $area
    [ "$4" -lt "$(xwininfo -root | awk '/^  Height:/ {print $2}')" ]
}

work_area() {
    xprop -root -notype _NET_WORKAREA 2>/dev/null |
        sed -n 's/^_NET_WORKAREA = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p' |
        grep .
}

find_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x = $4}
        /Absolute upper-left Y:/ {y = $4}
        /^  Width:/ {w = $2}
        /^  Height:/ {h = $2}
        END {print x, y, w, h}'
}

frame_extents() {
    xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ,
}

shoot() { import -window root "$1"; }

sample_pixel() {
    local x=$2 y=$3
    convert "$1" -format \
        "%[fx:round(255*p{$x,$y}.r)] %[fx:round(255*p{$x,$y}.g)] %[fx:round(255*p{$x,$y}.b)]" \
        info:
}
