// The web page's speed in headless Chromium, as medians of 20 runs:
//  - the first visit, from navigation until the first conversion can be typed (the page's
//    "ready" mark), each in a fresh profile, beside a floor page: the same head with one
//    module script and one stylesheet and nothing else, its script marking "ready" at once.
//    The two alternate, on localhost and on a phone's network as Chromium emulates it
//    (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up), served with gzip as static hosts do;
//  - the second visit, served by the service worker with no network;
//  - from a keystroke in the euro field until the markka field is written.
// Run in Debian 13 (see tools/web/test.sh), on a built site:
//   node bench/web/bench.mjs build-web/web/site
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../tests/web/server.mjs";
import { startBrowser } from "../../tests/web/browsers.mjs";

const runs = 20;
const [site] = process.argv.slice(2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const networks = {
  localhost: null,
  phone: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
};
const offline = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };

// The floor page: the site's page with its links and scripts replaced by one stylesheet and
// one module script.
const floor = mkdtempSync(join(tmpdir(), "vaihtovakka-floor-"));
const page = readFileSync(join(site, "index.html"), "utf8");
writeFileSync(join(floor, "index.html"), page
  .replace(/<link [^>]*>\n|<script [^>]*><\/script>\n/g, "")
  .replace("</head>", '<link rel="stylesheet" href="style.css">\n<script type="module" src="floor.js"></script>\n</head>'));
copyFileSync(join(site, "style.css"), join(floor, "style.css"));
writeFileSync(join(floor, "floor.js"), 'document.documentElement.dataset.ready = "";\nperformance.mark("ready");\n');
const servers = { page: await serve(site), floor: await serve(floor) };

// The DevTools protocol's network emulation, which throttles every request only once the
// network domain is enabled.
async function emulate(browser, conditions) {
  const devtools = (cmd, params) => browser.driver.call("POST", "/goog/cdp/execute", { cmd, params });
  await devtools("Network.enable", {});
  await devtools("Network.emulateNetworkConditions", conditions);
}

// Navigates and waits for the "ready" mark: its time from navigation.
async function visit(browser, url) {
  await browser.goto(url);
  return browser.evaluate(() => new Promise((resolve) => {
    const wait = () => {
      const [ready] = performance.getEntriesByName("ready");
      if (ready) resolve(ready.startTime); else setTimeout(wait, 5);
    };
    wait();
  }));
}

async function keystroke(browser) {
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
  return browser.evaluate(() => window.written - window.pressed);
}

const times = {};
const note = (name, value) => (times[name] ??= []).push(value);
let wasmFetches = 0;

try {
  for (let run = 0; run < runs; run++) {
    for (const [network, conditions] of Object.entries(networks)) {
      // Which page goes first alternates from run to run.
      for (const which of run % 2 === 0 ? ["page", "floor"] : ["floor", "page"]) {
        const profile = mkdtempSync(join(tmpdir(), "vaihtovakka-bench-"));
        const browser = await startBrowser("chromium", profile);
        try {
          if (conditions) await emulate(browser, conditions);
          note(`${which} ${network}`, await visit(browser, servers[which].url));
          if (which !== "page") continue;
          // The page's one request for the WebAssembly, and when it was asked for.
          const wasm = await browser.evaluate(() =>
            performance.getEntriesByType("resource").filter((entry) => entry.name.endsWith("/converter.wasm"))
              .map((entry) => entry.startTime));
          wasmFetches = Math.max(wasmFetches, wasm.length);
          note(`wasm asked ${network}`, wasm[0]);
          if (network !== "localhost") continue;
          note("keystroke", await keystroke(browser));
          await browser.evaluate(() => navigator.serviceWorker.ready.then(() => true));
          await emulate(browser, offline);
          note("second visit", await visit(browser, servers.page.url));
          if (!(await browser.evaluate(() => navigator.serviceWorker.controller !== null)))
            throw new Error("the second visit did not come from the service worker");
        } finally {
          await browser.quit();
          rmSync(profile, { recursive: true, force: true });
        }
      }
    }
  }
  const ms = (name, digits = 0) => `${median(times[name]).toFixed(digits)} ms`;
  console.log(`First visit to the ready mark, medians of ${runs} fresh profiles, gzip:`);
  for (const network of Object.keys(networks)) {
    const ratio = median(times[`page ${network}`]) / median(times[`floor ${network}`]);
    console.log(`  ${network.padEnd(9)}  page ${ms(`page ${network}`).padStart(7)}  ` +
                `floor ${ms(`floor ${network}`).padStart(7)}  ${ratio.toFixed(2)}×  ` +
                `(converter.wasm asked for at ${ms(`wasm asked ${network}`)})`);
  }
  console.log(`converter.wasm fetched at most ${wasmFetches} time(s) in a visit`);
  console.log(`second visit, from the service worker with no network: median ${ms("second visit")} of ${runs}`);
  console.log(`keystroke to the other field written: median ${ms("keystroke", 2)} of ${runs}`);
} finally {
  for (const server of Object.values(servers)) await server.close();
  rmSync(floor, { recursive: true, force: true });
}
