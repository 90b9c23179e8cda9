// The web page's speed in headless Chromium on localhost, as medians of 20 runs:
//  - from navigation until the first conversion can be typed (the page's "ready" mark);
//  - from a keystroke in the euro field until the markka field is written.
// Run in Debian 13 (see tools/web/test.sh), on a built site:
//   node bench/web/bench.mjs build-web/web/site
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../tests/web/server.mjs";
import { startBrowser } from "../../tests/web/browsers.mjs";

const runs = 20;
const [site] = process.argv.slice(2);
const profile = mkdtempSync(join(tmpdir(), "vaihtovakka-bench-"));
const server = await serve(site);
const browser = await startBrowser("chromium", profile);
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

try {
  const loads = [];
  const keystrokes = [];
  for (let run = 0; run < runs; run++) {
    await browser.goto(server.url);
    loads.push(await browser.evaluate(() => new Promise((resolve) => {
      const wait = () => {
        const [ready] = performance.getEntriesByName("ready");
        if (ready) resolve(ready.startTime); else setTimeout(wait, 5);
      };
      wait();
    })));
    await browser.evaluate(() => {
      const euro = document.getElementById("euro");
      const markka = document.getElementById("markka");
      euro.addEventListener("keydown", (event) => (window.pressed = event.timeStamp));
      // Added after the page's own handler, so it runs once the markka field is written.
      euro.addEventListener("input", () => {
        if (markka.value !== "") window.written = performance.now();
      });
    });
    await browser.type("#euro", "7");
    keystrokes.push(await browser.evaluate(() => window.written - window.pressed));
  }
  console.log(`navigation to the first conversion ready: median ${median(loads).toFixed(1)} ms ` +
              `of ${runs} (first ${loads[0].toFixed(1)} ms, before the service worker)`);
  console.log(`keystroke to the other field written: median ${median(keystrokes).toFixed(2)} ms of ${runs}`);
} finally {
  await browser.quit();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
