#!/usr/bin/env python3
"""Records what a host observes of the module, through dtm-host, and holds the tests to it.

The questions: for every set of current values below, `show --json` of all items and `valid --json`
of every variable, menu and method, and for every set but the unit selections `run --json` of every
method; under the default values every method run with each fallible runtime operation failed (every
call, the first, the second), with and without continue-on-error; and the runs of
scripts/method_cases.py, with the values, device replies, arguments and edited values that open
each branch of the methods.

    answers.py capture DTM_HOST OUTDIR [--jobs N]
    answers.py compare BEFORE_DIR AFTER_DIR
    answers.py pin ANSWERS_RUNNER RECORD_DIR [--jobs N]
    answers.py check ANSWERS_RUNNER RECORD_DIR [--jobs N]

`capture` asks each question of a dtm-host process of its own (any revision's dtm-host) and writes
each answer in a canonical form (keys sorted, one item per line, the exit status where it is not 0),
gzipped, one file per question, so that a difference shows as a readable diff; `compare` prints, for
every answer that differs or exists on one side only, its name and the first differing lines, and
exits 1 when anything differs (scripts/compare-answers.sh runs both).

`pin` asks the same questions through answers-runner (tests/answers/answers_runner.cpp: one process
answers them all, as dtm-host answers each) and writes a record small enough to keep beside the
tests: every answer's exit status and digest, every item's digest across all answers, and every
attribute's across all items and answers; `check` asks them again, writing nothing, and names every
answer, attribute and item that differs from the record, with the first items' differing
attributes as they are now; it exits 1 when anything differs or the record or the runner is not
sound. A runner of the build holds the failure runs whose operation the method's plain run never
calls (or calls too seldom) left out: their answer is the plain run's, which the record pins.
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


def fail(message):
    sys.exit(f"answers: {message}")


def dtm_host(host, args):
    """Runs dtm-host with --json and returns its parsed output; an exit status other than 0, or
    output that is no JSON, is part of the answer."""
    try:
        done = subprocess.run([host, "--json", *args], capture_output=True, text=True)
    except OSError as e:
        fail(f"cannot run dtm-host {host}: {e.strerror}")
    try:
        answer = json.loads(done.stdout) if done.stdout.strip() else None
    except json.JSONDecodeError:
        answer = {"output": done.stdout}
    if done.returncode == 0 and answer is not None:
        return answer
    return {"exit": done.returncode, "error": done.stderr.strip(), "answer": answer}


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


def calls_made(answer, operation):
    """How often a run answer's calls include the runtime operation."""
    start = f"runtime: {operation}("
    return sum(1 for call in answer.get("calls", []) if call.startswith(start))


def questions(items, prefix, plain_runs=None):
    """Every question asked, by answer name: (command, options, operands). `items` are the items as
    dtm-host shows them under the default values. Given the plain runs' answers under the default
    values (method name -> answer), a failure run is asked only where the plain run makes the call
    it fails; without them every failure run is asked."""
    methods = [i["name"] for i in items if i["kind"] == "method"]

    jobs = {}
    for set_name, values in value_sets(items, prefix).items():
        settings = [arg for value in values for arg in ("--set", value)]
        # Every item; every variable, menu and method (the items with a validity).
        jobs[f"show.{set_name}"] = ("show", settings, ["*"])
        jobs[f"valid.{set_name}"] = ("valid", settings, ["*"])
        if not set_name.startswith("unit-"):  # methods read units only to show them
            for method in methods:
                jobs[f"run.{set_name}.{method}"] = ("run", settings, [method])
    for method in methods:
        for operation in FALLIBLE:
            for which, needed in (("", 1), (":1", 1), (":2", 2)):
                if plain_runs is not None and calls_made(plain_runs[method], operation) < needed:
                    continue
                for cont in ([], ["--continue-on-error"]):
                    tag = f"{operation}{which.replace(':', '-')}{'.continue' if cont else ''}"
                    jobs[f"fail.{tag}.{method}"] = ("run", ["--fail", operation + which, *cont], [method])
    jobs.update(method_cases(items))
    return jobs


def method_cases(items):
    """The runs of scripts/method_cases.py, beside this file; none where a copy of this file stands
    alone (the tests of the check itself ask a stand-in model no method case fits)."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    # The source tree stays as it was checked out: no __pycache__ beside the scripts.
    sys.dont_write_bytecode = True
    try:
        import method_cases as cases
    except ImportError:
        return {}
    finally:
        sys.path.pop(0)
    return cases.method_cases(items)


def arguments(job):
    command, options, operands = job
    return [command, *options, *operands]


def capture(o):
    os.makedirs(o.out, exist_ok=True)
    items = dtm_host(o.host, ["show", *ALL_IDS])
    if not isinstance(items, list):
        fail(f"dtm-host {o.host} could not show every item: {str(items)[:400]}")
    jobs = questions(items, value_prefix(o.host))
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


# The record the tests hold the answers to (tests/answers/): the exit status and digest of every
# answer, the digest of every item's answers across all of them, and of every attribute across all
# items and answers. answers-runner makes the digests (48 bits of its 64-bit digest); an item's is
# a sum of one 64-bit digest per answer line, so that it is built in any order. Every line holds a
# key of two words and a digest: ANSWER EXIT DIGEST, ID NAME DIGEST, QUESTION ATTRIBUTE DIGEST.
RECORD_FILES = {
    "answers": "the exit status and digest of every answer, by name (question and value set)",
    "items": "the digest of every item's answers across every question and value set, by ID and name",
    "attributes": "the digest of every attribute across every item and answer, by question and attribute",
}
DIGEST = re.compile(r"[0-9a-f]{12}")
RENEW = "python3 scripts/answers.py pin build/bin/answers-runner tests/answers"


def digest(text):
    return hashlib.blake2b(text.encode(), digest_size=6).hexdigest()


def ask(runner, batches):
    """Asks answers-runner every batch of questions, each batch in a runner process of its own, side
    by side: [[(name, job, item, full)]] -> [results], each result as the runner printed it, and the
    item sums of every batch. A runner that cannot start, fails or answers too little ends the run."""
    def one(batch):
        lines = "".join(
            json.dumps({"name": name, "args": arguments(job), "item": item, "full": full}) + "\n"
            for name, job, item, full in batch
        )
        try:
            done = subprocess.run([runner], input=lines, capture_output=True, text=True)
        except OSError as e:
            fail(f"cannot run the answers' runner {runner}: {e.strerror} (bash scripts/test.sh builds it)")
        said = done.stderr.strip()[-2000:]
        if done.returncode != 0:
            fail(f"the answers' runner {runner} failed (exit status {done.returncode}): {said}")
        try:
            printed = [json.loads(line) for line in done.stdout.splitlines()]
        except json.JSONDecodeError as e:
            fail(f"the answers' runner {runner} printed no JSON line ({e}): {said}")
        results, end = printed[:-1], printed[-1:] or [{}]
        if len(results) != len(batch) or "items" not in end[0] or \
                [r.get("name") for r in results] != [name for name, _, _, _ in batch]:
            fail(f"the answers' runner {runner} answered {len(results)} of {len(batch)} questions: {said}")
        return results, end[0]["items"]

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, len(batches))) as pool:
        return list(pool.map(one, batches))


def digests(runner, jobs_count):
    """Every answer as the record holds it ({file: {key: value}}), with the items, the questions
    asked and the runner's results by answer."""
    show_all = ("show.defaults", ("show", [], ["*"]), None, True)
    [shown] = ask(runner, [[show_all]])
    items = shown[0][0].get("answer")
    if shown[0][0]["exit"] != 0 or not isinstance(items, list):
        fail(f"the answers' runner {runner} could not show every item: {shown[0][0].get('error', '')[:400]}")
    ids = {item["name"]: item["id"] for item in items}
    methods = [item["name"] for item in items if item["kind"] == "method"]
    plain = [(f"run.defaults.{m}", ("run", [], [m]), ids[m], True) for m in methods]
    [ran] = ask(runner, [plain])
    plain_runs = {m: (result.get("answer") or [{}])[0] for m, result in zip(methods, ran[0])}

    jobs = questions(items, "int:", plain_runs)
    asked = {question[0] for question in [show_all, *plain]}
    rest = [(name, job, ids.get(job[2][0]) if job[0] == "run" else None, False)
            for name, job in jobs.items() if name not in asked]
    # Show answers are the heavy ones: deal every kind of question round the runners alike.
    rest.sort(key=lambda question: question[1][0])
    batches = [rest[k::jobs_count] for k in range(jobs_count)]
    answered = [shown, ran, *ask(runner, [batch for batch in batches if batch])]

    results, sums = {}, {item["id"]: 0 for item in items}
    for batch_results, batch_sums in answered:
        for result in batch_results:
            results[result["name"]] = result
        for item, value in batch_sums.items():
            sums[int(item)] = (sums.get(int(item), 0) + int(value, 16)) % (1 << 64)
    per_path = {}
    for name, result in results.items():
        for path, value in result["attributes"].items():
            per_path.setdefault(path, []).append(f"{name} {value}")
    names = {item["id"]: item["name"] for item in items}
    record = {
        "answers": {name: f"{result['exit']} {result['digest']}" for name, result in results.items()},
        "items": {f"{item} {names.get(item, '?')}": f"{total:016x}"[:12] for item, total in sums.items()},
        "attributes": {path: digest("\n".join(sorted(values))) for path, values in per_path.items()},
    }
    return record, items, jobs, results


def read_record(folder):
    """The record in `folder`: {file: {key: value}}. A line that is not KEY KEY DIGEST (ANSWER EXIT
    DIGEST in answers.txt), or that repeats a key, ends the run naming the file and the line."""
    record = {}
    for file in RECORD_FILES:
        path = os.path.join(folder, file + ".txt")
        if not os.path.exists(path):
            fail(f"no record {path}; write it with `{RENEW}`")
        entries, where = {}, {}
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if line.startswith("#"):
                    continue
                fields = line.rstrip("\n").split(" ")
                sound = len(fields) == 3 and DIGEST.fullmatch(fields[2]) and all(fields)
                if file == "answers":
                    sound = sound and re.fullmatch(r"[0-9]+", fields[1])
                if not sound:
                    want = "ANSWER EXIT DIGEST" if file == "answers" else "KEY KEY DIGEST"
                    fail(f"{path}:{number}: malformed line (want {want}, the digest 12 hex digits): {line.rstrip()!r}")
                if file == "answers":
                    key, value = fields[0], f"{fields[1]} {fields[2]}"
                else:
                    key, value = f"{fields[0]} {fields[1]}", fields[2]
                if key in entries:
                    fail(f"{path}:{number}: {key} is recorded twice (first on line {where[key]})")
                entries[key], where[key] = value, number
        record[file] = entries
    return record


def pin(o):
    record, _, _, results = digests(o.host, o.jobs)
    os.makedirs(o.record, exist_ok=True)
    order = {"items": lambda key: int(key.split(" ")[0])}
    for file, what in RECORD_FILES.items():
        with open(os.path.join(o.record, file + ".txt"), "w", encoding="utf-8") as f:
            f.write(f"# Answers of the module through dtm-host: {what}.\n")
            f.write(f"# Written by `{RENEW}`; checked by the test answers.pinned.\n")
            for key in sorted(record[file], key=order.get(file)):
                f.write(f"{key} {record[file][key]}\n")
    counts = ", ".join(f"{len(record[file])} {file}" for file in RECORD_FILES)
    failing = sum(1 for result in results.values() if result["exit"] != 0)
    print(f"pin: {counts} recorded in {o.record} ({failing} answers with an exit status other than 0)")
    return 0


def attributes(line):
    """One answer line's attributes by path: its keys, and the keys of an object one level down."""
    for key, value in line.items():
        if isinstance(value, dict):
            for sub, sub_value in value.items():
                yield f"{key}.{sub}", sub_value
        else:
            yield key, value


def attributes_now(runner, items, differing, jobs):
    """The differing attributes of the first differing items as the first differing answer about
    each holds them now: {item ID: "answer: path = value; ..."}."""
    shown = {}
    wanted = {item["id"]: item for item in items}
    for name in differing["answers"]:
        command, options, operands = jobs.get(name, (None, None, ()))
        paths = [p.split(" ", 1)[1] for p in differing["attributes"] if p.startswith(f"{command} ")]
        about = [wanted[i] for i in wanted if i not in shown and
                 (str(i) in operands if command != "run" else wanted[i]["name"] in operands)]
        if not about or not paths:
            continue
        question = (name, (command, options, [str(i["id"]) if command != "run" else i["name"] for i in about]),
                    about[0]["id"] if command == "run" else None, True)
        [(results, _)] = ask(runner, [[question]])
        for line, item in zip(results[0].get("answer") or [], about):
            values = dict(attributes(line))
            now = [f"{p} = {json.dumps(values[p], ensure_ascii=False)[:200]}" for p in paths if p in values]
            if now:
                shown[item["id"]] = f"{name}: {'; '.join(now)}"
        if len(shown) >= 10:
            break
    return shown


def check(o):
    """Asks every question again and names every answer, attribute and item that differs from the
    record; for the first differing items it shows the differing attributes as they are now."""
    pinned = read_record(o.record)
    now, items, jobs, results = digests(o.host, o.jobs)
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
    focus = {file: keys[: o.show] for file, keys in differing.items()}
    now_shown = attributes_now(o.host, items, {**differing, "answers": focus["answers"]}, jobs)
    for file, what in (("answers", "answers (question.value set)"), ("attributes", "attributes"), ("items", "items")):
        keys = differing[file]
        if keys:
            print(f"{len(keys)} {what} differ:")
        for key in keys[: o.show]:
            if key not in now[file]:
                print(f"  {key} (only in the record)")
                continue
            line = f"  {key}" + ("" if key in pinned[file] else " (not in the record)")
            if file == "answers":
                exit_now, exit_then = now[file][key].split(" ")[0], pinned[file].get(key, "? ").split(" ")[0]
                if exit_now != exit_then:
                    line += f"; exit status {exit_now}, recorded {exit_then}"
                if results[key]["exit"] != 0:
                    line += f"; the answer failed: {results[key].get('error', '').strip()[:400]}"
            item = by_id.get(int(key.split(" ")[0])) if file == "items" else None
            if item is not None:
                line += f" ({item['kind']})"
                if item["id"] in now_shown:
                    line += f"; now in {now_shown[item['id']]}"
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
        ("check", "compare the answers with the record; name what differs"),
    ):
        p = verbs.add_parser(verb, help=what)
        p.add_argument("host", metavar="answers_runner")
        p.add_argument("record")
        p.add_argument("--jobs", type=int, default=4, help="how many runner processes ask side by side")
        p.add_argument("--show", type=int, default=10, help="how many differing answers, items or failures to name")
    o = parser.parse_args()
    if o.verb in ("pin", "check") and o.jobs < 1:
        parser.error("--jobs must be 1 or more")
    if o.verb == "capture":
        capture(o)
        return 0
    return {"compare": compare, "pin": pin, "check": check}[o.verb](o)


if __name__ == "__main__":
    sys.exit(main())
