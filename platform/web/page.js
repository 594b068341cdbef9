// The page side of the web backend (run before the program starts): the canvas, pointer,
// touch and keys, the tones, the data folder with the top-ten table kept in IndexedDB, and the
// page shown when the program ends.
'use strict';

(function () {
  const Width = 640, Height = 480;
  const GameFolder = '/cribbage';  // the program's current folder: its data files
  const ShippedFolder = '/shipped';  // what came with the page
  const StoredFolder = '/stored';    // kept in IndexedDB
  const KeptFiles = ['TopTenC.dat'];  // the files the program rewrites

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const status = document.getElementById('status');
  const PointerInput = 1, KeyInput = 2;  // the kinds web_backend.cpp reads
  const input = [];  // [kind, x, y, value] waiting for the program
  let wake = null;   // ends the program's current sleep
  let buttons = 0;
  let lastX = 0, lastY = 0;
  let storageWorks = true;

  // What the browser test reads: tones started, and how many of them were heard.
  window.cribbageTones = {started: 0, audible: 0};

  function showStatus(text) {
    status.textContent = text;
    status.hidden = text === '';
  }

  function post(kind, x, y, value) {
    input.push([kind, x, y, value]);
    if (wake) wake();
  }

  // ---- screen size: the largest whole factor that fits, else shrunk to fit
  function fitCanvas() {
    const w = window.innerWidth, h = window.innerHeight;
    const whole = Math.floor(Math.min(w / Width, h / Height));
    const scale = whole >= 1 ? whole : Math.min(w / Width, h / Height);
    canvas.style.width = Math.floor(Width * scale) + 'px';
    canvas.style.height = Math.floor(Height * scale) + 'px';
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  // ---- sound: a square wave per tone; the context only starts with a gesture
  let audio = null, oscillator = null;
  function startAudio() {
    if (audio === null && (window.AudioContext || window.webkitAudioContext)) {
      audio = new (window.AudioContext || window.webkitAudioContext)();
    }
    if (audio && audio.state === 'suspended') audio.resume();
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
  function toPicture(event) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - r.left) * Width / r.width);
    const y = Math.floor((event.clientY - r.top) * Height / r.height);
    return [Math.min(Math.max(x, 0), Width - 1), Math.min(Math.max(y, 0), Height - 1)];
  }
  // DOM's buttons bits are the driver's: 1 left, 2 right, 4 middle; a touch is the left.
  function pointer(event) {
    [lastX, lastY] = toPicture(event);
    buttons = event.pointerType === 'touch' ? (event.type === 'pointerup' ? 0 : 1)
                                            : event.buttons & 7;
    post(PointerInput, lastX, lastY, buttons);
  }
  canvas.addEventListener('pointerdown', (event) => {
    startAudio();
    canvas.focus();
    canvas.setPointerCapture(event.pointerId);  // its release comes here too
    pointer(event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', pointer);
  canvas.addEventListener('pointerup', pointer);
  canvas.addEventListener('pointercancel', () => post(PointerInput, lastX, lastY, buttons = 0));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', () => post(PointerInput, lastX, lastY, buttons = 0));

  // ---- keys: the console codes; an extended key is 0 and then its scan code
  const Plain = {Enter: 13, Backspace: 8, Tab: 9, Escape: 27};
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
    event.preventDefault();  // no scrolling, no going back
    post(KeyInput, code, scan, 0);
  });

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
  function syncfs(populate) {
    return new Promise((resolve) => FS.syncfs(populate, (error) => resolve(!error)));
  }
  function prepareFiles() {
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
  function seedFiles() {
    for (const name of KeptFiles) {
      const stored = StoredFolder + '/' + name;
      copy(exists(stored) ? stored : ShippedFolder + '/' + name, GameFolder + '/' + name);
    }
    FS.chdir(GameFolder);
  }
  async function storeFiles() {
    if (storageWorks) {
      for (const name of KeptFiles) copy(GameFolder + '/' + name, StoredFolder + '/' + name);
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
    log: (text) => console.log(text),
    ended,
    never: () => new Promise(() => {}),  // the program waits here once it has ended
    storeFiles,
  };
  Module.canvas = canvas;
  Module.preRun = (Module.preRun || []).concat(prepareFiles);  // after the data package
  Module.onRuntimeInitialized = seedFiles;
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.error(text);
  Module.onAbort = (what) => ended(1, 'the program failed (' + what + ')');
  canvas.focus();
})();
