#!/usr/bin/env python3
"""Records what a host observes of the module, through dtm-host, and compares two such records.

For every set of current values below it records `show --json` of all items and `valid --json` of
every variable, menu and method, and for every set but the unit selections `run --json` of every
method; under the default values it also runs
every method with each fallible runtime operation failed (every call, the first, the second), with and
without continue-on-error. Each answer is written in a canonical form (keys sorted, one item per
line), gzipped, one file per question and value set, so that a difference shows as a readable diff.

    answers.py capture DTM_HOST OUTDIR [--jobs N]
    answers.py compare BEFORE_DIR AFTER_DIR

`compare` prints, for every answer that differs or exists on one side only, its name and the first
differing lines, and exits 1 when anything differs.
"""

import argparse
import concurrent.futures
import difflib
import gzip
import json
import os
import re
import subprocess
import sys

ALL_IDS = [str(i) for i in range(1, 11413)]
FALLIBLE = ["displayMessage", "putStringValue", "getItemId", "sendReadCommand", "sendWriteCommand", "callBuiltin"]
BLOCK_COUNTS = [0, 3, 5, 6, 10]


def dtm_host(host, args):
    """Runs dtm-host with --json and returns its parsed output (or the error it printed)."""
    done = subprocess.run([host, "--json", *args], capture_output=True, text=True)
    if done.returncode not in (0, 1) or not done.stdout.strip():
        return {"exit": done.returncode, "error": done.stderr.strip()}
    return json.loads(done.stdout)


def canonical(answer):
    lines = answer if isinstance(answer, list) else [answer]
    return "".join(json.dumps(line, sort_keys=True, ensure_ascii=False) + "\n" for line in lines)


def record(host, path, args):
    text = canonical(dtm_host(host, args))
    with gzip.open(path, "wt", encoding="utf-8", compresslevel=1) as f:
        f.write(text)


def value_prefix(host):
    """What the values of --set need in front to be handed to the module as ints, as every value here
    always was: "int:" for a dtm-host that types a value by its variable (it names the prefix in its
    help), nothing for an older one that typed a value by its form."""
    done = subprocess.run([host, "show", "--help"], capture_output=True, text=True)
    return "int:" if "int:" in done.stdout else ""


def value_sets(items, prefix=""):
    """The sets of current values the answers are recorded under, by name; every value is a decimal
    integer, with `prefix` in front."""
    by_name = {item["name"]: item for item in items}
    variables = [item for item in items if item["kind"] == "variable"]
    sets = {"defaults": []}
    for status in range(0, 6):
        sets[f"lock-{status}"] = [f"RBStatusLocking={prefix}{status}"]
    counts = [v["name"] for v in variables if v["name"].startswith("RBActualNumberOf")]
    for n in BLOCK_COUNTS:
        sets[f"blocks-{n}"] = [f"{name}={prefix}{n}" for name in counts]
    for online in (0, 1):
        sets[f"online-{online}"] = [f"is_Online={prefix}{online}"]
    # Unit selectors: the unit of every unit relation and every enumerated "...Unit16" variable,
    # grouped into families by the channel number at the end of the name.
    selectors = {item["unit"] for item in items if item["kind"] == "unit"}
    selectors |= {v["name"] for v in variables if "Unit16" in v["name"] and v.get("type", {}).get("kind") == 4}
    families = {}
    for name in sorted(selectors):
        families.setdefault(re.sub(r"_\d+(_LOCAL)?$", r"\1", name), []).append(name)
    for family, members in sorted(families.items()):
        enumerators = by_name[members[0]].get("type", {}).get("enumerators", [])
        for value in sorted({e["value"] for e in enumerators}):
            sets[f"unit-{family}-{value}"] = [f"{name}={prefix}{value}" for name in members]
    return sets


def capture(o):
    os.makedirs(o.out, exist_ok=True)
    items = dtm_host(o.host, ["show", *ALL_IDS])
    if not isinstance(items, list):
        sys.exit(f"capture: dtm-host could not show every item: {items}")
    with_validity = [str(i["id"]) for i in items if i["kind"] in ("variable", "menu", "method")]
    methods = [i["name"] for i in items if i["kind"] == "method"]

    jobs = {}  # file name -> dtm-host arguments
    for set_name, values in value_sets(items, value_prefix(o.host)).items():
        settings = [arg for value in values for arg in ("--set", value)]
        jobs[f"show.{set_name}"] = ["show", *settings, *ALL_IDS]
        jobs[f"valid.{set_name}"] = ["valid", *settings, *with_validity]
        if not set_name.startswith("unit-"):  # methods read units only to show them
            for method in methods:
                jobs[f"run.{set_name}.{method}"] = ["run", *settings, method]
    for method in methods:
        for operation in FALLIBLE:
            for which in ("", ":1", ":2"):
                for cont in ([], ["--continue-on-error"]):
                    tag = f"{operation}{which.replace(':', '-')}{'.continue' if cont else ''}"
                    jobs[f"fail.{tag}.{method}"] = ["run", "--fail", operation + which, *cont, method]

    with concurrent.futures.ProcessPoolExecutor(max_workers=o.jobs) as pool:
        for future in concurrent.futures.as_completed(
            [pool.submit(record, o.host, os.path.join(o.out, name + ".gz"), args) for name, args in jobs.items()]
        ):
            future.result()
    print(f"capture: {len(jobs)} answers recorded in {o.out}")


def compare(o):
    before, after = set(os.listdir(o.before)), set(os.listdir(o.after))
    differences = 0
    for name in sorted(before ^ after):
        print(f"only in {o.before if name in before else o.after}: {name}")
        differences += 1
    for name in sorted(before & after):
        with gzip.open(os.path.join(o.before, name), "rt", encoding="utf-8") as f:
            old = f.read().splitlines()
        with gzip.open(os.path.join(o.after, name), "rt", encoding="utf-8") as f:
            new = f.read().splitlines()
        if old != new:
            differences += 1
            if differences <= o.show:
                diff = list(difflib.unified_diff(old, new, "before/" + name, "after/" + name, n=0, lineterm=""))
                print("\n".join(line[:400] for line in diff[:12]))
    print(f"compare: {len(before & after)} answers compared, {differences} differ")
    return 1 if differences else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    verbs = parser.add_subparsers(dest="verb", required=True)
    c = verbs.add_parser("capture", help="record every answer of one dtm-host")
    c.add_argument("host")
    c.add_argument("out")
    c.add_argument("--jobs", type=int, default=os.cpu_count())
    d = verbs.add_parser("compare", help="compare two records")
    d.add_argument("before")
    d.add_argument("after")
    d.add_argument("--show", type=int, default=20, help="how many differing answers to print")
    o = parser.parse_args()
    if o.verb == "capture":
        capture(o)
        return 0
    return compare(o)


if __name__ == "__main__":
    sys.exit(main())
