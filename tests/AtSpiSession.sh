#!/usr/bin/env bash
# Runs one of the tests that meet the real program as a screen reader does (AccessibilityBusTest.py,
# ScreenReaderTest.py) in a private D-Bus session that ends with the test, once the tools it needs
# are there. Debian's python3 runs it, since it is the one python3-pyatspi and Orca belong to, and
# leaves no compiled module beside it (-B).
# Usage: AtSpiSession.sh TEST.py PROGRAM [TOOL...]   TOOL: a further program the test needs
set -euo pipefail
test=$1 program=$2
shift 2

for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher "$@"; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing: scripts/install-deps test installs it" >&2
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import importlib.util, sys; sys.exit(not importlib.util.find_spec("pyatspi"))'; then
    echo "FAIL: /usr/bin/python3 has no pyatspi: scripts/install-deps test installs python3-pyatspi" >&2
    exit 1
fi
exec dbus-run-session -- /usr/bin/python3 -B "$(dirname "$0")/$test" "$program"
