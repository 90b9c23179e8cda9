// A host that does not serve converter.wasm: the page says in Finnish that the converter
// needs WebAssembly and what to try, and its fields stay disabled.
//   node no_wasm_test.mjs BROWSER SITE
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { strict as assert } from "node:assert";
import { serve } from "./server.mjs";
import { startBrowser, until } from "./browsers.mjs";

const [browserName, site] = process.argv.slice(2);
const folder = mkdtempSync(join(tmpdir(), "vaihtovakka-no-wasm-"));
const hosted = join(folder, "site");
cpSync(site, hosted, { recursive: true, filter: (path) => !path.endsWith("converter.wasm") });
const { texts } = await import(
  "data:text/javascript," + encodeURIComponent(readFileSync(join(site, "texts.js"), "utf8")));
const server = await serve(hosted);
const browser = await startBrowser(browserName, join(folder, "profile"));
try {
  await browser.goto(server.url);
  const shown = await until("the failure's text", () =>
    browser.evaluate(() => {
      const failure = document.getElementById("failure");
      return !failure.hidden && failure.textContent;
    }));
  assert.equal(shown, texts.noWebAssembly);
  assert.deepEqual(await browser.evaluate(() => [markka.disabled, euro.disabled]), [true, true]);
  console.log(`ok ${browserName}: without converter.wasm the page says so`);
} finally {
  await browser.quit();
  await server.close();
  rmSync(folder, { recursive: true, force: true });
}
