// The recorded runs side by side: each procedure moved forward and back through its steps,
// with its counters and the pair its last step touched, and the ranking at the end.

export const StepKind = { Comparison: 0, Exchange: 1 };

// The two ways of counting the page's steps: every comparison and exchange, or the
// exchanges alone with the comparisons before each counted in at once.
export const Paces = ["work", "exchanges"];

// One procedure's recording on the list `list`: `steps` holds three numbers per step, its
// kind and its two positions counted from 0. The track stands after `done` of its steps.
export class Track {
  constructor(name, list, steps) {
    this.name = name;
    this.steps = steps;
    this.length = steps.length / 3;
    this.values = Uint16Array.from(list);
    this.done = 0;
    // the exchanges among the first k steps, and the steps through each exchange
    this.exchangesBefore = new Uint32Array(this.length + 1);
    const ends = [];
    for (let k = 0; k < this.length; ++k) {
      const exchange = steps[3 * k] === StepKind.Exchange;
      this.exchangesBefore[k + 1] = this.exchangesBefore[k] + (exchange ? 1 : 0);
      if (exchange)
        ends.push(k + 1);
    }
    this.exchangeEnds = Uint32Array.from(ends);
    this.totalExchanges = ends.length;
    this.totalComparisons = this.length - this.totalExchanges;
  }

  get exchanges() { return this.exchangesBefore[this.done]; }
  get comparisons() { return this.done - this.exchangesBefore[this.done]; }
  get finished() { return this.done === this.length; }

  // The track's length in a pace: its steps, or its exchanges.
  lengthIn(pace) {
    return pace === "exchanges" ? this.totalExchanges : this.length;
  }

  // How many steps stand behind `step` steps of the pace: in the exchanges pace, the
  // steps through the step-th exchange, and the whole run once its exchanges are made.
  stepsAt(pace, step) {
    if (pace !== "exchanges")
      return Math.min(step, this.length);
    if (step >= this.totalExchanges)
      return this.length;
    return step === 0 ? 0 : this.exchangeEnds[step - 1];
  }

  // Where the track stands in a pace's units: the opposite of stepsAt.
  positionIn(pace) {
    return pace === "exchanges" ? this.exchanges : this.done;
  }

  // Moves to the state after `done` steps: an exchange undoes itself, so a step back
  // repeats the exchange it takes back.
  moveTo(done) {
    while (this.done < done)
      this.apply(this.done++);
    while (this.done > done)
      this.apply(--this.done);
  }

  apply(index) {
    if (this.steps[3 * index] !== StepKind.Exchange)
      return;
    const a = this.steps[3 * index + 1];
    const b = this.steps[3 * index + 2];
    const held = this.values[a];
    this.values[a] = this.values[b];
    this.values[b] = held;
  }

  // The last step made, as {kind, first, second}; null before the first and at the end,
  // where nothing is marked.
  lastStep() {
    if (this.done === 0 || this.finished)
      return null;
    const at = 3 * (this.done - 1);
    return { kind: this.steps[at], first: this.steps[at + 1], second: this.steps[at + 2] };
  }

  // The pair to mark in a pace: in the work pace the last step's, in the exchanges pace
  // the last exchange's. Null where nothing is to be marked.
  marked(pace) {
    const last = this.lastStep();
    if (last === null || (pace === "exchanges" && last.kind !== StepKind.Exchange))
      return null;
    return last;
  }

  // What the last step did, in words, with the values as they stood before it.
  action() {
    if (this.finished)
      return this.length === 0 ? "Nichts zu tun" : "fertig";
    const last = this.lastStep();
    if (last === null)
      return "";
    const { kind, first, second } = last;
    if (kind === StepKind.Comparison)
      return "vergleicht " + this.values[first] + " mit " + this.values[second];
    if (first === second)
      return "vertauscht " + this.values[first] + " mit sich selbst";
    // after the exchange each value stands where the other stood: the left one first
    return "vertauscht " + this.values[Math.max(first, second)] + " und " + this.values[Math.min(first, second)];
  }
}

// All procedures on one list, shown after `step` steps of the pace each (a procedure
// past its end shows its end).
export class Run {
  constructor(tracks, pace) {
    this.tracks = tracks;
    this.pace = pace;
    this.step = 0;
  }

  get length() {
    return Math.max(0, ...this.tracks.map(track => track.lengthIn(this.pace)));
  }

  get atEnd() {
    return this.step >= this.length;
  }

  // Moves every track to `step`, kept within 0 and the end; returns the step shown.
  show(step) {
    this.step = Math.min(Math.max(0, Math.trunc(step) || 0), this.length);
    for (const track of this.tracks)
      track.moveTo(track.stepsAt(this.pace, this.step));
    return this.step;
  }

  // Changes the pace and keeps the procedures about where they are: at the furthest
  // position among those not yet done, or at the end when all are.
  changePace(pace) {
    const going = this.tracks.filter(track => !track.finished);
    this.pace = pace;
    const step = going.length === 0 ? this.length : Math.max(...going.map(track => track.positionIn(pace)));
    return this.show(step);
  }
}

// The procedures ranked by their steps, fewest first; equal steps share a rank and keep
// the order given (the sort is stable).
export function rankBySteps(tracks) {
  const ranked = tracks.map(track => ({ name: track.name, steps: track.length, comparisons: track.totalComparisons,
                                        exchanges: track.totalExchanges }));
  ranked.sort((a, b) => a.steps - b.steps);
  ranked.forEach((entry, at) => {
    entry.rank = at > 0 && ranked[at - 1].steps === entry.steps ? ranked[at - 1].rank : at + 1;
  });
  return ranked;
}
