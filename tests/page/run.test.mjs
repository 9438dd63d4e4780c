// The runs side by side: stepping forward and back in both paces, the counters and
// marked pairs after each step, and the ranking at the end.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Run, Track, rankBySteps } from "../../page/js/run.js";

const C = 0, X = 1;
const steps = triples => Uint16Array.from(triples.flat());

// LinearSort on [2, 1, 3] as the engine records it: compare, exchange, then three
// comparisons that find every pair in order
const linear = () => new Track("LinearSort", [2, 1, 3], steps([[C, 1, 0], [X, 0, 1], [C, 2, 1], [C, 1, 0], [C, 2, 1]]));
// BubbleSort on the same list: two exchanges, the second of a position with itself
const bubble = () => new Track("BubbleSort", [2, 1, 3],
                               steps([[C, 1, 0], [C, 2, 1], [X, 0, 1], [C, 2, 1], [X, 1, 1]]));

test("each step of the work pace shows the list, the counters and the pair of that step", () => {
  const run = new Run([linear(), bubble()], "work");
  // [step, LinearSort: values, comparisons, exchanges, marked; BubbleSort: the same]
  const expected = [
    [0, [2, 1, 3], 0, 0, null, [2, 1, 3], 0, 0, null],
    [1, [2, 1, 3], 1, 0, [C, 1, 0], [2, 1, 3], 1, 0, [C, 1, 0]],
    [2, [1, 2, 3], 1, 1, [X, 0, 1], [2, 1, 3], 2, 0, [C, 2, 1]],
    [3, [1, 2, 3], 2, 1, [C, 2, 1], [1, 2, 3], 2, 1, [X, 0, 1]],
    [4, [1, 2, 3], 3, 1, [C, 1, 0], [1, 2, 3], 3, 1, [C, 2, 1]],
    // each ends at its own last step, where nothing is marked
    [5, [1, 2, 3], 4, 1, null, [1, 2, 3], 3, 2, null],
  ];
  assert.equal(run.length, 5);
  // forward, then back down the same table: a step back must restore the list
  for (const row of [...expected, ...expected.slice().reverse()]) {
    const [step, ...figures] = row;
    assert.equal(run.show(step), step);
    const seen = run.tracks.flatMap(track => {
      const mark = track.lastStep();
      return [[...track.values], track.comparisons, track.exchanges, mark && [mark.kind, mark.first, mark.second]];
    });
    assert.deepEqual(seen, figures, "step " + step);
  }
  run.show(5);
  assert.deepEqual(run.tracks.map(track => track.finished), [true, true]);
});

test("the exchanges pace counts an exchange a step, with the comparisons before it", () => {
  const run = new Run([linear(), bubble()], "exchanges");
  assert.equal(run.length, 2, "BubbleSort's two exchanges");
  // [step, LinearSort: comparisons, exchanges, done; BubbleSort: the same]
  const expected = [
    [0, 0, 0, false, 0, 0, false],
    // LinearSort's only exchange ends its run, and with it every comparison
    [1, 4, 1, true, 2, 1, false],
    [2, 4, 1, true, 3, 2, true],
  ];
  for (const [step, ...figures] of [...expected, ...expected.slice().reverse()]) {
    run.show(step);
    assert.deepEqual(run.tracks.flatMap(track => [track.comparisons, track.exchanges, track.finished]), figures,
                     "step " + step);
  }
  run.show(1);
  const mark = run.tracks[1].lastStep();
  assert.deepEqual(mark && [mark.kind, mark.first, mark.second], [X, 0, 1], "the last exchange is marked");
});

test("a procedure without exchanges is done at step 0 of the exchanges pace", () => {
  const sorted = new Track("QuickSort", [1, 2], steps([[C, 1, 0]]));
  const run = new Run([sorted], "exchanges");
  assert.equal(run.length, 0);
  run.show(0);
  assert.deepEqual([sorted.finished, sorted.comparisons], [true, 1]);
});

test("a step out of range shows the nearest end", () => {
  const run = new Run([linear(), bubble()], "work");
  for (const [asked, shown] of [[-3, 0], [99, 5], [2.7, 2], [NaN, 0]])
    assert.equal(run.show(asked), shown, String(asked));
});

test("changing the pace keeps the procedures still at work where they are", () => {
  const run = new Run([linear(), bubble()], "work");
  run.show(3); // LinearSort after its exchange, BubbleSort after its first
  assert.equal(run.changePace("exchanges"), 1);
  run.show(2); // both done
  assert.equal(run.changePace("work"), 5, "all done stays at the end");
});

test("the actions name the values as they stood before the step", () => {
  const track = linear();
  const said = [];
  for (let done = 0; done <= track.length; ++done) {
    track.moveTo(done);
    said.push(track.action());
  }
  assert.deepEqual(said, ["", "vergleicht 1 mit 2", "vertauscht 2 und 1", "vergleicht 3 mit 2", "vergleicht 2 mit 1",
                          "fertig"]);
  // BubbleSort on a sorted list exchanges each position with itself
  const self = new Track("BubbleSort", [1, 2, 3], steps([[C, 1, 0], [C, 2, 0], [X, 0, 0], [C, 2, 1], [X, 1, 1]]));
  self.moveTo(3);
  assert.equal(self.action(), "vertauscht 1 mit sich selbst");
});

test("the ranking orders by steps, and equal steps share a rank", () => {
  // [name, comparisons, exchanges, rank expected]: steps 3, 4, 4, 4, 6
  const table = [
    ["LinearSort", 5, 1, 5],
    ["RippleSort", 3, 1, 2],
    ["BubbleSort", 2, 2, 2],
    ["QuickSort", 2, 1, 1],
    ["FuzzySort", 4, 0, 2],
  ];
  const made = table.map(([name, comparisons, exchanges]) =>
    new Track(name, [1, 2], steps([...Array(comparisons).fill([C, 1, 0]), ...Array(exchanges).fill([X, 0, 1])])));
  assert.deepEqual(rankBySteps(made).map(entry => [entry.rank, entry.name, entry.steps, entry.comparisons, entry.exchanges]), [
    [1, "QuickSort", 3, 2, 1],
    [2, "RippleSort", 4, 3, 1],
    [2, "BubbleSort", 4, 2, 2],
    [2, "FuzzySort", 4, 4, 0],
    [5, "LinearSort", 6, 5, 1],
  ]);
});
