"""Checks what a blind learner hears: the real program under the real screen reader.

Run by AtSpiSession.sh inside a private D-Bus session, with Debian's python3 and its
python3-pyatspi. Beside the virtual display and the accessibility bus (AtSpiSession.py) it
starts Debian's speech-dispatcher, whose output module writes what it is given to a file, and
Orca speaking through it, with Orca's debugging output, which holds each "SPEECH OUTPUT" it sends
to speech-dispatcher, written line by line to a pseudo-terminal that this test reads. Then it
runs each command, an error, a probe move and a "What's This?" hint, and checks the words heard
for each, with their numbers, and that speech-dispatcher got them. Every wait has a deadline;
what was heard is printed when a check fails, and with SCREEN_READER_LOG=FILE all of Orca's
debugging output is written to FILE too. It stops only the processes it started.
Usage: ScreenReaderTest.py PROGRAM
"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import termios
import threading
import time

from AtSpiSession import (application, check, fail, focus_window, key, start,
                          start_accessibility_bus, start_display, start_program, stop_started,
                          wait_for, wait_for_no_dialog, write_png)

PROGRAM = os.path.abspath(sys.argv[1])
ALFA_SECONDS = 256 * 0.05


class Speech:
    """What Orca sends to speech, as its debugging output tells it, in order."""

    # Each entry of the output starts with its time; the lines of a text spoken on several
    # lines follow, indented.
    ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - (.*)$")
    # The text, then the voice's name unless it is the default voice, then its settings.
    SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\[?\{.*\}\]?)?\s*$", re.S)

    def __init__(self, terminal):
        self._terminal = terminal
        self._lock = threading.Lock()
        self._entries = []
        self._said = []
        self._mark = 0
        self.lines = []  # all of Orca's debugging output
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                data = os.read(self._terminal, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *lines, pending = pending.split(b"\n")
            with self._lock:
                for line in lines:
                    self._take(line.decode("utf-8", "replace").rstrip("\r"))

    def _take(self, line):
        self.lines.append(line)
        entry = self.ENTRY.match(line)
        if entry:
            self._entries.append(entry.group(1))
            self._settle()
        elif self._entries and line.startswith(" "):
            self._entries[-1] += " " + line.strip()

    def _settle(self):
        # The entry before the newest is whole: no more of its lines can follow.
        if len(self._entries) >= 2:
            spoken = self.SPOKEN.match(self._entries[-2])
            if spoken:
                self._said.append(" ".join(spoken.group(1).split()))

    def said(self):
        """Everything spoken since the last mark, in order."""
        with self._lock:
            return self._said[self._mark:]

    def mark(self):
        """From here on, said() tells only what is spoken after now."""
        with self._lock:
            self._mark = len(self._said)

    def quiet(self, still, seconds=5):
        """Waits, for at most `seconds`, until nothing has been spoken for `still` seconds."""
        last = [len(self._said), time.monotonic()]

        def still_quiet():
            with self._lock:
                if len(self._said) != last[0]:
                    last[:] = [len(self._said), time.monotonic()]
            return time.monotonic() - last[1] >= still

        return wait_for(still_quiet, seconds)

    def heard(self, *words, seconds=5):
        """Whether, within `seconds`, one text spoken since the mark holds all the words; a
        tuple among them is one word written in any of its ways."""
        return wait_for(lambda: any(holds(text, words) for text in self.said()), seconds)


def holds(text, words):
    return all(any(way in text for way in (word if isinstance(word, tuple) else (word,)))
               for word in words)


def start_speech_dispatcher(home):
    """speech-dispatcher for this session alone, its one output module Debian's generic one
    writing each text it is given to a file, and its sound going to libao's null output, since
    the machine may have no sound; returns its socket and that file."""
    config = os.path.join(home, "config", "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"))
    spoken = os.path.join(home, "spoken.txt")
    with open(os.path.join(config, "speechd.conf"), "w") as file:
        file.write('AudioOutputMethod "libao"\n'
                   'AddModule "capture" "sd_generic" "capture.conf"\n'
                   'DefaultModule capture\n')
    with open(os.path.join(config, "modules", "capture.conf"), "w") as file:
        file.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n'
                   'GenericLanguage "en" "en" "utf-8"\n'
                   'AddVoice "en" "MALE1" "capture"\n'
                   'DefaultVoice "capture"\n' % spoken)
    with open(os.path.join(home, ".libao"), "w") as file:
        file.write("default_driver=null\n")
    socket = os.path.join(home, "speechd.sock")
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_RUNTIME_DIR=home)
    dispatcher = start(["speech-dispatcher", "--run-single", "--timeout", "0",
                        "--communication-method", "unix_socket", "--socket-path", socket,
                        "--log-dir", home], env=environment, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Before Orca asks for it: finding none, Orca would start a speech-dispatcher of its own, which
    # would outlive the test.
    if not wait_for(lambda: os.path.exists(socket) or dispatcher.poll() is not None, 10):
        fail("speech-dispatcher did not open its socket within 10 seconds")
    if dispatcher.poll() is not None:
        log = os.path.join(home, "speech-dispatcher.log")
        said = open(log, errors="replace").read()[-2000:] if os.path.exists(log) else ""
        fail("speech-dispatcher ended at start with status %d; its log ends:\n%s" %
             (dispatcher.returncode, said))
    return socket, spoken


def start_screen_reader(home):
    """Orca, speaking through speech-dispatcher; its debugging output goes to a
    pseudo-terminal, where Python writes it a line at a time."""
    socket, spoken = start_speech_dispatcher(home)
    # Orca will not start while pgrep finds another Orca of the same user, which may well be a
    # screen-reader test of another build on this machine, on a bus of its own: this Orca's pgrep
    # finds none.
    tools = os.path.join(home, "bin")
    os.mkdir(tools)
    with open(os.path.join(tools, "pgrep"), "w") as file:
        file.write("#!/bin/sh\nexit 1\n")
    os.chmod(os.path.join(tools, "pgrep"), 0o755)
    reading, writing = pty.openpty()
    settings = termios.tcgetattr(writing)
    settings[1] &= ~termios.OPOST  # lines end as written
    settings[3] &= ~termios.ECHO
    termios.tcsetattr(writing, termios.TCSANOW, settings)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_DATA_HOME=os.path.join(home, "data"), XDG_RUNTIME_DIR=home,
                       SPEECHD_ADDRESS="unix_socket:" + socket, LC_ALL="C.UTF-8", LANGUAGE="",
                       PATH=tools + os.pathsep + os.environ["PATH"])
    orca = start(["orca", "--debug-file", "/dev/stdout"], stdin=subprocess.DEVNULL,
                 stdout=writing, stderr=writing, env=environment)
    os.close(writing)
    return orca, Speech(reading), spoken


def main():
    start_display()
    start_accessibility_bus()

    os.chmod(home.name, 0o700)
    orca, speech, spoken = start_screen_reader(home.name)

    def check_heard(what, *words, seconds=5):
        if not speech.heard(*words, seconds=seconds):
            print("Heard since the last step:", flush=True)
            for text in speech.said():
                print("    " + text, flush=True)
            log = os.environ.get("SCREEN_READER_LOG")
            if log:
                with open(log, "w") as file:
                    file.write("\n".join(speech.lines))
            fail("%s: nothing heard holds %s" % (what, " and ".join(map(str, words))))
        print("PASS: %s: heard %r" % (what, next(text for text in speech.said()
                                                  if holds(text, words))), flush=True)

    if not speech.heard("Screen reader on", seconds=30):
        print("Orca said:\n    " + "\n    ".join(speech.lines[-20:]), flush=True)
        fail("Orca did not start within 30 seconds" if orca.poll() is None else
             "Orca ended at start with status %d" % orca.returncode)
    print("PASS: Orca starts and speaks", flush=True)

    folder = tempfile.TemporaryDirectory()
    write_png(os.path.join(folder.name, "motyl.jpg"), [(212, 140, 37), (1, 1, 1)])
    start_program(PROGRAM, folder.name)
    window = next(child for child in application() if child.name == "Form1")
    controls = {child.name: child for child in window}
    fields = ["First component, red or cyan", "Second component, green or magenta",
              "Third component, blue or yellow"]
    check_heard("the window opens", "First component, red or cyan", seconds=10)

    def set_fields(*texts):
        for name, text in zip(fields, texts):
            controls[name].queryEditableText().setTextContents(text)

    def press(caption):
        action = controls[caption].queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index("Press"))

    # Each command's result, while the focus stays where it was.
    for caption, texts, words in [
            ("RGB", ("255", "128", "0"), ["red 255, green 128 and blue 0", "#FF8000"]),
            ("CMY", ("100", "50", "200"), ["red = 255 − 100 = 155", "#9BCD37"]),
            ("CMYK", ("100", "50", "200"), ["K = the smallest of the three = 50", "#C1FF45"]),
            ("Open", (), ["Shows motyl.jpg unchanged, 2 × 1 pixels"]),
            ("BW", (), ["Shows motyl.jpg in grey, 2 × 1 pixels"]),
            ("Sepia", (), ["Shows motyl.jpg in sepia, 2 × 1 pixels"])]:
        set_fields(*texts)
        speech.mark()
        press(caption)
        check_heard(caption, *words)

    speech.mark()
    press("ALFA")
    check_heard("the end of ALFA", "ALFA's last frame", "#0000FF", seconds=ALFA_SECONDS + 10)

    # The colour picked in Qt's colour dialog, once it closes; here the panel's background.
    speech.mark()
    press("Color")
    focus_window("^Select Colou?r$")
    check_heard("the colour dialog opens", "dialog")
    speech.mark()
    key("Return")
    wait_for_no_dialog()
    focus_window("^Form1$")
    check_heard("Color", "The ellipse, in the colour you picked in Color: RGB: ",
                "The swatch, whose colour Copy colour copies as")

    # An error is heard as its box comes up, with the number that is wrong: the field's, or the
    # channel it gives.
    set_fields("-1", "0", "0")
    speech.mark()
    press("CMY")
    check_heard("CMY of -1, 0, 0", ("256", "-1", "−1"), "255")
    key("Return")
    wait_for_no_dialog()
    focus_window("^Form1$")

    # The keys of the whole-picture window once, as it opens; then each probe move alone.
    speech.mark()
    key("ctrl+shift+v")
    focus_window("^Whole picture")
    check_heard("the whole-picture window opens", "Whole picture")
    check_heard("and gives its keys", "Ctrl+0 shows it 1:1")
    speech.mark()
    key("Right")
    check_heard("the probe moved right", "Pixel (1, 0) of the 2 × 1 picture", "#010101")
    check(not any("Ctrl+0" in text for text in speech.said()),
          "the probe's move is heard without the window's keys")
    key("Escape")
    focus_window("^Form1$")

    # The hint that Shift+F1 asks for, once the focus has come back and been told.
    controls[fields[0]].queryComponent().grabFocus()
    check(speech.quiet(0.5), "Orca has done speaking of the focus")
    speech.mark()
    key("shift+F1")
    check_heard("Shift+F1 in the first field", "First component. RGB: red · CMY, CMYK: cyan.")

    # What Orca said went on to be spoken: speech-dispatcher's output module got it.
    def dispatched(text):
        if not os.path.exists(spoken):
            return False
        with open(spoken, encoding="utf-8", errors="replace") as file:
            return text in file.read()
    check(wait_for(lambda: dispatched("#FF8000") and dispatched("CMY, CMYK: cyan"), 5),
          "speech-dispatcher's output module got RGB's result and the hint")


# Orca's and speech-dispatcher's home, removed once they have been stopped, since they write in it
# until then.
home = tempfile.TemporaryDirectory()
try:
    main()
finally:
    stop_started()
    home.cleanup()
