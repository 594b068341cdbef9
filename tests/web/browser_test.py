#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

"""The web page in real browsers, played with real input events through their drivers.

The same session in each engine (Chromium, Firefox ESR, WebKit; see engines.py): from the title
page through NEW GAME, a lay-away by a click and by a tap, the play up to the first show, the
menu with BIG WINNERS, and EXIT GAME with initials typed into the top-ten editor; then the page
is started again and BIG WINNERS must show those initials, STATISTICS the game given up as
abandoned (after a reload too), and, where the page registers a service worker, both again with
the server stopped. Then two tabs of the page at the initials editor at once, which both keep
their entries. Last, storage that refuses the new table (its messages on the canvas and in the
page), and stored tables that are no tables, which the page sets aside. So that a session without a won game
enters the table, the table kept in IndexedDB is first replaced by one whose last entries count
-1 wins. A step an engine cannot take here is named with the reason, and what can be checked of
it is.

Usage: browser_test.py BUILD_WEB_DIR [ENGINE...] (chromium, firefox, webkit; all by default).
The page is served from BUILD_WEB_DIR/site when that exists, else from BUILD_WEB_DIR, under the
strict content security policy; screenshots
of the canvas go to BUILD_WEB_DIR/artifacts/ENGINE/. Exit status 0 when every check passed, 1 when
one failed, 77 when an engine, its driver or a library is missing.
"""
import sys

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree

import base64
import functools
import http.server
import os
import shutil
import signal
import socket
import socketserver
import threading
import time

try:
    from selenium.webdriver.common.keys import Keys
    import engines
except ImportError as error:
    print(f'{error.name} is missing: python3-selenium is not installed')
    sys.exit(77)

BLUE, CYAN, BROWN, LIGHT_GREY = '0000aa', '00aaaa', 'aa5500', 'aaaaaa'
LIGHT_BLUE, YELLOW, WHITE = '5555ff', 'ffff55', 'ffffff'
RED = 'aa0000'

# Table points (the canvas is 640 x 480; the page scales it).
NEW_GAME_ON_TITLE = (308, 358)
INSTRUCTIONS_ON_TITLE, BIG_WINNERS_ON_TITLE = (308, 374), (308, 390)
EXIT_GAME_ON_TITLE, LEVEL_ON_TITLE = (308, 422), (308, 438)
STATISTICS_ON_TITLE = (308, 454)
# The last letters of LVL STANDARD, beyond the drawn cursor at LEVEL_ON_TITLE: LVL EXPERT ends
# before them.
END_OF_LVL_STANDARD = (352, 431, 371, 446)
LAY_AWAY, PLAY_A_CARD, GO, MENU = (98, 382), (98, 398), (47, 430), (136, 430)
BIG_WINNERS_IN_GAME = (73, 67)
FAN = [(231, 400), (247, 400), (263, 400), (300, 400)]
MESSAGE_ROW = (34, 440, 162, 453)
# The tenth row of the top-ten screen: cells 37.. of row 18, 16 pixels a row from y 40.
TENTH_ENTRY = (288, 312, 368, 328)
INSTRUCTION_ROWS = (0, 72, 640, 360)  # the text of a page, without the cursor's row
# STATISTICS: the count of abandoned games on the standard level's page (cells 51.. of row 9).
ABANDONED_COUNT = (408, 184, 432, 200)
STORED_STATISTICS = "return new TextDecoder().decode(FS.readFile('/stored/StatsC.dat'));"
# The top rows of the red frames: the congratulations (row 7) and the top ten (row 4).
CONGRATULATIONS_FRAME, TOP_TEN_FRAME = (164, 144), (164, 96)
LEFT_BUTTON, RIGHT_BUTTON = 0, 2
STORE_FAILED = 'TopTenC.dat: the new content could not be stored for good'


# What a careful host sends with the page: nothing inline, nothing from elsewhere.
CONTENT_SECURITY_POLICY = (
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self' data:; connect-src 'self'; manifest-src 'self'; worker-src 'self'; "
    "object-src 'none'; base-uri 'none'; frame-ancestors 'none'; form-action 'none'")


def find(program, setting):
    """The program's path; a missing one ends the test with status 77."""
    try:
        return engines.find(program, setting)
    except engines.Missing as missing:
        print(missing)
        sys.exit(77)


class Server:
    """The site folder on http://127.0.0.1 at a free port; stop() and start() take it away and
    bring it back at the same address."""

    def __init__(self, folder):
        self.folder = folder
        self.httpd = None
        self.start(0)
        self.url = f'http://127.0.0.1:{self.port}/'

    def start(self, port=None):
        handler = functools.partial(Quiet, directory=self.folder)
        self.httpd = Reusable(('127.0.0.1', self.port if port is None else port), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def close(self):
        self.stop()

    def answers(self):
        try:
            with socket.create_connection(('127.0.0.1', self.port), timeout=5):
                return True
        except OSError:
            return False


class Reusable(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


class Quiet(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header('Content-Security-Policy', CONTENT_SECURITY_POLICY)
        super().end_headers()

    def log_message(self, *args):
        pass


class Page:
    """One tab of the page in an engine (engines.py), looked at and played with real input."""

    def __init__(self, engine, artifacts):
        """The engine is one of engines.py's."""
        self.engine = engine
        self.d = engine.driver  # selenium's WebDriver in Chromium and WebKit, for their own commands
        self.artifacts = artifacts
        self.failures = []
        self.skipped = []

    # ---- looking at the canvas
    def js(self, script, *args):
        return self.engine.execute(script, args)

    def js_async(self, script, *args):
        """A script that calls its last argument with the result."""
        return self.engine.execute_async(script, args)

    def pixel(self, x, y):
        return self.js('''const p = document.getElementById('screen').getContext('2d')
                              .getImageData(arguments[0], arguments[1], 1, 1).data;
                          return [p[0], p[1], p[2]].map(v => v.toString(16).padStart(2, '0')).join('');''',
                       x, y)

    def region(self, box):
        """The pixels of x0..x1, y0..y1 (exclusive ends) as one string."""
        return self.js('''const [x0, y0, x1, y1] = arguments[0];
                          const p = document.getElementById('screen').getContext('2d')
                              .getImageData(x0, y0, x1 - x0, y1 - y0).data;
                          let s = '';
                          for (let i = 0; i < p.length; i += 4) s += p[i] + ',' + p[i+1] + ',' + p[i+2] + ';';
                          return s;''', list(box))

    def count(self, box, colour):
        rgb = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
        cells = self.region(box).split(';')[:-1]
        return sum(1 for c in cells if tuple(map(int, c.split(','))) == rgb)

    def text(self, element):
        return self.js('return document.getElementById(arguments[0]).innerText;', element)

    def wait_for(self, what, test, timeout=20):
        end = time.time() + timeout
        error = None
        while time.time() < end:
            try:
                if test():
                    return True
            except Exception as step_error:  # the page between two documents
                error = step_error
            time.sleep(0.1)
        self.fail(f'timed out waiting for {what}' + (f' ({error})' if error else '') +
                  f'; the page: {self.state()}')
        if len(self.failures) == 1:
            self.shot('first-failure')
        return False

    def state(self):
        """What the document is, for a failure's message: its address, how far it loaded,
        whether it has the canvas and whether the program runs, or why that cannot be told."""
        try:
            return self.js('''return JSON.stringify({
                address: location.href, loaded: document.readyState, title: document.title,
                canvas: document.getElementById('screen') !== null,
                program: typeof Module === 'undefined' ? 'none' :
                         Module.calledRun ? 'running' : 'starting',
                text: document.body ? document.body.innerText.slice(0, 200) : ''});''')
        except Exception as error:
            return f'unknown ({type(error).__name__}: {error})'

    def shot(self, name):
        """The canvas as NAME.png; where the document has none, the failure says so instead."""
        try:
            data = self.js("return document.getElementById('screen').toDataURL('image/png');")
        except Exception as error:
            self.fail(f'no picture {name}: {type(error).__name__}: {error}; '
                      f'the page: {self.state()}')
            return
        with open(os.path.join(self.artifacts, name + '.png'), 'wb') as f:
            f.write(base64.b64decode(data.split(',', 1)[1]))

    def check(self, condition, message):
        if not condition:
            self.fail(message)

    def fail(self, message):
        print('FAILED:', message)
        self.failures.append(message)

    def can(self, step, limit, what_is_checked=''):
        """Whether the engine can take the step; if not, says which step, why, and what of it
        is checked instead."""
        reason = self.engine.limits.get(limit)
        if reason:
            print(f'NOT IN {self.engine.name.upper()}: {step}: {reason}'
                  + (f'; checked: {what_is_checked}' if what_is_checked else ''))
            self.skipped.append(step)
        return not reason

    # ---- the page as a whole
    def load(self, url):
        self.engine.get(url)

    def reload(self):
        self.engine.reload()

    def resize(self, width, height):
        self.engine.resize(width, height)

    def new_tab(self, url):
        self.engine.new_tab(url)

    def close_tab(self):
        """Closes this tab; the one before it is the page again."""
        self.engine.close_tab()

    # ---- real input
    def viewport_point(self, point):
        """The centre of a table pixel in CSS pixels of the viewport."""
        r = self.js('return document.getElementById("screen").getBoundingClientRect().toJSON();')
        return (int(r['left'] + (point[0] + 0.5) * r['width'] / 640),
                int(r['top'] + (point[1] + 0.5) * r['height'] / 480))

    def click(self, point, hold=0.15):
        self.engine.pointer('mouse', *self.viewport_point(point), hold, LEFT_BUTTON)
        time.sleep(0.25)

    def tap(self, point):
        """A finger on the canvas, as on a tablet."""
        self.engine.pointer('touch', *self.viewport_point(point), 0.15, LEFT_BUTTON)
        time.sleep(0.25)

    def right_click(self, point):
        """The right button; returns whether the page kept its context menu away."""
        self.js('''window.cribbageMenuSeen = null;
                   window.addEventListener('contextmenu', (e) => {
                       window.cribbageMenuSeen = [e.defaultPrevented, e.clientX, e.clientY];
                   }, {once: true});''')
        x, y = self.viewport_point(point)
        self.engine.pointer('mouse', x, y, 0.05, RIGHT_BUTTON)
        time.sleep(0.25)
        kept_away, at_x, at_y = self.js('return window.cribbageMenuSeen;') or [None, x, y]
        self.check(abs(at_x - x) <= 1 and abs(at_y - y) <= 1,
                   f'the right press came at {at_x},{at_y}, not at {x},{y}')
        return kept_away

    def press(self, element):
        """A click on the middle of a page element."""
        x, y = self.js('''const r = document.getElementById(arguments[0]).getBoundingClientRect();
                          return [r.left + r.width / 2, r.top + r.height / 2];''', element)
        self.engine.pointer('mouse', int(x), int(y), 0.05, LEFT_BUTTON)

    def keys(self, text):
        self.engine.keys(text)
        time.sleep(0.2)

    def console_errors(self):
        """The errors the console showed since the last call; None where the engine's driver
        cannot read the console."""
        return self.engine.console_errors()

    def title_menu(self):
        """The title page, then its key: the menu."""
        self.wait_for('the title page', lambda: self.pixel(0, 240) == LIGHT_GREY)
        self.keys(' ')
        self.wait_for('the menu', lambda: self.pixel(268, 360) == LIGHT_BLUE)

    def text_screen(self, what):
        self.wait_for(what, lambda: self.pixel(0, 240) == '000000')

    def open_text_screen(self, row, what, shot=''):
        """A menu row on the title place clicked, its text screen drawn (and kept as shot)."""
        self.click(row)
        self.text_screen(what)
        time.sleep(0.5)
        if shot:
            self.shot(shot)

    def leave_text_screen(self):
        """Enter, and the menu on the title place."""
        self.keys(Keys.ENTER)
        self.wait_for('the menu on the title place', lambda: self.pixel(268, 360) == LIGHT_BLUE)

    def ended(self):
        """Waits for the page's ended message; returns the status and the message."""
        self.wait_for('the ended message',
                      lambda: self.js("return !document.getElementById('ended').hidden;"))
        return self.js('return window.cribbageEnded;'), self.text('ended-text')

    def busy_seconds(self, seconds):
        """How long the page's main thread worked while it was left alone for that long; None
        where the engine cannot tell."""
        return self.engine.busy_seconds(seconds)

    def load_title(self, url):
        """Loads the page; returns when the title page was first seen, in ms from the request."""
        self.load(url)
        end = time.time() + 20
        while time.time() < end:
            shown, at = self.js('''const p = document.getElementById('screen').getContext('2d')
                                     .getImageData(0, 240, 1, 1).data;
                                 return [p[0] == 0xaa && p[1] == 0xaa && p[2] == 0xaa,
                                         performance.now()];''')
            if shown:
                return at
            time.sleep(0.01)
        self.fail('timed out waiting for the title page')
        return float('nan')


def store_table(page, table):
    """Puts a top-ten table where the page keeps it; it is read at the next start."""
    ok = page.js_async('''const done = arguments[arguments.length - 1];
        FS.writeFile('/stored/TopTenC.dat', new Uint8Array(arguments[0]));
        FS.syncfs(false, (error) => done(!error));''', list(table))
    page.check(ok, 'the table was stored')


def encode_table(entries):
    return b''.join(name.encode() + b'\0' + (wins & 0xFFFF).to_bytes(2, 'little')
                    for name, wins in entries)


def decode_table(table):
    return [(bytes(table[i:i + 3]).decode(),
             int.from_bytes(table[i + 4:i + 6], 'little', signed=True)) for i in range(0, 60, 6)]


def seed_table(page):
    """Nine entries with 9 .. 1 wins and a last one with -1."""
    entries = [(f'{chr(65 + i) * 3}', 9 - i) for i in range(9)] + [('---', -1)]
    store_table(page, encode_table(entries))


def play_to_the_first_show(page):
    """Plays the leftmost card that fits in each turn (GO when none does) until the show."""
    for _ in range(20):
        if page.count(MESSAGE_ROW, BROWN) > 200:
            return True
        page.click(PLAY_A_CARD)
        for card in FAN:
            page.click(card)
        page.click(PLAY_A_CARD)
        page.click(GO)
        time.sleep(0.5)
    return page.count(MESSAGE_ROW, BROWN) > 200


def table_size(width, height):
    """The canvas in a window of width x height device pixels: the largest whole factor of
    640 x 480 that fits, unless it fills less than three quarters of the limiting side; then
    as large as fits in 4:3 (the page may take a few pixels less, to keep its edges sharp)."""
    fit = min(width / 640, height / 480)
    if int(fit) >= 0.75 * fit:
        return 640 * int(fit), 480 * int(fit)
    quarter = int(fit * 160)
    return 4 * quarter, 3 * quarter


def canvas_in_device_pixels(page):
    """The canvas's place and size and the window's size, in device pixels."""
    return page.js('''const r = document.getElementById('screen').getBoundingClientRect();
        const d = devicePixelRatio;
        return [r.left * d, r.top * d, r.width * d, r.height * d,
                Math.round(innerWidth * d), Math.round(innerHeight * d)];''')


def check_scaling(page):
    """The canvas at the largest whole factor that fits the window (or the window's size where
    that would leave much of it black), centred, in 4:3."""
    for width, height in [(2000, 1300), (1000, 800), (500, 400)]:
        page.resize(width, height)
        time.sleep(0.3)
        left, top, w, h, inner_w, inner_h = canvas_in_device_pixels(page)
        print(f'window {inner_w}x{inner_h}: canvas {w:g}x{h:g}')
        expected = table_size(inner_w, inner_h)
        page.check(abs(w - expected[0]) < 0.01 and abs(h - expected[1]) < 0.01,
                   f'{w}x{h} in {inner_w}x{inner_h}, not {expected}')
        page.check(abs(left - (inner_w - w) // 2) < 0.01 and abs(top - (inner_h - h) // 2) < 0.01,
                   f'the canvas at {left},{top} is centred in {inner_w}x{inner_h}')
    page.resize(*engines.WINDOW)
    time.sleep(0.3)


def session(page, url):
    shown_at = page.load_title(url)
    print(f'title page shown {shown_at:.0f} ms after the page was requested')
    seed_table(page)
    page.reload()
    page.wait_for('the title page again', lambda: page.pixel(0, 240) == LIGHT_GREY)
    page.shot('title')
    page.check(page.count((140, 303, 600, 440), 'ff5555') > 400, 'the title is drawn')
    check_scaling(page)

    page.title_menu()
    page.shot('menu')
    page.click(NEW_GAME_ON_TITLE)
    page.wait_for('the deal', lambda: page.pixel(35, 441) == BLUE)
    page.shot('deal')
    page.check(page.pixel(160, 240) == CYAN, 'the table colour')
    page.check(page.count((232, 332, 400, 478), WHITE) > 3000, 'the hand is face up')
    page.check(page.pixel(140, 240) != CYAN, "the computer's two cards in the crib")

    if page.can('the CPU of a wait for a click', 'busy'):
        busy = page.busy_seconds(2)
        print(f'the page worked {busy * 1000:.1f} ms in 2 s of waiting for the lay-away')
        page.check(busy < 0.2, 'a wait for a click costs next to no CPU')
    page.click(LAY_AWAY, hold=0.005)  # pressed and released between two polls of the game
    page.wait_for('LAY AWAY CARDS pressed', lambda: page.pixel(35, 376) == YELLOW)
    page.check(page.right_click(FAN[0]) is True, 'no context menu over the canvas')
    page.check(page.pixel(395, 400) != CYAN, 'the right button lays no card away')
    page.click(FAN[0])
    time.sleep(0.5)
    page.js('''window.cribbageTapKind = null;
               window.addEventListener('pointerdown',
                   (e) => { window.cribbageTapKind = e.pointerType; }, {once: true});''')
    page.tap(FAN[0])
    page.wait_for('four cards left', lambda: page.pixel(395, 400) == CYAN)
    page.shot('laid')
    page.check(page.pixel(170, 240) != CYAN, 'four backs in the crib')
    touch = 'touch' if page.can('the tap as a touch', 'tap', 'the tap lays the card away') else 'mouse'
    kind = page.js('return window.cribbageTapKind;')
    page.check(kind == touch, f'the tap came as a {touch} pointer, not {kind}')
    tones = page.js('return window.cribbageTones;')
    print(f"tones started {tones['started']}, audible {tones['audible']}")
    page.check(tones['started'] > 0, 'tones were started')
    if page.can('the tones heard', 'audio', 'tones started'):
        page.check(tones['audible'] > 0, 'tones were heard')

    page.check(play_to_the_first_show(page), 'the play reaches the show')
    page.shot('show')

    page.wait_for('the next deal', lambda: page.pixel(35, 441) == BLUE, timeout=30)
    page.click(MENU)
    page.wait_for('the menu in the game', lambda: page.pixel(33, 60) == LIGHT_BLUE)
    page.shot('ingame-menu')
    page.click(BIG_WINNERS_IN_GAME)
    page.text_screen('BIG WINNERS')
    page.shot('big-winners-before')
    seeded_row = page.region(TENTH_ENTRY)
    page.keys(Keys.ENTER)
    page.wait_for('the menu on the title place', lambda: page.pixel(268, 360) == LIGHT_BLUE)
    page.click(EXIT_GAME_ON_TITLE)
    page.text_screen('the initials editor')
    page.keys('web' + Keys.ENTER)
    time.sleep(1)
    page.shot('top-ten-after')
    entered_row = page.region(TENTH_ENTRY)
    page.check(entered_row != seeded_row, 'the new entry is shown in the table')
    page.keys(Keys.ENTER)
    page.check(page.ended()[0] == 0, 'EXIT GAME ends with status 0')
    return entered_row


def after_restart(page, entered_row):
    """Play again; the instructions paged with PgDn and PgUp; the stored table shows the new
    initials in BIG WINNERS."""
    # The click on Play again starts a new document: one without the mark set here. A click that
    # was lost and a start that stalls are told apart.
    page.js('window.cribbageBeforeAgain = true;')
    page.press('again')
    page.wait_for('a new document after Play again',
                  lambda: page.js('return window.cribbageBeforeAgain === undefined;'))
    page.title_menu()
    page.click(INSTRUCTIONS_ON_TITLE)
    page.text_screen('the instructions')
    time.sleep(0.3)
    first = page.region(INSTRUCTION_ROWS)
    page.keys(Keys.PAGE_DOWN)
    page.wait_for('the second page', lambda: page.region(INSTRUCTION_ROWS) != first)
    page.shot('instructions-page-2')
    page.keys(Keys.PAGE_UP)
    page.wait_for('the first page again', lambda: page.region(INSTRUCTION_ROWS) == first)
    page.keys(Keys.ENTER)
    page.wait_for('the menu', lambda: page.pixel(268, 360) == LIGHT_BLUE)
    page.click(BIG_WINNERS_ON_TITLE)
    page.text_screen('BIG WINNERS')
    time.sleep(0.5)
    page.shot('big-winners-after-reload')
    page.check(page.region(TENTH_ENTRY) == entered_row, 'the stored table keeps the initials')


def level_kept(page):
    """The menu's level row switches the level; the choice is kept in the browser's storage and
    shown again after a reload; switched back, the standard level is kept."""
    def shows_standard():
        return page.count(END_OF_LVL_STANDARD, BLUE) > 0

    page.keys(Keys.ENTER)
    page.wait_for('the menu', lambda: page.pixel(268, 360) == LIGHT_BLUE)
    page.check(shows_standard(), 'the level row shows LVL STANDARD')
    page.click(LEVEL_ON_TITLE)
    page.wait_for('LVL EXPERT', lambda: not shows_standard() and page.pixel(270, 432) == CYAN)
    page.shot('level-expert')
    stored = "return new TextDecoder().decode(FS.readFile('/stored/OptionsC.dat'));"
    page.wait_for('the level stored', lambda: 'level expert' in page.js(stored))
    page.reload()
    page.title_menu()
    page.check(not shows_standard(), 'the level is kept across a reload')
    page.click(LEVEL_ON_TITLE)
    page.wait_for('LVL STANDARD', shows_standard)
    page.wait_for('the standard level stored', lambda: 'level standard' in page.js(stored))
    page.reload()
    page.wait_for('the title page', lambda: page.pixel(0, 240) == LIGHT_GREY)


def statistics_kept(page):
    """The first session's game, given up for BIG WINNERS and left at EXIT GAME, is counted as
    abandoned in the statistics kept in the browser's storage; STATISTICS shows it, and shows it
    again after a reload. Returns what it shows."""
    page.check('\nabandoned 1\n' in page.js(STORED_STATISTICS), 'the abandoned game is stored')
    page.title_menu()
    page.open_text_screen(STATISTICS_ON_TITLE, 'STATISTICS', 'statistics')
    abandoned = page.region(ABANDONED_COUNT)
    page.check(page.count(ABANDONED_COUNT, LIGHT_GREY) > 0, 'a count of abandoned games shown')
    page.reload()
    page.title_menu()
    page.open_text_screen(STATISTICS_ON_TITLE, 'STATISTICS after the reload')
    page.check(page.region(ABANDONED_COUNT) == abandoned, 'the counts are kept across a reload')
    page.leave_text_screen()
    return abandoned


def to_the_initials_editor(page):
    page.title_menu()
    page.click(EXIT_GAME_ON_TITLE)
    page.wait_for('the initials editor', lambda: page.pixel(*CONGRATULATIONS_FRAME) == RED)


def save_initials(page, initials):
    """Types the initials, then leaves the table it shows; returns the program's status."""
    page.keys(initials + Keys.ENTER)
    page.wait_for('the top ten', lambda: page.pixel(*TOP_TEN_FRAME) == RED)
    page.shot(f'two-tabs-{initials}')
    page.keys(Keys.ENTER)
    return page.ended()[0]


def two_tabs(page, url):
    """Two tabs of the page at the initials editor at once: B saves first, then A; the table
    keeps both entries."""
    better = [(f'{chr(67 + i) * 3}', 8 - i) for i in range(8)]
    store_table(page, encode_table(better + [('---', -1), ('---', -1)]))
    page.reload()
    to_the_initials_editor(page)
    page.new_tab(url)
    to_the_initials_editor(page)
    page.check(save_initials(page, 'bbb') == 0, 'tab B saved its entry')
    check_console(page, 'in tab B')
    page.close_tab()
    page.check(save_initials(page, 'aaa') == 0, 'tab A saved its entry')
    page.reload()
    page.wait_for('the title page', lambda: page.pixel(0, 240) == LIGHT_GREY)
    table = decode_table(page.js("return Array.from(FS.readFile('/stored/TopTenC.dat'));"))
    page.check(table == better + [('BBB', 0), ('AAA', 0)],
               f"the table keeps both tabs' entries: {table}")
    page.title_menu()
    page.click(BIG_WINNERS_ON_TITLE)
    page.text_screen('BIG WINNERS')
    page.shot('two-tabs-big-winners')


def storage_fails(page):
    """IndexedDB refuses the new table: the game's close-failure message, the page says so too,
    the console tells the reason, and the next start still has the table as it was stored."""
    check_console(page, 'before the storage fails')
    seed_table(page)
    page.reload()
    page.wait_for('the title page', lambda: page.pixel(0, 240) == LIGHT_GREY)
    seeded = page.js("return Array.from(FS.readFile('/stored/TopTenC.dat'));")
    page.js("FS.syncfs = (populate, done) => done(new Error('the storage is full'));")
    page.title_menu()
    page.click(EXIT_GAME_ON_TITLE)
    page.text_screen('the initials editor')
    page.keys('web' + Keys.ENTER)
    time.sleep(1)
    page.shot('storage-fails')
    page.keys(' ')
    status, text = page.ended()
    page.check('Can not close inoutput file' in text, f'the page tells the failure: {text!r}')
    page.check(status == 1, 'a failed rewrite ends with status 1')
    status = page.text('status')
    page.check('could not be saved' in status, f'the page says the table was not saved: {status!r}')
    if page.can('the reason on the console', 'console'):
        errors = page.console_errors()
        page.check(errors and all(STORE_FAILED in e for e in errors),
                   f'the console tells why, and nothing else: {errors}')
    page.reload()
    page.wait_for('the title page', lambda: page.pixel(0, 240) == LIGHT_GREY)
    page.check(page.js("return Array.from(FS.readFile('/stored/TopTenC.dat'));") == seeded,
               'the stored table is as it was')


def plant_stored_record(page, mode, contents):
    """Replaces what IndexedDB holds for the page with one record at the table's place, as
    storage damaged outside the page leaves it (contents None: a record without any); the page
    meets it at its next start. The database is the one the page's IDBFS keeps."""
    ok = page.js_async('''const done = arguments[arguments.length - 1];
        const [mode, contents] = arguments;
        const open = indexedDB.open('/stored');
        open.onerror = () => done(false);
        open.onsuccess = () => {
          const db = open.result;
          const transaction = db.transaction(['FILE_DATA'], 'readwrite');
          const store = transaction.objectStore('FILE_DATA');
          store.clear();
          const record = {timestamp: new Date(), mode: mode};
          if (contents !== null) record.contents = new Uint8Array(contents);
          store.put(record, '/stored/TopTenC.dat');
          transaction.oncomplete = () => { db.close(); done(true); };
          transaction.onerror = () => { db.close(); done(false); };
        };''', mode, contents)
    page.check(ok, 'the record was planted')


def stored_keys(page):
    return page.js_async('''const done = arguments[arguments.length - 1];
        const open = indexedDB.open('/stored');
        open.onerror = () => done(null);
        open.onsuccess = () => {
          const db = open.result;
          const keys = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').getAllKeys();
          keys.onsuccess = () => { db.close(); done(keys.result); };
          keys.onerror = () => { db.close(); done(null); };
        };''')


FOLDER_MODE, FILE_MODE = 0o40755, 0o100666
SET_ASIDE = '/stored/TopTenC.dat.set-aside-'


def unusable_stored_tables(page):
    """A stored table that is no table: a folder, a record without contents, an empty file, one
    cut short. Each start says so in the page's words with the true reason, sets the entry aside
    under another name where it can be kept, and plays on a new table: BIG WINNERS shows it."""
    cases = [('a folder', FOLDER_MODE, None, 'was a folder, not a file', True),
             ('a record without contents', FILE_MODE, None, 'could not be read', False),
             ('an empty file', FILE_MODE, [], 'was empty', True),
             ('a table cut short', FILE_MODE, list(b'WEB\0\1'), 'was cut short (5 bytes)', True)]
    for what, mode, contents, reason, kept in cases:
        plant_stored_record(page, mode, contents)
        page.reload()
        page.wait_for(f'the title page with {what} stored', lambda: page.pixel(0, 240) == LIGHT_GREY)
        status = page.text('status')
        page.check(f'The top-ten table kept in this browser {reason}' in status
                   and 'keeps no records' not in status, f'{what}: the page says {status!r}')
        if kept:
            page.check(f'kept aside as TopTenC.dat.set-aside-' in status,
                       f'{what}: the page does not say where it is kept: {status!r}')
            page.wait_for(f'{what} kept under another name', lambda: (
                lambda keys: keys is not None and '/stored/TopTenC.dat' not in keys
                and any(k.startswith(SET_ASIDE) for k in keys))(stored_keys(page)))
        page.check(page.js("return Array.from(FS.readFile('/cribbage/TopTenC.dat'));")
                   == page.js("return Array.from(FS.readFile('/shipped/TopTenC.dat'));"),
                   f'{what}: the game plays on a new table')
        page.title_menu()
        page.click(BIG_WINNERS_ON_TITLE)
        page.wait_for(f'BIG WINNERS with {what} stored', lambda: page.pixel(*TOP_TEN_FRAME) == RED)
        page.shot('set-aside-' + what.replace(' ', '-'))
        page.keys(Keys.ENTER)
        page.wait_for('the menu again', lambda: page.pixel(268, 360) == LIGHT_BLUE)


def offline_start(page, server, entered_row, abandoned):
    """Where the page registers a service worker: with the server stopped, a reload starts the
    game, BIG WINNERS shows the stored table and STATISTICS the stored counts."""
    if not page.can('the offline start', 'offline'):
        return
    controlled = page.js_async('''const done = arguments[arguments.length - 1];
        if (!('serviceWorker' in navigator)) return done('no service workers');
        const late = setTimeout(() => done('no service worker registered'), 5000);
        navigator.serviceWorker.ready.then(() => { clearTimeout(late); done(''); });''')
    if controlled:
        print(f'NOT RUN: the offline start: {controlled}')
        page.skipped.append('the offline start')
        return
    page.reload()  # the page the worker now controls, its files kept
    page.wait_for('the page under its service worker',
                  lambda: page.js('return navigator.serviceWorker.controller !== null;'))
    server.stop()
    try:
        page.check(not server.answers(), 'the server is stopped')
        page.reload()
        page.title_menu()
        page.shot('offline-title')
        page.open_text_screen(BIG_WINNERS_ON_TITLE, 'BIG WINNERS offline', 'offline-big-winners')
        page.check(page.region(TENTH_ENTRY) == entered_row, 'offline, the stored table is shown')
        page.leave_text_screen()
        page.open_text_screen(STATISTICS_ON_TITLE, 'STATISTICS offline', 'offline-statistics')
        page.check(page.region(ABANDONED_COUNT) == abandoned, 'offline, the stored counts are shown')
        print('offline: the page started and BIG WINNERS and STATISTICS showed what was stored')
    finally:
        server.start()


def check_console(page, where):
    if page.can(f'no console errors {where}', 'console'):
        errors = page.console_errors()
        page.check(not errors, f'no console errors {where}: {errors}')


def run(name, folder, artifacts):
    """The whole test in one engine; returns its page, with the failed checks and the steps
    the engine could not take."""
    shutil.rmtree(artifacts, ignore_errors=True)  # no picture of an earlier run stays
    os.makedirs(artifacts)
    engine = engines.ENGINES[name](os.path.join(artifacts, 'browser.log'))
    server = Server(folder)
    page = Page(engine, artifacts)
    print(f'{name}: {engine.version}')
    try:
        entered_row = session(page, server.url)
        after_restart(page, entered_row)
        level_kept(page)
        abandoned = statistics_kept(page)
        offline_start(page, server, entered_row, abandoned)
        two_tabs(page, server.url)
        storage_fails(page)
        unusable_stored_tables(page)
        check_console(page, 'after the storage failed and unusable tables were met')
    except Exception as error:  # a failed step, reported like a failed check
        page.fail(f'{type(error).__name__}: {error}; the page: {page.state()}')
        page.shot('failure')
    finally:
        engine.quit()
        server.close()
    return page


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    site = os.path.join(build, 'site')
    folder = site if os.path.isdir(site) else build
    sys.stdout.reconfigure(line_buffering=True)  # in order with the browsers' own messages
    # Stopped from outside, the engine still quits and its profile is removed.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
    names = sys.argv[2:] or list(engines.ENGINES)
    unknown = [n for n in names if n not in engines.ENGINES]
    if unknown:
        print(f'unknown engine {unknown[0]}: one of {", ".join(engines.ENGINES)}')
        return 2
    results = []
    for name in names:
        started = time.time()
        try:
            page = run(name, folder, os.path.join(build, 'artifacts', name))
        except engines.Missing as missing:
            print(f'{name}: {missing}')
            return 77
        results.append((name, page, time.time() - started))
    for name, page, seconds in results:
        verdict = f'{len(page.failures)} checks failed' if page.failures else 'passed'
        not_taken = f'; not taken here: {", ".join(page.skipped)}' if page.skipped else ''
        print(f'{name}: {verdict} in {seconds:.0f} s{not_taken}; '
              f'screenshots in {page.artifacts}')
    return 1 if any(page.failures for _, page, _ in results) else 0


if __name__ == '__main__':
    sys.exit(main())
