"""The web pages' goals, measured in headless Chromium on 127.0.0.1 (bench/web.sh runs it):
  - what each program's page downloads, gzipped as a server sends it (goal: 6 MB in all);
  - from navigation to the main window's first paint (goal: 1 s), over fresh browsers;
  - a click's repaint: from the button's release to the canvas drawn and the frame that
    shows it (goal: within one frame), and to the start of its sound.
    webgoals.py DIST [RUNS]"""

import os
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))

import qtpage  # noqa: E402
from devtools import Skip  # noqa: E402

# Name, main window's title, the sound files it decodes ahead.
PROGRAMS = [("Tilora", "Tilora", 4), ("Barnyx", "Barnyx...", 4), ("Pixora", "Pixora", 0)]
SIZE_GOAL = 6_000_000
PAINT_GOAL = 1.0

# Records, on the page's clock (milliseconds from navigation): every time a window's canvas
# is drawn, every animation frame, and every pointer release.
PAINT_PROBE = r"""
(() => {
    const probe = {draws: [], frames: [], releases: []};
    Object.defineProperty(window, "__trioPaint", {value: probe});
    for (const name of ["putImageData", "drawImage"]) {
        const original = CanvasRenderingContext2D.prototype[name];
        CanvasRenderingContext2D.prototype[name] = function (...args) {
            if (this.canvas.classList.contains("qt-window-content"))
                probe.draws.push(performance.now());
            return original.apply(this, args);
        };
    }
    const frame = (at) => {
        probe.frames.push(at);
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    window.addEventListener("pointerup", (event) => probe.releases.push(event.timeStamp), {capture: true});
})();
"""


class GzipHandler(qtpage.QuietHandler):
    """Sends FILE.gz in FILE's place to a browser that takes gzip, as scripts/web.sh serve does."""

    def do_GET(self):
        name = self.path.split("?")[0].lstrip("/") or "index.html"
        packed = os.path.join(self.directory, name + ".gz")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(packed):
            return super().do_GET()
        with open(packed, "rb") as served:
            data = served.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(name))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def downloaded(program, page, server):
    """Bytes the page took over the wire, gzipped where the server had the twin, by file."""
    requests, sizes = {}, {}

    def on_event(method, params):
        if method == "Network.responseReceived":
            requests[params["requestId"]] = params["response"]["url"].rsplit("/", 1)[-1]
        elif method == "Network.loadingFinished":
            sizes[requests.get(params["requestId"], "?")] = params["encodedDataLength"]

    with qtpage.Program(server) as browser:
        browser.page.listeners.append(on_event)
        browser.page.call("Network.enable")
        browser.open(page)
        browser.window(program[1], timeout=30)
        # What the page fetches once its program runs (the favicon, a font) counts too.
        time.sleep(1)
    return sizes


def first_paint(server, page, title, sounds):
    """Seconds from navigation to the main window's first drawing, to the frame after it, and
    to the last of SOUNDS decoded sounds ready to play (None without sounds)."""
    with qtpage.Program(server) as browser:
        browser.page.add_init_script(PAINT_PROBE)
        browser.open(page)
        browser.window(title, timeout=30)
        # Once a frame has begun after the first drawing.
        probe = browser.page.wait_for("(() => { const p = window.__trioPaint; return p.draws.length && "
                                      "p.frames.some((f) => f >= p.draws[0]) && p; })()")
        drawn = probe["draws"][0]
        shown = min(frame for frame in probe["frames"] if frame >= drawn)
        ready = None
        if sounds:
            ready = browser.page.wait_for("window.__trioAudio.ready.length >= %d && window.__trioAudio.ready" %
                                          sounds)[-1] / 1000
        return drawn / 1000, shown / 1000, ready


def click_repaints(server, clicks=6):
    """For Barnyx's squares: milliseconds from each release to the first drawing after it, to
    the end of the frame it was drawn in (the next frame's start), and to the start of the
    mark's sound; and how many frames began between the release and the drawing: 1 when the
    drawing is in the first frame after the click (Qt draws in the frame's callbacks)."""
    results = []
    with qtpage.Program(server) as browser:
        browser.page.add_init_script(PAINT_PROBE)
        browser.open("Barnyx.html")
        main = browser.window("Barnyx...", timeout=30)
        menu = qtpage.menu_height(main, 283)
        time.sleep(1)
        squares = [(1, 1), (2, 1), (1, 2), (2, 2), (3, 3), (3, 1)][:clicks]
        for count, (row, col) in enumerate(squares, 1):
            x, y = 12 + 76 * (col - 1) + 32, menu + 15 + 85 * (row - 1) + 37
            browser.page.click(*qtpage.at(main, x, y))
            browser.wait_sounds(count)
            time.sleep(0.3)
            probe = browser.page.evaluate("window.__trioPaint")
            assert probe["releases"], "no pointer release seen"
            released = probe["releases"][-1]
            drawn = min(draw for draw in probe["draws"] if draw >= released)
            shown = min(frame for frame in probe["frames"] if frame >= drawn)
            between = sum(1 for frame in probe["frames"] if released <= frame < drawn)
            sound = browser.sounds()["started"][-1]["at"]
            results.append((drawn - released, shown - released, between, sound - released))
    return results


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print("no pages in %s: scripts/web.sh writes them" % folder)
        return 1
    try:
        with qtpage.Server(folder, handler=GzipHandler) as server:
            with qtpage.Program(server) as browser:
                version = browser.browser.call("Browser.getVersion")["product"]
            print("%s, headless, on %d cores; pages from %s" % (version, os.cpu_count(), server.url))
            print("Download, gzipped as served (goal %d bytes):" % SIZE_GOAL)
            for program in PROGRAMS:
                sizes = downloaded(program, program[0] + ".html", server)
                total = sum(sizes.values())
                biggest = sorted(sizes.items(), key=lambda item: -item[1])[:4]
                print("  %-7s %9d bytes (%.2f MiB) in %2d files  %s  (%s)" % (
                    program[0], total, total / 2**20, len(sizes), "met" if total <= SIZE_GOAL else "MISSED",
                    ", ".join("%s %d" % item for item in biggest)))
            print("Navigation to the main window's first paint, %d fresh browsers each (goal %.1f s):" %
                  (runs, PAINT_GOAL))
            for program, title, sounds in PROGRAMS:
                measured = [first_paint(server, program + ".html", title, sounds) for _ in range(runs)]
                shown = [paint for _, paint, _ in measured]
                ready = "" if not sounds else "; its %d sounds decoded by %.3f s (median)" % (
                    sounds, statistics.median(ready for _, _, ready in measured))
                print("  %-7s median %.3f s, min %.3f s, max %.3f s  %s%s" % (
                    program, statistics.median(shown), min(shown), max(shown),
                    "met" if statistics.median(shown) <= PAINT_GOAL else "MISSED", ready))
            print("A click on Barnyx's board, from the button's release (goal: drawn within one frame):")
            results = click_repaints(server)
            for drawn, shown, between, sound in results:
                print("  drawn %5.1f ms after the release, in frame %d after it, shown by %5.1f ms;"
                      " its sound started at %5.1f ms" % (drawn, between, shown, sound))
            late = [r for r in results if r[2] > 1]
            print("  %d of %d clicks drawn in the first frame after the release  %s" % (
                len(results) - len(late), len(results), "met" if not late else "MISSED"))
    except Skip as reason:
        print("skipped: %s" % reason)
        return 77
    return 0


if __name__ == "__main__":
    sys.exit(main())
