"""The program as it is installed: <prefix>/bin/brumaline with its data
under <prefix>/share, from `cmake --install` or from the Debian package.
Its files are where a Debian desktop looks for them, and the installed
program calculates, shows its donation picture and opens its licence."""

import configparser
import gzip
import os
import re
import subprocess

from brumaline_e2e import (ABOUT_TITLE, CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, main,
                           text_of, wait_equal, wait_for)
from program_copies import PICTURE, screen_colours

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

DESKTOP_ENTRY = {
    "Type": "Application",
    "Name": "Brumaline",
    "Comment": "A heat index and wind chill calculator",
    "Exec": "brumaline",
    "Icon": "accessories-calculator",
    "Terminal": "false",
    "Categories": "Utility;Calculator;",
}


def absolute_paths(page):
    """Every absolute path a manual page's source names, with troff's font
    changes and escaped hyphens read as the text they print."""
    text = re.sub(r"\\f[BIRP]", "", page).replace("\\-", "-")
    return {match.rstrip(".,;:)") for match in re.findall(r"(?<![\w.:/~-])/[^\s<>\"]+", text)}


class InstalledTest(ProgramTestCase):

    def prefix(self):
        folder = os.path.dirname(self.executable)
        self.assertEqual(os.path.basename(folder), "bin")
        return os.path.dirname(folder)

    def test_files_are_where_a_debian_desktop_looks(self):
        prefix = self.prefix()
        with open(os.path.join(prefix, "share", "brumaline", PICTURE), "rb") as installed, \
                open(os.path.join(SOURCE, "resources", PICTURE), "rb") as shipped:
            self.assertEqual(installed.read(), shipped.read())
        self.assertFalse(os.path.exists(os.path.join(prefix, "bin", PICTURE)))

        entry = os.path.join(prefix, "share", "applications", "brumaline.desktop")
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry, encoding="utf-8")
        self.assertEqual(dict(parser["Desktop Entry"]), DESKTOP_ENTRY)
        checked = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))

        with gzip.open(os.path.join(prefix, "share", "man", "man1", "brumaline.1.gz"), "rt") as compressed:
            page = compressed.read()
        lines = page.splitlines()
        self.assertTrue(lines[0].startswith(".TH BRUMALINE 1 "), lines[0])
        self.assertEqual(lines[lines.index(".SH NAME") + 1],
                         "brumaline \\- A heat index and wind chill calculator")
        # The page names the files of this very install, whatever prefix
        # the build was configured with.
        named = absolute_paths(page)
        self.assertIn(os.path.join(prefix, "share", "brumaline", PICTURE), named)
        for path in named:
            self.assertTrue(os.path.exists(path), f"the manual page names {path}, which is not installed")
        for name in ("copyright", "changelog.gz"):
            self.assertTrue(os.path.isfile(os.path.join(prefix, "share", "doc", "brumaline", name)), name)

    def test_calculates_shows_its_picture_and_its_licence(self):
        import pyatspi
        program = self.start_program()
        calculator = program.window(CALCULATOR_TITLE)

        fields = program.fields_of(calculator)
        program.type_into(fields[0], "90")
        program.type_into(fields[1], "50")
        program.press(calculator, "Calculate Heat Index")
        wait_equal("the heat index", lambda: text_of(program.label_starting(calculator, "Heat Index = ")),
                   "Heat Index = 94.6 \u00b0F")

        program.press(calculator, "About")
        about = program.window(ABOUT_TITLE)
        images = program.find_all(about, "image")
        self.assertEqual(len(images), 1, "the About window has no image view")
        _, _, width, height = images[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((width, height), (190, 105))
        wait_for("the donation picture on screen",
                 lambda: len(screen_colours(self.desktop.display, images[0])) > 1)

        program.press(about, "License Agreement")
        license_window = program.window(LICENSE_TITLE)
        program.press(license_window, "OK")
        program.window_gone(LICENSE_TITLE)

        program.close_window(CALCULATOR_TITLE)
        self.assertEqual(program.wait_exit(timeout=15), 0, program.output())
        self.assertNotIn("Cannot load", program.output())


if __name__ == "__main__":
    main()
