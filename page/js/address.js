// The page's address: the whole view after "#", keys joined by "&": list or shape, size
// and seed; algorithms; pace; step. Read, corrected to the nearest valid view, written.
import { parseListText } from "./listtext.js";

// The list's size when nothing else is asked for.
export const DefaultListSize = 100;

const AddressKeys = ["list", "shape", "size", "seed", "algorithms", "pace", "step"];
const InputKeys = ["list", "shape", "size", "seed"];
const LargestSeed = (1n << 64n) - 1n;

// The address's known keys with their texts; the first of a repeated key counts.
export function parseAddress(hash) {
  const fields = {};
  for (const part of hash.replace(/^#/, "").split("&")) {
    const at = part.indexOf("=");
    const key = at < 0 ? part : part.slice(0, at);
    if (!AddressKeys.includes(key) || key in fields)
      continue;
    let value = at < 0 ? "" : part.slice(at + 1);
    try {
      value = decodeURIComponent(value);
    } catch {
      // a stray "%" stays as typed and makes the value invalid further on
    }
    fields[key] = value;
  }
  return fields;
}

// A decimal seed below 2^64 in its plain form; null for anything else.
function parseSeed(text) {
  if (!/^\d+$/.test(String(text)))
    return null;
  const seed = BigInt(text);
  return (seed > LargestSeed ? LargestSeed : seed).toString();
}

// The catalogue's procedures among `names` (any case), each once, in the catalogue's
// order, and whether anything had to be left out.
function knownAlgorithms(names, catalogue) {
  const wanted = new Set();
  let dropped = false;
  for (const name of names) {
    const known = catalogue.algorithms.find(algorithm => algorithm.toLowerCase() === name.trim().toLowerCase());
    if (known === undefined || wanted.has(known))
      dropped = true;
    else
      wanted.add(known);
  }
  return { algorithms: catalogue.algorithms.filter(name => wanted.has(name)), dropped };
}

// What a page written by sortbench brings along (its #preset JSON), checked as the
// address is: {source, input?, algorithms?}, where a part that is not valid is left out.
export function resolvePreset(preset, catalogue, drawSeed) {
  const resolved = { source: typeof preset.source === "string" ? preset.source : "" };
  if (Array.isArray(preset.list)) {
    const typed = parseListText(preset.list.join(" "), catalogue.minSize, catalogue.maxSize);
    if (typed.values)
      resolved.input = { list: typed.values };
  }
  if (!resolved.input && (preset.shape !== undefined || preset.size !== undefined || preset.seed !== undefined)) {
    const shape = catalogue.shapes.some(known => known.name === preset.shape) ? preset.shape : "random";
    const size = Number.isInteger(preset.size) ? Math.min(Math.max(preset.size, catalogue.minSize), catalogue.maxSize)
                                               : DefaultListSize;
    resolved.input = { shape, size, seed: parseSeed(preset.seed ?? "") ?? drawSeed() };
  }
  if (Array.isArray(preset.algorithms)) {
    const { algorithms } = knownAlgorithms(preset.algorithms.map(String), catalogue);
    if (algorithms.length > 0)
      resolved.algorithms = algorithms;
  }
  return resolved;
}

// The view the address's `fields` describe, the nearest valid one where a field is out
// of range, and whether anything had to be corrected. An address that names no input
// shows the preset's, or a new random list of the default size from `drawSeed()`. The
// step is only made whole here: the run's length, known once recorded, bounds it.
export function resolveView(fields, catalogue, preset, drawSeed) {
  let corrected = false;
  let input = null;
  if (!InputKeys.some(key => key in fields)) {
    input = preset.input ?? null;
    if (input === null) {
      input = { shape: "random", size: DefaultListSize, seed: drawSeed() };
      corrected = true;
    }
  }
  if (input === null && "list" in fields) {
    const typed = parseListText(fields.list, catalogue.minSize, catalogue.maxSize);
    if (typed.values)
      input = { list: typed.values };
    else
      corrected = true;
  }
  if (input === null) {
    const base = preset.input && preset.input.shape ? preset.input : {};
    let shape = base.shape ?? "random";
    if ("shape" in fields) {
      if (catalogue.shapes.some(known => known.name === fields.shape))
        shape = fields.shape;
      else
        corrected = true;
    }
    let size = base.size ?? DefaultListSize;
    if ("size" in fields) {
      if (/^\d+$/.test(fields.size)) {
        size = Math.min(Math.max(Number(fields.size), catalogue.minSize), catalogue.maxSize);
        corrected ||= String(size) !== fields.size;
      } else {
        corrected = true;
      }
    }
    let seed = "seed" in fields ? parseSeed(fields.seed) : null;
    if (seed === null) {
      seed = base.seed ?? drawSeed();
      corrected = true;
    } else {
      corrected ||= seed !== fields.seed;
    }
    input = { shape, size, seed };
  }

  let algorithms = preset.algorithms ?? catalogue.algorithms;
  if ("algorithms" in fields) {
    const known = knownAlgorithms(fields.algorithms.split(","), catalogue);
    corrected ||= known.dropped || known.algorithms.length === 0;
    algorithms = known.algorithms.length > 0 ? known.algorithms : catalogue.algorithms;
  }

  let pace = "work";
  if ("pace" in fields) {
    if (fields.pace === "exchanges" || fields.pace === "work")
      pace = fields.pace;
    else
      corrected = true;
  }

  let step = 0;
  if ("step" in fields) {
    if (/^\d+$/.test(fields.step))
      step = Number(fields.step);
    else
      corrected = true;
  }
  return { view: { input, algorithms, pace, step }, corrected };
}

export function sameInput(a, b) {
  if (!a || !b)
    return false;
  if (a.list || b.list)
    return Boolean(a.list && b.list) && a.list.length === b.list.length && a.list.every((value, at) => value === b.list[at]);
  return a.shape === b.shape && a.size === b.size && a.seed === b.seed;
}

// The address of `view`: what equals the preset's (or, for the procedures, all of them)
// is left out, so that a page written by sortbench keeps short links.
export function formatAddress(view, preset, catalogue) {
  const parts = [];
  const { input } = view;
  if (!sameInput(input, preset.input)) {
    if (input.list)
      parts.push("list=" + input.list.join(","));
    else
      parts.push("shape=" + input.shape, "size=" + input.size, "seed=" + input.seed);
  }
  const defaults = preset.algorithms ?? catalogue.algorithms;
  if (view.algorithms.join(",") !== defaults.join(","))
    parts.push("algorithms=" + view.algorithms.join(","));
  if (view.pace !== "work")
    parts.push("pace=" + view.pace);
  parts.push("step=" + view.step);
  return "#" + parts.join("&");
}
