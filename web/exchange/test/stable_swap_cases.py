#!/usr/bin/env python3
"""Expected results of the stable-pool math, worked out with exact integers.

Prints the table that stableSwapExact.test.ts compares the TypeScript math
with (it also checks that this script still prints the committed table):

    python3 web/exchange/test/stable_swap_cases.py > web/exchange/test/stableSwapCases.json

A stable pool of n coins with balances x_k (on an 18-decimal scale) keeps

    A·n^n·S + D = A·n^n·D + D^(n+1) / (n^n·P)        S = sum x_k, P = prod x_k

The pools store their amplifier as A·n^(n-1), so Ann = A·n^n = amplifier·n.

D is found with Newton's method on
    f(D) = D_P + (Ann - 1)·D - Ann·S,      D_P = D^(n+1) / (n^n·P),
    f'(D) = (n + 1)·D_P / D + Ann - 1,
    D' = D - f/f' = (Ann·S + n·D_P)·D / ((Ann - 1)·D + (n + 1)·D_P)
starting from D = S, at most 255 steps, until D moves by at most one unit.
The pool contracts build D_P one coin at a time as D_P·D / (x_k·n + 1), the
+1 keeping an empty coin from dividing by zero, and floor every division.

For the new balance y of coin j, with the others fixed (S', P' over k != j),
the invariant multiplied by y / Ann is the quadratic
    y^2 + (b - D)·y = c,       b = S' + D / Ann,   c = D^(n+1) / (n^n·P'·Ann),
solved by Newton's method y' = (y^2 + c) / (2y + b - D) from y = D.

Independently of those iterations, every D and y is also checked here
against the exact root of its equation (found by bisection over the integers
on the equations multiplied out), so the table cannot inherit a slip that the
TypeScript code and this script would share.
"""

import json
import sys

PRECISION = 10**18
MAX_STEPS = 255


def to_precise(raw, decimals):
    # Exact for every coin of at most 18 decimals, the only ones used here.
    assert decimals <= 18
    return raw * PRECISION // 10**decimals


def from_precise(precise, decimals):
    return precise * 10**decimals // PRECISION


def invariant_d(amplifier, xs):
    n = len(xs)
    s = sum(xs)
    if s == 0:
        return 0
    ann = amplifier * n
    d = s
    for _ in range(MAX_STEPS):
        d_p = d
        for x in xs:
            d_p = d_p * d // (x * n + 1)
        previous = d
        d = (ann * s + d_p * n) * d // ((ann - 1) * d + (n + 1) * d_p)
        if abs(d - previous) <= 1:
            break
    return d


def new_balance(amplifier, xs, i, j, dx):
    n = len(xs)
    d = invariant_d(amplifier, xs)
    ann = amplifier * n
    c = d
    s = 0
    for k, x in enumerate(xs):
        if k == j:
            continue
        x_k = x + dx if k == i else x
        assert x_k > 0
        c = c * d // (x_k * n)
        s += x_k
    c = c * d // (ann * n)
    b = s + d // ann
    y = d
    for _ in range(MAX_STEPS):
        previous = y
        y = (y * y + c) // (2 * y + b - d)
        if abs(y - previous) <= 1:
            break
    return y


def integer_root(f, lo, hi):
    """The largest integer t in [lo, hi] with f(t) <= 0, for f increasing."""
    assert f(lo) <= 0 < f(hi)
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if f(mid) <= 0:
            lo = mid
        else:
            hi = mid
    return lo


def prod(values):
    p = 1
    for v in values:
        p *= v
    return p


def exact_d(amplifier, xs):
    # n^n·P·f(D) = D^(n+1) + (Ann - 1)·D·n^n·P - Ann·S·n^n·P, increasing in D.
    n = len(xs)
    ann = amplifier * n
    npp = n**n * prod(xs)
    s = sum(xs)
    return integer_root(lambda d: d ** (n + 1) + ((ann - 1) * d - ann * s) * npp, 0, 2 * s + 2)


def exact_y(amplifier, xs, i, j, dx, d):
    # Ann·n^n·P'·(y^2 + (S' + D/Ann - D)·y) - D^(n+1), increasing for y > 0 where it matters.
    n = len(xs)
    ann = amplifier * n
    others = [x + dx if k == i else x for k, x in enumerate(xs) if k != j]
    npp = n**n * prod(others)
    s = sum(others)
    return integer_root(lambda y: npp * (ann * y * y + (ann * s + d - ann * d) * y) - d ** (n + 1), 0, 2 * d + 2)


def close_to(value, exact, what):
    # The floors of the iterations may leave the result a few units off the
    # exact root, never more than a part in 10^12 of it.
    if abs(value - exact) > max(4, exact // 10**12):
        raise SystemExit(f"{what}: iteration gives {value}, exact root {exact}")


def swap(case):
    """getSwapOutput for amount >= 0 (exact input), getSwapInput otherwise."""
    amplifier = case["amplifier"]
    decimals = [dec for _, dec in case["balances"]]
    xs = [to_precise(raw, dec) for raw, dec in case["balances"]]
    fee_num, fee_den = case["fee"]
    i, j = case["in"], case["out"]
    d = invariant_d(amplifier, xs)
    close_to(d, exact_d(amplifier, xs), f"{case['name']}: D")
    if case["kind"] == "output":
        dx = to_precise(case["amount"], decimals[i])
        y = new_balance(amplifier, xs, i, j, dx)
        close_to(y, exact_y(amplifier, xs, i, j, dx, d), f"{case['name']}: y")
        dy = xs[j] - y
        result = dy - dy * fee_num // fee_den
        out_decimals = decimals[j]
    else:
        # The wanted output leaves coin `out`; the payment comes into coin `in`.
        # Taken out grossed up by the fee, floored (towards minus infinity).
        taken = -to_precise(case["amount"], decimals[j])
        dx = taken * fee_den // (fee_den - fee_num)
        y = new_balance(amplifier, xs, j, i, dx)
        close_to(y, exact_y(amplifier, xs, j, i, dx, d), f"{case['name']}: y")
        result = y - xs[i]
        out_decimals = decimals[i]
    assert result >= 0
    return {**case, "amount": str(case["amount"]), "balances": [[str(r), dec] for r, dec in case["balances"]],
            "amplifier": str(amplifier), "D": str(d), "y": str(y), "expected": str(from_precise(result, out_decimals))}


M = 10**6
E18 = 10**18
BP4 = [4, 10000]

# kind "output": `amount` of coin `in` is paid, the result is what coin `out` gives.
# kind "input":  `amount` of coin `out` is wanted, the result is what coin `in` must pay.
CASES = [
    {"name": "balanced, 18 to 6 decimals", "kind": "output", "amplifier": 1000,
     "balances": [[1_000_000 * E18, 18], [1_000_000 * M, 6]], "in": 0, "out": 1, "amount": 1000 * E18, "fee": BP4},
    {"name": "balanced, 6 to 18 decimals", "kind": "output", "amplifier": 1000,
     "balances": [[1_000_000 * E18, 18], [1_000_000 * M, 6]], "in": 1, "out": 0, "amount": 1000 * M, "fee": BP4},
    {"name": "twenty to one, into the scarce coin", "kind": "output", "amplifier": 100,
     "balances": [[1_000_000 * E18, 18], [50_000 * E18, 18]], "in": 0, "out": 1, "amount": 10_000 * E18, "fee": [25, 10000]},
    {"name": "most of a shallow pool", "kind": "output", "amplifier": 10,
     "balances": [[1000 * E18, 18], [1000 * E18, 18]], "in": 1, "out": 0, "amount": 900 * E18, "fee": BP4},
    {"name": "amplifier 1, close to constant product", "kind": "output", "amplifier": 1,
     "balances": [[123_456_789 * 10**15, 18], [98_765 * M, 6]], "in": 0, "out": 1, "amount": 5_000 * E18, "fee": [0, 1]},
    {"name": "three coins, the third untouched", "kind": "output", "amplifier": 2000,
     "balances": [[3_000_000 * E18, 18], [2_500_000 * M, 6], [4_100_000 * E18, 18]], "in": 1, "out": 2,
     "amount": 250_000 * M + 1, "fee": [400, 100_000_000]},
    {"name": "one raw unit of a 6-decimal coin", "kind": "output", "amplifier": 1000,
     "balances": [[1_000_000 * E18, 18], [1_000_000 * M, 6]], "in": 1, "out": 0, "amount": 1, "fee": BP4},
    {"name": "wanted 1000 of the 6-decimal coin", "kind": "input", "amplifier": 1000,
     "balances": [[1_000_000 * E18, 18], [1_000_000 * M, 6]], "in": 0, "out": 1, "amount": 1000 * M, "fee": BP4},
    {"name": "wanted with a fee of a third (floor below zero)", "kind": "input", "amplifier": 50,
     "balances": [[700 * E18, 18], [900 * E18, 18]], "in": 1, "out": 0, "amount": 10 * E18 + 7, "fee": [1, 3]},
    {"name": "wanted the scarce coin of an uneven pool", "kind": "input", "amplifier": 100,
     "balances": [[1_000_000 * E18, 18], [50_000 * M, 6]], "in": 0, "out": 1, "amount": 20_000 * M, "fee": [25, 10000]},
    {"name": "wanted 99 % of a coin", "kind": "input", "amplifier": 200,
     "balances": [[10_000 * E18, 18], [10_000 * E18, 18]], "in": 0, "out": 1, "amount": 9_900 * E18, "fee": BP4},
    {"name": "three coins, wanted across decimals", "kind": "input", "amplifier": 2000,
     "balances": [[3_000_000 * E18, 18], [2_500_000 * M, 6], [4_100_000 * E18, 18]], "in": 2, "out": 1,
     "amount": 123_456 * M + 789, "fee": BP4},
]


if __name__ == "__main__":
    json.dump([swap(c) for c in CASES], sys.stdout, indent=1)
    sys.stdout.write("\n")
