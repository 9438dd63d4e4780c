// The address after "#" holds the whole view: a changed address shows that view and stays
// as written, and an address out of range opens the nearest valid view and says so.
import assert from "node:assert/strict";
import { test } from "node:test";
import { loadEngine, stateAt, totalSteps } from "./engine.mjs";
import { assertBars, useBrowser } from "./harness.mjs";

const engine = await loadEngine();
const browser = useBrowser();

// What the panels of `algorithms` show at `step` of the engine's recordings on `list`.
function expected(list, algorithms, pace, step) {
    return Object.fromEntries(algorithms.map(name => [name, stateAt(engine.record(name, list), pace, step)]));
}

// Waits for the panels of a view to show what is expected; a page that never gets there
// fails with what it showed last.
async function assertShows(view, wanted, what) {
    const algorithms = Object.keys(wanted);
    const same = async () => JSON.stringify(await view.panels(algorithms)) === JSON.stringify(wanted)
                             && JSON.stringify(await view.algorithms()) === JSON.stringify(algorithms);
    for (const end = Date.now() + 3000; Date.now() < end && !await same();)
        await new Promise(resolve => setTimeout(resolve, 25));
    assert.deepEqual(await view.algorithms(), algorithms, what + ": the panels");
    assert.deepEqual(await view.panels(algorithms), wanted, what);
    const bars = await view.bars(algorithms);
    for (const name of algorithms)
        assertBars(bars[name], wanted[name].values, `${what}: ${name}'s bars`);
}

const random100 = engine.build("random", 100, "42");

test("a changed address shows exactly its view, and the address stays as it was written", async () => {
    const view = await browser.open("shape=random&size=100&seed=42&step=100");
    await assertShows(view, expected(random100, engine.catalogue.algorithms, "work", 100), "opened at step 100");
    // [address, list, procedures, pace, step, whether the page plays when it changes]
    const changes = [
        ["shape=random&size=100&seed=42&step=500", random100, engine.catalogue.algorithms, "work", 500, false],
        ["shape=random&size=100&seed=42&step=300", random100, engine.catalogue.algorithms, "work", 300, true],
        ["shape=random&size=100&seed=42&algorithms=BubbleSort,QuickSort&pace=exchanges&step=60", random100,
         ["BubbleSort", "QuickSort"], "exchanges", 60, false],
        ["shape=descending&size=30&seed=7&algorithms=RippleSort&step=77", engine.build("descending", 30, "7"),
         ["RippleSort"], "work", 77, true],
        ["list=3,1,2,5,4&step=4", [3, 1, 2, 5, 4], engine.catalogue.algorithms, "work", 4, false],
    ];
    for (const [address, list, algorithms, pace, step, playing] of changes) {
        if (playing) {
            await view.click("play");
            await view.evaluate(() => new Promise(resolve => setTimeout(resolve, 150)));
        }
        await view.setAddress(address);
        await assertShows(view, expected(list, algorithms, pace, step), address);
        // a page that wrote its old view back would do so at once, or with its next frame
        await view.evaluate(() => new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve, 100))));
        const fields = await view.address();
        assert.equal(fields.step, String(step), address + ": the address's step");
        assert.deepEqual(fields, Object.fromEntries(new URLSearchParams(address)), address + ": the address");
    }
    await view.finish();
});

test("an address out of range opens the nearest valid view, and the address is corrected", async () => {
    const random200 = engine.build("random", 200, "42");
    const quickOn200 = totalSteps(engine.record("QuickSort", random200), "work");
    const tiny = [2, 1];
    const all = engine.catalogue.algorithms;
    const random20 = engine.build("random", 20, "5");
    // [address, list, procedures, pace, step, the corrected address]: all wrong at once, then
    // one wrong field each
    const cases = [
        ["shape=random&size=999&seed=42&step=-1&algorithms=Foo,QuickSort,QuickSort", random200, ["QuickSort"], "work", 0,
         "shape=random&size=200&seed=42&algorithms=QuickSort&step=0"],
        ["shape=random&size=20&seed=5&algorithms=Foo,QuickSort,QuickSort&step=3", random20, ["QuickSort"], "work", 3,
         "shape=random&size=20&seed=5&algorithms=QuickSort&step=3"],
        ["list=2,1&step=-1", tiny, all, "work", 0, "list=2,1&step=0"],
        ["shape=random&size=200&seed=42&algorithms=QuickSort&step=999999", random200, ["QuickSort"], "work", quickOn200,
         `shape=random&size=200&seed=42&algorithms=QuickSort&step=${quickOn200}`],
        ["list=2,1&pace=slow&step=1", tiny, all, "work", 1, "list=2,1&step=1"],
        ["shape=random&size=1&seed=42&algorithms=BubbleSort&pace=exchanges&step=1", engine.build("random", 2, "42"),
         ["BubbleSort"], "exchanges", 1, "shape=random&size=2&seed=42&algorithms=BubbleSort&pace=exchanges&step=1"],
    ];
    for (const [address, list, algorithms, pace, step, corrected] of cases) {
        // opened with it, and changed to it in the open page
        const view = await browser.open(address);
        await assertShows(view, expected(list, algorithms, pace, step), "opened at " + address);
        assert.deepEqual(await view.address(), Object.fromEntries(new URLSearchParams(corrected)), "opened at " + address);
        await view.setAddress("list=1,2&step=0");
        await assertShows(view, expected([1, 2], all, "work", 0), "list=1,2&step=0");
        await view.setAddress(address);
        await assertShows(view, expected(list, algorithms, pace, step), "changed to " + address);
        assert.deepEqual(await view.address(), Object.fromEntries(new URLSearchParams(corrected)), "changed to " + address);
        await view.finish();
    }
});
