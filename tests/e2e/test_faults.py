"""What a user meets when something around the program is wrong: a missing
or damaged donation picture beside the executable, and a desktop with no
browser for the About window's links. The program goes on in every case."""

import os
import re

from brumaline_e2e import (ABOUT_TITLE, CALCULATOR_TITLE, ProgramTestCase, main, text_of,
                           wait_equal, wait_for)
from program_copies import PICTURE, changed_environment, copy_program, screen_colours

SITE_URL = "http://brumaline.example.org"
DONATE_URL = "https://donate.example.net/donate/?hosted_button_id=TARNVIK-BRUMALINE-22"
CREDITS = "Written by Tove Tarnvik\nCopyright 2024-2026\nTove Tarnvik, Tarnvik Software"

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", PICTURE),
          "rb") as _shipped:
    SHIPPED = _shipped.read()

# (case, bytes of DonatePayPal.png or None for no file, whether a picture shows)
PICTURES = [
    # The shipped picture: shows that the probe below tells a picture from
    # an empty view.
    ("shipped", SHIPPED, True),
    ("missing", None, False),
    ("empty", b"", False),
    ("garbage", bytes(range(256)) * 8, False),
    # A header that promises 190 x 105 pixels, then ends: the size check
    # passes and only decoding fails.
    ("truncated", SHIPPED[:len(SHIPPED) // 3], False),
]

# What GLib and GTK print when something went wrong.
GLIB_TROUBLE = re.compile(r"(CRITICAL|WARNING|ERROR) \*\*")


def about_texts(program, window):
    return sorted(text_of(node) for node in program.find_all(window, "label"))


class FaultsTest(ProgramTestCase):

    def test_about_window_copes_with_a_bad_donation_picture(self):
        import pyatspi
        for case, picture, shows_picture in PICTURES:
            with self.subTest(picture=case):
                folder = self.desktop.path("program-with-%s-picture" % case)
                executable = copy_program(self.executable, folder, picture,
                                          keep_picture=picture is not None)
                program = self.start_program(executable)
                calculator = program.window(CALCULATOR_TITLE)
                program.press(calculator, "About")
                about = program.window(ABOUT_TITLE)

                self.assertEqual(about_texts(program, about),
                                 sorted(["Brumaline", "2.2.0", CREDITS, "brumaline.example.org"]))
                images = program.find_all(about, "image")
                self.assertEqual(len(images), 1, "the About window has no image view")
                _, _, width, height = images[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                self.assertEqual((width, height), (190, 105))
                # One colour is an empty view; the picture has many. GTK
                # paints the window whole, so once the program's name shows
                # the view has been painted too; the shipped picture may take
                # a moment more to be fitted to it.
                name = program.find(about, "label", "Brumaline")
                wait_for("the About window painted",
                         lambda: len(screen_colours(self.desktop.display, name)) > 1)
                wait_equal("whether the image view shows a picture",
                           lambda: len(screen_colours(self.desktop.display, images[0])) > 1,
                           shows_picture)

                # Said once, naming the folders it looked in: beside the
                # executable, then an installed tree's data folder.
                reports = [line for line in program.output().splitlines()
                           if line.startswith("Cannot load the picture %s " % PICTURE)]
                if shows_picture:
                    self.assertEqual(reports, [])
                else:
                    installed = os.path.join(os.path.dirname(folder), "share", "brumaline")
                    self.assertEqual(reports, ["Cannot load the picture %s from the resources folders %s, %s"
                                               % (PICTURE, folder, installed)])

                # Still a working program: its About window hides and comes back.
                program.press(about, "OK")
                program.window_gone(ABOUT_TITLE)
                program.press(calculator, "About")
                program.window(ABOUT_TITLE)

                program.close_window(CALCULATOR_TITLE)
                self.assertEqual(program.wait_exit(timeout=5), 0, program.output())
                self.assertIsNone(GLIB_TROUBLE.search(program.output()), program.output())

    def test_links_with_no_browser_say_so_and_the_program_goes_on(self):
        # No handler anywhere: the system folders the desktop looks in hold
        # no applications, so not even the machine's own browser is found.
        # They keep the MIME database, which telling a PNG from other files
        # needs.
        data = self.desktop.path("data-without-applications")
        os.makedirs(data)
        os.symlink("/usr/share/mime", os.path.join(data, "mime"))
        config = self.desktop.path("config-without-applications")
        os.makedirs(config)
        with changed_environment(self.desktop, XDG_DATA_DIRS=data, XDG_CONFIG_DIRS=config):
            program = self.start_program()
        calculator = program.window(CALCULATOR_TITLE)
        program.press(calculator, "About")
        about = program.window(ABOUT_TITLE)

        program.click(program.find(about, "label", "brumaline.example.org"))
        program.click(program.find_all(about, "image")[0])

        def reports():
            return [line for line in program.output().splitlines() if line.startswith("Cannot open ")]
        wait_for("two reports on standard error", lambda: len(reports()) >= 2)
        first, second = reports()
        for line, url in ((first, SITE_URL), (second, DONATE_URL)):
            self.assertTrue(line.startswith("Cannot open %s: " % url), line)
            self.assertGreater(len(line), len("Cannot open %s: " % url), "no reason given")

        # It still answers the user: a calculation, and the About window's OK.
        fields = program.fields_of(calculator)
        program.type_into(fields[0], "90")
        program.type_into(fields[1], "50")
        program.press(calculator, "Calculate Heat Index")
        label = program.label_starting(calculator, "Heat Index = ")
        wait_equal("the result label", lambda: text_of(label), "Heat Index = 94.6 \u00b0F")
        program.press(about, "OK")
        program.window_gone(ABOUT_TITLE)

        # One line a click, and nothing else on standard error.
        self.assertEqual(program.output().splitlines(), [first, second])
        program.close_window(CALCULATOR_TITLE)
        self.assertEqual(program.wait_exit(timeout=5), 0, program.output())


if __name__ == "__main__":
    main()
