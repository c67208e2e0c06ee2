"""What the browser tests share: the pages served over HTTP on 127.0.0.1, a program's page
opened in headless Chromium with what Web Audio is asked to play recorded, and the windows
Qt's wasm platform puts in the page (each a div.qt-window in the page's shadow root, its
title in div.window-name, its client area one canvas) found by title and clicked at their
client coordinates, as on the desktop."""

import functools
import json
import http.server
import os
import sys
import threading
import time

from devtools import SKIP, Browser, PageError, Skip

# Wraps what the page's sound asks Web Audio for: each file handed to decodeAudioData is
# known by a hash of its bytes (FNV-1a, 32 bits) and the moment it was decoded (ready, in
# milliseconds from navigation), and each source started is recorded with
# the sound it plays ("made" for a buffer the page made itself, such as the default tone),
# its length, and whether its context runs; and each AudioContext made, with the input event
# whose dispatch it was made in.
AUDIO_RECORDER = r"""
(() => {
    const hash = (bytes) => {
        let h = 0x811c9dc5;
        for (let i = 0; i < bytes.length; ++i)
            h = Math.imul(h ^ bytes[i], 0x01000193) >>> 0;
        return h.toString(16).padStart(8, "0");
    };
    const origins = new WeakMap();
    const contexts = [];
    const record = {decoded: [], ready: [], started: [], stopped: 0, made: []};
    Object.defineProperty(window, "__trioAudio", {value: record});
    // The user's input event being dispatched, from its first listener (this one, added
    // before any of the page's) until the task that dispatches it has ended.
    let dispatching = null;
    for (const type of ["pointerdown", "mousedown", "pointerup", "mouseup", "click", "keydown", "touchend"]) {
        window.addEventListener(type, (event) => {
            if (!event.isTrusted)
                return;
            dispatching = type;
            setTimeout(() => {
                if (dispatching === type)
                    dispatching = null;
            });
        }, {capture: true});
    }
    // Each audio context made, with the input event it was made in (null: outside any).
    const Context = AudioContext;
    window.AudioContext = class extends Context {
        constructor(...args) {
            super(...args);
            record.made.push({at: performance.now(), during: dispatching});
        }
    };
    Object.defineProperty(window, "__trioAudioContexts", {value: contexts});
    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function (data, ...rest) {
        const sound = hash(new Uint8Array(data));
        record.decoded.push(sound);
        return decode.call(this, data, ...rest).then((buffer) => {
            origins.set(buffer, sound);
            record.ready.push(performance.now());
            return buffer;
        });
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
        const buffer = this.buffer;
        if (!contexts.includes(this.context))
            contexts.push(this.context);
        record.started.push({
            at: performance.now(),
            sound: buffer ? origins.get(buffer) || "made" : null,
            seconds: buffer ? buffer.duration : 0,
            state: this.context.state,
            context: contexts.indexOf(this.context),
        });
        return start.apply(this, args);
    };
    const stop = AudioBufferSourceNode.prototype.stop;
    AudioBufferSourceNode.prototype.stop = function (...args) {
        record.stopped += 1;
        return stop.apply(this, args);
    };
})();
"""

# The page's Qt windows, top-most last: title, place of the client area's canvas, whether
# it is shown.
WINDOWS = r"""
(() => {
    const found = [];
    const visit = (root) => {
        for (const element of root.querySelectorAll("*")) {
            if (element.classList && element.classList.contains("qt-window")) {
                const canvas = element.querySelector("canvas");
                const name = element.querySelector(".window-name");
                const box = canvas ? canvas.getBoundingClientRect() : element.getBoundingClientRect();
                const outer = element.getBoundingClientRect();
                const style = getComputedStyle(element);
                found.push({
                    title: name ? name.textContent : "",
                    x: box.x, y: box.y, width: box.width, height: box.height,
                    outer: {x: outer.x, y: outer.y, width: outer.width, height: outer.height},
                    shown: style.display !== "none" && style.visibility !== "hidden" && outer.width > 0,
                    z: Number(style.zIndex) || 0,
                });
            }
            if (element.shadowRoot)
                visit(element.shadowRoot);
        }
    };
    visit(document);
    return found.sort((a, b) => a.z - b.z);
})()
"""

# The pixels of a window's canvas (Qt draws its client area there with a 2D context).
CANVAS_PIXELS = r"""
(() => {
    let canvas = null;
    const visit = (root) => {
        for (const element of root.querySelectorAll("*")) {
            if (element.classList && element.classList.contains("qt-window")) {
                const name = element.querySelector(".window-name");
                if (name && name.textContent === %(title)s && getComputedStyle(element).display !== "none")
                    canvas = element.querySelector("canvas");
            }
            if (element.shadowRoot)
                visit(element.shadowRoot);
        }
    };
    visit(document);
    if (!canvas)
        return null;
    const scale = canvas.width / canvas.getBoundingClientRect().width;
    const data = canvas.getContext("2d").getImageData(%(x)d * scale, %(y)d * scale, %(width)d * scale,
                                                      %(height)d * scale);
    return {width: data.width, height: data.height, rgba: Array.from(data.data)};
})()
"""


def fnv1a(data):
    value = 0x811C9DC5
    for byte in data:
        value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
    return "%08x" % value


def sound_hashes(folder, names):
    """Each sound file's hash, as the recorder knows it, by name."""
    hashes = {}
    for name in names:
        with open(os.path.join(folder, name), "rb") as sound:
            hashes[name] = fnv1a(sound.read())
    return hashes


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}
    # name: a function from the file's bytes to the bytes served in their place
    patches = {}

    def do_GET(self):
        name = self.path.split("?")[0].lstrip("/")
        if name not in self.patches:
            return super().do_GET()
        with open(os.path.join(self.directory, name), "rb") as served:
            data = self.patches[name](served.read())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(name))
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


class Server:
    """The folder served on 127.0.0.1 at a free port, for as long as the with block runs;
    PATCHES (file name: function of its bytes) change what some files serve."""

    def __init__(self, folder, patches=None, handler=QuietHandler):
        handler = functools.partial(type("Handler", (handler,), {"patches": patches or {}}), directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


def dist_folder():
    """The built pages (scripts/web.sh writes them), named by TRIO_WEB_DIST."""
    folder = os.environ.get("TRIO_WEB_DIST", "")
    if not folder or not os.path.isfile(os.path.join(folder, "index.html")):
        raise Skip("no web build in %r: scripts/web.sh writes it" % folder)
    return folder


class Program:
    """A program's page in a fresh headless Chromium, its sounds recorded; opened at once
    when PAGE_NAME is given, else by open()."""

    def __init__(self, server, page_name=None, width=1280, height=800):
        self.server = server
        self.browser = Browser(width, height)
        try:
            self.page = self.browser.new_page(width, height)
            self.page.add_init_script(AUDIO_RECORDER)
            if page_name:
                self.open(page_name)
        except BaseException:
            self.browser.close()
            raise

    def open(self, page_name):
        self.page.navigate(self.server.url + page_name)

    def close(self):
        self.browser.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def windows(self):
        return self.page.evaluate(WINDOWS)

    def shown(self):
        return [window for window in self.windows() if window["shown"]]

    def window(self, title, timeout=15):
        """The shown window with TITLE, waited for."""
        deadline = time.monotonic() + timeout
        while True:
            for window in self.shown():
                if window["title"] == title:
                    return window
            if time.monotonic() > deadline:
                raise PageError("no window %r shown in %d s; shown: %s" %
                                (title, timeout, [w["title"] for w in self.shown()]))
            time.sleep(0.05)

    def gone(self, title, timeout=10):
        deadline = time.monotonic() + timeout
        while any(window["title"] == title for window in self.shown()):
            if time.monotonic() > deadline:
                raise PageError("the window %r is still shown after %d s" % (title, timeout))
            time.sleep(0.05)

    def click(self, title, x, y):
        """Clicks at X, Y of the client area of the window with TITLE."""
        window = self.window(title)
        self.page.click(window["x"] + x, window["y"] + y)

    def pixels(self, title, x, y, width, height):
        """The client area's pixels in the rectangle, in canvas pixels: RGBA bytes in row order."""
        return self.page.evaluate(CANVAS_PIXELS % {"title": json.dumps(title), "x": x, "y": y, "width": width,
                                                   "height": height})

    def sounds(self):
        return self.page.evaluate("window.__trioAudio")

    def context_states(self):
        return self.page.evaluate("window.__trioAudioContexts.map((context) => context.state)")

    def check_running(self, started, first):
        """A sound STARTED (a recorded start) went to a running context. The FIRST sound's
        context was made at the press just before, and may still be starting its output:
        then it must be running soon after, not held back."""
        if started["state"] == "running":
            return
        assert first, "a sound started in a %s context" % started["state"]
        until(lambda: self.context_states()[started["context"]] == "running",
              "the first sound's context, %s at its start, to run" % started["state"], 3)

    def wait_sounds(self, count, timeout=5):
        """The recorded starts once there are COUNT of them."""
        return self.page.wait_for("window.__trioAudio.started.length >= %d && window.__trioAudio" % count,
                                  timeout, what="%d sounds started" % count)["started"]


def at(window, x, y):
    """Page coordinates of X, Y in the window's client area."""
    return window["x"] + x, window["y"] + y


def menu_height(window, client_height):
    """The menu bar's height: Qt draws it in the window's canvas above the client area."""
    menu = round(window["height"]) - client_height
    assert 15 <= menu <= 40, "the window is %d high for a client area of %d" % (window["height"], client_height)
    return menu


def menu_bar_bottom(program, title):
    """The menu bar's height in a window whose size is not its client's: the first white line
    down the middle, the raised bevel at the top of the panel below the bar."""
    column = program.pixels(title, 200, 0, 1, 60)["rgba"]
    for y in range(0, len(column) // 4):
        if tuple(column[4 * y:4 * y + 3]) == (255, 255, 255):
            assert y >= 15, "a white line %d pixels down %r, inside its menu bar" % (y, title)
            return y
    raise AssertionError("no panel below a menu bar in %r" % title)


def count_colours(pixels, colours):
    """How many pixels have each of COLOURS (RGB tuples), exactly."""
    rgba = pixels["rgba"]
    counts = dict.fromkeys(colours, 0)
    for i in range(0, len(rgba), 4):
        key = (rgba[i], rgba[i + 1], rgba[i + 2])
        if key in counts:
            counts[key] += 1
    return tuple(counts[colour] for colour in colours)


def until(probe, what, timeout=10):
    """PROBE()'s first true value, asked again until TIMEOUT."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise PageError("waited %d s in vain for %s" % (timeout, what))
        time.sleep(0.1)


def shot(program, name, title=None):
    """A screenshot into TRIO_WEB_SHOTS, where that is set: of the window with TITLE and what
    lies over it, with its frame and a margin for its shadow, or else of the whole page."""
    folder = os.environ.get("TRIO_WEB_SHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    clip = None
    if title is not None:
        outer = program.window(title)["outer"]
        margin = 8
        clip = (max(outer["x"] - margin, 0), max(outer["y"] - margin, 0), outer["width"] + 2 * margin,
                outer["height"] + 2 * margin)
    program.page.screenshot(os.path.join(folder, name), clip)


def no_problems(program):
    assert not program.page.problems, "the page reported: %s" % "; ".join(program.page.problems)


def run(test):
    """Runs TEST(), a function that raises on failure, as a test program: exit 0, 1, or 77
    with the reason when what it needs is missing."""
    try:
        test()
    except Skip as reason:
        print("SKIP: %s" % reason)
        sys.exit(SKIP)
    except (AssertionError, PageError) as failure:
        print("FAIL: %s" % failure)
        sys.exit(1)
    print("PASS")
