"""Checks the real program as a screen reader meets it, through the accessibility bus (AT-SPI).

Run by AtSpiSession.sh inside a private D-Bus session, with Debian's python3 and its
python3-pyatspi. It starts a virtual display (Xvfb), the session's accessibility bus
(at-spi-bus-launcher) and the program with Qt's accessibility on (AtSpiSession.py), then reads
and presses the window through AT-SPI alone: the first focus, fields set and "RGB" pressed with
the swatch's description then naming the colour, the swatch's readout shown in a box by its
shortcut, the whole-picture window's keys in its description, its probe's pixel put into the
fields and filled in by "CMY", the CMYK readout's black part, and a press during ALFA that waits
until ALFA has ended. It stops only the processes it started.
Usage: AccessibilityBusTest.py PROGRAM
"""

import os
import sys
import tempfile
import time

from AtSpiSession import (application, check, focus_window, key, start_accessibility_bus,
                          start_display, start_program, stop_started, wait_for, write_png)

PROGRAM = os.path.abspath(sys.argv[1])
ALFA_SECONDS = 256 * 0.05


def main():
    start_display()
    start_accessibility_bus()
    import pyatspi

    # Listening before the program starts, so that it knows a screen reader is there and sends
    # these events.
    focused = []
    described = []

    def heard(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            focused.append(event.source.name)
        elif event.type == "object:property-change:accessible-description":
            described.append((time.monotonic(), event.source.name))

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused",
                                           "object:property-change:accessible-description")

    folder = tempfile.TemporaryDirectory()
    write_png(os.path.join(folder.name, "motyl.jpg"), [(212, 140, 37), (1, 1, 1)])
    start_program(PROGRAM, folder.name)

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

    key("ctrl+shift+r")
    check(wait_for(lambda: swatch_readout_box() is not None, 5),
          "Ctrl+Shift+R shows a box named Swatch readout")
    check(any("RGB: 255, 128, 0 · #FF8000" in label for label in labels(swatch_readout_box())),
          "which reads out the swatch's readout")
    key("Return")
    check(wait_for(lambda: swatch_readout_box() is None, 5), "Return closes it")

    focus_window("^Form1$")
    press("Open")
    check(wait_for(lambda: "Shows motyl.jpg unchanged" in controls["Image panel"].description,
                   5), "Open shows the picture")
    key("ctrl+shift+v")
    focus_window("^Whole picture")
    viewer = [child for child in application()
              if child is not None and child.name == "Whole picture"]
    check(len(viewer) == 1 and "Ctrl+0 shows it 1:1" in viewer[0].description,
          "the whole-picture window's description gives its keys")
    key("Right")

    def fields():
        texts = []
        for name in ["First component, red or cyan", "Second component, green or magenta",
                     "Third component, blue or yellow"]:
            text = controls[name].queryText()
            texts.append(text.getText(0, text.characterCount))
        return texts

    key("ctrl+m")
    check(wait_for(lambda: fields() == ["254", "254", "254"], 5),
          "Ctrl+M, after the probe moved right, puts its pixel into the fields as cyan, magenta "
          "and yellow")
    check(wait_for(lambda: swatch_says("put pixel (1, 0), #010101, into the fields as cyan 254, "
                                       "magenta 254 and yellow 254: CMY fills the swatch"), 5),
          "and the swatch's description says which button fills the swatch with it")
    key("Escape")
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
