#!/usr/bin/python3
"""The game's web page in headless Chromium: the picture pixel for pixel as
bourse-headless shows it, keys, clicks and taps reaching the program, the
page's buttons, 4:3 and sharp pixels at several window sizes, a rest that
costs no wake-ups, and the end page.

Usage: browser_test.py --page DIR --headless PATH [--out DIR]
Exit code 0 when every check passes."""
import argparse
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
CHART_BARS = (55, 120, 375, 255)
BUTTONS_MARGIN = 6  # CSS pixels around the page's buttons  # the price chart's bars, whose heights are the prices
# Clocks for bourse-headless: what differs between their shots depends on
# the clock (the prices drawn at start-up), and is left out of comparisons.
CLOCKS = ("10:00:00.00", "13:37:12.34", "07:21:45.67")
# Keys that only the program may see.
PROGRAM_KEYS = [Keys.F1, Keys.F2, Keys.F3, Keys.F5, Keys.F6, Keys.F7, Keys.F8, Keys.F9,
                Keys.TAB, Keys.UP, Keys.DOWN, Keys.LEFT, Keys.RIGHT, Keys.BACKSPACE,
                Keys.PAGE_UP, Keys.PAGE_DOWN]

failures = []


def check(name, ok, detail=""):
    print(("PASS " if ok else "FAIL ") + name + (f": {detail}" if detail != "" else ""))
    if not ok:
        failures.append(name)
    return ok


# --- what bourse-headless shows -----------------------------------------------

SCRIPT = """shot {dir}/title.png
key Space
shot {dir}/board_{tag}.png
key F4
shot {dir}/chart_{tag}.png
key Esc
key F10
shot {dir}/quit_{tag}.png
key д
shot {dir}/report_{tag}.png
"""


def expected_frames(headless, work):
    """name -> the shots of that step at each clock (RGB)."""
    for clock in CLOCKS:
        tag = clock.replace(":", "").replace(".", "")
        script = os.path.join(work, f"steps_{tag}.txt")
        with open(script, "w") as f:
            f.write(SCRIPT.format(dir=work, tag=tag))
        subprocess.run([headless, "--clock", clock, script], check=True, stdout=subprocess.DEVNULL)
    frames = {}
    for f in sorted(os.listdir(work)):
        if f.endswith(".png"):
            frames.setdefault(f.split("_")[0].removesuffix(".png"), []).append(
                png.read_png(os.path.join(work, f))[2])
    return frames


def pointer_rect(at):
    return (at[0], at[1], at[0] + POINTER_W - 1, at[1] + POINTER_H - 1)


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


def check_view(d, label, frame, control=False):
    """The visible canvas: the picture in a 4:3 view that fills the room
    beside the page's buttons, black around it, uniform areas in their exact
    colours, and every edge blended over at most one canvas pixel."""
    w, h, rgb = pd.read_canvas(d, "screen")
    vx, vy, vw, vh = view_of(d)
    ratio = d.execute_script("return window.devicePixelRatio || 1")
    box = d.execute_script("const r = Bourse.controls.getBoundingClientRect();"
                           "return [r.left, r.top, r.right, r.bottom]")
    bx1, by1, bx2, by2 = (round(c * ratio) for c in box)
    apart = bx1 >= vx + vw or bx2 <= vx or by1 >= vy + vh or by2 <= vy
    # The largest 4:3 view of the canvas, or of the canvas less a column for
    # the buttons when no bar around the first has room for them.
    column = math.ceil((box[2] - box[0] + 2 * BUTTONS_MARGIN) * ratio)
    rooms = [letterbox(w, h), letterbox(w - column, h)]
    check(f"{label}: the view {vw}x{vh} at ({vx},{vy}) in {w}x{h} is 4:3, as large as its room "
          "allows, and the buttons lie beside it",
          abs(vw * 3 - vh * 4) <= 4 and apart and (vx, vy, vw, vh) in rooms,
          f"buttons at {box}, rooms {rooms}")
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
    """A touch tap, through the DevTools protocol."""
    ox, oy, cw, ch = client_point(d, sx, sy)
    point = {"x": round(ox + cw / 2), "y": round(oy + ch / 2)}
    d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def keys(d, *k):
    ActionChains(d).send_keys(*k).perform()


class Run:
    def __init__(self, d, expected, out):
        self.d, self.expected, self.out = d, expected, out
        self.pointer = START_POINTER

    def frame(self, name=None):
        _, _, rgb = pd.read_canvas(self.d, "frame")
        if name and self.out:
            png.write_png(os.path.join(self.out, name + ".png"), SCREEN_W, SCREEN_H, rgb)
        return rgb

    def window_shot(self, name):
        if self.out:
            self.d.save_screenshot(os.path.join(self.out, name + ".png"))

    def compare(self, label, frame, step, rects=()):
        bad, box = frame_diff(frame, self.expected[step], self.pointer, rects)
        return check(f"{label}: the frame is bourse-headless's but for the clock's values",
                     bad == 0, f"{bad} pixels differ, box {box}")

    def settled(self, label):
        return check(f"{label}: the program rests", pd.settle(self.d))


def run(args, expected):
    with pd.served(args.page) as url, pd.browser(1280, 1024) as (d, _):
        r = Run(d, expected, args.out)
        check("the page loads and draws the title", pd.load(d, url + "index.html"))
        r.settled("title")
        title = r.frame("title")
        check("title: the frame equals bourse-headless's shot, pixel for pixel",
              title == expected["title"][0],
              f"{frame_diff(title, expected['title'], None, widen=(0, 0, 0))[0]} pixels differ")
        r.window_shot("window_title_1280x1024")
        check_view(d, "title, 1280x1024 window", title, control=True)

        keys(d, Keys.SPACE)
        r.settled("a key")
        board = r.frame("board")
        r.compare("after a key, the board", board, "board")
        r.window_shot("window_board_1280x1024")

        keys(d, Keys.F4)
        r.settled("F4")
        chart = r.frame("chart")
        r.compare("F4 opens the price chart", chart, "chart", [CHART_BARS])
        r.window_shot("window_chart_1280x1024")
        keys(d, Keys.ESCAPE)
        r.settled("Esc")
        check("Esc closes the chart: the board is back exactly", r.frame() == board)

        for how, act in (("a click", click_at), ("a touch tap", tap_at)):
            act(d, *PRICES_BUTTON)
            r.pointer = PRICES_BUTTON
            r.settled(how)
            again = r.frame()
            bad, box = frame_diff(again, [chart], None, [pointer_rect(START_POINTER),
                                                         pointer_rect(PRICES_BUTTON)], (0, 0, 0))
            check(f"{how} on panel button 4 opens the same chart as F4", bad == 0,
                  f"{bad} pixels differ, box {box}")
            keys(d, Keys.ESCAPE)
            r.settled("Esc")

        lit = "return document.getElementById('scroll-lock').classList.contains('on')"
        d.find_element("id", "scroll-lock").click()
        r.settled("the Scroll Lock button")
        check("the Scroll Lock button sets the flag, and is lit", d.execute_script(lit))
        for kind in ("keyDown", "keyUp"):
            d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "code": "ScrollLock",
                                                         "key": "ScrollLock",
                                                         "windowsVirtualKeyCode": 145})
        r.settled("the Scroll Lock key")
        check("the Scroll Lock key clears it again", not d.execute_script(lit))

        for size in ((1000, 700), (700, 900)):
            d.set_window_size(*size)
            time.sleep(0.2)
            r.settled(f"{size[0]}x{size[1]} window")
            label = f"board, {size[0]}x{size[1]} window"
            now = r.frame()
            bad, _ = frame_diff(now, [board], None, [pointer_rect(START_POINTER),
                                                     pointer_rect(r.pointer)], (0, 0, 0))
            check(f"{label}: the frame is unchanged", bad == 0, f"{bad} pixels differ")
            check_view(d, label, now)
            r.window_shot(f"window_board_{size[0]}x{size[1]}")
        d.set_window_size(1280, 1024)
        time.sleep(0.2)
        r.settled("back to 1280x1024")

        full = "return [!!document.fullscreenElement, Bourse.canvas.width, Bourse.canvas.height]"
        windowed = d.execute_script(full)
        for how, act in (("F11", lambda: keys(d, Keys.F11)),
                         ("the fullscreen button", lambda: d.find_element("id", "fullscreen").click())):
            act()
            time.sleep(0.5)
            r.settled(f"{how}")
            on = d.execute_script(full)
            if on[0]:
                check_view(d, f"board, fullscreen by {how}", r.frame())
                r.window_shot(f"window_board_fullscreen_{on[1]}x{on[2]}")
            act()
            time.sleep(0.5)
            off = d.execute_script(full)
            check(f"{how} enters fullscreen and leaves it again", on[0] and off == windowed,
                  f"{windowed} -> {on} -> {off}")
        r.settled("windowed again")

        before = d.execute_script("return Bourse.stats")
        time.sleep(1.5)
        after = d.execute_script("return Bourse.stats")
        check("resting: no wake-up, no frame, no draw for 1.5 s",
              d.execute_script("return Bourse.resting") and before == after, f"{before} -> {after}")

        keys(d, Keys.F10)
        r.settled("F10")
        r.compare("F10 asks whether to quit", r.frame("quit"), "quit")
        keys(d, "д")
        r.settled("д")
        report = r.frame("report")
        r.compare("a Cyrillic д answers it: the report", report, "report")
        r.window_shot("window_report_1280x1024")

        keys(d, Keys.F10)
        r.settled("F10 after the report")
        check("F10 after the report ends the program with exit code 0",
              d.execute_script("return Bourse.exitCode") == 0)
        again = d.find_element("id", "again")
        check("the end page offers a new game", again.is_displayed()
              and not d.find_element("id", "screen").is_displayed())
        r.window_shot("window_end_1280x1024")
        again.click()
        time.sleep(0.2)
        check("a new game starts at the title", pd.wait_drawn(d) and pd.settle(d)
              and r.frame() == expected["title"][0])

        # Last, since the keys leave the board as they please.
        keys(d, Keys.SPACE)
        r.settled("the new game's board")
        d.execute_script("window.seen = []; window.addEventListener('keydown', "
                         "e => seen.push([e.code, e.defaultPrevented]))")
        loaded = d.execute_script("return performance.timeOrigin")
        for k in PROGRAM_KEYS:
            keys(d, k)
            pd.settle(d)
        seen = d.execute_script("return window.seen || []")
        check("the program's keys never reach the browser",
              len(seen) == len(PROGRAM_KEYS) and all(p for _, p in seen), seen)
        check("F5 did not reload the page", d.execute_script("return performance.timeOrigin") == loaded)


def fatal_end(args):
    """A data file missing: the program's fatal end on the page, its text
    and the new-game button (the page served from a copy whose module
    removes the file before the program starts)."""
    with tempfile.TemporaryDirectory(prefix="bourse-web-damaged-") as page:
        shutil.copytree(args.page, page, dirs_exist_ok=True)
        with open(os.path.join(page, "host.js"), "a") as f:
            f.write('Module.preRun = [() => FS.unlink("/RussFont.Fnt")];\n')
        with pd.served(page) as url, pd.browser(1000, 700) as (d, _):
            pd.load(d, url + "index.html")
            pd.settle(d)
            keys(d, Keys.SPACE)
            pd.settle(d)
            code, lines = d.execute_script("return [Bourse.exitCode, Bourse.lines]")
            text = d.find_element("id", "lines").text
            check("a missing data file: the program's error and exit code on the end page",
                  code not in (0, None) and "RussFont.Fnt" in text and d.find_element("id", "again").is_displayed(),
                  f"exit code {code}, lines {lines}")
            if args.out:
                d.save_screenshot(os.path.join(args.out, "window_fatal_1000x700.png"))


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
        run(args, expected)
    fatal_end(args)
    print("FAILED: " + "; ".join(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
