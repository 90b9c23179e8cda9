// Runs the scenario table (scenarios.json) in one browser against the built site.
//   node run_scenarios.mjs BROWSER SITE      BROWSER: chromium, webkit or firefox
import { readFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { strict as assert } from "node:assert";
import { serve } from "./server.mjs";
import { loadPage, startBrowser, until } from "./browsers.mjs";

const [browserName, site] = process.argv.slice(2);
const { scenarios } = JSON.parse(readFileSync(new URL("scenarios.json", import.meta.url)));
const texts = readFileSync(join(site, "texts.js"), "utf8");
const information = JSON.parse(texts.match(/information: (\[[^\]]*\])/)[1].replace(/,\s*\]/, "]"));

const axeSource = readFileSync(join(process.env.NPM_MODULES, "axe-core", "axe.min.js"), "utf8");
const profile = mkdtempSync(join(tmpdir(), "vaihtovakka-web-"));
let server = await serve(site);
const browser = await startBrowser(browserName, profile);
const page = (selector) => (/^[a-z-]+$/.test(selector) ? `#${selector}` : selector);

const load = () => loadPage(browser, server.url);

const steps = {
  async type(field, text) {
    await browser.type(page(field), text);
  },
  async press(key) {
    await browser.press(key);
  },
  async click(target) {
    await browser.click(page(target));
  },
  async doubleClick(target) {
    await browser.doubleClick(page(target));
  },
  async doubleTap(target) {
    await browser.doubleTap(page(target));
  },
  // What a live region says from here on: each text it takes, in order.
  async listen(target) {
    await browser.evaluate((selector) => {
      const region = document.querySelector(selector);
      window.heard = [];
      new MutationObserver(() => region.textContent && window.heard.push(region.textContent)).observe(region,
        { childList: true, characterData: true, subtree: true });
    }, page(target));
  },
  // The live region has said the expected texts and, a while later, nothing more.
  async heard(...expected) {
    await until("the live region", () => browser.evaluate((count) => window.heard.length >= count, expected.length));
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.deepEqual(await browser.evaluate(() => window.heard), expected);
  },
  async fields(markka, euro) {
    const values = await browser.evaluate(() => [markka.value, euro.value].join("\n"));
    assert.deepEqual(values.split("\n"), [markka, euro]);
  },
  async focused(field) {
    assert.equal(await browser.evaluate(() => document.activeElement.id), field);
  },
  async separator(expected) {
    const typed = await browser.evaluate(() =>
      new Intl.NumberFormat(navigator.languages[0]).formatToParts(1.5).find((part) => part.type === "decimal").value);
    assert.equal(typed, expected);
  },
  async language(language) {
    await browser.evaluate((language) => {
      Object.defineProperty(Navigator.prototype, "languages", { configurable: true, get: () => [language] });
      window.dispatchEvent(new Event("languagechange"));
    }, language);
  },
  async notice(text, returnsTo) {
    const expected = text === "$information" ? information.join("\n") : text;
    const shown = await until("the notice", () =>
      browser.evaluate(() => notice.open && notice.contains(document.activeElement) && noticeText.textContent));
    assert.equal(shown, expected);
    await browser.dismissNotice();
    await until("the notice's end", () => browser.evaluate(() => !notice.open));
    await steps.focused(returnsTo);
  },
  async noNotice() {
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await browser.evaluate(() => notice.open), false);
  },
  async clipboard(expected) {
    assert.equal(await browser.readClipboard(), expected);
  },
  async refuseClipboard() {
    await browser.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException("refused", "NotAllowedError"));
    });
  },
  async accessible(target, role, name) {
    assert.deepEqual(await browser.accessible(page(target), role, name), { role, name });
  },
  // The page in a frame of a phone's width (a browser window may not get that narrow): no
  // sideways scrolling, with a long amount in the euro field, and touch targets of at least
  // minimum px.
  async narrow(width, amount, minimum) {
    const [pageWidth, sizes] = await browser.evaluate(async (width, amount) => {
      const frame = document.createElement("iframe");
      frame.style.cssText = `width: ${width}px; height: 640px; border: 0`;
      frame.src = location.href;
      document.body.prepend(frame);
      const page = await new Promise((resolve) => {
        const wait = () =>
          "ready" in (frame.contentDocument?.documentElement.dataset ?? {}) ? resolve(frame.contentDocument) : setTimeout(wait, 50);
        wait();
      });
      const euro = page.getElementById("euro");
      euro.value = amount;
      euro.dispatchEvent(new Event("input"));
      const sizes = [...page.querySelectorAll("input, .label, #hint, #information")].map((element) => {
        const box = element.getBoundingClientRect();
        return [element.id || element.className, Math.round(box.width), Math.round(box.height)];
      });
      return [page.documentElement.scrollWidth, sizes];
    }, width, amount);
    assert.ok(pageWidth <= width, `page ${pageWidth} px wide in a ${width} px frame`);
    for (const [target, targetWidth, height] of sizes)
      assert.ok(targetWidth >= minimum && height >= minimum, `${target}: ${targetWidth}x${height}`);
  },
  // axe-core's rules, WCAG 2.2 AA and best practice, find nothing on the page as it is.
  async axe() {
    await browser.inject(axeSource);
    const violations = await browser.evaluate(async () => {
      const results = await window.axe.run(document);
      return results.violations.map((violation) => `${violation.id}: ${violation.help}`);
    });
    assert.deepEqual(violations, []);
  },
  async offline() {
    await until("the service worker", () => browser.evaluate(() => navigator.serviceWorker.controller !== null ||
      navigator.serviceWorker.ready.then(() => false)));
    await server.close();
    await load();
  },
};

const only = process.env.SCENARIO;
let failures = 0;
try {
  for (const scenario of scenarios) {
    if (only && scenario.name !== only) continue;
    if (scenario.browsers && !scenario.browsers.includes(browserName)) {
      console.log(`skipped ${scenario.name}: only in ${scenario.browsers}`);
      continue;
    }
    try {
      await load();
      // The page's globals are its elements' ids: notice, noticeText (notice-text).
      await browser.evaluate(() => { window.noticeText = document.getElementById("notice-text"); });
      for (const [step, ...args] of scenario.steps) await steps[step](...args);
      console.log(`ok ${scenario.name}`);
    } catch (error) {
      failures++;
      console.log(`FAIL ${scenario.name}: ${error.message}`);
    }
    if (scenario.steps.some(([step]) => step === "offline")) server = await serve(site);
  }
} finally {
  await browser.quit();
  rmSync(profile, { recursive: true, force: true });
  await server.close();
}
process.exit(failures === 0 ? 0 : 1);
