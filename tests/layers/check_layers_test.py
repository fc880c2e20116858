#!/usr/bin/env python3
"""The dependency check on small example trees: one that follows its table, one that breaks it."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parent.parent / "scripts" / "check_layers.py"
FIXTURES = HERE.parent / "fixtures" / "layers"


def run(root):
    done = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout + done.stderr


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_follows_its_table_passes(self):
        code, out = run(FIXTURES / "good")
        self.assertEqual(code, 0, out)
        self.assertIn("every include and link follows the table", out)

    def test_each_breach_is_named_with_file_line_and_include(self):
        code, out = run(FIXTURES / "bad")
        self.assertEqual(code, 1, out)
        for expected in [
            'src/low/value.cpp:3: low may not include "high/user.h"',
            'tests/low/value_test.cpp:2: low may not include "high/user.h"',
            "src/low/CMakeLists.txt:1: low may not link tovlin_high",
            "cmake/Tovlin.cmake: TOVLIN_ALL_AREAS is high low, the layers table says low high",
        ]:
            self.assertIn(expected, out)
        self.assertIn("4 breach(es)", out)
        self.assertNotIn("src/high/", out)  # a downward include is fine

    def test_a_table_that_points_upward_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            shutil.copytree(FIXTURES / "good", root, dirs_exist_ok=True)
            table = root / "docs" / "architecture.md"
            table.write_text(table.read_text().replace("| `low` | — |", "| `low` | `high` |"))
            code, out = run(root)
            self.assertEqual(code, 1, out)
            self.assertIn("low may use high, which is not a lower area", out)

    def test_a_tree_without_the_table_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            (pathlib.Path(tmp) / "src").mkdir()
            code, out = run(tmp)
            self.assertEqual(code, 1, out)
            self.assertIn("cannot read the layers table", out)

    def test_a_source_folder_outside_the_table_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            shutil.copytree(FIXTURES / "good", root, dirs_exist_ok=True)
            (root / "src" / "stray").mkdir()
            code, out = run(root)
            self.assertEqual(code, 1, out)
            self.assertIn("src/stray: not an area of the layers table", out)


if __name__ == "__main__":
    unittest.main()
