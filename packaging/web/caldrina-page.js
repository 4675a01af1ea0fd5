// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program in the page: downloads caldrina.wasm with a progress
// bar, compiles it, and hands it to Qt's loader (qtloader.js), which runs the
// program in #screen. Says in plain Italian when the browser cannot run it,
// when the download fails, and when the program has ended ("Esci"), and then
// offers to start it again. Every file is named relative to this page, so
// that it works from any folder of any static server.
"use strict";

(function () {
  const screen = document.getElementById("screen");
  const status = document.getElementById("status");
  const message = document.getElementById("message");
  const progress = document.getElementById("progress");
  const detail = document.getElementById("detail");
  const restart = document.getElementById("restart");

  // What the page shows, for people and for the tests: loading, running,
  // ended, unsupported or failed.
  const setState = (state) => {
    document.body.dataset.caldrina = state;
  };

  const showStatus = (text, { bar = false, again = false, more = "" } = {}) => {
    message.textContent = text;
    progress.hidden = !bar;
    detail.textContent = more;
    restart.hidden = !again;
    status.hidden = false;
    screen.hidden = true;
  };

  restart.addEventListener("click", () => window.location.reload());

  // "Esci" (the program's EndProgram) ends the program.
  const ended = () => {
    if (document.body.dataset.caldrina !== "running")
      return;
    setState("ended");
    showStatus("Caldrina è stato chiuso.", { again: true });
  };
  document.addEventListener("caldrina-ended", ended);

  const megabytes = (bytes) =>
    (bytes / 1048576).toLocaleString("it-IT", { minimumFractionDigits: 1, maximumFractionDigits: 1 });

  // The title bars that Qt draws around the windows ask for a font that no
  // page has (the browser's serif stands in): they take the program's own.
  const titleBarStyle = `
    .title-bar .window-name {
      font-family: "Caldrina Sans", sans-serif;
      font-weight: bold;
      font-size: 12px;
    }`;
  const styleTitleBars = () => {
    const host = document.getElementById("qt-shadow-container");
    const root = host && host.shadowRoot;
    if (!root || root.getElementById("caldrina-title-bars"))
      return;
    const style = document.createElement("style");
    style.id = "caldrina-title-bars";
    style.textContent = titleBarStyle;
    root.appendChild(style);
  };

  // The .wasm, read piece by piece for the progress bar. A server that
  // compresses it may give no length, or the compressed one: the bar then
  // runs without an end.
  const download = async (url) => {
    const response = await fetch(url);
    if (!response.ok)
      throw new Error(`${url}: ${response.status} ${response.statusText}`);
    const length = Number(response.headers.get("Content-Length")) || 0;
    const compressed = response.headers.get("Content-Encoding");
    const total = compressed ? 0 : length;
    if (!response.body)
      return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const pieces = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      pieces.push(value);
      received += value.length;
      if (total > 0) {
        progress.max = total;
        progress.value = Math.min(received, total);
        detail.textContent = `${megabytes(received)} MB di ${megabytes(total)} MB`;
      } else {
        progress.removeAttribute("value");
        detail.textContent = `${megabytes(received)} MB`;
      }
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes;
  };

  const loadScript = (src) =>
    new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} non trovato`));
      document.body.appendChild(script);
    });

  const start = async () => {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
      setState("unsupported");
      showStatus(
        "Questo browser non può avviare Caldrina: serve un browser che esegua WebAssembly, " +
          "come una versione recente di Firefox, Chrome, Edge o Safari.");
      return;
    }
    setState("loading");
    showStatus("Caricamento di Caldrina…", { bar: true });
    let bytes;
    try {
      await loadScript("qtloader.js");
      await loadScript("caldrina.js");
      bytes = await download("caldrina.wasm");
    } catch (error) {
      setState("failed");
      showStatus("Non è stato possibile caricare Caldrina. Controlla la connessione e riprova.",
                 { again: true, more: String(error.message || error) });
      return;
    }
    showStatus("Avvio di Caldrina…", { bar: true });
    progress.removeAttribute("value");
    detail.textContent = "";
    const module = WebAssembly.compile(bytes);
    try {
      await qtLoad({
        qt: {
          module,
          containerElements: [screen],
          entryFunction: window.caldrina_entry,
          onLoaded: () => {
            status.hidden = true;
            screen.hidden = false;
            setState("running");
          },
          onExit: (exit) => {
            if (exit.crashed) {
              setState("failed");
              showStatus("Caldrina si è fermato per un errore.", { again: true, more: exit.text || "" });
            } else {
              ended();
            }
          },
        },
      });
    } catch (error) {
      if (document.body.dataset.caldrina !== "failed") {
        setState("failed");
        showStatus("Caldrina non si è avviato.", { again: true, more: String(error.message || error) });
      }
      return;
    }
    styleTitleBars();
  };

  start();
})();
