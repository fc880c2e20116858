#!/usr/bin/env python3
"""Serves the recorded Data Dragon and Community Dragon answers on loopback, at the paths the
real hosts answer them, so that a window measured with them holds what a player's window holds.

usage: captured_static_data.py CAPTURES_DIR [--pictures]
Prints "ready PORT" once listening; the roots are then http://127.0.0.1:PORT/ddragon/ and
http://127.0.0.1:PORT/cdragon/. The Hungarian paths answer the English recordings (real shapes,
English names). With --pictures every .png, .jpg or .webp path is answered with one small grey
picture, so icons and art take their places; without it pictures are 404, as for a player
offline. Everything else is 404. Runs until it is terminated.
"""
import glob
import os
import struct
import sys
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

VERSION = "16.16.1"


def paths(captures):
    """The served path of each recorded file, relative to `captures`."""
    out = {"/ddragon/api/versions.json": "ddragon/ddragon_api_versions.json"}
    for locale in ("en_US", "hu_HU"):
        base = "/ddragon/cdn/%s/data/%s/" % (VERSION, locale)
        for name in ("champion", "item", "runesReforged", "summoner"):
            out[base + name + ".json"] = "ddragon/ddragon_%s_en_US_%s.json" % (VERSION, name)
        for path in glob.glob(os.path.join(captures, "ddragon", "ddragon_%s_en_US_champion_*.json" % VERSION)):
            alias = os.path.basename(path).rsplit("_", 1)[1][:-len(".json")]
            out[base + "champion/%s.json" % alias] = os.path.relpath(path, captures)
    for short in ("16.16", "latest"):
        for name in ("perks", "perkstyles"):
            out["/cdragon/%s/plugins/rcp-be-lol-game-data/global/default/v1/%s.json" % (short, name)] = \
                "cdragon/cdragon_latest_16.16_default_v1_%s.json" % name
    return out


def grey_png(size=64, shade=90):
    row = b"\x00" + bytes([shade, shade, shade + 12]) * size

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * size)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    captures = os.path.abspath(sys.argv[1])
    pictures = "--pictures" in sys.argv[2:]
    files = {path: os.path.join(captures, rel) for path, rel in paths(captures).items()}
    missing = [f for f in files.values() if not os.path.isfile(f)]
    if missing:
        sys.exit("missing recordings: %s" % ", ".join(missing))
    picture = grey_png()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def do_GET(self):
            path = self.path.split("?", 1)[0]
            body, kind, status = b"not found", "text/plain", 404
            if path in files:
                with open(files[path], "rb") as f:
                    body, kind, status = f.read(), "application/json", 200
            elif pictures and path.lower().endswith((".png", ".jpg", ".jpeg", ".webp")):
                body, kind, status = picture, "image/png", 200
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("ready", server.server_address[1], flush=True)
    server.serve_forever()


main()
