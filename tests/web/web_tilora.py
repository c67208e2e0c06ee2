"""Tilora in its page, with real clicks and keys in headless Chromium: Start asks "Hey!"
above the main window; CANCEL leaves the board empty, OK deals it (fifteen different
numbers, the blank last) and sounds "left.wav"; the tile beside the blank slides ("ok.wav"),
one far from it does not ("uhoh.wav"); with Options > Sound unchecked a click plays nothing;
Alt with T, E, N and H shows the Resolver, which loads a target arrangement: the winner dialog "Good" applauds and plays its clip until its
OK closes it. Read back from the windows' canvases.
    web_tilora.py PAGE SOUNDS_FOLDER"""

import sys
import time

import qtpage

TITLE = "Tilora"
CLIENT_HEIGHT = 335
NAVY = (0, 0, 128)
ALT = 1


def read_tiles(tilora, menu):
    """Each tile's navy pixels (its number), in row order, as (count, signature)."""
    board = tilora.pixels(TITLE, 14, menu + 17, 4 * 79, 4 * 68)
    width, rgba = board["width"], board["rgba"]
    tiles = []
    for row in range(4):
        for col in range(4):
            lit = []
            for y in range(row * 68, row * 68 + 68):
                for x in range(col * 79, col * 79 + 79):
                    i = 4 * (y * width + x)
                    if (rgba[i], rgba[i + 1], rgba[i + 2]) == NAVY:
                        lit.append((x - col * 79, y - row * 68))
            tiles.append((len(lit), hash(tuple(lit))))
    return tiles


def is_empty(tiles):
    return all(count == 0 for count, _ in tiles)


def is_dealt(tiles):
    numbered = tiles[:15]
    return (all(count >= 40 for count, _ in numbered) and tiles[15][0] == 0
            and len({signature for _, signature in numbered}) == 15)


def slid(tiles):
    """The last tile numbered and the one left of it blank."""
    return tiles[15][0] >= 40 and tiles[14][0] == 0


def dark_pixels(tilora, title, x, y, width, height):
    rgba = tilora.pixels(title, x, y, width, height)["rgba"]
    return sum(1 for i in range(0, len(rgba), 4) if rgba[i] + rgba[i + 1] + rgba[i + 2] < 150)


def start_and_answer(tilora, main, menu, answer_x):
    """Start, then the question's button at ANSWER_X (OK at 5, CANCEL at 101; 93x32 at y 176)."""
    tilora.page.click(*qtpage.at(main, 342 + 37, menu + 15 + 22))
    hey = tilora.window("Hey!")
    assert (round(hey["width"]), round(hey["height"])) == (196, 214), "'Hey!' is %dx%d, not 196x214" % (
        hey["width"], hey["height"])
    assert tilora.shown()[-1]["title"] == "Hey!", "'Hey!' is not above the main window"
    tilora.page.click(*qtpage.at(hey, answer_x + 46, 176 + 16))
    tilora.gone("Hey!")


def test(page, sounds_folder):
    hashes = qtpage.sound_hashes(sounds_folder, ["left.wav", "ok.wav", "uhoh.wav", "applause.wav"])
    named = {value: key for key, value in hashes.items()}

    def last_sound(tilora, count, expected, what):
        latest = tilora.wait_sounds(count)[-1]
        assert latest["sound"] == hashes[expected], "%s started %s, not %s" % (
            what, named.get(latest["sound"], latest["sound"]), expected)
        tilora.check_running(latest, False)

    with qtpage.Server(qtpage.dist_folder()) as server, qtpage.Program(server, page) as tilora:
        main = tilora.window(TITLE)
        menu = qtpage.menu_height(main, CLIENT_HEIGHT)
        assert is_empty(read_tiles(tilora, menu)), "the board shows numbers before any deal"
        qtpage.shot(tilora, "web-tilora-main.png", TITLE)
        # Alt alone is no gesture: no audio context is made for it, which the browser would
        # refuse to start, and warn of.
        tilora.page.key("Alt", "AltLeft", 18, modifiers=ALT)
        time.sleep(0.2)
        assert not tilora.sounds()["made"], "an audio context was made for Alt alone"
        assert not [w for w in tilora.page.warnings if "AudioContext" in w], tilora.page.warnings

        start_and_answer(tilora, main, menu, 101)
        time.sleep(0.3)
        assert is_empty(read_tiles(tilora, menu)), "CANCEL dealt the board"
        assert not tilora.sounds()["started"], "CANCEL played a sound"
        print("Start asked 'Hey!' above the main window; CANCEL left the board empty")

        start_and_answer(tilora, main, menu, 5)
        qtpage.until(lambda: is_dealt(read_tiles(tilora, menu)), "a dealt board")
        last_sound(tilora, 1, "left.wav", "the deal")
        print("OK dealt fifteen different numbers with the blank last, sounding left.wav")

        # The tile left of the blank slides into it; the top-left one is no neighbour.
        tilora.page.click(*qtpage.at(main, 14 + 2 * 79 + 39, menu + 17 + 3 * 68 + 34))
        last_sound(tilora, 2, "ok.wav", "a slide")
        qtpage.until(lambda: slid(read_tiles(tilora, menu)), "the tile to slide into the blank")
        tilora.page.click(*qtpage.at(main, 14 + 39, menu + 17 + 34))
        last_sound(tilora, 3, "uhoh.wav", "a click far from the blank")
        print("the tile beside the blank slid (ok.wav); one far from it did not (uhoh.wav)")

        def switch_sound():
            """Options, then its first entry, Sound (its entries are 20 high in the menu's window)."""
            tilora.page.click(*qtpage.at(main, 20, menu // 2))
            popup = qtpage.until(lambda: (lambda top: top if top["title"] == "" else None)(tilora.shown()[-1]),
                                 "the Options menu")
            tilora.page.click(*qtpage.at(popup, 30, 10))
            qtpage.until(lambda: tilora.shown()[-1]["title"] == TITLE, "the menu to close")

        switch_sound()
        tilora.page.click(*qtpage.at(main, 14 + 39, menu + 17 + 34))
        time.sleep(0.5)
        assert len(tilora.sounds()["started"]) == 3, "a sound played with Sound unchecked"
        switch_sound()
        tilora.page.click(*qtpage.at(main, 14 + 39, menu + 17 + 34))
        last_sound(tilora, 4, "uhoh.wav", "a click with Sound checked again")
        print("with Sound unchecked a click played nothing; checked again, uhoh.wav")

        # Resolver, 57x28 at 348,206, is hidden until the key code is typed with Alt.
        resolver = (348, menu + 206, 57, 28)
        assert dark_pixels(tilora, TITLE, *resolver) == 0, "the Resolver shows before the key code"
        tilora.page.key("Alt", "AltLeft", 18, modifiers=ALT, up=False)
        for letter in "TENH":
            tilora.page.key(letter.lower(), "Key" + letter, ord(letter), modifiers=ALT)
        tilora.page.key("Alt", "AltLeft", 18, down=False)
        qtpage.until(lambda: dark_pixels(tilora, TITLE, *resolver) > 20, "the Resolver to show after Alt+TENH")
        print("Alt with T, E, N and H showed the Resolver")

        tilora.page.click(*qtpage.at(main, 348 + 28, menu + 206 + 14))
        good = tilora.window("Good")
        assert tilora.shown()[-1]["title"] == "Good", "'Good' is not above the main window"
        last_sound(tilora, 5, "applause.wav", "the win")
        # The clip, 60x39 as laid out at 325,92, moves.
        frames = set()
        deadline = time.monotonic() + 5
        while len(frames) < 3 and time.monotonic() < deadline:
            frames.add(tuple(tilora.pixels("Good", 325, 92, 60, 39)["rgba"]))
            time.sleep(0.1)
        assert len(frames) >= 3, "the winner's clip shows %d picture(s) in 5 s: it does not play" % len(frames)
        qtpage.shot(tilora, "web-tilora-winner.png", TITLE)
        print("Resolver won: 'Good' above the main window, applause.wav, its clip playing")
        # Its OK, 72x48 at 319,21.
        tilora.page.click(*qtpage.at(good, 319 + 36, 21 + 24))
        tilora.gone("Good")
        print("the winner dialog's OK closed it")
        qtpage.no_problems(tilora)


if __name__ == "__main__":
    qtpage.run(lambda: test(sys.argv[1], sys.argv[2]))
