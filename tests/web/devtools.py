"""A small client of Chromium's DevTools protocol, over the pipe Chromium opens with
--remote-debugging-pipe (commands in on file descriptor 3, answers and events out on 4, each
message JSON ended by a NUL byte): headless Chromium started with a fresh profile, a page
opened in it, scripts run in the page, real mouse and key input, screenshots, and every
console error and uncaught exception the page raised. Python's standard library only."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

SKIP = 77


class Skip(Exception):
    """What the test needs is not on this machine."""


class ProtocolError(Exception):
    pass


def find_chromium():
    """The browser named by TRIO_CHROMIUM, else the first Chromium on PATH."""
    named = os.environ.get("TRIO_CHROMIUM")
    if named:
        found = shutil.which(named)
        if not found:
            raise Skip("TRIO_CHROMIUM names %r, which is no program here" % named)
        return found
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise Skip("no Chromium: install Debian's chromium (scripts/setup.sh test)")


class Browser:
    """Headless Chromium, ended with close() or at the end of a with block."""

    def __init__(self, width=1280, height=800, extra_args=()):
        chromium = find_chromium()
        self.profile = tempfile.mkdtemp(prefix="trio-chromium-")
        args = [
            chromium,
            "--headless",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--user-data-dir=" + self.profile,
            "--remote-debugging-pipe",
            # A desktop Chromium's own rule, named so that no other default applies: a page's
            # audio starts only once the user has pressed a key or a button in it.
            "--autoplay-policy=document-user-activation-required",
            "--window-size=%d,%d" % (width, height),
            *extra_args,
            "about:blank",
        ]
        # Chromium's sandbox refuses to start as root; a user's browser keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        commands_read, self._commands = os.pipe()
        self._answers, answers_write = os.pipe()

        def onto_3_and_4():
            # Away from 3 and 4 first, so that neither dup2 overwrites the other's source.
            high_read = os.dup(commands_read) if commands_read < 5 else commands_read
            high_write = os.dup(answers_write) if answers_write < 5 else answers_write
            os.dup2(high_read, 3)
            os.dup2(high_write, 4)

        self.process = subprocess.Popen(
            args,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            pass_fds=(3, 4),
            preexec_fn=onto_3_and_4,
        )
        os.close(commands_read)
        os.close(answers_write)
        self._next_id = 0
        self._lock = threading.Condition()
        self._answered = {}
        self._events = []
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.sessions = {}

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read(self):
        pending = b""
        with os.fdopen(self._answers, "rb", buffering=0) as answers:
            while True:
                chunk = answers.read(1 << 16)
                if not chunk:
                    break
                pending += chunk
                *messages, pending = pending.split(b"\0")
                with self._lock:
                    for raw in messages:
                        message = json.loads(raw)
                        if "id" in message:
                            self._answered[message["id"]] = message
                        else:
                            self._events.append(message)
                            page = self.sessions.get(message.get("sessionId"))
                            if page:
                                page._event(message)
                    self._lock.notify_all()
        with self._lock:
            self._closed = True
            self._lock.notify_all()

    def call(self, method, session=None, timeout=30, **params):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answered:
                left = deadline - time.monotonic()
                if self._closed:
                    raise ProtocolError("Chromium ended while %s was waiting" % method)
                if left <= 0:
                    raise ProtocolError("%s had no answer in %d s" % (method, timeout))
                self._lock.wait(left)
            answer = self._answered.pop(ident)
        if "error" in answer:
            raise ProtocolError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def new_page(self, width=None, height=None):
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        page = Page(self, session)
        self.sessions[session] = page
        for domain in ("Page", "Runtime", "Log"):
            page.call(domain + ".enable")
        if width and height:
            page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                      mobile=False)
        return page

    def close(self):
        if self.process.poll() is None:
            try:
                self.call("Browser.close", timeout=5)
            except ProtocolError:
                pass
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        try:
            os.close(self._commands)
        except OSError:
            pass
        shutil.rmtree(self.profile, ignore_errors=True)


class PageError(Exception):
    pass


class Page:
    """One tab. `problems` lists the console errors and uncaught exceptions it raised."""

    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.problems = []
        # What the browser warned of in its log (a refused audio context among them).
        self.warnings = []
        self.console = []
        self.loaded = threading.Event()
        # Functions given every event of the page's session, on the reading thread.
        self.listeners = []

    def _event(self, message):
        method = message["method"]
        params = message.get("params", {})
        for listener in self.listeners:
            listener(method, params)
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.problems.append("exception: %s" % text)
        elif method == "Runtime.consoleAPICalled":
            text = " ".join(str(arg.get("value", arg.get("description", ""))) for arg in params.get("args", []))
            self.console.append((params["type"], text))
            if params["type"] in ("error", "assert"):
                self.problems.append("console.%s: %s" % (params["type"], text))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            if entry.get("level") == "error":
                self.problems.append("%s: %s %s" % (entry.get("source"), entry.get("text"), entry.get("url", "")))
            elif entry.get("level") == "warning":
                self.warnings.append(entry.get("text"))
        elif method == "Page.loadEventFired":
            self.loaded.set()

    def call(self, method, timeout=30, **params):
        return self.browser.call(method, session=self.session, timeout=timeout, **params)

    def add_init_script(self, source):
        """Runs SOURCE in every document this page loads, before the page's own scripts."""
        self.call("Page.addScriptToEvaluateOnNewDocument", source=source)

    def navigate(self, url, timeout=30):
        self.loaded.clear()
        answer = self.call("Page.navigate", url=url)
        if answer.get("errorText"):
            raise PageError("%s: %s" % (url, answer["errorText"]))
        if not self.loaded.wait(timeout):
            raise PageError("%s did not load in %d s" % (url, timeout))

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression (a promise is awaited), as JSON gives it."""
        answer = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in answer:
            details = answer["exceptionDetails"]
            raise PageError("%s: %s" % (expression[:80],
                                        details.get("exception", {}).get("description") or details.get("text")))
        return answer["result"].get("value")

    def wait_for(self, expression, timeout=10, what=None):
        """Polls EXPRESSION until it is truthy and returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise PageError("waited %d s for %s" % (timeout, what or expression))
            time.sleep(0.05)

    def click(self, x, y, button="left"):
        """A real mouse click at page coordinates: moved there, pressed, released."""
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button=button, buttons=1, clickCount=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button=button, buttons=0, clickCount=1)

    def key(self, key, code, key_code, modifiers=0, text=None, up=True, down=True):
        """A real key press. MODIFIERS: 1 Alt, 2 Ctrl, 4 Meta, 8 Shift."""
        common = dict(key=key, code=code, windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code,
                      modifiers=modifiers)
        if down:
            self.call("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text or "", **common)
        if up:
            self.call("Input.dispatchKeyEvent", type="keyUp", **common)

    def screenshot(self, path, clip=None):
        """The page, or the rectangle CLIP (x, y, width, height) of it, as a PNG file."""
        params = {"format": "png"}
        if clip:
            params["clip"] = dict(zip(("x", "y", "width", "height"), clip), scale=1)
        data = self.call("Page.captureScreenshot", **params)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def accessibility_tree(self):
        """Every node of the page's accessibility tree that is not ignored: role, name,
        description and the DOM node it stands for."""
        self.call("Accessibility.enable")
        nodes = self.call("Accessibility.getFullAXTree")["nodes"]
        return [{
            "role": node.get("role", {}).get("value"),
            "name": node.get("name", {}).get("value", ""),
            "description": node.get("description", {}).get("value", ""),
            "dom": node.get("backendDOMNodeId"),
        } for node in nodes if not node.get("ignored", False)]

    def focus(self, dom_node):
        """Gives the keyboard focus to a DOM node, as a screen reader moves its cursor there."""
        self.call("DOM.enable")
        self.call("DOM.focus", backendNodeId=dom_node)
