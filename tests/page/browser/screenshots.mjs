// Pictures of the page in the middle of a run at the window sizes it is made for: a small
// laptop, a common laptop, a full-HD projector and a phone. For looking at, not a test.
//
//   node tests/page/browser/screenshots.mjs [page.html] [folder] [address]
//
// The page defaults to $SORTDEMO_PAGE, else build/page/schritt-fuer-schritt.html; the
// pictures go to the folder (default build/page/screenshots) as page-WxH.png, with
// page-WxH-full.png beside where the page is longer than the window. The address (what
// follows "#") defaults to sortbench's list of seed 42, where QuickSort is done and the
// others are at work.
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Browser } from "./cdp.mjs";

const page = process.argv[2] || process.env.SORTDEMO_PAGE || "build/page/schritt-fuer-schritt.html";
const folder = process.argv[3] || "build/page/screenshots";
const Sizes = [[1024, 768], [1280, 800], [1920, 1080], [390, 844]];
const Address = process.argv[4] || "shape=random&size=100&seed=42&step=1700";
if (!existsSync(page)) {
    console.error("no page at " + page + ": build the target page, or name the page");
    process.exit(1);
}
mkdirSync(folder, { recursive: true });

const browser = await Browser.launch();
try {
    for (const [width, height] of Sizes) {
        const tab = await browser.newPage({ width, height });
        await tab.open(page, Address);
        await tab.waitFor(() => [...document.querySelectorAll("#panels canvas")].every(canvas => canvas.width > 0)
                                && document.querySelectorAll("#panels canvas").length > 0, { what: "the panels" });
        // a frame for the plots the resize observers drew
        await tab.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const name = join(folder, `page-${width}x${height}.png`);
        writeFileSync(name, await tab.screenshot());
        const full = await tab.evaluate(() => document.documentElement.scrollHeight);
        let written = name;
        if (full > height) {
            const { data } = await tab.send("Page.captureScreenshot", {
                format: "png", captureBeyondViewport: true, clip: { x: 0, y: 0, width, height: full, scale: 1 },
            });
            writeFileSync(join(folder, `page-${width}x${height}-full.png`), Buffer.from(data, "base64"));
            written += ` (and the whole page, ${full} px high)`;
        }
        if (tab.errors.length > 0)
            console.error(tab.errors.join("\n"));
        console.log(written);
        await tab.close();
    }
} finally {
    await browser.close();
}
