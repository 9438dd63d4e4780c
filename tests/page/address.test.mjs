// The address: every view it can name, corrected to the nearest valid one, written back.
import { test } from "node:test";
import assert from "node:assert/strict";
import { formatAddress, parseAddress, resolvePreset, resolveView } from "../../page/js/address.js";

const catalogue = {
  minSize: 2,
  maxSize: 200,
  shapes: ["random", "ascending", "descending", "nearly-sorted", "organ-pipe", "sawtooth"].map(name => ({ name, title: name })),
  algorithms: ["LinearSort", "RippleSort", "BubbleSort", "QuickSort", "FuzzySort"],
};
const all = catalogue.algorithms;
const drawn = () => "777";
const open = (hash, preset = {}) => resolveView(parseAddress(hash), catalogue, preset, drawn);

test("a valid address opens exactly its view and is written back the same", () => {
  const cases = [
    ["#shape=descending&size=200&seed=18446744073709551615&algorithms=RippleSort,QuickSort&pace=exchanges&step=12",
     { input: { shape: "descending", size: 200, seed: "18446744073709551615" }, algorithms: ["RippleSort", "QuickSort"],
       pace: "exchanges", step: 12 }],
    ["#list=3,1,2&step=4", { input: { list: [3, 1, 2] }, algorithms: all, pace: "work", step: 4 }],
    ["#shape=random&size=2&seed=0&step=0", { input: { shape: "random", size: 2, seed: "0" }, algorithms: all, pace: "work", step: 0 }],
  ];
  for (const [hash, view] of cases) {
    assert.deepEqual(open(hash), { view, corrected: false }, hash);
    assert.equal(formatAddress(view, {}, catalogue), hash);
  }
});

test("an address out of range opens the nearest valid view and asks for a correction", () => {
  const view = (input, more = {}) => ({ input, algorithms: all, pace: "work", step: 0, ...more });
  const random = (size, seed) => ({ shape: "random", size, seed });
  const cases = [
    ["#size=999&seed=5", view(random(200, "5"))],
    ["#size=1&seed=5", view(random(2, "5"))],
    ["#size=lots&seed=5", view(random(100, "5"))],
    ["#seed=5&step=-3", view(random(100, "5"))],
    ["#seed=5&step=zwei", view(random(100, "5"))],
    ["#seed=5&pace=fast", view(random(100, "5"))],
    ["#seed=0042", view(random(100, "42"))],
    ["#seed=18446744073709551616", view(random(100, "18446744073709551615"))],
    ["#seed=-1", view(random(100, "777"))],
    ["#shape=zigzag&seed=5", view(random(100, "5"))],
    // a random list without its seed gets a new one, which the address then names
    ["#shape=descending", view({ shape: "descending", size: 100, seed: "777" })],
    ["#seed=5&algorithms=QuickSort,HeapSort,quicksort,BubbleSort",
     view(random(100, "5"), { algorithms: ["BubbleSort", "QuickSort"] })],
    ["#seed=5&algorithms=HeapSort", view(random(100, "5"))],
    ["#seed=5&algorithms=", view(random(100, "5"))],
    // a bad list gives way to the shape the address names, or the default
    ["#list=1,2,2&shape=sawtooth&size=10&seed=3", view({ shape: "sawtooth", size: 10, seed: "3" })],
    ["#list=1,x", view(random(100, "777"))],
    ["#", view(random(100, "777"))],
  ];
  for (const [hash, expected] of cases)
    assert.deepEqual(open(hash), { view: expected, corrected: true }, hash);
});

test("a typed list wins over shape, size and seed", () => {
  const { view, corrected } = open("#shape=descending&size=50&seed=9&list=2%2C1%2C3");
  assert.deepEqual([view.input, corrected], [{ list: [2, 1, 3] }, false]);
  assert.equal(formatAddress(view, {}, catalogue), "#list=2,1,3&step=0");
});

test("a page with a preset opens on it when the address names no input, and leaves it out of the address", () => {
  const preset = resolvePreset({ source: "Liste aus werte.txt", shape: "nearly-sorted", size: 50, seed: "12345678901234567890",
                                 algorithms: ["QuickSort", "BubbleSort", "Nonsense"] }, catalogue, drawn);
  assert.deepEqual(preset, { source: "Liste aus werte.txt", input: { shape: "nearly-sorted", size: 50, seed: "12345678901234567890" },
                             algorithms: ["BubbleSort", "QuickSort"] });
  const { view, corrected } = open("#step=7", preset);
  assert.deepEqual([view, corrected], [{ input: preset.input, algorithms: ["BubbleSort", "QuickSort"], pace: "work", step: 7 }, false]);
  assert.equal(formatAddress(view, preset, catalogue), "#step=7");
  // a size alone changes the preset's list in that one respect
  assert.deepEqual(open("#size=20", preset).view.input, { shape: "nearly-sorted", size: 20, seed: "12345678901234567890" });
  assert.equal(formatAddress({ ...view, algorithms: all }, preset, catalogue),
               "#algorithms=LinearSort,RippleSort,BubbleSort,QuickSort,FuzzySort&step=7");

  const listed = resolvePreset({ source: "eingegeben", list: [3, 1, 2], shape: "descending" }, catalogue, drawn);
  assert.deepEqual(listed, { source: "eingegeben", input: { list: [3, 1, 2] } });
  assert.deepEqual(open("", listed).view.input, { list: [3, 1, 2] });
  // a preset list that is no permutation is left out
  assert.deepEqual(resolvePreset({ list: [1, 1] }, catalogue, drawn), { source: "" });
});

test("the first of a repeated key counts, and unknown keys are passed over", () => {
  assert.deepEqual(parseAddress("#step=3&step=9&speed=5&preset&seed=%ZZ"), { step: "3", seed: "%ZZ" });
});
