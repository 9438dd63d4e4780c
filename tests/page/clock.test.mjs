// The steps each frame owes while playing.
import { test } from "node:test";
import assert from "node:assert/strict";
import { LongestFrame, StepClock } from "../../page/js/clock.js";

test("frames owe the steps of their time, whole ones now and the rest later", () => {
  // [frame time (ms), speed (steps a second), steps due]
  const cases = [
    [1000, 1, 0], // the first frame starts the time
    [1016, 1, 0],
    [1100, 10, 0], // 0.084 s at 10 a second: 0.84 steps, carried
    [1116, 10, 1], // 0.16 more: the carried fraction makes a step
    [1132, 5000, 80],
    [1133, 1, 0],
    // a frame long after (a hidden tab) counts as the longest frame
    [61133, 1000, LongestFrame],
  ];
  const clock = new StepClock();
  for (const [now, speed, due] of cases)
    assert.equal(clock.due(now, speed), due, "at " + now + " ms");
});

test("a frame timed before the press that started playing owes no step, now or later", () => {
  // Chromium times a frame by its start, which can lie before a click it runs after
  const clock = new StepClock();
  const due = [clock.due(1000, 1), clock.due(978, 1), clock.due(995, 1), clock.due(1011, 1)];
  assert.deepEqual(due, [0, 0, 0, 0], "at one step a second the first step is a second away");
  clock.start();
  assert.equal(clock.due(5000, 1000), 0, "started afresh: nothing carried over");
});
