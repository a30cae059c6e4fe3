"""Drives the real brumaline program through the accessibility bus.

Every test file gets a desktop of its own: a private X server and, on the
D-Bus session that dbus-run-session gives the test, its own accessibility
bus. Synthesised keystrokes and clicks go through the X server's XTest
extension, so two tests sharing one display would type into each other's
windows; a private server per test keeps parallel ctest runs apart.

Every wait has a deadline, and every process started here is ended at the
end (and dies with this process if it is killed).

pyatspi is imported inside the functions that use it: libatspi picks its
bus when first loaded, so only after the desktop has set AT_SPI_BUS_ADDRESS.
"""

import contextlib
import faulthandler
import os
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings
from importlib.util import find_spec

# Debian's own Python has the bindings; a pyenv or venv python3 on PATH
# does not, so say so instead of failing deep inside a test.
for _module, _package in (("pyatspi", "python3-pyatspi"), ("Xlib", "python3-xlib"), ("gi", "python3-gi")):
    if find_spec(_module) is None:
        sys.exit("%s cannot import %s: run the end-to-end tests with /usr/bin/python3 "
                 "and install %s" % (sys.executable, _module, _package))

# How long the program may take to react to one thing a user does, even
# on a loaded machine running tests in parallel; and to start.
DEADLINE = 5.0
START_DEADLINE = 15.0
# The longest one test file may run.
WATCHDOG = 50.0
POLL = 0.05

# The settings of a sanitized build, passed on to the program; and the start
# of what its sanitizers print about a fault, which fails the test.
SANITIZER_OPTIONS = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")

# Keys that type no character, spelt inside the strings given to type_text.
BACKSPACE = "\b"
END = "\uE057"  # a private-use character: no keyboard types it
KEYSYMS = {BACKSPACE: 0xFF08, END: 0xFF57}

CALCULATOR_TITLE = "Tarnvik Brumaline"
LICENSE_TITLE = "License Agreement"
ABOUT_TITLE = "About"

# The calculator's four text fields in reading order, by the names a screen
# reader announces them with: the captions above them. The two temperature
# fields share theirs.
CALCULATOR_FIELD_NAMES = ("Temperature in fahrenheit", "Relative Humidity",
                          "Temperature in fahrenheit", "Wind Speed")

# A test killed by ctest's timeout takes its X server and program along
# instead of leaving them behind.
DIE_WITH_TEST = ["setpriv", "--pdeathsig", "KILL", "--"]


def take_program_argument():
    """Removes `--program PATH` from the command line and returns PATH."""
    args = sys.argv[1:]
    if "--program" not in args:
        sys.exit("usage: %s --program PATH-TO-BRUMALINE [unittest args]" % sys.argv[0])
    at = args.index("--program")
    if at + 1 >= len(args):
        sys.exit("--program needs the path of the brumaline executable")
    program = os.path.abspath(args[at + 1])
    del args[at:at + 2]
    sys.argv[1:] = args
    if not os.access(program, os.X_OK):
        sys.exit("not an executable program: %s" % program)
    return program


class ProgramExited(AssertionError):
    """The program ended while a test waited for it: no wait can succeed."""


def wait_for(what, probe, timeout=DEADLINE):
    """Polls probe() until it returns something truthy; fails with what it
    last saw when the deadline passes. Exceptions from the bus (an object
    gone while we looked) count as 'not yet'; the program's end fails at once."""
    end = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
            if last:
                return last
        except ProgramExited:
            raise
        except Exception as error:  # noqa: BLE001 - the bus raises GLib.Error and friends
            last = "%s: %s" % (type(error).__name__, error)
        if time.monotonic() >= end:
            raise AssertionError("timed out after %.1f s waiting for %s (last seen: %r)"
                                 % (timeout, what, last))
        time.sleep(POLL)


def wait_equal(what, read, expected, timeout=DEADLINE):
    """Polls read() until it gives expected; fails showing what it gave."""
    seen = []

    def matches():
        seen[:] = [read()]
        return seen[0] == expected
    try:
        wait_for(what, matches, timeout)
    except AssertionError:
        raise AssertionError("timed out after %.1f s waiting for %s: expected %r, last read %r"
                             % (timeout, what, expected, seen[0] if seen else None)) from None


def stays(what, probe, duration):
    """Checks that probe() holds for the whole duration."""
    end = time.monotonic() + duration
    while time.monotonic() < end:
        if not probe():
            raise AssertionError("no longer true: %s" % what)
        time.sleep(POLL)


class Desktop:
    """A private X server and accessibility bus on this test's D-Bus session."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="brumaline-e2e-")
        self.xvfb = None
        self.display = None
        self.a11y_address = None

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def start(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("no D-Bus session: run this test under dbus-run-session")
        for folder in ("runtime", "home", "data", "config", "cache"):
            os.makedirs(self.path(folder), mode=0o700)
        self._start_x_server()
        self._start_accessibility_bus()
        return self

    def _start_x_server(self):
        # -displayfd lets the server take a free display number itself and
        # tells it once it accepts connections: no race between parallel
        # tests, and no guessing when it is ready.
        read_end, write_end = os.pipe()
        log = open(self.path("xvfb.log"), "wb")
        self.xvfb = subprocess.Popen(
            DIE_WITH_TEST + ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        os.close(write_end)
        log.close()
        number = b""
        end = time.monotonic() + DEADLINE
        while not number.endswith(b"\n"):
            if time.monotonic() >= end or self.xvfb.poll() is not None:
                raise RuntimeError("Xvfb did not start: %s" % self._read("xvfb.log"))
            ready, _, _ = select.select([read_end], [], [], 0.1)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb did not start: %s" % self._read("xvfb.log"))
                number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def _start_accessibility_bus(self):
        from gi.repository import Gio, GLib

        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        # The bus launcher and the registry daemon are activated by the
        # session bus and inherit its activation environment: the registry
        # synthesises input on DISPLAY, and the launcher puts its socket
        # under XDG_RUNTIME_DIR.
        bus.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "UpdateActivationEnvironment",
            GLib.Variant("(a{ss})", ({
                "DISPLAY": self.display,
                "XDG_RUNTIME_DIR": self.path("runtime"),
                "HOME": self.path("home"),
                "GSETTINGS_BACKEND": "memory",
            },)),
            None, Gio.DBusCallFlags.NONE, int(START_DEADLINE * 1000), None)
        reply = bus.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
            None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, int(START_DEADLINE * 1000), None)
        self.a11y_address = reply.unpack()[0]
        if not self.a11y_address:
            raise RuntimeError("the accessibility bus launcher gave no address")
        # libatspi reads these when it first connects, so they must be set
        # before pyatspi is imported.
        os.environ["AT_SPI_BUS_ADDRESS"] = self.a11y_address
        os.environ["DISPLAY"] = self.display
        import pyatspi
        # Asking for the desktop activates the registry daemon; it answers
        # once it runs.
        wait_for("the AT-SPI registry", lambda: pyatspi.Registry.getDesktop(0) is not None,
                 START_DEADLINE)

    def program_environment(self):
        """A fresh environment, as a desktop session would give the program:
        nothing of the developer's or CI's own settings leaks in."""
        return {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": self.path("home"),
            "DISPLAY": self.display,
            "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
            "XDG_RUNTIME_DIR": self.path("runtime"),
            "XDG_DATA_HOME": self.path("data"),
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_CACHE_HOME": self.path("cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "GDK_BACKEND": "x11",
            "GSETTINGS_BACKEND": "memory",
            # A sanitized build's settings and suppressions (./dev test's
            # sanitizer stage) reach the program under test.
            **{name: os.environ[name] for name in SANITIZER_OPTIONS if name in os.environ},
        }

    def register_url_recorder(self):
        """Makes a recorder the default handler of http and https links for
        programs started from here; returns the file it appends each URL to."""
        record = self.path("opened-urls.txt")
        script = self.path("record-url.sh")
        with open(script, "w") as out:
            out.write('#!/bin/sh\nprintf \'%%s\\n\' "$1" >> "%s"\n' % record)
        os.chmod(script, 0o755)
        applications = self.path("data", "applications")
        os.makedirs(applications, exist_ok=True)
        with open(os.path.join(applications, "recorder.desktop"), "w") as out:
            out.write("[Desktop Entry]\nType=Application\nName=URL recorder\n"
                      "Exec=%s %%u\nNoDisplay=true\n"
                      "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n" % script)
        with open(self.path("config", "mimeapps.list"), "w") as out:
            out.write("[Default Applications]\n"
                      "x-scheme-handler/http=recorder.desktop\n"
                      "x-scheme-handler/https=recorder.desktop\n")
        return record

    def _read(self, name):
        try:
            with open(self.path(name), errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def stop(self):
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    """Every accessible below node, depth first, in the tree's order."""
    found = []
    stack = list(reversed(children(node)))
    while stack:
        current = stack.pop()
        found.append(current)
        stack.extend(reversed(children(current)))
    return found


def has_state(node, state):
    """Asks the program for node's state now. libatspi caches what it was
    told when it first met the object and keeps it fresh only through
    events, which the program sends only to those who listen; nobody here
    listens. (Switching the cache off with set_cache_mask instead makes
    libatspi deadlock on incoming events.)"""
    node.clear_cache()
    return node.getState().contains(state)


def text_of(node):
    """What a screen reader reads: the Text interface where there is one
    (always asked of the program, never cached), else the name."""
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return node.name


def top_level_windows(connection, pid, title):
    """The X windows of process `pid` titled `title`, each with whether it
    is mapped. With no window manager a program's top-level windows are
    children of the root window."""
    from Xlib import X
    net_wm_name = connection.intern_atom("_NET_WM_NAME")
    net_wm_pid = connection.intern_atom("_NET_WM_PID")
    utf8 = connection.intern_atom("UTF8_STRING")
    found = []
    for window in connection.screen().root.query_tree().children:
        owner = window.get_full_property(net_wm_pid, X.AnyPropertyType)
        if owner is None or owner.value[0] != pid:
            continue
        name = window.get_full_property(net_wm_name, utf8)
        text = name.value.decode("utf-8") if name else window.get_wm_name()
        if text == title:
            found.append((window, window.get_attributes().map_state != X.IsUnmapped))
    return found


def read_lines(path):
    """The lines of a file a program writes, or none while it is not there."""
    try:
        with open(path) as lines:
            return lines.read().splitlines()
    except FileNotFoundError:
        return []


class Program:
    """One running brumaline, found on the accessibility bus by its pid."""

    def __init__(self, desktop, executable):
        self.desktop = desktop
        self.executable = executable
        self.process = None
        self.app = None
        self.log_path = None

    def start(self):
        import pyatspi

        self.log_path = self.desktop.path("program-%d.log" % time.monotonic_ns())
        # A program built for another machine starts through its emulator,
        # e.g. BRUMALINE_E2E_LAUNCHER="qemu-arm -L /". User-mode qemu runs
        # the program in its own process, so the pid stays the program's.
        launcher = shlex.split(os.environ.get("BRUMALINE_E2E_LAUNCHER", ""))
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                DIE_WITH_TEST + launcher + [self.executable], cwd=self.desktop.path("home"),
                env=self.desktop.program_environment(),
                stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                start_new_session=True)

        def find_application():
            self._fail_if_exited("while starting")
            for app in children(pyatspi.Registry.getDesktop(0)):
                if app.get_process_id() == self.process.pid:
                    return app
            return None

        self.app = wait_for("brumaline on the accessibility bus", find_application, START_DEADLINE)
        self.window(CALCULATOR_TITLE, START_DEADLINE)
        return self

    def _fail_if_exited(self, when):
        code = self.process.poll()
        if code is not None:
            raise ProgramExited("brumaline exited with status %d %s; its output:\n%s"
                                 % (code, when, self.output()))

    def output(self):
        try:
            with open(self.log_path, errors="replace") as log:
                return log.read()
        except (OSError, TypeError):
            return ""

    def running(self):
        return self.process.poll() is None

    # --- finding things ------------------------------------------------

    def windows(self, title):
        """The program's showing top-level windows with this title."""
        import pyatspi
        # Windows come and go: ask the program, not libatspi's cache.
        self.app.clear_cache()
        return [frame for frame in children(self.app)
                if frame.name == title and has_state(frame, pyatspi.STATE_SHOWING)]

    def window(self, title, timeout=DEADLINE):
        def one_window():
            self._fail_if_exited("while waiting for the window %r" % title)
            found = self.windows(title)
            return found[0] if found else None
        return wait_for("the window %r" % title, one_window, timeout)

    def window_gone(self, title, timeout=DEADLINE):
        wait_for("the window %r to go away" % title, lambda: not self.windows(title), timeout)

    @staticmethod
    def find_all(window, role):
        return [node for node in descendants(window) if node.getRoleName() == role]

    @staticmethod
    def fields_of(window):
        """The calculator's text fields, found by their accessible names
        (CALCULATOR_FIELD_NAMES); of two fields with one name, the upper
        comes first."""
        import pyatspi

        def place(node):
            x, y, _, _ = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return (y, x)
        named = {}
        for node in sorted(Program.find_all(window, "text"), key=place):
            named.setdefault(node.name, []).append(node)
        fields = []
        for name in CALCULATOR_FIELD_NAMES:
            if not named.get(name):
                raise AssertionError("no text field named %r left in %r: %r"
                                     % (name, window.name, describe(window)))
            fields.append(named[name].pop(0))
        return fields

    @staticmethod
    def label_starting(window, prefix):
        matches = [node for node in Program.find_all(window, "label")
                   if text_of(node).startswith(prefix)]
        if len(matches) != 1:
            raise AssertionError("expected one label starting %r, found %d: %r"
                                 % (prefix, len(matches), describe(window)))
        return matches[0]

    @staticmethod
    def find(window, role, name):
        matches = [node for node in descendants(window)
                   if node.getRoleName() == role and node.name == name]
        if len(matches) != 1:
            raise AssertionError("expected one %s named %r in %r, found %d: %r"
                                 % (role, name, window.name, len(matches), describe(window)))
        return matches[0]

    # --- acting as a user ----------------------------------------------

    def press(self, window, caption):
        """Presses a button through its 'click' action, as a screen reader does."""
        button = self.find(window, "push button", caption)
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "click" not in names:
            raise AssertionError("button %r has no click action, only %r" % (caption, names))
        if not action.doAction(names.index("click")):
            raise AssertionError("button %r refused its click action" % caption)

    def focus(self, node):
        if not node.queryComponent().grabFocus():
            raise AssertionError("could not focus %r (%s)" % (node.name, node.getRoleName()))
        import pyatspi
        wait_for("keyboard focus in the %s" % node.getRoleName(),
                 lambda: has_state(node, pyatspi.STATE_FOCUSED))

    def type_text(self, keys):
        """Types keys as real keystrokes (XTest through the registry daemon)."""
        import pyatspi
        for key in keys:
            keysym = KEYSYMS.get(key, ord(key))
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

    def type_into(self, field, text):
        """Focuses field, empties it and types text, as a user would, then
        waits until the field shows text. Keystrokes reach the program
        through the X server while focus changes and button presses go over
        the bus, so nothing may follow before the last key has landed: each
        wait is for a state only that key brings about (counting up from an
        empty field, the whole text shows only at the end)."""
        self.focus(field)
        held = text_of(field)
        if held:
            self.type_text(END + BACKSPACE * len(held))
            wait_equal("the text field emptied", lambda: text_of(field), "")
        self.type_text(text)
        wait_equal("the text field after typing %r" % text, lambda: text_of(field), text)

    def click(self, node):
        """A real left click at the middle of node on the screen."""
        import pyatspi
        x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if width <= 0 or height <= 0:
            raise AssertionError("%r has no area on the screen to click" % node.name)
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")

    def close_window(self, title):
        """Asks the window to close as a window manager's close button does."""
        from Xlib import X, protocol

        with self._x_connection() as connection:
            protocols = connection.intern_atom("WM_PROTOCOLS")
            delete = connection.intern_atom("WM_DELETE_WINDOW")
            shown = [window for window, mapped in self._x_windows(connection, title) if mapped]
            if len(shown) != 1:
                raise AssertionError("expected one mapped X window titled %r, found %d"
                                     % (title, len(shown)))
            message = protocol.event.ClientMessage(
                window=shown[0], client_type=protocols,
                data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            shown[0].send_event(message, event_mask=X.NoEventMask)
            # A round trip: the server has taken the request before we hang up.
            connection.sync()

    def x_window_states(self, title):
        """'mapped' or 'unmapped' for each of the program's X windows with
        this title: a hidden window still exists, a closed one does not."""
        with self._x_connection() as connection:
            return sorted("mapped" if mapped else "unmapped"
                          for _, mapped in self._x_windows(connection, title))

    @contextlib.contextmanager
    def _x_connection(self):
        from Xlib import display as xdisplay
        connection = xdisplay.Display(self.desktop.display)
        try:
            yield connection
        finally:
            connection.close()

    def _x_windows(self, connection, title):
        return top_level_windows(connection, self.process.pid, title)

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("brumaline still runs %.0f s after being asked to close" % timeout)

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        else:
            # Whatever it started (a URL handler) goes with it.
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def describe(node, depth=0):
    """The subtree as text, for failure messages."""
    try:
        line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
        return "\n".join([line] + [describe(child, depth + 1) for child in children(node)])
    except Exception as error:  # noqa: BLE001
        return "%s<%s>" % ("  " * depth, error)


class ProgramTestCase(unittest.TestCase):
    """One desktop for the test file, a freshly started program per test."""

    executable = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()
        try:
            cls.desktop.start()
        except BaseException:
            cls.desktop.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def start_program(self, executable=None):
        """Starts the program under test, or another copy of it."""
        program = Program(self.desktop, executable or self.executable)
        self.addCleanup(self._finish, program)
        return program.start()

    def _finish(self, program):
        program.stop()
        output = program.output()
        if output.strip():
            sys.stderr.write("--- brumaline's output in %s ---\n%s\n" % (self.id(), output))
        reports = [marker for marker in SANITIZER_REPORTS if marker in output]
        if reports:
            self.fail("brumaline's sanitizers reported %s (its output is above)" % ", ".join(reports))


def main():
    ProgramTestCase.executable = take_program_argument()
    # A call into a program that stopped answering can block inside
    # libatspi past any deadline of ours: the watchdog then prints where the
    # test stood and ends it, well before ctest's own timeout.
    faulthandler.dump_traceback_later(float(os.environ.get("BRUMALINE_E2E_WATCHDOG", WATCHDOG)), exit=True)
    # pyatspi calls libatspi functions that warn of their own deprecation,
    # and gi's importer warns on import; neither is about the program.
    # (warnings=False keeps unittest from resetting these filters.)
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    unittest.main(verbosity=2, warnings=False)
