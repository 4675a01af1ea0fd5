// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page end to end in one browser, once with an Italian and once with an
// English browser language: it loads, "Calcola" designs the worked example,
// the verification runs on the design and on a typed circuit, a refusal
// shows its box (copied with Ctrl+C, closed with OK), a plot window opens
// and reads out under the mouse, a result is copied by double-click and
// Ctrl+C and by the context menu's "Copia", the plot window closes, "Esci"
// ends the program and the page offers to start it again. Every result is
// read from the page, through the elements that Qt's accessibility puts
// there for a screen reader, and compared with what the native model gives
// (web_expected). The mouse and the keys are the browser's own events.
//
//   node browser-test.mjs chromium|firefox URL WEB_EXPECTED
//
// Chromium is Debian's (chromium on PATH, or CALDRINA_CHROMIUM), driven by
// playwright-core; Firefox is Debian's firefox-esr (or CALDRINA_FIREFOX),
// driven by puppeteer-core over WebDriver BiDi. Neither downloads a browser.
import { execFileSync } from "node:child_process";
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";

const [kind, url, expectedTool] = process.argv.slice(2);
if (!["chromium", "firefox"].includes(kind) || !url || !expectedTool) {
  console.error("usage: node browser-test.mjs chromium|firefox URL WEB_EXPECTED");
  process.exit(2);
}

let failures = 0;
let checks = 0;
const check = (what, actual, wanted) => {
  checks += 1;
  if (actual === wanted) {
    console.log(`ok: ${what}: ${JSON.stringify(actual)}`);
  } else {
    failures += 1;
    console.log(`FAILED: ${what}: ${JSON.stringify(actual)}, the native build shows ${JSON.stringify(wanted)}`);
  }
};

const native = (...args) => JSON.parse(execFileSync(expectedTool, args, { encoding: "utf8" }));

const onPath = (names) => {
  for (const name of names) {
    for (const dir of (process.env.PATH || "").split(delimiter)) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error(`none of ${names.join(", ")} on PATH`);
};

// The two drivers behind one small interface.
async function openChromium(language) {
  const { chromium } = await import("playwright-core");
  const executablePath = process.env.CALDRINA_CHROMIUM || onPath(["chromium", "chromium-browser"]);
  // This machine's network is closed: Chromium's own connections (updates,
  // sync, QUIC probes) are turned off. Playwright passes --no-sandbox itself.
  const browser = await chromium.launch({
    executablePath,
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  const context = await browser.newContext({ locale: language, viewport: { width: 1280, height: 900 } });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: new URL(url).origin });
  const page = await context.newPage();
  return {
    page,
    version: browser.version(),
    chord: (modifier, key) => page.keyboard.press(`${modifier}+${key}`),
    doubleClick: (x, y) => page.mouse.dblclick(x, y),
    close: () => browser.close(),
  };
}

async function openFirefox(language) {
  const puppeteer = (await import("puppeteer-core")).default;
  const executablePath = process.env.CALDRINA_FIREFOX || onPath(["firefox-esr", "firefox"]);
  const browser = await puppeteer.launch({
    browser: "firefox",
    protocol: "webDriverBiDi",
    executablePath,
    headless: true,
    args: ["--width=1280", "--height=900"],
    extraPrefsFirefox: {
      "intl.accept_languages": language,
      "intl.locale.requested": language,
      // The clipboard without the paste prompt a test cannot answer.
      "dom.events.testing.asyncClipboard": true,
      "dom.events.asyncClipboard.readText": true,
    },
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  return {
    page,
    version: await browser.version(),
    chord: async (modifier, key) => {
      await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      await page.keyboard.up(modifier);
    },
    doubleClick: (x, y) => page.mouse.click(x, y, { count: 2 }),
    close: () => browser.close(),
  };
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until fn(arg), run in the page, gives something other than
// null/undefined/false, and returns it.
async function until(page, what, fn, arg, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const value = await page.evaluate(fn, arg);
    if (value !== null && value !== undefined && value !== false)
      return value;
    if (Date.now() - start > timeout)
      throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

// The accessible elements live in Qt's shadow root, each with the id that
// Qt gives it from the object names (Form1.Label13, ...).
const inQt = (fn) => `(() => {
  const root = document.getElementById("qt-shadow-container")?.shadowRoot;
  if (!root) return null;
  return (${fn})(root);
})()`;

async function element(page, id) {
  return until(page, `the element ${id}`, ([source, name]) => {
    const root = document.getElementById("qt-shadow-container")?.shadowRoot;
    const found = root && [...root.querySelectorAll("[id]")].find((e) => e.id === name || e.id.endsWith("." + name));
    if (!found) return null;
    const r = found.getBoundingClientRect();
    return { id: found.id, text: found.value !== undefined && found.tagName === "INPUT" ? found.value : found.textContent,
             x: r.left, y: r.top, width: r.width, height: r.height, hidden: found.ariaHidden === "true" || found.ariaHidden === true };
  }, [null, id]);
}

async function textOf(page, id) {
  return (await element(page, id)).text;
}

async function clickOn(session, id, options = {}) {
  const e = await element(session.page, id);
  await session.page.mouse.click(e.x + e.width / 2, e.y + e.height / 2, options);
  return e;
}

async function typeInto(session, id, text) {
  await clickOn(session, id);
  await session.chord("Control", "a");
  if (text === "")
    await session.page.keyboard.press("Backspace");
  else
    await session.page.keyboard.type(text);
}

async function waitText(page, id, wanted, timeout = 20000) {
  try {
    return await until(page, `${id} to read ${wanted}`, ([name, value]) => {
      const root = document.getElementById("qt-shadow-container")?.shadowRoot;
      const found = root && [...root.querySelectorAll("[id]")].find((e) => e.id === name || e.id.endsWith("." + name));
      if (!found) return null;
      return found.textContent === value ? value : null;
    }, [id, wanted], timeout);
  } catch {
    return textOf(page, id);
  }
}

async function clipboard(page) {
  return page.evaluate(() => navigator.clipboard.readText());
}

// The message box's text, once a box is open.
async function messageBox(page) {
  return until(page, "a message box", () => {
    const root = document.getElementById("qt-shadow-container")?.shadowRoot;
    const label = root && [...root.querySelectorAll("[id]")].find((e) => e.id.endsWith("qt_msgbox_label"));
    return label && label.ariaHidden !== "true" && label.ariaHidden !== true ? label.textContent : null;
  });
}

// How many pixels of a control, as the page shows it, are bluer than they
// are green: Fusion draws a focused button's outline, face and focus frame
// in the highlight colour, and nothing else of a button on the main
// window's cyan has such a pixel (an unfocused one has none at all).
async function bluish(page, box) {
  const png = await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height } });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let count = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i + 2] - pixels[i + 1] > 20)
        count += 1;
    return count;
  }, Buffer.from(png).toString("base64"));
}

async function run(language) {
  const separator = language.startsWith("it") ? "," : ".";
  console.log(`== ${kind}, browser language ${language} (decimal separator "${separator}")`);
  const session = kind === "chromium" ? await openChromium(language) : await openFirefox(language);
  const { page } = session;
  const console_ = [];
  page.on("console", (message) => console_.push(`${message.type()}: ${message.text()}`));
  page.on("pageerror", (error) => console_.push(`pageerror: ${error.message}`));
  const missing = [];
  page.on("response", (response) => { if (response.status() >= 400) missing.push(`${response.status()} ${response.url()}`); });
  try {
    console.log(`   ${session.version}`);
    const loadStart = Date.now();
    await page.goto(url);
    await until(page, "the program to start", () => document.body.dataset.caldrina === "running" ||
                document.body.dataset.caldrina === "failed" ? document.body.dataset.caldrina : null, null, 90000);
    check("the page's state after loading", await page.evaluate(() => document.body.dataset.caldrina), "running");
    check("the page's title", await page.title(), "Caldrina");
    // Qt builds its accessible elements when a screen reader asks: its
    // hidden button does.
    await until(page, "Qt's screen reader button", () => {
      const root = document.getElementById("qt-shadow-container")?.shadowRoot;
      const button = root && root.querySelector("button.hidden-visually-read-by-screen-reader");
      if (!button) return null;
      button.click();
      return true;
    });
    await element(page, "Form1.Command1");
    console.log(`   loaded and running in ${Date.now() - loadStart} ms`);

    // At start-up "Esci" has the focus and its frame, as on the desktop, and
    // no other button looks focused (the page's platform once handed the
    // focus on to "Azzera").
    const buttons = ["Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                     "Command8", "Command9"];
    const focusedLook = [];
    for (const button of buttons) {
      if (await bluish(page, await element(page, `Form1.${button}`)) > 0)
        focusedLook.push(button);
    }
    check("the buttons that look focused at start-up", focusedLook.join(", "), "Command3");

    check("Esci's name", await textOf(page, "Form1.Command3"), "Esci");
    check("the fixed-range plot button's name", await textOf(page, "Form1.Command5"), "Grafico modulo e fase");

    // A refusal at start-up: the verification stops at the empty C1.
    const empty = native("verify", separator, "", "", "", "", "", "200000", "3", "", "1000", "1000");
    await clickOn(session, "Form1.Command6");
    check("the refusal's message box", await messageBox(page), empty.message);
    await session.chord("Control", "c");
    await sleep(300);
    check("Ctrl+C in the message box copies its text", await clipboard(page), empty.message);
    await page.keyboard.press("Enter");
    await until(page, "the box to close", () => {
      const root = document.getElementById("qt-shadow-container")?.shadowRoot;
      const label = root && [...root.querySelectorAll("[id]")].find((e) => e.id.endsWith("qt_msgbox_label"));
      return !label || label.ariaHidden === "true" || label.ariaHidden === true || !label.isConnected ||
             !label.getClientRects().length ? true : null;
    }).catch(() => null);

    // "Calcola" on the worked example.
    const design = native("design", separator, "0.707106781", "1000", "20", "10", "10");
    await clickOn(session, "Form1.Command1");
    for (const label of ["Label13", "Label19", "Label22", "Label12"])
      check(`Calcola: ${label}`, await waitText(page, `Form1.${label}`, design[label]), design[label]);

    // The design copied into the verification fields, then verified.
    await clickOn(session, "Form1.Command7");
    const designed = native("verify", separator, "10", design.Label13, design.Label19, "10", design.Label22,
                            "200000", "3", "10", "1000", "1000");
    await clickOn(session, "Form1.Command6");
    for (const label of ["Label35", "Label44", "Label50"])
      check(`verification of the design: ${label}`, await waitText(page, `Form1.${label}`, designed[label]), designed[label]);

    // A circuit typed into the fields.
    const typed = { Text6: "10", Text7: "10", Text8: "10", Text9: "10", Text10: "5.86", Text13: "10" };
    for (const [field, text] of Object.entries(typed))
      await typeInto(session, `Form1.${field}`, text);
    const worked = native("verify", separator, "10", "10", "10", "10", "5.86", "200000", "3", "10", "1000", "1000");
    await clickOn(session, "Form1.Command6");
    for (const label of ["Label35", "Label44", "Label50"])
      check(`verification of the typed circuit: ${label}`, await waitText(page, `Form1.${label}`, worked[label]), worked[label]);

    // Copy: a double-click takes the whole number, Ctrl+C copies it; the
    // context menu's first item, "Copia", copies the whole value.
    const modulus = await element(page, "Form1.Label35");
    await session.doubleClick(modulus.x + modulus.width - 12, modulus.y + modulus.height / 2);
    await session.chord("Control", "c");
    await sleep(300);
    check("double-click and Ctrl+C on |Vo/Vi|", await clipboard(page), worked.Label35);
    const phase = await element(page, "Form1.Label44");
    await page.mouse.click(phase.x + phase.width / 2, phase.y + phase.height / 2, { button: "right" });
    const menuItem = await until(page, "the context menu", () => {
      const root = document.getElementById("qt-shadow-container")?.shadowRoot;
      const item = root && [...root.querySelectorAll("[role=menuitem], button")].find((e) =>
        /^&?Copia/.test(e.title || e.textContent) && e.getClientRects().length);
      if (!item) return null;
      const r = item.getBoundingClientRect();
      return { name: item.title || item.textContent, x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }).catch(() => null);
    check("the context menu's copy item (Qt's Italian catalogue)",
          menuItem && menuItem.name.replace("&", "").split("\t")[0], "Copia");
    if (menuItem)
      await page.mouse.click(menuItem.x, menuItem.y);
    await sleep(300);
    check("Copia on the phase", await clipboard(page), worked.Label44);

    // The 1 Hz - 1 MHz plot and its readout under the mouse.
    await clickOn(session, "Form1.Option6");
    await clickOn(session, "Form1.Command5");
    // The plot area has no accessible element of its own: it is found from
    // the window's, where the window's client area is, by the native layout.
    const form7 = await element(page, "QApplication.Form7");
    const inside = native("picture", "6");
    const picture = { x: form7.x + inside.left, y: form7.y + inside.top };
    const px = 300, py = 150;
    const wanted = native("readout", separator, "6", "modulo", String(px), String(py),
                          "10", "10", "10", "10", "5.86", "200000", "3", "10", "1000");
    const x0 = picture.x + (inside.insideLeft);
    const y0 = picture.y + (inside.insideTop);
    check("the plot window's client area in the page", `${Math.round(form7.width)}x${Math.round(form7.height)}`,
          native("window", "6").size);
    await page.mouse.move(x0 + px - 20, y0 + py - 20);
    await page.mouse.move(x0 + px, y0 + py);
    check("readout f", await waitText(page, "Form7.Label18", wanted.frequency), wanted.frequency);
    check("readout |Vo/Vi|", await waitText(page, "Form7.Label19", wanted.value), wanted.value);
    // The readout's tooltip, a window of its own without a title bar, comes
    // up below the mouse. Its text cannot be read from the page: Qt draws it
    // into the window's canvas and gives it no accessible element.
    const mouse = { x: x0 + px, y: y0 + py };
    const tip = await until(page, "the readout's tooltip", (at) => {
      const root = document.getElementById("qt-shadow-container")?.shadowRoot;
      const windows = root ? [...root.querySelectorAll(".qt-window")] : [];
      return windows.some((w) => {
        const r = w.getBoundingClientRect();
        return !w.classList.contains("has-title") && w.style.display !== "none" && r.width > 40 &&
               r.left >= at.x && r.left < at.x + 40 && r.top > at.y && r.top < at.y + 60;
      }) || null;
    }, mouse, 5000).catch(() => false);
    check("the readout's tooltip below the mouse", tip, true);
    check("the plot window's title", form7.text, "modulo e fase Caldrina");

    // "Chiudi" hides the plot window; "Esci" ends the program.
    await clickOn(session, "Form7.Command1");
    await until(page, "the plot window to close", () => {
      const root = document.getElementById("qt-shadow-container")?.shadowRoot;
      const frame = root && [...root.querySelectorAll(".qt-window")].find((w) => w.textContent.includes("modulo e fase Caldrina"));
      return !frame || frame.style.display === "none" || !frame.getClientRects().length ? true : null;
    }).catch(() => null);
    await sleep(300);
    // The main window to the front, by its title bar above the plot
    // window's, then "Esci".
    const form1 = await element(page, "QApplication.Form1");
    await page.mouse.click(form1.x + 200, form1.y - 18);
    await sleep(300);
    await clickOn(session, "Form1.Command3");
    await until(page, "the page to say the program ended", () => document.body.dataset.caldrina === "ended" ? true : null);
    check("the page after Esci", await page.evaluate(() => document.getElementById("message").textContent),
          "Caldrina è stato chiuso.");
    await page.click("#restart");
    await until(page, "the program to start again", () => document.body.dataset.caldrina === "running" ? true : null, null, 90000);
    check("started again", await page.evaluate(() => document.body.dataset.caldrina), "running");

    check("requests that failed", missing.join("; "), "");
    // Qt's own notes come as warnings (its wasm clipboard warns that the
    // browser takes one item of the several it offers, then writes the
    // text); errors and uncaught exceptions are the page's own faults.
    const foreign = console_.filter((line) => /^(error|pageerror): /.test(line));
    console.log(`   console: ${console_.length} lines${console_.length ? ":" : ""}`);
    for (const line of console_)
      console.log(`     ${line}`);
    check("console errors", foreign.join("; "), "");
  } finally {
    await session.close();
  }
}

try {
  await run("it-IT");
  await run("en-US");
} catch (error) {
  failures += 1;
  console.log(`FAILED: ${error.stack || error}`);
}
console.log(`${kind}: ${checks - failures < 0 ? 0 : checks} checks, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
