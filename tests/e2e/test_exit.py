"""Closing the calculator window from its title bar ends the program
cleanly, whatever other windows are open."""

from brumaline_e2e import (ABOUT_TITLE, CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, main)

# What to open first: (window to press in, button, window it opens)
OPEN_FIRST = {
    "nothing else open": [],
    "About and licence open": [
        (CALCULATOR_TITLE, "About", ABOUT_TITLE),
        (ABOUT_TITLE, "License Agreement", LICENSE_TITLE),
    ],
}


class ExitTest(ProgramTestCase):

    def test_closing_the_calculator_ends_the_program(self):
        for case, steps in OPEN_FIRST.items():
            with self.subTest(case):
                program = self.start_program()
                for pressed_in, button, opens in steps:
                    program.press(program.window(pressed_in), button)
                    program.window(opens)
                program.close_window(CALCULATOR_TITLE)
                self.assertEqual(program.wait_exit(timeout=5), 0, program.output())


if __name__ == "__main__":
    main()
