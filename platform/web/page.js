// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

// The page side of the web backend (run before the program starts): the canvas, pointer,
// touch and keys, the tones, the program and the data files (fetched compressed, since many
// hosts send .wasm and data files as they are) with the top-ten tables, the settings and the
// statistics kept in IndexedDB, what a screen reader is told, the offline copy, and the page
// shown when the program ends.
'use strict';

(function () {
  const Width = 640, Height = 480;
  const GameFolder = '/cribbage';  // the program's current folder: its data files
  const ShippedFolder = '/shipped';  // what came with the page
  const StoredFolder = '/stored';    // kept in IndexedDB
  // The files the program rewrites (the top-ten tables of both levels, the settings and the
  // statistics), each with the shipped file that seeds it, the fewest bytes it is used with (a
  // top-ten table is read as its first 60, textscreens/topten.cpp) and its name for the player.
  const KeptFiles = [['TopTenC.dat', 'TopTenC.dat', 60, 'The top-ten table'],
                     ['TopTenX.dat', 'TopTenC.dat', 60, "The expert's top-ten table"],
                     ['OptionsC.dat', 'OptionsC.dat', 0, 'The settings file'],
                     ['StatsC.dat', 'StatsC.dat', 0, 'The statistics file']];
  const SetAside = '.set-aside-';  // the stored file kept under another name
  // The data files come in one file, packed (site.cmake): a line of each file's name and size,
  // then the files one after the other. Each goes where the program finds it. In the picture
  // file each picture's rows after its first come XORed with the row above
  // (tools/mkpictures/rowsxored.h).
  const DataPack = 'cribbage.data.gz', PictureFile = 'CRDDKCRI.dat';
  const DataFolders = {[PictureFile]: GameFolder, 'instrcr.dat': GameFolder,
                       'TopTenC.dat': ShippedFolder, 'OptionsC.dat': ShippedFolder,
                       'StatsC.dat': ShippedFolder};

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const status = document.getElementById('status');
  const PointerInput = 1, KeyInput = 2, TouchInput = 3;  // the kinds web_backend.cpp reads
  const input = [];  // [kind, x, y, value] waiting for the program
  let wake = null;   // ends the program's current sleep
  let buttons = 0;
  let lastX = 0, lastY = 0;
  let lastKind = PointerInput;
  let storageWorks = true;

  // What the browser test reads: tones started, how many of them were heard, and whether the
  // sound has been started.
  window.cribbageTones = {started: 0, audible: 0, running: false};

  function showStatus(text) {
    status.textContent = text;
    status.hidden = text === '';
  }

  function post(kind, x, y, value) {
    input.push([kind, x, y, value]);
    if (wake) wake();
  }

  // ---- screen size, in device pixels: the largest whole factor that fits, so that every table
  // pixel is the same size; where that would fill less than three quarters of the window's
  // limiting side, as large as fits in 4:3 (the pixels then differ by one). Sizes and places
  // are whole device pixels that layout holds exactly (it counts in 64ths of a CSS pixel), so
  // no edge is blurred.
  const WholeShare = 0.75, LayoutSteps = 64;
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const held = (pixels) => Math.abs(Math.round(pixels * LayoutSteps / ratio) -
                                      pixels * LayoutSteps / ratio) < 1e-6;
    const heldBelow = (pixels) => {
      for (let p = pixels; p > pixels - LayoutSteps && p > 0; p--) if (held(p)) return p;
      return pixels;
    };
    const w = Math.round(window.innerWidth * ratio), h = Math.round(window.innerHeight * ratio);
    const fit = Math.min(w / Width, h / Height);
    const whole = Math.floor(fit);
    let width = Width * whole, height = Height * whole;
    if (whole < 1 || whole < WholeShare * fit) {
      let quarter = Math.floor(fit * Width / 4);  // 4:3 is 4 and 3 quarters
      while (quarter > 1 && !(held(4 * quarter) && held(3 * quarter))) quarter--;
      [width, height] = [4 * quarter, 3 * quarter];
    }
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    canvas.style.left = heldBelow(Math.floor((w - width) / 2)) / ratio + 'px';
    canvas.style.top = heldBelow(Math.floor((h - height) / 2)) / ratio + 'px';
    canvas.classList.add('sized');
  }
  // A move to a screen of another ratio need not change the window's size.
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      fitCanvas();
      watchRatio();
    }, {once: true});
  }
  window.addEventListener('resize', fitCanvas);
  window.addEventListener('orientationchange', fitCanvas);
  if (window.screen && screen.orientation) screen.orientation.addEventListener('change', fitCanvas);
  fitCanvas();
  watchRatio();

  // ---- full screen: the page's button, a double tap or double click on the border round the
  // table, and Alt+Enter as in the desktop window. Where the browser lets no page go full screen
  // (an iPhone), there is no button.
  const root = document.documentElement;
  const enterFull = root.requestFullscreen || root.webkitRequestFullscreen;
  const leaveFull = document.exitFullscreen || document.webkitExitFullscreen;
  const fullButton = document.getElementById('full');
  const isFull = () => !!(document.fullscreenElement || document.webkitFullscreenElement);
  function toggleFullScreen() {
    if (isFull()) {
      leaveFull.call(document);
      return;
    }
    const entered = enterFull.call(root, {navigationUI: 'hide'});
    // A phone full screen is held on its side, as the table wants.
    if (entered) entered.then(() => screen.orientation.lock('landscape')).catch(() => {});
  }
  function fullScreenChanged() {
    fullButton.setAttribute('aria-pressed', String(isFull()));
    fullButton.setAttribute('aria-label', isFull() ? 'Leave full screen' : 'Full screen');
    fitCanvas();
  }
  if (enterFull && (document.fullscreenEnabled || document.webkitFullscreenEnabled)) {
    fullButton.hidden = false;
    fullButton.addEventListener('click', toggleFullScreen);
    document.addEventListener('fullscreenchange', fullScreenChanged);
    document.addEventListener('webkitfullscreenchange', fullScreenChanged);
    // A release is what the browser lets start full screen, for a finger as for a mouse.
    const DoubleMs = 400, DoubleReach = 40;
    let lastUp = {time: -DoubleMs, x: 0, y: 0};
    document.addEventListener('pointerup', (event) => {
      if (event.target !== root && event.target !== document.body) return;
      const up = {time: event.timeStamp, x: event.clientX, y: event.clientY};
      if (up.time - lastUp.time < DoubleMs && Math.hypot(up.x - lastUp.x, up.y - lastUp.y) <
          DoubleReach) {
        toggleFullScreen();
        up.time = -DoubleMs;
      }
      lastUp = up;
    });
    window.addEventListener('keydown', (event) => {
      if (event.altKey && event.key === 'Enter') {
        event.preventDefault();
        toggleFullScreen();
      }
    });
  }

  // ---- sound: a square wave per tone; the context only starts with a gesture
  let audio = null, oscillator = null;
  function startAudio() {
    if (audio === null && (window.AudioContext || window.webkitAudioContext)) {
      audio = new (window.AudioContext || window.webkitAudioContext)();
    }
    if (audio && audio.state === 'suspended') audio.resume();
    if (audio) audio.onstatechange = () => window.cribbageTones.running = audio.state === 'running';
  }
  function stopTone() {
    if (oscillator) {
      oscillator.stop();
      oscillator.disconnect();
      oscillator = null;
    }
  }
  function startTone(frequency) {
    stopTone();
    window.cribbageTones.started++;
    if (!audio || audio.state !== 'running') return;  // silent until a gesture
    const gain = audio.createGain();
    gain.gain.value = 0.08;
    gain.connect(audio.destination);
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    oscillator.connect(gain);
    oscillator.start();
    window.cribbageTones.audible++;
  }

  // ---- pointer and touch
  function toTable(event) {
    const r = canvas.getBoundingClientRect();
    return [(event.clientX - r.left) * Width / r.width, (event.clientY - r.top) * Height / r.height];
  }
  function toPicture(event) {
    const [x, y] = toTable(event);
    return [Math.min(Math.max(Math.floor(x), 0), Width - 1),
            Math.min(Math.max(Math.floor(y), 0), Height - 1)];
  }
  // DOM's buttons bits are the driver's: 1 left, 2 right, 4 middle. After a touch the drawn
  // arrow hides (TouchInput), and a mouse brings it back.
  function pointer(event) {
    if (event.pointerType === 'touch') {
      fingerMoved(event);
      return;
    }
    [lastX, lastY] = toPicture(event);
    buttons = event.buttons & 7;
    if (lastKind !== PointerInput) {
      lastKind = PointerInput;
      showHint();
    }
    post(PointerInput, lastX, lastY, buttons);
  }

  // ---- the finger. A fingertip hides what it touches, and on a phone a button of the table is
  // a third of it high. So while a finger is down, a loupe beside it shows the table round the
  // point it chooses, FingerScale CSS pixels a table pixel (or the table's own scale where that
  // is larger), with a mark on the point. The point starts where the finger came down and moves
  // one table pixel for each FingerScale CSS pixels the finger slides: the smallest button or
  // card of the fan (16 table pixels) is 48 CSS pixels of sliding. Lifting the finger chooses
  // the point, one click of the left button there (holding it down repeats nothing); a quick
  // tap chooses where it came down. A second finger meanwhile counts for nothing.
  const FingerScale = 3, LoupeWidth = 72, LoupeHeight = 40, LoupeGap = 40;
  const loupe = document.getElementById('loupe');
  const loupeView = loupe.querySelector('canvas'), loupeMark = loupe.querySelector('div');
  const loupeContext = loupeView.getContext('2d');
  let finger = null;  // {id, x, y: where it came down, in CSS pixels; at: the table point there}
  function fingerDown(event) {
    if (finger !== null) return;
    const scale = Math.max(FingerScale, canvas.getBoundingClientRect().width / Width);
    finger = {id: event.pointerId, x: event.clientX, y: event.clientY, at: toTable(event), scale};
    loupe.style.width = LoupeWidth * scale + 'px';
    loupe.style.height = LoupeHeight * scale + 'px';
    Object.assign(loupeMark.style, {left: Math.floor(LoupeWidth / 2) * scale + 'px',
                                    top: Math.floor(LoupeHeight / 2) * scale + 'px',
                                    width: scale + 'px', height: scale + 'px'});
    loupe.hidden = false;
    lastKind = TouchInput;
    showHint();
    fingerMoved(event);
  }
  function fingerMoved(event) {
    if (finger === null || event.pointerId !== finger.id) return;
    const scale = finger.scale;
    lastX = Math.min(Math.max(Math.floor(finger.at[0] + (event.clientX - finger.x) / scale), 0),
                     Width - 1);
    lastY = Math.min(Math.max(Math.floor(finger.at[1] + (event.clientY - finger.y) / scale), 0),
                     Height - 1);
    // Above the finger; where there is no room, beside it.
    const w = LoupeWidth * scale, h = LoupeHeight * scale;
    let left = event.clientX - w / 2, top = event.clientY - LoupeGap - h;
    if (top < 0) {
      top = event.clientY - h / 2;
      left = event.clientX - LoupeGap - w >= 0 ? event.clientX - LoupeGap - w
                                               : event.clientX + LoupeGap;
    }
    loupe.style.left = Math.min(Math.max(left, 0), innerWidth - w) + 'px';
    loupe.style.top = Math.min(Math.max(top, 0), innerHeight - h) + 'px';
    drawLoupe();
    if (event.type === 'pointerup') {
      post(TouchInput, lastX, lastY, 1);
      post(TouchInput, lastX, lastY, buttons = 0);
    }
    if (event.type === 'pointerup' || event.type === 'pointercancel') {
      finger = null;
      loupe.hidden = true;
    }
  }
  function drawLoupe() {
    if (finger === null) return;
    loupeContext.fillStyle = '#000';
    loupeContext.fillRect(0, 0, LoupeWidth, LoupeHeight);
    const left = lastX - Math.floor(LoupeWidth / 2), top = lastY - Math.floor(LoupeHeight / 2);
    // Only the part within the table: the rest of the loupe stays black.
    const x0 = Math.max(left, 0), y0 = Math.max(top, 0);
    const x1 = Math.min(left + LoupeWidth, Width), y1 = Math.min(top + LoupeHeight, Height);
    loupeContext.drawImage(canvas, x0, y0, x1 - x0, y1 - y0, x0 - left, y0 - top, x1 - x0,
                           y1 - y0);
  }

  canvas.addEventListener('pointerdown', (event) => {
    startAudio();
    if (!typing.wanted) canvas.focus();
    canvas.setPointerCapture(event.pointerId);  // its release comes here too
    if (event.pointerType === 'touch') {
      fingerDown(event);
    } else {
      pointer(event);
    }
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', pointer);
  canvas.addEventListener('pointerup', (event) => {
    pointer(event);
    // A finger's press starts nothing the browser guards; its release, a touchend and a
    // click do: the sound, and the phone's keyboard.
    startAudio();
    if (typing.wanted) typing.field.focus();
  });
  canvas.addEventListener('touchend', startAudio);
  canvas.addEventListener('click', startAudio);
  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerType === 'touch') {
      fingerMoved(event);
    } else {
      post(lastKind, lastX, lastY, buttons = 0);
    }
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', () => post(lastKind, lastX, lastY, buttons = 0));

  // ---- keys: the console codes; an extended key is 0 and then its scan code. Tab is left to
  // the browser, to move between the page's parts.
  const Plain = {Enter: 13, Backspace: 8, Escape: 27};
  const Extended = {
    Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79,
    ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
    if (!document.getElementById('ended').hidden) return;  // the keys are the page's again
    let code = null, scan = 0;
    if (event.key in Plain) {
      code = Plain[event.key];
    } else if (event.key in Extended) {
      code = 0;
      scan = Extended[event.key];
    } else if (event.key.length === 1 && event.key >= ' ' && event.key <= '~') {
      code = event.key.charCodeAt(0);
    }
    if (code === null) return;
    startAudio();
    event.preventDefault();  // no scrolling, no going back, no input event for this key
    post(KeyInput, code, scan, 0);
  });

  // ---- typed text: while the program waits for typed keys (the initials editor) a text field
  // has the focus, so that a phone shows its keyboard. What such a keyboard types comes as
  // input events (its key events name no key); keys with names were taken above already.
  const typing = {wanted: false, field: document.getElementById('typing')};
  typing.field.addEventListener('input', () => {
    for (const c of typing.field.value) {
      if (c >= ' ' && c <= '~') post(KeyInput, c.charCodeAt(0), 0, 0);
    }
    typing.field.value = '';
  });
  function wantTyping(wanted) {
    typing.wanted = wanted;
    showHint();
    if (wanted) {
      typing.field.focus({preventScroll: true});
    } else if (document.activeElement === typing.field) {
      canvas.focus({preventScroll: true});
    }
  }

  // ---- what a tap does on a text screen, and at the initials editor, said over the bottom of
  // the window while the page is used by touch (the screens' own texts name the keys)
  const hint = document.getElementById('hint');
  let tapHint = '';
  function showHint() {
    const text = typing.wanted ? 'Type on the keyboard; Enter (or Done) when it is right.'
                               : tapHint;
    hint.textContent = text;
    hint.hidden = text === '' || lastKind !== TouchInput;
  }

  // ---- leaving: where leaving now would lose wins the program keeps for the top-ten table, the
  // browser asks first (closing the tab, Back, a reload). Only then is the question listened
  // for, so that the page is otherwise kept for Back and Forward as browsers keep pages.
  function askBeforeLeaving(event) {
    event.preventDefault();
    event.returnValue = '';
  }
  function leaveAsks(asks) {
    window[asks ? 'addEventListener' : 'removeEventListener']('beforeunload', askBeforeLeaving);
  }

  // ---- what a screen reader is told: the message line, as it is written
  const spoken = document.getElementById('message');
  function message(text) {
    spoken.textContent = text.trim();
  }

  // ---- files: shipped ones in the program's folder, the kept ones from IndexedDB
  function exists(path) {
    try {
      FS.stat(path);
      return true;
    } catch (e) {
      return false;
    }
  }
  function copy(from, to) {
    FS.writeFile(to, FS.readFile(from));
  }
  // One sync of the browser storage at a time: one asked for while another runs follows it.
  let lastSync = Promise.resolve();
  function syncfs(populate) {
    lastSync = lastSync.then(() => new Promise((resolve) =>
                                 FS.syncfs(populate, (error) => resolve(!error))));
    return lastSync;
  }
  // Fetched as soon as the page runs, in parallel with the program.
  async function fetchData(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    const bytes = new Uint8Array(await response.arrayBuffer());
    // A host may have unpacked it on the way already (Content-Encoding).
    if (!name.endsWith('.gz') || bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
    const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(unpacked).arrayBuffer());
  }
  // The files of the pack: [name, contents] each.
  function unpackData(pack) {
    const header = pack.indexOf(10);
    const fields = header < 0 ? [] : new TextDecoder().decode(pack.subarray(0, header)).split(' ');
    const files = [];
    let at = header + 1;
    for (let i = 0; i + 1 < fields.length; i += 2) {
      files.push([fields[i], pack.subarray(at, at += Number(fields[i + 1]))]);
    }
    if (files.length !== Object.keys(DataFolders).length || at !== pack.length ||
        !files.every(([name]) => name in DataFolders)) {
      throw new Error(`${DataPack} is damaged`);
    }
    return files;
  }
  // Each picture: its width and height less one (16 bits each), rows of four planes, 2 bytes.
  function unxorRows(file) {
    for (let at = 0; at + 4 <= file.length;) {
      const width = (file[at] | file[at + 1] << 8) + 1;
      const height = (file[at + 2] | file[at + 3] << 8) + 1;
      const row = 4 * Math.ceil(width / 8), end = Math.min(at + 4 + height * row, file.length);
      for (let i = at + 4 + row; i < end; i++) file[i] ^= file[i - row];
      at += 4 + height * row + 2;
    }
  }
  const data = fetchData(DataPack).then(unpackData);
  // The program comes compressed as well; the runtime is handed its instance.
  const program = fetchData('cribbage.wasm.gz');
  Module.instantiateWasm = (imports, receiveInstance) => {
    program.then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receiveInstance(result.instance, result.module),
              (error) => ended(1, 'the page could not start the program (' + error.message + ')'));
    return {};  // the exports come with receiveInstance
  };
  function loadData() {
    Module.addRunDependency('data files');
    data.then((files) => {
      FS.mkdir(GameFolder);
      FS.mkdir(ShippedFolder);
      files.forEach(([name, contents]) => {
        if (name === PictureFile) unxorRows(contents);
        FS.writeFile(DataFolders[name] + '/' + name, contents);
      });
      Module.removeRunDependency('data files');
    }, (error) => ended(1, 'the page could not load its data files (' + error.message + ')'));
  }
  // A stored entry that cannot be made a file here (a record without contents) is noted, and
  // the others are loaded all the same: the storage itself works.
  const unreadable = new Set();
  function loadEveryReadableEntry() {
    const storeLocalEntry = IDBFS.storeLocalEntry;
    IDBFS.storeLocalEntry = (path, entry, callback) => storeLocalEntry(path, entry, (error) => {
      if (error) unreadable.add(path);
      callback(null);
    });
  }
  function prepareFiles() {
    loadData();
    loadEveryReadableEntry();
    FS.mkdir(StoredFolder);
    FS.mount(IDBFS, {}, StoredFolder);
    Module.addRunDependency('stored files');
    syncfs(true).then((loaded) => {
      if (!loaded) {
        storageWorks = false;
        showStatus('This browser keeps no records here: the top ten will not be saved.');
      }
      Module.removeRunDependency('stored files');
    });
  }
  // Why a stored entry cannot be used, or '' when it can.
  function unusable(stored, shortest) {
    if (unreadable.has(stored)) return 'could not be read';
    const stat = FS.stat(stored);
    if (FS.isDir(stat.mode)) return 'was a folder, not a file';
    if (!FS.isFile(stat.mode)) return 'was not a file';
    if (stat.size === 0 && shortest > 0) return 'was empty';
    if (stat.size < shortest) return `was cut short (${stat.size} bytes)`;
    return '';
  }
  // Takes in the stored files; one that cannot be used is set aside (kept under another name,
  // where it can be), the player is told why, and the program keeps the file it has: at the
  // start, the shipped one.
  function takeStoredFiles() {
    const told = [];
    let setAside = false;
    for (const kept of KeptFiles) {
      const [name, shortest, said] = [kept[0], kept[2], kept[3]];
      const stored = StoredFolder + '/' + name;
      if (!exists(stored) && !unreadable.has(stored)) continue;
      const why = unusable(stored, shortest);
      if (!why) {
        copy(stored, GameFolder + '/' + name);
        continue;
      }
      const what = said + ' kept in this browser ' + why;
      unreadable.delete(stored);
      const aside = name + SetAside + new Date().toISOString().replace(/:/g, '-');
      try {
        FS.rename(stored, StoredFolder + '/' + aside);
        setAside = true;
        told.push(`${what}: it is kept aside as ${aside}, and a new one is used.`);
      } catch (e) {
        told.push(`${what}: a new one is used.`);
      }
    }
    if (setAside) syncfs(false);
    if (told.length > 0) showStatus(told.join(' '));
  }
  function seedFiles() {
    KeptFiles.forEach(([name, seed]) => copy(ShippedFolder + '/' + seed, GameFolder + '/' + name));
    takeStoredFiles();
    FS.chdir(GameFolder);
    keepOffline();
  }

  // ---- the offline copy: the service worker keeps this build's files once they are loaded,
  // and a newer build it finds on the host for the next start; this page keeps the build it
  // started with (sw.js).
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(
        (error) => console.log('This page will not work offline: ' + error.message));
  }
  // Another tab may have stored a file since this one loaded it.
  async function refreshFiles() {
    if (storageWorks && (await syncfs(true))) takeStoredFiles();
  }
  async function storeFiles() {
    if (storageWorks) {
      KeptFiles.forEach(([name]) => copy(GameFolder + '/' + name, StoredFolder + '/' + name));
      if (await syncfs(false)) return 1;
    }
    showStatus('The top ten could not be saved in this browser.');
    return 0;
  }

  // ---- the end: a message over the canvas and a way to start again
  function ended(code, text) {
    const box = document.getElementById('ended');
    document.getElementById('ended-text').textContent =
        code === 0 ? 'The game has ended. Thank you for playing.'
                   : 'The game stopped: ' + (text.trim() || 'status ' + code);
    box.hidden = false;
    document.getElementById('again').focus();
    window.cribbageEnded = code;
  }
  document.getElementById('again').addEventListener('click', () => location.reload());

  Module.web = {
    putFrame(pointer) {
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, pointer, Width * Height * 4);
      context.putImageData(new ImageData(bytes.slice(), Width, Height), 0, 0);
      drawLoupe();
    },
    takeInput(events, capacity) {
      const count = Math.min(input.length, capacity);
      for (let i = 0; i < count; i++) HEAP32.set(input[i], (events >> 2) + 4 * i);
      input.splice(0, count);
      return count;
    },
    sleep(ms) {
      if (input.length > 0) return Promise.resolve();
      return new Promise((resolve) => {
        const timer = setTimeout(done, ms);
        function done() {
          clearTimeout(timer);
          wake = null;
          resolve();
        }
        wake = done;
      });
    },
    startTone,
    stopTone,
    wantTyping,
    message,
    log: (text) => console.log(text),
    ended,
    never: () => new Promise(() => {}),  // the program waits here once it has ended
    refreshFiles,
    storeFiles,
    tapHint(text) {
      tapHint = text;
      showHint();
    },
    leaveAsks,
  };
  Module.canvas = canvas;
  Module.preRun = (Module.preRun || []).concat(prepareFiles);
  Module.onRuntimeInitialized = seedFiles;
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.error(text);
  Module.onAbort = (what) => ended(1, 'the program failed (' + what + ')');
  canvas.focus();
})();
