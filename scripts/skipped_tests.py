"""Says which tests were skipped and why, from ctest's JUnit files.

    skipped_tests.py FLAVOUR=FILE...

A GoogleTest skip prints "<file>:<line>: Skipped", its reason, any SCOPED_TRACE lines,
then "[  SKIPPED ]"; the reason is taken from there. A missing file (a run that stopped
before it) is passed over.
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

REASON = re.compile(r": Skipped\n(.*?)\n\[  SKIPPED \]", re.S)


def skipped(path):
    """(test, reason) of every skipped test in one JUnit file."""
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        if case.find("skipped") is None:
            continue
        output = case.findtext("system-out") or ""
        found = REASON.search(output)
        reason = found[1].split("Google Test trace:")[0].split() if found else []
        reason = " ".join(reason) or "no reason given"
        yield case.get("name"), reason


def main(arguments):
    lines = []
    for argument in arguments:
        flavour, _, path = argument.partition("=")
        if os.path.exists(path):
            lines += ["  %s: %s: %s" % (flavour, test, reason) for test, reason in skipped(path)]
    if not arguments:
        return
    if not lines:
        print("== no test was skipped")
        return
    print("== %d test%s skipped:" % (len(lines), " was" if len(lines) == 1 else "s were"))
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1:])
