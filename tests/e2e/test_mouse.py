"""Every button of the program answers a real click of the mouse, as a user
who does not use a screen reader presses it: the calculator's four drawn
buttons, the About window's two and the licence window's OK. (The other
tests press them through their accessible click action.)"""

from brumaline_e2e import (ABOUT_TITLE, CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, main,
                           text_of, wait_equal)


class MouseTest(ProgramTestCase):

    def click_button(self, program, title, caption):
        program.click(program.find(program.window(title), "push button", caption))

    def test_every_button_answers_a_click(self):
        program = self.start_program()
        calculator = program.window(CALCULATOR_TITLE)
        fields = program.fields_of(calculator)

        # With no window manager a window shown later lies on top, so each
        # window's buttons are clicked while nothing covers them.
        for button, values, result in (
                ("Calculate Heat Index", ("90", "50"), "Heat Index = 94.6 \u00b0F"),
                ("Calculate Wind Chill", ("30", "10"), "Wind Chill = 21.25 \u00b0F")):
            with self.subTest(button=button):
                pair = fields[0:2] if "Heat" in button else fields[2:4]
                for field, value in zip(pair, values):
                    program.type_into(field, value)
                self.click_button(program, CALCULATOR_TITLE, button)
                label = program.label_starting(calculator, result.split(" = ")[0] + " = ")
                wait_equal("the result label", lambda: text_of(label), result)

        with self.subTest(button="License, then the licence's OK"):
            self.click_button(program, CALCULATOR_TITLE, "License")
            program.window(LICENSE_TITLE)
            self.click_button(program, LICENSE_TITLE, "OK")
            program.window_gone(LICENSE_TITLE)

        with self.subTest(button="About, then its License Agreement and OK"):
            self.click_button(program, CALCULATOR_TITLE, "About")
            program.window(ABOUT_TITLE)
            self.click_button(program, ABOUT_TITLE, "License Agreement")
            program.window(LICENSE_TITLE)
            # The licence window covers the About window: it goes first.
            self.click_button(program, LICENSE_TITLE, "OK")
            program.window_gone(LICENSE_TITLE)
            self.click_button(program, ABOUT_TITLE, "OK")
            program.window_gone(ABOUT_TITLE)

        self.assertTrue(program.running())


if __name__ == "__main__":
    main()
