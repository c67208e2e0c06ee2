"""Barnyx in its page, with real clicks in headless Chromium: each mark starts its animal's
sound through Web Audio, the very first click's included (its audio context made within the
press itself, before the program's handler runs), each cutting off the one before;
a taken square plays nothing; X's top row brings the winner's box over the main window,
whose closing sounds the applause, empties the board and changes X's score alone; Go!
sounds the kongas.
    web_barnyx.py PAGE SOUNDS_FOLDER"""

import sys
import time

import qtpage

TITLE = "Barnyx..."
CLIENT_HEIGHT = 283
BLUE = (0, 0, 255)
RED = (255, 0, 0)


def square(menu, row, col):
    """The middle of a square, in the main window's canvas (the board's squares are 64x74)."""
    return 12 + 76 * (col - 1) + 32, menu + 15 + 85 * (row - 1) + 37


def marks(barnyx, menu):
    """The blue (X) and red (O) pixels on the board."""
    board = barnyx.pixels(TITLE, 12, menu + 15, 3 * 76, 3 * 85)
    return qtpage.count_colours(board, (BLUE, RED))


def test(page, sounds_folder):
    hashes = qtpage.sound_hashes(sounds_folder, ["horse.wav", "cow.wav", "applause.wav", "kongas.wav"])
    named = {value: key for key, value in hashes.items()}
    with qtpage.Server(qtpage.dist_folder()) as server, qtpage.Program(server, page) as barnyx:
        main = barnyx.window(TITLE)
        menu = qtpage.menu_height(main, CLIENT_HEIGHT)
        scores = lambda: (barnyx.pixels(TITLE, 245, menu + 121, 44, 15), barnyx.pixels(TITLE, 245, menu + 138, 44, 15))
        x_before, o_before = scores()
        assert not barnyx.page.evaluate("navigator.userActivation.hasBeenActive"), "a gesture before the first click"

        played = []
        for count, ((row, col), mark, sound) in enumerate([((1, 1), "X", "horse.wav"), ((2, 1), "O", "cow.wav"),
                                                           ((1, 2), "X", "horse.wav"), ((2, 2), "O", "cow.wav")], 1):
            barnyx.page.click(*qtpage.at(main, *square(menu, row, col)))
            started = barnyx.wait_sounds(count)
            latest = started[-1]
            assert latest["sound"] == hashes[sound], "mark %d (%s) started %s, not %s" % (
                count, mark, named.get(latest["sound"], latest["sound"]), sound)
            # Started at once: a context held suspended would hold the sound back.
            barnyx.check_running(latest, count == 1)
            played.append(sound)
            if count == 1:
                # Made within the press's own listeners, before the program's handler runs:
                # Qt runs it only once the release's pointerup, mouseup and click have been
                # dispatched (a context made there is seen made "during" the click's task),
                # where a browser that asks for the gesture's own listeners refuses sound.
                made = barnyx.sounds()["made"]
                assert made and made[0]["during"] in ("pointerdown", "mousedown"), \
                    "the first click's audio context was made outside its press: %s" % made
        print("the four marks started %s, each in a running context, the first click's included" %
              ", ".join(played))
        record = barnyx.sounds()
        assert record["stopped"] >= 3, "a new mark's sound did not cut off the last: %d stops" % record["stopped"]
        blue, red = marks(barnyx, menu)
        assert blue > 0 and red > 0, "the marks are not on the board: %d blue, %d red pixels" % (blue, red)

        # A taken square: no mark, no sound.
        barnyx.page.click(*qtpage.at(main, *square(menu, 1, 1)))
        time.sleep(0.5)
        assert len(barnyx.sounds()["started"]) == 4, "a click on a taken square played a sound"

        barnyx.page.click(*qtpage.at(main, *square(menu, 1, 3)))
        assert barnyx.wait_sounds(5)[-1]["sound"] == hashes["horse.wav"], "the winning mark did not sound"
        qtpage.until(lambda: len(barnyx.shown()) == 2, "the winner's box")
        qtpage.shot(barnyx, "web-barnyx-game.png", TITLE)
        # Titled with the application's title, as the message boxes of all three programs are.
        box = barnyx.window("Barnyx")
        assert barnyx.shown()[-1]["title"] == "Barnyx", "the winner's box is not above the main window"
        # The board takes no click while the box is up.
        barnyx.page.click(*qtpage.at(main, *square(menu, 3, 3)))
        time.sleep(0.3)
        assert len(barnyx.sounds()["started"]) == 5, "the board took a click behind the winner's box"
        # Its OK, centred at the bottom of the box.
        barnyx.page.click(*qtpage.at(box, box["width"] / 2, box["height"] - 24))
        barnyx.gone("Barnyx")
        assert barnyx.wait_sounds(6)[-1]["sound"] == hashes["applause.wav"], "closing the box did not applaud"
        print("X's top row: the winner's box above the main window; its closing applauded")
        qtpage.until(lambda: marks(barnyx, menu) == (0, 0), "an emptied board")
        x_after, o_after = scores()
        assert x_after != x_before, "X's score did not change"
        assert o_after == o_before, "O's score changed when X won"
        print("the board emptied; X's score changed, O's did not")

        # Go!, 44x103 at 242,10.
        barnyx.page.click(*qtpage.at(main, 242 + 22, menu + 10 + 51))
        assert barnyx.wait_sounds(7)[-1]["sound"] == hashes["kongas.wav"], "Go! did not sound the kongas"
        assert set(barnyx.context_states()) == {"running"}, "a context stopped: %s" % barnyx.context_states()
        qtpage.no_problems(barnyx)


if __name__ == "__main__":
    qtpage.run(lambda: test(sys.argv[1], sys.argv[2]))
