#!/usr/bin/env python3
"""The colour-vision simulation of tools/screenshots: known pixels in, known pixels out.

The expected pixels were worked out with ImageMagick independently
(`convert IN -colorspace RGB -color-matrix M -colorspace sRGB`) and agree with it to the byte.
usage: colour_vision_test.py ROOT
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "screenshots"))
import colour_vision  # noqa: E402

FIXTURE = os.path.join(ROOT, "tests", "data", "colour-vision", "markers.png")

# The fixture's eight pixels (RGBA): the primaries, white, black, mid grey, the interface's warning
# red and its positive green (the last half transparent), and what each simulation makes of them.
PIXELS = [
    #  in                     deuteranopia           protanopia
    ((255, 0, 0, 255),      (163, 144, 0, 255),    (109, 95, 0, 255)),
    ((0, 255, 0, 255),      (239, 214, 58, 255),   (255, 229, 0, 255)),
    ((0, 0, 255, 255),      (0, 61, 251, 255),     (0, 89, 255, 255)),
    ((255, 255, 255, 255),  (255, 255, 255, 255),  (255, 255, 255, 255)),
    ((0, 0, 0, 255),        (0, 0, 0, 255),        (0, 0, 0, 255)),
    ((128, 128, 128, 255),  (128, 128, 128, 255),  (128, 128, 128, 255)),
    ((217, 68, 58, 255),    (148, 133, 53, 255),   (111, 101, 56, 255)),
    ((95, 181, 72, 128),    (174, 159, 81, 128),   (186, 166, 60, 128)),
]


def pixels(rows, channels):
    return [tuple(line[i:i + channels]) for line in rows for i in range(0, len(line), channels)]


class ColourVisionTest(unittest.TestCase):
    def test_the_fixture_comes_out_as_worked_out_through_the_tool(self):
        with tempfile.TemporaryDirectory() as parent:
            out = os.path.join(parent, "new folder")  # made when it isn't there
            done = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "screenshots", "colour_vision.py"),
                                   FIXTURE, "--out", out], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            for column, kind in ((1, "deuteranopia"), (2, "protanopia")):
                width, height, channels, rows = colour_vision.read_png(os.path.join(out, f"markers_{kind}.png"))
                self.assertEqual((width, height, channels), (4, 2, 4))
                self.assertEqual(pixels(rows, channels), [p[column] for p in PIXELS], kind)

    def test_red_and_green_markers_differ_by_little_but_lightness_when_simulated(self):
        # Why markers need shapes: the warning red and the positive green keep almost the same hue.
        for kind in colour_vision.MATRICES:
            red = colour_vision.simulate_pixel((217, 68, 58), kind)
            green = colour_vision.simulate_pixel((95, 181, 72), kind)
            ratio_red = red[0] / max(red[1], 1)
            ratio_green = green[0] / max(green[1], 1)
            self.assertAlmostEqual(ratio_red, ratio_green, delta=0.12, msg=kind)

    def test_a_real_screenshot_reads_as_imagemagick_reads_it(self):
        # The game's own PNGs use every row filter; a wrong one shows as wrong pixels further on.
        convert = shutil.which("convert")
        if convert is None:
            self.skipTest("no ImageMagick")
        shots = os.path.join(ROOT, "docs", "screenshots")
        pictures = sorted(os.path.join(shots, name) for name in os.listdir(shots) if name.endswith(".png"))
        # A phone picture (RGB) and a window picture (RGBA), whichever the docs hold.
        chosen = [next(p for p in pictures if os.path.basename(p).startswith(prefix))
                  for prefix in ("phone_", "desktop_")]
        for picture in chosen:
            width, height, channels, rows = colour_vision.read_png(picture)
            for fx, fy in ((0, 0), (0.5, 0.5), (1, 1), (0.12, 0.77), (0.83, 0.1)):
                x, y = int(fx * (width - 1)), int(fy * (height - 1))
                text = subprocess.run([convert, picture, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                                      capture_output=True, text=True, check=True).stdout
                expected = text.splitlines()[1].split("(")[1].split(")")[0]
                expected = tuple(int(float(v)) for v in expected.split(",")[:3])
                self.assertEqual(tuple(rows[y][x * channels:x * channels + 3]), expected, (picture, x, y))

    def test_bad_input_is_named_and_nothing_is_written(self):
        with tempfile.TemporaryDirectory() as out:
            not_png = os.path.join(out, "notes.png")
            with open(not_png, "w") as f:
                f.write("not a picture")
            with open(FIXTURE, "rb") as f:
                whole = f.read()
            cut = os.path.join(out, "cut.png")  # the fixture cut short inside its image data
            with open(cut, "wb") as f:
                f.write(whole[:len(whole) * 2 // 3])
            blocker = os.path.join(out, "notes.png", "inside")  # a folder under a file
            cases = [([not_png], "is not a PNG picture"),
                     ([FIXTURE, "--out", blocker], "can't write"),
                     ([cut], "cut.png"),
                     ([os.path.join(out, "missing.png")], "can't be read"),
                     (["--frobnicate", FIXTURE], "unknown option --frobnicate"),
                     ([FIXTURE, "--out"], "--out needs a folder")]
            for args, message in cases:
                done = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "screenshots", "colour_vision.py"),
                                       *args, *(["--out", out] if "--out" not in args else [])],
                                      capture_output=True, text=True)
                self.assertNotEqual(done.returncode, 0, args)
                self.assertIn(message, done.stderr, args)
                self.assertNotIn("Traceback", done.stderr, args)
            self.assertEqual(sorted(os.listdir(out)), ["cut.png", "notes.png"])


if __name__ == "__main__":
    unittest.main()
