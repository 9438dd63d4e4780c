// A list typed into the page: one that is not a permutation of 1..n is refused with a German
// message naming its first wrong entry, and the panels keep what they showed; a valid one
// is shown and written into the address. A list given by sortbench in the page is shown too.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, test } from "node:test";
import { loadEngine, stateAt } from "./engine.mjs";
import { PageFile, useBrowser } from "./harness.mjs";

const engine = await loadEngine();
const browser = useBrowser();
const all = engine.catalogue.algorithms;

// Types `text` into the list field, in place of what it held, and applies it.
async function typeList(view, text) {
    assert.ok(await view.focus("list-text"));
    await view.evaluate(() => document.activeElement.select());
    if (text === "")
        await view.press("Delete");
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

// The page as sortbench writes it: the preset's JSON in place of "{}", every "<" as \u003c.
const presets = mkdtempSync(join(tmpdir(), "sortdemo-preset-"));
after(() => rmSync(presets, { recursive: true, force: true }));
function pageWithPreset(name, preset) {
    const page = readFileSync(PageFile, "utf8");
    const empty = '<script id="preset" type="application/json">{}</script>';
    assert.ok(page.includes(empty), "the page holds an empty preset");
    const file = join(presets, name + ".html");
    writeFileSync(file, page.replace(empty, () => empty.replace("{}", JSON.stringify(preset).replace(/</g, "\\u003c"))));
    return file;
}

test("a list or a shape given by sortbench's preset is shown, with its origin as written", async () => {
    // [preset, the procedures shown, the list]
    const cases = [
        [{ source: "Liste aus <!--<script>.txt", list: [3, 1, 2, 5, 4] }, all, [3, 1, 2, 5, 4]],
        [{ source: "absteigend", shape: "descending", size: 20, seed: "7", algorithms: ["QuickSort", "BubbleSort"] },
         ["BubbleSort", "QuickSort"], engine.build("descending", 20, "7")],
    ];
    for (const [index, [preset, algorithms, list]] of cases.entries()) {
        const view = await browser.open("", undefined, pageWithPreset("preset" + index, preset));
        assert.equal(await view.text("source"), preset.source);
        assert.deepEqual(await view.algorithms(), algorithms);
        assert.deepEqual(await view.panels(algorithms),
                         Object.fromEntries(algorithms.map(name => [name, stateAt(engine.record(name, list), "work", 0)])));
        await view.finish();
    }
});
