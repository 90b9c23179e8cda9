// The browsers the scenarios run in, each behind the same small interface: Chromium through
// chromium-driver and WebKitGTK through WebKitWebDriver (classic WebDriver), Firefox ESR
// through WebDriver BiDi (puppeteer-core, from the npm lockfile beside this file).
import { accessSync, constants } from "node:fs";
import { createRequire } from "node:module";
import { delimiter, join } from "node:path";
import { WebDriver } from "./webdriver.mjs";

// A program's path, found on PATH as a shell finds it, for the options that want a path.
function onPath(program) {
  for (const folder of (process.env.PATH ?? "").split(delimiter)) {
    try {
      accessSync(join(folder, program), constants.X_OK);
      return join(folder, program);
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${program} is not on PATH`);
}

const chromiumArguments = [
  "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--lang=fi-FI", "--accept-lang=fi-FI", "--window-size=1024,768",
];

// The WebDriver drivers: what the scenarios need beyond plain commands.
class WebDriverBrowser {
  constructor(driver) {
    this.driver = driver;
  }
  goto(url) {
    return this.driver.goto(url);
  }
  // Closes the page for a new, empty one, as a visitor who leaves and comes back does.
  async reopen() {
    const { handle } = await this.driver.call("POST", "/window/new", { type: "tab" });
    await this.driver.call("DELETE", "/window");
    await this.driver.call("POST", "/window", { handle });
  }
  evaluate(fn, ...args) {
    return this.driver.evaluate(fn.toString(), ...args);
  }
  type(selector, text) {
    return this.driver.type(selector, text);
  }
  // Runs a script's source in the page as the driver's own, which the page's policy against
  // eval does not stop.
  inject(source) {
    return this.driver.call("POST", "/execute/sync", { script: source, args: [] });
  }
  press(key) {
    return this.driver.press(key);
  }
  click(selector) {
    return this.driver.click(selector);
  }
  doubleClick(selector) {
    return this.driver.doubleClick(selector);
  }
  doubleTap(selector) {
    return this.driver.doubleTap(selector);
  }
  // The message window's own key: Enter on its button.
  dismissNotice() {
    return this.driver.press("Enter");
  }
  // What a paste into a text area of its own brings, the focus then put back.
  async readClipboard() {
    const focused = await this.evaluate(() => {
      const area = document.createElement("textarea");
      area.id = "paste";
      document.body.append(area);
      const focused = document.activeElement.id;
      area.focus();
      return focused;
    });
    await this.driver.press("Paste");
    return this.evaluate((focused) => {
      const area = document.getElementById("paste");
      area.remove();
      document.getElementById(focused).focus();
      return area.value;
    }, focused);
  }
  // The element's role and accessible name as the browser computes them.
  async accessible(selector) {
    const element = await this.driver.element(selector);
    return {
      role: await this.driver.call("GET", `/element/${element}/computedrole`),
      name: await this.driver.call("GET", `/element/${element}/computedlabel`),
    };
  }
  quit() {
    return this.driver.quit();
  }
}

const firefoxKeys = { SelectAll: ["Control", "a"], Paste: ["Control", "v"] };

// Firefox ESR through puppeteer-core's WebDriver BiDi; no browser is downloaded.
class FirefoxBrowser extends WebDriverBrowser {
  static async start(profile) {
    const puppeteer = createRequire(join(process.env.NPM_MODULES, "npm"))("puppeteer-core");
    const browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: onPath("firefox-esr"),
      headless: true,
      userDataDir: profile,

      extraPrefsFirefox: { "intl.accept_languages": "fi-FI" },
    });
    const [page] = await browser.pages();
    await page.setViewport({ width: 1024, height: 768 });
    return new FirefoxBrowser(browser, page);
  }
  constructor(browser, page) {
    super(null);
    this.browser = browser;
    this.page = page;
    this.driver = { press: (key) => this.press(key) };
  }
  goto(url) {
    return this.page.goto(url);
  }
  async reopen() {
    const page = await this.browser.newPage();
    await this.page.close();
    this.page = page;
  }
  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }
  type(selector, text) {
    return this.page.type(selector, text);
  }
  async inject(source) {
    await this.page.evaluate(source);
  }
  async press(key) {
    const [modifier, letter] = firefoxKeys[key] ?? [null, key];
    if (modifier) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(letter);
    if (modifier) await this.page.keyboard.up(modifier);
  }
  click(selector) {
    return this.page.click(selector);
  }
  // Keys reach the button of a headless Firefox's dialog without their default action: the
  // button is clicked instead.
  dismissNotice() {
    return this.page.click("#notice-ok");
  }
  doubleClick(selector) {
    return this.page.click(selector, { count: 2 });
  }
  // Firefox names no role or name over BiDi: the accessibility tree's search for the
  // expected ones must find this element.
  async accessible(selector, role, name) {
    const found = await this.page.$(`aria/${name}[role="${role}"]`);
    const same = found !== null && (await found.evaluate((element, selector) =>
      element === document.querySelector(selector), selector));
    return same ? { role, name } : { role: null, name: null };
  }
  quit() {
    return this.browser.close();
  }
}

// Asks check() every 100 ms until it answers truthily, for at most 5 s.
export async function until(what, check) {
  for (let attempt = 0; ; attempt++) {
    const value = await check();
    if (value) return value;
    if (attempt === 50) throw new Error(`waited in vain for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Opens the page at url and waits until an amount can be typed.
export async function loadPage(browser, url) {
  await browser.goto(url);
  await until("the page", () => browser.evaluate(() => "ready" in document.documentElement.dataset));
}

export async function startBrowser(name, profile) {
  switch (name) {
    case "chromium":
      return new WebDriverBrowser(
        await WebDriver.start("chromedriver", {
          browserName: "chrome",
          "goog:chromeOptions": {
            binary: onPath("chromium"),
            args: [...chromiumArguments, `--user-data-dir=${profile}`],
            prefs: { intl: { accept_languages: "fi-FI" } },
          },
        }),
      );
    case "webkit":
      return new WebDriverBrowser(
        await WebDriver.start(
          "WebKitWebDriver",
          {
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": {
              binary: process.env.MINIBROWSER,
              args: ["--automation"],
            },
          },
          { LANG: "fi_FI.UTF-8", LC_ALL: "fi_FI.UTF-8" },
        ),
      );
    case "firefox":
      return FirefoxBrowser.start(profile);
    default:
      throw new Error(`no browser ${name}`);
  }
}
