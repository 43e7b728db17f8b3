#!/usr/bin/env python3
"""Shows a picture as a player with red-green colour blindness sees it.

Usage: tools/screenshots/colour_vision.py PICTURE.png [PICTURE.png ...] [--out DIR]

For each picture it writes PICTURE_deuteranopia.png and PICTURE_protanopia.png (beside it, or in
DIR): every pixel through the complete (severity 1.0) dichromat matrices of Machado, Oliveira and
Fernandes (2009), applied to linear light (sRGB decoded first, encoded again after). Alpha is kept.
Reads and writes 8-bit PNGs (grey, grey + alpha, RGB, RGBA; not interlaced, not palette) with the
standard library alone, so it runs wherever the game builds.
"""
import os
import struct
import sys
import zlib

MATRICES = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
}

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 4: 2, 2: 3, 6: 4}  # PNG colour type -> samples a pixel


class PictureError(Exception):
    """A file this tool can't read, with what is wrong with it."""


def to_linear(v):
    c = v / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_byte(c):
    c = min(max(c, 0.0), 1.0)
    s = c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return int(round(s * 255))


LINEAR = [to_linear(v) for v in range(256)]


def simulate_pixel(rgb, kind):
    """One (r, g, b) of bytes as the given dichromat sees it, as bytes."""
    m = MATRICES[kind]
    r, g, b = (LINEAR[v] for v in rgb)
    return tuple(to_byte(row[0] * r + row[1] * g + row[2] * b) for row in m)


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows = []
    prior = bytearray(stride)
    pos = 0
    for _ in range(height):
        if pos >= len(raw):
            raise PictureError("its image data ends early")
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if len(line) != stride:
            raise PictureError("its image data ends early")
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prior[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prior[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prior[i]
                c = prior[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        elif kind != 0:
            raise PictureError(f"a row has the unknown filter {kind}")
        rows.append(line)
        prior = line
    return rows


def read_png(path):
    """(width, height, channels, rows of bytes) of an 8-bit PNG."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise PictureError(f"can't be read ({e.strerror})") from e
    if not data.startswith(SIGNATURE):
        raise PictureError("is not a PNG picture")
    pos, header, idat = len(SIGNATURE), None, bytearray()
    while pos + 8 <= len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            if len(body) != 13:
                raise PictureError("has a broken header")
            header = struct.unpack(">IIBBBBB", body)
        elif tag == b"IDAT":
            idat += body
        elif tag == b"IEND":
            break
    if header is None:
        raise PictureError("has no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise PictureError(f"is a kind of PNG this tool doesn't read (depth {depth}, colour type {colour}, "
                           f"interlace {interlace}); it reads 8-bit grey, RGB and RGBA")
    try:
        raw = zlib.decompress(bytes(idat))
    except zlib.error as e:
        raise PictureError(f"has broken image data ({e})") from e
    channels = CHANNELS[colour]
    return width, height, channels, _unfilter(raw, width, height, channels)


def write_png(path, width, height, channels, rows):
    colour = {v: k for k, v in CHANNELS.items()}[channels]

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))

    raw = bytearray()
    prior = bytearray(width * channels)
    for line in rows:  # the "up" filter: cheap, and it packs flat art well
        raw.append(2)
        raw += bytes((v - p) & 0xFF for v, p in zip(line, prior))
        prior = line
    with open(path, "wb") as f:
        f.write(SIGNATURE)
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def simulate_rows(rows, channels, kind):
    """The rows as the dichromat sees them; grey pictures stay as they are."""
    if channels < 3:
        return [bytearray(line) for line in rows]
    seen = {}
    out = []
    for line in rows:
        new = bytearray(line)
        for i in range(0, len(line), channels):
            key = bytes(line[i:i + 3])
            value = seen.get(key)
            if value is None:
                value = seen[key] = bytes(simulate_pixel(key, kind))
            new[i:i + 3] = value
        out.append(new)
    return out


def main(argv):
    args = list(argv)
    out_dir = None
    if "--out" in args:
        at = args.index("--out")
        if at + 1 >= len(args):
            print("colour_vision: --out needs a folder", file=sys.stderr)
            return 2
        out_dir = args[at + 1]
        del args[at:at + 2]
    unknown = [a for a in args if a.startswith("-")]
    if unknown or not args:
        if unknown:
            print(f"colour_vision: unknown option {unknown[0]}", file=sys.stderr)
        print("usage: colour_vision.py PICTURE.png [PICTURE.png ...] [--out DIR]", file=sys.stderr)
        return 2
    failed = 0
    for path in args:
        try:
            width, height, channels, rows = read_png(path)
        except PictureError as e:
            print(f"colour_vision: {path} {e}", file=sys.stderr)
            failed += 1
            continue
        stem = os.path.splitext(os.path.basename(path))[0]
        folder = out_dir if out_dir is not None else os.path.dirname(path)
        for kind in MATRICES:
            target = os.path.join(folder, f"{stem}_{kind}.png")
            try:
                if folder:
                    os.makedirs(folder, exist_ok=True)
                write_png(target, width, height, channels, simulate_rows(rows, channels, kind))
            except OSError as e:
                print(f"colour_vision: can't write {target} ({e.strerror})", file=sys.stderr)
                failed += 1
                break
            print(f"colour_vision: {target}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
