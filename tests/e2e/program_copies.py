"""Running brumaline from a folder of the test's own, and looking at the
screen and the file system around it.

The program reads its pictures from the folder of its executable, so a test
that wants a damaged picture, or wants to see whether the program writes
beside itself, runs a copy in a fresh folder instead of the build's.
"""

import contextlib
import os
import shutil
import stat

PICTURE = "DonatePayPal.png"


def copy_program(executable, folder, picture=None, keep_picture=True):
    """Copies the executable and the resources beside it (the plain files
    there that are not programs) into folder, a fresh one. The donation
    picture is then replaced by the bytes in picture, or left out when
    keep_picture is false. Returns the copied executable's path."""
    os.makedirs(folder)
    source = os.path.dirname(executable)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        mode = os.stat(path).st_mode
        if stat.S_ISREG(mode) and not mode & stat.S_IXUSR:
            shutil.copy2(path, folder)
    copied = os.path.join(folder, os.path.basename(executable))
    shutil.copy2(executable, copied)
    target = os.path.join(folder, PICTURE)
    if not keep_picture:
        os.remove(target)
    elif picture is not None:
        with open(target, "wb") as out:
            out.write(picture)
    return copied


@contextlib.contextmanager
def changed_environment(desktop, **changes):
    """Programs started from desktop inside the block get its usual
    environment with changes (a value of None removes the variable)."""
    usual = desktop.program_environment

    def changed():
        environment = usual()
        for name, value in changes.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        return environment
    desktop.program_environment = changed
    try:
        yield
    finally:
        del desktop.program_environment


def screen_colours(display, node):
    """The set of distinct pixel values the X server shows in node's
    rectangle: one colour is an empty area, a picture has many."""
    import pyatspi
    from Xlib import X
    from Xlib import display as xdisplay

    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    connection = xdisplay.Display(display)
    try:
        image = connection.screen().root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    finally:
        connection.close()
    data = image.data
    # 24-bit depth comes as 4 bytes a pixel.
    return {bytes(data[at:at + 3]) for at in range(0, len(data), 4)}


def snapshot(root):
    """root and every path below it (root itself as ".") with its kind, size
    and modification time. A folder's time changes when files come and go
    in it, so it also shows a file written and removed again."""
    status = os.lstat(root)
    found = {".": ("dir", status.st_size, status.st_mtime_ns)}
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            path = os.path.join(folder, name)
            status = os.lstat(path)
            kind = "dir" if stat.S_ISDIR(status.st_mode) else "file"
            found[os.path.relpath(path, root)] = (kind, status.st_size, status.st_mtime_ns)
    return found


def changes_between(before, after):
    """The paths that appeared, went or changed, each with what changed."""
    changed = {}
    for path in sorted(set(before) | set(after)):
        old, new = before.get(path), after.get(path)
        if old == new:
            continue
        if old is None:
            changed[path] = "created"
        elif new is None:
            changed[path] = "removed"
        elif old[0] == new[0] == "dir":
            changed[path] = "entries changed"
        else:
            changed[path] = "written"
    return changed
