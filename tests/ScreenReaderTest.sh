#!/usr/bin/env bash
# Checks what the real screen reader, Orca, says of the real program (ScreenReaderTest.py), in a
# private D-Bus session that ends with the test. Debian's python3 runs it, since it is the one
# python3-pyatspi and Orca belong to, and leaves no compiled module beside it (-B).
# Usage: ScreenReaderTest.sh PROGRAM
set -euo pipefail
program=$1

for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher orca speech-dispatcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing: scripts/install-deps test installs it" >&2
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import importlib.util, sys; sys.exit(not importlib.util.find_spec("pyatspi"))'; then
    echo "FAIL: /usr/bin/python3 has no pyatspi: scripts/install-deps test installs python3-pyatspi" >&2
    exit 1
fi
exec dbus-run-session -- /usr/bin/python3 -B "$(dirname "$0")/ScreenReaderTest.py" "$program"
