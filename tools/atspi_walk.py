#!/usr/bin/python3
"""Walks the game's window as a screen reader sees it, through the accessibility bus (AT-SPI).

Run it inside the same D-Bus session as the game, the game started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (tools/atspi_walk.sh does both under Xvfb):

    atspi_walk.py LABEL        walks what is on the screen now and prints one line:
                               LABEL controls=N unnamed=M [the unnamed ones]
    atspi_walk.py --press NAME presses the showing button (or menu item) named NAME
    atspi_walk.py --names      lists the showing controls by name
    atspi_walk.py --focus      names the control that has the keyboard

Exit status 0, or 1 when an unnamed control was found or NAME was not there.
"""
import sys
import time

import pyatspi

CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_CHART,
}
# Their rows and cells are named by their own text.
CONTAINERS = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
              pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE}


def application(name="kisapomo", wait=15.0):
    end = time.time() + wait
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and app.name.lower() == name:
                return app
        time.sleep(0.3)
    sys.exit("no application %r on the accessibility bus" % name)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, found, depth=0):
    if node is None or depth > 60:
        return
    role = node.getRole()
    # A window's closed menus are not on the screen but are reachable by keys: walked too.
    if not showing(node) and role not in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
                                          pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG,
                                          pyatspi.ROLE_APPLICATION):
        return
    if role in CONTROLS:
        found.append(node)
    if role in CONTAINERS:
        return
    for i in range(node.childCount):
        try:
            walk(node.getChildAtIndex(i), found, depth + 1)
        except Exception:
            pass


def describe(node):
    path = []
    n = node
    while n is not None and len(path) < 4:
        path.append("%s%s" % (n.getRoleName(), (" '%s'" % n.name) if n.name else ""))
        n = n.parent
    return " < ".join(path)


def controls(app):
    found = []
    walk(app, found)
    return found


def press(app, name):
    for node in controls(app):
        if node.name.replace("&", "") == name and node.getRole() in (
                pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
                pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX):
            if node.getRole() == pyatspi.ROLE_PAGE_TAB:
                node.parent.querySelection().selectChild(node.getIndexInParent())
                return True
            action = node.queryAction()
            action.doAction(0)
            return True
    return False


def main(argv):
    app = application()
    if argv[:1] == ["--press"]:
        return 0 if press(app, argv[1]) else 1
    if argv[:1] == ["--focus"]:
        for node in controls(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print("focus: %s" % describe(node))
        return 0
    if argv[:1] == ["--names"]:
        for node in controls(app):
            if showing(node):
                print("%s: %s" % (node.getRoleName(), node.name))
        return 0
    label = argv[0] if argv else "now"
    found = [n for n in controls(app)]
    unnamed = [n for n in found if not (n.name or "").strip()]
    print("%s controls=%d unnamed=%d%s" % (label, len(found), len(unnamed),
          "".join("\n    " + describe(n) for n in unnamed)))
    return 1 if unnamed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
