#!/usr/bin/python3
"""The game's web page in headless Chromium: the picture pixel for pixel as
bourse-headless shows it, keys, clicks, taps and the wheel reaching the
program, the page's buttons and touch keys, the picture centred, 4:3 and
sharp at several window sizes, pixel ratios and in fullscreen, a rest that
costs no wake-ups, the keys left to the browser, the end screen and a new
game in the page, the error screens, playing offline, the page in
English: by the browser's language or the switch, which a reload keeps, and
a game kept across a reload, downloaded and opened again.

Usage: browser_test.py --page DIR --headless PATH [--out DIR]
Exit code 0 when every check passes."""
import argparse
import glob
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_driver as pd
import png

SCREEN_W, SCREEN_H = pd.SCREEN_W, pd.SCREEN_H
POINTER_W, POINTER_H = 11, 19
START_POINTER = (SCREEN_W // 2, SCREEN_H // 2)  # where the mouse driver starts
PRICES_BUTTON = (597, 158)  # the middle of panel button "4 Курсы"
QUIT_BUTTON = (597, 335)  # panel button "10 Выход"
CHART_BARS = (55, 120, 375, 255)  # the price chart's bars, whose heights are the prices
# A month by the pointer alone: company 1's mode cell, the up arrow (buy),
# its quantity cell, the up arrow twice, "Конец месяца".
MONTH_TAPS = [(415, 216), (74, 297), (275, 216), (74, 297), (74, 297), (399, 297)]
TOUCH_KEY_MIN = 44  # CSS pixels a side
# Clocks for bourse-headless: what differs between their shots depends on
# the clock (the prices drawn at start-up), and is left out of comparisons.
CLOCKS = ("10:00:00.00", "13:37:12.34", "07:21:45.67")
# Keys that only the program may see.
PROGRAM_KEYS = [Keys.F1, Keys.F2, Keys.F3, Keys.F5, Keys.F6, Keys.F7, Keys.F8, Keys.F9,
                Keys.TAB, Keys.UP, Keys.DOWN, Keys.LEFT, Keys.RIGHT, Keys.BACKSPACE,
                Keys.PAGE_UP, Keys.PAGE_DOWN]
# The browser's own shortcuts, which the game does not read:
# (name, code, key, virtual key, modifiers, kept from the browser).
SHORTCUTS = [
    ("F5", "F5", "F5", 116, 0, True),
    ("Ctrl+R", "KeyR", "r", 82, pd.CTRL, False),
    ("Ctrl+L", "KeyL", "l", 76, pd.CTRL, False),
    ("Ctrl+F", "KeyF", "f", 70, pd.CTRL, False),
    ("Ctrl+=", "Equal", "=", 187, pd.CTRL, False),
    ("Alt+Left", "ArrowLeft", "ArrowLeft", 37, pd.ALT, False),
]

failures = []


def check(name, ok, detail=""):
    print(("PASS " if ok else "FAIL ") + name + (f": {detail}" if detail != "" else ""))
    if not ok:
        failures.append(name)
    return ok


# --- what bourse-headless shows -----------------------------------------------

# The keyboard and mouse flow of the desktop window, and the flow of the
# phone (taps and the touch keys, as the program sees them).
SCRIPTS = {
    "keys": """key Space
shot {dir}/board_{tag}.png
key F4
shot {dir}/chart_{tag}.png
key Esc
key F1
shot {dir}/help_{tag}.png
key Down
shot {dir}/helpdown_{tag}.png
key Esc
key F10
shot {dir}/quit_{tag}.png
key д
shot {dir}/report_{tag}.png
""",
    "taps": "key Space\n" + "".join(f"click {x} {y}\n" for x, y in MONTH_TAPS) + """shot {dir}/offers_{tag}.png
key Esc
shot {dir}/closed_{tag}.png
click 597 335
shot {dir}/tquit_{tag}.png
key д
shot {dir}/treport_{tag}.png
"""}


# A month in English: the title, the board, the offers after a close, and
# the board of the month after.
ENGLISH_SCRIPTS = {
    "english": """shot {dir}/entitle_{tag}.png
key Space
shot {dir}/enboard_{tag}.png
key Enter
shot {dir}/enoffers_{tag}.png
key Esc
shot {dir}/enfebruary_{tag}.png
"""}


def expected_frames(headless, work, scripts=SCRIPTS, options=()):
    """name -> the shots of that step at each clock (RGB)."""
    for clock in CLOCKS:
        tag = clock.replace(":", "").replace(".", "")
        for name, text in scripts.items():
            script = os.path.join(work, f"{name}_{tag}.txt")
            with open(script, "w") as f:
                f.write((f"shot {work}/title.png\n" if name == "keys" else "")
                        + text.format(dir=work, tag=tag))
            subprocess.run([headless, "--clock", clock, *options, script], check=True,
                           stdout=subprocess.DEVNULL)
    frames = {}
    for f in sorted(os.listdir(work)):
        if f.endswith(".png"):
            frames.setdefault(f.split("_")[0].removesuffix(".png"), []).append(
                png.read_png(os.path.join(work, f))[2])
    return frames


def pointer_rect(at):
    """Where the pointer may be drawn: a tap's place maps to the picture's
    pixel grid within one pixel."""
    return (at[0] - 1, at[1] - 1, at[0] + POINTER_W, at[1] + POINTER_H)


def frame_diff(actual, variants, pointer=None, rects=(), widen=(64, 8, 6)):
    """Pixels of `actual` that differ from the first of `variants`, leaving
    out those that differ between the variants (widened by `widen`: left,
    right, up and down; numbers are right-aligned in fields of 8
    characters), the pointer and `rects`. Returns (count, bounding box)."""
    base = variants[0]
    masked = bytearray(SCREEN_W * SCREEN_H)
    left, right, dy = widen
    for other in variants[1:]:
        for i in range(SCREEN_W * SCREEN_H):
            if base[3 * i:3 * i + 3] != other[3 * i:3 * i + 3]:
                x, y = i % SCREEN_W, i // SCREEN_W
                a, b = max(0, x - left), min(SCREEN_W, x + right + 1)
                for yy in range(max(0, y - dy), min(SCREEN_H, y + dy + 1)):
                    masked[yy * SCREEN_W + a:yy * SCREEN_W + b] = b"\1" * (b - a)
    for x1, y1, x2, y2 in ([pointer_rect(pointer)] if pointer else []) + list(rects):
        for y in range(max(0, y1), min(SCREEN_H, y2 + 1)):
            for x in range(max(0, x1), min(SCREEN_W, x2 + 1)):
                masked[y * SCREEN_W + x] = 1
    bad, box = 0, None
    for i in range(SCREEN_W * SCREEN_H):
        if not masked[i] and actual[3 * i:3 * i + 3] != base[3 * i:3 * i + 3]:
            bad += 1
            x, y = i % SCREEN_W, i // SCREEN_W
            box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y),
                                                    max(box[2], x), max(box[3], y))
    return bad, box


# --- the visible canvas ---------------------------------------------------------

def pixel(rgb, w, x, y):
    return rgb[3 * (y * w + x):3 * (y * w + x) + 3]


def letterbox(width, height):
    if width * 3 >= height * 4:
        h, w = height, (height * 4 + 1) // 3
    else:
        w, h = width, (width * 3 + 2) // 4
    w, h = min(w, width), min(h, height)
    return (width - w) // 2, (height - h) // 2, w, h


def view_of(d):
    v = d.execute_script("return Bourse.view")
    return v["x"], v["y"], v["w"], v["h"]


def edge_blend(frame, rgb, w, view):
    """For each isolated edge of the picture (two colours, each two pixels
    deep and three wide), the canvas pixels between the two pixels' centres
    that are neither colour: (widest such blend, edges with one, edges)."""
    vx, vy, vw, vh = view
    worst = blended = edges = 0

    def measure(a_colour, b_colour, span):
        nonlocal worst, blended, edges
        n = sum(1 for c in span if c not in (a_colour, b_colour))
        worst, blended, edges = max(worst, n), blended + (n > 0), edges + 1

    f = lambda x, y: pixel(frame, SCREEN_W, x, y)
    for a in range(1, SCREEN_H - 2):  # a horizontal edge below row a
        for b in range(1, SCREEN_W - 1):
            A, B = f(b, a), f(b, a + 1)
            if A == B or f(b, a - 1) != A or f(b, a + 2) != B or f(b - 1, a) != A \
                    or f(b + 1, a) != A or f(b - 1, a + 1) != B or f(b + 1, a + 1) != B:
                continue
            x = vx + int((b + 0.5) * vw / SCREEN_W)
            y0, y1 = vy + int((a + 0.5) * vh / SCREEN_H), vy + int((a + 1.5) * vh / SCREEN_H)
            measure(A, B, [pixel(rgb, w, x, y) for y in range(y0 + 1, y1)])
    for a in range(1, SCREEN_W - 2):  # a vertical edge right of column a
        for b in range(1, SCREEN_H - 1):
            A, B = f(a, b), f(a + 1, b)
            if A == B or f(a - 1, b) != A or f(a + 2, b) != B or f(a, b - 1) != A \
                    or f(a, b + 1) != A or f(a + 1, b - 1) != B or f(a + 1, b + 1) != B:
                continue
            y = vy + int((b + 0.5) * vh / SCREEN_H)
            x0, x1 = vx + int((a + 0.5) * vw / SCREEN_W), vx + int((a + 1.5) * vw / SCREEN_W)
            measure(A, B, [pixel(rgb, w, x, y) for x in range(x0 + 1, x1)])
    return worst, blended, edges


LINEAR_STRETCH = """
const c = document.createElement('canvas');
c.width = Bourse.canvas.width; c.height = Bourse.canvas.height;
const ctx = c.getContext('2d'), v = Bourse.view;
ctx.fillStyle = '#000'; ctx.fillRect(0, 0, c.width, c.height);
ctx.imageSmoothingEnabled = true; ctx.imageSmoothingQuality = 'low';
ctx.drawImage(Bourse.frame, v.x, v.y, v.w, v.h);
window.linearStretch = c;
"""

PANEL_BOX = ("const r = Bourse.panel.getBoundingClientRect();"
             "return [r.left, r.top, r.right, r.bottom, Bourse.panel.classList.contains('over')]")


def picture_box(frame, rgb, w, h, view):
    """The canvas's non-black pixels' bounding box, and where the frame's
    own non-black pixels land in `view`: the picture measured in pixels."""
    def box(data, width, height):
        xs, ys = [], []
        for y in range(0, height):
            row = data[3 * y * width:3 * (y + 1) * width]
            if row.strip(b"\0"):
                ys.append(y)
                lead = len(row) - len(row.lstrip(b"\0"))
                trail = len(row) - len(row.rstrip(b"\0"))
                xs += [lead // 3, (len(row) - trail - 1) // 3]
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None
    f = box(frame, SCREEN_W, SCREEN_H)
    vx, vy, vw, vh = view
    want = (vx + f[0] * vw // SCREEN_W, vy + f[1] * vh // SCREEN_H,
            vx + ((f[2] + 1) * vw - 1) // SCREEN_W, vy + ((f[3] + 1) * vh - 1) // SCREEN_H)
    return box(rgb, w, h), want


def check_view(d, label, frame, control=False, touch=False):
    """The visible canvas: the picture in a 4:3 view, black around it,
    uniform areas in their exact colours, and every edge blended over at
    most one canvas pixel. With a mouse the view is the whole window's
    largest 4:3, centred (measured in the canvas's pixels), and the panel
    lies beside it or faint over its corner; on a touch screen the panel
    holds the keys and never covers the picture."""
    w, h, rgb = pd.read_canvas(d, "screen")
    vx, vy, vw, vh = view_of(d)
    ratio = d.execute_script("return window.devicePixelRatio || 1")
    *box, over = d.execute_script(PANEL_BOX)
    bx1, by1, bx2, by2 = (round(c * ratio) for c in box)
    apart = bx1 >= vx + vw or bx2 <= vx or by1 >= vy + vh or by2 <= vy
    if touch:
        check(f"{label}: the view {vw}x{vh} at ({vx},{vy}) in {w}x{h} is 4:3 and the keys lie "
              "beside or below it", abs(vw * 3 - vh * 4) <= 4 and apart and not over,
              f"panel at {box}")
    else:
        check(f"{label}: the view {vw}x{vh} at ({vx},{vy}) is the largest 4:3 of {w}x{h}, "
              "centred, the buttons beside it or over its corner",
              (vx, vy, vw, vh) == letterbox(w, h) and (apart or over), f"panel at {box}")
    measured, want = picture_box(frame, rgb, w, h, (vx, vy, vw, vh))
    check(f"{label}: measured on the canvas, the picture lies at {want}",
          measured is not None and all(abs(a - b) <= 2 for a, b in zip(measured, want)),
          f"non-black pixels at {measured}")
    outside = all(pixel(rgb, w, x, y) == b"\0\0\0" for y in range(0, h, 5) for x in range(0, w, 5)
                  if not (vx <= x < vx + vw and vy <= y < vy + vh)
                  and not (bx1 - 2 <= x < bx2 + 2 and by1 - 2 <= y < by2 + 2))
    check(f"{label}: black around the view", outside)
    wrong = tested = 0
    for sy in range(1, SCREEN_H - 1, 3):
        for sx in range(1, SCREEN_W - 1, 3):
            c = pixel(frame, SCREEN_W, sx, sy)
            if any(pixel(frame, SCREEN_W, sx + i, sy + j) != c for j in (-1, 0, 1) for i in (-1, 0, 1)):
                continue
            tested += 1
            x, y = vx + int((sx + 0.5) * vw / SCREEN_W), vy + int((sy + 0.5) * vh / SCREEN_H)
            wrong += pixel(rgb, w, x, y) != c
    check(f"{label}: uniform areas keep their exact colours", wrong == 0,
          f"{wrong} of {tested} points differ")
    worst, blended, edges = edge_blend(frame, rgb, w, (vx, vy, vw, vh))
    check(f"{label}: every edge blends over at most one pixel", worst <= 1,
          f"widest blend {worst}; {blended} of {edges} edges blended")
    if control:
        d.execute_script(LINEAR_STRETCH)
        _, _, linear = pd.read_canvas(d, "linearStretch")
        worst, blended, edges = edge_blend(frame, linear, w, (vx, vy, vw, vh))
        check(f"{label}: a plain linear stretch fails that measure", worst > 1,
              f"widest blend {worst}; {blended} of {edges} edges blended")


# --- input ------------------------------------------------------------------------

def client_point(d, sx, sy):
    """The CSS position, from the canvas's centre, of picture pixel (sx, sy)."""
    vx, vy, vw, vh = view_of(d)
    cw, ch, ratio = d.execute_script(
        "return [Bourse.canvas.clientWidth, Bourse.canvas.clientHeight, window.devicePixelRatio || 1]")
    return ((vx + (sx + 0.5) * vw / SCREEN_W) / ratio - cw / 2,
            (vy + (sy + 0.5) * vh / SCREEN_H) / ratio - ch / 2, cw, ch)


def click_at(d, sx, sy):
    ox, oy, _, _ = client_point(d, sx, sy)
    canvas = d.find_element("id", "screen")
    ActionChains(d).move_to_element_with_offset(canvas, round(ox), round(oy)).click().perform()


def tap_at(d, sx, sy):
    """A touch tap on picture pixel (sx, sy)."""
    ox, oy, cw, ch = client_point(d, sx, sy)
    pd.tap(d, ox + cw / 2, oy + ch / 2)


def wheel_at(d, sx, sy, delta_y):
    ox, oy, cw, ch = client_point(d, sx, sy)
    d.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": ox + cw / 2,
                                                   "y": oy + ch / 2, "deltaX": 0,
                                                   "deltaY": delta_y})


def keys(d, *k):
    ActionChains(d).send_keys(*k).perform()


def shown(d, css):
    return d.execute_script("const e = document.querySelector(arguments[0]);"
                            "return !!e && !e.closest('[hidden]') && e.getClientRects().length > 0",
                            css)


class Run:
    def __init__(self, d, expected, out):
        self.d, self.expected, self.out = d, expected, out
        self.pointer = START_POINTER
        self.pointers = {START_POINTER}

    def frame(self, name=None):
        _, _, rgb = pd.read_canvas(self.d, "frame")
        if name and self.out:
            png.write_png(os.path.join(self.out, name + ".png"), SCREEN_W, SCREEN_H, rgb)
        return rgb

    def window_shot(self, name):
        if self.out:
            self.d.save_screenshot(os.path.join(self.out, name + ".png"))

    def moved(self, at):
        self.pointer = at
        self.pointers.add(at)

    def compare(self, label, frame, step, rects=()):
        bad, box = frame_diff(frame, self.expected[step], self.pointer, rects)
        return check(f"{label}: the frame is bourse-headless's but for the clock's values",
                     bad == 0, f"{bad} pixels differ, box {box}")

    def settled(self, label):
        return check(f"{label}: the program rests", pd.settle(self.d))


def measure_sizes(d, r, label_frame):
    """The picture centred at full size in windows of several sizes and at
    a pixel ratio of 2, measured on the canvas."""
    for w, h in ((1280, 1024), (1920, 1080), (1000, 700), (700, 900)):
        pd.emulate(d, w, h)
        time.sleep(0.2)
        r.settled(f"{w}x{h} window")
        now = r.frame()
        bad, _ = frame_diff(now, [label_frame], None, [pointer_rect(p) for p in r.pointers],
                            (0, 0, 0))
        check(f"board, {w}x{h} window: the frame is unchanged", bad == 0, f"{bad} pixels differ")
        check_view(d, f"board, {w}x{h} window", now, control=(w, h) == (1280, 1024))
        r.window_shot(f"window_board_{w}x{h}")
    pd.emulate(d, 1280, 1024, ratio=2)
    time.sleep(0.3)
    r.settled("pixel ratio 2")
    size = d.execute_script("return [Bourse.canvas.width, Bourse.canvas.height]")
    check("after the pixel ratio changes to 2 the canvas has twice the pixels again",
          size == [2560, 2048], size)
    check_view(d, "board at pixel ratio 2", r.frame())
    pd.emulate(d, 1280, 1024)
    time.sleep(0.2)
    r.settled("pixel ratio 1")


def fullscreen(d, r):
    """F11 and the fullscreen button; in fullscreen Esc reaches the game
    (keyboard lock where the browser offers it) and the picture is centred
    at full size."""
    pd.no_emulation(d)
    time.sleep(0.2)
    r.settled("no emulation")
    full = "return [!!document.fullscreenElement, Bourse.canvas.width, Bourse.canvas.height]"
    windowed = d.execute_script(full)
    for how, act in (("F11", lambda: keys(d, Keys.F11)),
                     ("the fullscreen button", lambda: d.find_element("id", "fullscreen").click())):
        act()
        time.sleep(0.5)
        r.settled(how)
        on = d.execute_script(full)
        if on[0] and how == "F11":
            lock = d.execute_script("return Bourse.keyboardLock")
            check(f"fullscreen by {how}: the keyboard is locked for Esc and the F-keys",
                  lock == "locked", lock)
            board = r.frame()
            keys(d, Keys.F4)
            r.settled("F4 in fullscreen")
            keys(d, Keys.ESCAPE)
            r.settled("Esc in fullscreen")
            still = d.execute_script(full)
            check("in fullscreen Esc reaches the game (closes the chart) and stays in fullscreen",
                  still[0] and r.frame() == board, still)
            check_view(d, f"board, fullscreen {on[1]}x{on[2]}", board)
            r.window_shot(f"window_board_fullscreen_{on[1]}x{on[2]}")
        act()
        time.sleep(0.5)
        off = d.execute_script(full)
        check(f"{how} enters fullscreen and leaves it again", on[0] and off == windowed,
              f"{windowed} -> {on} -> {off}")
    pd.emulate(d, 1280, 1024)
    time.sleep(0.2)
    r.settled("windowed again")


def desktop(args, expected):
    with pd.served(args.page) as url, pd.browser(1280, 1024) as (d, _):
        pd.emulate(d, 1280, 1024)
        r = Run(d, expected, args.out)
        check("the page loads and draws the title", pd.load(d, url + "index.html"))
        r.settled("title")
        title = r.frame("title")
        check("title: the frame equals bourse-headless's shot, pixel for pixel",
              title == expected["title"][0],
              f"{frame_diff(title, expected['title'], None, widen=(0, 0, 0))[0]} pixels differ")
        r.window_shot("window_title_1280x1024")
        check_view(d, "title, 1280x1024 window", title)
        head = d.execute_script("return [document.documentElement.lang, document.title, "
                                "document.querySelector('meta[name=description]').content, "
                                "Bourse.canvas.getAttribute('aria-label'), "
                                "document.getElementById('scroll-lock').textContent]")
        check("the page is Russian: language, title, description, the canvas's label, the "
              "Scroll Lock button", head[0] == "ru" and all("Бирж" in t for t in head[1:4])
              and head[4] == "Сдвиг окна", head)

        keys(d, Keys.SPACE)
        r.settled("a key")
        board = r.frame("board")
        r.compare("after a key, the board", board, "board")
        r.window_shot("window_board_1280x1024")

        keys(d, Keys.F4)
        r.settled("F4")
        chart = r.frame("chart")
        r.compare("F4 opens the price chart", chart, "chart", [CHART_BARS])
        keys(d, Keys.ESCAPE)
        r.settled("Esc")
        check("Esc closes the chart: the board is back exactly", r.frame() == board)

        for how, act in (("a click", click_at), ("a touch tap", tap_at)):
            act(d, *PRICES_BUTTON)
            r.moved(PRICES_BUTTON)
            r.settled(how)
            again = r.frame()
            bad, box = frame_diff(again, [chart], None, [pointer_rect(START_POINTER),
                                                         pointer_rect(PRICES_BUTTON)], (0, 0, 0))
            check(f"{how} on panel button 4 opens the same chart as F4", bad == 0,
                  f"{bad} pixels differ, box {box}")
            keys(d, Keys.ESCAPE)
            r.settled("Esc")
        check("a touch brings the touch keys", shown(d, "#keys"))
        # Back to the mouse's layout, as on a machine that did not say it has a touch screen.
        d.execute_script("Bourse.touch = false; Bourse.requestDraw()")
        r.settled("the mouse's layout")
        board = r.frame()

        lit = "return document.getElementById('scroll-lock').classList.contains('on')"
        d.find_element("id", "scroll-lock").click()
        r.settled("the Scroll Lock button")
        check("the Scroll Lock button sets the flag, and is lit", d.execute_script(lit))
        pd.key_event(d, "ScrollLock", "ScrollLock", 145)
        r.settled("the Scroll Lock key")
        check("the Scroll Lock key clears it again", not d.execute_script(lit))

        keys(d, Keys.F1)
        r.settled("F1")
        help_frame = r.frame()
        r.compare("F1 opens help", help_frame, "help")
        wheel_at(d, 300, 180, 100)
        r.settled("a wheel notch")
        r.compare("a wheel notch down scrolls the document as Down does", r.frame(), "helpdown")
        check("the wheel changed the document's picture", r.frame() != help_frame)
        keys(d, Keys.ESCAPE)
        r.settled("Esc")

        measure_sizes(d, r, board)
        fullscreen(d, r)

        before = d.execute_script("return Bourse.stats")
        time.sleep(1.5)
        after = d.execute_script("return Bourse.stats")
        check("resting: no wake-up, no frame, no draw for 1.5 s",
              d.execute_script("return Bourse.resting") and before == after, f"{before} -> {after}")

        keys(d, Keys.F10)
        r.settled("F10")
        r.compare("F10 asks whether to quit", r.frame("quit"), "quit")
        check("the quit question brings the answer buttons Д and Н", shown(d, "#answers"))
        keys(d, "д")
        r.settled("д")
        report = r.frame("report")
        r.compare("a Cyrillic д answers it: the report", report, "report")
        check("the answers go with the question", not shown(d, "#answers"))
        live = d.execute_script("return document.getElementById('live').textContent")
        check("the live region reads the report's capital", "Капитал на начало игры" in live, live)
        r.window_shot("window_report_1280x1024")

        loaded = d.execute_script("return performance.timeOrigin")
        keys(d, Keys.F10)
        r.settled("F10 after the report")
        check("F10 after the report ends the program with exit code 0",
              d.execute_script("return Bourse.exitCode") == 0)
        result = d.find_element("id", "result").text
        check("the end screen shows the capital at the start and now, and offers a new game",
              shown(d, "#end") and shown(d, "#again") and not shown(d, "#screen")
              and "Капитал на начало игры" in result and "Капитал теперь" in result, result)
        end_box = pd.element_box(d, "#end")
        check("the end screen is in the middle of the page",
              abs((end_box[0] + end_box[2]) / 2 - 640) <= 2
              and abs((end_box[1] + end_box[3]) / 2 - 512) <= 2, end_box)
        r.window_shot("window_end_1280x1024")
        d.find_element("id", "again").click()
        time.sleep(0.2)
        check("a new game starts at the title, in the same page",
              pd.settle(d) and r.frame() == expected["title"][0]
              and d.execute_script("return performance.timeOrigin") == loaded)

        # Last, since the keys leave the board as they please.
        keys(d, Keys.SPACE)
        r.settled("the new game's board")
        d.execute_script("window.seen = []; window.addEventListener('keydown', "
                         "e => seen.push([e.code, e.ctrlKey || e.altKey, e.defaultPrevented]))")
        for k in PROGRAM_KEYS:
            keys(d, k)
            pd.settle(d)
        seen = d.execute_script("return window.seen || []")
        check("the program's keys never reach the browser",
              len(seen) == len(PROGRAM_KEYS) and all(p for _, _, p in seen), seen)
        for name, code, key, vk, mods, kept in SHORTCUTS:
            d.execute_script("window.seen = []")
            pd.key_event(d, code, key, vk, mods)
            seen = d.execute_script("return window.seen || []")
            check(f"{name} is {'kept from' if kept else 'left to'} the browser",
                  len(seen) == 1 and seen[0][2] == kept, seen)
        check("F5 did not reload the page", d.execute_script("return performance.timeOrigin") == loaded)


def phone(args, expected):
    """A 390x844 phone: the touch keys below the picture, a tap past the
    title, a month by taps, the offers closed by the on-screen Esc, the game
    ended by the on-screen Д; then on its side, and a tablet."""
    with pd.served(args.page) as url, pd.browser(390, 844) as (d, _):
        pd.emulate(d, 390, 844, ratio=3, touch=True)
        r = Run(d, expected, args.out)
        check("phone: the page loads and draws the title", pd.load(d, url + "index.html"))
        r.settled("phone title")
        check_view(d, "phone upright, title", r.frame(), touch=True)
        keys_box = d.execute_script(
            "return [...document.querySelectorAll('#keys button, #page-buttons button')]"
            ".map(b => { const r = b.getBoundingClientRect(); return [b.textContent, r.width, r.height]; })")
        check(f"phone: every touch key is at least {TOUCH_KEY_MIN} CSS px a side",
              len(keys_box) >= 12 and all(w >= TOUCH_KEY_MIN and h >= TOUCH_KEY_MIN
                                          for _, w, h in keys_box), keys_box)
        view_bottom = view_of(d)[1] + view_of(d)[3]
        panel = d.execute_script(PANEL_BOX)
        check("phone upright: the keys are below the picture", panel[1] * 3 >= view_bottom - 1,
              f"view ends at {view_bottom / 3}, panel {panel}")
        check("phone upright: the hint to turn the phone shows", shown(d, "#turn"))
        r.window_shot("phone_upright_title")

        tap_at(d, 300, 300)
        r.moved((300, 300))
        r.settled("a tap on the title")
        r.compare("a tap passes the title: the board", r.frame(), "board")
        for at in MONTH_TAPS:
            tap_at(d, *at)
            r.moved(at)
            pd.settle(d)
        r.settled("a month by taps")
        r.compare("a month by taps alone: the offers of the close", r.frame("phone_offers"),
                  "offers")
        live = d.execute_script("return document.getElementById('live').textContent")
        check("the live region reads the month and the cash after the close",
              "февраль 1993" in live and "Наличные" in live, live)
        r.window_shot("phone_upright_offers")
        pd.tap_element(d, '#keys [data-code="Escape"]')
        r.settled("the on-screen Esc")
        r.compare("the on-screen Esc closes the offers", r.frame(), "closed")
        tap_at(d, *QUIT_BUTTON)
        r.moved(QUIT_BUTTON)
        r.settled("a tap on 10 Выход")
        r.compare("a tap on 10 Выход asks whether to quit", r.frame(), "tquit")
        check("the on-screen Д and Н show with the question", shown(d, "#answers"))
        r.window_shot("phone_upright_quit")
        pd.tap_element(d, '#answers [data-key="д"]')
        r.settled("the on-screen Д")
        r.compare("the on-screen Д ends the game: the report", r.frame(), "treport")

        for w, h, name in ((844, 390, "phone_landscape"), (1024, 768, "tablet")):
            pd.emulate(d, w, h, ratio=3 if name.startswith("phone") else 2, touch=True)
            time.sleep(0.3)
            r.settled(name)
            check_view(d, f"{name} {w}x{h}", r.frame(), touch=True)
            panel = d.execute_script(PANEL_BOX)
            vx, vy, vw, vh = view_of(d)
            ratio = d.execute_script("return window.devicePixelRatio")
            check(f"{name}: the keys are beside the picture", panel[0] * ratio >= vx + vw - 1,
                  f"view {vx},{vy},{vw},{vh}, panel {panel}")
            check(f"{name}: no hint to turn", not shown(d, "#turn"))
            r.window_shot(name)


def copy_page(page, work, remove=(), damage=(), script=""):
    """A copy of the page without the files matching `remove`, with those
    matching `damage` cut short, and `script` run before the page's own."""
    shutil.copytree(page, work, dirs_exist_ok=True)
    for pattern in remove:
        for f in glob.glob(os.path.join(work, pattern)):
            os.remove(f)
    for pattern in damage:
        for f in glob.glob(os.path.join(work, pattern)):
            os.remove(f) if f.endswith((".gz", ".br")) else os.truncate(f, os.path.getsize(f) // 2)
    if script:
        index = os.path.join(work, "index.html")
        with open(index, encoding="utf-8") as f:
            html = f.read()
        html = html.replace("</body>", f"<script>{script}</script>\n</body>")
        with open(index, "w", encoding="utf-8") as f:
            f.write(html)
        for stale in glob.glob(index + ".*"):  # the server would send these instead
            os.remove(stale)


# A way loading or the program can fail: (name, how the copy differs, what
# the error screen must name).
FAILURES = [
    ("a missing data file", {"remove": ["bourse-more.*"]}, ["шрифты и тексты", "не найден"]),
    ("a missing wasm", {"remove": ["bourse.*.wasm*"]}, ["программа игры", "не найден"]),
    ("a damaged wasm", {"damage": ["bourse.*.wasm*"]}, ["программа игры", "повреждён"]),
    ("a font the program cannot find",
     {"script": "const release = Bourse.release.bind(Bourse);"
                "Bourse.release = () => { FS.unlink('/RussFont.Fnt'); release(); };"},
     ["Файл RussFont.Fnt не найден", "код 1"]),
]


def error_screens(args):
    with pd.browser(1000, 700) as (d, _):
        for name, change, words in FAILURES:
            with tempfile.TemporaryDirectory(prefix="bourse-web-broken-") as work:
                copy_page(args.page, work, **change)
                with pd.served(work) as url:
                    d.get(url + "index.html")
                    end = time.time() + 15
                    while time.time() < end and not shown(d, "#error"):
                        if shown(d, "#screen") and pd.settle(d):
                            keys(d, Keys.SPACE)
                        time.sleep(0.05)
                    text = d.find_element("id", "error").text
                    check(f"{name}: the error screen says so in Russian, with a retry button",
                          shown(d, "#error") and "Игра не запустилась" in text
                          and all(w in text for w in words) and shown(d, "#retry"), text)
                    if name == "a missing wasm":
                        if args.out:
                            d.save_screenshot(os.path.join(args.out, "window_error_1000x700.png"))
                        loaded = d.execute_script("return performance.timeOrigin")
                        d.find_element("id", "retry").click()
                        time.sleep(1)
                        check("«Попробовать снова» loads the page again",
                              d.execute_script("return performance.timeOrigin") != loaded
                              and shown(d, "#error"))
        d.get("file://" + os.path.abspath(os.path.join(args.page, "index.html")))
        time.sleep(0.5)
        text = d.find_element("id", "error").text
        check("opened from file://: the error screen says to use a web server",
              shown(d, "#error") and "file://" in text and "веб-сервер" in text, text)


def offline(args):
    """Loaded once, then with no server at all: the page loads from the
    service worker's cache, plays a month, and a new game starts."""
    with pd.serving(args.page) as server, pd.browser(1000, 700) as (d, _):
        pd.load(d, server.url + "index.html")
        pd.settle(d)
        cached = d.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready
              .then(() => caches.keys())
              .then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys()))))
              .then((lists) => done(lists.flat().map((r) => r.url.split('/').pop())))
              .catch((e) => done(String(e)));""")
        wanted = [f for f in os.listdir(args.page) if not f.endswith((".gz", ".br", "sw.js"))]
        check("the service worker keeps every file of the page",
              isinstance(cached, list) and all(f in cached for f in wanted),
              sorted(set(wanted) - set(cached)) if isinstance(cached, list) else cached)
        server.stop()
        d.get(server.url + "index.html")
        check("offline: the page loads and draws the title", pd.wait_drawn(d) and pd.settle(d)
              and d.execute_script("return Bourse.waitPoint") == "title")
        for k in (Keys.SPACE, Keys.ENTER, Keys.ESCAPE):
            keys(d, k)
            pd.settle(d)
        live = d.execute_script("return document.getElementById('live').textContent")
        check("offline: a month is played", "февраль 1993" in live, live)
        for k in (Keys.F10, "д", Keys.F10):
            keys(d, k)
            pd.settle(d)
        check("offline: the game ends on the end screen", shown(d, "#end"))
        d.find_element("id", "again").click()
        time.sleep(0.2)
        check("offline: «Новая игра» starts a new game at the title",
              pd.settle(d) and d.execute_script("return Bourse.waitPoint") == "title"
              and shown(d, "#screen"))


# A game as far as the tests resume it: orders, a month closed, the
# company list opened and its cursor moved.
SOME_PLAY = [Keys.SPACE, Keys.TAB, Keys.UP, Keys.UP, Keys.ENTER, Keys.ESCAPE, Keys.TAB, Keys.UP,
             Keys.F3, Keys.DOWN]

# The blob the next download of the page's would save, as text.
CATCH_DOWNLOAD = """
window.caught = null;
const make = URL.createObjectURL;
URL.createObjectURL = (blob) => { blob.text().then((t) => { window.caught = t; }); return make(blob); };
HTMLAnchorElement.prototype.click = function () { window.caughtName = this.download; };
"""


def saved(d, timeout=10):
    """Waits until the journal's last change is in IndexedDB."""
    end = time.time() + timeout
    while time.time() < end:
        if d.execute_script("return Bourse.saves > 0 && !Bourse.saving"):
            return True
        time.sleep(0.05)
    return False


def journal(args):
    """Reloaded mid-game, the page offers the game after the title: Д gives
    the very board it had, and the game goes on. The journal downloads; a
    journal dropped onto the page is the game that goes on, without asking."""
    with pd.served(args.page) as url, pd.browser(1000, 700) as (d, _):
        pd.load(d, url + "index.html")
        pd.settle(d)
        for k in SOME_PLAY:
            keys(d, k)
            pd.settle(d)
        check("journal: the game is saved in the browser's storage", saved(d))
        _, _, before = pd.read_canvas(d, "frame")
        d.execute_script(CATCH_DOWNLOAD)
        d.find_element("id", "journal").click()
        time.sleep(0.3)
        text = d.execute_script("return window.caught") or ""
        check("journal: the button downloads the current game's journal",
              text.startswith("bourse-journal 1\nstart ") and
              d.execute_script("return window.caughtName").endswith(".journal"), text[:40])

        d.refresh()
        pd.wait_drawn(d)
        pd.settle(d)
        check("journal: after a reload the title shows", d.execute_script(
            "return Bourse.waitPoint") == "title")
        keys(d, Keys.SPACE)
        pd.settle(d)
        check("journal: after the title the page asks whether to go on, with answer buttons",
              d.execute_script("return Bourse.waitPoint") == "resume" and shown(d, "#answers"))
        d.find_element("id", "answer-yes").click()
        pd.settle(d)
        _, _, after = pd.read_canvas(d, "frame")
        bad, box = frame_diff(after, [before], None, widen=(0, 0, 0))
        check("journal: yes gives the very board the player left", bad == 0,
              f"{bad} pixels differ, box {box}")
        keys(d, Keys.ESCAPE, Keys.F4)
        pd.settle(d)
        check("journal: the game goes on", d.execute_script("return Bourse.waitPoint") == "main"
              and pd.read_canvas(d, "frame")[2] != before)

        # The journal downloaded before opened again: that board, no question.
        d.execute_script("Bourse.openJournal(new File([arguments[0]], 'game.journal'))", text)
        time.sleep(0.5)
        pd.wait_drawn(d)
        pd.settle(d)
        _, _, opened = pd.read_canvas(d, "frame")
        check("journal: a journal dropped onto the page goes on from its board, asking nothing",
              d.execute_script("return Bourse.waitPoint") == "main" and opened == before)
        d.execute_script("Bourse.openJournal(new File(['key Space'], 'script.txt'))")
        time.sleep(0.2)
        check("journal: what is no journal is refused with a line on the page",
              shown(d, "#notice") and "script.txt" in d.find_element("id", "notice").text)
def page_language(d):
    return d.execute_script("return [document.documentElement.lang, document.title, "
                            "document.getElementById('scroll-lock').textContent, "
                            "document.getElementById('language').textContent, "
                            "Bourse.canvas.getAttribute('aria-label')]")


def english(args, expected):
    """The page in English: switched to from the Russian page, a month
    played, the choice kept over a reload; a browser in English starts in
    English, and the switch goes back to Russian."""
    with pd.served(args.page) as url, pd.browser(1280, 1024) as (d, _):
        pd.emulate(d, 1280, 1024)
        r = Run(d, expected, args.out)
        pd.load(d, url + "index.html")
        r.settled("the Russian title")
        check("a Russian browser gets the page in Russian, with the switch to English",
              page_language(d)[0] == "ru" and page_language(d)[3] == "EN", page_language(d))
        d.find_element("id", "language").click()
        time.sleep(0.3)
        check("the switch loads the page again in English", pd.wait_drawn(d))
        r.settled("the English title")
        head = page_language(d)
        check("the page is English: language, title, Scroll Lock, the switch, the canvas's label",
              head[0] == "en" and "Bourse" in head[1] and head[2] == "Move window"
              and head[3] == "RU" and "Bourse" in head[4], head)
        title = r.frame("english_title")
        check("the English title: the frame equals bourse-headless --lang en's",
              title == expected["entitle"][0],
              f"{frame_diff(title, expected['entitle'], None, widen=(0, 0, 0))[0]} pixels differ")
        for key, step, label in ((Keys.SPACE, "enboard", "after a key, the English board"),
                                 (Keys.ENTER, "enoffers", "Enter: the English offers"),
                                 (Keys.ESCAPE, "enfebruary", "Esc: the English board in February")):
            keys(d, key)
            r.settled(label)
            r.compare(label, r.frame(step), step)
        live = d.execute_script("return document.getElementById('live').textContent")
        check("the live region reads the English month", "February 1993" in live, live)
        r.window_shot("window_english_1280x1024")

        d.refresh()
        check("a reload keeps English", pd.wait_drawn(d) and pd.settle(d)
              and page_language(d)[0] == "en" and r.frame() == expected["entitle"][0],
              page_language(d))
        d.find_element("id", "language").click()
        time.sleep(0.3)
        check("the switch goes back to Russian", pd.wait_drawn(d) and pd.settle(d)
              and page_language(d)[0] == "ru", page_language(d))

    with pd.served(args.page) as url, pd.browser(1000, 700, "en-US") as (d, _):
        pd.emulate(d, 1000, 700)
        pd.load(d, url + "index.html")
        pd.settle(d)
        check("an English browser gets the page and the game in English",
              page_language(d)[0] == "en" and pd.read_canvas(d, "frame")[2] == expected["entitle"][0],
              page_language(d))
        for k in (Keys.SPACE, Keys.F10):
            keys(d, k)
            pd.settle(d)
        answers = d.execute_script("return Array.from(document.querySelectorAll('#answers button'),"
                                   " b => [b.textContent, b.dataset.key])")
        check("the answer buttons are Y and N", answers == [["Y", "y"], ["N", "n"]], answers)
        d.find_element("id", "answer-yes").click()
        pd.settle(d)
        live = d.execute_script("return document.getElementById('live').textContent")
        check("the Y button answers yes: the report, read in English", "Capital at the start" in live,
              live)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--page", required=True, help="the built page's folder")
    p.add_argument("--headless", required=True, help="bourse-headless, for the expected frames")
    p.add_argument("--out", help="where to keep the frames and window screenshots")
    args = p.parse_args()
    if args.out:
        os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="bourse-web-expected-") as work:
        expected = expected_frames(args.headless, work)
    with tempfile.TemporaryDirectory(prefix="bourse-web-expected-") as work:
        expected.update(expected_frames(args.headless, work, ENGLISH_SCRIPTS, ("--lang", "en")))
    for case in (lambda: desktop(args, expected), lambda: phone(args, expected),
                 lambda: error_screens(args), lambda: offline(args),
                 lambda: english(args, expected), lambda: journal(args)):
        case()
    print("FAILED: " + "; ".join(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
