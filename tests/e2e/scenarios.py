"""The web page's scenario table (tests/web/scenarios.json), run against the real program:
keys and clicks from xdotool as a user gives them, and what the window shows read over
AT-SPI, as a screen reader reads it. Run by scenarios_test.sh with the system's own Python,
which has the AT-SPI modules.

  scenarios.py plan SCENARIOS
      prints "NAME LOCALE" for each scenario the window runs: all but the page's own
      ("only": "web"), started in the locale that a leading "language" step names
  scenarios.py run SCENARIOS NAME PID WINDOW
      runs the scenario on the program PID, started in the scenario's locale, whose
      converter window has the X id WINDOW

Each step is checked within a bounded wait; exits with status 1 on the first fault.
"""
import json
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from accessible_tree import by_role, children  # noqa: E402

WAIT = float(os.environ.get("E2E_WAIT", "30"))
TITLE = os.environ["E2E_TITLE"]
MESSAGE_TITLE = os.environ["E2E_MESSAGE_TITLE"]
# The information text's lines, which the build gives from the product's facts.
INFORMATION = os.environ["E2E_INFORMATION"].split("\n")
# The page's languages, as the program's locales.
LOCALES = {"fi-FI": "fi_FI.UTF-8", "en-US": "en_US.UTF-8"}
# The page's keys, as xdotool names them; 91 is the keypad's decimal key by its X keycode,
# with Num Lock on, as the keyboard sends it.
KEYS = {"SelectAll": "ctrl+a", "Backspace": "BackSpace", "NumpadDecimal": "91"}
# The page's labels, by their accessible names in the window. The page shows the caption
# on its background; the window's caption is the window manager's, and a click on the
# window's background is its counterpart: client pixels clear of every control.
LABELS = {"markka-label": "mk", "euro-label": "euro"}
BACKGROUND = ("140", "4")
# Steps that check the browser rather than the page: the separator that the browser's
# language gives. The window's locale is the one the scenario starts it in.
BROWSER_STEPS = {"separator"}


class Fault(Exception):
    pass


def poll(what, find):
    """find()'s first true result within WAIT seconds; find may raise Fault until then."""
    deadline = time.monotonic() + WAIT
    while True:
        try:
            found = find()
            if found:
                return found
            reason = ""
        except Fault as fault:
            reason = f": {fault}"
        if time.monotonic() > deadline:
            raise Fault(f"{what} not within {WAIT:.0f}s{reason}")
        time.sleep(0.1)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=WAIT).stdout.strip()


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def lines(text):
    return re.split(r"\r\n|\r|\n", text)


class Window:
    """The program's accessible tree and its converter window's X id."""

    def __init__(self, pid, window):
        self.window = window
        desktop = Atspi.get_desktop(0)
        self.app = poll(f"the program {pid} on the AT-SPI bus", lambda: next(
            (app for app in children(desktop) if app and app.get_process_id() == pid), None))

    def nodes(self, role):
        return by_role(self.app, role)

    def field(self, name):
        fields = [node for node in self.nodes(Atspi.Role.TEXT) if node.get_name() == name]
        if len(fields) != 1:
            raise Fault(f'{len(fields)} fields named "{name}"')
        return fields[0]

    def target(self, name):
        """The control that a page's element id names."""
        if name in ("markka", "euro"):
            return self.field(name)
        if name == "hint":
            labels = [label for label in self.nodes(Atspi.Role.LABEL)
                      if label.get_name() not in LABELS.values()]
        else:
            labels = [label for label in self.nodes(Atspi.Role.LABEL)
                      if label.get_name() == LABELS[name]]
        if len(labels) != 1:
            raise Fault(f'{len(labels)} labels for "{name}"')
        return labels[0]

    def notices(self):
        return [dialog for dialog in self.nodes(Atspi.Role.DIALOG)
                if dialog.get_name() == MESSAGE_TITLE]

    def active(self, title):
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"],
                                capture_output=True, text=True, timeout=WAIT).stdout
        return active.strip() == title

    def converter_active(self):
        poll("the converter window's activation", lambda: self.active(TITLE))


class Scenario:
    def __init__(self, window):
        self.window = window

    def type(self, field, text):
        self.window.converter_active()
        poll(f'the focus in "{field}" to type into', lambda: focused(self.window.field(field)))
        xdotool("type", "--delay", "50", text)

    def press(self, key):
        self.window.converter_active()
        xdotool("key", "--clearmodifiers", KEYS[key])

    def click(self, target, repeat="1"):
        self.window.converter_active()
        if target == "caption":
            xdotool("mousemove", "--window", self.window.window, *BACKGROUND,
                    "click", "--repeat", repeat, "--delay", "60", "1")
            return
        box = self.window.target(target).get_extents(Atspi.CoordType.SCREEN)
        xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                "click", "--repeat", repeat, "--delay", "60", "1")

    def doubleClick(self, target):  # noqa: N802: the table's name
        self.click(target, "2")

    def fields(self, markka, euro):
        def read():
            return [Atspi.Text.get_text(self.window.field(name), 0, -1)
                    for name in ("markka", "euro")]
        try:
            poll("the fields", lambda: read() == [markka, euro])
        except Fault:
            raise Fault(f"the fields read {read()}, expected {[markka, euro]}")

    def focused(self, field):
        poll(f'the focus in "{field}"', lambda: focused(self.window.field(field)))

    def language(self, _language):
        raise Fault("the window takes its language when it starts: only as the first step")

    def notice(self, text, returns_to):
        expected = INFORMATION if text == "$information" else [text]
        notice = poll("the message window", lambda: self.window.notices())[0]
        shown = [line for label in by_role(notice, Atspi.Role.LABEL)
                 for line in lines(label.get_name())]
        if shown != expected:
            raise Fault(f"the message window reads {shown}, expected {expected}")
        poll("the message window's activation", lambda: self.window.active(MESSAGE_TITLE))
        xdotool("key", "Return")
        poll("the message window's end", lambda: not self.window.notices())
        self.focused(returns_to)

    def noNotice(self):  # noqa: N802: the table's name
        time.sleep(0.3)
        if self.window.notices():
            raise Fault("a message window came up")

    def clipboard(self, expected):
        def clipboard():
            return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                                  text=True, timeout=10).stdout
        try:
            poll("the clipboard", lambda: clipboard() == expected)
        except Fault:
            raise Fault(f'the clipboard holds "{clipboard()}", expected "{expected}"')


def window_scenarios(path):
    """(name, locale, steps) of each scenario the window runs."""
    with open(path, encoding="utf-8") as table:
        scenarios = json.load(table)["scenarios"]
    for scenario in scenarios:
        if scenario.get("only") == "web":
            continue
        steps = scenario["steps"]
        program_locale = LOCALES["fi-FI"]
        if steps[0][0] == "language":
            program_locale = LOCALES[steps[0][1]]
            steps = steps[1:]
        yield scenario["name"], program_locale, steps


def main():
    if sys.argv[1] == "plan":
        for name, program_locale, _ in window_scenarios(sys.argv[2]):
            print(name, program_locale)
        return
    path, name, pid, window = sys.argv[2:]
    steps = next(steps for scenario, _, steps in window_scenarios(path) if scenario == name)
    Atspi.set_timeout(5000, 5000)
    scenario = Scenario(Window(int(pid), window))
    for step, *arguments in steps:
        if step in BROWSER_STEPS:
            continue
        try:
            if not hasattr(Scenario, step):
                raise Fault("a step that only the page has; mark the scenario \"only\": \"web\"")
            getattr(scenario, step)(*arguments)
        except (Fault, GLib.Error, subprocess.SubprocessError) as fault:
            print(f"FAIL: {name}: {[step, *arguments]}: {fault}", file=sys.stderr)
            sys.exit(1)
    print(f"{name}: passed")


if __name__ == "__main__":
    main()
