"""Presses buttons of a running program through the accessibility bus, as a screen
reader's user does with its Press action, while the screen reader listens.

    orca_press.py PROGRAM WINDOW BUTTON...

BUTTON is "name=NAME" or "place=DESCRIPTION" (a square's "row R, column C"); the buttons
are found in the showing window titled WINDOW and pressed in order. Prints "FAIL: ..."
and exits 1 when one is missing.
"""

import sys

import atspi_check as reader


def main():
    if len(sys.argv) < 4:
        print("usage: orca_press.py PROGRAM WINDOW name=NAME|place=DESCRIPTION...", file=sys.stderr)
        return 2
    program, title, buttons = sys.argv[1], sys.argv[2], sys.argv[3:]
    try:
        window = reader.window(reader.application(program), title)
        for button in buttons:
            how, _, what = button.partition("=")
            if how == "name":
                node = reader.one(window, "push button", name=what)
            elif how == "place":
                node = reader.one(window, "push button", description=what)
            else:
                raise reader.Failure(f"'{button}' names no button: name=NAME or place=DESCRIPTION")
            reader.press(node)
            # The program handles one press before the next, as it would one click.
            reader.pump(0.3)
    except reader.Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
