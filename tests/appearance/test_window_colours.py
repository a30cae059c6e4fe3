"""The colours the program sets on its controls, read back from screenshots
of its real windows: the calculator's orange and green button faces with
their white captions, black label text, white text fields, the licence
window's light green OK button and the About window's blue underlined link.

The program's colours are explicit, so they stay the same under a dark
desktop theme, where only the theme's own chrome turns dark; and at a
display scale of 2 every point becomes 2 x 2 pixels, so the same colours
sit at the doubled points. On every desktop each text drawn on a window's
own background (the labels and the link) reads on what is behind it: a
contrast of at least 4.5:1 (WCAG 2.x, level AA). Under a dark theme the
calculator and the About window, whose labels are black, keep their own
white background for them; the licence window, whose texts all stand on
faces of their own, shows the theme's dark background. A dark theme is
dark whatever it is called: Adwaita's dark variant, GTK's
HighContrastInverse, and a theme of the test's own named Night; GTK's
HighContrast is a light one.

Run by CTest once for each desktop:
    --desktop light | dark | double-scale | high-contrast | high-contrast-inverse | night

Keeping the screenshots: with `--screenshots DIR` (or BRUMALINE_SCREENSHOTS
set to DIR) every screenshot taken is also written to DIR as a PNG, named
after its window (calculator.png, about.png, license.png) with "-dark",
"-2x", "-high-contrast", "-high-contrast-inverse" or "-night" added for the
other desktops. The pictures in docs/screenshots are the light and dark
desktops'; from the repository root, after building in build/:

    BRUMALINE_SCREENSHOTS=$PWD/docs/screenshots ctest --test-dir build -R 'appearance_(light|dark)'
"""

import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))

import brumaline_e2e as e2e  # noqa: E402
from window_pictures import (IMPORT, LookDesktop, take_option, Rect, contrast, hex_colour, luminance, mapped_window, near,  # noqa: E402
                             rgb_of, settled_capture)

# The colours, as the program sets them.
ORANGE = rgb_of(0xF26B3A)       # calculator/Window1Controls.cpp: Orange's ButtonColor
GREEN = rgb_of(0x008000)        # Green's ButtonColor
CAPTION_WHITE = rgb_of(0xFFFFFF)  # the TextColor of both sets
BLACK = rgb_of(0x000000)        # frame/WindowFrame.h: BlackText
WHITE = rgb_of(0xFFFFFF)        # WhiteBackground
LIGHT_GREEN = rgb_of(0x80FF80)  # info/winLicense.cpp: btnOK's BackgroundColor
LINK_BLUE = rgb_of(0x0000FF)    # info/winAbout.cpp: lblLink's TextColor

# The windows' sizes and the controls' rectangles in points, from their layouts.
CALCULATOR_SIZE = (422, 383)
ABOUT_SIZE = (234, 398)
LICENSE_SIZE = (600, 576)

CALCULATOR_BUTTONS = [  # name, rectangle, face
    ("btnCalculateHI", Rect(20, 103, 160, 30), ORANGE),
    ("btnCalculateWC", Rect(20, 260, 160, 30), ORANGE),
    ("btnAbout", Rect(20, 333, 160, 30), GREEN),
    ("btnLicense", Rect(242, 333, 160, 30), GREEN),
]
CALCULATOR_LABELS = [
    ("LblHeatIndex", Rect(192, 103, 220, 30)),
    ("lblHeatIndexTemp", Rect(20, 20, 191, 20)),
    ("lblRelativeHumidity", Rect(261, 20, 141, 20)),
    ("LblWindChill", Rect(192, 260, 220, 30)),
    ("lblWindSpeedTemp", Rect(20, 177, 191, 20)),
    ("lblWindSpeed", Rect(261, 177, 141, 20)),
]
CALCULATOR_FIELDS = [
    ("txtHeatIndexTemp", Rect(80, 52, 80, 25)),
    ("txtRelativeHumidity", Rect(287, 52, 80, 25)),
    ("txtWindChillTemp", Rect(80, 209, 80, 25)),
    ("txtWindSpeed", Rect(287, 209, 80, 25)),
]
FIRST_FIELD_CARET = Rect(115, 54, 10, 21)
ABOUT_LABELS = [
    ("lblProgramName", Rect(10, 7, 212, 35)),
    ("lblVersionNumber", Rect(10, 54, 212, 27)),
    ("lblCopywrite", Rect(10, 93, 212, 59)),
]
ABOUT_LINK = Rect(20, 198, 200, 20)
LICENSE_TEXT = Rect(0, 0, 600, 537)
LICENSE_OK = Rect(505, 543, 84, 24)

# Where a face shows its own colour, as fractions of its rectangle: a custom
# button's caption fills its middle (and may be cut at both ends), so its
# face is read in the bands above and below the caption; a text field's
# caret may blink in its middle, so either side of it; the licence OK's
# short caption sits in its middle, so either side of that.
ABOVE_AND_BELOW_CAPTION = ((0.5, 0.1), (0.5, 0.87))
EITHER_SIDE = ((0.25, 0.5), (0.75, 0.5))
BESIDE_SHORT_CAPTION = ((0.2, 0.5), (0.8, 0.5))
# An empty corner of the calculator, where the window's background shows.
CALCULATOR_CHROME = Rect(0, 0, 10, 10)
# The licence window's strip below its text area, left of the OK button,
# where the theme paints the window.
LICENSE_CHROME = Rect(0, 540, 500, 36)

# Inside a face the colour is painted as given, to the bit. Text is
# antialiased: its colour is looked for among its box's pixels, allowing this
# much per channel, and must show in at least this many pixels.
TEXT_TOLERANCE = 16
TEXT_PIXELS = 8
# An underline runs unbroken under the whole link text: far longer than any
# horizontal stroke of its letters.
UNDERLINE_POINTS = 60
# A pixel is a shade of the link's blue when blue leads red and green by this.
BLUE_LEAD = 64
# Readable text (WCAG 2.x, level AA, text of normal size).
READABLE_CONTRAST = 4.5
# What is behind a text is the commonest colour in a band this many points
# wide around its control. The text's strength is the contrast that its
# TEXT_PIXELS most contrasting pixels reach: the cores of its strokes, not
# the antialiased pixels at their edges, which thin text is mostly made of.
BACKGROUND_BAND = 4


class Look(collections.namedtuple("Look", "environment scale dark_chrome suffix")):
    """A desktop the program is started on."""


# A dark theme of the test's own, whose name says nothing of dark, and which
# styles nothing but the window: its dark grey and its light text.
NIGHT_SHEET = "window { background-color: #1E1E1E; color: #EEEEEE; }\n"

LOOKS = {
    "light": Look({}, 1, False, ""),
    "dark": Look({"GTK_THEME": "Adwaita:dark"}, 1, True, "-dark"),
    "double-scale": Look({"GDK_SCALE": "2"}, 2, False, "-2x"),
    # GTK's own themes for high contrast: dark text on white, and light
    # text on dark grey, neither named dark.
    "high-contrast": Look({"GTK_THEME": "HighContrast"}, 1, False, "-high-contrast"),
    "high-contrast-inverse": Look({"GTK_THEME": "HighContrastInverse"}, 1, True, "-high-contrast-inverse"),
    "night": Look({"GTK_THEME": "Night"}, 1, True, "-night"),
}


class WindowColoursTest(e2e.ProgramTestCase):

    look = None
    screenshots = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = LookDesktop(cls.look, themes={"Night": NIGHT_SHEET})
        try:
            cls.desktop.start()
        except BaseException:
            cls.desktop.stop()
            raise

    # --- taking the screenshot ------------------------------------------

    def screenshot(self, program, window, name, size, focused=None):
        """The window's settled screenshot, after checking that it is `size`
        points at the look's scale, both as an X window and as a picture.
        Taken once the window has the keyboard focus, as a user sees it when
        it opens (with `focused` holding the focus, where given)."""
        import pyatspi
        title = window.name
        scale = self.look.scale
        expected = (size[0] * scale, size[1] * scale)
        x_window = mapped_window(self.desktop.display, program.process.pid, title)
        self.assertEqual((x_window.width, x_window.height), expected, "the %r window's X size" % title)
        # With no window manager the keyboard focus follows the pointer: it
        # goes to the window's empty top-left corner, where it shows no
        # control hovered.
        pyatspi.Registry.generateMouseEvent(x_window.left + 2, x_window.top + 2, "abs")
        e2e.wait_for("the %r window to be active" % title,
                     lambda: e2e.has_state(window, pyatspi.STATE_ACTIVE))
        if focused is not None:
            e2e.wait_for("the focus in the %s" % focused.getRoleName(),
                         lambda: e2e.has_state(focused, pyatspi.STATE_FOCUSED))
        picture = settled_capture(self.desktop.display, x_window.id)
        self.assertEqual((picture.width, picture.height), expected, "the %r screenshot's size" % title)
        if self.screenshots:
            picture.save(os.path.join(self.screenshots, name + self.look.suffix + ".png"))
        return picture

    # --- the checks, in points ------------------------------------------

    def assert_face(self, picture, name, rect, colour, where):
        """The face shows `colour` at each point of `where`: the pixel at the
        top left of the point's block of scale x scale pixels."""
        for across, down in where:
            x, y = (value * self.look.scale for value in rect.point(across, down))
            with self.subTest(control=name, point=(x, y)):
                seen = picture.at(x, y)
                self.assertEqual(seen, colour, "%s's face at pixel (%d, %d) is %s, not %s"
                                 % (name, x, y, hex_colour(seen), hex_colour(colour)))

    def assert_text(self, picture, name, rect, colour):
        """Text of `colour` in rect: enough pixels of that colour, on a
        background of another (so a box filled with it does not pass)."""
        box = rect.scaled(self.look.scale)
        counts = picture.colours(box)
        with self.subTest(control=name, box=tuple(box)):
            inked = sum(count for seen, count in counts.items() if near(seen, colour, TEXT_TOLERANCE))
            background = counts.most_common(1)[0][0]
            self.assertGreaterEqual(inked, TEXT_PIXELS, "%s shows no text in %s in %s; its commonest colours: %s"
                                    % (name, hex_colour(colour), tuple(box), commonest(counts)))
            self.assertFalse(near(background, colour, TEXT_TOLERANCE),
                             "%s's box %s is filled with its text colour %s"
                             % (name, tuple(box), hex_colour(colour)))

    def assert_readable(self, picture, name, rect):
        """The text in rect reads on the background around it."""
        box = rect.scaled(self.look.scale)
        background = picture.colours_around(box, BACKGROUND_BAND * self.look.scale).most_common(1)[0][0]
        counts = picture.colours(box)
        reached = 0
        for ratio, text in sorted(((contrast(colour, background), colour) for colour in counts), reverse=True):
            reached += counts[text]
            if reached >= TEXT_PIXELS:
                break
        with self.subTest(control=name, box=tuple(box)):
            self.assertGreaterEqual(ratio, READABLE_CONTRAST, "%s's text %s on %s has a contrast of %.2f:1"
                                    % (name, hex_colour(text), hex_colour(background), ratio))

    def assert_underlined_in_blue(self, picture, name, rect):
        box = rect.scaled(self.look.scale)
        longest = 0
        for row in picture.rows(box):
            run = 0
            for red, green, blue in row:
                run = run + 1 if blue - max(red, green) >= BLUE_LEAD else 0
                longest = max(longest, run)
        self.assertGreaterEqual(longest, UNDERLINE_POINTS * self.look.scale,
                                "%s has no blue underline in %s: its longest blue run is %d pixels"
                                % (name, tuple(box), longest))

    # --- the windows --------------------------------------------------------

    def test_calculator(self):
        program = self.start_program()
        calculator = program.window(e2e.CALCULATOR_TITLE)
        # The first field holds the focus, its caret in the middle.
        picture = self.screenshot(program, calculator, "calculator", CALCULATOR_SIZE,
                                  focused=program.fields_of(calculator)[0])

        for name, rect, face in CALCULATOR_BUTTONS:
            self.assert_face(picture, name, rect, face, ABOVE_AND_BELOW_CAPTION)
            self.assert_text(picture, name, rect, CAPTION_WHITE)
        for name, rect in CALCULATOR_FIELDS:
            self.assert_face(picture, name, rect, WHITE, EITHER_SIDE)
        # The empty focused field's caret, in its middle, is drawn in the
        # field's black text colour, so it shows on the white field whatever
        # the theme's own caret colour is.
        self.assert_text(picture, "txtHeatIndexTemp's caret", FIRST_FIELD_CARET, BLACK)
        for name, rect in CALCULATOR_LABELS:
            self.assert_text(picture, name, rect, BLACK)
            self.assert_readable(picture, name, rect)

        # The window behind the black labels is light on every desktop: the
        # light theme's own, or the window's white under the dark theme.
        chrome = picture.colours(CALCULATOR_CHROME.scaled(self.look.scale)).most_common(1)[0][0]
        self.assertGreater(luminance(chrome), 0.7, "the calculator's window is %s" % hex_colour(chrome))

    def test_about(self):
        program = self.start_program()
        program.press(program.window(e2e.CALCULATOR_TITLE), "About")
        about = program.window(e2e.ABOUT_TITLE)
        picture = self.screenshot(program, about, "about", ABOUT_SIZE)

        for name, rect in ABOUT_LABELS:
            self.assert_text(picture, name, rect, BLACK)
            self.assert_readable(picture, name, rect)
        self.assert_text(picture, "lblLink", ABOUT_LINK, LINK_BLUE)
        self.assert_underlined_in_blue(picture, "lblLink", ABOUT_LINK)
        self.assert_readable(picture, "lblLink", ABOUT_LINK)

    def test_license(self):
        if self.look.scale != 1:
            # Twice 600 x 576 does not fit the test's 1280 x 1024 screen, and
            # import sees only what is on the screen.
            self.skipTest("the licence window at this scale is larger than the test's screen")
        program = self.start_program()
        program.press(program.window(e2e.CALCULATOR_TITLE), "License")
        licence = program.window(e2e.LICENSE_TITLE)
        picture = self.screenshot(program, licence, "license", LICENSE_SIZE)

        self.assert_face(picture, "btnOK", LICENSE_OK, LIGHT_GREEN, BESIDE_SHORT_CAPTION)
        self.assert_text(picture, "btnOK", LICENSE_OK, BLACK)
        # Below the licence's last line the text area shows only its background.
        self.assert_face(picture, "txtLicense", LICENSE_TEXT, WHITE, ((0.5, 0.9), (0.25, 0.95)))
        self.assert_text(picture, "txtLicense", LICENSE_TEXT, BLACK)

        # Proof that the look took effect: where no text of the program
        # stands, the theme's own window background is dark only on the dark
        # desktop.
        chrome = picture.colours(LICENSE_CHROME).most_common(1)[0][0]
        if self.look.dark_chrome:
            self.assertLess(luminance(chrome), 0.3, "the dark theme's window is %s" % hex_colour(chrome))
        else:
            self.assertGreater(luminance(chrome), 0.7, "the light theme's window is %s" % hex_colour(chrome))


def commonest(counts):
    return ", ".join("%s x%d" % (hex_colour(colour), count) for colour, count in counts.most_common(4))


if __name__ == "__main__":
    if not os.access(IMPORT, os.X_OK):
        sys.exit("%s is missing: install Debian's imagemagick to take the screenshots" % IMPORT)
    look = take_option("--desktop", "light")
    if look not in LOOKS:
        sys.exit("--desktop must be one of %s, not %r" % (", ".join(LOOKS), look))
    WindowColoursTest.look = LOOKS[look]
    folder = take_option("--screenshots", os.environ.get("BRUMALINE_SCREENSHOTS"))
    if folder:
        WindowColoursTest.screenshots = os.path.abspath(folder)
        os.makedirs(WindowColoursTest.screenshots, exist_ok=True)
    e2e.main()
