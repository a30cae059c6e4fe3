"""Closing the calculator window from its title bar ends the program
cleanly, whatever other windows are open or were open before."""

import re

from brumaline_e2e import (ABOUT_TITLE, CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, main,
                           text_of, wait_equal)

# What GLib and GTK print when something went wrong on the way out.
TROUBLE = re.compile(r"(CRITICAL|WARNING|ERROR) \*\*")


def press(pressed_in, button, opens=None):
    """A step: press button in the window titled pressed_in, and wait for the
    window it opens."""
    def step(program):
        program.press(program.window(pressed_in), button)
        if opens:
            program.window(opens)
    return step


def gone(title):
    def step(program):
        program.window_gone(title)
    return step


def close_from_title_bar(title):
    def step(program):
        program.close_window(title)
        program.window_gone(title)
    return step


def calculate(button, first, second, result):
    def step(program):
        window = program.window(CALCULATOR_TITLE)
        fields = program.fields_of(window)
        pair = fields[0:2] if button == "Calculate Heat Index" else fields[2:4]
        program.type_into(pair[0], first)
        program.type_into(pair[1], second)
        program.press(window, button)
        label = program.label_starting(window, result.split(" = ")[0] + " = ")
        wait_equal("the result label", lambda: text_of(label), result)
    return step


def type_without_leaving(text):
    """Leaves text in the first field with the keyboard focus still there,
    so that the window closes with a field whose display format is not yet
    applied: taking the focus from it on the way out must not fail."""
    def step(program):
        program.type_into(program.fields_of(program.window(CALCULATOR_TITLE))[0], text)
    return step


OPEN_ABOUT = press(CALCULATOR_TITLE, "About", ABOUT_TITLE)
OPEN_LICENSE = press(CALCULATOR_TITLE, "License", LICENSE_TITLE)

# What to do before closing the calculator.
OPEN_FIRST = {
    "nothing else open": [],
    "About and licence open": [
        OPEN_ABOUT,
        press(ABOUT_TITLE, "License Agreement", LICENSE_TITLE),
    ],
    "after both calculations": [
        calculate("Calculate Heat Index", "90", "50", "Heat Index = 94.6 \u00b0F"),
        calculate("Calculate Wind Chill", "30", "10", "Wind Chill = 21.25 \u00b0F"),
    ],
    "a field left unformatted in focus": [type_without_leaving("5.7")],
    "licence open": [OPEN_LICENSE],
    "About open": [OPEN_ABOUT],
    # OK only hides the About window: it is still there, unmapped.
    "About hidden by its OK": [OPEN_ABOUT, press(ABOUT_TITLE, "OK"), gone(ABOUT_TITLE)],
    "About hidden by its OK and shown again": [
        OPEN_ABOUT, press(ABOUT_TITLE, "OK"), gone(ABOUT_TITLE), OPEN_ABOUT,
    ],
    # The title bar's close ends the About window; About makes a new one.
    "About closed from its title bar and opened again": [
        OPEN_ABOUT, close_from_title_bar(ABOUT_TITLE), OPEN_ABOUT,
    ],
    "licence closed by its OK": [OPEN_LICENSE, press(LICENSE_TITLE, "OK"), gone(LICENSE_TITLE)],
}


class ExitTest(ProgramTestCase):

    def test_closing_the_calculator_ends_the_program(self):
        for case, steps in OPEN_FIRST.items():
            with self.subTest(case):
                program = self.start_program()
                for step in steps:
                    step(program)
                program.close_window(CALCULATOR_TITLE)
                self.assertEqual(program.wait_exit(timeout=5), 0, program.output())
                self.assertIsNone(TROUBLE.search(program.output()), program.output())


if __name__ == "__main__":
    main()
