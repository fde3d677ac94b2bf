"""The web page in headless Chromium, for the browser test and the web
benchmark: a local server for the page's folder, a browser with a fresh
profile, the canvas read back, the program's rest, and the CPU of the
browser's processes."""
import base64
import contextlib
import http.server
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
SCREEN_W, SCREEN_H = 640, 350
CLK_TCK = os.sysconf("SC_CLK_TCK")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(root):
    """The folder on 127.0.0.1 at a free port; yields its address."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), lambda *a, **k: QuietHandler(*a, directory=root, **k))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def browser(width, height):
    """Headless Chromium at a window size; yields (driver, profile dir)."""
    profile = tempfile.mkdtemp(prefix="bourse-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--user-data-dir={profile}", f"--window-size={width},{height}"]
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


# --- the browser's processes -------------------------------------------------

def processes_of(profile):
    """pid -> kind ('browser', 'renderer', 'gpu-process', 'utility', ...) of
    every process of the Chromium started with `profile`."""
    parents, cmdlines = {}, {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                cmd = f.read().split(b"\0")
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        parents[int(pid)] = int(stat[stat.rindex(")") + 2:].split()[1])
        # Chromium rewrites its argv into one string: split it again.
        cmdlines[int(pid)] = b" ".join(cmd).decode(errors="replace").split()
    roots = [p for p, c in cmdlines.items()
             if c and "chromium" in c[0] and f"--user-data-dir={profile}" in c
             and not any(a.startswith("--type=") for a in c)]
    found, todo = {}, list(roots)
    while todo:
        p = todo.pop()
        kind = next((a[7:] for a in cmdlines[p] if a.startswith("--type=")), "browser")
        if "--top-chrome-webui" in cmdlines[p]:
            kind = "webui-renderer"  # Chromium's own pages, not ours
        found[p] = kind
        todo += [c for c, parent in parents.items() if parent == p]
    return found


def cpu_seconds(pid):
    """utime + stime of a process, or None when it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLK_TCK
    except OSError:
        return None


def measure_cpu(profile, seconds):
    """CPU seconds over `seconds` of wall time: the page's renderer (the
    renderer that has used the most so far), every process, and the
    processes by kind."""
    procs = processes_of(profile)
    before = {p: cpu_seconds(p) for p in procs}
    renderers = [p for p, k in procs.items() if k == "renderer" and before[p] is not None]
    page = max(renderers, key=lambda p: before[p]) if renderers else None
    time.sleep(seconds)
    used = {}
    for p, kind in procs.items():
        now = cpu_seconds(p)
        if now is None or before[p] is None:
            continue
        key = "page renderer" if p == page else kind
        used[key] = used.get(key, 0.0) + now - before[p]
    used["all processes"] = sum(used.values())
    return {k: round(v, 3) for k, v in sorted(used.items())}
