#!/usr/bin/python3
"""Prints the KXCorvane window as a screen reader sees it over AT-SPI: each
accessible object indented by its depth, with its role, its name and its
description. Fails (status 1) when a control that takes the focus has no
name. Needs a running KXCorvane on the same accessibility bus; see
tools/accessibility_tree.sh, which starts one under Xvfb.
   tools/accessibility_tree.py [APPLICATION_NAME]"""
import sys
import time

import pyatspi

# Lists and tables of many entries are cut after this many, with a line
# saying so.
SHOWN_ENTRIES = 6
LONG_ROLES = (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE)


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def describe(node):
    states = node.getState()
    marks = [mark for mark, state in (("focusable", pyatspi.STATE_FOCUSABLE),
                                      ("focused", pyatspi.STATE_FOCUSED),
                                      ("selected", pyatspi.STATE_SELECTED))
             if states.contains(state)]
    text = f"{node.getRoleName()} \"{node.name}\""
    if node.description:
        text += f" - {node.description}"
    if marks:
        text += f" [{', '.join(marks)}]"
    return text


def walk(node, depth, unnamed):
    print("  " * depth + describe(node))
    if node.getState().contains(pyatspi.STATE_FOCUSABLE) and not node.name \
            and node.getRole() not in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM):
        unnamed.append(f"{node.getRoleName()} at depth {depth}")
    count = node.childCount
    shown = min(count, SHOWN_ENTRIES) if node.getRole() in LONG_ROLES else count
    for index in range(shown):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, unnamed)
    if count > shown:
        print("  " * (depth + 1) + f"... {count - shown} more")


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "kxcorvane"
    application = find_application(name)
    if application is None:
        print(f"accessibility_tree.py: no application {name!r} on the accessibility bus",
              file=sys.stderr)
        return 2
    unnamed = []
    walk(application, 0, unnamed)
    for place in unnamed:
        print(f"accessibility_tree.py: unnamed control: {place}", file=sys.stderr)
    return 1 if unnamed else 0


if __name__ == "__main__":
    sys.exit(main())
