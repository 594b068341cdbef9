#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

"""How long the expert HOUSE keeps the page busy while it thinks, in a real browser.

The real page (BUILD_WEB_DIR/site/) is played at the expert level, by real clicks, until the
HOUSE has made the decisions asked for. The page is watched from outside its own code: each call
the program makes into the page (Module.web) is noted with its time, so that every run of the
program, from the moment the browser hands it the main thread until it waits again, is known,
and within a run the stretches between two calls into the page.

A decision run is a run in which the HOUSE decides: the run that announces LAY CARDS (the HOUSE
lays its two cards away in it, before the player's turn is shown), and the run that ends the
one-second pause after HOUSE PLAYS CARD (its first card choice of the turn, with any further
choice made before the program next waits). Its time is what the decision keeps the main thread
from the browser; its longest stretch without a call into the page is the decision's own work,
with the drawing into the picture that follows it up to the next call.

Meanwhile: every frame the browser draws (requestAnimationFrame), so the longest time without
one; the long tasks Chromium reports; and a pointer on the move through every HOUSE turn of the
play, each move's wait before the page sees it and before the program takes it in; when the
player's turn comes, the drawn arrow must stand where the pointer went last. Chromium hands a
page its pointer moves with the next frame, so a move waits up to a frame there with nothing in
the way; Firefox's clock counts whole milliseconds in a page, and a move sent through WebDriver
BiDi carries the time it reached the page.

Usage: expert_page.py BUILD_WEB_DIR [ENGINE] [DECISIONS] [LEVEL] (chromium or firefox; expert
or standard; chromium, 300 decisions and expert by default: the standard HOUSE, whose choices
cost next to nothing, shows what the same runs cost without the expert). Prints mean, 95th
percentile and maximum of each; what was measured (measured.json) and the browser's messages
go to BUILD_WEB_DIR/artifacts/expert-page-ENGINE-LEVEL/. Exit status 0 when it measured, 1 when
the page could not be played to the end or the arrow was lost, 77 when the engine is missing.
"""
import json
import math
import os
import random
import shutil
import sys
import time

sys.dont_write_bytecode = True  # nothing of the bench is left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests',
                                'web'))
from browser_test import (  # noqa: E402  (the page's driver is the browser test's)
    LEVEL_ON_TITLE, NEW_GAME_ON_TITLE, Page, Server)
from finger_test import BUTTONS, card_area, fan_count, pressed  # noqa: E402

import engines  # noqa: E402
from selenium.webdriver.common.actions import interaction  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402
from selenium.webdriver.common.actions.pointer_input import PointerInput  # noqa: E402

LIMIT_MS = 100      # what a decision may keep the page busy
DECISION_SECONDS = 1.0  # the pause after HOUSE PLAYS CARD before the choice
MOVES, MOVE_PAUSE = 80, 0.025  # the pointer's path through a HOUSE turn, about two seconds
STUCK_SECONDS = 60  # no decision for that long: the session cannot be played on

# Put in the page before the game starts: notes every call of the program into the page, every
# frame, pointer move and long task, and finds the decision runs as they end.
WATCH = '''
const DecisionPause = arguments[0];
const web = Module.web;
const seen = window.cribbageBench = {runs: [], decisions: [], frames: [], moves: [], long: [],
                                     longest: []};
const Longest = 5;
const yields = new Set(['sleep', 'refreshFiles', 'storeFiles', 'never']);
const plain = new Set(['takeInput', 'putFrame', 'sleep']);
let run = {start: performance.now(), calls: [], said: []};
let pending = [];        // pointer moves the program has not taken in yet
let lastSaid = '', turnAt = null;
function classify(run) {
  let quiet = 0;
  run.calls.forEach(([, at], i) => quiet = Math.max(quiet, at - (i ? run.calls[i - 1][1] : 0)));
  if (run.said.some(([text]) => text === 'LAY CARDS') && lastSaid !== 'LAY CARDS') {
    seen.decisions.push([run.took, quiet, 'lay-away']);
  } else if (turnAt !== null && run.start >= turnAt + DecisionPause &&
             run.calls.some(([name]) => !plain.has(name))) {
    seen.decisions.push([run.took, quiet, 'card']);
    turnAt = null;
  }
  for (const [text, at] of run.said) {
    lastSaid = text;
    turnAt = text === 'HOUSE PLAYS CARD' ? at : turnAt;
  }
}
// The longest runs, each with the message line before it and its calls into the page.
function keepIfLongest(run) {
  if (seen.longest.length === Longest && run.took <= seen.longest[Longest - 1][0]) return;
  const calls = run.calls.map(([name, at]) => `${name} ${at.toFixed(1)}`).join(', ');
  seen.longest.push([run.took, [lastSaid, ...run.said.map(([text]) => text)].join(' > '), calls]);
  seen.longest.sort((a, b) => b[0] - a[0]);
  seen.longest.length = Math.min(seen.longest.length, Longest);
}
for (const name of Object.keys(web)) {
  const call = web[name];
  web[name] = function (...args) {
    const now = performance.now();
    run.calls.push([name, now - run.start]);
    if (name === 'message') run.said.push([args[0].trim(), now]);
    if (name === 'takeInput') {
      for (const move of pending) move.push(now);
      pending = [];
    }
    if (!yields.has(name)) return call.apply(this, args);
    run.took = now - run.start;
    seen.runs.push(run.took);
    keepIfLongest(run);
    classify(run);
    return call.apply(this, args).then((result) => {
      run = {start: performance.now(), calls: [], said: []};
      return result;
    });
  };
}
// Taken when the callback runs: the frame's own time stamp is that of the frame it was due in.
let last = performance.now();
requestAnimationFrame(function frame() {
  const now = performance.now();
  seen.frames.push(now - last);
  last = now;
  requestAnimationFrame(frame);
});
window.addEventListener('pointermove', (event) => {
  const move = [event.timeStamp, performance.now()];
  seen.moves.push(move);
  pending.push(move);
}, true);
if (PerformanceObserver.supportedEntryTypes.includes('longtask')) {
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) seen.long.push(entry.duration);
  }).observe({type: 'longtask'});
}
'''


def percentile(values, share):
    """The nearest-rank percentile."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def summary(what, values, unit='ms'):
    if not values:
        return f'{what:<34} none'
    return (f'{what:<34} {len(values):6d}  mean {sum(values) / len(values):7.2f}  '
            f'p95 {percentile(values, 0.95):7.2f}  max {max(values):7.2f} {unit}')


def move_along(page, points):
    """The mouse moved along the table points without a button, as fast as the engine's driver
    sends it."""
    spots = [page.viewport_point(p) for p in points]
    engine = page.engine
    if isinstance(engine, engines.Firefox):
        steps = []
        for x, y in spots:
            steps += [{'type': 'pointerMove', 'x': x, 'y': y},
                      {'type': 'pause', 'duration': int(MOVE_PAUSE * 1000)}]
        engine.command('input.performActions', context=engine.context, actions=[{
            'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
            'actions': steps}])
        return
    actions = ActionBuilder(engine.driver, duration=0,
                            mouse=PointerInput(interaction.POINTER_MOUSE, 'mouse'))
    for x, y in spots:
        actions.pointer_action.move_to_location(x, y).pause(MOVE_PAUSE)
    actions.perform()


def arrow_at(page, point):
    """Whether the drawn arrow has its tip at the table point: black there, white inside."""
    x, y = point
    return page.pixel(x, y) == '000000' and page.pixel(x + 1, y + 3) == 'ffffff'


def message(page):
    """The message line, as the page tells a screen reader."""
    return page.js("return document.getElementById('message').textContent;")


def soon(test, seconds):
    """Whether the test passes within the seconds."""
    end = time.time() + seconds
    while time.time() < end:
        if test():
            return True
        time.sleep(0.05)
    return False


class Player:
    """Plays the player's side by clicks: the first two cards away, and in each turn the first
    card that fits (GO when none does); after each turn of its own, a pointer on the move
    through the HOUSE's turn, and at its next turn, unless it clicked since, the arrow looked
    for where the pointer went."""

    def __init__(self, page, seed):
        self.page = page
        self.random = random.Random(seed)
        self.arrow_checks = self.arrow_lost = 0
        self.last_point = None

    def click(self, area):
        self.page.click(((area[0] + area[2]) // 2, (area[1] + area[3]) // 2))
        self.last_point = None  # the pointer is where it clicked

    def lay_away(self):
        """LAY AWAY CARDS, then the first card until four are left. A press that comes while
        the program has not yet taken the one before is lost in it: each waits for its effect."""
        self.click(BUTTONS['LAY AWAY CARDS'])
        soon(lambda: pressed(self.page, 'LAY AWAY CARDS'), 2)
        for _ in range(6):
            n = fan_count(self.page)
            if n <= 4:
                break
            self.click(card_area(1, n))
            soon(lambda: fan_count(self.page) < n, 1.5)

    def play_card(self):
        """The turn: PLAY A CARD, a card that fits, PLAY A CARD; GO when none fits. The turn
        goes on while PLAY A CARD stays pressed (the HOUSE out of cards: every card is played)."""
        self.click(BUTTONS['PLAY A CARD'])
        soon(lambda: pressed(self.page, 'PLAY A CARD'), 2)
        for _ in range(12):
            n = fan_count(self.page)
            for k in range(1, n + 1):
                self.click(card_area(k, n))
                if soon(lambda: fan_count(self.page) < n, 0.6):
                    break
            else:
                self.click(BUTTONS['GO'])
            if soon(lambda: not pressed(self.page, 'PLAY A CARD'), 0.5):
                break
            self.click(BUTTONS['PLAY A CARD'])
            if soon(lambda: not pressed(self.page, 'PLAY A CARD'), 1):
                break
        self.wander()

    def wander(self):
        """The pointer on the move over the table while the HOUSE thinks, ending at a point
        where the arrow is looked for when the player's turn comes."""
        path = [(self.random.randrange(180, 600), self.random.randrange(40, 300))
                for _ in range(MOVES)]
        move_along(self.page, path)
        self.last_point = path[-1]

    def check_arrow(self):
        if self.last_point is None:
            return
        self.arrow_checks += 1
        if not soon(lambda: arrow_at(self.page, self.last_point), 3):
            print(f'\nthe arrow is not at {self.last_point}')
            self.page.shot(f'arrow-lost-{self.arrow_checks}')
            self.arrow_lost += 1
        self.last_point = None


def decisions_made(page):
    return page.js('return window.cribbageBench.decisions.length;')


def play(page, player, decisions):
    """Plays on until the HOUSE has made the decisions; returns whether it got there."""
    counted, since = 0, time.time()
    while counted < decisions:
        said = message(page)
        if said == 'LAY CARDS' and fan_count(page) == 6 and not pressed(page, 'LAY AWAY CARDS'):
            player.lay_away()
        elif said == 'PLAY A CARD' and not pressed(page, 'PLAY A CARD'):
            player.check_arrow()
            player.play_card()
        else:
            time.sleep(0.1)
        found = decisions_made(page)
        if found > counted:
            counted, since = found, time.time()
            print(f'\r{counted} decisions', end='', flush=True)
        elif time.time() - since > STUCK_SECONDS:
            page.fail(f'no decision for {STUCK_SECONDS} s; the page: {page.state()}')
            page.shot('stuck')
            return False
    print()
    return True


def report(page, player, engine, level, artifacts):
    seen = page.js('''const s = window.cribbageBench;
        return {runs: s.runs, decisions: s.decisions, frames: s.frames.slice(1), long: s.long,
                moves: s.moves, longest: s.longest};''')
    with open(os.path.join(artifacts, 'measured.json'), 'w') as kept:
        json.dump(seen, kept)
    found = seen['decisions']
    print(f'{engine.version}, the page at the {level} level:')
    for kind in ('lay-away', 'card'):
        print(summary(f'{kind}: decision run', [d[0] for d in found if d[2] == kind]))
        print(summary(f'{kind}: its longest stretch', [d[1] for d in found if d[2] == kind]))
    print(summary('every decision run', [d[0] for d in found]))
    print(summary('every run of the program', seen['runs']))
    print(summary('time between frames', seen['frames']))
    print(summary('long tasks (over 50 ms)', seen['long']) if engine.name == 'chromium'
          else f'{"long tasks":<34} not reported by {engine.name}')
    moves = seen['moves']
    print(summary('pointer move: until the page saw it', [m[1] - m[0] for m in moves]))
    taken = [m[2] - m[1] for m in moves if len(m) > 2]
    print(summary('pointer move: until the program', taken))
    print(f'pointer moves taken in by the program: {len(taken)} of {len(moves)} '
          '(the last ones may still wait at the end)')
    print(f'the arrow where the pointer went at {player.arrow_checks - player.arrow_lost} of '
          f'{player.arrow_checks} player turns after a HOUSE turn')
    print('the longest runs (ms; the message line before and during; calls into the page '
          'at ms into the run):')
    for took, said, calls in seen['longest']:
        print(f'  {took:7.2f}  {said}: {calls}')
    worst = max([d[0] for d in found], default=0)
    print(f'longest main-thread block by the program: {max(seen["runs"], default=0):.2f} ms; '
          f'longest decision run: {worst:.2f} ms '
          f'({"within" if worst <= LIMIT_MS else "OVER"} {LIMIT_MS} ms); '
          f'longest time without a frame: {max(seen["frames"], default=0):.2f} ms')


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    name = sys.argv[2] if len(sys.argv) > 2 else 'chromium'
    decisions = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    level = sys.argv[4] if len(sys.argv) > 4 else 'expert'
    if name not in ('chromium', 'firefox') or level not in ('expert', 'standard'):
        print('usage: expert_page.py BUILD_WEB_DIR [chromium|firefox] [DECISIONS] '
              '[expert|standard]')
        return 2
    sys.stdout.reconfigure(line_buffering=True)
    artifacts = os.path.join(build, 'artifacts', f'expert-page-{name}-{level}')
    shutil.rmtree(artifacts, ignore_errors=True)  # no picture of an earlier run stays
    os.makedirs(artifacts)
    try:
        engine = engines.ENGINES[name](os.path.join(artifacts, 'browser.log'))
    except engines.Missing as missing:
        print(f'{name}: {missing}')
        return 77
    server = Server(os.path.join(build, 'site'))
    page = Page(engine, artifacts)
    player = Player(page, 1)
    try:
        page.load(server.url)
        page.title_menu()
        if level == 'expert':  # a new profile starts at the standard level
            page.click(LEVEL_ON_TITLE)
            stored = "return new TextDecoder().decode(FS.readFile('/stored/OptionsC.dat'));"
            page.wait_for('the expert level stored', lambda: 'level expert' in page.js(stored))
        page.js(WATCH, DECISION_SECONDS * 1000 - 10)
        page.click(NEW_GAME_ON_TITLE)
        played = play(page, player, decisions)
        report(page, player, engine, level, artifacts)
    finally:
        engine.quit()
        server.close()
    return 0 if played and not page.failures and not player.arrow_lost else 1


if __name__ == '__main__':
    sys.exit(main())
