#!/usr/bin/env python3
"""Kill -9 trials of the save.

The simulator plays runs on a real data folder (each run raises the best
score while it scores and credits its coins at the end) and is killed with
SIGKILL at a random moment. After each kill the save must open, pass
PRAGMA integrity_check, hold every write acknowledged before the kill (a
report line out means that run's writes were committed) and hold no value
that is half written: the coin balance is exactly the balance after the
acknowledged runs or after one more, the best score is one the runs really
reached. The save carries over from trial to trial, like a player's.

    python3 scripts/store-trials.py                      # 1000 kills, release build
    python3 scripts/store-trials.py --kills 20 --binary build/asan/bonefall
"""
import argparse
import json
import os
import random
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def f32(value):
    """The float the game stores: coins are summed in single precision."""
    return struct.unpack("f", struct.pack("f", value))[0]


def sim_args(binary, setup, data_dir):
    args = [binary, "sim", "--map", str(setup["map"]), "--vehicle", str(setup["vehicle"]),
            "--force", str(setup["force"]), "--seed", str(setup["seed"]), "--repeat", str(setup["repeat"]), "--json"]
    if data_dir:
        args += ["--data-dir", data_dir]
    return args


def reports(text):
    """The complete report lines of the output; a line cut by the kill is not a report."""
    out = []
    for line in text.split("\n")[:-1]:
        if line.startswith("{"):
            out.append(json.loads(line))
    return out


def reference(binary, setup):
    """What the runs of `setup` score and earn, from a run to the end in memory."""
    started = time.monotonic()
    done = subprocess.run(sim_args(binary, setup, None), capture_output=True, text=True, check=True)
    return reports(done.stdout), time.monotonic() - started


def open_save(folder):
    """A read-only look that neither checkpoints nor removes the log, so the
    game itself replays it at the next launch."""
    return sqlite3.connect("file:" + os.path.join(folder, "settings.db") + "?mode=ro", uri=True)


def row(db, key):
    found = db.execute("SELECT kind, value FROM prefs WHERE key = ?", (key,)).fetchone()
    return found if found else (None, None)


class Trials:
    def __init__(self, options):
        self.options = options
        self.lock = threading.Lock()
        self.kills = 0
        self.failures = []
        self.acknowledged_runs = 0
        self.after_first_report = 0
        self.ended_before_kill = 0

    def fail(self, trial, message):
        with self.lock:
            self.failures.append(f"trial {trial}: {message}")

    def lane(self, lane, count, references):
        """One data folder, `count` trials in a row on it."""
        rng = random.Random(self.options.seed * 1000 + lane)
        folder = tempfile.mkdtemp(prefix=f"bonefall-trials-{lane}-")
        try:
            for n in range(count):
                self.trial(f"{lane}.{n}", folder, rng, references)
        finally:
            if not self.failures:
                subprocess.run(["rm", "-rf", folder])
            else:
                print(f"store trials: kept {folder} for a look", file=sys.stderr)

    def trial(self, name, folder, rng, references):
        setup, expected, seconds = rng.choice(references)
        map_key = f"BestScore{setup['map']}"
        baseline = 0.0
        if os.path.exists(os.path.join(folder, "settings.db")):
            db = sqlite3.connect(os.path.join(folder, "settings.db"))
            # Every trial's runs raise the best score again from nothing.
            db.execute("DELETE FROM prefs WHERE key LIKE 'BestScore%'")
            db.commit()
            kind, value = row(db, "Coin")
            baseline = value if kind == "float" else 0.0
            db.close()

        process = subprocess.Popen(sim_args(self.options.binary, setup, folder), stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        time.sleep(rng.uniform(0.0, seconds * 1.1))
        process.send_signal(signal.SIGKILL)
        out, err = process.communicate()
        if process.returncode not in (0, -signal.SIGKILL):
            self.fail(name, f"the simulator exited {process.returncode} before the kill: {err.strip()[:300]}")
            return
        acked = reports(out)
        with self.lock:
            self.kills += 1
            self.acknowledged_runs += len(acked)
            self.after_first_report += len(acked) > 0
            self.ended_before_kill += process.returncode == 0
        for got, want in zip(acked, expected):
            if (got["score"], got["coins"]) != (want["score"], want["coins"]):
                self.fail(name, "the runs differ from the reference run: the check below would mean nothing")
                return

        if not os.path.exists(os.path.join(folder, "settings.db")):
            # Killed before the game first opened its save: nothing to check
            # unless a run was already acknowledged.
            if acked:
                self.fail(name, f"no save after {len(acked)} acknowledged runs")
            return
        db = open_save(folder)
        try:
            check = db.execute("PRAGMA integrity_check").fetchall()
            if check != [("ok",)]:
                self.fail(name, f"integrity_check: {check[:3]}")
                return
            kind, coin = row(db, "Coin")
            balances = []
            total = baseline
            balances.append(total)
            for run in expected:
                total = f32(total + run["coins"])
                balances.append(total)
            k = len(acked)
            allowed = {balances[k]} | ({balances[k + 1]} if k + 1 < len(balances) else set())
            stored = coin if kind == "float" else (0.0 if kind is None else None)
            if stored not in allowed:
                self.fail(name, f"Coin is {kind} {coin!r} after {k} acknowledged runs; "
                                f"it must be one of {sorted(allowed)}")
            kind, best = row(db, map_key)
            reached = max([0] + [run["score"] for run in expected[:k]])
            ceiling = max([reached] + [run["score"] for run in expected[k:k + 1]])
            stored_best = 0 if kind is None else (best if kind == "int" else None)
            if stored_best is None or not reached <= stored_best <= ceiling:
                self.fail(name, f"{map_key} is {kind} {best!r}; after {k} acknowledged runs it must lie "
                                f"in [{reached}, {ceiling}]")
            kind, marker = row(db, "New")
            if k > 0 and marker != "Choi Lan dau ne":
                self.fail(name, f"the first-launch marker is gone ({kind} {marker!r})")
        finally:
            db.close()
        for entry in os.listdir(folder):
            if ".broken-" in entry or ".before-reset-" in entry:
                self.fail(name, f"the game moved or copied its save aside: {entry}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "bonefall"))
    parser.add_argument("--jobs", type=int, default=4, help="data folders tried side by side")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    if not os.access(options.binary, os.X_OK):
        sys.exit(f"store trials: no game binary at {options.binary} (build it first)")

    rng = random.Random(options.seed)
    setups = []
    for _ in range(4):
        setups.append({"map": rng.randint(1, 10), "vehicle": rng.choice([0, 1, 5, 14, 17]),
                       "force": round(rng.uniform(0.5, 1.0), 2), "seed": rng.randint(0, 10000),
                       "repeat": 5})
    references = []
    for setup in setups:
        expected, seconds = reference(options.binary, setup)
        references.append((setup, expected, seconds))

    trials = Trials(options)
    started = time.monotonic()
    lanes = max(1, min(options.jobs, options.kills))
    per_lane = [options.kills // lanes + (1 if i < options.kills % lanes else 0) for i in range(lanes)]
    with ThreadPoolExecutor(max_workers=lanes) as pool:
        for done in [pool.submit(trials.lane, i, n, references) for i, n in enumerate(per_lane)]:
            done.result()
    elapsed = time.monotonic() - started
    print(f"store trials: {trials.kills} trials in {elapsed:.0f} s ({trials.kills - trials.ended_before_kill} killed, "
          f"{trials.after_first_report} after a run had ended, {trials.acknowledged_runs} acknowledged runs); "
          f"{len(trials.failures)} failures (unreadable saves, failed checks, lost or half-written values)")
    for failure in trials.failures[:20]:
        print("  " + failure)
    sys.exit(1 if trials.failures else 0)


if __name__ == "__main__":
    main()
