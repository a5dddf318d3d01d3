#!/usr/bin/env python3
"""Writes examples/composites.csv: composites of 144 vertical drill holes on a
50 m grid, 20 composites of 5 m each, from a stated model.

The model: Y = sqrt(0.8) S + sqrt(0.2) N, where N is a unit nugget and S a unit
Gaussian field of spherical covariance, made as the moving average of white
noise over an ellipsoid (the overlap of two ellipsoids is the spherical
covariance). The ellipsoid's diameters, which are the ranges, are 150 m along
azimuth 30 (clockwise from north), 75 m across and 75 m vertically. Cu is
lognormal, exp(0.6 Y); Au follows Cu with correlation 0.7 in the logarithms,
exp(-1 + 0.5 (0.7 Y + sqrt(0.51) M)) with M a second unit nugget.
"""
import math
import os
import random

SEED = 30150
CELL = 10.0
RANGE_MAJOR, RANGE_MINOR, RANGE_VERTICAL = 150.0, 75.0, 75.0
AZIMUTH = math.radians(30.0)
NUGGET = 0.2


def ellipsoid_offsets():
    """Offsets of the noise cells inside the averaging ellipsoid."""
    a, b, c = RANGE_MAJOR / 2, RANGE_MINOR / 2, RANGE_VERTICAL / 2
    reach = int(math.ceil(a / CELL))
    offsets = []
    for i in range(-reach, reach + 1):
        for j in range(-reach, reach + 1):
            for k in range(-int(math.ceil(c / CELL)), int(math.ceil(c / CELL)) + 1):
                x, y, z = i * CELL, j * CELL, k * CELL
                along = x * math.sin(AZIMUTH) + y * math.cos(AZIMUTH)
                across = x * math.cos(AZIMUTH) - y * math.sin(AZIMUTH)
                if (along / a) ** 2 + (across / b) ** 2 + (z / c) ** 2 <= 1.0:
                    offsets.append((i, j, k))
    return offsets


def main():
    rng = random.Random(SEED)
    noise = {}
    offsets = ellipsoid_offsets()
    scale = 1.0 / math.sqrt(len(offsets))

    def field(x, y, z):
        ci, cj, ck = round(x / CELL), round(y / CELL), round(z / CELL)
        total = 0.0
        for i, j, k in offsets:
            key = (ci + i, cj + j, ck + k)
            if key not in noise:
                noise[key] = rng.gauss(0.0, 1.0)
            total += noise[key]
        return total * scale

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "composites.csv")
    with open(out, "w", newline="\n") as table:
        table.write("Name,X,Y,Z,Cu,Au\n")
        for hole_x in range(12):
            for hole_y in range(12):
                x, y = 1000.0 + 50.0 * hole_x, 2000.0 + 50.0 * hole_y
                for step in range(20):
                    z = 400.0 - 2.5 - 5.0 * step
                    value = math.sqrt(1.0 - NUGGET) * field(x - 1000.0, y - 2000.0, z) + math.sqrt(NUGGET) * rng.gauss(0.0, 1.0)
                    cu = math.exp(0.6 * value)
                    au = math.exp(-1.0 + 0.5 * (0.7 * value + math.sqrt(0.51) * rng.gauss(0.0, 1.0)))
                    table.write(f"DH{hole_x:02d}{hole_y:02d}_{step + 1:02d},{x:.1f},{y:.1f},{z:.1f},{cu:.4f},{au:.4f}\n")


if __name__ == "__main__":
    main()
