"""Screenshots of the program's real windows, and the colours in them.

A window is captured with ImageMagick's `import` from the test's own X
server, read back as a binary PPM, and written out as a PNG when a test is
asked to keep it. Points are given in the framework's points and multiplied
by the display scale, since a window laid out at 2x draws every point as a
2 x 2 block of pixels.
"""

import collections
import os
import struct
import subprocess
import sys
import time
import zlib

import brumaline_e2e as e2e
from brumaline_e2e import DEADLINE, wait_for

# ImageMagick's own program by its full path: something else called
# `convert` or `import` may come first on a developer's PATH.
IMPORT = "/usr/bin/import"

# How long the window must look the same before it counts as drawn.
SETTLE_GAP = 0.2


class Rect(collections.namedtuple("Rect", "left top width height")):
    """A control's rectangle in points, as its layout gives it."""

    def scaled(self, scale):
        return Rect(*(value * scale for value in self))

    def point(self, across, down):
        """The point at fractions `across` and `down` of the rectangle."""
        return (self.left + int(self.width * across), self.top + int(self.height * down))


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


def rgb_of(value):
    """0xRRGGBB, as the program's colour groups hold it, as (r, g, b)."""
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def near(rgb, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, expected))


def luminance(rgb):
    red, green, blue = rgb
    return (0.2126 * red + 0.7152 * green + 0.0722 * blue) / 255.0


def relative_luminance(rgb):
    """WCAG 2.x relative luminance: the sRGB channels as linear light."""
    def linear(channel):
        value = channel / 255.0
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    """WCAG 2.x contrast ratio of two colours, from 1 to 21."""
    lighter, darker = sorted((relative_luminance(first), relative_luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Picture:
    """An RGB picture, eight bits a channel, rows top to bottom."""

    def __init__(self, width, height, pixels):
        if len(pixels) != width * height * 3:
            raise ValueError("%d bytes for a %d x %d picture" % (len(pixels), width, height))
        self.width = width
        self.height = height
        self.pixels = pixels

    @classmethod
    def from_ppm(cls, data):
        """Reads a binary (P6) PPM with eight-bit channels."""
        fields = []
        at = 0
        while len(fields) < 4:
            while at < len(data) and data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b"#":  # a comment runs to the end of its line
                at = data.index(b"\n", at)
                continue
            end = at
            while end < len(data) and not data[end:end + 1].isspace():
                end += 1
            if end == at:
                raise ValueError("a PPM header cut short")
            fields.append(data[at:end])
            at = end
        magic, width, height, depth = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
        if magic != b"P6" or depth != 255:
            raise ValueError("not an eight-bit binary PPM: %r" % fields)
        at += 1  # the single blank after the header
        return cls(width, height, data[at:at + width * height * 3])

    def at(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise AssertionError("(%d, %d) lies outside the %d x %d screenshot"
                                 % (x, y, self.width, self.height))
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset:offset + 3])

    def rows(self, rect):
        """Each row of rect (in pixels), clipped to the picture, as a list of colours."""
        left, right = max(rect.left, 0), min(rect.left + rect.width, self.width)
        for y in range(max(rect.top, 0), min(rect.top + rect.height, self.height)):
            yield [self.at(x, y) for x in range(left, right)]

    def colours(self, rect):
        """How often each colour occurs in rect (in pixels)."""
        counts = collections.Counter()
        for row in self.rows(rect):
            counts.update(row)
        return counts

    def colours_around(self, rect, width):
        """How often each colour occurs in the band `width` pixels wide
        just outside rect (in pixels), clipped to the picture."""
        outer = Rect(rect.left - width, rect.top - width, rect.width + 2 * width, rect.height + 2 * width)
        counts = self.colours(outer)
        counts.subtract(self.colours(rect))
        return +counts

    def png(self):
        """The picture as a PNG file: eight-bit RGB, no filtering."""
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
        stride = self.width * 3
        raw = b"".join(b"\x00" + self.pixels[y * stride:(y + 1) * stride] for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

    def save(self, path):
        with open(path, "wb") as out:
            out.write(self.png())


class XWindow(collections.namedtuple("XWindow", "id left top width height")):
    """A top-level X window: its id, where it is on the screen, and its size."""


def mapped_window(display, pid, title):
    """The program's one mapped top-level X window with this title."""
    from Xlib import display as xdisplay
    connection = xdisplay.Display(display)
    try:
        found = []
        for window, mapped in e2e.top_level_windows(connection, pid, title):
            if not mapped:
                continue
            geometry = window.get_geometry()
            # The root's origin as the window sees it: minus the window's place.
            origin = window.translate_coords(connection.screen().root, 0, 0)
            found.append(XWindow(window.id, -origin.x, -origin.y, geometry.width, geometry.height))
        if len(found) != 1:
            raise AssertionError("expected one mapped X window titled %r, found %d" % (title, len(found)))
        return found[0]
    finally:
        connection.close()


def capture(display, window_id):
    """One screenshot of the window, taken by ImageMagick."""
    result = subprocess.run(
        [IMPORT, "-silent", "-display", display, "-window", "0x%x" % window_id, "-depth", "8", "ppm:-"],
        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=DEADLINE)
    if result.returncode != 0:
        raise AssertionError("import could not capture window 0x%x: %s"
                             % (window_id, result.stderr.decode(errors="replace")))
    return Picture.from_ppm(result.stdout)


def settled_capture(display, window_id):
    """A screenshot once the window has finished drawing: two captures a
    moment apart that are the same, and not one plain colour (a window
    mapped but not yet painted)."""
    previous = [None]

    def steady():
        picture = capture(display, window_id)
        same = previous[0] is not None and previous[0].pixels == picture.pixels
        previous[0] = picture
        if same and picture.pixels != picture.pixels[:3] * (picture.width * picture.height):
            return picture
        time.sleep(SETTLE_GAP)
        return None
    return wait_for("window 0x%x to finish drawing" % window_id, steady)


class LookDesktop(e2e.Desktop):
    """The test's private desktop: the look's settings go into the
    environment of each program it starts (`look.environment`), and GTK's
    settings name the interface font when one is given. `themes` maps theme
    names to style sheets, installed where GTK finds the user's own themes
    ($XDG_DATA_HOME/themes/NAME/gtk-3.0/gtk.css), so a look can pick one by
    name. The caret does not blink, so every screenshot of a window is the
    same whenever it is taken."""

    def __init__(self, look, font=None, themes=None):
        super().__init__()
        self.look = look
        self.font = font
        self.themes = themes or {}

    def program_environment(self):
        environment = super().program_environment()
        environment.update(self.look.environment)
        return environment

    def start(self):
        super().start()
        settings = "[Settings]\ngtk-cursor-blink = false\n"
        if self.font:
            settings += "gtk-font-name = %s\n" % self.font
        os.makedirs(self.path("config", "gtk-3.0"))
        with open(self.path("config", "gtk-3.0", "settings.ini"), "w") as ini:
            ini.write(settings)
        for name, sheet in self.themes.items():
            folder = self.path("data", "themes", name, "gtk-3.0")
            os.makedirs(folder)
            with open(os.path.join(folder, "gtk.css"), "w") as css:
                css.write(sheet)
        return self


def take_option(name, default=None):
    """Removes `name VALUE` from the command line and returns VALUE."""
    args = sys.argv
    if name not in args:
        return default
    at = args.index(name)
    if at + 1 >= len(args):
        sys.exit("%s needs a value" % name)
    value = args[at + 1]
    del args[at:at + 2]
    return value
