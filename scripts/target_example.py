#!/usr/bin/env python3
"""The electronic target's archive of docs/examples/target/ and the figures travo group and the
ladder by point of impact must give on it, computed apart from TRAVO's code.

    python3 scripts/target_example.py --write     # writes the archive again (the same bytes)
    python3 scripts/target_example.py             # prints the figures the tests hold

The archive is a charge ladder shot at 300 yards, a string of five a step, as the target writes
it: a title line a string (date, shooter, rifle, distance, and the target's own group size from
its own decimals), a header, a row a shot with its impact in mm, inches, MOA and mil and both
velocities, then the string's avg: and SD: rows. Two sighters open the first string; the owner hid
one shot of the fourth (its id in parentheses), which the target left out of its group. The
figures are read back from the file as TRAVO reads it: the inch columns in the U.S. system, the mm
columns in metric."""

import csv
import io
import math
import os
import random
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import group_expected_figures as g  # noqa: E402  the engine's own reference formulas

ARCHIVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs", "examples", "target",
                       "2024-06-08 300 yards, ladder 40.6 to 42.4 gr, archive.csv")
YARDS = 300
INCHES = YARDS * 36
CHARGES = [40.6, 40.9, 41.2, 41.5, 41.8, 42.1, 42.4]
# The string's mean velocity (ft/s) and where its group centres (inches): the point of impact rises
# with the velocity and holds over the node at 41.2 to 41.8 gr.
MEANS = [2641, 2662, 2684, 2689, 2692, 2713, 2736]
CENTRES = [(0.30, -1.50), (0.10, -0.75), (-0.05, 0.00), (0.05, 0.06), (0.00, 0.10), (0.20, 0.85), (0.35, 1.70)]
SPREADS = [0.40, 0.36, 0.24, 0.22, 0.23, 0.36, 0.42]  # each string's sigma, inches
HEADER = (",time,id,tags,score,x (mm),y (mm),x (inch),y (inch),x (moa),y (moa),x (mil),y (mil),"
          "v (m/s),v (fps),yaw (deg), pitch (deg),quality")


def moa(inches):
    return math.degrees(math.atan(inches / INCHES)) * 60


def mil(inches):
    return math.atan(inches / INCHES) * 1000


def score(x, y):
    r = moa(math.hypot(x, y))
    return "X" if r < 0.5 else "10" if r < 1.0 else "9" if r < 2.0 else "8"


def shots_of(k, rnd):
    """The rows of string k: (id, tags, x in, y in, v fps), sighters first."""
    rows = []
    if k == 0:
        rows += [("S1", "sighter", 1.9, -3.1, MEANS[0] - 6), ("S2", "sighter", 0.8, -1.6, MEANS[0] + 3)]
    cx, cy = CENTRES[k]
    count = 6 if k == 3 else 5
    for n in range(1, count + 1):
        x, y = rnd.gauss(cx, SPREADS[k]), rnd.gauss(cy, SPREADS[k])
        v = MEANS[k] + rnd.gauss(0, 6)
        hidden = k == 3 and n == 4
        rows.append((f"({n})" if hidden else str(n), "hidden/warning-angle" if hidden else "", x, y, v))
    return rows


def es(points):
    return max((math.dist(a, b) for i, a in enumerate(points) for b in points[i + 1:]), default=0.0)


def fixed(value, decimals):
    """As the target writes a figure: so many decimals, no "-0"."""
    text = f"{value:.{decimals}f}"
    return text[1:] if text.startswith("-") and not text.strip("-0.") else text


def archive_text():
    rnd = random.Random(20240714)
    out = ["Target Archived Data (generated Jun 8 2024)", f"Exported {len(CHARGES)} strings from Jun 8 of 63 total in archive", ""]
    minute = 9 * 60
    for k, charge in enumerate(CHARGES):
        rows = shots_of(k, rnd)
        record = [r for r in rows if r[1] != "sighter"]
        own = [(x, y) for ident, tags, x, y, _ in record if "hidden" not in tags]
        out += [f"Jun 8 2024,A. Reloader,6.5 mm {charge} gr,{YARDS}y,{es(own):.2f} inch", ""]
        out.append(HEADER)
        for ident, tags, x, y, v in rows:
            minute += 1
            hour, mins = divmod(minute, 60)
            time = f"{hour}:{mins:02d}:{(minute * 7) % 60:02d} am"
            out.append(",".join([
                "", time, ident, tags, score(x, y), fixed(x * 25.4, 0), fixed(y * 25.4, 0), fixed(x, 2), fixed(y, 2),
                fixed(moa(x), 2), fixed(moa(y), 2), fixed(mil(x), 2), fixed(mil(y), 2), fixed(v * 0.3048, 1),
                fixed(v, 0), fixed(rnd.uniform(-1, 1), 1), fixed(rnd.uniform(-1, 1), 1), "", ""]))
        columns = list(zip(*[(x * 25.4, y * 25.4, x, y, moa(x), moa(y), mil(x), mil(y), v * 0.3048, v)
                             for _, _, x, y, v in record]))
        decimals = [0, 0, 2, 2, 2, 2, 2, 2, 1, 0]
        for label, f in (("avg:", statistics.fmean), ("SD:", statistics.stdev)):
            out.append(",,,,%s,%s,0.1,0.1,," % (label, ",".join(fixed(f(c), d) for c, d in zip(columns, decimals))))
        out.append("")
    return "\r\n".join(out)


def strings_of(text):
    """Each string as TRAVO reads it: (title cells, rows of dicts), the summary rows left out."""
    strings, title, header = [], None, None
    for cells in csv.reader(io.StringIO(text)):
        if not cells or all(not c.strip() for c in cells):
            continue
        if cells[0].strip():
            title, header = cells, None
            continue
        if "tags" in cells and "time" in cells:
            header = cells
            strings.append((title, []))
            continue
        if header and cells[1].strip():
            strings[-1][1].append(dict(zip(header, cells)))
    return strings


def counted(rows, unit):
    """The impacts of the group: no sighter, no hidden shot, in the columns of the unit."""
    return [(float(r[f"x ({unit})"]), float(r[f"y ({unit})"])) for r in rows
            if "sighter" not in r["tags"] and "hidden" not in r["tags"]]


def in_unit_system(points, unit):
    """inch columns as inches (U.S.), mm columns as centimetres (metric)."""
    return points if unit == "inch" else [(x / 10, y / 10) for x, y in points]


def print_group(label, points, distance):
    fig = g.group(points)
    keys = ["es", "mean_radius", "sx", "sy", "sigma", "sigma_low", "sigma_high", "cep50", "cx", "cy", "cx_low",
            "cx_high", "cy_low", "cy_high"]
    print(f"{label}: n {fig['n']}")
    print("    length " + ", ".join(f"{k} {g.figure(fig[k])}" for k in keys))
    for name, index in (("moa", 0), ("mil", 1)):
        print(f"    {name} " + ", ".join(f"{k} {g.figure(g.angle(fig[k], distance)[index])}" for k in keys))


def print_figures():
    strings = strings_of(archive_text())
    print("// travo group --series 4: U.S. (inch columns, in., at 10800 in.) and metric (mm columns, cm., at 27432 cm)")
    rows = strings[3][1]
    print_group("us", counted(rows, "inch"), INCHES)
    print_group("metric", in_unit_system(counted(rows, "mm"), "mm"), YARDS * 91.44)
    print("// the list: string, n, es, mean radius, sigma, centre x, centre y (in.)")
    for k, (title, rows) in enumerate(strings):
        fig = g.group(counted(rows, "inch"))
        print(f"{k + 1}: {fig['n']}, {g.figure(fig['es'])}, {g.figure(fig['mean_radius'])}, {g.figure(fig['sigma'])},"
              f" {g.figure(fig['cx'])}, {g.figure(fig['cy'])}; the target's own {title[-1]}")
    print("// the ladder by vertical (in.): charge, mean y, sd, t low, high, delta, per unit, p, flat")
    previous = None
    for charge, (_, rows) in zip(CHARGES, strings):
        y = [b for _, b in counted(rows, "inch")]
        mean, sd = statistics.fmean(y), statistics.stdev(y)
        half = g.t_quantile(len(y) - 1) * sd / math.sqrt(len(y))
        line = f"{charge}: {g.figure(mean)}, {g.figure(sd)}, {g.figure(mean - half)}, {g.figure(mean + half)}"
        if previous:
            p = g.pooled_t_p(previous[1], y)
            delta = mean - statistics.fmean(previous[1])
            line += f", {g.figure(delta)}, {g.figure(delta / (charge - previous[0]))}, {g.figure(p)}, {p > 0.05}"
        print(line)
        previous = (charge, y)
    xs = [c for c, (_, rows) in zip(CHARGES, strings) for _ in counted(rows, "inch")]
    ys = [b for _, rows in strings for _, b in counted(rows, "inch")]
    slope, intercept = statistics.linear_regression(xs, ys)
    residuals = math.fsum((yv - intercept - slope * xv) ** 2 for xv, yv in zip(xs, ys))
    sxx = math.fsum((xv - statistics.fmean(xs)) ** 2 for xv in xs)
    half = g.t_quantile(len(xs) - 2) * math.sqrt(residuals / (len(xs) - 2) / sxx)
    print(f"fit: slope {g.figure(slope)} low {g.figure(slope - half)} high {g.figure(slope + half)}"
          f" intercept {g.figure(intercept)}")
    print("// the ladder by group (in.): charge, sigma, low, high, mean radius, es, delta, p (F), flat")
    previous = None
    for charge, (_, rows) in zip(CHARGES, strings):
        fig = g.group(counted(rows, "inch"))
        line = (f"{charge}: {g.figure(fig['sigma'])}, {g.figure(fig['sigma_low'])}, {g.figure(fig['sigma_high'])},"
                f" {g.figure(fig['mean_radius'])}, {g.figure(fig['es'])}")
        if previous:
            p = g.f_test_p(previous["sigma"] ** 2, 2 * (previous["n"] - 1), fig["sigma"] ** 2, 2 * (fig["n"] - 1))
            line += f", {g.figure(fig['sigma'] - previous['sigma'])}, {g.figure(p)}, {p > 0.05}"
        print(line)
        previous = fig


if __name__ == "__main__":
    if "--write" in sys.argv:
        os.makedirs(os.path.dirname(ARCHIVE), exist_ok=True)
        with open(ARCHIVE, "w", newline="") as f:
            f.write(archive_text() + "\r\n")
    else:
        print_figures()
