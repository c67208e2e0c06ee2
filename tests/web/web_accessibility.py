"""The three pages as a screen reader reads them in Chromium (its Accessibility domain): Qt's
wasm platform mirrors a window's accessible objects into the page once its "Enable Screen
Reader" button is pressed, and the tiles, squares and buttons must be named there as AT-SPI
names them on Linux. Squares pressed through their mirrors take their marks and are read
anew, and the winner's box they bring is read with its text and its OK.
How the page reads the labels and pictures AT-SPI reads is printed, not failed: the platform
mirrors them as text, not as labels and images.
    web_accessibility.py TILORA_PAGE BARNYX_PAGE PIXORA_PAGE"""

import collections
import sys

import qtpage

ENABLE = "Enable Screen Reader"


def cell(row, col):
    return "row %d, column %d" % (row, col)


# What AT-SPI reads on Linux (tests/e2e/atspi_check.py): role, name, description. The
# description is checked where the page mirrors it.
EXPECTED = {
    "Tilora": [("button", "blank", cell(r, c)) for r in range(1, 5) for c in range(1, 5)] +
    [("button", "Start", "Start Game"), ("button", "Exit", "Game Over"), ("button", "Games", ""),
     ("button", "Back", "")],
    "Barnyx...": [("button", "empty", cell(r, c)) for r in range(1, 4) for c in range(1, 4)] +
    [("button", "Go!", "Start game"), ("button", "Exit", "Game Over")],
    "Pixora": [("button", "Foto", None)],
}
# Read on Linux, and looked for here to say whether the page has them.
ALSO_ON_LINUX = {
    "Tilora": [("label", "Horizontal"), ("label", "Vertical"), ("label", "Caracol"), ("label", "Escalonada")],
    "Barnyx...": [("label", "X = "), ("label", "O = ")],
    "Pixora": [("image", "Pixora logo"), ("image", "A digital camera")],
}


def press(program, node):
    """What a screen reader's press does: a click on the mirrored element."""
    program.page.call("DOM.enable")
    handle = program.page.call("DOM.resolveNode", backendNodeId=node["dom"])["object"]["objectId"]
    program.page.call("Runtime.callFunctionOn", objectId=handle, functionDeclaration="function () { this.click(); }")


def enable_screen_reader(program):
    button = qtpage.until(lambda: [n for n in program.page.accessibility_tree()
                                   if n["role"] == "button" and n["name"] == ENABLE], "the %r button" % ENABLE)
    press(program, button[0])
    return qtpage.until(lambda: (lambda tree: tree if not any(n["name"] == ENABLE for n in tree) else None)(
        program.page.accessibility_tree()), "the accessible objects mirrored")


def check(program, title):
    tree = enable_screen_reader(program)
    read = collections.Counter((n["role"], n["name"]) for n in tree)
    described = {(n["role"], n["name"], n["description"]) for n in tree}
    descriptions_mirrored = any(n["description"] for n in tree if n["role"] == "button")
    for role, name, description in EXPECTED[title]:
        if description and descriptions_mirrored:
            assert (role, name, description) in described, "no %s %r described %r in %r" % (role, name, description,
                                                                                            title)
        assert read[(role, name)] >= 1, "no %s named %r in %r; the page reads %s" % (
            role, name, title, sorted(k for k in read if k[0] == "button"))
    wanted = collections.Counter((role, name) for role, name, _ in EXPECTED[title])
    for key, count in wanted.items():
        assert read[key] == count, "%d %s named %r in %r, expected %d" % (read[key], key[0], key[1], title, count)
    print("%s: %d buttons named as on Linux%s" % (title, sum(wanted.values()),
                                                 "" if descriptions_mirrored else "; no descriptions mirrored"))
    for role, name in ALSO_ON_LINUX[title]:
        roles = sorted({n["role"] for n in tree if n["name"] == name})
        print("  the %s %r read on Linux: %s" % (role, name, "here as %s" % ", ".join(roles) if roles
                                                   else "not mirrored"))
    return tree


def test(tilora_page, barnyx_page, pixora_page):
    with qtpage.Server(qtpage.dist_folder()) as server:
        for page, title in ((tilora_page, "Tilora"), (pixora_page, "Pixora")):
            with qtpage.Program(server, page) as program:
                program.window(title)
                check(program, title)
                qtpage.no_problems(program)
        with qtpage.Program(server, barnyx_page) as barnyx:
            barnyx.window("Barnyx...")
            tree = check(barnyx, "Barnyx...")
            by_cell = {n["description"]: n for n in tree if n["role"] == "button" and n["name"] == "empty"}
            assert len(by_cell) == 9, "the squares are not told apart by their descriptions: %s" % sorted(by_cell)
            press(barnyx, by_cell[cell(1, 1)])
            qtpage.until(lambda: [n for n in barnyx.page.accessibility_tree() if n["role"] == "button"
                                  and n["name"] == "X" and n["description"] == cell(1, 1)],
                         "row 1, column 1 pressed through its mirror to read X")
            print("Barnyx: a square pressed through its mirror reads X")
            # X's top row, pressed square by square: the winner's box is mirrored too.
            for row, col, mark in ((2, 1, "O"), (1, 2, "X"), (2, 2, "O")):
                press(barnyx, by_cell[cell(row, col)])
                qtpage.until(lambda: [n for n in barnyx.page.accessibility_tree()
                                      if n["name"] == mark and n["description"] == cell(row, col)],
                             "%s read in %s" % (mark, cell(row, col)))
            press(barnyx, by_cell[cell(1, 3)])
            tree = qtpage.until(lambda: (lambda t: t if any(n["name"] == "Winner is X" for n in t) else None)(
                barnyx.page.accessibility_tree()), "the winner's box read")
            assert ("button", "OK") in {(n["role"], n["name"]) for n in tree}, "the winner's box has no OK read"
            print("Barnyx: the winner's box reads 'Winner is X' and its OK button")
            qtpage.no_problems(barnyx)


if __name__ == "__main__":
    qtpage.run(lambda: test(*sys.argv[1:4]))
