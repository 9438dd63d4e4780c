// A list typed into the page: one that is not a permutation of 1..n is refused with a German
// message naming its first wrong entry, and the panels keep what they showed; a valid one
// is shown and written into the address.
import assert from "node:assert/strict";
import { test } from "node:test";
import { loadEngine, stateAt } from "./engine.mjs";
import { useBrowser } from "./harness.mjs";

const engine = await loadEngine();
const browser = useBrowser();
const all = engine.catalogue.algorithms;

// Types `text` into the list field, in place of what it held, and applies it.
async function typeList(view, text) {
    assert.ok(await view.focus("list-text"));
    await view.evaluate(() => document.activeElement.select());
    if (text === "")
        await view.page.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Delete", code: "Delete", windowsVirtualKeyCode: 46 });
    else
        await view.page.type(text);
    await view.click("apply-list");
}

test("a typed list that is not a permutation of 1..n is refused, naming its first wrong entry", async () => {
    const view = await browser.open("shape=random&size=100&seed=42&pace=exchanges&step=50");
    const shown = await view.panels(all);
    const address = await view.address();
    const tooMany = Array.from({ length: engine.catalogue.largest + 1 }, (_, at) => at + 1).join(" ");
    // [typed, what the message must name]
    const cases = [
        ["4, 2, zwei, 1, 3", [/Eintrag 3\b/, /zwei/]],
        ["4 2 3.5 1 3", [/Eintrag 3\b/, /3\.5/]],
        ["2 1 0 3", [/Eintrag 3\b/, /\b0\b/]],
        ["1 2 3 201", [/Eintrag 4\b/, /201/]],
        ["3 1 3 2 1", [/\b3\b/, /Eintr(ag|äge) (1 und )?3\b/]],
        ["1 2 4", [/\b3\b/, /fehlt/]],
        ["1", [/mindestens 2\b/]],
        [tooMany, [/Eintrag 201\b/]],
        ["", [/leer/]],
    ];
    for (const [typed, named] of cases) {
        const what = JSON.stringify(typed.slice(0, 20));
        await typeList(view, typed);
        const message = await view.text("input-error");
        for (const pattern of named)
            assert.match(message, pattern, what);
        assert.deepEqual(await view.panels(all), shown, what + ": the panels");
        assert.deepEqual(await view.address(), address, what + ": the address");
    }
    await view.finish();
});

test("a valid typed list is shown from its start and written into the address", async () => {
    const view = await browser.open("shape=random&size=100&seed=42&step=50");
    await typeList(view, "1, 2, x");
    assert.notEqual(await view.text("input-error"), "");
    const list = [3, 1, 2, 5, 4, 7, 6];
    await typeList(view, " 3,1 2\n5, 4 ,7 6 ");
    assert.equal((await view.text("input-error")).trim(), "", "the message of the wrong list goes");
    assert.deepEqual(await view.panels(all),
                     Object.fromEntries(all.map(name => [name, stateAt(engine.record(name, list), "work", 0)])));
    assert.deepEqual(await view.address(), { list: list.join(","), step: "0" });
    await view.finish();
});
