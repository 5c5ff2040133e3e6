#!/usr/bin/env python3
"""Soak: many random whole runs through `bonefall sim`.

Each run picks a map, vehicle, stick man, pose, props on the map's prop
places, force, eject time and seed at random and is played in its own
process, best on a build with ASan and UBSan (the asan preset). A run fails
the soak when it crashes, exits with an error, prints a sanitizer or leak
report, or reports a value that is not a finite number. Runs that hit the
time limit instead of ending by rest are counted and listed; they do not
fail the soak. Memory: the peak of every run, and one long repeated run
against a short one, whose peaks must stay close.

    python3 scripts/soak.py --runs 10000                 # the full soak
    python3 scripts/soak.py --runs 100 --jobs 6          # what CI runs
"""
import argparse
import json
import math
import os
import random
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: ")
# A repeated run's peak may grow this much over a short one before it counts as growing memory.
MEMORY_SLACK = 1.25


def load(path):
    with open(os.path.join(ASSETS, path), encoding="utf-8") as f:
        return json.load(f)


def prop_places(level):
    def walk(node):
        here = sum(1 for c in node.get("components", []) if c.get("type") == "PropHolder")
        return here + sum(walk(child) for child in node.get("children", []))
    return walk(load(os.path.join("Level", level + ".json")))


class Catalogue:
    def __init__(self):
        self.maps = {m["ID"]: prop_places(m["LevelName"]) for m in load("Data/Map.json")}
        self.stickmen = [s["ID"] for s in load("Data/StickShop.json")]
        self.props = [p["ID"] for p in load("Data/Props.json")]
        poses = {p["Name"]: len(p["NameAnim"].split("-")) for p in load("Data/Pose.json")}
        self.vehicles = {v["ID"]: (poses.get(v["NameVehicle"], 1) if v["ID"] else 1) for v in load("Data/VehicleShop.json")}

    def random_run(self, rng):
        map_id = rng.choice(sorted(self.maps))
        vehicle = rng.choice(sorted(self.vehicles))
        args = ["--map", map_id, "--vehicle", vehicle, "--stickman", rng.choice(self.stickmen),
                "--force", f"{rng.random():.3f}", "--seed", rng.randrange(2 ** 32)]
        if vehicle:
            args += ["--pose", rng.randrange(self.vehicles[vehicle])]
        for holder in range(self.maps[map_id]):
            if rng.random() < 0.5:
                args += ["--prop", f"{holder}={rng.choice(self.props)}"]
        if rng.random() < 0.5:
            args += ["--eject-at", f"{rng.uniform(0.0, 4.0):.2f}"]
        return [str(a) for a in args]


# Report fields that are null when the moment never came (the body never
# rested, the rider never left): absence, not a broken number.
MAY_BE_ABSENT = {"rest_seconds", "left_vehicle_seconds"}


def non_finite(value, path="report"):
    """Where a report holds NaN, an infinity or a null (the JSON writer's word for both)."""
    if value is None:
        return [] if path.rsplit(".", 1)[-1] in MAY_BE_ABSENT else [path]
    if isinstance(value, float) and not math.isfinite(value):
        return [path]
    if isinstance(value, dict):
        return [p for k, v in value.items() for p in non_finite(v, f"{path}.{k}")]
    if isinstance(value, list):
        return [p for i, v in enumerate(value) for p in non_finite(v, f"{path}[{i}]")]
    return []


def play(command, env=None):
    """Runs one process to its end: exit code, output, error output and its own peak memory in MiB."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                               errors="replace", env=env)
    streams = {}
    readers = [threading.Thread(target=lambda name=name, pipe=pipe: streams.__setitem__(name, pipe.read()))
               for name, pipe in (("out", process.stdout), ("err", process.stderr))]
    for reader in readers:
        reader.start()
    _, status, usage = os.wait4(process.pid, 0)
    for reader in readers:
        reader.join()
    process.returncode = os.waitstatus_to_exitcode(status)
    return process.returncode, streams["out"], streams["err"], usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=10000)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "asan", "bonefall"))
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--list", type=int, default=20, help="how many failing or timed-out runs to list")
    options = parser.parse_args()
    if not os.access(options.binary, os.X_OK):
        sys.exit(f"soak: no game binary at {options.binary} (build it first)")

    catalogue = Catalogue()
    rng = random.Random(options.seed)
    runs = [catalogue.random_run(rng) for _ in range(options.runs)]
    env_note = "sanitizers" if "asan" in options.binary else "no sanitizers"

    failures, timeouts, seconds, steps, peaks = [], [], [], 0, []
    started = time.monotonic()

    def one(args):
        return args, play([options.binary, "sim", "--json"] + args)

    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for args, (code, out, err, peak) in pool.map(one, runs):
            peaks.append(peak)
            shown = "bonefall sim --json " + " ".join(args)
            marks = [line for line in err.splitlines() if any(m in line for m in SANITIZER_MARKS)]
            if code != 0 or marks:
                failures.append(f"{shown}: exit {code}; {(marks or err.strip().splitlines()[-1:] or [''])[0][:200]}")
                continue
            try:
                report = json.loads(out.splitlines()[0])
            except (ValueError, IndexError):
                failures.append(f"{shown}: no report")
                continue
            bad = non_finite(report)
            if bad:
                failures.append(f"{shown}: not a finite number at {', '.join(bad[:5])}")
            if report["ended"] != "complete":
                timeouts.append(shown)
            seconds.append(report["game_seconds"])
            steps += report["physics_steps"]
    elapsed = time.monotonic() - started
    # Memory over a long life: the same run repeated, short and long. ASan keeps freed
    # memory in quarantine, which grows with the work done, so that is switched off here.
    probe = [options.binary, "sim", "--repeat", None, "--map", "4", "--vehicle", "14", "--force", "0.8"]
    env = dict(os.environ, ASAN_OPTIONS="quarantine_size_mb=0:" + os.environ.get("ASAN_OPTIONS", ""))
    memory = {}
    for repeat in (5, 50):
        probe[3] = str(repeat)
        code, _, _, peak = play(probe, env)
        memory[repeat] = (peak, code)
    growing = memory[50][0] > memory[5][0] * MEMORY_SLACK
    if any(m[1] != 0 for m in memory.values()):
        failures.append(f"the repeated memory probe failed: exit codes {[m[1] for m in memory.values()]}")

    print(f"soak: {len(runs)} random runs ({env_note}) in {elapsed:.0f} s with {options.jobs} at a time, "
          f"{steps} physics steps, game time per run {min(seconds, default=0):.1f} to {max(seconds, default=0):.1f} s")
    print(f"soak: {len(failures)} failures (crashes, errors, sanitizer reports, non-finite values); "
          f"{len(timeouts)} runs did not end by rest within the time limit")
    print(f"soak: peak memory per run {min(peaks, default=0):.0f} to {max(peaks, default=0):.0f} MiB; "
          f"the same run 5 times "
          f"{memory[5][0]:.0f} MiB, 50 times {memory[50][0]:.0f} MiB"
          f"{' - GROWING' if growing else ' (flat)'}")
    for failure in failures[:options.list]:
        print("  failed: " + failure)
    for timeout in timeouts[:options.list]:
        print("  timed out: " + timeout)
    sys.exit(1 if failures or growing else 0)


if __name__ == "__main__":
    main()
