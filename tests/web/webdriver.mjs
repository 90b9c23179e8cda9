// The few W3C WebDriver commands the scenarios need, over HTTP to a driver program that
// this starts and ends: chromium-driver (chromedriver) or WebKitWebDriver.
import { spawn } from "node:child_process";
import { createServer } from "node:net";

const keys = {
  Backspace: "\uE003",
  Enter: "\uE007",
  Escape: "\uE00C",
  Tab: "\uE004",
  NumpadDecimal: "\uE028",
};
const control = "\uE009";
const elementKey = "element-6066-11e4-a52e-4f735466cecf";

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

export class WebDriver {
  static async start(program, capabilities, environment = {}) {
    const port = await freePort();
    const child = spawn(program, [`--port=${port}`], {
      stdio: ["ignore", "ignore", "inherit"],
      env: { ...process.env, ...environment },
    });
    const driver = new WebDriver(`http://127.0.0.1:${port}`, child);
    for (let attempt = 0; ; attempt++) {
      try {
        await driver.command("GET", "/status");
        break;
      } catch (error) {
        if (attempt > 100) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
    const session = await driver.command("POST", "/session", {
      capabilities: { alwaysMatch: capabilities },
    });
    driver.session = `/session/${session.sessionId}`;
    return driver;
  }

  constructor(base, child) {
    this.base = base;
    this.child = child;
  }

  async command(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(60000),
    });
    const reply = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${reply.value.message}`);
    return reply.value;
  }

  call(method, path, body) {
    return this.command(method, this.session + path, body);
  }

  async element(selector) {
    const found = await this.call("POST", "/element", { using: "css selector", value: selector });
    return found[elementKey];
  }

  goto(url) {
    return this.call("POST", "/url", { url });
  }

  // Runs a function's source with arguments in the page; a promise is awaited. An exception
  // in the page, thrown or rejected, throws here.
  async evaluate(source, ...args) {
    const result = await this.call("POST", "/execute/async", {
      script: `const done = arguments[arguments.length - 1];
        new Promise((resolve) => resolve((${source})(...Array.from(arguments).slice(0, -1)))).then(
          (value) => done({ value }), (error) => done({ error: String(error) }));`,
      args,
    });
    if ("error" in result) throw new Error(`in the page: ${result.error}`);
    return result.value;
  }

  async type(selector, text) {
    await this.call("POST", `/element/${await this.element(selector)}/value`, { text });
  }

  press(name) {
    const sequence =
      name === "SelectAll" ? [control, "a", control] : name === "Paste" ? [control, "v", control] : [keys[name]];
    const actions = [];
    const held = new Set();
    for (const key of sequence) {
      if (key === control && held.has(key)) {
        actions.push({ type: "keyUp", value: key });
        held.delete(key);
      } else if (key === control) {
        actions.push({ type: "keyDown", value: key });
        held.add(key);
      } else {
        actions.push({ type: "keyDown", value: key }, { type: "keyUp", value: key });
      }
    }
    return this.call("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
  }

  // Presses and releases the element's middle clicks times, with a mouse or a finger.
  async pointer(selector, clicks, pointerType = "mouse") {
    const origin = { [elementKey]: await this.element(selector) };
    const actions = [{ type: "pointerMove", origin, x: 0, y: 0 }];
    for (let click = 0; click < clicks; click++)
      actions.push({ type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 });
    await this.call("POST", "/actions", {
      actions: [{ type: "pointer", id: pointerType, parameters: { pointerType }, actions }],
    });
    await this.call("DELETE", "/actions");
  }

  click(selector) {
    return this.pointer(selector, 1);
  }

  doubleClick(selector) {
    return this.pointer(selector, 2);
  }

  doubleTap(selector) {
    return this.pointer(selector, 2, "touch");
  }

  async quit() {
    try {
      await this.call("DELETE", "");
    } finally {
      this.child.kill();
    }
  }
}
