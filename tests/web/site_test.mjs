// What the site promises without a browser: a Content-Security-Policy of its own files and
// 'wasm-unsafe-eval' only, no inline script, no address of another origin, every file in
// the service worker's list (a second visit works offline), both themes at WCAG AA
// contrast, and the whole site within 150 KB gzipped (each file's size printed).
//   node site_test.mjs SITE
import { readFileSync, readdirSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { gzipSync } from "node:zlib";
import { strict as assert } from "node:assert";

const [site] = process.argv.slice(2);
const files = readdirSync(site, { recursive: true })
  .filter((file) => statSync(join(site, file)).isFile())
  .sort();
const text = (file) => readFileSync(join(site, file), "utf8");

const page = text("index.html");
assert.match(page, /<html lang="fi">/);
assert.match(page, /<title>[^<]+<\/title>/);
assert.match(page, /<meta name="description" content="[^"]+">/);
assert.match(page, /<noscript>/);
const policy = page.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
assert.deepEqual(policy.split("; ").sort(), [
  "base-uri 'none'", "default-src 'self'", "form-action 'none'", "object-src 'none'",
  "script-src 'self' 'wasm-unsafe-eval'"]);
for (const [, attributes] of page.matchAll(/<script([^>]*)>/g)) assert.match(attributes, / src="/);
assert.doesNotMatch(page, / on[a-z]+=/, "an inline event handler");

for (const file of files.filter((file) => /\.(html|js|css|webmanifest)$/.test(file)))
  assert.doesNotMatch(text(file), /\b(https?:)?\/\/[a-z0-9.-]+\.[a-z]{2,}/i, `${file} names another site`);

const cached = JSON.parse(text("sw.js").match(/const files = (\[[^\]]*\]);/)[1]);
assert.deepEqual([...cached].sort(), ["./", ...files.filter((file) => !["index.html", "sw.js"].includes(file))].sort());

// WCAG 2.2's contrast of two #rrggbb colours.
function contrast(first, second) {
  const luminance = (colour) => {
    const [red, green, blue] = [1, 3, 5].map((start) => {
      const channel = parseInt(colour.slice(start, start + 2), 16) / 255;
      return channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}
// The custom properties that each rule of a style sheet sets, by the rule's selector led by
// the at-rules it sits in.
function customProperties(css) {
  const rules = {};
  const open = [];
  for (const [, text, brace] of css.replace(/\/\*[^]*?\*\//g, "").matchAll(/([^{}]*)([{}])/g)) {
    if (brace === "{") {
      open.push(text.trim());
      continue;
    }
    for (const [, name, value] of text.matchAll(/--([a-z-]+):([^;]*);/g))
      (rules[open.join(" ")] ??= {})[name] = value.trim();
    open.pop();
  }
  return rules;
}
const rules = customProperties(text("style.css"));
for (const selector of [":root", "@media (prefers-color-scheme: dark) :root"]) {
  const colour = (name) => {
    const value = rules[selector]?.[name] ?? "";
    assert.match(value, /^#[0-9a-f]{6}$/, `${selector} sets no colour --${name}`);
    return value;
  };
  for (const [foreground, background] of [["text", "background"], ["text", "field"],
    ["markka", "field"], ["euro", "field"], ["focus", "background"], ["border", "field"]]) {
    const ratio = contrast(colour(foreground), colour(background));
    const needed = foreground === "focus" || foreground === "border" ? 3 : 4.5;
    assert.ok(ratio >= needed, `${foreground} on ${background}: ${ratio.toFixed(2)}`);
  }
}

let total = 0;
for (const file of files) {
  const size = gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
  total += size;
  console.log(`${String(size).padStart(7)} ${relative(".", file)}`);
}
console.log(`${String(total).padStart(7)} bytes gzipped in all`);
assert.ok(total <= 150 * 1024, "the site is over 150 KB gzipped");
