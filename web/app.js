// The converter window's behaviour on a page: the field entered last converts into the
// other at every input, through the conversion library compiled to WebAssembly.
import loadConverter from "./converter.js";
import { texts } from "./texts.js";

const markka = document.getElementById("markka");
const euro = document.getElementById("euro");
const notice = document.getElementById("notice");
const noticeText = document.getElementById("notice-text");
const information = document.getElementById("information");
const copied = document.getElementById("copied");
const answer = document.getElementById("answer");

// How long typing must pause before a screen reader hears the answer, how long a copy's
// confirmation stays, and the longest gap between the taps of a double tap.
const answerPauseMs = 1000;
const copiedShownMs = 3000;
const doubleTapMs = 500;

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

// The answer, with its unit, once typing pauses: a screen reader hears the amount that the
// other field took, not every keystroke's.
let answerTimer;
function sayAnswer(text) {
  clearTimeout(answerTimer);
  // Emptied first, so that the same answer again is heard again.
  answer.textContent = "";
  if (text !== null) answerTimer = setTimeout(() => (answer.textContent = text), answerPauseMs);
}

// The message window: modal, it takes the keyboard and gives it back when dismissed.
function showNotice(text) {
  sayAnswer(null);
  const focused = document.activeElement;
  noticeText.textContent = text;
  notice.showModal();
  notice.addEventListener("close", () => focused?.focus(), { once: true });
}

function showInformation() {
  showNotice(texts.information.join("\n"));
}

function follow(source, target, sourceIsMarkka) {
  if (source.value === "") {
    target.value = "";
    sayAnswer(null);
    return;
  }
  if (markkaActive !== sourceIsMarkka) return;
  const amount = convert(source.value, sourceIsMarkka);
  if (amount !== null) {
    if (target.value !== amount) target.value = amount;
    sayAnswer(`${amount} ${sourceIsMarkka ? texts.euroLabel : texts.markkaLabel}`);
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

// A copy is confirmed for a while, seen and heard.
let copiedTimer;
async function copy(field) {
  const text = field.value;
  clearTimeout(copiedTimer);
  copied.textContent = "";
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    showNotice(texts.clipboardFailure);
    return;
  }
  copied.textContent = texts.copied + text;
  copiedTimer = setTimeout(() => (copied.textContent = ""), copiedShownMs);
}

// A field copies on a double click and, on a touch screen, on a double tap, which touch
// browsers do not make a double click of; a double click that a touch made is left to the
// taps.
function copyOnDoubleClickOrTap(field) {
  let lastPointer = "mouse";
  let lastTap = -Infinity;
  field.addEventListener("pointerdown", (event) => (lastPointer = event.pointerType));
  field.addEventListener("dblclick", () => lastPointer !== "touch" && copy(field));
  field.addEventListener("pointerup", (event) => {
    if (event.pointerType !== "touch") return;
    if (event.timeStamp - lastTap > doubleTapMs) {
      lastTap = event.timeStamp;
      return;
    }
    lastTap = -Infinity;
    copy(field);
  });
}

function showTexts() {
  document.getElementById("caption").textContent = texts.caption;
  document.getElementById("markka-label").textContent = texts.markkaLabel;
  document.getElementById("euro-label").textContent = texts.euroLabel;
  document.getElementById("hint").textContent = texts.hint;
  document.getElementById("markka-description").textContent = texts.markkaDescription;
  document.getElementById("euro-description").textContent = texts.euroDescription;
  information.textContent = texts.informationButton;
  // The name holds the visible label, as speech input users say it.
  markka.setAttribute("aria-label", `${texts.markkaName} (${texts.markkaLabel})`);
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
    copyOnDoubleClickOrTap(field);
  }
  const background = document.getElementById("background");
  // A click counts when pressed and released on the same background or label; the press
  // keeps the focus in its field, as in the window.
  let pressed = null;
  background.addEventListener("mousedown", (event) => {
    if ([markka, euro, information].includes(event.target)) return;
    event.preventDefault();
    pressed = event.button === 0 ? event.target : null;
  });
  background.addEventListener("click", (event) => {
    const clicked = event.button === 0 && event.target === pressed;
    pressed = null;
    if (clicked) showInformation();
  });
  information.addEventListener("click", showInformation);
  window.addEventListener("languagechange", followLanguage);
}

async function start() {
  // The WebAssembly compiles while the page shows its texts and reads its language, whose
  // first use of Intl takes tens of milliseconds. A browser without WebAssembly fails the
  // loader at once: that failure comes as a rejection too.
  const loading = (async () => loadConverter())();
  showTexts();
  separator = languageSeparator();
  try {
    converter = await loading;
  } catch (error) {
    // A missing or blocked converter.wasm, or a browser without WebAssembly: the fields
    // stay disabled, and the page says why.
    const failure = document.getElementById("failure");
    failure.textContent = texts.noWebAssembly;
    failure.hidden = false;
    console.error(error);
    return;
  }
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
