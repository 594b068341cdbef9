#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

"""A finger on a phone hits what it aims at, in a real headless Chromium in phone emulation
(844 x 390 CSS pixels at pixel ratio 3, touch).

A scripted finger plays whole hands, the lay-away and the play, by taps alone. For each choice
it aims at the centre of the button or card of the fan as the page shows it, with an error drawn
uniformly within +-12 CSS pixels on each axis, and puts the finger down there. Where the page
then shows its loupe, the finger reads off the loupe where it points (matching the loupe's
pixels with the table's), slides towards the target by what it sees there (again with an error
of +-12 pixels on each axis) and reads the loupe again before it lifts; where no loupe shows, it
lifts at once and the choice is where it came down. The choice hits when that point lies in the
target aimed at. What the game does next is read off the screen too: the message line, the
pressed buttons, the cards left in the fan; a menu, show table or rearranging that a miss opened
is closed with its key.

Usage: finger_test.py BUILD_WEB_DIR [CHOICES] (the page is served from BUILD_WEB_DIR/site/;
200 choices by default). Prints the share of hits, for buttons and for cards; exit status 0 when
at least 99% hit, 1 otherwise, 77 when Chromium or its driver is missing.
"""
import os
import random
import sys
import time

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (  # noqa: E402  (the shared session comes from its folder)
    BROWN, CYAN, LIGHT_BLUE, LIGHT_GREY, MESSAGE_ROW, NEW_GAME_ON_TITLE, YELLOW, Page, Server,
    seed_table)

import engines  # noqa: E402

PHONE = (844, 390)
AIM_ERROR = 12    # CSS pixels, on each axis
MOST_MISSED = 0.01
SEED = 26

# The hot areas, first and last table pixel on each axis (both included).
BUTTONS = {'LAY AWAY CARDS': (33, 374, 163, 390), 'PLAY A CARD': (33, 391, 163, 406),
           'REARRANGE CARDS': (33, 407, 163, 422), 'GO': (33, 423, 61, 438),
           'SHOW': (62, 423, 109, 438), 'MENU': (110, 423, 163, 438)}
FAN_LEFT, FAN_TOP, FAN_BOTTOM, STRIP, CARD_WIDTH = 223, 330, 479, 16, 113
# Where a button shows it is pressed: just inside its begin corner.
PRESSED = {name: (area[0] + 4, area[1] + 4) for name, area in BUTTONS.items()}

# The table point at the loupe's mark, read off the loupe: the loupe shows table pixels round
# that point, the rest of it black; the point is the one, near where the finger is thought to
# point, whose neighbourhood in the table matches the loupe. Null when no loupe is shown.
READ_LOUPE = '''
const loupe = document.getElementById('loupe');
if (!loupe || loupe.hidden) return null;
const view = loupe.querySelector('canvas'), w = view.width, h = view.height;
const seen = view.getContext('2d').getImageData(0, 0, w, h).data;
const table = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
const [nearX, nearY] = arguments[0];
const mx = Math.floor(w / 2), my = Math.floor(h / 2);
function same(cx, cy, step) {
  for (let j = 0; j < h; j += step) {
    for (let i = 0; i < w; i += step) {
      const x = cx - mx + i, y = cy - my + j, at = 4 * (j * w + i);
      const inside = x >= 0 && x < 640 && y >= 0 && y < 480;
      for (let c = 0; c < 3; c++) {
        if (seen[at + c] !== (inside ? table[4 * (y * 640 + x) + c] : 0)) return false;
      }
    }
  }
  return true;
}
let best = null;
for (let dy = -60; dy <= 60; dy++) {
  for (let dx = -60; dx <= 60; dx++) {
    const cx = nearX + dx, cy = nearY + dy;
    if (cx < 0 || cx >= 640 || cy < 0 || cy >= 480) continue;
    if (best && Math.hypot(dx, dy) >= best[2]) continue;
    if (same(cx, cy, 3) && same(cx, cy, 1)) best = [cx, cy, Math.hypot(dx, dy)];
  }
}
return best && [best[0], best[1], loupe.getBoundingClientRect().width / w];
'''


class Finger:
    def __init__(self, page, seed):
        self.page = page
        self.random = random.Random(seed)
        self.hits = {'button': [0, 0], 'card': [0, 0]}

    def canvas(self):
        return self.page.js('return document.getElementById("screen")'
                            '.getBoundingClientRect().toJSON();')

    def aim(self, x, y):
        return (x + self.random.uniform(-AIM_ERROR, AIM_ERROR),
                y + self.random.uniform(-AIM_ERROR, AIM_ERROR))

    def act(self, step, x=None, y=None):
        """One step of the finger (down, move, up) as the touch screen reports it, through
        Chromium's input; the finger keeps its identity from down to up."""
        if x is not None:
            self.at = {'x': x, 'y': y, 'id': 1, 'radiusX': 8, 'radiusY': 8, 'force': 1}
        kind = {'down': 'touchStart', 'move': 'touchMove', 'up': 'touchEnd'}[step]
        self.page.d.execute_cdp_cmd('Input.dispatchTouchEvent', {
            'type': kind, 'touchPoints': [] if step == 'up' else [self.at]})
        time.sleep(0.1)

    def look(self, near, moved_from=None, settle=0.6):
        """What the loupe shows once it has settled: the table point at its mark and its
        scale; None when no loupe comes."""
        end = time.time() + settle
        last = None
        while time.time() < end:
            seen = self.page.js(READ_LOUPE, list(near))
            if seen is not None and seen == last and seen != moved_from:
                return seen
            last = seen
            time.sleep(0.08)
        return last

    def choose(self, kind, area):
        """Aims at the centre of the area (table pixels, ends included); returns whether the
        point chosen lies in it."""
        r = self.canvas()
        scale = r['width'] / 640
        centre = ((area[0] + area[2] + 1) / 2, (area[1] + area[3] + 1) / 2)
        down = self.aim(r['left'] + centre[0] * scale, r['top'] + centre[1] * scale)
        landed = (int((round(down[0]) - r['left']) / scale), int((round(down[1]) - r['top']) / scale))
        self.act('down', *down)
        seen = self.look(landed)
        if seen is None:
            chosen = landed
            self.act('up')
        else:
            loupe_scale = seen[2]
            to = self.aim(down[0] + (centre[0] - seen[0] - 0.5) * loupe_scale,
                          down[1] + (centre[1] - seen[1] - 0.5) * loupe_scale)
            self.act('move', *to)
            expected = (int(seen[0] + (to[0] - down[0]) / loupe_scale),
                        int(seen[1] + (to[1] - down[1]) / loupe_scale))
            seen = self.look(expected, moved_from=seen)
            chosen = tuple(seen[:2]) if seen else (-1, -1)
            self.act('up')
            self.page.wait_for('the loupe gone', lambda: self.page.js(READ_LOUPE, [0, 0]) is None,
                               timeout=3)
        hit = area[0] <= chosen[0] <= area[2] and area[1] <= chosen[1] <= area[3]
        self.hits[kind][0] += hit
        self.hits[kind][1] += 1
        time.sleep(0.35)
        return hit

    def total(self):
        return sum(n for n, _ in self.hits.values()), sum(n for _, n in self.hits.values())


def fan_count(page):
    """The cards of the fan, read off its right edge on the row of the card middles."""
    row = page.region((FAN_LEFT, 400, 416, 401)).split(';')[:-1]
    cyan = tuple(int(CYAN[i:i + 2], 16) for i in (0, 2, 4))
    last = max((i for i, c in enumerate(row) if tuple(map(int, c.split(','))) != cyan),
               default=None)
    if last is None:
        return 0
    return max(1, round((FAN_LEFT + last - (FAN_LEFT + CARD_WIDTH - 1)) / STRIP) + 1)


def card_area(k, n):
    left = FAN_LEFT + (k - 1) * STRIP
    return (left, FAN_TOP, left + (CARD_WIDTH if k == n else STRIP) - 1, FAN_BOTTOM)


def message(page):
    return page.d.find_element('id', 'message').get_attribute('textContent')


def pressed(page, button):
    return page.pixel(*PRESSED[button]) == YELLOW


def play(page, finger, choices):
    """Plays by taps until the choices are made: reads the screen, makes the choice the game
    waits for, and closes what a miss opened."""
    tried = set()       # the fan positions tried in this card choice
    played_from = None  # the fan's size when the card choice began
    idle_since = time.time()
    while finger.total()[1] < choices:
        n = fan_count(page)
        said = message(page)
        if page.pixel(33, 60) == LIGHT_BLUE and not pressed(page, 'MENU'):
            page.keys('m')  # a menu a miss opened
        elif pressed(page, 'REARRANGE CARDS'):
            page.keys('r')
        elif pressed(page, 'LAY AWAY CARDS') and n > 4:
            finger.choose('card', card_area(finger.random.randint(1, n), n))
        elif said == 'LAY CARDS' and n == 6:
            finger.choose('button', BUTTONS['LAY AWAY CARDS'])
        elif pressed(page, 'PLAY A CARD'):
            if played_from is None:
                played_from, tried = n, set()
            untried = [k for k in range(1, n + 1) if k not in tried]
            if n < played_from or not untried:
                finger.choose('button', BUTTONS['PLAY A CARD'])
                played_from = None
            else:
                k = untried[0]
                tried.add(k)
                finger.choose('card', card_area(k, n))
        elif said == 'PLAY A CARD':
            no_card_fits = played_from is None and tried and len(tried) >= n
            finger.choose('button', BUTTONS['GO' if no_card_fits else 'PLAY A CARD'])
            tried = set()
        else:
            if time.time() - idle_since > 4 and page.count(MESSAGE_ROW, BROWN) <= 200:
                page.keys('x')  # a show table a miss opened; at the table the key is dropped
                idle_since = time.time()
            time.sleep(0.2)
            continue
        idle_since = time.time()


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    choices = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    artifacts = os.path.join(build, 'artifacts', 'finger')
    os.makedirs(artifacts, exist_ok=True)
    server = Server(os.path.join(build, 'site'))
    engine = engines.Chromium(os.path.join(artifacts, 'browser.log'), (900, 500))
    page = Page(engine, artifacts)
    try:
        page.d.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                               {'enabled': True, 'maxTouchPoints': 5})
        page.d.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': PHONE[0], 'height': PHONE[1], 'deviceScaleFactor': 3, 'mobile': True,
            'screenOrientation': {'type': 'landscapePrimary', 'angle': 90}})
        page.load_title(server.url)
        seed_table(page)
        page.reload()
        page.wait_for('the title page', lambda: page.pixel(0, 240) == LIGHT_GREY)
        page.tap((320, 240))
        page.wait_for('the menu', lambda: page.pixel(268, 360) == LIGHT_BLUE)
        page.tap(NEW_GAME_ON_TITLE)
        finger = Finger(page, SEED)
        play(page, finger, choices)
        page.shot('last')
    finally:
        engine.quit()
        server.close()
    hit, made = finger.total()
    for kind, (n, of) in finger.hits.items():
        print(f'{kind}s: {n} of {of} hit')
    print(f'{hit} of {made} choices hit what the finger aimed at ({100 * hit / made:.1f}%)')
    if page.failures or hit < (1 - MOST_MISSED) * made:
        print('finger test failed')
        return 1
    print('finger test passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
