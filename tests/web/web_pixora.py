"""Pixora's prank in its page, with real clicks and keys in headless Chromium: Foto opens
the shutter dialog "Tomando foto...." above the main window; its OK plays the shutter and
opens the progress window above it, whose "Ver fotografia" answers only once the bar is
full, about 20 s later; the picture then fills the browser window until a key that types a
character closes it, back to the shutter dialog. Slow by its nature: the progress window
cannot be hurried.
    web_pixora.py PAGE"""

import sys
import time

import qtpage

SHUTTER = "Tomando foto...."


def shown_titles(pixora):
    return [window["title"] for window in pixora.shown()]


def top_client(pixora):
    """The top-most shown window: a dialog without a title bar has no title to find it by."""
    return pixora.shown()[-1]


def test(page):
    with qtpage.Server(qtpage.dist_folder()) as server, qtpage.Program(server, page) as pixora:
        main = pixora.window("Pixora")
        qtpage.shot(pixora, "web-pixora-main.png", "Pixora")
        menu = qtpage.menu_bar_bottom(pixora, "Pixora")
        assert SHUTTER not in shown_titles(pixora), "the shutter dialog is open before Foto"
        # Foto, 57x27, at 16,16 of the lower panel, under the 102-high upper panel.
        pixora.page.click(*qtpage.at(main, 16 + 28, menu + 102 + 16 + 13))
        shutter = pixora.window(SHUTTER)
        assert top_client(pixora)["title"] == SHUTTER, "the shutter dialog is not above the main window"
        assert (round(shutter["width"]), round(shutter["height"])) == (188, 254), \
            "the shutter dialog is %dx%d, not 188x254" % (shutter["width"], shutter["height"])
        print("Foto opened %r, 188x254, above the main window" % SHUTTER)

        # OK, 104x24 at 34,37 of the 65-high panel at the bottom, plays the shutter animation
        # above it (188x189) for 2.6 s, then opens the progress window.
        pixora.page.click(*qtpage.at(shutter, 34 + 52, 189 + 37 + 12))
        pictures = set()
        deadline = time.monotonic() + 10
        while True:
            top = top_client(pixora)
            if (round(top["width"]), round(top["height"])) == (346, 89):
                progress = top
                break
            assert time.monotonic() < deadline, "no progress window 10 s after the shutter's OK"
            if top["title"] == SHUTTER:
                pictures.add(tuple(pixora.pixels(SHUTTER, 0, 0, 188, 189)["rgba"]))
            time.sleep(0.1)
        assert len(pictures) >= 5, "the shutter showed %d picture(s) before the progress window" % len(pictures)
        opened = time.monotonic()
        print("the shutter played (%d pictures seen) and the 346x89 progress window opened above it" % len(pictures))
        # "Ver fotografia", 75x23 at 126,60, is disabled until the bar is full.
        button = qtpage.at(progress, 126 + 37, 60 + 11)
        pixora.page.click(*button)
        time.sleep(0.5)
        assert top_client(pixora) == progress or top_client(pixora)["outer"] == progress["outer"], \
            "'Ver fotografia' answered before the bar was full"

        def picture():
            top = top_client(pixora)
            viewport = pixora.page.evaluate("[window.innerWidth, window.innerHeight]")
            return top if [round(top["outer"]["width"]), round(top["outer"]["height"])] == viewport else None

        deadline = opened + 30
        while not picture():
            assert time.monotonic() < deadline, "no picture 30 s after the progress window opened"
            pixora.page.click(*button)
            time.sleep(0.5)
        waited = time.monotonic() - opened
        assert waited > 15, "the picture came %.1f s after the progress window, long before the bar is full" % waited
        print("'Ver fotografia' answered %.1f s after the progress window opened; the picture fills the page" %
              waited)
        qtpage.shot(pixora, "web-pixora-photo.png")

        pixora.page.key("x", "KeyX", 88, text="x")
        qtpage.until(lambda: top_client(pixora)["title"] == SHUTTER, "the shutter dialog back on top after a key")
        print("a key closed the picture, back to the shutter dialog")
        qtpage.no_problems(pixora)


if __name__ == "__main__":
    qtpage.run(lambda: test(sys.argv[1]))
