#!/usr/bin/env bash
# Starts the program on a headless Wayland compositor (Debian's weston) with Qt's Wayland
# platform (Debian's qt6-wayland) and checks that the compositor shows its window. Stops only the
# processes it started.
# Usage: WaylandWindowTest.sh PROGRAM
set -euo pipefail
program=$1

for tool in weston weston-debug; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing: install Debian's weston" >&2
        exit 1
    fi
done

runtime=$(mktemp -d)  # a private XDG_RUNTIME_DIR (mode 700) for the compositor's socket
compositor=
app=
stop() {
    for pid in $app $compositor; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap stop EXIT
export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=colourlab-test
unset DISPLAY

# --debug lets weston-debug read the compositor's scene graph: the windows it shows.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --debug \
    --log="$runtime/weston.log" &
compositor=$!
for _ in $(seq 50); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        echo "FAIL: weston did not start with its headless backend; its log:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done

QT_QPA_PLATFORM=wayland "$program" >"$runtime/program.log" 2>&1 &
app=$!
for _ in $(seq 100); do
    if weston-debug scene-graph 2>/dev/null | grep -q "top-level window 'Form1' of colourlab"; then
        echo "PASS: weston shows the window 'Form1' of colourlab, on Qt's Wayland platform"
        exit 0
    fi
    if ! kill -0 "$app" 2>/dev/null; then
        echo "FAIL: the program ended before weston showed its window; is Debian's qt6-wayland" \
            "installed? Its output:" >&2
        cat "$runtime/program.log" >&2
        exit 1
    fi
    sleep 0.1
done
echo "FAIL: weston showed no window of the program within 10 seconds; its scene:" >&2
weston-debug scene-graph >&2 || true
cat "$runtime/program.log" >&2
exit 1
