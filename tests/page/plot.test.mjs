// The bars' places on a plot in device pixels: whole pixels, equal widths, in order.
import { test } from "node:test";
import assert from "node:assert/strict";
import { barColumns } from "../../page/js/plot.js";

const bars = (width, count) => {
  const columns = barColumns(width, count);
  return Array.from({ length: count }, (_, at) => [columns[2 * at], columns[2 * at + 1]]);
};

test("each bar gets the same whole pixels, the rest split to both sides", () => {
  // [plot width, values, first bar, last bar]
  const cases = [
    // 200 values on a panel at 1280 x 800: a pixel each, 16 left over, 8 a side
    [216, 200, [8, 1], [207, 1]],
    [200, 200, [0, 1], [199, 1]],
    // three pixels a bar and no gap yet; from four on a fifth of the bar is gap
    [30, 10, [0, 3], [27, 3]],
    [43, 10, [1, 4 - 1], [37, 4 - 1]],
    [1000, 10, [0, 80], [900, 80]],
  ];
  for (const [width, count, first, last] of cases) {
    const made = bars(width, count);
    assert.deepEqual([made[0], made[count - 1]], [first, last], width + " px, " + count + " values");
    for (const [at, [x, w]] of made.entries()) {
      assert.ok(Number.isInteger(x) && Number.isInteger(w) && w === first[1], "bar " + at + " is whole and as wide as the first");
      if (at > 0)
        assert.equal(x - made[at - 1][0], Math.floor(width / count), "bar " + at + " follows at the same distance");
    }
    assert.ok(made[count - 1][0] + made[count - 1][1] <= width, "the last bar ends inside the plot");
  }
});

test("a plot narrower than the list still shows a pixel for each bar, in order, inside the plot", () => {
  const made = bars(180, 200);
  for (const [at, [x, w]] of made.entries()) {
    assert.equal(w, 1);
    assert.ok(x >= 0 && x < 180, "bar " + at + " inside");
    if (at > 0)
      assert.ok(x >= made[at - 1][0], "bar " + at + " not left of the one before");
  }
  assert.equal(new Set(made.map(([x]) => x)).size, 180, "every pixel column shows a bar");
});
