"""A program that ends in its page: Barnyx's Exit, and Tilora's Exit answered OK in "Hey!",
close the main window; the page then says the program has ended and offers to start it
again, and that button brings the main window back.
    web_ends.py TILORA_PAGE BARNYX_PAGE"""

import sys

import qtpage

ENDED = r"""
(() => {
    const message = document.getElementById("message");
    const again = document.getElementById("again");
    const shown = (element) => element && !element.hidden && element.offsetParent !== null;
    return shown(message) && shown(again) && message.textContent;
})()
"""


def tilora_exit(program, main, menu):
    # Exit, 75x44 at 342,87; then OK in "Hey!", 93x32 at 5,176.
    program.page.click(*qtpage.at(main, 342 + 37, menu + 87 + 22))
    hey = program.window("Hey!")
    program.page.click(*qtpage.at(hey, 5 + 46, 176 + 16))


def barnyx_exit(program, main, menu):
    # Exit, 44x103 at 242,158: no question.
    program.page.click(*qtpage.at(main, 242 + 22, menu + 158 + 51))


def test(tilora_page, barnyx_page):
    cases = [(tilora_page, "Tilora", 335, tilora_exit), (barnyx_page, "Barnyx...", 283, barnyx_exit)]
    with qtpage.Server(qtpage.dist_folder()) as server:
        for page, title, client_height, end in cases:
            with qtpage.Program(server, page) as program:
                main = program.window(title)
                end(program, main, qtpage.menu_height(main, client_height))
                said = program.page.wait_for(ENDED, 10, what="the page to say %r has ended" % title)
                assert not any(window["title"] == title for window in program.shown()), \
                    "%r is still shown after it ended" % title
                print("%s ended: the page says %r and offers to start it again" % (page, said))
                button = program.page.evaluate("(() => { const r = document.getElementById('again')"
                                                ".getBoundingClientRect(); return [r.x + r.width / 2, "
                                                "r.y + r.height / 2]; })()")
                program.page.loaded.clear()
                program.page.click(*button)
                assert program.page.loaded.wait(30), "the page did not load again"
                program.window(title, timeout=30)
                print("  started again, %r is back" % title)
                qtpage.no_problems(program)


if __name__ == "__main__":
    qtpage.run(lambda: test(sys.argv[1], sys.argv[2]))
