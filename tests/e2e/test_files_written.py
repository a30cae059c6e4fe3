"""The program keeps nothing on disk: a session through every window leaves
its home, its working folder, its own folder and the desktop's folders as
they were, apart from what the toolkit keeps for itself."""

import os

from brumaline_e2e import (ABOUT_TITLE, CALCULATOR_TITLE, LICENSE_TITLE, ProgramTestCase, main,
                           read_lines, text_of, wait_equal, wait_for)
from program_copies import changed_environment, changes_between, copy_program, snapshot

# What may change, and why it is the toolkit's and not the program's.
ALLOWED = {
    # fontconfig, which GTK's text rendering runs, caches what it learnt of
    # the machine's fonts when it cannot use the system's cache: a stale
    # one, or one written for another architecture (the armhf program under
    # qemu reads the x86_64 host's fonts). Nothing of the program's goes there.
    "cache/fontconfig": "subtree",
    # The parent folder of that cache, which fontconfig may have to create.
    "cache": "entries",
    # GTK's accessibility bridge opens a socket at-spi2-socket-<pid> here
    # for screen readers to reach the program directly, and removes it when
    # the program ends: only the folder's modification time stays changed.
    "runtime": "entries",
    # The spell checker of the licence text (gspell over enchant) opens the
    # user's personal word list for its language, which its context menu's
    # "Add to Dictionary" fills, and creates it empty the first time.
    "config/enchant": "subtree",
    # The parent folder of that list, which enchant may have to create.
    "config": "entries",
}


def allowed(path, change):
    for prefix, kind in ALLOWED.items():
        if kind == "subtree" and (path == prefix or path.startswith(prefix + "/")):
            return True
        if kind == "entries" and path == prefix and change == "entries changed":
            return True
    return False


class FilesWrittenTest(ProgramTestCase):

    def test_a_session_through_every_window_writes_nothing(self):
        desktop = self.desktop
        environment = desktop.program_environment()
        # The harness starts every program with folders of the test's own,
        # made fresh for this test file: nothing of the developer's home or
        # settings is read, and whatever is written stays in view here.
        inside = os.path.realpath(desktop.root) + os.sep
        for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            self.assertTrue(os.path.realpath(environment[name]).startswith(inside), (name, environment[name]))
        for name, value in environment.items():
            if value.startswith("/") and name != "PATH":
                self.assertTrue(os.path.realpath(value).startswith(inside), (name, value))

        # Links open in a recorder, so the session can use them.
        record = desktop.register_url_recorder()
        # A home of its own apart from the working folder the harness starts
        # the program in, so a file in either shows where it was written.
        home = desktop.path("session-home")
        os.makedirs(home)
        working = desktop.path("home")
        executable = copy_program(self.executable, desktop.path("program"))
        folder = os.path.dirname(executable)
        trees = {
            "home": home,
            "working folder": working,
            "program folder": folder,
            "desktop": desktop.root,
        }
        for name in ("home", "working folder"):
            self.assertEqual(os.listdir(trees[name]), [], "the %s is not fresh" % name)
        before = {name: snapshot(root) for name, root in trees.items()}

        with changed_environment(desktop, HOME=home):
            program = self.start_program(executable)
        self.use_every_window(program, record)
        program.close_window(CALCULATOR_TITLE)
        self.assertEqual(program.wait_exit(timeout=5), 0, program.output())

        # The desktop's root also holds the harness's own files (the logs and
        # what the recorder recorded) and the trees looked at on their own.
        harness = {os.path.relpath(path, desktop.root)
                   for path in (home, working, folder, record, program.log_path, desktop.path("xvfb.log"))}
        written = {}
        for name, root in trees.items():
            for path, change in changes_between(before[name], snapshot(root)).items():
                if name == "desktop":
                    if path == "." or any(path == top or path.startswith(top + "/") for top in harness):
                        continue
                    if allowed(path, change):
                        continue
                written[os.path.join(root, path)] = change
        self.assertEqual(written, {}, "the program changed files outside the toolkit's caches")

    def use_every_window(self, program, record):
        calculator = program.window(CALCULATOR_TITLE)
        fields = program.fields_of(calculator)
        for button, first, second, pair in (("Calculate Heat Index", "90", "50", fields[0:2]),
                                            ("Calculate Wind Chill", "30", "10", fields[2:4])):
            program.type_into(pair[0], first)
            program.type_into(pair[1], second)
            program.press(calculator, button)
        label = program.label_starting(calculator, "Wind Chill = ")
        wait_equal("the wind chill", lambda: text_of(label), "Wind Chill = 21.25 \u00b0F")

        program.press(calculator, "License")
        program.press(program.window(LICENSE_TITLE), "OK")
        program.window_gone(LICENSE_TITLE)

        program.press(calculator, "About")
        about = program.window(ABOUT_TITLE)
        program.click(program.find(about, "label", "brumaline.example.org"))
        program.click(program.find_all(about, "image")[0])
        wait_for("both links opened", lambda: len(read_lines(record)) == 2)
        program.press(about, "License Agreement")
        program.window(LICENSE_TITLE)
        program.press(about, "OK")
        program.window_gone(ABOUT_TITLE)
        program.press(calculator, "About")
        program.window(ABOUT_TITLE)


if __name__ == "__main__":
    main()
