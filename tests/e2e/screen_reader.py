"""Reads the running program over AT-SPI, as a screen reader on Linux does, and checks what
it finds. Run by screen_reader_test.sh with the system's own Python, which has the AT-SPI modules.

  screen_reader.py window   the converter window after "5" was typed into the euro field
  screen_reader.py notice   the message window after a letter was typed

Prints the accessible tree it reads; exits with status 1 on the first fault. Every question
to the program has a deadline: a program that stops answering fails the check, never hangs it.
"""
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from accessible_tree import by_role, children  # noqa: E402

# The offset questions by boundary are what Qt 6.4 serves and what Orca asks.
warnings.filterwarnings("ignore", category=DeprecationWarning)

WAIT = float(os.environ.get("E2E_WAIT", "30"))
# The program comes onto the bus as it starts, with the accessibility registry started for
# it, as fast as a busy machine lets them: that wait may take the test's time left.
START_WAIT = float(os.environ.get("E2E_TIME_LEFT", WAIT))
ANSWER_MS = 5000  # a single question; the program answers in milliseconds when it answers
# The captions of the converter window and of the message window, from the harness.
TITLE = os.environ["E2E_TITLE"]
MESSAGE_TITLE = os.environ["E2E_MESSAGE_TITLE"]
HINT = "2 klik summaan  = leikepöydälle.   Muunnos täytetettävästä toiseen"
NOTICE = "vain numeroita tai desimaalipilkku eurokenttään!"
FIELDS = {"markka": "29,73", "euro": "5"}  # name: text after "5" in the euro field, under fi_FI
# Every kind of piece a text can be asked for by. Named one by one: the enumeration of
# at-spi2-core 2.62 also holds LAST_DEFINED, the number of kinds, which is none of them.
BOUNDARIES = (
    Atspi.TextBoundaryType.CHAR,
    Atspi.TextBoundaryType.WORD_START,
    Atspi.TextBoundaryType.WORD_END,
    Atspi.TextBoundaryType.SENTENCE_START,
    Atspi.TextBoundaryType.SENTENCE_END,
    Atspi.TextBoundaryType.LINE_START,
    Atspi.TextBoundaryType.LINE_END,
)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def unanswered(error):
    """True when the program gave no answer in time, as a frozen program does."""
    message = error.message.lower()
    return "reply" in message or "timeout" in message


def relations(node):
    """[(relation, target's name)] of the node."""
    return [
        (relation.get_relation_type().value_nick, relation.get_target(index).get_name())
        for relation in node.get_relation_set()
        for index in range(relation.get_n_targets())
    ]


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    return Atspi.Text.get_text(node, 0, -1)


def has_state(node, state):
    return node.get_state_set().contains(state)


def describe(node, depth=0):
    """Prints the tree from node down, one line per element."""
    line = "  " * depth + node.get_role_name()
    if node.get_name():
        line += f' "{node.get_name()}"'
    if text_of(node) is not None:
        line += f" text={text_of(node)!r}"
    marks = ("active", "focused", "modal", "editable")
    shown = [mark for mark in marks if has_state(node, getattr(Atspi.StateType, mark.upper()))]
    if shown:
        line += f" [{', '.join(shown)}]"
    for relation, target in relations(node):
        line += f' {relation} "{target}"'
    if node.get_description():
        line += f' -- "{node.get_description()}"'
    print(line)
    for child in children(node):
        describe(child, depth + 1)


def poll(what, find, wait=WAIT):
    """find()'s first true result within wait seconds."""
    deadline = time.monotonic() + wait
    while not (found := find()):
        if time.monotonic() > deadline:
            fail(f"{what} not found within {wait:.0f}s")
        time.sleep(0.1)
    return found


def application():
    desktop = Atspi.get_desktop(0)
    apps = poll(
        f'the application "{MESSAGE_TITLE}" on the AT-SPI bus',
        lambda: [app for app in children(desktop) if app and app.get_name() == MESSAGE_TITLE],
        START_WAIT,
    )
    check(apps[0].get_role() == Atspi.Role.APPLICATION, f"the role is {apps[0].get_role_name()}")
    return apps[0]


def expected_pieces(text, boundary, offset):
    """The answers (at, before, after) as (start, end): each amount is one word, one sentence
    and one line; at the end no character follows, but the caret still stands in the word."""
    end = len(text)
    if boundary != Atspi.TextBoundaryType.CHAR:
        return (0, end), (0, 0), (end, end)
    at = (offset, min(offset + 1, end))
    before = (at[0] - 1, at[0]) if at[0] > 0 else (0, 0)
    after = (at[1], at[1] + 1) if at[1] < end else (end, end)
    return at, before, after


def check_text_questions(field):
    """Every boundary kind at every offset, the end included, each answered and right.
    All questions are asked first, so that a program that stops answering shows as that."""
    name = field.get_name()
    text = text_of(field)
    questions = (
        ("text at", Atspi.Text.get_text_at_offset),
        ("text before", Atspi.Text.get_text_before_offset),
        ("text after", Atspi.Text.get_text_after_offset),
    )
    answers = []
    for boundary in BOUNDARIES:
        for offset in range(len(text) + 1):
            wanted = expected_pieces(text, boundary, offset)
            for (question_name, question), (start, end) in zip(questions, wanted):
                what = f'{question_name} offset {offset} by {boundary.value_nick} in "{name}"'
                try:
                    answer = question(field, offset, boundary)
                except GLib.Error as error:
                    fail(f"{what} ({text!r}): {error.message}")
                got = (answer.content, answer.start_offset, answer.end_offset)
                answers.append((what, got, (text[start:end], start, end)))
    for what, got, wanted in answers:
        check(got == wanted, f"{what} ({text!r}): {got}, expected {wanted}")

    # The newer question by granularity, paragraphs included. Qt 6.4 does not offer it and
    # says so at once; an answer it gives must be right, and no caller may be left waiting.
    for granularity in Atspi.TextGranularity.__enum_values__.values():
        for offset in range(len(text) + 1):
            what = f'string at offset {offset} by {granularity.value_nick} in "{name}"'
            try:
                answer = Atspi.Text.get_string_at_offset(field, offset, granularity)
            except GLib.Error as error:
                check(not unanswered(error), f"{what}: {error.message}")
                continue
            start, end = answer.start_offset, answer.end_offset
            check(
                0 <= start <= end <= len(text) and answer.content == text[start:end],
                f"{what}: {answer.content!r} {start} {end}",
            )
    print(f'"{name}" answered every text question at offsets 0..{len(text)}, every boundary kind')


def check_window():
    app = application()
    frames = poll(f'the window "{TITLE}"', lambda: by_role(app, Atspi.Role.FRAME))
    print("Accessible tree:")
    describe(app)
    check([frame.get_name() for frame in frames] == [TITLE], "another frame")
    window = frames[0]

    fields = {field.get_name(): field for field in by_role(window, Atspi.Role.TEXT)}
    check(sorted(fields) == sorted(FIELDS), f"fields {sorted(fields)}, expected {sorted(FIELDS)}")
    for name, text in FIELDS.items():
        check(text_of(fields[name]) == text, f'field "{name}" reads {text_of(fields[name])!r}')
        check(has_state(fields[name], Atspi.StateType.EDITABLE), f'field "{name}" not editable')

    labels = {label.get_name(): label for label in by_role(window, Atspi.Role.LABEL)}
    check(sorted(labels) == sorted(["mk", "euro", HINT]), f"labels {sorted(labels)}")
    for label, field in (("mk", "markka"), ("euro", "euro")):
        check(("label-for", field) in relations(labels[label]), f'"{label}" labels not "{field}"')
        check(("labelled-by", label) in relations(fields[field]), f'"{field}" lacks "{label}"')
    check("Oikealla" in labels["euro"].get_description(), labels["euro"].get_description())

    for field in fields.values():
        check_text_questions(field)
    check(window.get_name() == TITLE, "the window no longer answers")


def check_notice():
    app = application()
    dialogs = poll("the message window", lambda: by_role(app, Atspi.Role.DIALOG))
    print("Accessible tree:")
    describe(app)
    check(len(dialogs) == 1, f"{len(dialogs)} dialogs")
    notice = dialogs[0]
    check(notice.get_name() == MESSAGE_TITLE, f'the message window is "{notice.get_name()}"')
    check(has_state(notice, Atspi.StateType.MODAL), "the message window is not modal")
    texts = [label.get_name() for label in by_role(notice, Atspi.Role.LABEL)]
    check(texts == [NOTICE], f"the message window reads {texts}")
    buttons = [button.get_name() for button in by_role(notice, Atspi.Role.PUSH_BUTTON)]
    check(buttons == ["OK"], f"the message window's buttons: {buttons}")


def main():
    Atspi.set_timeout(ANSWER_MS, ANSWER_MS)  # the program is up: no grace for starting
    try:
        {"window": check_window, "notice": check_notice}[sys.argv[1]]()
    except GLib.Error as error:
        fail(f"no answer from the program: {error.message}")


if __name__ == "__main__":
    main()
