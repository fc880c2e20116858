#!/usr/bin/env python3
"""The symbol order taken from callgrind profiles, on small written profiles of one run's parts."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

ORDER = pathlib.Path(__file__).resolve().parent.parent.parent / "bench" / "harness" / "callgrind_order.py"

# Up to the shown window: start (100 instructions of its own, and a call whose inclusive cost
# is not its own), load (40, in two recursion levels), a library's function and a nameless piece.
SHOWN = """events: Ir
ob=/build/src/app/tovlin-window
fn=start
1 100
cfn=load
calls=1 0
1 5000
fn=load
1 30
fn=load'2
1 10
fn=0x1234
1 999
ob=/usr/lib/libQt6Core.so.6
fn=qtThing
1 9999
"""

# The walk: a page's function far hotter than anything before, and start again.
WALK = """events: Ir
ob=/build/src/app/tovlin-window
fn=pageBuild
1 100000
fn=start
1 50
fn=pageLeave
1 20
"""


def order(*profiles):
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for index, text in enumerate(profiles):
            path = pathlib.Path(folder) / f"callgrind.out.{index}"
            path.write_text(text)
            paths.append(str(path))
        done = subprocess.run([sys.executable, str(ORDER), "tovlin-window", *paths], capture_output=True,
                              text=True, timeout=60, check=True)
        return done.stdout.split()


class CallgrindOrder(unittest.TestCase):
    def test_one_profile_is_hottest_first_with_its_own_cost(self):
        self.assertEqual(order(SHOWN), ["start", "load"])

    def test_what_an_earlier_part_ran_comes_before_the_later_parts_hotter_code(self):
        self.assertEqual(order(SHOWN, WALK), ["start", "load", "pageBuild", "pageLeave"])

    def test_the_parts_order_is_the_order_given(self):
        self.assertEqual(order(WALK, SHOWN), ["pageBuild", "start", "pageLeave", "load"])


if __name__ == "__main__":
    unittest.main()
