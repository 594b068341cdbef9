#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

"""The web page as an app a player keeps, in a real headless Chromium.

On the desktop: the bytes of a first visit from a server that compresses nothing over a slow
link (its time to the title page printed; bench/web/first_visit.py measures it), a new build
on the host taken whole at the next start while the page in use keeps its own (also when the
worker is answering requests as the new build is kept and as the next start opens, and when
the new build's cache is lost while it is filled), the install check, the manifest's id,
icons and screenshots that the richer install dialogs use, no breach of the strict content
security policy, no layout shift, Tab left to the browser, the canvas's accessible name and
the message line in a live region, the table in device pixels at three pixel ratios, and a
reload with the server stopped that starts the game and shows the stored table in BIG
WINNERS.
On a phone, with the page under a path of the host (touch alone, landscape): the first tap
starts the sound, the drawn arrow hides after a touch and comes back with a mouse, a swipe picks
one card, the instructions and BIG WINNERS are left by taps, the initials come from the phone's
keyboard; upright, the page asks to be turned.

Usage: app_test.py BUILD_WEB_DIR (the page is served from BUILD_WEB_DIR/site/). Screenshots go
to BUILD_WEB_DIR/artifacts/app/. Exit status 0 when every check passed, 1 when one failed, 77
when Chromium, its driver or ImageMagick is missing.
"""
import functools
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (  # noqa: E402  (the shared session comes from its folder)
    BIG_WINNERS_IN_GAME, BIG_WINNERS_ON_TITLE, CYAN, EXIT_GAME_ON_TITLE, FAN,
    INSTRUCTIONS_ON_TITLE, INSTRUCTION_ROWS, LAY_AWAY, LIGHT_BLUE, LIGHT_GREY, MENU,
    NEW_GAME_ON_TITLE, TOP_TEN_FRAME, CONGRATULATIONS_FRAME, RED, YELLOW, Page, Quiet, Server,
    canvas_in_device_pixels, decode_table, encode_table, find, seed_table, store_table,
    table_size)

import engines  # noqa: E402

try:
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput
except ImportError:
    print('python3-selenium is not installed')
    sys.exit(77)

MOST_BYTES = 185_000        # a first visit, as sent
SLOW_LINK = {'offline': False, 'latency': 150, 'downloadThroughput': 1_600_000 // 8,
             'uploadThroughput': 1_600_000 // 8}
# What the install dialogs show, which a first visit does not fetch.
INSTALL_ONLY = ('cribbage-512.png', 'cribbage-maskable-512.png', 'screenshot-title.png',
                'screenshot-hand.png')
TABLE_CYAN = (0, 0xaa, 0xaa)
WINDOW = (1400, 857)
PHONE = (844, 390)
# The entries of the top-ten screen: cells 36..42 of rows 8..17.
TOP_TEN_ENTRIES = (288, 168, 344, 328)

# Seen from the first script of every document on: policy breaches and layout shifts.
WATCH = '''
window.cribbageWatch = {violations: [], shift: 0};
document.addEventListener('securitypolicyviolation',
    (e) => window.cribbageWatch.violations.push(e.violatedDirective + ' ' + e.blockedURI));
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) window.cribbageWatch.shift += entry.value;
}).observe({type: 'layout-shift', buffered: true});
'''


class Counting(Quiet):
    """Counts every byte the server sends, headers included, and each file's share. A request
    for the path held waits until it is let go."""
    sent = {}
    held = None
    let_go = threading.Event()

    def do_GET(self):
        if Counting.held is not None and self.path.split('?')[0] == Counting.held:
            Counting.let_go.wait(60)
        super().do_GET()

    def setup(self):
        super().setup()
        handler, raw = self, self.wfile

        class Counted:
            def write(self, data):
                path = handler.path.split('?')[0] if hasattr(handler, 'path') else '?'
                Counting.sent[path] = Counting.sent.get(path, 0) + len(data)
                return raw.write(data)

            def __getattr__(self, name):
                return getattr(raw, name)
        self.wfile = Counted()


def counting_server(folder):
    server = Server(folder)
    server.httpd.RequestHandlerClass = functools.partial(Counting, directory=folder)
    return server


def screenshot_rgb(page, artifacts, name):
    """The page as shown, in device pixels: (width, height, bytes of RGB)."""
    import base64
    png = base64.b64decode(page.d.execute_cdp_cmd('Page.captureScreenshot',
                                                  {'format': 'png'})['data'])
    with open(os.path.join(artifacts, name + '.png'), 'wb') as f:
        f.write(png)
    size = subprocess.run([find('identify', 'IDENTIFY'), '-format', '%w %h', 'png:-'],
                          input=png, capture_output=True, check=True).stdout.split()
    rgb = subprocess.run([find('convert', 'CONVERT'), 'png:-', '-depth', '8', 'rgb:-'],
                         input=png, capture_output=True, check=True).stdout
    return int(size[0]), int(size[1]), rgb


def canvas_pixels(page):
    """The canvas's 640 x 480 pixels as RGB bytes."""
    return bytes(page.js('''return Array.from(document.getElementById('screen').getContext('2d')
        .getImageData(0, 0, 640, 480).data.filter((v, i) => i % 4 != 3));'''))


def check_device_pixels(page, url, artifacts):
    """The title page at pixel ratios 1, 1.25 and 1.5: the canvas has the size of the rule in
    device pixels, on whole device pixels; at a whole factor every table pixel is a square of
    that many device pixels, at the window's size every pixel shown is one of the table's
    (nearest neighbour)."""
    for ratio in (1, 1.25, 1.5):
        page.d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': WINDOW[0], 'height': WINDOW[1], 'deviceScaleFactor': ratio, 'mobile': False})
        page.load_title(url)
        left, top, w, h, inner_w, inner_h = canvas_in_device_pixels(page)
        expected = table_size(inner_w, inner_h)
        print(f'pixel ratio {ratio}: window {inner_w}x{inner_h}, canvas {w:g}x{h:g} '
              f'at {left:g},{top:g} device pixels')
        whole = expected[0] % 640 == 0 and expected[0] * 3 == expected[1] * 4
        near = 0.01 if whole else 0.01 * expected[0]  # a few pixels less keep the edges sharp
        page.check(expected[0] - near <= w <= expected[0] + 0.01 and abs(w * 3 - h * 4) < 0.01,
                   f'at {ratio} the canvas is {w}x{h} device pixels, not {expected}')
        page.check(abs(left - round(left)) < 0.01 and abs(top - round(top)) < 0.01,
                   f'at {ratio} the canvas starts on a whole device pixel: {left},{top}')
        width, height, shown = screenshot_rgb(page, artifacts, f'ratio-{ratio}')
        table = canvas_pixels(page)
        left, top = round(left), round(top)
        factor = w / 640
        if abs(factor - round(factor)) < 0.001:
            k = round(factor)
            uneven = 0
            for y in range(0, 480, 3):
                for x in range(640):
                    want = table[3 * (640 * y + x):3 * (640 * y + x) + 3]
                    for dy in range(k):
                        at = 3 * (width * (top + y * k + dy) + left + x * k)
                        if shown[at:at + 3 * k] != want * k:
                            uneven += 1
            page.check(uneven == 0, f'at {ratio} every table pixel is {k}x{k} device pixels '
                                    f'({uneven} are not)')
        else:
            colours = {table[i:i + 3] for i in range(0, len(table), 3)}
            blended = sum(1 for y in range(top, top + round(h), 5)
                          for x in range(left, left + round(w))
                          if shown[3 * (width * y + x):3 * (width * y + x) + 3] not in colours)
            page.check(blended == 0, f'at {ratio} the table fills the window sharp '
                                     f'({blended} blended pixels)')
            page.check(w >= 0.99 * inner_w or h >= 0.99 * inner_h,
                       f'at {ratio} the table fills the window: {w}x{h} in {inner_w}x{inner_h}')
    page.d.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    time.sleep(0.3)


def visit_over_slow_link(page, server):
    """A fresh browser's first visit over the slow link, once the service worker has kept its
    copies: the ms to the title page and the bytes sent for each path."""
    page.d.execute_cdp_cmd('Network.enable', {})
    page.d.execute_cdp_cmd('Network.emulateNetworkConditions', SLOW_LINK)
    Counting.sent.clear()
    title_ms = page.load_title(server.url)
    page.d.execute_cdp_cmd('Network.emulateNetworkConditions',
                           {'offline': False, 'latency': 0, 'downloadThroughput': -1,
                            'uploadThroughput': -1})
    kept = page.d.execute_async_script('''const done = arguments[arguments.length - 1];
        setTimeout(() => done(false), 10000);
        navigator.serviceWorker.ready.then(() => done(true), () => done(false));''')
    page.check(kept, 'the service worker is ready')
    time.sleep(1)  # its copies are fetched
    return title_ms, dict(Counting.sent)


def first_visit(page, server):
    """The bytes a first visit sends, and that it fetches nothing only the install dialogs
    show. Its time to the title page is printed: how long it takes is measured by the page's
    benchmark (bench/web/first_visit.py), not held against a busy machine here."""
    title_ms, sent = visit_over_slow_link(page, server)
    total = sum(sent.values())
    for path, count in sorted(sent.items()):
        print(f'  {count:9d} {path}')
    print(f'first visit: {total} bytes sent; title page at {title_ms:.0f} ms over '
          f'1.6 Mbit/s with 150 ms latency')
    page.check(total <= MOST_BYTES, f'a first visit sends {total} bytes, more than {MOST_BYTES}')
    fetched = [name for name in INSTALL_ONLY if '/' + name in sent]
    page.check(not fetched,
               f'a first visit fetches nothing that only the install dialogs show: {fetched}')


def check_installable(page):
    errors = page.d.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']
    page.check(errors == [], f'Chromium finds the page installable: {errors}')
    manifest = page.d.execute_cdp_cmd('Page.getAppManifest', {})
    page.check(not manifest.get('errors'), f"the manifest has no errors: {manifest.get('errors')}")


def image_facts(page, path):
    """The image as the page gets it: [width, height, RGBA of its top left pixel], or a string
    saying why it could not be read."""
    return page.js_async('''const done = arguments[arguments.length - 1];
        fetch(arguments[0]).then((r) => r.blob()).then(createImageBitmap).then((image) => {
          const canvas = new OffscreenCanvas(image.width, image.height);
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          done([image.width, image.height, Array.from(context.getImageData(0, 0, 1, 1).data)]);
        }, (e) => done('failed: ' + e));''', path)


def check_manifest(page, server):
    """What the richer install dialogs use: an id naming the app as the browser named it before
    the manifest had one (the start URL: a copy under a path of its own stays an app of its
    own), a description, icons of the sizes they say with a maskable one that fills its square,
    and screenshots of the sizes they say, wide ones for a desktop and others for a phone; and
    in the page a description and an icon for the iPhone's home screen."""
    manifest = json.loads(page.d.execute_cdp_cmd('Page.getAppManifest', {})['data'])
    app = page.d.execute_cdp_cmd('Page.getAppId', {})
    print(f"manifest: id {manifest.get('id')!r} (the app {app.get('appId')}), "
          f"{len(manifest.get('icons', []))} icons, {len(manifest.get('screenshots', []))} "
          f'screenshots')
    page.check('id' in manifest and app.get('appId') == server.url,
               f"the app's id is the start URL, {server.url}: {manifest.get('id')!r}, {app}")
    page.check(len(manifest.get('description', '')) > 20,
               f"the manifest describes the game: {manifest.get('description')!r}")
    for entry in manifest.get('icons', []) + manifest.get('screenshots', []):
        facts = image_facts(page, entry['src'])
        size = facts[:2] if isinstance(facts, list) else facts
        page.check(size == [int(n) for n in entry['sizes'].split('x')],
                   f"{entry['src']} is {entry['sizes']} as the manifest says: {size}")
        if entry.get('purpose') == 'maskable' and isinstance(facts, list):
            page.check(facts[2] == list(TABLE_CYAN) + [255],
                       f"the maskable icon fills its square to the corners: {facts[2]}")
    purposes = [icon.get('purpose', 'any') for icon in manifest.get('icons', [])]
    page.check('maskable' in purposes and 'any' in purposes,
               f'the icons include a maskable one and plain ones: {purposes}')
    wide = [shot.get('form_factor') == 'wide' for shot in manifest.get('screenshots', [])]
    page.check(any(wide) and not all(wide),
               f'screenshots for a desktop (wide) and for a phone: {wide}')
    page.check(page.js('''const touch = document.querySelector('link[rel="apple-touch-icon"]');
                          const said = document.querySelector('meta[name="description"]');
                          return touch !== null && said !== null && said.content.length > 20;'''),
               'the page has an apple-touch-icon and a meta description')


def check_policy_and_layout(page):
    """Under the policy the server sends: nothing refused, nothing moved."""
    violations = page.js('return window.cribbageWatch.violations;')
    page.check(violations == [], f'no policy violations: {violations}')
    refused = [e for e in page.console_errors() if 'Content Security Policy' in e]
    page.check(not refused, f'nothing refused by the policy: {refused}')
    shift = page.js('return window.cribbageWatch.shift;')
    page.check(shift == 0, f'no layout shift while the page started: {shift}')


def check_size_without_script(page, url):
    """The canvas has its size before any script runs: 4:3, as large as fits the window."""
    page.d.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': True})
    page.d.get(url)
    w, h, inner_w, inner_h = page.js('''const r = document.getElementById('screen')
        .getBoundingClientRect(); return [r.width, r.height, innerWidth, innerHeight];''')
    page.d.execute_cdp_cmd('Emulation.setScriptExecutionDisabled', {'value': False})
    print(f'without its script: canvas {w:g}x{h:g} in {inner_w}x{inner_h}')
    page.check(abs(w * 3 - h * 4) < 1 and (abs(w - inner_w) < 1 or abs(h - inner_h) < 1),
               f'the canvas is sized before the script runs: {w}x{h} in {inner_w}x{inner_h}')


def check_keyboard_and_reader(page):
    """Tab goes to the browser; the canvas is named; the message line is a live region."""
    page.js('''window.cribbageTab = null;
               document.getElementById('screen').focus();
               window.addEventListener('keydown', (e) => {
                 if (e.key === 'Tab') window.cribbageTab = e.defaultPrevented; });''')
    page.keys('\t')
    page.check(page.js('return window.cribbageTab;') is False, 'the page leaves Tab alone')
    page.check(page.js("return document.activeElement.id !== 'screen';"),
               'Tab moves the focus on from the canvas')
    document = page.d.execute_cdp_cmd('DOM.getDocument', {})
    names = {}
    for what in ('#screen', '#message'):
        node = page.d.execute_cdp_cmd('DOM.querySelector', {
            'nodeId': document['root']['nodeId'], 'selector': what})['nodeId']
        ax = page.d.execute_cdp_cmd('Accessibility.getPartialAXTree',
                                    {'nodeId': node, 'fetchRelatives': False})['nodes'][0]
        names[what] = ax
    canvas = names['#screen']
    name = canvas.get('name', {}).get('value', '')
    page.check('Cribbage' in name and all(key in name for key in (
                   'L lay away cards', 'P play a card', 'R rearrange cards', 'G go', 'S show',
                   'M menu', '1 to 6 your cards', 'H a hint')),
               f"the canvas has an accessible name that names the keys: {canvas.get('name')}")
    live = {p['name']: p['value'].get('value') for p in names['#message'].get('properties', [])}
    page.check(live.get('live') == 'polite', f'the message line is a live region: {live}')


def is_full_screen(page):
    return page.js('return document.fullscreenElement !== null;')


def check_full_screen(page, toggle, how):
    """The page goes full screen and back by the toggle, the table fitted to the window each
    time."""
    for full in (True, False):
        toggle()
        page.wait_for(f'{"full screen" if full else "the window again"} {how}',
                      lambda: is_full_screen(page) == full, timeout=5)
        time.sleep(0.3)
        left, top, w, h, inner_w, inner_h = canvas_in_device_pixels(page)
        expected = table_size(inner_w, inner_h)
        print(f'{"full screen" if full else "window"} {how}: {inner_w}x{inner_h}, canvas '
              f'{w:g}x{h:g}')
        page.check(expected[0] * 0.99 <= w <= expected[0] + 0.01,
                   f'{how}, the canvas is {w:g}x{h:g} in {inner_w}x{inner_h}, not {expected}')


def check_leave_asks(page):
    """Where the program says leaving would lose wins, the page answers the browser's
    beforeunload as a page that wants the leave question asked; otherwise it lets the page go.
    (chromedriver accepts that question itself, so the event is given to the page as the
    browser gives it when the tab is closed, reloaded or left with Back.)"""
    for asks in (True, False):
        page.js('Module.web.leaveAsks(arguments[0]);', asks)
        asked = page.js('''const leaving = new Event('beforeunload', {cancelable: true});
                            window.dispatchEvent(leaving);
                            return leaving.defaultPrevented;''')
        page.check(asked == asks, f'leaving {"asks" if asks else "does not ask"} first')


def check_syncs_one_at_a_time(page):
    """Syncs of the browser storage asked for at once (a refresh, a store, a refresh) run one
    after the other, never two at a time."""
    most, stored = page.js_async('''const done = arguments[arguments.length - 1];
        const real = FS.syncfs;
        let running = 0, most = 0;
        FS.syncfs = (populate, callback) => {
          most = Math.max(most, ++running);
          real(populate, (error) => { running--; callback(error); });
        };
        Promise.all([Module.web.refreshFiles(), Module.web.storeFiles(), Module.web.refreshFiles()])
            .then((results) => { FS.syncfs = real; done([most, results[1]]); });''')
    page.check(most == 1 and stored == 1,
               f'syncs asked for at once run one at a time: {most} at once, stored {stored}')


def check_message_spoken(page):
    """What the message line says is in the live region: the lay-away's message, then the
    house's."""
    page.title_menu()
    page.click(NEW_GAME_ON_TITLE)
    spoken = lambda: page.d.find_element('id', 'message').get_attribute('textContent')
    page.wait_for('LAY CARDS in the live region', lambda: spoken() == 'LAY CARDS')
    print(f'live region: {spoken()!r}')


def offline(page, server, artifacts):
    """With the server stopped, a reload starts the game and BIG WINNERS shows the stored
    table."""
    page.load_title(server.url)
    entries = [(f'{chr(80 + i) * 3}', 12 - i) for i in range(10)]
    store_table(page, encode_table(entries))
    page.d.refresh()
    page.title_menu()
    page.click(BIG_WINNERS_ON_TITLE)
    page.text_screen('BIG WINNERS')
    time.sleep(0.5)
    online = page.region(TOP_TEN_ENTRIES)
    page.check(page.js('return navigator.serviceWorker.controller !== null;'),
               'the service worker serves the page')
    server.close()
    page.load_title(server.url)  # fails when the title page does not come
    page.title_menu()
    page.click(BIG_WINNERS_ON_TITLE)
    page.text_screen('BIG WINNERS offline')
    time.sleep(0.5)
    page.shot('offline-big-winners')
    page.check(page.region(TOP_TEN_ENTRIES) == online, 'offline, BIG WINNERS shows the table')
    page.check(decode_table(page.js("return Array.from(FS.readFile('/stored/TopTenC.dat'));"))
               == entries, 'the stored table is the one kept')


def served(page, path):
    """The file as the page gets it now (through its service worker)."""
    return page.d.execute_async_script('''const done = arguments[arguments.length - 1];
        fetch(arguments[0]).then((r) => r.text()).then(done, (e) => done('failed: ' + e));''',
                                       path)


def build_of(*folder):
    """The name of the build in the site folder, as its worker has it."""
    with open(os.path.join(*folder, 'sw.js')) as f:
        return f.read().split('Build=Copy+"')[1].split('"')[0]


def next_build(folder, suffix):
    """Makes the site folder another build: its style changed, its worker's build name with the
    suffix. Returns the old build's name."""
    old_build = build_of(folder)
    with open(os.path.join(folder, 'sw.js')) as f:
        worker = f.read()
    with open(os.path.join(folder, 'page.css'), 'a') as f:
        f.write('/* the next build */\n')
    with open(os.path.join(folder, 'sw.js'), 'w') as f:
        f.write(worker.replace(old_build, old_build + suffix))
    return old_build


# The worker asked for files as each document starts: the old page's while the new build is
# filled, the next start's as it is served from the new build. Run in every document while set;
# what the page's style came as is kept in cribbageStyles.
FETCH_MS = (0, 5, 15, 30)
FETCHES_AT_START = f'''
window.cribbageStyles = [];
fetch('cribbage.wasm.gz').then((response) => response.arrayBuffer());
for (const ms of {list(FETCH_MS)}) {{
  setTimeout(() => fetch('page.css').then((r) => r.text()).then((t) => cribbageStyles.push(t)), ms);
}}'''
# Each new build in turn: its name's suffix, what else is asked of the worker as the pages
# open, whether the next start is in a tab of its own beside the old page, and whether the new
# build's cache is removed while it is filled (as the active worker may, when it learns of the
# install a moment late and takes the cache for one no page uses).
NEW_BUILDS = [('-next', None, True, False), ('-again', FETCHES_AT_START, False, False),
              ('-refilled', None, False, True)]


def kept_caches(page):
    return sorted(page.d.execute_async_script('''const done = arguments[arguments.length - 1];
        caches.keys().then(done);'''))


def records(url):
    """The name of the cache where the worker of the copy at url records the builds in use."""
    return f'cribbage {url} builds in use'


def new_build_kept(page, url, build):
    """Whether the worker has recorded the build as the newest complete one and waits."""
    return page.d.execute_async_script('''const done = arguments[arguments.length - 1];
        Promise.all([caches.match('newest', {cacheName: arguments[0]}).then((r) => r && r.json()),
                     navigator.serviceWorker.getRegistration()])
            .then(([newest, r]) => done(newest === arguments[1] && !!r.waiting && !r.installing),
                  () => done(false));''', records(url), build)


def check_style(page, style, what):
    """The page gets the style of one build: asked for now, and as it started where it asked
    then (FETCHES_AT_START)."""
    page.check(served(page, 'page.css') == style, what)
    if page.js('return window.cribbageStyles === undefined;'):
        return
    page.wait_for('the fetches at the start answered',
                  lambda: page.js('return cribbageStyles.length;') == len(FETCH_MS))
    page.check(all(got == style for got in page.js('return cribbageStyles;')),
               f'{what}, also as it started')


def lose_cache_while_filled(page, build):
    """With the new build's style held at the server, waits until its cache has been made,
    removes that cache, then lets the style go."""
    page.wait_for('the new build being filled', lambda: build in kept_caches(page))
    page.check(page.js_async('''const done = arguments[arguments.length - 1];
        caches.delete(arguments[0]).then(done);''', build), 'the cache being filled removed')
    Counting.held = None
    Counting.let_go.set()


def new_build(page, server, folder, suffix, at_start, other_tab, lose_cache):
    """A new build on the host: the page in use keeps the old one whole once the new one is
    kept, the next start takes the new one whole and leaves only its cache once the old page is
    gone."""
    with open(os.path.join(folder, 'page.css')) as f:
        old_style = f.read()
    old_build = next_build(folder, suffix)
    build = f'cribbage {server.url} {old_build}{suffix}'
    with open(os.path.join(folder, 'page.css')) as f:
        new_style = f.read()
    script = at_start and page.d.execute_cdp_cmd(
        'Page.addScriptToEvaluateOnNewDocument', {'source': at_start})['identifier']
    if lose_cache:
        Counting.let_go.clear()
        Counting.held = '/page.css'
    try:
        page.load_title(server.url)
        if lose_cache:
            lose_cache_while_filled(page, build)
        page.wait_for('the new build kept and waiting',
                      lambda: new_build_kept(page, server.url, build))
        check_style(page, old_style, 'the page in use keeps the old build')
        if other_tab:
            old_page = page.d.current_window_handle
            page.d.switch_to.new_window('tab')
            page.load_title(server.url)
            check_style(page, new_style, 'a start beside the page in use takes the new build')
            page.d.close()
            page.d.switch_to.window(old_page)
            check_style(page, old_style, 'the page in use keeps the old build beside the new')
        page.load_title(server.url)
        check_style(page, new_style, f'the next start takes the new build {old_build}{suffix}')
    finally:
        Counting.held = None
        Counting.let_go.set()
        if script:
            page.d.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                   {'identifier': script})
    # The old build's cache goes at a request once its page is gone.
    page.wait_for('only the new build kept', lambda: served(page, 'page.css') == new_style and
                  kept_caches(page) == sorted([build, records(server.url)]))


def two_copies(page, server, artifacts):
    """Two copies of the page on one host, under paths of their own: each keeps its own offline
    files, whichever started last, and starts with the server stopped."""
    for copy in ('crib', 'beta'):
        page.load_title(server.url + copy + '/')
        page.wait_for(f'the /{copy}/ copy kept', lambda: page.js_async(
            '''const done = arguments[arguments.length - 1];
               navigator.serviceWorker.ready.then((r) => done(r.active.state === 'activated'));'''))
    kept = sorted(name for copy in ('crib', 'beta')
                  for name in (f'cribbage {server.url}{copy}/ {build_of(server.folder, copy)}',
                               records(f'{server.url}{copy}/')))
    caches = kept_caches(page)
    page.check(caches == kept, f'each copy keeps its own cache: {caches}')
    server.stop()
    for copy in ('crib', 'beta'):
        page.load_title(server.url + copy + '/')  # fails when the title page does not come
    server.start()


def session(name, window, server, artifacts, steps):
    """Runs the steps in a fresh Chromium with a profile of its own; returns the failures."""
    # as a browser a person uses: sound only after a gesture
    engine = engines.Chromium(os.path.join(artifacts, f'{name}-browser.log'), window,
                              ['--autoplay-policy=user-gesture-required'])
    engine.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH})
    page = Page(engine, artifacts)
    try:
        steps(page)
        errors = [e for e in page.console_errors() if 'net::ERR' not in e]
        page.check(not errors, f'no console errors: {errors}')
    except Exception as error:  # a failed step, reported like a failed check
        page.fail(f'{type(error).__name__}: {error}')
        page.shot(f'{name}-failure')
    finally:
        engine.quit()
        server.close()
    return page.failures


def desktop(page, server, folder, artifacts):
    first_visit(page, server)
    for suffix, at_start, other_tab, lose_cache in NEW_BUILDS:
        new_build(page, server, folder, suffix, at_start, other_tab, lose_cache)
    check_installable(page)
    check_manifest(page, server)
    check_policy_and_layout(page)
    check_keyboard_and_reader(page)
    check_syncs_one_at_a_time(page)
    check_leave_asks(page)
    check_full_screen(page, lambda: page.press('full'), 'by the button')
    page.check(page.js("return document.getElementById('full').getBoundingClientRect().width")
               >= 44, 'the full screen button is at least 44 px')
    check_message_spoken(page)
    check_device_pixels(page, server.url, artifacts)
    check_size_without_script(page, server.url)
    offline(page, server, artifacts)  # the server stops there


# ---- the phone

def swipe(page, points):
    """A finger down on the first point, moved across the others, up at the last."""
    r = page.js('return document.getElementById("screen").getBoundingClientRect().toJSON();')
    at = [(int(r['left'] + (x + 0.5) * r['width'] / 640),
           int(r['top'] + (y + 0.5) * r['height'] / 480)) for x, y in points]
    finger = ActionBuilder(page.d, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
    finger.pointer_action.move_to_location(*at[0]).pointer_down()
    for x, y in at[1:]:
        finger.pointer_action.pause(0.12).move_to_location(x, y)
    finger.pointer_action.pause(0.12).pointer_up()
    finger.perform()
    time.sleep(0.3)


def arrow_region(point):
    return (point[0], point[1], point[0] + 16, point[1] + 20)


def asks_to_turn(page):
    return page.js('''const turn = document.getElementById('turn');
                      return turn !== null && getComputedStyle(turn).display !== 'none';''')


def phone_metrics(page, width, height):
    page.d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': 3, 'mobile': True,
        'screenOrientation': {'type': 'landscapePrimary' if width > height
                              else 'portraitPrimary', 'angle': 90 if width > height else 0}})
    time.sleep(0.4)


def check_refitted(page):
    """Shrunk, grown and turned, the canvas is fitted again each time to the window it is in,
    as a fresh load there would fit it: wholly inside, in the rule's size."""
    for width, height in [(1180, 820), (667, 375), (375, 667), (844, 390)]:
        phone_metrics(page, width, height)
        left, top, w, h = page.js('''const r = document.getElementById('screen')
            .getBoundingClientRect(); return [r.left, r.top, r.width, r.height];''')
        expected = table_size(width * 3, height * 3)
        print(f'phone {width}x{height}: canvas {w:g}x{h:g} at {left:g},{top:g}')
        page.check(expected[0] * 0.99 <= w * 3 <= expected[0] + 0.01 and
                   left >= 0 and top >= 0 and left + w <= width + 0.01 and
                   top + h <= height + 0.01,
                   f'in {width}x{height} the canvas is {w:g}x{h:g} at {left:g},{top:g}, '
                   f'not {expected[0] / 3:g} wide inside the window')


def check_hint(page, where, text):
    """By touch, the page says over the bottom of the window what a tap does there."""
    page.wait_for(f'the words for a tap on {where}', lambda: page.js(
        '''const hint = document.getElementById('hint');
           return !hint.hidden && hint.getBoundingClientRect().height > 0 && hint.textContent;''')
        == text, timeout=5)


def phone(page, server, artifacts):
    """The page under a path of the host (its links are relative), played by touch."""
    page.d.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                           {'enabled': True, 'maxTouchPoints': 5})
    phone_metrics(page, *PHONE)
    page.load_title(server.url + 'site/')
    seed_table(page)
    page.d.refresh()
    page.wait_for('the title page', lambda: page.pixel(0, 240) == LIGHT_GREY)
    page.check(not asks_to_turn(page), 'in landscape the page does not ask to be turned')
    check_refitted(page)
    border = (4, 200)  # left of the table, in CSS pixels of the window

    def double_tap():
        for _ in range(2):
            page.engine.pointer('touch', *border, 0.05, 0)
    check_full_screen(page, double_tap, 'by a double tap on the border')
    phone_metrics(page, PHONE[1], PHONE[0])
    screenshot_rgb(page, artifacts, 'phone-portrait')  # the page, not only its canvas
    page.check(asks_to_turn(page), 'upright, the page asks to be turned')
    phone_metrics(page, *PHONE)
    page.check(page.js('return window.cribbageTones.running;') is False,
               'no sound before the first tap')
    page.tap((320, 240))
    page.wait_for('the menu', lambda: page.pixel(268, 360) == LIGHT_BLUE)
    page.wait_for('the sound started by the first tap',
                  lambda: page.js('return window.cribbageTones.running;'), timeout=5)

    # the arrow: hidden after a touch, back with a mouse, hidden again after a touch
    spot = (560, 200)
    page.tap(spot)
    touched = page.region(arrow_region(spot))
    canvas = page.d.find_element('id', 'screen')
    r = page.js('return document.getElementById("screen").getBoundingClientRect().toJSON();')
    ActionChains(page.d).move_to_element_with_offset(
        canvas, int((spot[0] + 0.5) * r['width'] / 640 - r['width'] / 2),
        int((spot[1] + 0.5) * r['height'] / 480 - r['height'] / 2)).perform()
    time.sleep(0.4)
    page.check(page.region(arrow_region(spot)) != touched, 'a mouse brings the arrow back')
    page.tap(spot)
    time.sleep(0.3)
    page.check(page.region(arrow_region(spot)) == touched, 'a touch hides the arrow')

    # a game by touch: the lay-away with a swipe that must pick one card only
    page.tap(NEW_GAME_ON_TITLE)
    page.wait_for('the lay-away wait', lambda: page.d.find_element('id', 'message')
                  .get_attribute('textContent') == 'LAY CARDS')
    page.shot('phone-deal')
    page.tap(LAY_AWAY)
    page.wait_for('LAY AWAY CARDS pressed', lambda: page.pixel(35, 376) == YELLOW)
    swipe(page, FAN)
    time.sleep(0.8)
    page.check(page.pixel(395, 400) != CYAN, 'a swipe across the fan picks one card only')
    page.tap(FAN[3])
    page.wait_for('four cards left', lambda: page.pixel(395, 400) == CYAN)
    page.shot('phone-laid')

    # BIG WINNERS and the instructions, left by taps
    page.tap(MENU)
    page.wait_for('the menu in the game', lambda: page.pixel(33, 60) == LIGHT_BLUE)
    page.tap(BIG_WINNERS_IN_GAME)
    page.text_screen('BIG WINNERS')
    time.sleep(0.3)
    check_hint(page, 'BIG WINNERS', 'Tap: close.')
    page.tap((320, 300))
    page.wait_for('the menu after BIG WINNERS', lambda: page.pixel(268, 360) == LIGHT_BLUE)
    page.tap(INSTRUCTIONS_ON_TITLE)
    page.text_screen('the instructions')
    time.sleep(0.3)
    check_hint(page, 'the first page of the instructions', 'Tap: next page.')
    first = page.region(INSTRUCTION_ROWS)
    page.tap((320, 300))
    page.wait_for('the second page', lambda: page.region(INSTRUCTION_ROWS) != first)
    check_hint(page, 'the second page', 'Tap: next page. Tap the top quarter: page back.')
    page.tap((320, 60))
    page.wait_for('the first page again', lambda: page.region(INSTRUCTION_ROWS) == first)
    for _ in range(8):  # seven pages on, then the last page is left
        page.tap((320, 300))
        time.sleep(0.2)
    page.wait_for('the menu after the instructions',
                  lambda: page.pixel(268, 360) == LIGHT_BLUE)

    # the initials from the phone's keyboard
    page.tap(EXIT_GAME_ON_TITLE)
    page.wait_for('the initials editor', lambda: page.pixel(*CONGRATULATIONS_FRAME) == RED)
    page.wait_for('the text field for the phone keyboard',
                  lambda: page.js("return document.activeElement.id === 'typing';"), 5)
    check_hint(page, 'the initials editor',
               'Type on the keyboard; Enter (or Done) when it is right.')
    page.tap((320, 400))  # a tap meanwhile keeps the keyboard up and counts for nothing
    page.check(page.js("return document.activeElement.id === 'typing';"),
               'a tap in the editor keeps the keyboard')
    page.d.execute_cdp_cmd('Input.insertText', {'text': 'ab'})
    time.sleep(0.3)
    page.keys('c')
    page.shot('phone-initials')
    page.d.execute_cdp_cmd('Input.dispatchKeyEvent', {
        'type': 'keyDown', 'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13})
    page.d.execute_cdp_cmd('Input.dispatchKeyEvent', {
        'type': 'keyUp', 'key': 'Enter', 'code': 'Enter', 'windowsVirtualKeyCode': 13})
    page.wait_for('the top ten', lambda: page.pixel(*TOP_TEN_FRAME) == RED)
    page.shot('phone-top-ten')
    page.tap((320, 300))
    page.check(page.ended()[0] == 0, 'a tap leaves the top ten and the game ends')
    version = page.d.find_element('css selector', '#ended .version').text
    page.check(version.startswith('Cribbage ') and version[9:10].isdigit(),
               f'the ended page names the version: {version!r}')
    table = decode_table(page.js("return Array.from(FS.readFile('/stored/TopTenC.dat'));"))
    page.check(('ABC', 0) in table, f'the initials typed count once each: {table}')



def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    artifacts = os.path.join(build, 'artifacts', 'app')
    shutil.rmtree(artifacts, ignore_errors=True)  # no picture of an earlier run stays
    os.makedirs(artifacts)
    find('convert', 'CONVERT')
    site = os.path.join(build, 'site')
    host = tempfile.mkdtemp(prefix='cribbage-host-')  # a copy, for a new build on the host
    shutil.copytree(site, host, dirs_exist_ok=True)
    desk, handheld = counting_server(host), Server(build)  # the phone's page under site/
    copies = tempfile.mkdtemp(prefix='cribbage-copies-')
    for copy in ('crib', 'beta'):
        shutil.copytree(site, os.path.join(copies, copy))
    next_build(os.path.join(copies, 'beta'), '-beta')  # the beta is another build
    shared = Server(copies)
    failures = (session('desktop', WINDOW, desk, artifacts,
                        lambda page: desktop(page, desk, host, artifacts)) +
                session('copies', WINDOW, shared, artifacts,
                        lambda page: two_copies(page, shared, artifacts)) +
                session('phone', (900, 500), handheld, artifacts,
                        lambda page: phone(page, handheld, artifacts)))
    shutil.rmtree(host, ignore_errors=True)
    shutil.rmtree(copies, ignore_errors=True)
    print(f'screenshots in {artifacts}')
    if failures:
        print(f'{len(failures)} checks failed')
        return 1
    print('app test passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
