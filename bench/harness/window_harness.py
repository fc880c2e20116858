#!/usr/bin/env python3
"""Drives a windowed program on the X display of $DISPLAY and prints what its frames cost.

Each program runs with the scene graph's per-frame timing lines on standard error; a line is
one frame, stamped when it arrives. Clicks are sent through the XTEST extension; the window is
read back with XGetImage to find the first frame that holds content.

  window_harness.py memory  TITLE X,Y[;X,Y...] [WALKS] -- PROGRAM...   memory after the map, after
                            the clicks, after WALKS rounds of them (default 1), and the libraries
                            mapped after the map and after the clicks; then the anonymous part of
                            the three resident sizes
  window_harness.py switch  TITLE X,Y;X,Y[...]  -- PROGRAM...  click to frame, CPU per click
  window_harness.py return  TITLE HOME;AWAY [TIMES] -- PROGRAM... CPU and frames of returns home
  window_harness.py start   TITLE X,Y,W,H       -- PROGRAM...  start to first frame (with content)
  window_harness.py rate    TITLE X,Y[;...] SECONDS [AFTER] -- PROGRAM...  frames a second, from
                            AFTER seconds (default 0.4) after the clicks
  window_harness.py click   TITLE X,Y                      one click on a window already mapped
Prints one line of tab-separated figures.
"""
import ctypes
import ctypes.util
import os
import re
import statistics
import subprocess
import sys
import threading
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
# XDestroyImage is a macro: an image is freed through XFree of its data and of itself.
x11.XFree.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
root = x11.XDefaultRootWindow(display)


def grab(x, y, w, h):
    """The pixels of a root rectangle as bytes, 4 a pixel (B, G, R, unused)."""
    image = x11.XGetImage(display, root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        return b""
    data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
    x11.XFree(image.contents.data)
    x11.XFree(image)
    return data


def has_content(pixels, w, h, stride=2):
    """Whether a rectangle holds more than a plain ground: enough pixels that differ clearly
    from the first pixel of their row (a ground may vary from top to bottom)."""
    differing = 0
    row_bytes = w * 4
    for row in range(0, h, stride):
        base = row * row_bytes
        b0, g0, r0 = pixels[base], pixels[base + 1], pixels[base + 2]
        for col in range(0, w, stride):
            i = base + col * 4
            if abs(pixels[i] - b0) + abs(pixels[i + 1] - g0) + abs(pixels[i + 2] - r0) > 60:
                differing += 1
                if differing > 60:
                    return True
    return False


def click(x, y):
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XFlush(display)


class Subject:
    def __init__(self, title, command):
        env = dict(os.environ, QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true")
        self.frames = []
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        self.title = title

    def read(self):
        for line in self.process.stderr:
            if b"Frame rendered" in line:
                self.frames.append(time.monotonic())

    def wait_mapped(self):
        for _ in range(300):
            tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
            for match in re.finditer(r'"%s[^"]*":.*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s' % re.escape(self.title), tree):
                if int(match.group(1)) > 1:
                    self.origin = (int(match.group(3)), int(match.group(4)))
                    # The first click on a window is not always delivered: one on the rail's
                    # empty foot (the minimal window swaps its page, as it does at every click).
                    time.sleep(0.5)
                    self.click(32, 600)
                    return
            time.sleep(0.05)
        sys.exit("the window %s was not mapped" % self.title)

    def rest(self, quiet=0.5, limit=15.0):
        """Waits until no frame came for `quiet` seconds; the time of the last frame."""
        begun = time.monotonic()
        while time.monotonic() - begun < limit:
            last = self.frames[-1] if self.frames else begun
            if time.monotonic() - max(last, begun) >= quiet:
                return last
            time.sleep(0.02)
        return self.frames[-1] if self.frames else begun

    def cpu(self):
        fields = open("/proc/%d/stat" % self.process.pid).read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def memory(self):
        """The resident size, its peak and its anonymous part (kB): the rest, pages of the files
        mapped, is dropped and read again as the machine's page cache needs."""
        status = dict(line.split(":", 1) for line in open("/proc/%d/status" % self.process.pid))
        return tuple(int(status[key].split()[0]) for key in ("VmRSS", "VmHWM", "RssAnon"))

    def libraries(self):
        """The shared objects mapped, and those of them that play media (codecs, Qt Multimedia,
        the sound server's and the program's players module)."""
        names = set()
        for line in open("/proc/%d/maps" % self.process.pid):
            fields = line.split()
            if len(fields) >= 6 and ".so" in fields[5]:
                names.add(os.path.basename(fields[5]))
        media = sorted(n for n in names if MEDIA.search(n))
        return len(names), media

    def click(self, x, y):
        # The pointer then rests on the empty foot of the rail: no hover, no tool tip.
        click(self.origin[0] + x, self.origin[1] + y)
        xtst.XTestFakeMotionEvent(display, -1, self.origin[0] + 32, self.origin[1] + 600, 0)
        x11.XFlush(display)

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()


# The libraries a window maps only to play media.
MEDIA = re.compile(r"^lib(avcodec|avformat|avutil|avfilter|avdevice|swscale|swresample|Qt6Multimedia|pulse|pipewire"
                   r"|asound|gst|rsvg)|ffmpegmediaplugin|tovlin_qt_media")


def points(text):
    return [tuple(int(v) for v in p.split(",")) for p in text.split(";") if p]


def window_origin(title):
    """The top left corner of the mapped window whose title starts with `title`, or None."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for match in re.finditer(r'"%s[^"]*":.*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s' % re.escape(title), tree):
        if int(match.group(1)) > 1:
            return int(match.group(3)), int(match.group(4))
    return None


def main():
    mode, title = sys.argv[1], sys.argv[2]
    if mode == "click":
        origin = window_origin(title)
        if origin is None:
            sys.exit("the window %s is not mapped" % title)
        (x, y), = points(sys.argv[3])
        click(origin[0] + x, origin[1] + y)
        xtst.XTestFakeMotionEvent(display, -1, origin[0] + 32, origin[1] + 600, 0)
        x11.XFlush(display)
        return
    dash = sys.argv.index("--")
    args, command = sys.argv[3:dash], sys.argv[dash + 1:]
    subject = Subject(title, command)
    try:
        if mode == "start":
            x, y, w, h = (int(v) for v in args[0].split(","))
            seen = 0
            content = None
            deadline = time.monotonic() + 20
            while content is None and time.monotonic() < deadline:
                if len(subject.frames) > seen:
                    seen = len(subject.frames)
                    stamp = subject.frames[seen - 1]
                    if has_content(grab(x, y, w, h), w, h):
                        content = stamp
                time.sleep(0.002)
            first = subject.frames[0] if subject.frames else None
            ms = lambda t: "%.0f" % ((t - subject.started) * 1000) if t else "none"
            print("%s\t%s" % (ms(first), ms(content)))
            return
        subject.wait_mapped()
        if mode == "memory":
            time.sleep(5)
            mapped, _, mapped_anon = subject.memory()
            libraries = subject.libraries()[0]
            walks = int(args[1]) if len(args) > 1 else 1
            first = None
            for walk in range(walks):
                for x, y in points(args[0]):
                    subject.click(x, y)
                    time.sleep(0.3)
                    subject.rest(quiet=1.0 if walk == 0 else 0.4)
                if walk == 0:
                    time.sleep(2)
                    first, _, first_anon = subject.memory()
                    walked_libraries, media = subject.libraries()
            time.sleep(2)
            last, peak, last_anon = subject.memory()
            print("%d\t%d\t%d\t%d\t%d\t%d\t%s\t%d\t%d\t%d" % (mapped, first, peak, last, libraries, walked_libraries,
                                                             ",".join(media) or "none", mapped_anon, first_anon,
                                                             last_anon))
        elif mode == "switch":
            time.sleep(3)
            subject.rest()
            to_frame, to_rest, cpu, frames = [], [], [], []
            clicks = points(args[0])
            for x, y in clicks[1:] + clicks[:1]:  # away from the first page first
                seen = len(subject.frames)
                before = subject.cpu()
                at = time.monotonic()
                subject.click(x, y)
                last = subject.rest()
                new = subject.frames[seen:]
                cpu.append(subject.cpu() - before)
                frames.append(len(new))
                if new:
                    to_frame.append((new[0] - at) * 1000)
                    to_rest.append((last - at) * 1000)
            print("%.0f\t%.0f\t%.0f\t%.2f\t%.2f\t%d" % (statistics.median(to_frame), max(to_frame),
                                                     statistics.median(to_rest), statistics.median(cpu),
                                                     max(cpu), max(frames)))
        elif mode == "return":
            # Away to the second point and back to the first, several times: the figures of the
            # returns only.
            time.sleep(3)
            subject.rest()
            (home, away) = points(args[0])[:2]
            cpu, frames, spans = [], [], []
            for _ in range(int(args[1]) if len(args) > 1 else 4):
                subject.click(*away)
                subject.rest()
                seen = len(subject.frames)
                before = subject.cpu()
                at = time.monotonic()
                subject.click(*home)
                last = subject.rest()
                cpu.append(subject.cpu() - before)
                frames.append(len(subject.frames) - seen)
                spans.append((last - at) * 1000)
            print("%.2f\t%.2f\t%d\t%.0f" % (statistics.median(cpu), max(cpu), max(frames), max(spans)))
        elif mode == "rate":
            for x, y in points(args[0]):
                subject.click(x, y)
            time.sleep(float(args[2]) if len(args) > 2 else 0.4)
            seconds = float(args[1])
            seen = len(subject.frames)
            before = subject.cpu()
            time.sleep(seconds)
            print("%.0f\t%.2f" % ((len(subject.frames) - seen) / seconds, (subject.cpu() - before) / seconds))
    finally:
        subject.end()


if __name__ == "__main__":
    main()
