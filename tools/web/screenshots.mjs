// The README's pictures of the web page, from headless Chromium in Debian 13: the page after
// 500 is typed into the euro field at a phone's size (web-phone.png, 360 × 640) and at a
// desktop's (web-desktop.png, 800 × 300).
//   tools/screenshots.sh --web FOLDER SITE, which runs: node tools/web/screenshots.mjs SITE FOLDER
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../tests/web/server.mjs";
import { startBrowser } from "../../tests/web/browsers.mjs";

const [site, folder] = process.argv.slice(2);
mkdirSync(folder, { recursive: true });
const profile = mkdtempSync(join(tmpdir(), "vaihtovakka-screenshots-"));
const server = await serve(site);
const browser = await startBrowser("chromium", profile);
try {
  for (const [name, width, height] of [["web-phone", 360, 640], ["web-desktop", 800, 300]]) {
    await browser.driver.call("POST", "/window/rect", { width, height });
    await browser.goto(server.url);
    await browser.evaluate(() => new Promise((resolve) => {
      const wait = () => ("ready" in document.documentElement.dataset ? resolve() : setTimeout(wait, 20));
      wait();
    }));
    await browser.type("#euro", "500");
    // No caret in the picture: it blinks.
    await browser.evaluate(() => (document.getElementById("euro").style.caretColor = "transparent"));
    const picture = await browser.driver.call("GET", "/screenshot");
    writeFileSync(join(folder, `${name}.png`), Buffer.from(picture, "base64"));
  }
} finally {
  await browser.quit();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
