"""The calculator from the keyboard alone: Tab walks the four text fields in
the window's tab order, past the buttons, and leaving a field by Tab shows
its number in the field's display format."""

from brumaline_e2e import CALCULATOR_TITLE, ProgramTestCase, has_state, main, text_of, wait_equal, wait_for

TAB = 0xFF09
SHIFT_TAB = 0xFE20  # ISO_Left_Tab: the registry holds Shift down to type it

# The fields in reading order (top to bottom, left to right) are also their
# tab order: heat-index temperature, humidity, wind-chill temperature, wind
# speed. The buttons between them in the window's tab order take no focus.
FORWARD = [0, 1, 2, 3, 0]
BACKWARD = [0, 3, 2, 1, 0]

# (field, typed, shown once Tab has left it): each field applies "#".
FORMATTED_ON_LEAVING = [
    (0, "5.7", "6"),
    (1, "+8", "8"),
    (2, "1e2", "100"),
    (3, "9.", "9"),
]


def press_key(keysym):
    import pyatspi
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


class KeyboardTest(ProgramTestCase):

    def focused_field(self, program, window, fields):
        """The index of the field that has the keyboard focus; fails if
        anything else in the window has it."""
        import pyatspi
        focused = [node for node in program.find_all(window, "push button") + fields
                   if has_state(node, pyatspi.STATE_FOCUSED)]
        if len(focused) != 1 or focused[0] not in fields:
            return None
        return fields.index(focused[0])

    def test_tab_walks_the_fields_in_tab_order(self):
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        fields = program.fields_of(window)
        for key, name, order in ((TAB, "Tab", FORWARD), (SHIFT_TAB, "Shift+Tab", BACKWARD)):
            with self.subTest(key=name):
                program.focus(fields[order[0]])
                for step, expected in enumerate(order[1:], start=1):
                    press_key(key)
                    wait_equal("the field focused after %s from field %d" % (name, order[step - 1]),
                               lambda: self.focused_field(program, window, fields), expected)

    def test_leaving_a_field_by_tab_shows_its_number_formatted(self):
        program = self.start_program()
        window = program.window(CALCULATOR_TITLE)
        fields = program.fields_of(window)
        for index, typed, shown in FORMATTED_ON_LEAVING:
            with self.subTest(field=index, typed=typed):
                field = fields[index]
                program.type_into(field, typed)
                press_key(TAB)
                wait_for("focus to leave field %d" % index,
                         lambda: self.focused_field(program, window, fields) == (index + 1) % 4)
                wait_equal("field %d once Tab left it" % index, lambda: text_of(field), shown)


if __name__ == "__main__":
    main()
