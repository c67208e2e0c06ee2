"""Barnyx's page with its sound files spoilt as they reach the page: each mark and Go! then
sound the program's own default tone, through Web Audio as a good file would, and the game
goes on: "horse.wav" claims more samples than it holds (refused before decoding),
"cow.wav" is no sound at all (the browser's decoder refuses it), "kongas.wav" is missing.
    web_sound_files.py PAGE"""

import re
import struct
import sys
import time

import qtpage
import web_barnyx

TONE_SECONDS = 0.3


def files_in(script):
    """Where each preloaded file lies in the page's data package, as the page's script says."""
    return {name: (int(start), int(end))
            for name, start, end in re.findall(r'filename:"/([^"]+)",start:(\d+),end:(\d+)', script)}


def claims_too_much(wav):
    """The WAV with its data chunk claiming far more than the file holds."""
    at = wav.index(b"data")
    return wav[:at + 4] + struct.pack("<I", 0x7FFFFFF0) + wav[at + 8:]


def spoil(page):
    program = page.rsplit(".", 1)[0]
    places = {}

    def script(data):
        places.update(files_in(data.decode()))
        # Renamed in the package's list, of the same length: the page has no kongas.wav.
        return data.replace(b'"/kongas.wav"', b'"/kongas.gone"')

    def package(data):
        start, end = places["horse.wav"]
        data = data[:start] + claims_too_much(data[start:end]) + data[end:]
        start, end = places["cow.wav"]
        return data[:start] + b"\x55" * (end - start) + data[end:]

    return {program + ".js": script, program + ".data": package}


def test(page):
    with qtpage.Server(qtpage.dist_folder(), spoil(page)) as server, qtpage.Program(server, page) as barnyx:
        main = barnyx.window(web_barnyx.TITLE)
        menu = qtpage.menu_height(main, web_barnyx.CLIENT_HEIGHT)
        steps = [("X, horse.wav cut short", web_barnyx.square(menu, 1, 1)),
                 ("O, cow.wav not a sound", web_barnyx.square(menu, 2, 1)),
                 ("Go!, kongas.wav missing", (242 + 22, menu + 10 + 51))]
        for count, (what, (x, y)) in enumerate(steps, 1):
            barnyx.page.click(*qtpage.at(main, x, y))
            latest = barnyx.wait_sounds(count)[-1]
            assert latest["sound"] == "made" and abs(latest["seconds"] - TONE_SECONDS) < 0.01, \
                "%s started %s of %.2f s, not the default tone" % (what, latest["sound"], latest["seconds"])
            barnyx.check_running(latest, count == 1)
            print("%s: the default tone" % what)
        time.sleep(0.3)
        assert len(barnyx.sounds()["started"]) == 3, "more sounds than clicks"
        blue, red = web_barnyx.marks(barnyx, menu)
        assert blue == 0 and red == 0, "Go! left marks on the board"
        qtpage.no_problems(barnyx)


if __name__ == "__main__":
    qtpage.run(lambda: test(sys.argv[1]))
