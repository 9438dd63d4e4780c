// The engine module the page carries, loaded in Node: what the page should show at each
// step is worked out here from the recording, never from the page's own script.
import { readFileSync } from "node:fs";

export async function loadEngine(path = process.env.SORTDEMO_PAGE_ENGINE) {
    if (!path)
        throw new Error("SORTDEMO_PAGE_ENGINE must name the engine module (build/page/engine.wasm)");
    // the C library's system calls, which the engine links for a fatal error's message only
    // (clang 19), answer "not supported"
    const module = await WebAssembly.compile(readFileSync(path));
    const calls = {};
    for (const { module: from, name } of WebAssembly.Module.imports(module)) {
        if (from === "wasi_snapshot_preview1")
            calls[name] = () => 52;
    }
    const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: calls });
    const engine = instance.exports;
    engine._initialize();
    const catalogue = { shapes: [], algorithms: [] };
    const text = new Uint8Array(engine.memory.buffer, engine.catalogue());
    for (const line of new TextDecoder().decode(text.subarray(0, text.indexOf(0))).split("\n")) {
        const [kind, ...fields] = line.split("\t");
        if (kind === "size")
            [catalogue.smallest, catalogue.largest] = fields.map(Number);
        else if (kind === "shape")
            catalogue.shapes.push(fields[0]);
        else if (kind === "algorithm")
            catalogue.algorithms.push(fields[0]);
    }

    // The list the engine builds in `shape` (a name) from `seed` (a decimal text).
    function build(shape, size, seed) {
        if (!engine.build(catalogue.shapes.indexOf(shape), size, BigInt(seed)))
            throw new Error("the engine builds no " + shape + " list of " + size);
        return Array.from(new Uint16Array(engine.memory.buffer, engine.list(), size));
    }

    // The recorded run of `algorithm` on `list`: its steps as [kind, first, second], kind
    // 0 a comparison and 1 an exchange.
    function record(algorithm, list) {
        new Uint16Array(engine.memory.buffer, engine.list(), list.length).set(list);
        const count = engine.record(catalogue.algorithms.indexOf(algorithm), list.length);
        if (count === 0)
            throw new Error("the engine records no " + algorithm + " on " + list.length + " values");
        const flat = new Uint16Array(engine.memory.buffer, engine.steps(), 3 * count);
        const steps = [];
        for (let k = 0; k < count; ++k)
            steps.push([flat[3 * k], flat[3 * k + 1], flat[3 * k + 2]]);
        return { list: [...list], steps, comparisons: engine.comparisons() };
    }

    return { catalogue, build, record };
}

// What a panel shows after `step` steps of a recorded run, at either pace: with
// "work" every comparison and every exchange is a step; with "exchanges" a step is one
// exchange, and the comparisons made before it count with it. Past its end a run stays
// at its end, where every comparison it made is counted.
export function stateAt(run, pace, step) {
    const values = [...run.list];
    let exchanges = 0;
    let comparisons = 0;
    for (let k = 0; k < run.steps.length; ++k) {
        if (pace === "work" ? k === step : exchanges === step)
            break;
        const [kind, first, second] = run.steps[k];
        if (kind === 1) {
            [values[first], values[second]] = [values[second], values[first]];
            ++exchanges;
        } else {
            ++comparisons;
        }
    }
    if (pace === "exchanges" && exchanges === totalSteps(run, pace))
        comparisons = run.comparisons; // its last exchange ends the run
    return { values, exchanges, comparisons };
}

// How many steps a recorded run takes at a pace.
export function totalSteps(run, pace) {
    return pace === "work" ? run.steps.length : run.steps.filter(([kind]) => kind === 1).length;
}
