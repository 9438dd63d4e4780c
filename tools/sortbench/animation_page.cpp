// The animation page: one HTML file with its style and script inline, into which the recorded run is written.
#include "tools/sortbench/animation.h"

// The page asks for nothing beyond itself: the content security policy forbids every
// request, so that it behaves the same from a disk, an attachment or a web server.
// The script only replays the recorded exchanges; it never sorts.
const std::string_view AnimationPage = R"page(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>Sortieralgorithmen Schritt für Schritt</title>
<style>
  body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; margin: 1rem 1.5rem; color: #1a1a1a; background: #ffffff; }
  h1 { font-size: 1.4rem; margin: 0 0 0.2rem; }
  #source { margin: 0 0 0.8rem; color: #444444; }
  .controls { display: flex; flex-wrap: wrap; align-items: center; gap: 0.6rem 1rem; margin-bottom: 0.4rem; }
  .controls button { font: inherit; min-width: 7.5rem; padding: 0.35rem 0.7rem; }
  .controls label { display: flex; align-items: center; gap: 0.4rem; }
  #position { width: 22rem; max-width: 60vw; }
  .keys { margin: 0 0 1rem; font-size: 0.9rem; color: #444444; }
  #panels { display: grid; grid-template-columns: repeat(auto-fit, minmax(14rem, 1fr)); gap: 1rem; }
  .panel { border: 1px solid #c0c0c0; border-radius: 4px; padding: 0.5rem 0.7rem; }
  .panel h2 { font-size: 1.1rem; margin: 0 0 0.4rem; }
  .panel.done h2::after { content: " – fertig"; color: #2e7d32; }
  .panel svg { display: block; width: 100%; height: 14rem; background: #f4f4f4; }
  .panel rect { fill: #3465a4; }
  .panel rect.moved { fill: #f57900; }
  .panel.done rect { fill: #4e9a06; }
  .counters, .action { margin: 0.2rem 0 0; font-variant-numeric: tabular-nums; }
  .action { color: #444444; min-height: 1.3em; }
  .visually-hidden { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
</style>
</head>
<body>
<h1>Sortieralgorithmen Schritt für Schritt</h1>
<p id="source"></p>
<div class="controls" role="group" aria-label="Wiedergabe">
  <button id="play" type="button">Abspielen</button>
  <button id="back" type="button" aria-label="Einen Schritt zurück">◀ Zurück</button>
  <button id="forward" type="button" aria-label="Einen Schritt vor">Vor ▶</button>
  <label>Tempo <input id="speed" type="range" min="0" max="9" value="3"> <output id="speed-text" for="speed"></output></label>
  <label>Verlauf <input id="position" type="range" min="0" value="0"></label>
  <output id="step-text" for="position"></output>
</div>
<p class="keys">Tastatur: Leertaste abspielen oder anhalten, Pfeil links und rechts einen Schritt zurück und vor, Pos1 an den Anfang, Ende ans Ende.</p>
<main id="panels"></main>
<div id="announcement" class="visually-hidden" aria-live="polite"></div>
<script>
"use strict";
const run = /*RUN*/;
const speeds = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000]; // exchanges per second
const svgNs = "http://www.w3.org/2000/svg";
const size = run.list.length;

// Each procedure's list, moved forward and back through its recorded exchanges: an
// exchange undoes itself, so a step back repeats the exchange it takes back.
const procedures = run.procedures.map(recorded => {
  const count = recorded.exchanges.length / 2;
  const comparisonsBefore = new Float64Array(count);
  let comparisons = 0;
  for (let k = 0; k < count; ++k) {
    comparisons += recorded.comparisons[k];
    comparisonsBefore[k] = comparisons;
  }
  return { name: recorded.name, positions: recorded.exchanges, count, comparisonsBefore,
           totalComparisons: recorded.totalComparisons, values: Uint16Array.from(run.list), done: 0 };
});
const longest = Math.max(0, ...procedures.map(procedure => procedure.count));
let step = 0;

function element(tag, attributes, text) {
  const made = tag === "svg" || tag === "rect" ? document.createElementNS(svgNs, tag) : document.createElement(tag);
  for (const [name, value] of Object.entries(attributes))
    made.setAttribute(name, value);
  if (text !== undefined)
    made.textContent = text;
  return made;
}

document.getElementById("source").textContent = run.source;
const panels = document.getElementById("panels");
for (const procedure of procedures) {
  const panel = element("section", { "aria-labelledby": "name-" + procedure.name });
  panel.className = "panel";
  panel.append(element("h2", { id: "name-" + procedure.name }, procedure.name));
  const bars = element("svg", { viewBox: "0 0 " + size + " " + size, preserveAspectRatio: "none", "aria-hidden": "true" });
  procedure.bars = [];
  for (let position = 0; position < size; ++position) {
    const bar = element("rect", { x: position + 0.1, width: 0.8 });
    bars.append(bar);
    procedure.bars.push(bar);
  }
  panel.append(bars);
  const exchanges = element("p", {});
  const comparisons = element("p", {});
  exchanges.className = comparisons.className = "counters";
  procedure.exchangesText = element("span", { id: "exchanges-" + procedure.name });
  procedure.comparisonsText = element("span", { id: "comparisons-" + procedure.name });
  exchanges.append("Vertauschungen: ", procedure.exchangesText, " von " + procedure.count);
  comparisons.append("Vergleiche: ", procedure.comparisonsText);
  panel.append(exchanges, comparisons);
  procedure.actionText = element("p", {});
  procedure.actionText.className = "action";
  panel.append(procedure.actionText);
  procedure.valuesText = element("p", { id: "values-" + procedure.name });
  procedure.valuesText.className = "visually-hidden";
  panel.append(procedure.valuesText);
  procedure.panel = panel;
  panels.append(panel);
}

function exchange(procedure, index) {
  const a = procedure.positions[2 * index];
  const b = procedure.positions[2 * index + 1];
  const held = procedure.values[a];
  procedure.values[a] = procedure.values[b];
  procedure.values[b] = held;
}

// What the procedure's last exchange did, in words; nothing before its first.
function action(procedure) {
  if (procedure.done === 0)
    return procedure.count === 0 ? "Nichts zu vertauschen" : "";
  const a = procedure.positions[2 * procedure.done - 2];
  const b = procedure.positions[2 * procedure.done - 1];
  if (a === b)
    return "Vertauscht " + procedure.values[a] + " mit sich selbst";
  // the two values as they stood before, the left one first
  return "Vertauscht " + procedure.values[Math.max(a, b)] + " und " + procedure.values[Math.min(a, b)];
}

function render(procedure) {
  const finished = procedure.done === procedure.count;
  const last = procedure.done > 0 ? [procedure.positions[2 * procedure.done - 2], procedure.positions[2 * procedure.done - 1]] : [];
  for (let position = 0; position < size; ++position) {
    const bar = procedure.bars[position];
    const value = procedure.values[position];
    bar.setAttribute("y", size - value);
    bar.setAttribute("height", value);
    bar.classList.toggle("moved", !finished && last.includes(position));
  }
  procedure.panel.classList.toggle("done", finished);
  procedure.exchangesText.textContent = procedure.done;
  // its last exchange ends a run, and with it every comparison the run makes
  procedure.comparisonsText.textContent = finished ? procedure.totalComparisons
                                        : procedure.done === 0 ? 0 : procedure.comparisonsBefore[procedure.done - 1];
  procedure.actionText.textContent = action(procedure);
  procedure.valuesText.textContent = procedure.values.join(" ");
}

// Shows the state after `target` exchanges of each procedure, or its end.
function show(target) {
  step = Math.min(Math.max(0, Math.trunc(target) || 0), longest);
  for (const procedure of procedures) {
    const wanted = Math.min(step, procedure.count);
    while (procedure.done < wanted)
      exchange(procedure, procedure.done++);
    while (procedure.done > wanted)
      exchange(procedure, --procedure.done);
    render(procedure);
  }
  position.value = step;
  document.getElementById("step-text").textContent = "Schritt " + step + " von " + longest;
}

function announce() {
  const said = procedures.map(procedure => {
    const parts = [];
    if (step <= procedure.count && procedure.done > 0)
      parts.push(action(procedure));
    if (procedure.done === procedure.count)
      parts.push("fertig");
    return procedure.name + ": " + (parts.join(", ") || "bereit");
  });
  document.getElementById("announcement").textContent = "Schritt " + step + ". " + said.join(". ") + ".";
}

// Where the page is, in its address: a link to this moment opens the page here.
function remember() {
  try {
    history.replaceState(null, "", "#step=" + step);
  } catch (error) {
    // a page opened where the address cannot change keeps working without it
  }
}

const playButton = document.getElementById("play");
const speed = document.getElementById("speed");
const position = document.getElementById("position");
position.max = longest;
let playing = false;
let lastFrame = 0;
let owed = 0;

function showSpeed() {
  document.getElementById("speed-text").textContent = speeds[speed.value] + " Schritte/s";
}

function setPlaying(wanted) {
  playing = wanted && step < longest;
  playButton.textContent = playing ? "Anhalten" : "Abspielen";
  if (playing) {
    lastFrame = performance.now();
    owed = 0;
    requestAnimationFrame(frame);
  } else {
    remember();
    announce();
  }
}

function frame(now) {
  if (!playing)
    return;
  owed += (now - lastFrame) / 1000 * speeds[speed.value];
  lastFrame = now;
  const steps = Math.floor(owed);
  owed -= steps;
  if (steps > 0)
    show(step + steps);
  if (step >= longest)
    setPlaying(false);
  else
    requestAnimationFrame(frame);
}

function moveTo(target) {
  setPlaying(false);
  show(target);
  remember();
  announce();
}

playButton.addEventListener("click", () => setPlaying(!playing));
document.getElementById("back").addEventListener("click", () => moveTo(step - 1));
document.getElementById("forward").addEventListener("click", () => moveTo(step + 1));
position.addEventListener("input", () => show(Number(position.value)));
position.addEventListener("change", () => { remember(); announce(); });
speed.addEventListener("input", showSpeed);
document.addEventListener("keydown", event => {
  if (event.altKey || event.ctrlKey || event.metaKey)
    return;
  // a slider keeps its own arrows, Pos1 and Ende
  const onSlider = event.target instanceof HTMLInputElement && event.key !== " ";
  const keys = { " ": () => setPlaying(!playing), ArrowLeft: () => moveTo(step - 1), ArrowRight: () => moveTo(step + 1),
                 Home: () => moveTo(0), End: () => moveTo(longest) };
  if (onSlider || !(event.key in keys))
    return;
  event.preventDefault();
  keys[event.key]();
});

function stepFromAddress() {
  const found = /^#step=(\d+)$/.exec(location.hash);
  return found ? Number(found[1]) : 0;
}
window.addEventListener("hashchange", () => { setPlaying(false); show(stepFromAddress()); });
showSpeed();
show(stepFromAddress());
</script>
</body>
</html>
)page";
