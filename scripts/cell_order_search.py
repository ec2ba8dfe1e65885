#!/usr/bin/env python3
"""How few bytes any order of the changed cells could take, for one key.

Takes the cells a key changes from the headless console's dumps before and after it, splits them
into runs (neighbouring cells of a row that one pen writes) and prices an order of the runs as an
xterm-256color terminal would be sent it: the characters in UTF-8, the shortest cursor move
before each run (address, column, row, steps up, down, left, right, carriage return, or the cells
between written again) and the colour changes (only the part that changes). Then it searches
the orders of the runs by simulated annealing and prints row by row, greedy (always the cheapest
next run) and the best order found. The pen at the start is unknown, as after a resize.

    scripts/cell_order_search.py [--binary build/travo] [--restarts N] KEYS_BEFORE KEY

    scripts/cell_order_search.py '{Alt+P}' '{Right}'
"""
import argparse
import math
import os
import random

from key_bytes import headless_cells  # the same headless run, TRAVO.INI and dump reading

# The terminal's colour of each of the 16 text colours (its own 16, as the console sends them).
ANSI_OF_TEXT_COLOUR = [0, 4, 2, 6, 1, 5, 3, 7]


def colours(attr):
    fg = ANSI_OF_TEXT_COLOUR[attr & 7] + (8 if attr & 8 else 0)
    return fg, ANSI_OF_TEXT_COLOUR[(attr >> 4) & 7]


def digits(n):
    return len(str(n))


class Pricing:
    def __init__(self, frame, cells):
        self.frame = frame  # (row, col) -> (character, (fg, bg)) after the key
        self.cells = cells  # the changed ones

    @staticmethod
    def fits(pen, cell):
        text, (fg, bg) = cell
        if pen is None:
            return False
        return pen[1] == bg if text == " " else pen == (fg, bg)

    def pen_change(self, pen, cell):
        text, (fg, bg) = cell
        if self.fits(pen, cell):
            return 0, pen
        if pen is None:
            return len(f"\x1b[{30 + fg % 8};{40 + bg}m"), (fg, bg)
        if text == " ":
            return len(f"\x1b[{40 + bg}m"), (pen[0], bg)
        parts = []
        if pen[0] != fg:
            parts.append(str(30 + fg if fg < 8 else 90 + fg - 8))
        if pen[1] != bg:
            parts.append(str(40 + bg))
        return 3 + len(";".join(parts)), (fg, bg)

    def along_row(self, pen, row, start, col):
        if start == col:
            return 0
        best = 3 + digits(col + 1)  # a column of its own
        if col > start:
            steps = col - start
            best = min(best, 3 if steps == 1 else 3 + digits(steps))
            between = [self.frame[(row, c)] for c in range(start, col)]
            if all(self.fits(pen, cell) for cell in between):
                best = min(best, sum(len(cell[0].encode()) for cell in between))
        else:
            steps = start - col
            best = min(best, steps, 3 + digits(steps), 1 if col == 0 else 4 + digits(col))
        return best

    def move(self, position, pen, row, col):
        address = 4 + digits(row + 1) + digits(col + 1)
        if position is None:
            return address
        at_row, at_col = position
        if at_row == row:
            return min(address, self.along_row(pen, row, at_col, col))
        vertical = min(3 + digits(row + 1), 3 if row == at_row - 1 else 3 + digits(abs(row - at_row)))
        return min(address, vertical + self.along_row(pen, row, at_col, col))

    def write(self, state, cell_places):
        pen, position, total = state
        for place in cell_places:
            if position != place:
                total += self.move(position, pen, *place)
            change, pen = self.pen_change(pen, self.cells[place])
            total += change + len(self.cells[place][0].encode())
            position = (place[0], place[1] + 1)
        return pen, position, total

    def price(self, runs, order):
        state = (None, None, 0)
        for i in order:
            state = self.write(state, runs[i])
        return state[2]

    def greedy(self, runs):
        state, left = (None, None, 0), list(range(len(runs)))
        while left:
            pen, position, _ = state

            def next_cost(i):
                place = runs[i][0]
                return ((0 if position == place else self.move(position, pen, *place))
                        + self.pen_change(pen, self.cells[place])[0], i)

            chosen = min(left, key=next_cost)
            left.remove(chosen)
            state = self.write(state, runs[chosen])
        return state[2]


def runs_of(cells):
    runs = []
    for place in sorted(cells):
        if runs:
            last = runs[-1][-1]
            same_row_next = last[0] == place[0] and last[1] == place[1] - 1
            one_pen = cells[place][1] == cells[last][1] or (
                cells[place][0] == " " and cells[place][1][1] == cells[last][1][1])
            if same_row_next and one_pen:
                runs[-1].append(place)
                continue
        runs.append([place])
    return runs


def anneal(pricing, runs, restarts, rng):
    best = list(range(len(runs)))
    best_cost = pricing.price(runs, best)
    for restart in range(restarts):
        current = best[:] if restart == 0 else rng.sample(range(len(runs)), len(runs))
        cost = pricing.price(runs, current)
        temperature = 20.0
        for _ in range(40000):
            i, j = sorted(rng.sample(range(len(current)), 2))
            candidate = current[:]
            kind = rng.random()
            if kind < 0.4:
                candidate[i], candidate[j] = candidate[j], candidate[i]
            elif kind < 0.8:
                candidate.insert(j, candidate.pop(i))
            else:
                candidate[i:j + 1] = reversed(candidate[i:j + 1])
            new_cost = pricing.price(runs, candidate)
            if new_cost <= cost or rng.random() < math.exp((cost - new_cost) / temperature):
                current, cost = candidate, new_cost
                if cost < best_cost:
                    best, best_cost = current[:], cost
            temperature = max(0.3, temperature * 0.9998)
    return best_cost


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "travo"))
    parser.add_argument("--restarts", type=int, default=20)
    parser.add_argument("keys_before")
    parser.add_argument("key")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)

    chars0, attrs0 = headless_cells(binary, args.keys_before)
    chars1, attrs1 = headless_cells(binary, args.keys_before + args.key)
    frame, cells = {}, {}
    for row in range(25):
        for col in range(80):
            after = int(attrs1[row][2 * col:2 * col + 2], 16)
            frame[(row, col)] = (chars1[row][col], colours(after))
            if chars0[row][col] != chars1[row][col] or attrs0[row][2 * col:2 * col + 2] != attrs1[row][2 * col:2 * col + 2]:
                cells[(row, col)] = frame[(row, col)]
    pricing = Pricing(frame, cells)
    runs = runs_of(cells)
    characters = sum(len(text.encode()) for text, _ in cells.values())
    row_by_row = pricing.price(runs, range(len(runs)))
    greedy = pricing.greedy(runs)
    best = anneal(pricing, runs, args.restarts, random.Random(1))
    n = len(cells)
    print(f"{n} cells in {len(runs)} runs; the characters alone: {characters} bytes ({characters / n:.2f} per cell)")
    print(f"row by row: {row_by_row} bytes ({row_by_row / n:.2f} per cell)")
    print(f"greedy:     {greedy} bytes ({greedy / n:.2f} per cell)")
    print(f"best found: {best} bytes ({best / n:.2f} per cell)")


if __name__ == "__main__":
    main()
