"""The calculator window as a screen-reader user meets it: what it shows,
typing into its fields with real keystrokes, and its two calculations."""

import subprocess
from collections import Counter

from brumaline_e2e import (BACKSPACE, CALCULATOR_TITLE, ProgramTestCase, descendants, has_state, main,
                           text_of, wait_equal, wait_for)

DEGREES = "\u00b0F"

# The sixteen controls, top to bottom: the heat-index half, the wind-chill
# half, then the two buttons that open the information windows.
CALCULATOR_CONTROLS = [
    ("label", "Temperature in fahrenheit"),
    ("label", "Relative Humidity"),
    ("text", ""),
    ("text", ""),
    ("push button", "Calculate Heat Index"),
    ("label", "Heat Index = 0 " + DEGREES),
    ("separator", ""),
    ("label", "Temperature in fahrenheit"),
    ("label", "Wind Speed"),
    ("text", ""),
    ("text", ""),
    ("push button", "Calculate Wind Chill"),
    ("label", "Wind Chill = 0 " + DEGREES),
    ("separator", ""),
    ("push button", "About"),
    ("push button", "License"),
]

# The four fields in reading order: the caption each is announced with, and
# where that caption stands in the window, in points.
FIELD_CAPTIONS = [
    ("Temperature in fahrenheit", (20, 20)),
    ("Relative Humidity", (261, 20)),
    ("Temperature in fahrenheit", (20, 177)),
    ("Wind Speed", (261, 177)),
]

# What holds controls without being one a user deals with.
CONTAINER_ROLES = {"panel", "filler", "scroll pane", "viewport", "layered pane"}

# (button, temperature, second value, result the label shows)
CALCULATIONS = [
    ("Calculate Heat Index", "90", "50", "Heat Index = 94.6 " + DEGREES),
    # Below 80 °F the regression does not apply: the temperature comes back.
    ("Calculate Heat Index", "79", "50", "Heat Index = 79 " + DEGREES),
    ("Calculate Wind Chill", "30", "10", "Wind Chill = 21.25 " + DEGREES),
    # Above 50 °F there is no wind chill: the temperature comes back.
    ("Calculate Wind Chill", "51", "10", "Wind Chill = 51 " + DEGREES),
]


class CalculatorTest(ProgramTestCase):

    def test_window_shows_its_controls(self):
        import pyatspi
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)

        _, _, width, height = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((width, height), (422, 383))
        self.assertFalse(has_state(window, pyatspi.STATE_RESIZABLE))

        shown = Counter((node.getRoleName(), text_of(node)) for node in descendants(window)
                        if node.getRoleName() not in CONTAINER_ROLES)
        self.assertEqual(shown, Counter(CALCULATOR_CONTROLS))

        for node in program.fields_of(window):
            self.assertTrue(has_state(node, pyatspi.STATE_EDITABLE))

    def test_fields_are_named_by_the_captions_above_them(self):
        import pyatspi

        def targets(node, relation):
            return [related.getTarget(i) for related in node.getRelationSet()
                    if related.getRelationType() == relation for i in range(related.getNTargets())]

        def extents(node):
            return tuple(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))

        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        left, top, _, _ = extents(window)
        # fields_of finds the fields by their names, or fails.
        for field, (caption, place) in zip(program.fields_of(window), FIELD_CAPTIONS):
            with self.subTest(caption=caption, place=place):
                self.assertEqual(field.name, caption)
                labels = targets(field, pyatspi.RELATION_LABELLED_BY)
                self.assertEqual([(label.getRoleName(), label.name) for label in labels], [("label", caption)])
                x, y, _, _ = extents(labels[0])
                self.assertEqual((x - left, y - top), place)
                self.assertEqual([extents(named) for named in targets(labels[0], pyatspi.RELATION_LABEL_FOR)],
                                 [extents(field)])
        # The result labels name no field.
        for prefix in ("Heat Index = ", "Wind Chill = "):
            with self.subTest(label=prefix):
                self.assertEqual(targets(program.label_starting(window, prefix), pyatspi.RELATION_LABEL_FOR), [])

    def test_buttons_are_push_buttons_clicked_not_focused(self):
        import pyatspi
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        for caption in ("Calculate Heat Index", "Calculate Wind Chill", "About", "License"):
            with self.subTest(button=caption):
                button = program.find(window, "push button", caption)
                action = button.queryAction()
                self.assertIn("click", [action.getName(i) for i in range(action.nActions)])
                self.assertFalse(has_state(button, pyatspi.STATE_FOCUSABLE))

    def test_calculations(self):
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        fields = program.fields_of(window)
        pairs = {"Calculate Heat Index": fields[0:2], "Calculate Wind Chill": fields[2:4]}
        for button, temperature, other, result in CALCULATIONS:
            with self.subTest(button=button, temperature=temperature, other=other):
                first, second = pairs[button]
                program.type_into(first, temperature)
                program.type_into(second, other)
                program.press(window, button)
                label = program.label_starting(window, result.split(" = ")[0] + " = ")
                wait_equal("the result label", lambda: text_of(label), result)

    def test_fields_refuse_more_than_their_length(self):
        # One key past the limit, then BackSpace: a field that took the
        # extra key would keep one character more.
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        limits = ("123", "12", "123", "12")
        for index, (field, limit) in enumerate(zip(program.fields_of(window), limits)):
            with self.subTest(field=index, length=len(limit)):
                program.type_into(field, limit)
                program.type_text("9" + BACKSPACE)
                wait_equal("the full field after one more key and a BackSpace",
                           lambda: text_of(field), limit[:-1])

    def test_numbers_are_rounded_when_the_field_loses_focus(self):
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        temperature, humidity = program.fields_of(window)[0:2]
        for typed, shown in (("5.7", "6"), ("7a", "7a")):
            with self.subTest(typed=typed):
                program.type_into(temperature, typed)
                program.focus(humidity)
                wait_equal("the field after it lost focus", lambda: text_of(temperature), shown)

    def test_shows_its_texts_without_loading_the_desktops_regular_face(self):
        # Every text of the window is bold. A text field measures a sample
        # text in its font while it is being made; made in the desktop's
        # regular face, it would load that whole face for this alone.
        regular, bold = font_file("Sans"), font_file("Sans:bold")
        if regular == bold:
            self.skipTest("the desktop's regular and bold faces are one file here: " + regular)
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        program.type_into(program.fields_of(window)[0], "90")
        wait_for("the bold face in use", lambda: bold in mapped_files(program.process.pid))
        self.assertNotIn(regular, mapped_files(program.process.pid))


def font_file(pattern):
    """The file fontconfig gives for `pattern`, as the program's text asks."""
    return subprocess.run(["fc-match", "--format=%{file}", pattern], check=True,
                          capture_output=True, text=True).stdout


def mapped_files(pid):
    """The files process `pid` has in its memory (an emulated program's too)."""
    with open("/proc/%d/maps" % pid) as maps:
        return {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}


if __name__ == "__main__":
    main()
