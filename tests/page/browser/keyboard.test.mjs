// Playing and stepping with the keyboard, and what the live region says: Space and Enter on
// a focused button press that button, the page's own keys work elsewhere, Play at the end
// starts again, and only steps taken by hand, a pause and the end are spoken.
import assert from "node:assert/strict";
import { test } from "node:test";
import { loadEngine, totalSteps } from "./engine.mjs";
import { useBrowser } from "./harness.mjs";

const engine = await loadEngine();
const browser = useBrowser();

const input = "shape=random&size=100&seed=42";
const workLength = Math.max(...engine.catalogue.algorithms.map(name => totalSteps(engine.record(name, engine.build("random", 100, "42")), "work")));

const step = view => view.evaluate(() => Number(document.getElementById("position").value));
const pause = (view, ms) => view.evaluate(wait => new Promise(resolve => setTimeout(resolve, wait)), ms);

// The speed slider at its slowest or its fastest.
function setSpeed(view, end) {
    return view.evaluate(which => {
        const speed = document.getElementById("speed");
        speed.value = which === "slowest" ? speed.min : speed.max;
        speed.dispatchEvent(new Event("input", { bubbles: true }));
        speed.dispatchEvent(new Event("change", { bubbles: true }));
    }, end);
}

test("Space and Enter on a focused button press that button, and only that", async () => {
    const view = await browser.open(input + "&step=500");
    // [button, key, the step after]
    const cases = [["forward", " ", 501], ["forward", "Enter", 502], ["back", " ", 501], ["back", "Enter", 500]];
    for (const [button, key, after] of cases) {
        assert.ok(await view.focus(button), button + " takes the focus");
        await view.press(key);
        // playback would have moved on by now (100 steps a second unless the slider says otherwise)
        await pause(view, 300);
        assert.equal(await step(view), after, `${JSON.stringify(key)} on ${button}`);
        assert.equal((await view.address()).step, String(after), `${JSON.stringify(key)} on ${button}: the address`);
    }
    // Space on Abspielen plays, and on Anhalten pauses
    assert.ok(await view.focus("play"));
    await view.press(" ");
    await pause(view, 300);
    const paused = await step(view);
    assert.ok(paused > 500, "Space on Abspielen plays: at step " + paused);
    await view.press(" ");
    const stopped = await step(view);
    await pause(view, 300);
    assert.equal(await step(view), stopped, "Space on Anhalten pauses");
    await view.finish();
});

test("Space, the arrows, Pos1 and Ende away from the controls", async () => {
    const view = await browser.open(input + "&step=500");
    await view.evaluate(() => document.activeElement?.blur());
    // [key, the step after]
    for (const [key, after] of [["ArrowRight", 501], ["ArrowLeft", 500], ["End", workLength], ["Home", 0], ["ArrowLeft", 0]]) {
        await view.press(key);
        assert.equal(await step(view), after, key);
        assert.equal((await view.address()).step, String(after), key + ": the address");
    }
    await view.press(" ");
    await pause(view, 300);
    assert.ok(await step(view) > 0, "Space plays");
    await view.press(" ");
    await view.finish();
});

test("Play at the last step starts again from the beginning", async () => {
    const view = await browser.open(input + "&step=" + workLength);
    await setSpeed(view, "slowest");
    await view.click("play");
    // at one step a second the first step is a second away: the start shows before it
    await view.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const shown = await view.panels(engine.catalogue.algorithms);
    assert.equal(await step(view), 0, "Play at the end: the step two frames later");
    assert.deepEqual(Object.values(shown).map(panel => panel.exchanges + panel.comparisons), [0, 0, 0, 0, 0],
                     "Play at the end: the counters two frames later");
    await view.click("play");
    await view.finish();
});

// The texts of every live region on the page: a region named so, a status, a log or an
// alert, and output elements, which are live regions by themselves.
const liveTexts = view => view.evaluate(() =>
    [...document.querySelectorAll("[aria-live]:not([aria-live='off']), [role='status'], [role='log'], [role='alert'], output")]
        .map(region => (region.id || region.tagName) + ": " + region.textContent));

test("the live region is silent while playing and speaks a step taken by hand, a pause and the end", async () => {
    const view = await browser.open("list=4,3,2,1,5,6,7,8,9,10&step=2");
    const length = Math.max(...engine.catalogue.algorithms.map(name => totalSteps(engine.record(name, [4, 3, 2, 1, 5, 6, 7, 8, 9, 10]), "work")));
    const announcement = () => view.text("announcement");

    await view.click("forward");
    assert.match(await announcement(), new RegExp(`Schritt 3 von ${length}\\b`), "a step taken by hand");
    await view.press("ArrowLeft");
    assert.match(await announcement(), new RegExp(`Schritt 2 von ${length}\\b`), "a step back by hand");

    await setSpeed(view, "slowest");
    await view.click("play");
    const before = await liveTexts(view);
    // at one step a second, two steps take about two seconds: none of them is read out
    for (const end = Date.now() + 10000; await step(view) < 4;) {
        assert.ok(Date.now() < end, "the page played no two steps in 10 s");
        await pause(view, 100);
        assert.deepEqual(await liveTexts(view), before, "a live region spoke while playing");
    }
    await view.click("play");
    const paused = await step(view);
    assert.match(await announcement(), new RegExp(`Schritt ${paused} von ${length}\\b`), "the pause");

    await setSpeed(view, "fastest");
    await view.click("play");
    await view.page.waitFor(() => document.getElementById("play").textContent === "Abspielen", { what: "the end of the run" });
    assert.equal(await step(view), length);
    const end = await announcement();
    assert.match(end, new RegExp(`Schritt ${length} von ${length}\\b`), "the end");
    assert.match(end, /Ende/, "the end");
    await view.finish();
});
