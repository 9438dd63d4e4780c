// A small client of the Chrome DevTools Protocol: starts Chromium headless, speaks to it
// over its debugging pipe, and drives one tab at a time the way a user would.
//
// Chromium reads commands from its fd 3 and writes replies and events to its fd 4, each
// a JSON text ended by a NUL byte. Node's own modules only, so that the tests run on a
// machine with Debian's nodejs and chromium and nothing else.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

export const ChromiumProgram = process.env.SORTDEMO_CHROMIUM || "/usr/bin/chromium";

// How long one command may take before the test stops waiting for it.
const CommandTimeout = 30000;

// The keys the tests press, as a keyboard sends them: a key with `text` types it, which is
// what makes Space and Enter press a focused button.
const Keys = {
    " ": { code: "Space", keyCode: 32, text: " " },
    Enter: { code: "Enter", keyCode: 13, text: "\r" },
    ArrowLeft: { code: "ArrowLeft", keyCode: 37 },
    ArrowRight: { code: "ArrowRight", keyCode: 39 },
    Home: { code: "Home", keyCode: 36 },
    End: { code: "End", keyCode: 35 },
    Delete: { code: "Delete", keyCode: 46 },
};

export class Browser {
    static async launch() {
        const profile = mkdtempSync(join(tmpdir(), "sortdemo-chromium-"));
        const child = spawn(ChromiumProgram, [
            "--headless", "--no-sandbox", "--disable-gpu", "--remote-debugging-pipe", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            // nothing the page might ask for can reach a network
            "--host-resolver-rules=MAP * ~NOTFOUND", "--user-data-dir=" + profile,
            // the tests time their own waits; a hidden tab must not slow its timers
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows",
        ], { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
        const browser = new Browser(child, profile);
        await browser.send("Browser.getVersion");
        return browser;
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.nextId = 1;
        this.waiting = new Map();
        this.listeners = new Set();
        this.errorText = "";
        this.closed = false;
        let pending = Buffer.alloc(0);
        child.stdio[4].on("data", chunk => {
            pending = Buffer.concat([pending, chunk]);
            for (let end = pending.indexOf(0); end >= 0; end = pending.indexOf(0)) {
                const message = JSON.parse(pending.subarray(0, end).toString("utf8"));
                pending = pending.subarray(end + 1);
                this.receive(message);
            }
        });
        child.stderr.on("data", chunk => { this.errorText = (this.errorText + chunk).slice(-4000); });
        child.on("error", error => this.fail(error));
        child.on("exit", code => this.fail(new Error("Chromium ended (" + code + "): " + this.errorText)));
    }

    receive(message) {
        if (message.id !== undefined) {
            const waiter = this.waiting.get(message.id);
            if (!waiter)
                return;
            this.waiting.delete(message.id);
            clearTimeout(waiter.timer);
            if (message.error)
                waiter.reject(new Error(waiter.method + ": " + message.error.message + (message.error.data ? " (" + message.error.data + ")" : "")));
            else
                waiter.resolve(message.result);
            return;
        }
        for (const listener of [...this.listeners])
            listener(message);
    }

    fail(error) {
        this.closed = true;
        for (const waiter of this.waiting.values()) {
            clearTimeout(waiter.timer);
            waiter.reject(error);
        }
        this.waiting.clear();
    }

    send(method, params = {}, sessionId = undefined) {
        if (this.closed)
            return Promise.reject(new Error(method + ": Chromium has ended"));
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId)
            message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.waiting.delete(id);
                reject(new Error(method + ": no answer within " + CommandTimeout / 1000 + " s"));
            }, CommandTimeout);
            this.waiting.set(id, { method, resolve, reject, timer });
            this.child.stdio[3].write(JSON.stringify(message) + "\0");
        });
    }

    // A new tab of the given size in CSS pixels, its events followed from the start.
    async newPage({ width = 1280, height = 800 } = {}) {
        const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
        const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
        const page = new Page(this, targetId, sessionId);
        await Promise.all([page.send("Page.enable"), page.send("Runtime.enable"), page.send("Network.enable")]);
        await page.resize(width, height);
        return page;
    }

    async close() {
        if (!this.closed) {
            const ended = new Promise(resolve => this.child.once("exit", resolve));
            this.send("Browser.close").catch(() => {});
            const killer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
            await ended;
            clearTimeout(killer);
        }
        // Chromium's helper processes may still write into the profile as they end
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    }
}

export class Page {
    constructor(browser, targetId, sessionId) {
        this.browser = browser;
        this.targetId = targetId;
        this.sessionId = sessionId;
        // every request the tab starts, and every error its scripts throw or log
        this.requests = [];
        this.errors = [];
        this.listener = message => {
            if (message.sessionId !== this.sessionId)
                return;
            const params = message.params;
            if (message.method === "Network.requestWillBeSent")
                this.requests.push(params.request.url);
            else if (message.method === "Runtime.exceptionThrown")
                this.errors.push(describeException(params.exceptionDetails));
            else if (message.method === "Runtime.consoleAPICalled" && (params.type === "error" || params.type === "assert"))
                this.errors.push("console." + params.type + ": " + params.args.map(arg => arg.value ?? arg.description).join(" "));
        };
        browser.listeners.add(this.listener);
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    // The next event of this tab with the given name (and matching `accept`).
    waitForEvent(method, accept = () => true, timeout = CommandTimeout) {
        return new Promise((resolve, reject) => {
            const listener = message => {
                if (message.sessionId === this.sessionId && message.method === method && accept(message.params)) {
                    clearTimeout(timer);
                    this.browser.listeners.delete(listener);
                    resolve(message.params);
                }
            };
            const timer = setTimeout(() => {
                this.browser.listeners.delete(listener);
                reject(new Error("no " + method + " within " + timeout / 1000 + " s"));
            }, timeout);
            this.browser.listeners.add(listener);
        });
    }

    // Opens a file from the disk, with an address fragment if given, and waits for its load.
    // What the tab asked for and what went wrong before are forgotten. Each opening carries
    // a query of its own, so that it loads a new document even where only the fragment
    // differs from the last one (which would merely change the address).
    async open(path, fragment = "") {
        this.requests.length = 0;
        this.errors.length = 0;
        this.openings = (this.openings ?? 0) + 1;
        await this.navigate(pathToFileURL(path).href + "?" + this.openings + (fragment ? "#" + fragment.replace(/^#/, "") : ""));
    }

    async navigate(url) {
        const loaded = this.waitForEvent("Page.loadEventFired");
        const { errorText } = await this.send("Page.navigate", { url });
        if (errorText)
            throw new Error("cannot open " + url + ": " + errorText);
        await loaded;
        this.url = url;
    }

    // The value of an expression in the page, awaited if it is a promise. A function with
    // arguments runs as `(function)(...arguments)`, the arguments passed as JSON.
    async evaluate(expression, ...args) {
        if (typeof expression === "function")
            expression = "(" + expression.toString() + ")(" + args.map(arg => JSON.stringify(arg)).join(", ") + ")";
        const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
            expression, awaitPromise: true, returnByValue: true, userGesture: true,
        });
        if (exceptionDetails)
            throw new Error("in the page: " + describeException(exceptionDetails));
        return result.value;
    }

    // Waits until `expression` (evaluated in the page) is truthy and returns its value.
    async waitFor(expression, { timeout = 10000, what = String(expression) } = {}, ...args) {
        const end = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(expression, ...args);
            if (value)
                return value;
            if (Date.now() > end)
                throw new Error("waited " + timeout / 1000 + " s in vain for " + what);
            await new Promise(resolve => setTimeout(resolve, 20));
        }
    }

    // One press and release of a key, sent as keyboard input to the focused element.
    async press(key) {
        const known = Keys[key];
        if (!known)
            throw new Error("no key " + JSON.stringify(key) + " known to the tests");
        const common = { key, code: known.code, windowsVirtualKeyCode: known.keyCode, nativeVirtualKeyCode: known.keyCode };
        if (known.text)
            await this.send("Input.dispatchKeyEvent", { type: "keyDown", ...common, text: known.text, unmodifiedText: known.text });
        else
            await this.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...common });
        await this.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
    }

    // Types text into the focused element, as an input method would.
    async type(text) {
        await this.send("Input.insertText", { text });
    }

    async resize(width, height) {
        await this.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: false });
    }

    // A PNG of what the tab shows, as a Buffer.
    async screenshot() {
        const { data } = await this.send("Page.captureScreenshot", { format: "png" });
        return Buffer.from(data, "base64");
    }

    // Requests other than the page's own document: a page that works offline makes none.
    foreignRequests() {
        return this.requests.filter(url => url.replace(/#.*/, "") !== (this.url ?? "").replace(/#.*/, ""));
    }

    async close() {
        this.browser.listeners.delete(this.listener);
        await this.browser.send("Target.closeTarget", { targetId: this.targetId }).catch(() => {});
    }
}

function describeException(details) {
    const exception = details.exception;
    const text = exception ? exception.description ?? exception.value : details.text;
    return text + (details.url ? " (" + details.url.replace(/^.*\//, "") + ":" + (details.lineNumber + 1) + ")" : "");
}
