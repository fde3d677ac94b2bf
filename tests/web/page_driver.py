"""The web page in headless Chromium, for the browser test and the web
figures: a local server for the page's folder, a browser with a fresh
profile, the page loaded, the program's rest, the canvas read back."""
import base64
import contextlib
import importlib.machinery
import importlib.util
import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SCREEN_W, SCREEN_H = 640, 350


SERVE_WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "build",
                         "serve-web")


def _serve_web():
    """./web's server (tools/build/serve-web) as a module."""
    loader = importlib.machinery.SourceFileLoader("serve_web", SERVE_WEB)
    spec = importlib.util.spec_from_loader("serve_web", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


serve_web = _serve_web()


class Served:
    """The folder on 127.0.0.1 at a free port, with ./web's server: `url`,
    and `stop()` to take the server away (the network gone)."""

    def __init__(self, root):
        self.server = serve_web.start_in_thread(root)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.stopped = False

    def stop(self):
        if not self.stopped:
            self.stopped = True
            self.server.shutdown()
            self.server.server_close()


@contextlib.contextmanager
def served(root):
    """The folder on 127.0.0.1 at a free port; yields its address."""
    s = Served(root)
    try:
        yield s.url
    finally:
        s.stop()


@contextlib.contextmanager
def serving(root):
    """As served, but yields the Served, which can stop the server early."""
    s = Served(root)
    try:
        yield s
    finally:
        s.stop()


@contextlib.contextmanager
def browser(width, height, language="ru"):
    """Headless Chromium at a window size, in `language` (which the page
    follows); yields (driver, profile dir)."""
    profile = tempfile.mkdtemp(prefix="bourse-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--lang={language}", f"--user-data-dir={profile}", f"--window-size={width},{height}"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses to run as root otherwise
    for f in flags:
        options.add_argument(f)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        yield driver, profile
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def load(d, url, timeout=20):
    """Opens the page and waits for the program's first picture on the canvas."""
    d.get(url)
    return wait_drawn(d, timeout)


def wait_drawn(d, timeout=20):
    """Waits for the program's first picture on the canvas (or its end)."""
    end = time.time() + timeout
    while time.time() < end:
        if d.execute_script("return Bourse.stats.firstDrawAt !== null || Bourse.exitCode !== null"):
            return True
        time.sleep(0.01)
    return False


def settle(d, timeout=15):
    """Waits until the program sleeps until the next event with nothing
    queued and nothing left to draw, or has ended: all earlier input has
    been handled and shown."""
    end = time.time() + timeout
    calm = 0
    while time.time() < end:
        resting, queued, pending, ended = d.execute_script(
            "return [Bourse.resting, Bourse.queue.length, Bourse.drawPending, "
            "Bourse.exitCode !== null]")
        if ended:
            return True
        calm = calm + 1 if resting and queued == 0 and not pending else 0
        if calm >= 3:
            return True
        time.sleep(0.03)
    return False


READ_CANVAS = """
const c = arguments[0] === 'frame' ? Bourse.frame : arguments[0] === 'screen' ? Bourse.canvas
                                                  : window[arguments[0]];
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let s = '';
for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
return [c.width, c.height, btoa(s)];
"""


def read_canvas(d, which):
    """(width, height, RGB bytes) of the program's frame ('frame'), the
    visible canvas ('screen') or a canvas in a global of the page."""
    w, h, b64 = d.execute_script(READ_CANVAS, which)
    rgba = base64.b64decode(b64)
    rgb = bytearray(w * h * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = rgba[0::4], rgba[1::4], rgba[2::4]
    return w, h, bytes(rgb)


def emulate(d, width, height, ratio=1, touch=False):
    """The page's viewport exactly `width` x `height` CSS pixels at device
    pixel ratio `ratio`; `touch`: a phone or tablet (touch events, a coarse
    pointer, the mobile viewport)."""
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch,
        "screenWidth": width, "screenHeight": height})
    d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
    d.execute_cdp_cmd("Emulation.setEmitTouchEventsForMouse", {"enabled": touch})


def no_emulation(d):
    d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def tap(d, x, y):
    """A touch tap at CSS pixel (x, y) of the page, through the DevTools protocol."""
    point = {"x": x, "y": y}
    d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def element_box(d, css):
    """[left, top, right, bottom] of the first element matching `css`, CSS pixels."""
    return d.execute_script("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                            "return [r.left, r.top, r.right, r.bottom]", css)


def tap_element(d, css):
    x1, y1, x2, y2 = element_box(d, css)
    tap(d, (x1 + x2) / 2, (y1 + y2) / 2)


# Bits of Input.dispatchKeyEvent's modifiers.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8


def key_event(d, code, key, vk, modifiers=0):
    """One key press and release through the DevTools protocol."""
    for kind in ("keyDown", "keyUp"):
        d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "code": code, "key": key,
                                                     "windowsVirtualKeyCode": vk,
                                                     "modifiers": modifiers})
