// The converter window's behaviour on a page: the field entered last converts into the
// other at every input, through the conversion library compiled to WebAssembly.
import loadConverter from "./converter.js";
import { texts } from "./texts.js";

const markka = document.getElementById("markka");
const euro = document.getElementById("euro");
const notice = document.getElementById("notice");
const noticeText = document.getElementById("notice-text");

let converter;
let separator = ".";
// True while the markka field is the field entered last.
let markkaActive = false;

// The decimal separator of the browser's first language: a comma or, for any other, a point.
// A language that is no language tag (WebKit in the C locale says "C") takes Intl's default.
function languageSeparator() {
  let format;
  try {
    format = new Intl.NumberFormat(navigator.languages[0]);
  } catch {
    format = new Intl.NumberFormat();
  }
  const parts = format.formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value === "," ? "," : ".";
}

function followLanguage() {
  separator = languageSeparator();
  converter._SetSeparator(separator.charCodeAt(0));
}

// The window's chain on the text's bytes: a Latin-1 character is its own byte, any other a
// byte that no amount accepts. Returns null when the text does not convert.
function convert(text, markkaToEuro) {
  const input = converter._AmountInput(text.length);
  for (let index = 0; index < text.length; index++) {
    const unit = text.charCodeAt(index);
    converter.HEAPU8[input + index] = unit <= 0xff ? unit : 0x7f;
  }
  let output = converter._ConvertAmount(markkaToEuro);
  if (output === 0) return null;
  let result = "";
  while (converter.HEAPU8[output] !== 0) result += String.fromCharCode(converter.HEAPU8[output++]);
  return result;
}

// The message window: modal, it takes the keyboard and gives it back when dismissed.
function showNotice(text) {
  const focused = document.activeElement;
  noticeText.textContent = text;
  notice.showModal();
  notice.addEventListener("close", () => focused?.focus(), { once: true });
}

function follow(source, target, sourceIsMarkka) {
  if (source.value === "") {
    target.value = "";
    return;
  }
  if (markkaActive !== sourceIsMarkka) return;
  const amount = convert(source.value, sourceIsMarkka);
  if (amount !== null) {
    if (target.value !== amount) target.value = amount;
  } else if (sourceIsMarkka) {
    showNotice(texts.markkaNotice);
  } else {
    const word = separator === "," ? texts.commaWord : texts.pointWord;
    showNotice(texts.euroNoticeStart + word + texts.euroNoticeEnd);
  }
}

// The keypad's decimal key types the separator in use, whatever its own character.
function typeKeypadSeparator(event) {
  if (event.code !== "NumpadDecimal" || ![".", ","].includes(event.key)) return;
  if (event.key === separator) return;
  event.preventDefault();
  const field = event.target;
  field.setRangeText(separator, field.selectionStart, field.selectionEnd, "end");
  field.dispatchEvent(new InputEvent("input", { inputType: "insertText", data: separator }));
}

async function copy(field) {
  try {
    await navigator.clipboard.writeText(field.value);
  } catch {
    showNotice(texts.clipboardFailure);
  }
}

function showTexts() {
  document.getElementById("caption").textContent = texts.caption;
  document.getElementById("markka-label").textContent = texts.markkaLabel;
  document.getElementById("euro-label").textContent = texts.euroLabel;
  document.getElementById("hint").textContent = texts.hint;
  document.getElementById("markka-description").textContent = texts.markkaDescription;
  document.getElementById("euro-description").textContent = texts.euroDescription;
  markka.setAttribute("aria-label", texts.markkaName);
  euro.setAttribute("aria-label", texts.euroName);
}

function wire() {
  // Typing into a field enters it too: a window without the system's focus (a headless
  // browser, for one) sends its fields no focus event.
  for (const event of ["focus", "beforeinput"]) {
    markka.addEventListener(event, () => (markkaActive = true));
    euro.addEventListener(event, () => (markkaActive = false));
  }
  markka.addEventListener("input", () => follow(markka, euro, true));
  euro.addEventListener("input", () => follow(euro, markka, false));
  for (const field of [markka, euro]) {
    field.addEventListener("keydown", typeKeypadSeparator);
    field.addEventListener("dblclick", () => copy(field));
  }
  const background = document.getElementById("background");
  // A click counts when pressed and released on the same background or label; the press
  // keeps the focus in its field, as in the window.
  let pressed = null;
  background.addEventListener("mousedown", (event) => {
    if (event.target === markka || event.target === euro) return;
    event.preventDefault();
    pressed = event.button === 0 ? event.target : null;
  });
  background.addEventListener("click", (event) => {
    const clicked = event.button === 0 && event.target === pressed;
    pressed = null;
    if (clicked) showNotice(texts.information.join("\n"));
  });
  window.addEventListener("languagechange", followLanguage);
}

async function start() {
  // The WebAssembly compiles while the page shows its texts and reads its language, whose
  // first use of Intl takes tens of milliseconds.
  const loading = loadConverter();
  showTexts();
  separator = languageSeparator();
  converter = await loading;
  converter._SetSeparator(separator.charCodeAt(0));
  wire();
  markka.disabled = euro.disabled = false;
  markkaActive = false;
  euro.focus();
  document.documentElement.dataset.ready = "";
  performance.mark("ready");
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
}

start();
