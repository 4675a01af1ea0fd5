// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heavy click in the page, paired with the same click natively: the
// verification ("Calcola modulo e fase di Vo/Vi") at N = 1,000,000 on the
// benchmarks' circuit (kNoPeaking of tests/support/example_circuit.h), in
// Debian's headless chromium, timed in the page from the press reaching the
// page until Qt has written the new |Vo/Vi| (the accessible element that
// mirrors the result changes within the click's handler). f alternates
// between two values so that every click changes the result. The native
// figure is ui_bench's BM_VerificationClick/1000000/0 (the preferred path),
// run by the caller in the same run; this prints both, the ratio and
// whether it is within the target (a benchmark's target, read by people,
// not a test that fails a run on a loaded machine).
//
//   node web_click.mjs URL NATIVE_MS [TARGET_RATIO]
import { createRequire } from "node:module";
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";

const require = createRequire(new URL("../tests/web/package.json", import.meta.url));
const { chromium } = require("playwright-core");

const [url, nativeText, targetText] = process.argv.slice(2);
const nativeMs = Number(nativeText);
const target = Number(targetText || "1.5");
if (!url || !(nativeMs > 0)) {
  console.error("usage: node web_click.mjs URL NATIVE_MS [TARGET_RATIO]");
  process.exit(2);
}
const chromiumPath = process.env.CALDRINA_CHROMIUM || (() => {
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    try { accessSync(join(dir, "chromium"), constants.X_OK); return join(dir, "chromium"); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH");
})();

const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const waitFor = async (fn, arg, timeout = 60000) => {
  const start = Date.now();
  for (;;) {
    const v = await page.evaluate(fn, arg);
    if (v) return v;
    if (Date.now() - start > timeout) throw new Error("timed out");
    await sleep(20);
  }
};
const find = (id) => waitFor((name) => {
  const root = document.getElementById("qt-shadow-container")?.shadowRoot;
  const e = root && [...root.querySelectorAll("[id]")].find((x) => x.id === name || x.id.endsWith("." + name));
  if (!e) return null;
  const r = e.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
}, id);
try {
  await page.goto(url);
  await waitFor(() => document.body.dataset.caldrina === "running");
  await waitFor(() => {
    const button = document.getElementById("qt-shadow-container")?.shadowRoot
      ?.querySelector("button.hidden-visually-read-by-screen-reader");
    if (!button) return false;
    button.click();
    return true;
  });
  const type = async (id, text) => {
    const at = await find(id);
    await page.mouse.click(at.x, at.y);
    await page.keyboard.press("Control+a");
    await page.keyboard.type(text);
  };
  const circuit = { Text6: "100", Text7: "15.9", Text8: "15.9", Text9: "10", Text10: "5", Text13: "100",
                    Text15: "1000000" };
  for (const [id, text] of Object.entries(circuit))
    await type(`Form1.${id}`, text);
  const button = await find("Form1.Command6");
  const times = [];
  for (let round = 0; round < 12; ++round) {
    await type("Form1.Text14", round % 2 ? "1000" : "1001");
    await page.evaluate(() => {
      const root = document.getElementById("qt-shadow-container").shadowRoot;
      const label = [...root.querySelectorAll("[id]")].find((x) => x.id.endsWith("Form1.Label35"));
      window.caldrinaClick = { before: label.textContent, start: 0, end: 0 };
      document.addEventListener("pointerdown", () => { window.caldrinaClick.start = performance.now(); },
                                { capture: true, once: true });
      new MutationObserver((_, observer) => {
        window.caldrinaClick.end = performance.now();
        observer.disconnect();
      }).observe(label, { childList: true, characterData: true, subtree: true });
    });
    await page.mouse.click(button.x, button.y);
    const t = await waitFor(() => window.caldrinaClick.end > 0 && window.caldrinaClick);
    if (round >= 2) times.push(t.end - t.start);  // the first two warm up
  }
  times.sort((a, b) => a - b);
  const median = (times[times.length / 2 - 1] + times[times.length / 2]) / 2;
  const ratio = median / nativeMs;
  console.log(`   verification click at N = 1000000: page ${median.toFixed(1)} ms (median of ${times.length},` +
              ` ${times[0].toFixed(1)} to ${times[times.length - 1].toFixed(1)}), native ${nativeMs.toFixed(1)} ms:` +
              ` ${ratio.toFixed(2)} x, ${ratio <= target ? "within" : "ABOVE"} the target of ${target} x`);
  await browser.close();
} catch (error) {
  console.error(error);
  await browser.close();
  process.exit(1);
}
