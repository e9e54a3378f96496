"""Checks the real program as a screen reader meets it, through the accessibility bus (AT-SPI).

Run by AccessibilityBusTest.sh inside a private D-Bus session, with Debian's python3 and its
python3-pyatspi. It starts a virtual display (Xvfb), the session's accessibility bus
(at-spi-bus-launcher) and the program with Qt's accessibility on, then reads and presses the
window through AT-SPI alone: the first focus, fields set and "RGB" pressed with the swatch's
description then naming the colour, the swatch's readout shown in a box by its shortcut, the
whole-picture window's probe moved by a key and its readout announced, its pixel put into the
fields and filled in by "CMY", the CMYK readout's black part, and a press during ALFA
that waits until ALFA has ended. It stops only the processes it started.
Usage: AccessibilityBusTest.py PROGRAM
"""

import os
import select
import struct
import subprocess
import sys
import tempfile
import time
import zlib

PROGRAM = os.path.abspath(sys.argv[1])
ALFA_SECONDS = 256 * 0.05
started = []  # the processes this test started, stopped in reverse order at the end


def start(command, **options):
    process = subprocess.Popen(command, **options)
    started.append(process)
    return process


def stop_started():
    for process in reversed(started):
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


def main():
    start_display()
    start_accessibility_bus()
    import pyatspi
    from gi.repository import GLib

    # Listening before the program starts, so that it knows a screen reader is there and sends
    # these events.
    focused = []
    described = []
    probed = []  # the whole-picture window's descriptions, as announced

    def heard(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            focused.append(event.source.name)
        elif event.type == "object:property-change:accessible-description":
            described.append((time.monotonic(), event.source.name))
            if event.source.name == "Whole picture":
                probed.append(event.source.description)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused",
                                           "object:property-change:accessible-description")

    def wait_for(condition, seconds):
        """Handles the bus's events until the condition holds; whether it came to hold."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while GLib.MainContext.default().iteration(False):
                pass
            if condition():
                return True
            time.sleep(0.02)
        return False

    folder = tempfile.TemporaryDirectory()
    write_png(os.path.join(folder.name, "motyl.jpg"), [(212, 140, 37), (1, 1, 1)])
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       LC_ALL="C.UTF-8", LANGUAGE="")
    environment.pop("WAYLAND_DISPLAY", None)
    program = start([PROGRAM], env=environment, cwd=folder.name)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.name == "colourlab":
                return child
        return None

    if not wait_for(lambda: application() is not None or program.poll() is not None, 10):
        fail("the program did not show up on the accessibility bus within 10 seconds")
    if program.poll() is not None:
        fail("the program ended at start with status %d" % program.returncode)
    # A desktop's window manager makes a new window the active one; the virtual display has none.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Form1$",
                    "windowfocus", "--sync"], check=True, timeout=10, stdout=subprocess.DEVNULL)

    frames = [child for child in application()
              if child.getRoleName() == "frame" and child.name == "Form1"]
    check(len(frames) == 1, "the window is a frame named Form1")
    window = frames[0]
    controls = {child.name: child for child in window}
    check([child.name for child in window] ==
          ["Swatch panel", "First component, red or cyan", "Second component, green or magenta",
           "Third component, blue or yellow", "RGB", "CMY", "CMYK", "ALFA", "Image panel", "Open",
           "BW", "Sepia", "Color"],
          "its controls come in reading order")

    first = controls["First component, red or cyan"]
    check(wait_for(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), 5) and
          focused[:1] == [first.name], "the first field has the focus from the start")

    def set_fields(*texts):
        for name, text in zip(["First component, red or cyan", "Second component, green or magenta",
                               "Third component, blue or yellow"], texts):
            controls[name].queryEditableText().setTextContents(text)

    def press(caption):
        action = controls[caption].queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index("Press"))

    swatch = controls["Swatch panel"]

    def swatch_says(text):
        swatch.clear_cache()
        return text in swatch.description

    set_fields("255", "128", "0")
    press("RGB")
    check(wait_for(lambda: swatch_says("RGB: 255, 128, 0 · #FF8000"), 5),
          "after the fields are set and RGB pressed, the swatch's description names the colour")
    check(described and described[-1][1] == "Swatch panel",
          "and the new description is announced")

    def focus_window(title):
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title,
                        "windowfocus", "--sync"], check=True, timeout=10,
                       stdout=subprocess.DEVNULL)

    def labels(accessible):
        found = [accessible.name] if accessible.getRoleName() == "label" else []
        for child in accessible:
            if child is not None:
                found += labels(child)
        return found

    def swatch_readout_box():
        for child in application():
            if child is not None and child.name == "Swatch readout":
                return child
        return None

    subprocess.run(["xdotool", "key", "ctrl+shift+r"], check=True, timeout=10)
    check(wait_for(lambda: swatch_readout_box() is not None, 5),
          "Ctrl+Shift+R shows a box named Swatch readout")
    check(any("RGB: 255, 128, 0 · #FF8000" in label for label in labels(swatch_readout_box())),
          "which reads out the swatch's readout")
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    check(wait_for(lambda: swatch_readout_box() is None, 5), "Return closes it")

    focus_window("^Form1$")
    press("Open")
    check(wait_for(lambda: "Shows motyl.jpg unchanged" in controls["Image panel"].description,
                   5), "Open shows the picture")
    subprocess.run(["xdotool", "key", "ctrl+shift+v"], check=True, timeout=10)
    focus_window("^Whole picture")
    subprocess.run(["xdotool", "key", "Right"], check=True, timeout=10)
    check(wait_for(lambda: any(told.startswith(
              "Pixel (1, 0) of the 2 × 1 picture, in the file: #010101 · red 1, green 1, blue 1\n"
              "BW: grey = (0.3 × 1 + 0.59 × 1) + 0.11 × 1 = 0.9999999999999999, truncated: 0")
              for told in probed), 5),
          "the probe of the whole-picture window, moved by a key, announces its pixel")
    check(any("By hand the sum is exactly 1, but 0.3, 0.59 and 0.11 have no exact binary form"
              in told and "Ctrl+R puts the colour shown here" in told for told in probed),
          "and why its grey is one lower, and the keys that put it into the fields")

    def fields():
        texts = []
        for name in ["First component, red or cyan", "Second component, green or magenta",
                     "Third component, blue or yellow"]:
            text = controls[name].queryText()
            texts.append(text.getText(0, text.characterCount))
        return texts

    subprocess.run(["xdotool", "key", "ctrl+m"], check=True, timeout=10)
    check(wait_for(lambda: fields() == ["254", "254", "254"], 5),
          "Ctrl+M puts the probe's pixel into the fields as cyan, magenta and yellow")
    check(wait_for(lambda: swatch_says("put pixel (1, 0), #010101, into the fields as cyan 254, "
                                       "magenta 254 and yellow 254: CMY fills the swatch"), 5),
          "and the swatch's description says which button fills the swatch with it")
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
    focus_window("^Form1$")
    press("CMY")
    check(wait_for(lambda: swatch_says("RGB: 1, 1, 1 · #010101"), 5),
          "CMY then fills the swatch with the probed colour")

    set_fields("100", "50", "200")
    press("CMYK")
    check(wait_for(lambda: swatch_says(
              "The swatch leaves the black part out: printing K = 50 over it would give back, to "
              "within the truncation, the CMY colour of the fields, 100, 50, 200, which is red "
              "155, green 205, blue 55."), 5),
          "after CMYK, the swatch's description says what the black part does")

    set_fields("1", "2", "3")
    pressed = time.monotonic()
    press("ALFA")
    check(wait_for(lambda: swatch_says("Shows the 50 × 80 swatch"), 5), "ALFA clears the panel")
    press("RGB")
    wait_for(lambda: False, 1)
    check(not swatch_says("#010203"), "RGB pressed during ALFA has not run a second later")
    check(wait_for(lambda: swatch_says("#010203"), ALFA_SECONDS + 5),
          "RGB runs once ALFA has ended")
    ran = described[-1][0] - pressed
    check(ran >= ALFA_SECONDS - 0.1,
          "RGB ran %.1f s after ALFA was pressed, ALFA taking %.1f s" % (ran, ALFA_SECONDS))


try:
    main()
finally:
    stop_started()
