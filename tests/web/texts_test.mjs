// The page's texts (the site's texts.js) are the window's: its stored layout, its handlers'
// notices and information, and the failure message of a refused copy.
//   node texts_test.mjs SOURCES SITE NAME="VALUE"...
// The NAME="VALUE" pairs are the product's facts as the build gives them to the window.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { strict as assert } from "node:assert";

const [sources, site, ...definitions] = process.argv.slice(2);
const facts = Object.fromEntries(
  definitions.map((definition) => definition.match(/^(\w+)="(.*)"$/).slice(1)));
const read = (path) => readFileSync(join(sources, path), "utf8");
const { texts } = await import(
  "data:text/javascript," + encodeURIComponent(readFileSync(join(site, "texts.js"), "utf8")));

const layout = read("window/Unit1.ui");
const entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const decode = (text) => text.replace(/&(\w+);/g, (_, name) => entities[name]);
function property(widget, name) {
  const body = widget
    ? layout.match(new RegExp(`<widget class="\\w+" name="${widget}">([\\s\\S]*?)</widget>`))[1]
    : layout;
  return decode(body.match(new RegExp(`<property name="${name}"[^>]*>\\s*<string[^>]*>([^<]*)</string>`))[1]);
}

// The string literals of one of the window's handlers, in order, with the facts' macros.
const handlers = read("window/Unit1.cpp");
function literals(handler) {
  const body = handlers.match(new RegExp(`void TForm1::${handler}\\([^)]*\\) \\{([\\s\\S]*?)\\n\\}`))[1];
  return [...body.matchAll(/"((?:[^"\\]|\\.)*)"|\b(VAIHTOVAKKA_\w+)/g)].map((match) =>
    match[1] === undefined ? facts[match[2]] : match[1].replace(/\\r/g, "\r"));
}

assert.equal(texts.caption, property(null, "windowTitle"));
assert.equal(texts.markkaLabel, property("Label1", "text"));
assert.equal(texts.euroLabel, property("Label2", "text"));
assert.equal(texts.hint, property("Label3", "text"));
assert.equal(texts.markkaName, property("Edit1", "accessibleName"));
assert.equal(texts.markkaDescription, property("Edit1", "accessibleDescription"));
assert.equal(texts.euroName, property("Edit2", "accessibleName"));
assert.equal(texts.euroDescription, property("Edit2", "accessibleDescription"));
assert.deepEqual([texts.commaWord, texts.pointWord], literals("FormShow"));
assert.deepEqual([texts.euroNoticeStart, texts.euroNoticeEnd], literals("Edit2Change"));
assert.deepEqual([texts.markkaNotice], literals("Edit1Change"));
assert.deepEqual(texts.information, literals("FormClick").join("").split("\r"));
assert.equal(texts.title, facts[read("app/message_windows.cpp").match(/Title\[\] = (\w+);/)[1]]);
// The failure box ends the failure's text with a full stop.
assert.equal(texts.clipboardFailure, read("app/system_clipboard.cpp").match(/Exception\("([^"]*)"\)/)[1] + ".");
console.log("the page's texts are the window's");
