// The engine module as the page loads it: the real engine.wasm (env SORTDEMO_PAGE_ENGINE)
// must give sortbench's figures and, on a tiny list, the steps worked out by hand.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { decodeBase64, loadEngine } from "../../page/js/engine.js";

const enginePath = process.env.SORTDEMO_PAGE_ENGINE;
const skip = enginePath ? false : "SORTDEMO_PAGE_ENGINE names no engine.wasm";
const bytes = enginePath ? decodeBase64(readFileSync(enginePath).toString("base64")) : null;
const engine = enginePath ? await loadEngine(bytes) : null;

test("the catalogue names the sizes, the six shapes and the five procedures in the window's order", { skip }, () => {
  const { minSize, maxSize, shapes, algorithms } = engine.catalogue;
  assert.deepEqual([minSize, maxSize], [2, 200]);
  assert.deepEqual(shapes.map(shape => shape.name),
                   ["random", "ascending", "descending", "nearly-sorted", "organ-pipe", "sawtooth"]);
  for (const shape of shapes)
    assert.match(shape.title, /\S/, shape.name + " has a title");
  assert.deepEqual(algorithms, ["LinearSort", "RippleSort", "BubbleSort", "QuickSort", "FuzzySort"]);
});

test("recordings of sortbench's seed-42 list of 100 end at sortbench's figures", { skip }, () => {
  // sortbench --seed 42: exchanges and comparisons of the five procedures
  const exchanges = [2256, 2256, 99, 442, 2256];
  const comparisons = [8316, 4950, 4950, 898, 4607];
  const list = engine.build(0, 100, 42n);
  assert.deepEqual([...list].sort((a, b) => a - b), Array.from({ length: 100 }, (_, at) => at + 1));
  engine.catalogue.algorithms.forEach((name, index) => {
    const { steps, comparisons: counted } = engine.record(index, list);
    const kinds = steps.filter((_, at) => at % 3 === 0);
    assert.equal(kinds.filter(kind => kind === 1).length, exchanges[index], name + " exchanges");
    assert.equal(kinds.filter(kind => kind === 0).length, comparisons[index], name + " comparisons");
    assert.equal(counted, comparisons[index], name + " reports its comparisons");
  });
});

test("the steps on [2, 1, 3] are those worked out by hand", { skip }, () => {
  const C = 0, X = 1;
  const expected = {
    // a pass that exchanges, then one that finds every pair in order
    LinearSort: [[C, 1, 0], [X, 0, 1], [C, 2, 1], [C, 1, 0], [C, 2, 1]],
    RippleSort: [[C, 1, 0], [X, 1, 0], [C, 2, 0], [C, 2, 1]],
    // compared with the smallest so far; exchanged also where it stands
    BubbleSort: [[C, 1, 0], [C, 2, 1], [X, 0, 1], [C, 2, 1], [X, 1, 1]],
    QuickSort: [[C, 1, 0], [X, 1, 0], [C, 2, 1]],
    FuzzySort: [[C, 1, 0], [X, 1, 0], [C, 1, 0], [C, 2, 1]],
  };
  engine.catalogue.algorithms.forEach((name, index) => {
    const { steps } = engine.record(index, Uint16Array.of(2, 1, 3));
    const triples = [];
    for (let at = 0; at < steps.length; at += 3)
      triples.push([...steps.subarray(at, at + 3)]);
    assert.deepEqual(triples, expected[name], name);
  });
});

test("a seed beyond 2^53 builds its own list, and the largest uint64 builds one", { skip }, () => {
  const near = engine.build(0, 200, 9007199254740993n);
  const next = engine.build(0, 200, 9007199254740992n);
  assert.notDeepEqual(near, next, "seeds that a Number would merge give different lists");
  assert.equal(engine.build(0, 200, (1n << 64n) - 1n).length, 200);
});

test("the engine turns away a size or shape out of range", { skip }, () => {
  assert.equal(engine.build(0, 201, 1n), null);
  assert.equal(engine.build(0, 1, 1n), null);
  assert.equal(engine.build(6, 10, 1n), null);
});

test("a browser that compiles no module this large at once gets the engine in the background", { skip }, async () => {
  // older Chromium on the main thread: RangeError above 4 kB
  const Module = WebAssembly.Module;
  WebAssembly.Module = function () { throw new RangeError("WebAssembly.Compile is disallowed on the main thread"); };
  try {
    const later = await loadEngine(bytes);
    assert.deepEqual(later.build(2, 5, 0n), Uint16Array.of(5, 4, 3, 2, 1));
  } finally {
    WebAssembly.Module = Module;
  }
});
