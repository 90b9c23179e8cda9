// The WebAssembly build gives the native build's answers, to the bit: every text that the
// conversion library's tests use, and every cent up to 1 000 (both directions, both
// separators).
// It runs the tests' build of the page's binding: the same sources, built for Node, with the
// last value's bytes.
//   node wasm_native_test.mjs CONVERTER_JS NATIVE_REFERENCE CONVERSION_TESTS_FOLDER
import { readFileSync, readdirSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [converterModule, native, testsFolder] = process.argv.slice(2);
const { default: loadConverter } = await import(pathToFileURL(converterModule));
const converter = await loadConverter();

// The C++ string literals of the tests, as bytes (one character a byte).
const escapes = { n: "\n", t: "\t", r: "\r", 0: "\0", '"': '"', "\\": "\\", "'": "'" };
const texts = new Set();
for (const file of readdirSync(testsFolder).filter((name) => name.endsWith(".cpp"))) {
  const source = readFileSync(join(testsFolder, file), "latin1");
  for (const [, literal] of source.matchAll(/"((?:[^"\\\n]|\\.)*)"/g))
    texts.add(literal.replace(/\\(x[0-9a-fA-F]{2}|.)/g, (_, escape) =>
      escape[0] === "x" ? String.fromCharCode(parseInt(escape.slice(1), 16)) : escapes[escape] ?? escape));
}
for (let cents = 0; cents <= 100000; cents++)
  texts.add(`${Math.floor(cents / 100)},${String(cents % 100).padStart(2, "0")}`);
const cases = [];
for (const text of texts) {
  if (/[\n\r\0]/.test(text)) continue;
  for (const separator of [",", "."])
    for (const direction of ["m", "e"])
      cases.push(separator + direction + (separator === "." ? text.replaceAll(",", ".") : text));
}

const expected = execFileSync(native, {
  input: Buffer.from(cases.join("\n") + "\n", "latin1"),
  maxBuffer: 1 << 30,
}).toString("latin1").split("\n");

const heap = () => converter.HEAPU8;
let failures = 0;
cases.forEach((line, index) => {
  converter._SetSeparator(line.charCodeAt(0));
  const input = converter._AmountInput(line.length - 2);
  for (let position = 2; position < line.length; position++)
    heap()[input + position - 2] = line.charCodeAt(position);
  let output = converter._ConvertAmount(line[1] === "m");
  let answer = "-";
  if (output !== 0) {
    const bytes = converter._LastValueBytes();
    answer = [...heap().subarray(bytes, bytes + 10)].map((byte) => byte.toString(16).padStart(2, "0")).join("") + " ";
    while (heap()[output] !== 0) answer += String.fromCharCode(heap()[output++]);
  }
  if (answer !== expected[index] && failures++ < 20)
    console.log(`${JSON.stringify(line)}: wasm ${answer}, native ${expected[index]}`);
});
console.log(`${cases.length} conversions, ${failures} differ`);
process.exit(failures === 0 ? 0 : 1);
