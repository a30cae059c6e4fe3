"""The licence window opened from the calculator: one window however often
it is asked for, its text, its OK button closing it, and the spell checker
that marks misspelled words in its text as the user types."""

from brumaline_e2e import (CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, has_state, main,
                           stays, wait_equal)


def text_area(program, window):
    import pyatspi
    areas = [node for node in program.find_all(window, "text")
             if has_state(node, pyatspi.STATE_MULTI_LINE)]
    if len(areas) != 1:
        raise AssertionError("expected one text area in the licence window, found %d" % len(areas))
    return areas[0]


def underline_at(text, offset):
    """The underline of the text at offset as the bus reports it, or None."""
    attributes, _, _ = text.getAttributeRun(offset, False)
    for attribute in attributes:
        name, _, value = attribute.partition(":")
        if name == "underline":
            return value
    return None


def loads_spell_checker(program):
    """Whether gspell is mapped into the running program."""
    with open("/proc/%d/maps" % program.process.pid) as maps:
        return "libgspell-1.so" in maps.read()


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

        area = text_area(program, window)
        self.assertTrue(has_state(area, pyatspi.STATE_EDITABLE))
        lines = area.queryText().getText(0, -1).splitlines()
        self.assertEqual(len(lines), 22, "the licence text:\n%s" % "\n".join(lines))
        self.assertTrue(lines[0].startswith("\U0001F4C4 "), lines[0])
        self.assertEqual(lines[2], "Software Title: Brumaline")

        program.press(window, "OK")
        program.window_gone(LICENSE_TITLE)
        wait_equal("the licence's X windows once closed",
                   lambda: program.x_window_states(LICENSE_TITLE), [])
        self.assertTrue(program.running(), "brumaline ended when the licence window closed")
        program.window(CALCULATOR_TITLE)

        # A closed licence window opens anew, with its text.
        program.press(calculator, "License")
        area = text_area(program, program.window(LICENSE_TITLE))
        wait_equal("the reopened licence's third line",
                   lambda: area.queryText().getText(0, -1).splitlines()[2],
                   "Software Title: Brumaline")

    def test_misspelled_words_are_underlined_as_errors(self):
        program = self.start_program()
        calculator = program.window(CALCULATOR_TITLE)
        field = program.fields_of(calculator)[0]
        program.type_into(field, "Ths")
        self.assertFalse(loads_spell_checker(program),
                         "the calculator alone has loaded the spell checker")

        program.press(calculator, "License")
        area = text_area(program, program.window(LICENSE_TITLE))
        wait_equal("the spell checker loaded with the licence window",
                   lambda: loads_spell_checker(program), True)
        text = area.queryText()
        program.focus(area)
        text.setCaretOffset(0)
        program.type_text("Thsi ")
        wait_equal("the typed word", lambda: text.getText(0, 5), "Thsi ")
        wait_equal("the underline of the misspelled word", lambda: underline_at(text, 0), "error")
        licence = text.getText(0, -1)
        for word in ("Software", "Title"):
            self.assertIn(underline_at(text, licence.index(word)), (None, "none"), word)
        self.assertIn(underline_at(field.queryText(), 0), (None, "none"), "a calculator field")


if __name__ == "__main__":
    main()
