#!/usr/bin/env python3
"""Writes the chart's built-in background textures: 30 small tileable PNG
pictures (Image1, Image2, Image7 ... Image34) into resources/tekstury/.

Every pattern is made of whole periods across the tile, so the tiles join
without seams. Only the standard library is used; the output is
deterministic, so running the script again gives the same files.
Usage: scripts/make-textures.py [output folder]
"""
import math
import os
import random
import struct
import sys
import zlib

SIZE = 64


def png(path, pixels, w, h):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixels[y * w + x])

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def periodic_noise(seed, freq):
    """Smooth noise that repeats every SIZE pixels: a sum of sines with whole
    numbers of periods across the tile."""
    rnd = random.Random(seed)
    waves = []
    for _ in range(6):
        kx = rnd.randint(0, freq)
        ky = rnd.randint(0, freq)
        if kx == 0 and ky == 0:
            kx = 1
        waves.append((kx, ky, rnd.uniform(0, 2 * math.pi), rnd.uniform(0.3, 1.0)))
    total = sum(w[3] for w in waves)

    def f(x, y):
        v = 0.0
        for kx, ky, ph, amp in waves:
            v += amp * math.sin(2 * math.pi * (kx * x + ky * y) / SIZE + ph)
        return 0.5 + 0.5 * v / total

    return f


def quantize(c, step=8):
    return tuple(min(255, (v // step) * step + step // 2) for v in c)


def pattern(index, seed):
    rnd = random.Random(seed)
    hue_pairs = [
        ((245, 238, 220), (225, 212, 185)),  # parchment
        ((236, 240, 246), (206, 216, 230)),  # pale blue
        ((238, 245, 232), (208, 226, 198)),  # pale green
        ((248, 236, 236), (228, 206, 206)),  # rose
        ((242, 242, 242), (214, 214, 214)),  # grey
        ((250, 244, 226), (232, 214, 170)),  # sand
        ((232, 226, 214), (196, 180, 156)),  # linen
        ((240, 234, 246), (214, 202, 228)),  # lilac
    ]
    light, dark = hue_pairs[index % len(hue_pairs)]
    kind = index % 6
    noise = periodic_noise(seed, 3 + index % 4)
    fine = periodic_noise(seed + 99, 8)
    px = []
    for y in range(SIZE):
        for x in range(SIZE):
            if kind == 0:  # soft clouds
                t = noise(x, y)
            elif kind == 1:  # paper grain
                t = 0.6 * noise(x, y) + 0.4 * fine(x, y)
            elif kind == 2:  # diagonal weave
                t = 0.5 + 0.5 * math.sin(2 * math.pi * 4 * (x + y) / SIZE) * 0.6 + 0.2 * (fine(x, y) - 0.5)
            elif kind == 3:  # wood-like rings
                t = 0.5 + 0.5 * math.sin(2 * math.pi * (3 * y / SIZE + 0.8 * noise(x, y)))
            elif kind == 4:  # linen cross-hatch
                t = 0.5 + 0.25 * math.sin(2 * math.pi * 8 * x / SIZE) + 0.25 * math.sin(2 * math.pi * 8 * y / SIZE)
                t = 0.7 * t + 0.3 * noise(x, y)
            else:  # marble veins
                t = abs(math.sin(2 * math.pi * (x / SIZE + 1.5 * noise(x, y))))
            px.append(quantize(mix(light, dark, t)))
    return px


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources", "tekstury")
    os.makedirs(out, exist_ok=True)
    names = [1, 2] + list(range(7, 35))
    for i, n in enumerate(names):
        png(os.path.join(out, "Image%d.png" % n), pattern(i, 1000 + n), SIZE, SIZE)


if __name__ == "__main__":
    main()
