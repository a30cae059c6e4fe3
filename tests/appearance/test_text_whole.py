"""Every text of the program's windows drawn whole inside its control, in the
interface font of a plain Debian desktop (DejaVu Sans) and of many others
(Cantarell), on a light and a dark desktop and at a display scale of 2.

The calculator's results are made as long as its fields allow (T 999 with
RH 99 gives the longest heat index, T -99 with wind 99 the longest wind
chill). Then, as a screen reader finds them:

- every label's text, as the program lays it out, lies inside the
  label's rectangle (the Text interface's extents of all its
  characters within the Component's extents);
- a custom button's caption, which it draws itself, leaves the outer
  columns of its face plain face colour, where a caption too wide for it
  was cut; a push button's caption leaves the theme's padding plain.

One program start for each look, on one desktop for each font:
    --font dejavu | cantarell      [--screenshots DIR]
With --screenshots (or BRUMALINE_SCREENSHOTS) each window's picture is kept
there, named e.g. calculator-cantarell-dark.png.
"""

import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))

import brumaline_e2e as e2e  # noqa: E402
from window_pictures import IMPORT, LookDesktop, take_option, hex_colour, mapped_window, rgb_of, settled_capture  # noqa: E402

# The desktop's interface font, as GTK's settings name it.
FONTS = {
    "dejavu": "DejaVu Sans 10",
    "cantarell": "Cantarell 11",
}


class Look(collections.namedtuple("Look", "name environment scale")):
    """A desktop the program is started on."""


LOOKS = [
    Look("light", {}, 1),
    Look("dark", {"GTK_THEME": "Adwaita:dark"}, 1),
    Look("2x", {"GDK_SCALE": "2"}, 2),
]

# The longest results the calculator's fields allow, as it shows them.
HEAT_INDEX_INPUT = ("999", "99")
WIND_CHILL_INPUT = ("-99", "99")
LONGEST_HEAT_INDEX = "Heat Index = 83706.04 \u00b0F"
LONGEST_WIND_CHILL = "Wind Chill = -188.64 \u00b0F"

# The calculator's custom buttons and their face colours
# (calculator/Window1Controls.cpp: Orange's and Green's ButtonColor).
ORANGE = rgb_of(0xF26B3A)
GREEN = rgb_of(0x008000)
CUSTOM_BUTTON_FACES = {
    "Calculate Heat Index": ORANGE,
    "Calculate Wind Chill": ORANGE,
    "About": GREEN,
    "License": GREEN,
}
# Points at each side of a face where no caption may show, and the band of
# its height they are read in (clear of the rounded corners).
FACE_EDGE = 2
FACE_BAND = (0.3, 0.7)
# A push button's padding, in points from its edge: inside the theme's
# one-point border, outside the caption's label (six points in).
PADDING = (2, 6)


Box = collections.namedtuple("Box", "x y width height")


def extents(node):
    """The control's rectangle on the screen, as the program gives it."""
    import pyatspi
    return Box(*node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


class TextWholeTest(e2e.ProgramTestCase):

    font = None
    screenshots = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = LookDesktop(LOOKS[0], FONTS[cls.font])
        try:
            cls.desktop.start()
        except BaseException:
            cls.desktop.stop()
            raise

    def assert_text_inside(self, node):
        """The control's laid-out text lies inside its rectangle."""
        import pyatspi
        text = node.queryText()
        shown = text.getText(0, -1)
        if not shown:
            return
        box = extents(node)
        inked = Box(*text.getRangeExtents(0, text.characterCount, pyatspi.DESKTOP_COORDS))
        with self.subTest(control=node.getRoleName(), text=shown, look=self.desktop.look.name):
            self.assertTrue(
                box.x <= inked.x and inked.x + inked.width <= box.x + box.width
                and box.y <= inked.y and inked.y + inked.height <= box.y + box.height,
                "%r lies at %s, beyond its %s's rectangle %s"
                % (shown, tuple(inked), node.getRoleName(), tuple(box)))

    def assert_texts_inside(self, window):
        labels = e2e.Program.find_all(window, "label")
        self.assertGreater(len(labels), 0, "no label in %r" % window.name)
        for label in labels:
            self.assert_text_inside(label)

    def screenshot(self, program, window, name):
        x_window = mapped_window(self.desktop.display, program.process.pid, window.name)
        picture = settled_capture(self.desktop.display, x_window.id)
        if self.screenshots:
            picture.save(os.path.join(self.screenshots, "%s-%s-%s.png"
                                      % (name, self.font, self.desktop.look.name)))
        return picture

    def assert_captions_clear_of_edges(self, picture, window):
        """Each custom button's outer columns show only its face colour."""
        scale = self.desktop.look.scale
        origin = extents(window)
        for caption, face in CUSTOM_BUTTON_FACES.items():
            box = extents(e2e.Program.find(window, "push button", caption))
            left = (box.x - origin.x) * scale
            width = box.width * scale
            top = (box.y - origin.y) * scale
            rows = range(top + int(box.height * scale * FACE_BAND[0]),
                         top + int(box.height * scale * FACE_BAND[1]))
            columns = [left + i for i in range(FACE_EDGE * scale)]
            columns += [left + width - 1 - i for i in range(FACE_EDGE * scale)]
            seen = {picture.at(x, y) for x in columns for y in rows}
            with self.subTest(button=caption, look=self.desktop.look.name):
                self.assertEqual(seen, {face}, "%r's face edges show %s, not only %s"
                                 % (caption, ", ".join(map(hex_colour, sorted(seen))), hex_colour(face)))

    def assert_push_captions_clear_of_edges(self, picture, window):
        """A push button's caption stays inside its label, clear of the
        theme's padding: each row of the padding on either side is one
        colour, the face's at that row (a cut caption's glyphs would mark it)."""
        scale = self.desktop.look.scale
        origin = extents(window)
        buttons = e2e.Program.find_all(window, "push button")
        self.assertGreater(len(buttons), 0, "no push button in %r" % window.name)
        for button in buttons:
            box = extents(button)
            left = (box.x - origin.x) * scale
            right = left + box.width * scale - 1
            top = (box.y - origin.y) * scale
            rows = range(top + int(box.height * scale * FACE_BAND[0]),
                         top + int(box.height * scale * FACE_BAND[1]))
            padding = range(PADDING[0] * scale, PADDING[1] * scale)
            with self.subTest(button=button.name, look=self.desktop.look.name):
                for y in rows:
                    for columns in ([left + i for i in padding], [right - i for i in padding]):
                        seen = {picture.at(x, y) for x in columns}
                        self.assertEqual(len(seen), 1, "%r's padding at row %d shows %s"
                                         % (button.name, y, ", ".join(map(hex_colour, sorted(seen)))))

    def check_look(self, look):
        self.desktop.look = look
        program = self.start_program()
        calculator = program.window(e2e.CALCULATOR_TITLE)
        fields = program.fields_of(calculator)
        program.type_into(fields[0], HEAT_INDEX_INPUT[0])
        program.type_into(fields[1], HEAT_INDEX_INPUT[1])
        program.press(calculator, "Calculate Heat Index")
        program.type_into(fields[2], WIND_CHILL_INPUT[0])
        program.type_into(fields[3], WIND_CHILL_INPUT[1])
        program.press(calculator, "Calculate Wind Chill")
        for prefix, result in (("Heat Index =", LONGEST_HEAT_INDEX), ("Wind Chill =", LONGEST_WIND_CHILL)):
            label = program.label_starting(calculator, prefix)
            e2e.wait_equal("the %s result" % prefix, lambda: e2e.text_of(label), result)

        self.assert_texts_inside(calculator)
        picture = self.screenshot(program, calculator, "calculator")
        self.assert_captions_clear_of_edges(picture, calculator)

        program.press(calculator, "About")
        about = program.window(e2e.ABOUT_TITLE)
        self.assert_texts_inside(about)
        self.assert_push_captions_clear_of_edges(self.screenshot(program, about, "about"), about)

        # At scale 2 the licence window is larger than the test's screen,
        # and a screenshot shows only what is on the screen.
        if look.scale == 1:
            program.press(calculator, "License")
            licence = program.window(e2e.LICENSE_TITLE)
            self.assert_push_captions_clear_of_edges(self.screenshot(program, licence, "license"),
                                                     licence)

    def test_light(self):
        self.check_look(LOOKS[0])

    def test_dark(self):
        self.check_look(LOOKS[1])

    def test_double_scale(self):
        self.check_look(LOOKS[2])


if __name__ == "__main__":
    if not os.access(IMPORT, os.X_OK):
        sys.exit("%s is missing: install Debian's imagemagick to take the screenshots" % IMPORT)
    font = take_option("--font", "dejavu")
    if font not in FONTS:
        sys.exit("--font must be one of %s, not %r" % (", ".join(FONTS), font))
    TextWholeTest.font = font
    folder = take_option("--screenshots", os.environ.get("BRUMALINE_SCREENSHOTS"))
    if folder:
        TextWholeTest.screenshots = os.path.abspath(folder)
        os.makedirs(TextWholeTest.screenshots, exist_ok=True)
    e2e.main()
