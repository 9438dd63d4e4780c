// The panels at steps in the middle of each run, in both paces, and after stepping back
// and forward again: every procedure's list and counters as the engine's recording has them.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { loadEngine, stateAt } from "./engine.mjs";
import { assertBars, useBrowser } from "./harness.mjs";

const engine = await loadEngine();
const browser = useBrowser();

// sortbench's list of seed 42: 100 random values
const list = engine.build("random", 100, "42");
const runs = engine.catalogue.algorithms.map(name => ({ name, run: engine.record(name, list) }));
const input = "shape=random&size=100&seed=42";

// Steps chosen around the ends of the runs, where a page most easily slips: with "work"
// the runs take 1,340 (QuickSort) to 10,572 (LinearSort) steps, with "exchanges" 99
// (BubbleSort), 442 (QuickSort) and 2,256 (the others).
const Paces = {
    work: [1, 2, 3, 777, 1339, 1340, 1341, 5048, 5049, 7205, 10571, 10572],
    exchanges: [1, 2, 50, 98, 99, 100, 441, 442, 443, 2000, 2255, 2256],
};

function expected(pace, step) {
    return Object.fromEntries(runs.map(({ name, run }) => [name, stateAt(run, pace, step)]));
}

async function assertStep(view, pace, step, how) {
    const wanted = expected(pace, step);
    assert.deepEqual(await view.panels(engine.catalogue.algorithms), wanted, `${how}: pace ${pace}, step ${step}`);
    const bars = await view.bars(engine.catalogue.algorithms);
    for (const name of engine.catalogue.algorithms)
        assertBars(bars[name], wanted[name].values, `${how}: ${name}'s bars at pace ${pace}, step ${step}`);
    assert.equal((await view.address()).step, String(step), `${how}: the address's step`);
}

for (const [pace, steps] of Object.entries(Paces)) {
    describe(`pace ${pace}`, () => {
        test("each procedure's list and counters at steps in the middle and at the ends of the runs", async () => {
            for (const step of steps) {
                const view = await browser.open(`${input}&pace=${pace}&step=${step}`);
                assert.deepEqual(await view.algorithms(), engine.catalogue.algorithms);
                await assertStep(view, pace, step, "opened");
                await view.finish();
            }
        });

        test("a step back with the Zurück button and the left arrow, and forward again", async () => {
            // two steps back over an exchange and a comparison of every run where possible
            for (const step of [steps[3], steps[4], steps[7]]) {
                const view = await browser.open(`${input}&pace=${pace}&step=${step}`);
                await view.click("back");
                await assertStep(view, pace, step - 1, "Zurück");
                // the page's own keys, with the focus on no control
                await view.evaluate(() => document.activeElement?.blur());
                await view.press("ArrowLeft");
                await assertStep(view, pace, step - 2, "ArrowLeft");
                await view.click("forward");
                await assertStep(view, pace, step - 1, "Vor");
                await view.press("ArrowRight");
                await assertStep(view, pace, step, "ArrowRight");
                await view.finish();
            }
        });
    });
}
