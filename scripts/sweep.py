#!/usr/bin/env python3
"""The spectacle sweep: plays a fixed table of full-force runs through
`bonefall sim` and prints what a player would feel, per vehicle, per prop and
overall (bones broken, limbs torn, vehicle parts broken, how long runs last,
how soon the rider leaves the vehicle, scores and coins, every run that
timed out and every part that passed through the ground, a wall or a hazard). A tool for tuning, not a test: its figures go on the tuning
issue, before and after each step.

    python3 scripts/sweep.py [--bin build/release/bonefall] [--jobs 6]
                                 [--stickmen] [--raw runs.jsonl]

The table (about 1,400 runs; under a minute with six jobs on the release build):
  - every vehicle (0 is on foot) on every map, three seeds, no props;
  - six vehicles with every prop on each map's first prop place, one seed;
  - with --stickmen also every stick man on every map on the Moto, bare and
    with a saw on the first prop place.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import statistics
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "assets" / "Data"

SEEDS = (101, 202, 303)
PROP_VEHICLES = (1, 5, 11, 14, 17, 18)
STICKMEN_VEHICLE = 14
SAW = 1


def catalogue(name):
    return json.loads((DATA / name).read_text())


def runs(with_stickmen):
    maps = [m["ID"] for m in catalogue("Map.json")]
    vehicles = [v["ID"] for v in catalogue("VehicleShop.json")]
    props = [p["ID"] for p in catalogue("Props.json") if p["ID"] != 0]
    table = []
    for vehicle in vehicles:
        for map_id in maps:
            for seed in SEEDS:
                table.append(dict(set="bare", map=map_id, vehicle=vehicle, props=[], seed=seed))
    for vehicle in PROP_VEHICLES:
        for prop in props:
            for map_id in maps:
                table.append(dict(set="props", map=map_id, vehicle=vehicle, props=[(0, prop)],
                                  seed=1000 + 37 * map_id + prop))
    if with_stickmen:
        for man in (s["ID"] for s in catalogue("StickShop.json")):
            for map_id in maps:
                for props in ([], [(0, SAW)]):
                    table.append(dict(set="stickmen", map=map_id, vehicle=STICKMEN_VEHICLE, props=props,
                                      stickman=man, seed=500 + map_id))
    return table


def arguments(run):
    words = ["--map", str(run["map"]), "--vehicle", str(run["vehicle"]), "--force", "1", "--seed", str(run["seed"])]
    for holder, prop in run["props"]:
        words += ["--prop", "%d=%d" % (holder, prop)]
    if "stickman" in run:
        words += ["--stickman", str(run["stickman"])]
    return words


def play(binary, run):
    done = subprocess.run([binary, "sim", *arguments(run), "--json", "--tunnels"], capture_output=True, text=True)
    line = next((l for l in done.stdout.splitlines() if l.startswith("{")), None)
    if done.returncode != 0 or line is None:
        return dict(run, failed=(done.stderr.strip() or "exit code %d" % done.returncode))
    return dict(run, report=json.loads(line))


def percentile(values, share):
    if not values:
        return None
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def median(values):
    return statistics.median(values) if values else None


def summary(results):
    reports = [r["report"] for r in results if "report" in r]
    n = len(reports)
    if n == 0:
        return None
    share = lambda test: 100.0 * sum(1 for r in reports if test(r)) / n
    # A run's length counts from the press of the force button to the end of the tally.
    lengths = [r["game_seconds"] for r in reports]
    rests = [r["rest_seconds"] for r in reports if r["rest_seconds"] is not None]
    # A rider who never leaves the vehicle's reach rode it to the end.
    left = [r["left_vehicle_seconds"] if r["left_vehicle_seconds"] is not None else float("inf")
            for r in reports if r["vehicle"] != 0]
    return dict(
        runs=n,
        bones=share(lambda r: r["bone_breaks"] > 0),
        tears=share(lambda r: len(r["torn_parts"]) > 0),
        vbreaks=share(lambda r: r["vehicle_breaks"] > 0),
        length=(median(lengths), percentile(lengths, 0.9)),
        rest=(median(rests), percentile(rests, 0.9)),
        left=median(left),
        score=median([r["score"] for r in reports]),
        coins=median([r["coins"] for r in reports]),
        timeouts=sum(1 for r in reports if r["ended"] != "complete"),
        tunnels=sum(r.get("tunnels", 0) for r in reports),
    )


def seconds(value):
    if value is None:
        return "-"
    if value == float("inf"):
        return "rides"
    return "%.1f" % value


HEADER = ("| {} | runs | bone % | tear % | vehicle part % | length med / p90 s | rest med / p90 s "
          "| leaves vehicle med s | score med | coins med | timeouts | tunnels |")


def row(label, s):
    return "| %s | %d | %.0f | %.0f | %.0f | %s / %s | %s / %s | %s | %d | %d | %d | %d |" % (
        label, s["runs"], s["bones"], s["tears"], s["vbreaks"], seconds(s["length"][0]), seconds(s["length"][1]),
        seconds(s["rest"][0]), seconds(s["rest"][1]), seconds(s["left"]), s["score"], s["coins"], s["timeouts"], s["tunnels"])


def table(title, key_name, results, key, names):
    print("\n## %s\n" % title)
    print(HEADER.format(key_name))
    print("|" + "---|" * 12)
    groups = {}
    for r in results:
        groups.setdefault(key(r), []).append(r)
    for k in sorted(groups):
        s = summary(groups[k])
        if s:
            print(row("%s %s" % (k, names.get(k, "")), s))
    s = summary(results)
    if s:
        print(row("all", s))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=str(ROOT / "build" / "release" / "bonefall"))
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--stickmen", action="store_true", help="add every stick man on every map")
    parser.add_argument("--raw", help="also write every run and its report to this file, one JSON object a line")
    parser.add_argument("--tables-of", metavar="RAW", help="print the tables of an earlier --raw file, play nothing")
    options = parser.parse_args()
    if options.tables_of:
        with open(options.tables_of) as raw:
            results = [json.loads(line) for line in raw if line.strip()]
        options.stickmen = any(r["set"] == "stickmen" for r in results)
    else:
        if not os.access(options.bin, os.X_OK):
            sys.exit("sweep: no game binary at %s (build the release preset first)" % options.bin)
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            results = list(pool.map(lambda run: play(options.bin, run), runs(options.stickmen)))
    failed = [r for r in results if "failed" in r]
    if options.raw:
        with open(options.raw, "w") as out:
            for r in results:
                out.write(json.dumps(r) + "\n")

    vehicles = {v["ID"]: v["NameVehicle"] for v in catalogue("VehicleShop.json")}
    vehicles[0] = "on foot"
    props = {p["ID"]: p["Name"] for p in catalogue("Props.json")}
    stickmen = {s["ID"]: s["NameDoll"] for s in catalogue("StickShop.json")}
    by_set = lambda name: [r for r in results if r["set"] == name]

    print("# Spectacle sweep: %d full-force runs" % len(results))
    table("Without props, per vehicle (every map, %d seeds)" % len(SEEDS), "vehicle", by_set("bare"),
          lambda r: r["vehicle"], vehicles)
    table("A prop on each map's first place, per prop (vehicles %s)" % ", ".join(map(str, PROP_VEHICLES)), "prop",
          by_set("props"), lambda r: r["props"][0][1], props)
    if options.stickmen:
        table("Per stick man on the %s, bare and with a saw" % vehicles[STICKMEN_VEHICLE], "stick man",
              by_set("stickmen"), lambda r: r["stickman"], stickmen)
    print("\n## Overall\n")
    print(HEADER.format("set"))
    print("|" + "---|" * 12)
    for name in ("bare", "props", "stickmen"):
        s = summary(by_set(name))
        if s:
            print(row(name, s))
    s = summary(results)
    if s:
        print(row("all", s))

    timeouts = [r for r in results if "report" in r and r["report"]["ended"] != "complete"]
    print("\n## Runs that timed out: %d\n" % len(timeouts))
    for r in timeouts:
        rep = r["report"]
        print("- `bonefall sim %s`: score %d, air %.1f s, %d bone breaks" % (
            " ".join(arguments(r)), rep["score"], rep["air_time"], rep["bone_breaks"]))
    tunnelled = [r for r in results if "report" in r and r["report"].get("tunnels", 0) > 0]
    print("\n## Runs with a part through something solid: %d\n" % len(tunnelled))
    for r in tunnelled:
        print("- `bonefall sim %s`: %s" % (" ".join(arguments(r)), ", ".join(r["report"]["tunnelled"])))
    if failed:
        print("\n## Runs that failed: %d\n" % len(failed))
        for r in failed:
            print("- `bonefall sim %s`: %s" % (" ".join(arguments(r)), r["failed"]))
        sys.exit(1)


if __name__ == "__main__":
    main()
