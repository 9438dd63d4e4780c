// The page itself: the controls, the plots on their canvases, the keys, the live region
// and the sound, around the runs the other modules record and step through.
import { Palette } from "./palette.js";
import { decodeBase64, loadEngine } from "./engine.js";
import { parseListText } from "./listtext.js";
import { formatAddress, parseAddress, resolvePreset, resolveView, sameInput } from "./address.js";
import { Run, StepKind, Track, rankBySteps } from "./run.js";
import { barColumns } from "./plot.js";
import { StepClock } from "./clock.js";

// Steps a second the speed slider offers.
const Speeds = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000];
// While playing with reduced motion, the plots are redrawn this often (ms).
const CalmRedraw = 250;
// The strip under the bars that marks the pair the last step touched, and the width of
// a mark (CSS pixels).
const MarkStrip = 10;
const MarkWidth = 7;
// While playing, the counters and the step in words change this often (ms).
const TextInterval = 100;

const engine = await loadEngine(decodeBase64(document.getElementById("engine").textContent));
const { catalogue } = engine;
const byId = id => document.getElementById(id);
const controls = Object.fromEntries(
  ["shape", "size", "seed", "new-list", "list-text", "apply-list", "input-error", "play", "back", "forward", "speed",
   "speed-text", "position", "step-text", "pace", "sound", "fullscreen", "panels", "summary", "ranking", "announcement",
   "source", "size-bound", "list-hint", "algorithms"].map(id => [id, byId(id)]));

// a seed of the page's own: below 2^32, so that it reads and copies easily
const drawSeed = () => String(crypto.getRandomValues(new Uint32Array(1))[0]);
let preset = {};
try {
  preset = resolvePreset(JSON.parse(byId("preset").textContent) ?? {}, catalogue, drawSeed);
} catch {
  // a preset that is not JSON counts as none
}

const reducedMotion = matchMedia("(prefers-reduced-motion: reduce)");
const recordings = new Map(); // the steps per input and procedure, kept while the input stays
let view = null;
let run = null;
let panels = [];
let playing = false;

for (const [name, colour] of Object.entries(Palette))
  document.documentElement.style.setProperty("--" + name, colour);

// --- the controls that choose the input and the procedures -----------------------------

for (const [index, shape] of catalogue.shapes.entries())
  controls.shape.add(new Option(shape.title, shape.name, index === 0));
controls.size.min = catalogue.minSize;
controls.size.max = catalogue.maxSize;
controls["size-bound"].textContent = catalogue.minSize + " bis " + catalogue.maxSize;
controls["list-hint"].textContent = "1 bis n, getrennt durch Komma, Leerzeichen oder Zeilenumbruch; n von " +
                                    catalogue.minSize + " bis " + catalogue.maxSize;
const useBoxes = catalogue.algorithms.map(name => {
  const box = document.createElement("input");
  box.type = "checkbox";
  box.id = "use-" + name;
  const label = document.createElement("label");
  label.append(box, " " + name);
  controls.algorithms.append(label);
  box.addEventListener("change", () => {
    const chosen = useBoxes.filter(other => other.checked).map(other => other.value);
    if (chosen.length === 0) {
      box.checked = true;
      say("Mindestens ein Verfahren bleibt ausgewählt.");
      return;
    }
    changeView({ algorithms: chosen, step: run.step });
  });
  box.value = name;
  return box;
});

// Says what is wrong with the input in `field` (a control's id), or takes back what was
// said with an empty message.
function showInputError(message, field = "") {
  controls["input-error"].textContent = message;
  for (const id of ["size", "seed", "list-text"])
    controls[id].setAttribute("aria-invalid", String(id === field));
  if (message)
    say(message);
}

// Shows the list built from the shape and size in the controls and `seed`; where the size
// or the seed is not valid, the page says so and keeps what it shows.
function applyShapeControls(seed) {
  const size = Number(controls.size.value);
  if (!Number.isInteger(size) || size < catalogue.minSize || size > catalogue.maxSize) {
    showInputError("Die Anzahl der Werte muss eine ganze Zahl von " + catalogue.minSize + " bis " + catalogue.maxSize +
                   " sein.", "size");
    return;
  }
  if (!/^\d+$/.test(seed) || BigInt(seed) >= 1n << 64n) {
    showInputError("Der Startwert muss eine ganze Zahl von 0 bis " + ((1n << 64n) - 1n) + " sein.", "seed");
    return;
  }
  changeView({ input: { shape: controls.shape.value, size, seed: BigInt(seed).toString() }, step: 0 });
}

controls.shape.addEventListener("change", () => applyShapeControls(controls.seed.value.trim()));
controls.size.addEventListener("change", () => applyShapeControls(controls.seed.value.trim()));
controls.seed.addEventListener("change", () => applyShapeControls(controls.seed.value.trim()));
controls["new-list"].addEventListener("click", () => applyShapeControls(drawSeed()));
controls["apply-list"].addEventListener("click", () => {
  const typed = parseListText(controls["list-text"].value, catalogue.minSize, catalogue.maxSize);
  if (typed.error) {
    showInputError(typed.error, "list-text");
    return;
  }
  changeView({ input: { list: typed.values }, step: 0 });
});

// --- the view: input, procedures, pace and step ---------------------------------------

function startingList(input) {
  if (input.list)
    return Uint16Array.from(input.list);
  const shape = catalogue.shapes.findIndex(known => known.name === input.shape);
  return engine.build(shape, input.size, BigInt(input.seed));
}

function tracksFor(input, algorithms) {
  const key = JSON.stringify(input);
  if (!recordings.has(key)) {
    recordings.clear();
    recordings.set(key, { list: startingList(input), steps: new Map() });
  }
  const recorded = recordings.get(key);
  return algorithms.map(name => {
    if (!recorded.steps.has(name))
      recorded.steps.set(name, engine.record(catalogue.algorithms.indexOf(name), recorded.list).steps);
    return new Track(name, recorded.list, recorded.steps.get(name));
  });
}

// Shows `wanted` (a whole view); returns whether its step had to be brought within the run.
function showView(wanted) {
  const sameRun = view && run && sameInput(view.input, wanted.input) && view.algorithms.join() === wanted.algorithms.join();
  view = { ...wanted };
  if (!sameRun) {
    run = new Run(tracksFor(view.input, view.algorithms), view.pace);
    buildPanels();
    fillInputControls();
  } else if (run.pace !== view.pace) {
    run.pace = view.pace;
  }
  controls.pace.value = view.pace;
  const asked = view.step;
  view.step = run.show(asked);
  controls.position.max = run.length;
  render(true);
  return view.step !== asked;
}

// Sets the input controls to the list shown, and takes back an error about another.
function fillInputControls() {
  const { input } = view;
  showInputError("");
  const list = recordings.get(JSON.stringify(input)).list;
  controls["list-text"].value = list.join(", ");
  controls.size.value = list.length;
  if (!input.list) {
    controls.shape.value = input.shape;
    controls.seed.value = input.seed;
  }
  for (const box of useBoxes)
    box.checked = view.algorithms.includes(box.value);
  controls.source.textContent = sameInput(input, preset.input) && preset.source ? preset.source : describeInput(input, list.length);
}

function describeInput(input, size) {
  if (input.list)
    return "Eigene Liste · " + size + " Werte";
  const shape = catalogue.shapes.find(known => known.name === input.shape);
  return shape.title + " · " + size + " Werte · Startwert " + input.seed;
}

// Changes part of the view by hand and writes the address.
function changeView(change) {
  setPlaying(false, false);
  if ("input" in change)
    showInputError("");
  showView({ ...view, ...change });
  remember();
}

function remember() {
  try {
    history.replaceState(null, "", formatAddress(view, preset, catalogue));
  } catch {
    // where the address cannot change the page works without it
  }
}

function openAddress() {
  setPlaying(false, false);
  const { view: wanted, corrected } = resolveView(parseAddress(location.hash), catalogue, preset, drawSeed);
  showInputError("");
  const clamped = showView(wanted);
  if (corrected || clamped)
    remember();
}

// --- the panels -----------------------------------------------------------------------

function element(tag, attributes = {}, ...children) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes))
    made.setAttribute(name, value);
  made.append(...children);
  return made;
}

function buildPanels() {
  for (const panel of panels)
    panel.observer.disconnect();
  controls.panels.replaceChildren();
  controls.panels.style.setProperty("--count", run.tracks.length);
  panels = run.tracks.map(track => {
    const name = track.name;
    const canvas = element("canvas", { "aria-hidden": "true" });
    const panel = {
      track,
      canvas,
      section: element("section", { class: "panel", "aria-labelledby": "name-" + name }),
      comparisons: element("span", { id: "comparisons-" + name, class: "figure" }),
      exchanges: element("span", { id: "exchanges-" + name, class: "figure" }),
      action: element("p", { class: "action" }),
      values: element("p", { id: "values-" + name, class: "visually-hidden" }),
      shown: {}, // what the DOM shows, so that only changes are written
      drawnValues: new Int32Array(0),
      drawnColours: [],
    };
    panel.section.append(
      element("h2", { id: "name-" + name }, name),
      element("div", { class: "plot" }, canvas),
      element("div", { class: "counters" },
              element("p", {}, element("span", { class: "unit" }, "Vergleiche"), " ", panel.comparisons),
              element("p", {}, element("span", { class: "unit" }, "Vertauschungen"), " ", panel.exchanges)),
      panel.action, panel.values);
    controls.panels.append(panel.section);
    panel.observer = new ResizeObserver(entries => resizeCanvas(panel, entries[0]));
    observeCanvas(panel);
    return panel;
  });
}

// A new device pixel ratio (zoom, another screen) measures the canvases afresh: observing
// anew reports their sizes at once.
function watchPixelRatio() {
  matchMedia("(resolution: " + devicePixelRatio + "dppx)").addEventListener("change", () => {
    for (const panel of panels) {
      panel.observer.unobserve(panel.canvas);
      observeCanvas(panel);
    }
    watchPixelRatio();
  }, { once: true });
}
watchPixelRatio();

function observeCanvas(panel) {
  try {
    panel.observer.observe(panel.canvas, { box: "device-pixel-content-box" });
  } catch {
    panel.observer.observe(panel.canvas);
  }
}

function resizeCanvas(panel, entry) {
  // the browser's own count of device pixels, where it has one that fits the ratio (an
  // emulated screen in the developer tools can report the CSS pixels instead)
  const box = entry.devicePixelContentBoxSize?.[0];
  const fits = (pixels, css) => pixels !== undefined && Math.abs(pixels - css * devicePixelRatio) <= 1;
  const { width: cssWidth, height: cssHeight } = entry.contentRect;
  const width = fits(box?.inlineSize, cssWidth) ? box.inlineSize : Math.round(cssWidth * devicePixelRatio);
  const height = fits(box?.blockSize, cssHeight) ? box.blockSize : Math.round(cssHeight * devicePixelRatio);
  if (width === panel.canvas.width && height === panel.canvas.height)
    return;
  panel.canvas.width = width;
  panel.canvas.height = height;
  panel.drawnValues = new Int32Array(0);
  drawPlot(panel);
}

// Draws the bars whose value or colour changed since the last drawing, and below them,
// wider than a bar of a long list, the marks of the pair the last step touched.
function drawPlot(panel) {
  const { canvas, track } = panel;
  const count = track.values.length;
  if (canvas.width === 0 || canvas.height === 0)
    return;
  const context = canvas.getContext("2d", { alpha: false });
  const strip = Math.round(MarkStrip * devicePixelRatio);
  const height = canvas.height - strip;
  if (panel.drawnValues.length !== count) {
    context.fillStyle = Palette.background;
    context.fillRect(0, 0, canvas.width, canvas.height);
    panel.drawnValues = new Int32Array(count).fill(-1);
    panel.drawnColours = new Array(count).fill("");
    panel.columns = barColumns(canvas.width, count);
  }
  const mark = track.lastStep();
  const markColour = mark && (mark.kind === StepKind.Exchange ? Palette.exchanged : Palette.compared);
  const finished = track.finished;
  const columns = panel.columns;
  for (let at = 0; at < count; ++at) {
    const value = track.values[at];
    const colour = finished ? Palette.done
                 : mark && (at === mark.first || at === mark.second) ? markColour : Palette.bar;
    if (value === panel.drawnValues[at] && colour === panel.drawnColours[at])
      continue;
    const x = columns[2 * at];
    const width = columns[2 * at + 1];
    const barHeight = Math.max(1, Math.round(value * height / count));
    context.fillStyle = Palette.background;
    context.fillRect(x, 0, width, height - barHeight);
    context.fillStyle = colour;
    context.fillRect(x, height - barHeight, width, barHeight);
    panel.drawnValues[at] = value;
    panel.drawnColours[at] = colour;
  }
  context.fillStyle = Palette.background;
  context.fillRect(0, height, canvas.width, strip);
  if (mark) {
    context.fillStyle = markColour;
    for (const at of [mark.first, mark.second]) {
      const width = Math.max(columns[2 * at + 1], Math.round(MarkWidth * devicePixelRatio));
      const x = Math.round(columns[2 * at] + columns[2 * at + 1] / 2 - width / 2);
      context.fillRect(x, height + Math.round(strip / 4), width, strip - Math.round(strip / 4));
    }
  }
}

function setText(panel, key, node, text) {
  if (panel.shown[key] !== text) {
    panel.shown[key] = text;
    node.textContent = text;
  }
}

// Shows the run where it stands: plots, counters and the texts.
function render(full) {
  for (const panel of panels)
    drawPlot(panel);
  showTexts(full);
}

// The counters and the texts. While playing they change a few times a second (each change
// is a layout); the texts that speak (the lists, the slider's value in words) and the
// summary wait for a pause.
function showTexts(full) {
  for (const panel of panels) {
    const { track } = panel;
    setText(panel, "comparisons", panel.comparisons, String(track.comparisons));
    setText(panel, "exchanges", panel.exchanges, String(track.exchanges));
    setText(panel, "action", panel.action, track.action());
    if (panel.shown.done !== track.finished) {
      panel.shown.done = track.finished;
      panel.section.classList.toggle("done", track.finished);
    }
    if (full || !playing)
      panel.values.textContent = track.values.join(" ");
  }
  controls.position.value = run.step;
  controls["step-text"].textContent = stepText();
  if (full || !playing) {
    controls.position.setAttribute("aria-valuetext", stepText());
    showSummary();
  }
}

function stepText() {
  return "Schritt " + run.step + " von " + run.length;
}

function showSummary() {
  const ranked = rankBySteps(run.tracks);
  controls.summary.hidden = !run.atEnd;
  if (!run.atEnd)
    return;
  controls.ranking.replaceChildren(...ranked.map(entry => element("li", { value: entry.rank },
    entry.name + ": " + entry.steps + " Schritte (" + entry.comparisons + " Vergleiche, " + entry.exchanges + " Vertauschungen)")));
}

// --- playing, stepping, the live region -----------------------------------------------

const clock = new StepClock();
let lastDraw = 0;
let lastTexts = 0;
let plotsBehind = false;
let textsBehind = false;
let nextFrame = 0;

function say(text) {
  const region = controls.announcement;
  // the same words again are still news: a changed text is what the reader reads out
  region.textContent = region.textContent === text ? text + "\u00a0" : text;
}

function handStepText() {
  const said = run.tracks.map(track => track.name + ": " + (track.action() || "bereit"));
  return stepText() + ". " + said.join(". ") + ".";
}

function endText() {
  return "Ende bei " + stepText() + ". Rangfolge nach Schritten: " +
         rankBySteps(run.tracks).map(entry => entry.rank + ". " + entry.name + " mit " + entry.steps).join(", ") + ".";
}

function setPlaying(wanted, speak = true) {
  if (wanted && run.atEnd) {
    run.show(0);
    render(true);
  }
  const was = playing;
  playing = wanted;
  controls.play.textContent = playing ? "Anhalten" : "Abspielen";
  // one frame loop at a time, also when a pause and a start fall into one frame
  cancelAnimationFrame(nextFrame);
  if (playing) {
    clock.start();
    lastDraw = lastTexts = 0;
    nextFrame = requestAnimationFrame(frame);
    return;
  }
  stopTone();
  if (!was)
    return;
  view.step = run.step;
  render(true);
  if (speak) {
    remember();
    say(run.atEnd ? endText() : "Angehalten bei " + stepText() + ".");
  }
}

function frame(now) {
  const steps = clock.due(now, Speeds[controls.speed.value]);
  if (steps > 0) {
    run.show(run.step + steps);
    plotsBehind = textsBehind = true;
    playTone(steps);
  }
  if (run.atEnd) {
    setPlaying(false);
    return;
  }
  // with reduced motion the texts keep to the plots' pace
  const calm = reducedMotion.matches;
  if (plotsBehind && (!calm || now - lastDraw >= CalmRedraw)) {
    for (const panel of panels)
      drawPlot(panel);
    lastDraw = now;
    plotsBehind = false;
  }
  if (textsBehind && now - lastTexts >= (calm ? CalmRedraw : TextInterval)) {
    showTexts(false);
    lastTexts = now;
    textsBehind = false;
  }
  nextFrame = requestAnimationFrame(frame);
}

function stepBy(target) {
  setPlaying(false, false);
  view.step = run.show(target);
  render(true);
  remember();
  say(handStepText());
}

controls.play.addEventListener("click", () => setPlaying(!playing));
controls.back.addEventListener("click", () => stepBy(run.step - 1));
controls.forward.addEventListener("click", () => stepBy(run.step + 1));
controls.position.addEventListener("input", () => {
  setPlaying(false, false);
  view.step = run.show(Number(controls.position.value));
  render(false);
});
controls.position.addEventListener("change", () => stepBy(Number(controls.position.value)));
controls.pace.addEventListener("change", () => {
  setPlaying(false, false);
  view.pace = controls.pace.value;
  view.step = run.changePace(view.pace);
  controls.position.max = run.length;
  render(true);
  remember();
});

function showSpeed() {
  const speed = Speeds[controls.speed.value];
  const text = speed + (speed === 1 ? " Schritt pro Sekunde" : " Schritte pro Sekunde");
  controls["speed-text"].textContent = text;
  controls.speed.setAttribute("aria-valuetext", text);
}
controls.speed.max = Speeds.length - 1;
controls.speed.addEventListener("input", showSpeed);
showSpeed();

// Space plays and pauses, the arrows, Pos1 and Ende step; a control keeps the keys it
// uses itself (Space presses a button, arrows move a slider or a text cursor).
document.addEventListener("keydown", event => {
  if (event.altKey || event.ctrlKey || event.metaKey || event.defaultPrevented)
    return;
  const target = event.target;
  const tag = target.tagName;
  const typing = tag === "TEXTAREA" || tag === "SELECT" || target.isContentEditable ||
                 (tag === "INPUT" && target.type !== "checkbox");
  const pressable = tag === "BUTTON" || tag === "A" || tag === "SUMMARY" || tag === "INPUT";
  const keys = { " ": () => setPlaying(!playing), ArrowLeft: () => stepBy(run.step - 1),
                 ArrowRight: () => stepBy(run.step + 1), Home: () => stepBy(0), End: () => stepBy(run.length) };
  if (!(event.key in keys) || typing || (event.key === " " && pressable))
    return;
  event.preventDefault();
  keys[event.key]();
});

// --- full screen and sound ------------------------------------------------------------

if (!document.fullscreenEnabled)
  controls.fullscreen.hidden = true;
controls.fullscreen.addEventListener("click", () => {
  if (document.fullscreenElement)
    document.exitFullscreen();
  else
    document.documentElement.requestFullscreen().catch(() => say("Vollbild ist hier nicht möglich."));
});
document.addEventListener("fullscreenchange", () => {
  const on = Boolean(document.fullscreenElement);
  document.documentElement.classList.toggle("presenting", on);
  controls.fullscreen.setAttribute("aria-pressed", String(on));
  controls.fullscreen.textContent = on ? "Vollbild beenden" : "Vollbild";
});

let audio = null;
let tone = null;

// One short tone for the steps of a frame, pitched by the value the first procedure at
// work touched: two octaves from the smallest value to the largest.
function playTone(steps) {
  if (!controls.sound.checked)
    return;
  const track = run.tracks.find(candidate => candidate.lastStep() !== null);
  const last = track?.lastStep();
  if (!last)
    return;
  audio ??= new AudioContext();
  stopTone();
  const now = audio.currentTime;
  const length = Math.min(0.08, Math.max(0.02, steps / Speeds[controls.speed.value]));
  const oscillator = new OscillatorNode(audio, { type: "triangle",
                                                 frequency: 220 * 2 ** (2 * track.values[last.first] / track.values.length) });
  const gain = new GainNode(audio, { gain: 0.15 });
  gain.gain.setTargetAtTime(0, now + length * 0.6, length / 6);
  oscillator.connect(gain).connect(audio.destination);
  oscillator.start(now);
  oscillator.stop(now + length);
  tone = oscillator;
}

function stopTone() {
  if (tone) {
    try {
      tone.stop();
    } catch {
      // a tone that has ended already
    }
    tone = null;
  }
}

controls.sound.addEventListener("change", () => {
  if (controls.sound.checked)
    (audio ??= new AudioContext()).resume();
  else
    stopTone();
});

window.addEventListener("hashchange", openAddress);
openAddress();
