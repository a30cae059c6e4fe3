"""The licence window opened from the calculator: one window however often
it is asked for, its text, and its OK button closing it."""

from brumaline_e2e import (CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, has_state, main,
                           stays, wait_equal)


class LicenseWindowTest(ProgramTestCase):

    def test_license_text_once_then_ok_closes(self):
        import pyatspi
        program = self.start_program()
        calculator = program.window(CALCULATOR_TITLE)

        program.press(calculator, "License")
        program.press(calculator, "License")
        window = program.window(LICENSE_TITLE)
        stays("one licence window after two presses",
              lambda: len(program.windows(LICENSE_TITLE)) == 1, duration=1.0)
        self.assertTrue(has_state(window, pyatspi.STATE_RESIZABLE))

        areas = [node for node in program.find_all(window, "text")
                 if has_state(node, pyatspi.STATE_MULTI_LINE)]
        self.assertEqual(len(areas), 1, "expected one text area in the licence window")
        area = areas[0]
        self.assertTrue(has_state(area, pyatspi.STATE_EDITABLE))
        lines = area.queryText().getText(0, -1).splitlines()
        self.assertEqual(len(lines), 22, "the licence text:\n%s" % "\n".join(lines))
        self.assertTrue(lines[0].startswith("\U0001F4C4 "), lines[0])
        self.assertEqual(lines[2], "Software Title: Brumaline")

        program.press(window, "OK")
        program.window_gone(LICENSE_TITLE)
        self.assertTrue(program.running(), "brumaline ended when the licence window closed")
        program.window(CALCULATOR_TITLE)

        # Closed, not merely hidden away for good: it opens again.
        program.press(calculator, "License")
        reopened = program.window(LICENSE_TITLE)
        area = [node for node in program.find_all(reopened, "text")
                if has_state(node, pyatspi.STATE_MULTI_LINE)][0]
        wait_equal("the reopened licence's third line",
                   lambda: area.queryText().getText(0, -1).splitlines()[2],
                   "Software Title: Brumaline")


if __name__ == "__main__":
    main()
