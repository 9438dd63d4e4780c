// How many steps each frame owes while playing: the time since the last frame at the
// speed chosen, whole steps now and the fraction carried to the next frame.

// A frame that comes later than this (a hidden tab) is not made up for (ms).
export const LongestFrame = 100;

export class StepClock {
  constructor() {
    this.start();
  }

  // Starts afresh: time runs from the next frame, since a frame's time can lie before
  // the press that started playing.
  start() {
    this.last = null;
    this.owed = 0;
  }

  // The whole steps due at the frame of time `now` (ms) at `speed` steps a second.
  due(now, speed) {
    const elapsed = Math.min(Math.max(0, now - (this.last ?? now)), LongestFrame);
    this.last = now;
    this.owed += elapsed / 1000 * speed;
    const steps = Math.floor(this.owed);
    this.owed -= steps;
    return steps;
  }
}
