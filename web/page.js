// Starts a program in its page: its screen is the whole browser window; when the program
// ends (its main window closed) or fails, the page says so and offers to start it again.
"use strict";

function startProgram(name) {
    const screen = document.getElementById("screen");
    const state = document.getElementById("state");
    const message = document.getElementById("message");
    const again = document.getElementById("again");
    const notice = document.getElementById("notice");

    const say = (text, offerAgain) => {
        message.textContent = text;
        again.hidden = !offerAgain;
        state.hidden = false;
    };
    // A fresh page is a fresh program: nothing of the last run is left in memory.
    again.addEventListener("click", () => location.reload());

    // The notice gives way to a window that covers the whole screen (Pixora's picture).
    const coversScreen = (window) => {
        if (window.style.display === "none" || window.classList.contains("has-border"))
            return false;
        const r = window.getBoundingClientRect();
        return r.left <= 0 && r.top <= 0 && r.right >= innerWidth && r.bottom >= innerHeight;
    };
    // Qt puts its windows in a shadow root of its own inside the screen.
    const qtRoot = () => [...screen.querySelectorAll("*")].find((e) => e.shadowRoot)?.shadowRoot;
    const watchWindows = () => {
        const root = qtRoot();
        if (!root) {
            // Qt makes its screen just after the program has loaded.
            requestAnimationFrame(watchWindows);
            return;
        }
        // Title bars in the programs' own sans-serif, where Qt names a font few systems have.
        const style = document.createElement("style");
        style.textContent = ".title-bar .window-name { font: bold 12px 'Trio Sans', 'Liberation Sans', Arial, sans-serif; }";
        root.appendChild(style);
        const check = () => {
            notice.hidden = [...root.querySelectorAll(".qt-window")].some(coversScreen);
        };
        new MutationObserver(check).observe(root, { subtree: true, attributes: true, childList: true });
        addEventListener("resize", check);
        check();
    };

    qtLoad({
        // The program file's name, from which the toolkit takes the program's title.
        thisProgram: name,
        qt: {
            entryFunction: window[name + "_entry"],
            containerElements: [screen],
            onLoaded: () => {
                state.hidden = true;
                watchWindows();
            },
            onExit: (end) => {
                screen.hidden = true;
                notice.hidden = false;
                if (end.crashed)
                    say(name + " stopped: " + (end.text || "an error in the page") + ".", true);
                else
                    say(name + " has ended.", true);
            },
        },
    }).catch((error) => {
        console.error(error);
        say(name + " could not be started: " + error.message, true);
    });
}
