#!/usr/bin/env python3
"""The answers' check holds its own ground: a runner that fails, answers too little or crashes, a
changed exit status, and a record line cut, repeated or missing fail it with a message that names
the runner's path or the record's file and line, never with a traceback.

A stand-in runner answers a model of three items: it prints what answers-runner prints, as its mode
(the environment variable FAKE_MODE) says. The check runs from a copy of answers.py alone, so that
it asks no method cases of the real module.

    answers_check_test.py SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

RUNNER = r'''#!/usr/bin/env python3
import json, os, sys
mode = os.environ.get("FAKE_MODE", "ok")
items = [{"id": 1, "name": "Method1", "kind": "method"},
         {"id": 2, "name": "RBStatusLocking", "kind": "variable"},
         {"id": 3, "name": "Menu1", "kind": "menu"}]
questions = [json.loads(line) for line in sys.stdin if line.strip()]
for n, q in enumerate(questions):
    if mode == "short" and n == len(questions) - 1 and len(questions) > 1:
        break
    if mode == "crash" and len(questions) > 1 and n == 1:
        sys.stdout.flush()
        os.kill(os.getpid(), 9)
    exit = 1 if mode == "exit-status" and q["name"] == "valid.lock-3" else 0
    result = {"name": q["name"], "exit": exit, "digest": "%012x" % (len(q["name"]) + exit),
              "attributes": {q["args"][0] + " id": "%012x" % n}}
    if q.get("full"):
        if q["args"][0] == "show":
            result["answer"] = items
        else:
            result["answer"] = [{"method": "Method1", "result": 0, "calls": ["runtime: displayMessage(hi, 0)"],
                                 "reports": []}]
    print(json.dumps(result))
print(json.dumps({"items": {"1": "%016x" % 5, "2": "%016x" % 7}}))
sys.exit(1 if mode == "exit1" else 0)
'''


def run(*args, env=None):
    done = subprocess.run([sys.executable, *args], capture_output=True, text=True, env={**os.environ, **(env or {})})
    return done.returncode, done.stdout + done.stderr


def main():
    source = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copy(os.path.join(source, "scripts", "answers.py"), scratch)
        answers = os.path.join(scratch, "answers.py")
        runner = os.path.join(scratch, "runner")
        with open(runner, "w") as f:
            f.write(RUNNER)
        os.chmod(runner, 0o755)
        record = os.path.join(scratch, "record")

        code, said = run(answers, "pin", runner, record, "--jobs", "2")
        if code != 0:
            sys.exit(f"pin with the stand-in runner failed ({code}): {said}")
        code, said = run(answers, "check", runner, record, "--jobs", "2")
        if code != 0 or "as recorded" not in said:
            failures.append(f"the check of the answers just pinned: exit status {code}: {said}")

        def expect_failure(case, wanted, args=None, env=None):
            code, said = run(answers, "check", *(args or [runner, record]), "--jobs", "2", env=env)
            if code == 0 or wanted not in said or "Traceback" in said:
                failures.append(f"{case}: want a failure naming {wanted!r}, got exit status {code}: {said[-1500:]}")

        # The runner: its path, its exit status, what it answered.
        missing = os.path.join(scratch, "no-runner")
        expect_failure("a missing runner", missing, args=[missing, record])
        expect_failure("a runner that prints every answer, then exits 1", "exit status 1",
                       env={"FAKE_MODE": "exit1"})
        expect_failure("a runner that leaves the last question out", "answered", env={"FAKE_MODE": "short"})
        expect_failure("a runner killed midway", runner, env={"FAKE_MODE": "crash"})
        expect_failure("an answer whose exit status changed", "valid.lock-3; exit status 1, recorded 0",
                       env={"FAKE_MODE": "exit-status"})

        # The record: every line whole, every key once.
        answers_file = os.path.join(record, "answers.txt")
        with open(answers_file) as f:
            pinned = f.read()
        lines = pinned.splitlines(keepends=True)
        first = next(n for n, line in enumerate(lines) if not line.startswith("#"))
        cases = {
            "a line cut midway": (lines[: first + 1] + [lines[first + 1][:9] + "\n"] + lines[first + 2:],
                                  f"answers.txt:{first + 2}: malformed line"),
            "a key repeated with another digest": (lines + [lines[first].rsplit(" ", 1)[0] + " 0123456789ab\n"],
                                                   f"answers.txt:{len(lines) + 1}: "),
            "an exit status that is no number": (lines[:first] + [lines[first].replace(" 0 ", " x ", 1)] +
                                                 lines[first + 1:], f"answers.txt:{first + 1}: malformed line"),
        }
        for case, (text, wanted) in cases.items():
            with open(answers_file, "w") as f:
                f.write("".join(text))
            expect_failure(case, wanted)
        with open(answers_file, "w") as f:
            f.write(pinned)
        os.remove(os.path.join(record, "items.txt"))
        expect_failure("a record file missing", os.path.join(record, "items.txt"))

    if failures:
        print("\n".join(failures))
        return 1
    print("answers check: the runner's failures and the record's faults are named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
