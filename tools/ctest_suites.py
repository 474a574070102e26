#!/usr/bin/env python3
"""Registers a test program's GoogleTest suites with CTest, one test per suite.

    ctest_suites.py PROGRAM OUTPUT WORKING_DIR --serial=SUITE;... --prefix=TEXT ENV...

Runs PROGRAM --gtest_list_tests and writes OUTPUT, a CTest script with one add_test per
suite, named TEXT<suite>, running PROGRAM --gtest_filter=<suite>.*, in WORKING_DIR with the
ENV entries (NAME=VALUE) set. The --serial suites run alone (RUN_SERIAL): they time their
work. A suite runs in one process: every process costs a start and, in the sanitizer build,
a leak scan at exit, which per test case was a third of the run.

Each suite holds a lock of its own name: the plain and the sanitizer build's tests run in one
CTest run, and a suite's two builds use the same fixed ports and files.
"""
import subprocess
import sys


def cmake_bracket(text):
    # A bracket argument holds any text; pick a level the text does not close.
    level = 0
    while "]" + "=" * level + "]" in text:
        level += 1
    eq = "=" * level
    return f"[{eq}[{text}]{eq}]"


def suites(program):
    out = subprocess.run([program, "--gtest_list_tests"], check=True, capture_output=True, text=True,
                         timeout=120).stdout
    found = []
    for line in out.splitlines():
        # Suite lines start in the first column and end with "." (a typed or parameterised
        # suite adds "  # ..." after it); test lines are indented.
        if not line or line[0] == " ":
            continue
        name = line.split("  #", 1)[0].rstrip()
        if name.endswith(".") and " " not in name:
            found.append(name[:-1])
    if not found:
        sys.exit(f"{program} lists no test suite")
    return found


def main():
    program, output, workdir, serial, prefix, env = (sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4],
                                                     sys.argv[5], sys.argv[6:])
    serial = set(filter(None, serial.removeprefix("--serial=").split(";")))
    prefix = prefix.removeprefix("--prefix=")
    listed = suites(program)
    missing = serial - set(listed)
    if missing:
        sys.exit(f"{program} has no suite named {', '.join(sorted(missing))}")
    lines = []
    for suite in listed:
        name = cmake_bracket(prefix + suite)
        lines.append(f"add_test({name} {cmake_bracket(program)} {cmake_bracket('--gtest_filter=' + suite + '.*')})")
        props = [f"WORKING_DIRECTORY {cmake_bracket(workdir)}", f"RESOURCE_LOCK {cmake_bracket(suite)}"]
        if env:
            props.append("ENVIRONMENT " + cmake_bracket(";".join(env)))
        if suite in serial:
            props.append("RUN_SERIAL TRUE")
        lines.append(f"set_tests_properties({name} PROPERTIES {' '.join(props)})")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
