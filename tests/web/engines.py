# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

"""The browser engines the web page is tested in, behind one small driver interface.

Chromium through chromedriver and WebKitGTK through WebKitWebDriver (its MiniBrowser, on an Xvfb
display of our own) are driven with python3-selenium. Firefox ESR is driven through WebDriver
BiDi, its own remote protocol, spoken over a websocket (python3-websocket): Debian has no
geckodriver, and BiDi needs none. Points are CSS pixels of the viewport; keys are WebDriver key
characters (selenium's Keys). Every engine keeps its profile, and its home, in a temporary folder
that quit() removes.

An engine is made with the path of the file its driver and browser write their messages to, and
lists in `limits` the steps it cannot take on this machine, each with the reason.
"""
import itertools
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.remote.remote_connection import RemoteConnection

WINDOW = (1400, 1100)
# A driver command that takes longer has hung: the step fails rather than the whole test waiting.
COMMAND_SECONDS = 120
RemoteConnection.set_timeout(COMMAND_SECONDS)


class Missing(Exception):
    """The engine, its driver or a library it needs is not installed."""


def private_home(profile):
    """The environment of a browser whose home, caches, settings and runtime files (Downloads,
    crash reports, dconf, pulse) are all in its profile folder."""
    return dict(os.environ, HOME=profile, XDG_CACHE_HOME=f'{profile}/cache',
                XDG_CONFIG_HOME=f'{profile}/config', XDG_DATA_HOME=f'{profile}/data',
                XDG_RUNTIME_DIR=profile)


def find(program, setting):
    path = os.environ.get(setting) or shutil.which(program)
    if not path:
        raise Missing(f'{program} not found (set {setting})')
    return path


class SeleniumEngine:
    """What Chromium and WebKit share: a selenium WebDriver session."""
    limits = {}
    second_page = 'tab'

    def __init__(self, log):
        self.profile = tempfile.mkdtemp(prefix=f'cribbage-{self.name}-')
        self.driver = None
        self.tabs = []  # the windows behind the current one
        try:
            self.driver = self.start(log)
        except BaseException:
            self.quit()
            raise
        self.version = f"{self.title} {self.driver.capabilities['browserVersion']}"

    def get(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def execute(self, script, args):
        return self.driver.execute_script(script, *args)

    def execute_async(self, script, args):
        return self.driver.execute_async_script(script, *args)

    def pointer(self, kind, x, y, hold, button):
        device = PointerInput(interaction.POINTER_TOUCH if kind == 'touch'
                              else interaction.POINTER_MOUSE, kind)
        actions = ActionBuilder(self.driver, mouse=device)
        (actions.pointer_action.move_to_location(x, y).pause(0.05)
         .pointer_down(button).pause(hold).pointer_up(button))
        actions.perform()

    def keys(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def resize(self, width, height):
        self.driver.set_window_size(width, height)

    def new_tab(self, url):
        self.tabs.append(self.driver.current_window_handle)
        self.driver.switch_to.new_window(self.second_page)
        self.driver.get(url)

    def close_tab(self):
        self.driver.close()
        self.driver.switch_to.window(self.tabs.pop())

    def quit(self):
        try:
            if self.driver:
                self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


class Chromium(SeleniumEngine):
    """Chromium headless through chromedriver, in a window of the given size, with any further
    command-line arguments."""
    name, title = 'chromium', 'Chromium'

    def __init__(self, log, window=WINDOW, arguments=()):
        self.window, self.arguments = window, list(arguments)
        super().__init__(log)

    def start(self, log):
        options = webdriver.ChromeOptions()
        options.binary_location = find('chromium', 'CHROMIUM')
        for argument in ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update',
                         '--disable-sync', f'--user-data-dir={self.profile}',
                         '--window-size={},{}'.format(*self.window)] + self.arguments:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        service = ChromeService(find('chromedriver', 'CHROMEDRIVER'), log_path=log,
                                env=private_home(self.profile))
        return webdriver.Chrome(service=service, options=options)

    def console_errors(self):
        return [e['message'] for e in self.driver.get_log('browser') if e['level'] == 'SEVERE']

    def busy_seconds(self, seconds):
        self.driver.execute_cdp_cmd('Performance.enable', {})

        def worked():
            metrics = self.driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
            return next(m['value'] for m in metrics if m['name'] == 'TaskDuration')
        before = worked()
        time.sleep(seconds)
        return worked() - before


class WebKit(SeleniumEngine):
    """WebKitGTK's MiniBrowser, started by WebKitWebDriver on an Xvfb display of our own."""
    name, title = 'webkit', 'WebKitGTK'
    xvfb = None
    # A tab behind another gets no input: WebKitWebDriver waits for ever on a click there.
    second_page = 'window'
    limits = {
        'tap': 'WebKitWebDriver on WebKitGTK delivers a touch pointer as mouse events',
        'console': 'WebKitWebDriver has no command that reads the console',
        'busy': 'WebKitWebDriver has no measure of the main thread',
    }
    # After a right press of WebKitWebDriver that the page kept its context menu from, WebKit
    # never sees the release and takes every later press as a chord (no pointerdown); real X
    # events bring the release as they should, so the right button is pressed through xdotool.
    RIGHT_BUTTON = 2

    def start(self, log):
        driver = find('WebKitWebDriver', 'WEBKITDRIVER')
        xvfb = find('Xvfb', 'XVFB')
        self.xdotool = find('xdotool', 'XDOTOOL')
        read, write = os.pipe()
        self.xvfb = subprocess.Popen([xvfb, '-displayfd', str(write), '-noreset', '-nolisten', 'tcp',
                                      '-screen', '0', '2100x1400x24'], pass_fds=[write],
                                     stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        self.display = f":{display}"
        saved = dict(os.environ)
        os.environ.update(private_home(self.profile), DISPLAY=self.display)
        try:  # the driver and its browser take the environment at their start
            driver = webdriver.WebKitGTK(executable_path=driver, service_log_path=log,
                                         options=webdriver.WebKitGTKOptions())
        finally:
            os.environ.clear()
            os.environ.update(saved)
        driver.set_window_size(*WINDOW)
        return driver

    def pointer(self, kind, x, y, hold, button):
        if button != self.RIGHT_BUTTON:
            return super().pointer(kind, x, y, hold, button)
        # The window has no frame; the view fills its width, under the toolbar.
        left, top = self.execute('return [screenX + outerWidth - innerWidth,'
                                 '        screenY + outerHeight - innerHeight];', [])
        subprocess.run([self.xdotool, 'mousemove', '--sync', str(left + x), str(top + y),
                        'mousedown', '3', 'sleep', str(hold), 'mouseup', '3'],
                       env=dict(os.environ, DISPLAY=self.display), check=True)

    def console_errors(self):
        return None

    def busy_seconds(self, seconds):
        return None

    def quit(self):
        try:
            super().quit()
        finally:
            if self.xvfb:
                self.xvfb.terminate()
                self.xvfb.wait()


class Firefox:
    """Firefox ESR headless, spoken to in WebDriver BiDi over its websocket."""
    name = 'firefox'
    limits = {
        'busy': 'WebDriver BiDi has no measure of the main thread',
        'audio': 'Firefox finds no sound output on this machine: its AudioContext never runs',
    }
    driver = None

    def __init__(self, log):
        try:
            import websocket
        except ImportError:
            raise Missing('python3-websocket is not installed')
        firefox = find('firefox-esr', 'FIREFOX')
        self.profile = tempfile.mkdtemp(prefix='cribbage-firefox-')
        self.log = log
        with open(log, 'w') as messages:
            self.process = subprocess.Popen(
                [firefox, '--headless', '--no-remote', '--profile',
                 self.profile, '--remote-debugging-port=0', 'about:blank'],
                stdout=messages, stderr=messages, env=private_home(self.profile))
        try:
            address = self.listening_address()
            # The remote agent refuses a handshake that names an origin.
            self.socket = websocket.create_connection(address + '/session', suppress_origin=True,
                                                      timeout=COMMAND_SECONDS)
            self.ids = itertools.count(1)
            self.errors = []
            version = self.command('session.new', capabilities={})['capabilities']['browserVersion']
            self.version = f'Firefox {version}'
            self.command('session.subscribe', events=['log.entryAdded'])
            self.context = self.command('browsingContext.getTree')['contexts'][0]['context']
            self.tabs = []
            self.resize(*WINDOW)
        except Exception:
            self.quit()
            raise

    def listening_address(self):
        end = time.time() + COMMAND_SECONDS
        while time.time() < end and self.process.poll() is None:
            with open(self.log) as messages:
                found = re.search(r'WebDriver BiDi listening on (ws://\S+)', messages.read())
            if found:
                return found.group(1)
            time.sleep(0.1)
        raise RuntimeError(f'the remote agent of firefox-esr did not listen (see {self.log})')

    def command(self, method, **params):
        number = next(self.ids)
        self.socket.send(json.dumps({'id': number, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == number:
                if message['type'] == 'error':
                    raise RuntimeError(f"{method}: {message['error']}: {message['message']}")
                return message['result']
            if message.get('method') == 'log.entryAdded' and message['params']['level'] == 'error':
                self.errors.append(message['params']['text'])

    def get(self, url):
        self.command('browsingContext.navigate', context=self.context, url=url, wait='complete')

    def reload(self):
        self.command('browsingContext.reload', context=self.context, wait='complete')

    def execute(self, script, args):
        return self.call(f'function() {{ {script} }}', args)

    def execute_async(self, script, args):
        """As selenium's: the script's last argument is the function that gives the result."""
        return self.call(f'''function(...given) {{
            return new Promise((done) => (function() {{ {script} }}).apply(this, [...given, done]));
        }}''', args)

    def call(self, function, args):
        result = self.command('script.callFunction', functionDeclaration=function,
                              arguments=[to_bidi(a) for a in args], awaitPromise=True,
                              target={'context': self.context}, resultOwnership='none')
        if result['type'] == 'exception':
            raise RuntimeError(f"script: {result['exceptionDetails']['text']}")
        return from_bidi(result['result'])

    def pointer(self, kind, x, y, hold, button):
        self.command('input.performActions', context=self.context, actions=[{
            'type': 'pointer', 'id': kind, 'parameters': {'pointerType': kind},
            'actions': [{'type': 'pointerMove', 'x': x, 'y': y}, {'type': 'pause', 'duration': 50},
                        {'type': 'pointerDown', 'button': button},
                        {'type': 'pause', 'duration': int(hold * 1000)},
                        {'type': 'pointerUp', 'button': button}]}])

    def keys(self, text):
        strokes = [{'type': kind, 'value': key} for key in text for kind in ('keyDown', 'keyUp')]
        self.command('input.performActions', context=self.context,
                     actions=[{'type': 'key', 'id': 'keyboard', 'actions': strokes}])

    def resize(self, width, height):
        self.command('browsingContext.setViewport', context=self.context,
                     viewport={'width': width, 'height': height})

    def new_tab(self, url):
        self.tabs.append(self.context)
        self.context = self.command('browsingContext.create', type='tab')['context']
        self.resize(*WINDOW)
        self.get(url)

    def close_tab(self):
        self.command('browsingContext.close', context=self.context)
        self.context = self.tabs.pop()
        self.command('browsingContext.activate', context=self.context)

    def console_errors(self):
        self.command('session.status')  # takes in the entries sent so far
        errors, self.errors = self.errors, []
        return errors

    def busy_seconds(self, seconds):
        return None

    def quit(self):
        try:
            if getattr(self, 'socket', None):
                try:
                    self.command('session.end')
                except Exception:  # a session already lost: the browser is ended below anyway
                    pass
                self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


def to_bidi(value):
    """A Python value as a BiDi local value."""
    if value is None:
        return {'type': 'null'}
    if isinstance(value, bool):
        return {'type': 'boolean', 'value': value}
    if isinstance(value, (int, float)):
        return {'type': 'number', 'value': value}
    if isinstance(value, str):
        return {'type': 'string', 'value': value}
    if isinstance(value, (list, tuple)):
        return {'type': 'array', 'value': [to_bidi(v) for v in value]}
    if isinstance(value, dict):
        return {'type': 'object', 'value': [[k, to_bidi(v)] for k, v in value.items()]}
    raise TypeError(f'no BiDi value for {value!r}')


def from_bidi(remote):
    """A BiDi remote value as the Python value selenium would give."""
    kind, value = remote['type'], remote.get('value')
    if kind in ('undefined', 'null'):
        return None
    if kind == 'number' and isinstance(value, str):  # NaN, -0, Infinity
        return float(value.replace('Infinity', 'inf'))
    if kind in ('array', 'set'):
        return [from_bidi(v) for v in value]
    if kind in ('object', 'map'):
        return {k if isinstance(k, str) else from_bidi(k): from_bidi(v) for k, v in value}
    return value


ENGINES = {engine.name: engine for engine in (Chromium, Firefox, WebKit)}
