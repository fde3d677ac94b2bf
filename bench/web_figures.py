#!/usr/bin/python3
"""The web page's figures, measured in one run: what the page's files
weigh (raw, gzip, brotli) and what ./web's server sends of them over the
wire, what a first load in headless Chromium transfers, the time from
navigation to the title drawn on localhost and on a Fast-3G-like network
(563 ms latency, 180 KB/s), and the CPU the browser uses while the board
rests (the page's renderer and every process), beside a blank page, a page
with a still canvas and, with --desktop, the desktop build resting on the
board under Xvfb.

Usage: bench/web_figures.py --page DIR [--seconds 30] [--loads 5]
                            [--desktop BUILD_DIR] [--json FILE]
The page must be built (./web, or tools/build/build-web)."""
import argparse
import gzip
import json
import urllib.request
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_driver as pd  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

CLK_TCK = os.sysconf("SC_CLK_TCK")
BLANK_PAGE = "<!doctype html><title>blank</title>"
# A canvas the size of the window, drawn once: what a page showing a still
# picture costs, with no program behind it.
STILL_CANVAS_PAGE = """<!doctype html><title>still</title>
<style>html, body { margin: 0; height: 100%; background: #000; }
canvas { position: fixed; inset: 0; width: 100vw; height: 100vh; }</style>
<canvas></canvas><script>
const c = document.querySelector("canvas");
c.width = c.clientWidth; c.height = c.clientHeight;
const g = c.getContext("2d");
g.fillStyle = "#00a"; g.fillRect(0, 0, c.width, c.height);
</script>"""


# Chrome's Fast 3G.
FAST_3G = {"offline": False, "latency": 563, "downloadThroughput": 180000,
           "uploadThroughput": 84375}
PRECOMPRESSED = (".gz", ".br")


def transfer_sizes(page):
    """Each file of the page: raw, gzip, brotli (the build's copies), and
    what ./web's server sends for it to a browser that takes both."""
    sizes = {}
    with pd.served(page) as url:
        for name in sorted(os.listdir(page)):
            if name.endswith(PRECOMPRESSED):
                continue
            path = os.path.join(page, name)
            with open(path, "rb") as f:
                data = f.read()
            entry = {"bytes": len(data), "gzip": len(gzip.compress(data, 9))}
            if os.path.exists(path + ".br"):
                entry["brotli"] = os.path.getsize(path + ".br")
            request = urllib.request.Request(url + name, headers={"Accept-Encoding": "br, gzip"})
            with urllib.request.urlopen(request) as response:
                entry["over the wire"] = len(response.read())
                entry["encoding"] = response.headers.get("Content-Encoding", "identity")
            sizes[name] = entry
    sizes["total"] = {k: sum(v.get(k, v["bytes"]) for v in sizes.values())
                      for k in ("bytes", "gzip", "brotli", "over the wire")}
    return sizes


def first_load(page):
    """What a first load of the page transfers in Chromium (headers
    included), until the title is drawn and the files that follow it are in."""
    with pd.served(page) as url, pd.browser(1280, 1024) as (d, _):
        pd.load(d, url + "index.html")
        pd.settle(d)
        time.sleep(1)
        return d.execute_script("""
            const all = performance.getEntriesByType('navigation')
                .concat(performance.getEntriesByType('resource'));
            const files = {};
            for (const e of all) files[e.name.split('/').pop() || 'index.html'] = e.transferSize;
            return {files, total: all.reduce((s, e) => s + e.transferSize, 0)};""")


def processes_of(profile):
    """pid -> kind ('browser', 'renderer', 'gpu-process', 'utility', ...) of
    every process of the Chromium started with `profile`."""
    parents, cmdlines = {}, {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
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
    todo = [p for p, c in cmdlines.items()
            if c and "chromium" in c[0] and f"--user-data-dir={profile}" in c
            and not any(a.startswith("--type=") for a in c)]
    found = {}
    while todo:
        p = todo.pop()
        kind = next((a[7:] for a in cmdlines[p] if a.startswith("--type=")), "browser")
        if "--top-chrome-webui" in cmdlines[p]:
            kind = "webui-renderer"  # Chromium's own pages, not ours
        found[p] = kind
        todo += [c for c, parent in parents.items() if parent == p]
    return found


def cpu_seconds(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLK_TCK  # utime + stime
    except OSError:
        return None


def browser_cpu(profile, seconds):
    """CPU seconds over `seconds`: the page's renderer (the renderer that
    has used the most so far), and every process of the browser."""
    procs = processes_of(profile)
    before = {p: cpu_seconds(p) for p in procs}
    renderers = [p for p, k in procs.items() if k == "renderer" and before[p] is not None]
    page = max(renderers, key=lambda p: before[p]) if renderers else None
    time.sleep(seconds)
    used = {"page renderer": 0.0, "all processes": 0.0}
    for p in procs:
        now = cpu_seconds(p)
        if now is None or before[p] is None:
            continue
        used["all processes"] += now - before[p]
        if p == page:
            used["page renderer"] += now - before[p]
    return {k: {"cpu s": round(v, 3), "% of one core": round(100 * v / seconds, 3)}
            for k, v in used.items()}


def load_times(page, loads, network=None):
    """ms from navigation to the title drawn, each load in a fresh browser,
    on `network` (Network.emulateNetworkConditions) if given."""
    times = []
    with pd.served(page) as url:
        for _ in range(loads):
            with pd.browser(1280, 1024) as (d, _):
                d.execute_cdp_cmd("Network.enable", {})
                d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
                if network:
                    d.execute_cdp_cmd("Network.emulateNetworkConditions", network)
                if not pd.load(d, url + "index.html", timeout=60):
                    raise RuntimeError("the page did not draw its title")
                times.append(d.execute_script("return Bourse.stats.firstDrawAt"))
    return {"loads": loads, "median ms": round(statistics.median(times)),
            "min ms": round(min(times)), "max ms": round(max(times))}


def resting_board(page, seconds):
    with pd.served(page) as url, pd.browser(1280, 1024) as (d, profile):
        pd.load(d, url + "index.html")
        pd.settle(d)
        ActionChains(d).send_keys(Keys.SPACE).perform()
        pd.settle(d)
        time.sleep(1)
        before = d.execute_script("return Bourse.stats")
        cpu = browser_cpu(profile, seconds)
        after = d.execute_script("return Bourse.stats")
        wakes = {k: after[k] - before[k] for k in ("waits", "presents", "draws")}
        return {"cpu": cpu, "program's wake-ups, frames, draws": wakes}


def other_page(html, seconds):
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "index.html"), "w") as f:
            f.write(html)
        with pd.served(root) as url, pd.browser(1280, 1024) as (d, profile):
            d.get(url + "index.html")
            time.sleep(1)
            return browser_cpu(profile, seconds)


def desktop_board(build, seconds):
    """The desktop build resting on the board in a private Xvfb display."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24",
                             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    display = ":" + os.read(read, 64).decode().strip()
    os.close(read)
    work = tempfile.mkdtemp(prefix="bourse-desktop-")
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
    try:
        shutil.copytree(os.path.join(build, "data"), work, dirs_exist_ok=True)
        game = subprocess.Popen([os.path.abspath(os.path.join(build, "bourse"))], cwd=work, env=env)
        time.sleep(2)
        subprocess.run(["xdotool", "key", "space"], env=env, check=True)
        time.sleep(2)
        before = cpu_seconds(game.pid)
        time.sleep(seconds)
        used = cpu_seconds(game.pid) - before
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
        return {"cpu s": round(used, 3), "% of one core": round(100 * used / seconds, 3)}
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--page", required=True)
    p.add_argument("--seconds", type=int, default=30, help="how long each rest is measured")
    p.add_argument("--loads", type=int, default=5)
    p.add_argument("--desktop", help="a native build with bourse, for its figure beside the page's")
    p.add_argument("--json", help="also write the figures here")
    args = p.parse_args()
    figures = {"files": transfer_sizes(args.page),
               "a first load in Chromium transfers": first_load(args.page),
               "navigation to the title drawn, localhost": load_times(args.page, args.loads),
               "navigation to the title drawn, Fast 3G (563 ms, 180 KB/s)":
                   load_times(args.page, args.loads, FAST_3G),
               f"resting on the board for {args.seconds} s": resting_board(args.page, args.seconds),
               f"a blank page for {args.seconds} s": other_page(BLANK_PAGE, args.seconds),
               f"a still canvas for {args.seconds} s": other_page(STILL_CANVAS_PAGE, args.seconds)}
    if args.desktop:
        figures[f"the desktop build resting on the board for {args.seconds} s"] = \
            desktop_board(args.desktop, args.seconds)
    text = json.dumps(figures, indent=1, ensure_ascii=False)
    print(text)
    if args.json:
        with open(args.json, "w") as f:
            f.write(text + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
