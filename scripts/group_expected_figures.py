#!/usr/bin/env python3
"""The expected figures of tests/engines/stats/group_test.cpp and of the ladder by impacts in
tests/engines/stats/ladder_test.cpp, computed apart from TRAVO's code: every pair of shots for the
extreme spread, Python's statistics module for the standard deviations, and mpmath (30 digits) for
the quantiles and tail probabilities of Student's t, chi-square and F.

    python3 scripts/group_expected_figures.py

prints the tables that the tests hold; change a fixture here and in the test together."""

import itertools
import math
import statistics

import mpmath

mpmath.mp.dps = 30

GROUPS = {
    "five_shots": [(0.12, 0.85), (-0.40, 0.31), (0.55, -0.22), (-0.18, -0.64), (0.30, 0.10)],
    "ten_shots_mm": [(12.5, -3.0), (-8.0, 6.5), (3.5, 14.0), (-15.5, -9.0), (6.0, 2.5),
                     (0.0, -12.5), (9.5, 8.0), (-4.0, 1.0), (18.0, -6.5), (-2.5, 10.5)],
    "two_shots": [(1.0, 2.0), (-0.5, 0.25)],
    "collinear": [(0.0, 0.0), (1.0, 1.0), (2.0, 2.0), (3.0, 3.0), (0.5, 0.5)],
    "level_row": [(-1.0, 0.5), (0.0, 0.5), (2.0, 0.5)],
    "one_hole": [(0.3, -0.2)] * 4,
    "one_shot": [(0.7, -0.3)],
}


def t_quantile(df):
    """The t with P(|T| <= t) = 0.95."""
    two_sided = lambda t: mpmath.betainc(df / 2, 0.5, 0, df / (df + t * t), regularized=True)
    return mpmath.findroot(lambda t: two_sided(t) - 0.05, (1, 100), solver="illinois")


def two_sided_t_p(t, df):
    return mpmath.betainc(mpmath.mpf(df) / 2, 0.5, 0, df / (df + mpmath.mpf(t) ** 2), regularized=True)


def chi_square_quantile(p, df):
    cdf = lambda x: mpmath.gammainc(mpmath.mpf(df) / 2, 0, x / 2, regularized=True)
    return mpmath.findroot(lambda x: cdf(x) - p, (1e-6, 10 * df + 50), solver="illinois")


def f_cdf(f, d1, d2):
    x = d1 * mpmath.mpf(f) / (d1 * mpmath.mpf(f) + d2)
    return mpmath.betainc(mpmath.mpf(d1) / 2, mpmath.mpf(d2) / 2, 0, x, regularized=True)


def f_test_p(var1, d1, var2, d2):
    if var1 == 0 and var2 == 0:
        return mpmath.mpf(1)
    if var1 == 0 or var2 == 0:
        return mpmath.mpf(0)
    lower = f_cdf(var1 / var2, d1, d2)
    return min(mpmath.mpf(1), 2 * min(lower, 1 - lower))


def group(shots):
    n = len(shots)
    xs = [x for x, _ in shots]
    ys = [y for _, y in shots]
    cx, cy = math.fsum(xs) / n, math.fsum(ys) / n
    g = {"n": n, "cx": cx, "cy": cy}
    if n < 2:
        return g
    sx, sy = statistics.stdev(xs), statistics.stdev(ys)
    half = t_quantile(n - 1) / math.sqrt(n)
    pairs = [(math.dist(shots[i], shots[j]), i, j) for i, j in itertools.combinations(range(n), 2)]
    es, i, j = max(pairs, key=lambda p: p[0])
    sigma = math.sqrt((sx * sx + sy * sy) / 2)
    df = 2 * (n - 1)
    g.update(
        cx_low=cx - half * sx, cx_high=cx + half * sx, cy_low=cy - half * sy, cy_high=cy + half * sy,
        es=es, es_first=i, es_second=j,
        mean_radius=math.fsum(math.hypot(x - cx, y - cy) for x, y in shots) / n,
        sx=sx, sy=sy, sigma=sigma,
        sigma_low=sigma * mpmath.sqrt(df / chi_square_quantile(0.975, df)),
        sigma_high=sigma * mpmath.sqrt(df / chi_square_quantile(0.025, df)),
        cep50=sigma * math.sqrt(2 * math.log(2)))
    return g


def figure(value):
    return mpmath.nstr(mpmath.mpf(value), 12, strip_zeros=False, min_fixed=-30, max_fixed=30)


def print_groups():
    print("// group: n, centre x, y; x low, high; y low, high; es, its shots; mean radius; sx, sy; sigma, low,"
          " high; cep50")
    for name, shots in GROUPS.items():
        g = group(shots)
        if g["n"] < 2:
            print(f"{name}: n {g['n']} centre {figure(g['cx'])} {figure(g['cy'])}")
            continue
        keys = ["cx", "cy", "cx_low", "cx_high", "cy_low", "cy_high", "es", "mean_radius", "sx", "sy", "sigma",
                "sigma_low", "sigma_high", "cep50"]
        print(f"{name}: n {g['n']} es shots {g['es_first']} {g['es_second']}")
        print("    " + ", ".join(f"{k} {figure(g[k])}" for k in keys))


def angle(size, distance):
    radians = mpmath.atan(mpmath.mpf(size) / distance)
    return radians * 180 / mpmath.pi * 60, radians * 1000


def print_angles():
    print("// angles: size, distance -> moa, mil")
    for size, distance in [(1.047, 3600), (1.0, 3600), (10.8, 21600), (-2.5, 10800), (100, 300000), (36, 36)]:
        moa, mil = angle(size, distance)
        print(f"{size} at {distance}: {figure(moa)} moa, {figure(mil)} mil")
    g = group(GROUPS["five_shots"])
    print("five_shots at 100 yd (3600 in): es, sigma, centre y low, in moa and mil")
    for key in ["es", "sigma", "cy_low"]:
        moa, mil = angle(g[key], 3600)
        print(f"    {key} {figure(moa)} moa {figure(mil)} mil")


def print_f_tests():
    print("// two-sided F test p: var1, df1, var2, df2")
    for case in [(2.0, 8, 1.0, 8), (1.0, 8, 2.0, 8), (4.4333, 8, 1.0, 8), (3.0, 4, 0.5, 18), (1.1, 40, 1.0, 30),
                 (0.01, 2, 1.0, 2), (4.0, 8, 1.0, 8), (1.0, 8, 1.0, 18)]:
        print(f"{case}: {figure(f_test_p(*case))}")


# A ladder of five steps of five shots each (inches at 100 yards): the point of impact climbs from
# the first step to the second, holds over the next two, then falls; the group opens at the second
# step and closes again at the fifth.
LADDER = [
    (40.0, [(0.10, -0.05), (-0.20, 0.12), (0.15, 0.20), (-0.05, -0.18), (0.02, 0.04)]),
    (40.5, [(0.40, 1.30), (-0.60, 0.55), (0.25, 1.60), (-0.35, 0.70), (0.70, 1.05)]),
    (41.0, [(0.55, 1.45), (-0.45, 0.60), (0.10, 1.75), (-0.70, 0.95), (0.30, 1.20)]),
    (41.5, [(-0.50, 1.10), (0.65, 1.50), (0.20, 0.65), (-0.15, 1.85), (0.45, 0.90)]),
    (42.0, [(0.05, -0.40), (-0.10, -0.55), (0.12, -0.35), (0.00, -0.62), (-0.06, -0.48)]),
]


def pooled_t_p(a, b):
    n1, n2 = len(a), len(b)
    m1, m2 = statistics.fmean(a), statistics.fmean(b)
    df = n1 + n2 - 2
    pooled = ((n1 - 1) * statistics.variance(a) + (n2 - 1) * statistics.variance(b)) / df
    t = (m1 - m2) / math.sqrt(pooled * (1 / n1 + 1 / n2))
    return two_sided_t_p(t, df)


def print_ladder():
    print("// vertical ladder: charge, mean y, sd, t low, high, delta, per unit, p, flat")
    previous = None
    xs, ys = [], []
    for charge, shots in LADDER:
        y = [b for _, b in shots]
        xs += [charge] * len(y)
        ys += y
        mean, sd = statistics.fmean(y), statistics.stdev(y)
        half = t_quantile(len(y) - 1) * sd / math.sqrt(len(y))
        line = f"{charge}: {figure(mean)}, {figure(sd)}, {figure(mean - half)}, {figure(mean + half)}"
        if previous:
            p = pooled_t_p(previous[1], y)
            delta = mean - statistics.fmean(previous[1])
            line += f", {figure(delta)}, {figure(delta / (charge - previous[0]))}, {figure(p)}, {p > 0.05}"
        print(line)
        previous = (charge, y)
    slope, intercept = statistics.linear_regression(xs, ys)
    residuals = math.fsum((yv - intercept - slope * xv) ** 2 for xv, yv in zip(xs, ys))
    mx = statistics.fmean(xs)
    sxx = math.fsum((xv - mx) ** 2 for xv in xs)
    half = t_quantile(len(xs) - 2) * math.sqrt(residuals / (len(xs) - 2) / sxx)
    print(f"fit: slope {figure(slope)} low {figure(slope - half)} high {figure(slope + half)}"
          f" intercept {figure(intercept)}")

    print("// group ladder: charge, sigma, low, high, mean radius, delta, per unit, p (F), flat")
    previous = None
    for charge, shots in LADDER:
        g = group(shots)
        line = (f"{charge}: {figure(g['sigma'])}, {figure(g['sigma_low'])}, {figure(g['sigma_high'])},"
                f" {figure(g['mean_radius'])}")
        if previous:
            p_charge, pg = previous
            p = f_test_p(pg["sigma"] ** 2, 2 * (pg["n"] - 1), g["sigma"] ** 2, 2 * (g["n"] - 1))
            delta = g["sigma"] - pg["sigma"]
            line += f", {figure(delta)}, {figure(delta / (charge - p_charge))}, {figure(p)}, {p > 0.05}"
        print(line)
        previous = (charge, g)


if __name__ == "__main__":
    print_groups()
    print_angles()
    print_f_tests()
    print_ladder()
