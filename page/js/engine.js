// The engine module in the page: its catalogue of sizes, shapes and procedures, lists
// built from a shape and a seed, and recordings of each procedure's steps.

// The bytes of base64 text (the engine as the page carries it).
export function decodeBase64(text) {
  const binary = atob(text.replace(/\s+/g, ""));
  const bytes = new Uint8Array(binary.length);
  for (let at = 0; at < binary.length; ++at)
    bytes[at] = binary.charCodeAt(at);
  return bytes;
}

// The catalogue's lines, tab-separated: "size" smallest largest, "shape" name title,
// "algorithm" name.
export function parseCatalogue(text) {
  const catalogue = { minSize: 0, maxSize: 0, shapes: [], algorithms: [] };
  for (const line of text.split("\n")) {
    const [kind, ...fields] = line.split("\t");
    if (kind === "size") {
      catalogue.minSize = Number(fields[0]);
      catalogue.maxSize = Number(fields[1]);
    } else if (kind === "shape") {
      catalogue.shapes.push({ name: fields[0], title: fields[1] });
    } else if (kind === "algorithm") {
      catalogue.algorithms.push(fields[0]);
    }
  }
  return catalogue;
}

// What the engine may import: the C library's system calls, which it links for messages on a
// fatal error (clang 19's C++ library writes one before it aborts) and never makes otherwise.
// Each answers "not supported" (WASI's ENOSYS), and an exit ends the call that made it.
const importsOf = WebAssembly.Module.imports;
function systemStubs(module) {
  const calls = {};
  for (const { module: from, name, kind } of importsOf(module)) {
    if (from !== "wasi_snapshot_preview1" || kind !== "function")
      continue;
    calls[name] = name === "proc_exit" ? code => { throw new Error("the engine ended with " + code); } : () => 52;
  }
  return { wasi_snapshot_preview1: calls };
}

// The engine's instance. Compiled at once where the browser allows it (current browsers
// do for a module this small), so that the page is complete by its load event, which is
// when a reader or a test may take it in; else, as older Chromium wants it of a module
// above 4 kB on the main thread, in the background.
async function instantiateEngine(bytes) {
  try {
    const module = new WebAssembly.Module(bytes);
    return new WebAssembly.Instance(module, systemStubs(module));
  } catch (error) {
    if (!(error instanceof RangeError))
      throw error;
    const module = await WebAssembly.compile(bytes);
    return WebAssembly.instantiate(module, systemStubs(module));
  }
}

// The module made from `bytes`, ready to build lists and record runs.
export async function loadEngine(bytes) {
  const exports = (await instantiateEngine(bytes)).exports;
  exports._initialize();
  // memory may grow with any call: views are taken afresh after each
  const words = (pointer, length) => new Uint16Array(exports.memory.buffer, pointer, length);
  const text = pointer => {
    const bytes = new Uint8Array(exports.memory.buffer, pointer);
    return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
  };
  const catalogue = parseCatalogue(text(exports.catalogue()));

  return {
    catalogue,

    // The list of `size` values in the shape with catalogue index `shape` from `seed`
    // (a BigInt below 2^64); null for a shape or size the engine does not know.
    build(shape, size, seed) {
      if (!exports.build(shape, size, BigInt.asUintN(64, seed)))
        return null;
      return words(exports.list(), size).slice();
    },

    // The steps of the procedure with catalogue index `algorithm` on `list` (a
    // permutation of 1..n), three numbers each, and its comparisons among them.
    record(algorithm, list) {
      words(exports.list(), list.length).set(list);
      const count = exports.record(algorithm, list.length);
      return { steps: words(exports.steps(), 3 * count).slice(), comparisons: exports.comparisons() };
    },
  };
}
