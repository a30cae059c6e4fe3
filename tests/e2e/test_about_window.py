"""The About window: what it shows, hiding and showing it again, its way to
the licence, and its two links opened by real mouse clicks."""

from brumaline_e2e import (ABOUT_TITLE, CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, main,
                           read_lines, text_of, wait_equal)

SITE_URL = "http://brumaline.example.org"
DONATE_URL = "https://donate.example.net/donate/?hosted_button_id=TARNVIK-BRUMALINE-22"
# The donation picture's accessible name: what pressing it does.
DONATE_NAME = "Donate to Brumaline: opens the donation page in the browser"


def labels(program, window):
    return [text_of(node) for node in program.find_all(window, "label")]


def blue_underlined(attributes):
    """Pango's run attributes as AT-SPI reports them, e.g.
    {'underline': 'single', 'fg-color': '0,0,65535'}."""
    if attributes.get("underline", "none") == "none":
        return False
    try:
        red, green, blue = (int(part) for part in attributes["fg-color"].split(","))
    except (KeyError, ValueError):
        return False
    return blue > 2 * max(red, green, 1)


class AboutWindowTest(ProgramTestCase):

    def test_about_shows_hides_and_shows_again(self):
        program = self.start_program()
        calculator = program.window(CALCULATOR_TITLE)

        program.press(calculator, "About")
        about = program.window(ABOUT_TITLE)
        first_look = labels(program, about)
        for expected in ("Brumaline", "2.2.0"):
            self.assertIn(expected, first_look)
        credits = [text for text in first_look if len(text.splitlines()) == 3]
        self.assertEqual(len(credits), 1, "expected one three-line credits text in %r" % first_look)

        program.press(about, "OK")
        program.window_gone(ABOUT_TITLE)
        wait_equal("the About window's X windows", lambda: program.x_window_states(ABOUT_TITLE),
                   ["unmapped"])
        self.assertTrue(program.running(), "brumaline ended when the About window was hidden")

        program.press(calculator, "About")
        about = program.window(ABOUT_TITLE)
        self.assertEqual(labels(program, about), first_look)

        program.press(about, "License Agreement")
        program.window(LICENSE_TITLE)

    def test_links_open_in_the_browser(self):
        record = self.desktop.register_url_recorder()
        program = self.start_program()
        program.press(program.window(CALCULATOR_TITLE), "About")
        about = program.window(ABOUT_TITLE)

        link = program.find(about, "label", "brumaline.example.org")
        text = link.queryText()
        pairs, _, _ = text.getAttributeRun(0, True)
        attributes = dict(pair.split(":", 1) for pair in pairs)
        self.assertTrue(blue_underlined(attributes),
                        "the link is not blue and underlined: %r" % attributes)
        program.click(link)
        wait_equal("the URLs opened", lambda: read_lines(record), [SITE_URL])

        # GTK calls a picture an icon; other toolkits an image.
        images = program.find_all(about, "icon") + program.find_all(about, "image")
        self.assertEqual(len(images), 1, "expected one image (the donation button) in the About window")
        self.assertEqual(images[0].name, DONATE_NAME)
        program.click(images[0])
        wait_equal("the URLs opened", lambda: read_lines(record), [SITE_URL, DONATE_URL])


if __name__ == "__main__":
    main()
