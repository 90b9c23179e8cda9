// The page as an installed app: Chromium finds nothing that stops it being installed, and a
// returning visitor gets a new release. Release A is visited; then the host's files are
// replaced by release B, a rebuild after a one-line change to the page and one to its
// script. Within a few visits the page runs B, no visit ever runs a mix of A's and B's
// files, and a cache that another app keeps on the same origin survives.
//   node app_test.mjs BROWSER SITE SOURCE_DIR
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { strict as assert } from "node:assert";
import { serve } from "./server.mjs";
import { loadPage, startBrowser, until } from "./browsers.mjs";

const [browserName, site, source] = process.argv.slice(2);
const folder = mkdtempSync(join(tmpdir(), "vaihtovakka-app-"));
const hosted = join(folder, "site");
cpSync(site, hosted, { recursive: true });
const server = await serve(hosted);
const browser = await startBrowser(browserName, join(folder, "profile"));

// Which release the page runs, as its HTML and its script say: A, B or a mix.
const release = () =>
  browser.evaluate(() =>
    [document.querySelector('meta[name="release"]')?.content ?? "A", document.documentElement.dataset.release ?? "A"].join(""));

try {
  await loadPage(browser, server.url);
  // What the page's code throws or rejects with fails the check that met it, in every browser.
  await assert.rejects(
    until("a seeded fault", () => browser.evaluate(() => Promise.reject(new Error("a seeded fault")))),
    /a seeded fault/,
  );
  await assert.rejects(
    until("a seeded fault", () => browser.evaluate(() => { throw new Error("a seeded fault"); })),
    /a seeded fault/,
  );
  await until("the service worker", () => browser.evaluate(() => navigator.serviceWorker.controller !== null));
  if (browserName === "chromium") {
    const { installabilityErrors } = await browser.driver.call("POST", "/goog/cdp/execute", {
      cmd: "Page.getInstallabilityErrors",
      params: {},
    });
    assert.deepEqual(installabilityErrors, []);
  }
  await browser.evaluate(async () => {
    const cache = await caches.open("another app");
    await cache.put("another-app.txt", new Response("kept"));
  });
  assert.equal(await release(), "AA");

  const page = join(hosted, "index.html");
  writeFileSync(page, readFileSync(page, "utf8").replace("<head>", '<head>\n<meta name="release" content="B">'));
  appendFileSync(join(hosted, "app.js"), 'document.documentElement.dataset.release = "B";\n');
  execFileSync("python3", [join(source, "web", "service_worker.py"), join(source, "web", "sw.js.in"), hosted]);

  // The visitor stays on each visit until the worker has looked for a new release and
  // installed it, then leaves, and comes back a second later in a new page, so that a new
  // worker waiting for the old release's pages to end has taken over.
  const seen = [];
  for (let visit = 0; visit < 4 && seen.at(-1) !== "BB"; visit++) {
    await browser.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing;
      if (worker)
        await new Promise((resolve) => worker.addEventListener("statechange", () => worker.state !== "installing" && resolve()));
    });
    await browser.reopen();
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await loadPage(browser, server.url);
    seen.push(await release());
  }
  assert.ok(seen.every((visit) => visit === "AA" || visit === "BB"), `the visits ran ${seen}`);
  assert.equal(seen.at(-1), "BB", `the visits ran ${seen}`);

  // The other app's cache is still there. Its entry is not asked for: WebKitGTK 2.52's
  // automation empties a cache that a page since closed filled.
  const names = await browser.evaluate(() => caches.keys());
  assert.equal(names.length, 2, `the caches are ${names}`);
  assert.ok(names.includes("another app"), `the caches are ${names}`);
  console.log(`ok ${browserName}: installable, release B after ${seen.length} visits (${seen}), the other app's cache kept`);
} finally {
  await browser.quit();
  await server.close();
  rmSync(folder, { recursive: true, force: true });
}
