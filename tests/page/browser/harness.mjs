// What every browser test of the page shares: one Chromium per test file, the page opened
// from the disk at an address, read and pressed the way a user reads and presses it.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { after, before } from "node:test";
import { Browser } from "./cdp.mjs";

export const PageFile = process.env.SORTDEMO_PAGE;

// Starts one browser for the test file that calls this, ended after its last test.
export function useBrowser() {
    const held = {};
    before(async () => {
        assert.ok(PageFile && existsSync(PageFile), "SORTDEMO_PAGE must name the built page (build/page/schritt-fuer-schritt.html)");
        held.browser = await Browser.launch();
    });
    after(async () => {
        await held.browser?.close();
    });
    return {
        // The page opened at the address fragment `fragment`, once it shows its panels. The
        // file's tests take turns in one tab, emptied between them.
        async open(fragment = "", size = { width: 1280, height: 800 }, file = PageFile) {
            held.page ??= await held.browser.newPage(size);
            await held.page.resize(size.width, size.height);
            await held.page.open(file, fragment);
            const view = new View(held.page);
            await view.ready();
            return view;
        },
    };
}

// Bars as high as their values, to the device pixel the plot's height allows; `heights`
// as View.bars reads them.
export function assertBars(heights, values, what) {
    assert.equal(heights?.length, values.length, what + ": one bar per value");
    const unit = heights[values.indexOf(values.length)] / values.length;
    for (const [at, value] of values.entries())
        assert.ok(Math.abs(heights[at] - value * unit) <= 1, `${what}: the bar of ${value} at ${at} is ${heights[at]} px high, not ${value * unit}`);
}

// The page in one tab.
export class View {
    constructor(page) {
        this.page = page;
    }

    // Waits until the page has built its panels from the engine module; a script that fails
    // on the way fails the wait with its error.
    async ready() {
        const end = Date.now() + 10000;
        for (;;) {
            assert.deepEqual(this.page.errors, [], "the page's script failed");
            const built = await this.evaluate(() => {
                const values = document.querySelector("[id^='values-']");
                return Boolean(values && values.textContent.trim() !== "");
            });
            if (built)
                return;
            assert.ok(Date.now() < end, "the page showed no panels within 10 s");
            await new Promise(resolve => setTimeout(resolve, 20));
        }
    }

    evaluate(expression, ...args) {
        return this.page.evaluate(expression, ...args);
    }

    // What the panels of `algorithms` show, by name: each one's values, exchanges and
    // comparisons as numbers (null where the page has no such element).
    panels(algorithms) {
        return this.evaluate(names => {
            const number = id => {
                const element = document.getElementById(id);
                return element ? Number(element.textContent.trim()) : null;
            };
            return Object.fromEntries(names.map(name => {
                const values = document.getElementById("values-" + name);
                return [name, {
                    values: values ? values.textContent.trim().split(/\s+/).map(Number) : null,
                    exchanges: number("exchanges-" + name),
                    comparisons: number("comparisons-" + name),
                }];
            }));
        }, algorithms);
    }

    // The bars the panels of `algorithms` draw, by name, as the heights of the bars from
    // left to right in device pixels, read from the pixels of each panel's canvas: a bar is
    // a run of columns whose topmost pixel that is not the background's stands at the same
    // height. Null for a panel whose canvas has no size yet.
    async bars(algorithms) {
        // a plot made anew is sized by a resize observer in the next frame's rendering, before
        // it is painted: two frames on, each canvas has the size it is seen at
        await this.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        return this.evaluate(names => Object.fromEntries(names.map(name => {
            const canvas = document.getElementById("name-" + name)?.closest("section")?.querySelector("canvas");
            if (!canvas || canvas.width === 0 || canvas.height === 0)
                return [name, null];
            const { width, height } = canvas;
            const pixels = new Uint32Array(canvas.getContext("2d").getImageData(0, 0, width, height).data.buffer);
            // the background is the colour most of the top row shows
            const seen = new Map();
            for (let x = 0; x < width; ++x)
                seen.set(pixels[x], (seen.get(pixels[x]) ?? 0) + 1);
            const background = [...seen].sort((a, b) => b[1] - a[1])[0][0];
            // each column's topmost drawn pixel and the end of what is drawn from there; the
            // bars' foot is where most columns end (the marks under the bars stand apart)
            const tops = [];
            const ends = new Map();
            for (let x = 0; x < width; ++x) {
                let y = 0;
                while (y < height && pixels[y * width + x] === background)
                    ++y;
                let end = y;
                while (end < height && pixels[end * width + x] !== background)
                    ++end;
                tops.push(y);
                if (y < height)
                    ends.set(end, (ends.get(end) ?? 0) + 1);
            }
            const foot = [...ends].sort((a, b) => b[1] - a[1])[0]?.[0] ?? 0;
            const heights = [];
            for (let x = 0; x < width; ++x) {
                if (tops[x] < foot && (x === 0 || tops[x] !== tops[x - 1]))
                    heights.push(foot - tops[x]);
            }
            return [name, heights];
        })), algorithms);
    }

    // The procedures shown, in the order of their panels.
    algorithms() {
        return this.evaluate(() => [...document.querySelectorAll("[id^='values-']")].map(element => element.id.slice("values-".length)));
    }

    // The address's fields, e.g. {size: "100", step: "5"}.
    address() {
        return this.evaluate(() => Object.fromEntries(new URLSearchParams(location.hash.slice(1))));
    }

    async setAddress(fragment) {
        await this.evaluate(hash => { location.hash = hash; }, fragment);
    }

    click(id) {
        return this.evaluate(name => {
            const element = document.getElementById(name);
            if (!element)
                throw new Error("no element #" + name);
            element.click();
        }, id);
    }

    focus(id) {
        return this.evaluate(name => {
            const element = document.getElementById(name);
            if (!element)
                throw new Error("no element #" + name);
            element.focus();
            return document.activeElement === element;
        }, id);
    }

    press(key) {
        return this.page.press(key);
    }

    text(id) {
        return this.evaluate(name => document.getElementById(name)?.textContent ?? null, id);
    }

    // Ends a test's use of the page: checks that it asked for nothing beyond itself and
    // that its script threw no error.
    async finish() {
        const requests = this.page.foreignRequests();
        const errors = [...this.page.errors];
        assert.deepEqual(requests, [], "the page made requests");
        assert.deepEqual(errors, [], "the page's script failed");
    }
}
