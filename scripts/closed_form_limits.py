#!/usr/bin/env python3
"""Where the closed-form trajectory of `travo path` stops giving figures that can be.

The program itself is run, so that the figures are exactly the ones it prints: 150 gr. (9.7 g),
a 1.5 in. (4 cm) sight height, a 10 mph (10 km/h) crosswind, level fire, an atmospheric
correction of 1 (the coefficient is then the one the model uses), 9 intervals (fewer where 9
would pass the 1500 yd range limit, or where a slow bullet falls to the velocity floor). A table
is judged by what it shows:

  rises     a velocity that does not fall from one range point to the next;
  short     a time of flight shorter than the muzzle velocity allows (range / muzzle velocity,
            to the three decimals the time is shown with);
  order     a time of flight or a drift that does not grow from one range point to the next;
  drift<0   a drift below 0 ("-0.0" included);
  muzzle    a muzzle row whose bore line is not the sight height (a drop at the muzzle);
  in bc     a drift at some range point larger than at a coefficient 0.1 smaller (a better
            coefficient must not drift more; closer ones differ by less than the figures' jitter).

"short" and "drift<0" come from the fastest zone (above 1200 ft/s): its velocity is found to
within 0.4 ft/s and 0.5 ft/s is taken off it, and the time those stand for (up to 0.9 ft/s over
the zone's retardation, about C / 425 s) is taken off the flight; at a short range it is more
than the drift's own time. "muzzle" is the time the 0.5 ft/s zone step stands for at the muzzle,
which the drop makes visible below 1200 ft/s. "rises" and "order" at 100 yd. steps are the zones'
own rule (a point that ends within 0.5 ft/s above a zone's lower bound travels its remaining
distance again in the next zone), which shows at any coefficient.

  scripts/closed_form_limits.py [TRAVO] --velocities 400,2800 --intervals 25,100
      for each muzzle velocity and interval, the first coefficient (from 0.05 up in steps of
      0.01) at which a table shows each kind
  scripts/closed_form_limits.py [TRAVO] --check [--beyond 0.5]
      reads the coefficient's limits from `travo path --help` and runs every velocity of each
      band (every 10 ft/s, or 5 m/s) at 100 yd. and 100 m steps up to its limit: any table within
      a limit that shows "short", "drift<0" or "muzzle" is listed, and the status is 1; with
      --beyond, also the first coefficient above each band's limit (up to that fraction above)
      whose table does (made with the limit's coefficient and the rest as the factor)
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import tempfile

MAX_RANGE_FEET = 4500
FEET = {"us": 3.0, "metric": 3.2808399}  # feet per yard or metre
SIGHT = {"us": 1.5, "metric": 4.0}
WEIGHT = {"us": "150", "metric": "9.7"}
STEP = {"us": 10, "metric": 5}
SLOWEST = {"us": 400, "metric": 122}
KINDS = ["rises", "short", "order", "drift<0", "muzzle", "in bc"]
BINDING = {"short", "drift<0", "muzzle"}


def environment():
    env = dict(os.environ)
    env["TRAVO"] = env["HOME"] = tempfile.mkdtemp()
    return env


def run_path(travo, env, units, velocity, interval, bc, factor):
    """The table's CSV, or None when refused: a slow bullet that falls to the velocity floor before
    the last of 9 range points is run again with 3 of them, then 1."""
    most = min(9, int(MAX_RANGE_FEET // (interval * FEET[units])))
    for intervals in sorted({most, min(most, 3), 1}, reverse=True):
        out = subprocess.run(
            [travo, "path", "--units", units, "--factor", factor, "--intervals", str(intervals), "--interval",
             str(interval), "--sight-height", str(SIGHT[units]), "--weight", WEIGHT[units], "--velocity",
             str(velocity), "--bc", f"{bc:.2f}", "--crosswind", "10", "--format", "csv"],
            capture_output=True, text=True, env=env)
        if out.returncode == 0:
            return out.stdout
        if "has been calculated" not in out.stderr:
            return None  # a limit of the program
    return None


def table(travo, env, units, velocity, interval, bc, factor="1"):
    text = run_path(travo, env, units, velocity, interval, bc, factor)
    if text is None:
        return None
    lines = text.strip().split("\n")
    keys = [key.split(" ")[0] for key in lines[0].split(",")]  # "velocity (ft/s)" names velocity
    rows = []
    for line in lines[1:]:
        cells = dict(zip(keys, line.split(",")))
        rows.append({key: float(value) for key, value in cells.items()} | {"drift text": cells["drift"]})
    return rows


def faults(rows, units, velocity):
    found = set()
    for before, after in zip(rows, rows[1:]):
        if after["velocity"] > before["velocity"]:
            found.add("rises")
        if after["time"] < before["time"] or after["drift"] < before["drift"]:
            found.add("order")
    for row in rows[1:]:
        # ranges in yards (U.S.) or metres, velocities in ft/s or m/s
        if row["time"] < round(row["range"] * (3 if units == "us" else 1) / velocity, 3):
            found.add("short")
        if row["drift text"].startswith("-"):
            found.add("drift<0")
    if rows[0]["below_sight_bore_parallel"] != SIGHT[units]:
        found.add("muzzle")
    return found


def first_faults(travo, units, velocity, interval, top, stop_at):
    env = environment()
    first = {}
    earlier = {}  # the tables by coefficient, in hundredths
    bc = 0.05
    while bc <= top + 1e-9 and len(first) < len(KINDS) and not stop_at & first.keys():
        rows = table(travo, env, units, velocity, interval, bc)
        hundredths = round(bc * 100)
        earlier[hundredths] = rows
        if rows is not None:
            for kind in faults(rows, units, velocity):
                first.setdefault(kind, bc)
            previous = earlier.pop(hundredths - 10, None)
            if previous is not None and any(r["drift"] > p["drift"] for r, p in zip(rows, previous)):
                first.setdefault("in bc", bc)
        bc = round(bc + 0.01, 2)
    return velocity, interval, first


# "0.2 up to 600 ft/s (183 m/s)" in the help line of --bc.
BAND = re.compile(r"(\d*\.?\d+) up to (\d+) ft/s \((\d+) m/s\)")


def bands(travo):
    help_text = subprocess.run([travo, "path", "--help"], capture_output=True, text=True, env=environment()).stdout
    line = next(line for line in help_text.splitlines() if line.strip().startswith("--bc "))
    return [(float(most), {"us": int(us), "metric": int(metric)}) for most, us, metric in BAND.findall(line)]


def check_slice(travo, units, low, high, most, top):
    """The faults of the velocities from low to high: every one within the limit, and the first
    beyond it of each velocity."""
    env = environment()
    found = []
    for velocity in range(low, high + 1, STEP[units]):
        bc = 0.05
        while bc <= top + 1e-9:
            within = bc <= most + 1e-9
            # Beyond the limit the coefficient is refused: the model uses the coefficient times the
            # factor, so the limit's coefficient with the rest as the factor makes the same table.
            rows = table(travo, env, units, velocity, 100, bc) if within else \
                table(travo, env, units, velocity, 100, most, f"{bc / most:.4f}"[:6])
            kinds = faults(rows, units, velocity) & BINDING if rows is not None else set()
            if kinds:
                found.append((units, velocity, bc, sorted(kinds), within))
                if not within:
                    break
            bc = round(bc + 0.01, 2)
    return found


def check(travo, jobs, beyond):
    limits = bands(travo)
    work = []
    ranges = []
    for units in ("us", "metric"):
        low = SLOWEST[units]
        for most, bound in limits:
            high = bound[units]
            ranges.append((units, low, high, most))
            for start in range(low, high + 1, STEP[units] * 10):
                work.append((units, start, min(start + STEP[units] * 9, high), most, most * (1 + beyond)))
            low = high + STEP[units]
    with concurrent.futures.ProcessPoolExecutor(jobs) as pool:
        futures = [pool.submit(check_slice, travo, *w) for w in work]
        found = [fault for f in futures for fault in f.result()]
    print("bands read from travo path --help: " +
          ", ".join(f"{most} up to {bound['us']} ft/s ({bound['metric']} m/s)" for most, bound in limits))
    within = [f for f in found if f[4]]
    for units, velocity, bc, kinds, _ in within:
        print(f"{units:6} {velocity:5d} {'ft/s' if units == 'us' else 'm/s '}  bc {bc:.2f}: {', '.join(kinds)}")
    if beyond > 0:
        for units, low, high, most in ranges:
            beyond_it = [f for f in found if not f[4] and f[0] == units and low <= f[1] <= high]
            lowest = min(beyond_it, key=lambda f: f[2]) if beyond_it else None
            unit = "ft/s" if units == "us" else "m/s"
            print(f"{units:6} {low:5d}-{high:5d} {unit}: limit {most}, " +
                  (f"first beyond it {lowest[2]:.2f} at {lowest[1]} {unit} ({', '.join(lowest[3])})" if lowest
                   else f"none up to {most * (1 + beyond):.2f}"))
    print("every table within the limits holds" if not within else f"{len(within)} tables within the limits do not hold")
    return 1 if within else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("travo", nargs="?", default="./build/travo")
    parser.add_argument("--units", choices=["us", "metric"], default="us")
    parser.add_argument("--velocities", default="400,800,1000,1200,1500,2000,2500,2800,3000,3500,4000,4500,5000")
    parser.add_argument("--intervals", default="10,25,50,100,166,500")
    parser.add_argument("--top", type=float, default=9.99)
    parser.add_argument("--stop-at", default="", help="kinds (short,drift<0,muzzle) whose first one ends a scan")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--beyond", type=float, default=0.0,
                        help="with --check, also scan this fraction above each limit and name the first failure")
    args = parser.parse_args()
    travo = os.path.abspath(args.travo)
    if args.check:
        raise SystemExit(check(travo, args.jobs, args.beyond))
    velocities = [int(v) for v in args.velocities.split(",")]
    intervals = [int(i) for i in args.intervals.split(",")]
    stop_at = set(filter(None, args.stop_at.split(",")))
    with concurrent.futures.ProcessPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(first_faults, travo, args.units, v, i, args.top, stop_at) for v in velocities for i in intervals]
        results = sorted(job.result() for job in jobs)
    unit = "ft/s" if args.units == "us" else " m/s"
    print(f"{unit} {'yds' if args.units == 'us' else '  m'}  " + "  ".join(f"{kind:>8}" for kind in KINDS))
    for velocity, interval, first in results:
        cells = [f"{first[kind]:8.2f}" if kind in first else f"{'-':>8}" for kind in KINDS]
        print(f"{velocity:5d} {interval:3d}  " + "  ".join(cells))


if __name__ == "__main__":
    main()
