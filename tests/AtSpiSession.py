"""What the tests that meet the real program through the accessibility bus share.

They run inside a private D-Bus session (dbus-run-session), with Debian's python3 and its
python3-pyatspi: a virtual display (Xvfb) of their own, the session's accessibility bus
(at-spi-bus-launcher), the program started with Qt's accessibility on, and the processes they
started stopped at the end, in reverse order, and no others.
"""

import os
import select
import struct
import subprocess
import sys
import time
import zlib

started = []  # the processes this test started, stopped in reverse order at the end


def start(command, **options):
    process = subprocess.Popen(command, **options)
    started.append(process)
    return process


def stop_started():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("PASS: " + message, flush=True)


def write_png(path, pixels):
    """A PNG of one row of opaque pixels, each (red, green, blue)."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    row = b"\0" + bytes(channel for pixel in pixels for channel in pixel)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" +
                   chunk(b"IHDR", struct.pack(">IIBBBBB", len(pixels), 1, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(row)) + chunk(b"IEND", b""))


def start_display():
    """A virtual display of its own; Xvfb picks a free display number and tells it."""
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x640x24", "-nolisten",
           "tcp"], pass_fds=[write_end])
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        if not select.select([read_end], [], [], 10)[0]:
            fail("Xvfb did not start within 10 seconds")
        chunk = os.read(read_end, 16)
        if not chunk:
            fail("Xvfb ended before it had a display")
        number += chunk
    os.close(read_end)
    os.environ["DISPLAY"] = ":" + number.decode().strip()


def start_accessibility_bus():
    """The session's accessibility bus, which a desktop starts at login; waits until it is
    there, without asking for it by name, which would start a second one."""
    from gi.repository import Gio, GLib
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    for _ in range(100):
        owned = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, -1, None)
        if owned.unpack()[0]:
            return
        time.sleep(0.1)
    fail("at-spi-bus-launcher did not take the accessibility bus within 10 seconds")


def wait_for(condition, seconds):
    """Handles the bus's events until the condition holds; whether it came to hold."""
    from gi.repository import GLib
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.02)
    return False


def start_program(program, folder):
    """The program in `folder`, in English, on the virtual display, with Qt's accessibility on;
    waits until it shows up on the accessibility bus and its window is the active one."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       LC_ALL="C.UTF-8", LANGUAGE="")
    environment.pop("WAYLAND_DISPLAY", None)
    process = start([program], env=environment, cwd=folder)
    if not wait_for(lambda: application() is not None or process.poll() is not None, 10):
        fail("the program did not show up on the accessibility bus within 10 seconds")
    if process.poll() is not None:
        fail("the program ended at start with status %d" % process.returncode)
    # A desktop's window manager makes a new window the active one; the virtual display has none.
    focus_window("^Form1$")
    return process


def application():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "colourlab":
            return child
    return None


def focus_window(title):
    """Makes the window of that title the active one, as a desktop's window manager would; tries
    again while the window is still coming or a dialog over it still going, for 10 seconds."""
    deadline = time.monotonic() + 10
    while True:
        focused = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title,
                                  "windowfocus", "--sync"], timeout=10,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if focused.returncode == 0:
            return
        if time.monotonic() > deadline:
            fail("the window %s could not be made the active one within 10 seconds" % title)
        time.sleep(0.1)


def wait_for_no_dialog():
    """Waits until no dialog or message box of the program's is left on the bus."""
    if not wait_for(lambda: not any(child is not None and child.getRoleName() in ("dialog", "alert")
                                    for child in application()), 5):
        fail("a dialog of the program's was still there 5 seconds after it was closed")


def key(*keys):
    subprocess.run(["xdotool", "key"] + list(keys), check=True, timeout=10)
