// Measures how smoothly the page plays: 200 descending values, all five procedures, at the
// fastest speed in headless Chromium at 1280×800, for about ten seconds. Prints the gaps
// between animation frames as the page saw them. A measurement to run by hand, not a test:
// the figures depend on the machine and on what else it does.
//
//   node tests/page/browser/frames.mjs [page.html] [seconds]
//
// The page defaults to $SORTDEMO_PAGE, else build/page/schritt-fuer-schritt.html.
import { existsSync } from "node:fs";
import { cpus, loadavg } from "node:os";
import { Browser } from "./cdp.mjs";

const page = process.argv[2] || process.env.SORTDEMO_PAGE || "build/page/schritt-fuer-schritt.html";
const seconds = Number(process.argv[3] || 10);
const Late = 25; // ms: a frame gap longer than this is a missed frame at 60 Hz and then some
if (!existsSync(page)) {
    console.error("no page at " + page + ": build the target page, or name the page");
    process.exit(1);
}

// Frame gaps (ms) the page sees while `during` runs in Node.
async function frameGaps(tab, during) {
    await tab.evaluate(() => {
        // a loop of its own each time: one left from before stops at its next frame
        const gaps = window.frameGaps = [];
        let last = performance.now();
        const frame = now => {
            if (window.frameGaps !== gaps)
                return;
            gaps.push(now - last);
            last = now;
            requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
    });
    await during();
    return tab.evaluate(() => {
        const gaps = window.frameGaps;
        window.frameGaps = null;
        return gaps.slice(1);
    });
}

function describe(gaps) {
    const sorted = [...gaps].sort((a, b) => a - b);
    const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
    const late = gaps.filter(gap => gap > Late).length;
    return `${gaps.length} frames, ${(100 * late / gaps.length).toFixed(1)} % later than ${Late} ms; `
           + `median ${at(0.5).toFixed(1)} ms, 95th percentile ${at(0.95).toFixed(1)} ms, longest ${sorted[sorted.length - 1].toFixed(1)} ms`;
}

const metric = (metrics, name) => metrics.find(entry => entry.name === name)?.value ?? 0;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

const browser = await Browser.launch();
try {
    const tab = await browser.newPage({ width: 1280, height: 800 });
    await tab.send("Performance.enable");
    await tab.open(page, "shape=descending&size=200&seed=1&step=0");
    await tab.waitFor(() => document.querySelectorAll("#panels canvas").length === 5
                            && [...document.querySelectorAll("#panels canvas")].every(canvas => canvas.width > 0),
                      { what: "the five panels" });
    await tab.evaluate(() => {
        const speed = document.getElementById("speed");
        speed.value = speed.max;
        speed.dispatchEvent(new Event("input", { bubbles: true }));
    });
    const speedText = await tab.evaluate(() => document.getElementById("speed-text")?.textContent ?? "");

    const idle = await frameGaps(tab, () => sleep(2000));

    const before = (await tab.send("Performance.getMetrics")).metrics;
    let playedSteps = 0;
    const playing = await frameGaps(tab, async () => {
        await tab.evaluate(() => document.getElementById("play").click());
        await sleep(seconds * 1000);
        playedSteps = await tab.evaluate(() => Number(document.getElementById("position").value));
        await tab.evaluate(() => { if (document.getElementById("play").textContent !== "Abspielen") document.getElementById("play").click(); });
    });
    const after = (await tab.send("Performance.getMetrics")).metrics;
    const perFrame = name => ((metric(after, name) - metric(before, name)) * 1000 / playing.length).toFixed(2);

    console.log(`Chromium, 1280×800, 200 descending values, five procedures, speed ${speedText}, ${seconds} s`);
    console.log(`machine: ${cpus().length} cores, load ${loadavg().map(load => load.toFixed(2)).join(" ")}`);
    console.log("idle:    " + describe(idle));
    console.log("playing: " + describe(playing));
    console.log(`steps played: ${playedSteps} (${Math.round(playedSteps / seconds)} a second)`);
    console.log(`per frame: script ${perFrame("ScriptDuration")} ms, style ${perFrame("RecalcStyleDuration")} ms, `
                + `layout ${perFrame("LayoutDuration")} ms, all tasks ${perFrame("TaskDuration")} ms`);
} finally {
    await browser.close();
}
