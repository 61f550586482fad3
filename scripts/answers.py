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
    answers.py pin DTM_HOST RECORD_DIR [--jobs N]
    answers.py check DTM_HOST RECORD_DIR [--jobs N]

`compare` prints, for every answer that differs or exists on one side only, its name and the first
differing lines, and exits 1 when anything differs.

`pin` asks the same questions and writes a record small enough to keep beside the tests (digests,
no answers): every answer's, every item's across all answers, and every attribute's across all items
and answers; `check` asks them again, writing nothing, and names every answer, attribute and item
whose digest differs from the record, with the first items' differing attributes as they are now;
it exits 1 when anything differs.
"""

import argparse
import concurrent.futures
import difflib
import gzip
import hashlib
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


# One encoder for every line: json.dumps with options builds a new encoder on each call.
ENCODE = json.JSONEncoder(sort_keys=True, ensure_ascii=False).encode


def canonical(answer):
    lines = answer if isinstance(answer, list) else [answer]
    return "".join(ENCODE(line) + "\n" for line in lines)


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


def questions(host):
    """Every question asked of one dtm-host, by answer name: (command, options, operands). Also returns
    the items as dtm-host shows them under the default values."""
    items = dtm_host(host, ["show", *ALL_IDS])
    if not isinstance(items, list):
        sys.exit(f"answers: dtm-host could not show every item: {items}")
    with_validity = [str(i["id"]) for i in items if i["kind"] in ("variable", "menu", "method")]
    methods = [i["name"] for i in items if i["kind"] == "method"]

    jobs = {}
    for set_name, values in value_sets(items, value_prefix(host)).items():
        settings = [arg for value in values for arg in ("--set", value)]
        jobs[f"show.{set_name}"] = ("show", settings, ALL_IDS)
        jobs[f"valid.{set_name}"] = ("valid", settings, with_validity)
        if not set_name.startswith("unit-"):  # methods read units only to show them
            for method in methods:
                jobs[f"run.{set_name}.{method}"] = ("run", settings, [method])
    for method in methods:
        for operation in FALLIBLE:
            for which in ("", ":1", ":2"):
                for cont in ([], ["--continue-on-error"]):
                    tag = f"{operation}{which.replace(':', '-')}{'.continue' if cont else ''}"
                    jobs[f"fail.{tag}.{method}"] = ("run", ["--fail", operation + which, *cont], [method])
    return items, jobs


def arguments(job):
    command, options, operands = job
    return [command, *options, *operands]


def capture(o):
    os.makedirs(o.out, exist_ok=True)
    _, jobs = questions(o.host)
    with concurrent.futures.ProcessPoolExecutor(max_workers=o.jobs) as pool:
        for future in concurrent.futures.as_completed(
            [
                pool.submit(record, o.host, os.path.join(o.out, name + ".gz"), arguments(job))
                for name, job in jobs.items()
            ]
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


# The record the tests hold the answers to (tests/answers/): a digest of every answer, of every item's
# answers across all of them, and of every attribute across all items and answers. The digests are
# the first 48 bits of BLAKE2b; an item's is a sum of one 64-bit digest per answer line, so that it
# is built in any order.
RECORD_FILES = {
    "answers": "the digest of every answer, by name (question and value set)",
    "items": "the digest of every item's answers across every question and value set, by ID and name",
    "attributes": "the digest of every attribute across every item and answer, by question and attribute",
}
DIGEST_HEX = 12
RENEW = "python3 scripts/answers.py pin build/bin/dtm-host tests/answers"


def digest(text):
    return hashlib.blake2b(text.encode(), digest_size=DIGEST_HEX // 2).hexdigest()


def summand(answer_name, line):
    return int.from_bytes(hashlib.blake2b(f"{answer_name}\n{line}".encode(), digest_size=8).digest(), "little")


def attributes(line):
    """One answer line's attributes by path: its keys, and the keys of an object one level down."""
    for key, value in line.items():
        if isinstance(value, dict):
            for sub, sub_value in value.items():
                yield f"{key}.{sub}", sub_value
        else:
            yield key, value


def digest_answer(host, name, job, method_id):
    """Asks one question and digests the answer: the whole answer in its canonical form (as capture
    writes it), each item's line, and each attribute across the answer's lines."""
    answer = dtm_host(host, arguments(job))
    lines = answer if isinstance(answer, list) else [answer]
    texts = [ENCODE(line) for line in lines]
    summands, paths = [], {}
    for line, text in zip(lines, texts):
        item = method_id if job[0] == "run" else line.get("id")
        if item is not None:
            summands.append((item, summand(name, text)))
        for path, value in attributes(line):
            paths.setdefault(f"{job[0]} {path}", []).append(f"{item}\t{ENCODE(value)}")
    whole = digest("".join(text + "\n" for text in texts))
    failure = answer.get("error") if isinstance(answer, dict) and "exit" in answer else None
    return name, whole, summands, {path: digest("\n".join(values)) for path, values in paths.items()}, failure


def digests(host, jobs_count):
    """Every answer of one dtm-host as the record holds it: {file: {key: digest}}, with the items, the
    questions asked and what dtm-host printed where it failed, by answer."""
    items, jobs = questions(host)
    ids = {item["name"]: item["id"] for item in items}
    answers, sums, per_path, failures = {}, {item["id"]: 0 for item in items}, {}, {}
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs_count) as pool:
        futures = [
            pool.submit(digest_answer, host, name, job, ids.get(job[2][0]) if job[0] == "run" else None)
            for name, job in jobs.items()
        ]
        for future in concurrent.futures.as_completed(futures):
            name, whole, summands, paths, failure = future.result()
            answers[name] = whole
            if failure is not None:
                failures[name] = failure
            for item, value in summands:
                sums[item] = (sums.get(item, 0) + value) % (1 << 64)
            for path, value in paths.items():
                per_path.setdefault(path, []).append(f"{name} {value}")
    names = {item["id"]: item["name"] for item in items}
    record = {
        "answers": answers,
        "items": {f"{item} {names.get(item, '?')}": f"{total:016x}"[:DIGEST_HEX] for item, total in sums.items()},
        "attributes": {path: digest("\n".join(sorted(values))) for path, values in per_path.items()},
    }
    return record, items, jobs, failures


def read_record(folder):
    record = {}
    for file in RECORD_FILES:
        path = os.path.join(folder, file + ".txt")
        if not os.path.exists(path):
            sys.exit(f"answers: no record {path}; write it with `{RENEW}`")
        with open(path, encoding="utf-8") as f:
            lines = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
        record[file] = dict(line.rsplit(" ", 1) for line in lines)
    return record


def pin(o):
    record, _, _, failures = digests(o.host, o.jobs)
    if failures:
        for name, failure in sorted(failures.items())[: o.show]:
            print(f"pin: dtm-host failed on {name}: {failure[:400]}", file=sys.stderr)
        sys.exit(f"pin: dtm-host failed on {len(failures)} questions; no record written")
    os.makedirs(o.record, exist_ok=True)
    order = {"items": lambda key: int(key.split(" ")[0])}
    for file, what in RECORD_FILES.items():
        with open(os.path.join(o.record, file + ".txt"), "w", encoding="utf-8") as f:
            f.write(f"# Answers of the module through dtm-host: {what}.\n")
            f.write(f"# Written by `{RENEW}`; checked by the test answers.pinned.\n")
            for key in sorted(record[file], key=order.get(file)):
                f.write(f"{key} {record[file][key]}\n")
    counts = ", ".join(f"{len(record[file])} {file}" for file in RECORD_FILES)
    print(f"pin: {counts} recorded in {o.record}")
    return 0


def attributes_now(host, item, question, paths, answers, jobs):
    """The differing attributes `paths` of one item as the first differing answer to `question` that
    covers the item holds them now: "answer: path = value; ...", or None."""
    operand = item["name"] if question == "run" else str(item["id"])
    for name in answers:
        command, options, operands = jobs.get(name, (None, None, ()))
        if command == question and operand in operands:
            answer = dtm_host(host, [command, *options, operand])
            values = dict(attributes(answer[0] if isinstance(answer, list) and answer else answer))
            shown = [f"{p} = {json.dumps(values[p], ensure_ascii=False)[:200]}" for p in paths if p in values]
            return f"{name}: {'; '.join(shown)}" if shown else None
    return None


def check(o):
    """Asks every question again and names every answer, attribute and item whose digest differs
    from the record; for the first differing items it shows the differing attributes as they are now."""
    pinned = read_record(o.record)
    now, items, jobs, failures = digests(o.host, o.jobs)
    differing = {}
    for file in RECORD_FILES:
        old, new = pinned[file], now[file]
        keys = [key for key in old.keys() | new.keys() if old.get(key) != new.get(key)]
        # Items in ID order, answers under the default values first.
        order = (lambda k: int(k.split(" ")[0])) if file == "items" else (lambda k: (".defaults" not in k, k))
        differing[file] = sorted(keys, key=order)
    if not any(differing.values()):
        print(f"check: {len(now['answers'])} answers and {len(now['items'])} items as recorded in {o.record}")
        return 0

    print(f"check: answers differ from the record in {o.record}; when the change is meant, renew it: {RENEW}")
    print("(every differing line against a revision before the change: bash scripts/compare-answers.sh REVISION)")
    by_id = {item["id"]: item for item in items}
    for file, what in (("answers", "answers (question.value set)"), ("attributes", "attributes"), ("items", "items")):
        keys = differing[file]
        if keys:
            print(f"{len(keys)} {what} differ:")
        for key in keys[: o.show]:
            if key not in now[file]:
                print(f"  {key} (only in the record)")
                continue
            line = f"  {key}" + ("" if key in pinned[file] else " (not in the record)")
            if key in failures:
                line += f"; dtm-host failed: {failures[key][:400]}"
            item = by_id.get(int(key.split(" ")[0])) if file == "items" else None
            if item is not None:
                line += f" ({item['kind']})"
                for question in ("show", "valid", "run"):
                    paths = [p.split(" ", 1)[1] for p in differing["attributes"] if p.startswith(question + " ")]
                    shown = attributes_now(o.host, item, question, paths, differing["answers"], jobs)
                    if shown:
                        line += f"; now in {shown}"
            print(line)
        if len(keys) > o.show:
            print(f"  ... and {len(keys) - o.show} more")
    return 1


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
    for verb, what in (
        ("pin", "write the record the tests hold the answers to"),
        ("check", "compare one dtm-host's answers with the record; name what differs"),
    ):
        p = verbs.add_parser(verb, help=what)
        p.add_argument("host")
        p.add_argument("record")
        p.add_argument("--jobs", type=int, default=os.cpu_count())
        p.add_argument("--show", type=int, default=10, help="how many differing answers, items or failures to name")
    o = parser.parse_args()
    if o.verb == "capture":
        capture(o)
        return 0
    return {"compare": compare, "pin": pin, "check": check}[o.verb](o)


if __name__ == "__main__":
    sys.exit(main())
