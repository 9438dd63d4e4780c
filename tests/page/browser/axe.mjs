// axe-core, the accessibility checker the tests run inside the page: one pinned release
// from the npm registry, fetched once into the build folder and checked against its
// published hash every time before it runs.
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gunzipSync } from "node:zlib";

export const AxeVersion = "4.14.1";
// the registry's "dist.integrity" of that release (https://registry.npmjs.org/axe-core/4.14.1)
const AxeIntegrity = "sha512-FHfa+lmNjQZfJz1q8wKqIDwC6DExcHt/pkjNQb09a3NPjCKg2rhu5qb2S4r76ASyFNNtuFooJpZe37OgudVGtQ==";
const AxeUrl = `https://registry.npmjs.org/axe-core/-/axe-core-${AxeVersion}.tgz`;

function integrityOf(bytes) {
    return "sha512-" + createHash("sha512").update(bytes).digest("base64");
}

// The text of axe.min.js from the pinned release. The tarball is kept in `cache`
// (SORTDEMO_BROWSER_CACHE, else a folder in the system's temporary one).
export async function axeSource(cache = process.env.SORTDEMO_BROWSER_CACHE || join(tmpdir(), "sortdemo-browser-cache")) {
    const kept = join(cache, `axe-core-${AxeVersion}.tgz`);
    let tarball;
    if (existsSync(kept)) {
        tarball = readFileSync(kept);
    } else {
        try {
            const response = await fetch(AxeUrl);
            if (!response.ok)
                throw new Error("HTTP " + response.status);
            tarball = Buffer.from(await response.arrayBuffer());
        } catch (error) {
            throw new Error(`axe-core could not be fetched from ${AxeUrl} (${error.cause?.message ?? error.message}). `
                            + `Download that file and put it at ${kept}; the accessibility tests need it.`);
        }
        if (integrityOf(tarball) === AxeIntegrity) {
            mkdirSync(cache, { recursive: true });
            // written under another name first: two tests may fetch at once
            const part = kept + "." + process.pid;
            writeFileSync(part, tarball);
            renameSync(part, kept);
        }
    }
    const found = integrityOf(tarball);
    if (found !== AxeIntegrity)
        throw new Error(`${AxeUrl} (or ${kept}) is not the pinned release: its hash is ${found}, not ${AxeIntegrity}. `
                        + `Delete ${kept} and fetch the file again.`);
    return fileInTar(gunzipSync(tarball), "package/axe.min.js").toString("utf8");
}

// One file's content from a ustar archive: 512-byte blocks, each file a header block (its
// name at 0, its prefix at 345, its size in octal at 124) followed by its data.
function fileInTar(tar, wanted) {
    for (let at = 0; at + 512 <= tar.length;) {
        const header = tar.subarray(at, at + 512);
        const field = (start, length) => header.subarray(start, start + length).toString("utf8").replace(/\0.*$/s, "");
        const name = field(0, 100);
        if (name === "")
            break;
        const prefix = field(345, 155);
        const size = parseInt(field(124, 12).trim() || "0", 8);
        if ((prefix ? prefix + "/" + name : name) === wanted)
            return tar.subarray(at + 512, at + 512 + size);
        at += 512 + Math.ceil(size / 512) * 512;
    }
    throw new Error(wanted + " is not in the axe-core package");
}

// The violations axe finds in the page as it stands, checked by the rules of WCAG 2.0,
// 2.1 and 2.2 at levels A and AA and by axe's best practices.
export async function axeViolations(page, source) {
    await page.evaluate(source + "\n;true");
    return page.evaluate(async () => {
        const results = await window.axe.run(document, {
            runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"] },
            resultTypes: ["violations"],
        });
        return results.violations.map(violation => ({
            id: violation.id,
            help: violation.help,
            nodes: violation.nodes.map(node => node.target.join(" ") + ": " + node.failureSummary.replace(/\s+/g, " ")),
        }));
    });
}
