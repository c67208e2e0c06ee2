"""Reads a running program as a screen reader does, through the AT-SPI registry on the
accessibility bus (python3-pyatspi), and checks it: every tile, square, label and picture
by its role, name and text, as a table; a game played through the Press action; and the
events the program sends when what it shows changes.

    atspi_check.py Tilora|Barnyx|Pixora

Prints what it read and "PASS", or "FAIL: ..." and exits 1.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

PATIENCE = 10.0  # seconds a wait lasts before the check fails


class Failure(Exception):
    pass


# Newer AT-SPI (Debian 13's) names a push button's role "button"; the checks use the
# older, longer name on every release.
ROLE_NAMES = {"button": "push button"}


def role_of(node):
    """The node's role name, the same on every release of AT-SPI."""
    name = node.getRoleName()
    return ROLE_NAMES.get(name, name)


def pump(seconds=0.0):
    """Lets the GLib main context deliver the bus's events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe):
    """Returns probe()'s first true value, asking again until patience runs out."""
    end = time.monotonic() + PATIENCE
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under the reader while a window opens
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            raise Failure("waited in vain for " + what)
        pump(0.1)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{role_of(node)} '{node.name}' offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def application(name):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in children(desktop) if app is not None and app.name == name), None)

    return wait_for(f"the application {name} on the accessibility bus", probe)


def window(app, title, role=None):
    """The showing top-level window of the application with this title (and role)."""

    def probe():
        for node in children(app):
            if node is not None and node.name == title and showing(node):
                if role is None or role_of(node) == role:
                    return node
        return None

    return wait_for(f"a showing window '{title}'" + (f" ({role})" if role else ""), probe)


def find(root, role, name=None, description=None, visible=True):
    """The descendants of root with this role (and name, description), in tree order."""
    found = []
    for node in descendants(root):
        if role_of(node) != role:
            continue
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        if visible and not showing(node):
            continue
        found.append(node)
    return found


def one(root, role, name=None, description=None, visible=True):
    found = find(root, role, name, description, visible)
    if len(found) != 1:
        raise Failure(f"{len(found)} {role} named {name!r} described {description!r}, expected one")
    return found[0]


def check_table(root, rows):
    """rows: (role, name or a compiled pattern, description, text or None): each must be
    read exactly once among the showing descendants of root."""
    for role, name, description, text in rows:
        if isinstance(name, re.Pattern):
            nodes = [n for n in find(root, role, description=description) if name.fullmatch(n.name)]
            shown = name.pattern
        else:
            nodes = find(root, role, name, description)
            shown = name
        if len(nodes) != 1:
            raise Failure(f"{len(nodes)} {role} read as {shown!r} ({description!r}), expected one")
        node = nodes[0]
        if text is not None and text_of(node) != text:
            raise Failure(f"{role} {shown!r} has the text {text_of(node)!r}, expected {text!r}")
        print(f"  {role:12} {node.name!r:40} {node.description!r}")


class Events:
    """Records the events of one application that a screen reader follows."""

    KINDS = ("object:property-change:accessible-name", "object:text-changed", "object:state-changed:showing")

    def __init__(self, app_name):
        self.app_name = app_name
        self.seen = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.record, kind)
        # The registry tells the program who listens; give that a moment to arrive.
        pump(0.5)

    def record(self, event):
        try:
            if event.host_application is None or event.host_application.name != self.app_name:
                return
            name = event.source.name
            role = role_of(event.source)
        except Exception:
            return
        self.seen.append((event.type, role, name, event.any_data))

    def wait(self, what, match):
        def probe():
            pump()
            return next((seen for seen in self.seen if match(*seen)), None)

        found = wait_for(what, probe)
        print(f"  heard {found[0]} from {found[1]} '{found[2]}'")
        return found


def cell(r, c):
    return f"row {r}, column {c}"


def check_tilora():
    app = application("Tilora")
    main = window(app, "Tilora", "frame")
    # The Time box fills at the first tick of the clock.
    wait_for("the first tick", lambda: [n for n in find(main, "label") if re.fullmatch(r"Secons :\d+", n.name)])
    print("Tilora's main window:")
    check_table(main, [("push button", "blank", cell(r, c), None) for r in range(1, 5) for c in range(1, 5)] + [
        ("label", re.compile(r"Secons :\d+"), "", None),
        ("label", re.compile(r"\d{1,2}:\d\d:\d\d( ?[AP]M)?"), "", None),
        ("label", "Horizontal", "", "1    2  3   4\n5    6  7   8\n9   10 11 12\n13 14 15\nHorizontal"),
        ("label", "Vertical", "", "1    5   9     13\n2    6   10   14\n3    7   11   15\n4    8   12\nVertical"),
        ("label", "Caracol", "", "1    2    3     4\n12  13  14   5\n11        15   6\n10    9   8    7\nCaracol"),
        ("label", "Escalonada", "", "7   11  14   \n4    8   12   15\n2    5     9   13\n1    3     6   10\nEscalonada"),
        ("label", "and\nmore..", "And continue..", "and\nmore.."),
        ("push button", "Start", "Start Game", None),
        ("push button", "Exit", "Game Over", None),
        ("push button", "Games", "", None),
        ("push button", "Back", "", None),
    ])
    events = Events("Tilora")

    print("Start pressed through the bus:")
    press(one(main, "push button", "Start"))
    hey = window(app, "Hey!", "dialog")
    check_table(hey, [("label", "Are you\nsure...", "", "Are you\nsure..."),
                      ("push button", "OK", "", None), ("push button", "CANCEL", "", None)])
    press(one(hey, "push button", "OK"))

    def dealt():
        names = {(r, c): one(main, "push button", description=cell(r, c)).name
                 for r in range(1, 5) for c in range(1, 5)}
        return names if names[(4, 4)] == "blank" and names[(1, 1)] != "blank" else None

    tiles = wait_for("a dealt board", dealt)
    numbers = sorted(int(name) for where, name in tiles.items() if where != (4, 4))
    if numbers != list(range(1, 16)):
        raise Failure(f"the dealt tiles read {numbers}")
    print("  dealt: " + " ".join(tiles[(r, c)] for r in range(1, 5) for c in range(1, 5)))

    print("The tile left of the blank pressed through the bus:")
    sliding = tiles[(4, 3)]
    press(one(main, "push button", description=cell(4, 3)))
    wait_for("the tile to slide", lambda: one(main, "push button", description=cell(4, 4)).name == sliding)
    if one(main, "push button", description=cell(4, 3)).name != "blank":
        raise Failure("the tile's old place does not read blank")
    moves = wait_for("the move count", lambda: [n for n in find(main, "label") if n.name == "Moves :1"])
    print(f"  tile {sliding} slid into row 4, column 4; the move count reads {text_of(moves[0])!r}")
    events.wait("the slide announced", lambda kind, role, name, data:
                kind == "object:property-change:accessible-name" and role == "push button" and name == sliding)
    events.wait("the move count announced", lambda kind, role, name, data:
                kind.startswith("object:text-changed:insert") and role == "label" and data == "Moves :1")


def check_barnyx():
    app = application("Barnyx")
    main = window(app, "Barnyx...", "frame")
    print("Barnyx's main window:")
    check_table(main, [("push button", "empty", cell(r, c), None) for r in range(1, 4) for c in range(1, 4)] + [
        ("label", "X = ", "", "X = "),
        ("label", "O = ", "", "O = "),
        ("push button", "Go!", "Start game", None),
        ("push button", "Exit", "Game Over", None),
    ])
    events = Events("Barnyx")

    print("X takes the top row, every square pressed through the bus:")
    for (r, c), mark in [((1, 1), "X"), ((2, 1), "O"), ((1, 2), "X"), ((2, 2), "O")]:
        press(one(main, "push button", description=cell(r, c)))
        wait_for(f"{mark} in {cell(r, c)}", lambda: one(main, "push button", description=cell(r, c)).name == mark)
        print(f"  {cell(r, c)} reads {mark}")
    events.wait("a mark announced", lambda kind, role, name, data:
                kind == "object:property-change:accessible-name" and role == "push button" and name == "O")

    press(one(main, "push button", description=cell(1, 3)))
    box = window(app, "Barnyx")
    texts = [n.name for n in descendants(box) if role_of(n) == "label"]
    print(f"  the winner's box, role {role_of(box)}, titled '{box.name}', reads {texts}")
    if "Winner is X" not in texts:
        raise Failure(f"the winner's box reads {texts}")
    # The board takes no press while the box is up, as it takes no click.
    before = one(main, "push button", description=cell(3, 3)).name
    press(one(main, "push button", description=cell(3, 3)))
    pump(0.5)
    after = one(main, "push button", description=cell(3, 3)).name
    if after != before:
        raise Failure(f"{cell(3, 3)}, pressed behind the winner's box, reads {after!r}, not {before!r}")
    if not any(node is not None and node.name == "Barnyx" and showing(node) for node in children(app)):
        raise Failure("the winner's box went away when a square was pressed behind it")
    print(f"  {cell(3, 3)}, pressed behind the box, still reads {after!r}; the box is still up")
    press(one(box, "push button", "OK"))
    wait_for("X's score", lambda: one(main, "label", "X = 1"))
    wait_for("an emptied board", lambda: len(find(main, "push button", "empty")) == 9)
    print("  X's score reads 'X = 1' and every square reads empty")
    events.wait("the score announced", lambda kind, role, name, data:
                kind.startswith("object:text-changed:insert") and role == "label" and data == "X = 1")
    # The next game goes on as usual: O, the loser, opens it.
    press(one(main, "push button", description=cell(3, 3)))
    wait_for(f"O in {cell(3, 3)}", lambda: one(main, "push button", description=cell(3, 3)).name == "O")
    print(f"  the next game: {cell(3, 3)} pressed reads O")


SPANISH = ('Este es uno de los primeros Softwares que "No" \n'
           "necesita       de   un   aditamento   para   tomar \nfotografias en el PC.")
ENGLISH = ('This is one of the first Softwares that it does \n"Not need" of any attachment for power \n'
           "you take Photos in the PC")


def check_pixora():
    app = application("Pixora")
    main = window(app, "Pixora", "frame")
    print("Pixora's main window:")
    check_table(main, [
        ("label", SPANISH, "", SPANISH),
        ("image", "Pixora logo", "", None),
        ("image", "A digital camera", "", None),
        ("push button", "Foto", "Presione este    boton \npara tomarle una foto..", None),
    ])
    if find(main, "label", ENGLISH):
        raise Failure("the English text shows at start")
    events = Events("Pixora")

    print("English chosen from the menu through the bus:")
    press(one(main, "menu item", "English", visible=False))
    wait_for("the English text", lambda: find(main, "label", ENGLISH))
    check_table(main, [("label", ENGLISH, "", ENGLISH), ("push button", "Photo", None, None)])
    if find(main, "label", SPANISH):
        raise Failure("the Spanish text still shows")
    events.wait("the button's new caption announced", lambda kind, role, name, data:
                kind == "object:property-change:accessible-name" and role == "push button" and name == "Photo")


CHECKS = {"Tilora": check_tilora, "Barnyx": check_barnyx, "Pixora": check_pixora}


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in CHECKS:
        print("usage: atspi_check.py " + "|".join(CHECKS), file=sys.stderr)
        return 2
    try:
        CHECKS[sys.argv[1]]()
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
