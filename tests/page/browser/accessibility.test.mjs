// The page as a whole: axe-core finds nothing against WCAG 2.x A and AA nor its best
// practices on a desktop and on a phone, and the page asks for nothing beyond its own file.
import assert from "node:assert/strict";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { axeSource, axeViolations } from "./axe.mjs";
import { PageFile, useBrowser } from "./harness.mjs";

const browser = useBrowser();

test("axe-core finds no violation on a desktop and on a phone, mid-run and at the end", async () => {
    // fetched (or read from the build folder) and checked against its pinned hash first
    const axe = await axeSource();
    // [address, width, height, what to do before the check]
    const cases = [
        ["shape=random&size=100&seed=42&step=777", 1280, 800, null],
        ["shape=random&size=100&seed=42&step=777", 390, 844, null],
        // the end shows the ranking; a refused list shows its message
        ["shape=random&size=200&seed=42&pace=exchanges&step=999999", 1280, 800, "refuse"],
        ["list=3,1,2&pace=exchanges&step=999999", 390, 844, "refuse"],
    ];
    for (const [address, width, height, before] of cases) {
        const view = await browser.open(address, { width, height });
        if (before === "refuse") {
            await view.evaluate(() => { document.getElementById("list-text").value = "1 1"; });
            await view.click("apply-list");
        }
        const violations = await axeViolations(view.page, axe);
        assert.deepEqual(violations, [], `${width}×${height} at ${address}${before ? " (" + before + ")" : ""}`);
        await view.finish();
    }
});

test("every control and figure fits the window, and from 1024 px on the panels stand in one row", async () => {
    for (const [width, height] of [[1024, 768], [1280, 800], [1920, 1080], [390, 844]]) {
        const view = await browser.open("shape=random&size=200&seed=42&step=20000", { width, height });
        const found = await view.evaluate(() => {
            const problems = [];
            if (document.documentElement.scrollWidth > innerWidth)
                problems.push("the page is " + document.documentElement.scrollWidth + " px wide");
            for (const element of document.querySelectorAll("button, input, select, textarea, label, h1, h2, [id^='comparisons-'], [id^='exchanges-']")) {
                const box = element.getBoundingClientRect();
                // what is hidden, or shown to screen readers alone in a box of one pixel
                if (box.width <= 1 || box.height <= 1 || getComputedStyle(element).visibility === "hidden")
                    continue;
                const name = element.id || element.tagName + " " + element.textContent.trim().slice(0, 20);
                if (box.left < 0 || box.right > innerWidth)
                    problems.push(`${name} stands at ${Math.round(box.left)}..${Math.round(box.right)}`);
                // a text wider than its box is cut off
                if (element.tagName !== "INPUT" && element.tagName !== "TEXTAREA" && element.scrollWidth > element.clientWidth + 1)
                    problems.push(`${name} is cut: ${element.scrollWidth} px of text in ${element.clientWidth}`);
            }
            const tops = [...document.querySelectorAll("#panels > *")].map(panel => Math.round(panel.getBoundingClientRect().top));
            return { problems, rows: new Set(tops).size };
        });
        assert.deepEqual(found.problems, [], `${width}×${height}`);
        if (width >= 1024)
            assert.equal(found.rows, 1, `${width}×${height}: the panels' rows`);
        await view.finish();
    }
});

test("the page makes no request beyond its own file, also while it plays and builds lists", async () => {
    const view = await browser.open("shape=random&size=200&seed=42");
    for (const button of ["play", "new-list", "forward", "play"])
        await view.click(button);
    await view.evaluate(() => new Promise(resolve => setTimeout(resolve, 500)));
    await view.click("play");
    // the one request there is: the document itself, which shows that requests are seen
    assert.deepEqual(view.page.requests.map(url => url.replace(/[?#].*/, "")), [pathToFileURL(PageFile).href]);
    await view.finish();
});
