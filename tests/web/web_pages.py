"""The pages load in headless Chromium with no console error and no uncaught exception: the
index, with a working link and a shown icon for each program, and each program's page,
whose main window appears with its title, at its laid-out width (- where its outer size is
laid out), inside the page and not filling it.
    web_pages.py INDEX PAGE:TITLE:WIDTH..."""

import sys

import qtpage

# Each link, with the pictures of the nearest element around it that has any: whether each
# has loaded.
LINKS = r"""
(() => Array.from(document.querySelectorAll("a[href]")).map((link) => {
    let around = link;
    while (around && !around.querySelector("img"))
        around = around.parentElement;
    const images = around ? Array.from(around.querySelectorAll("img")) : [];
    return {href: link.getAttribute("href"), icons: images.map((img) => img.complete && img.naturalWidth > 0)};
}))()
"""


def test(index, programs):
    with qtpage.Server(qtpage.dist_folder()) as server:
        with qtpage.Program(server, index) as page:
            links = page.page.evaluate(LINKS)
            qtpage.no_problems(page)
        for program in programs:
            name, title, width = program.split(":")
            link = [link for link in links if link["href"].split("?")[0].endswith(name)]
            assert link, "the index links no %s; it links %s" % (name, [link["href"] for link in links])
            assert any(link["icons"] and all(link["icons"]) for link in link), "%s's icon does not show" % name
            with qtpage.Program(server, name) as page:
                main = page.window(title)
                viewport = page.page.evaluate("[window.innerWidth, window.innerHeight]")
                if width != "-":
                    assert round(main["width"]) == int(width), "%r is %d wide, not %s" % (title, main["width"], width)
                outer = main["outer"]
                assert outer["x"] >= 0 and outer["y"] >= 0 and outer["x"] + outer["width"] <= viewport[0], \
                    "%r lies outside the page: %s in %s" % (title, outer, viewport)
                assert outer["width"] < viewport[0], "%r fills the page's width" % title
                qtpage.no_problems(page)
            print("%s: %r shown, %s wide, no console error" % (name, title, width))


if __name__ == "__main__":
    qtpage.run(lambda: test(sys.argv[1], sys.argv[2:]))
