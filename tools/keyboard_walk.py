#!/usr/bin/python3
"""Plays the game by keys alone (xdotool) and walks every screen it meets through AT-SPI.

Run by tools/atspi_walk.sh inside the game's D-Bus session under Xvfb. It starts a new game
(F5, the lists and "Aloita peli" by keys), saves it into slot 1, opens every page of the
headquarters by its access key and goes back by Escape, opens every menu's page and dialog,
then plays WEEKS weeks by Alt+V and Return, walking each screen of the week. Last it saves
by F2 and Return and loads that save back by F3 and Return. Prints one line a screen and
the totals; exit status 1 when any control had no name.
"""
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_walk  # noqa: E402

WEEKS = int(os.environ.get("WEEKS", "4"))
SHOTS = os.environ.get("SHOTS", "")
totals = {"screens": 0, "controls": 0, "unnamed": 0}
seen = {}


def key(*keys, pause=0.5):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
    time.sleep(pause)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.3)


def shot(name):
    if SHOTS:
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")])


def walk(label):
    app = atspi_walk.application()
    found = atspi_walk.controls(app)
    unnamed = [n for n in found if not (n.name or "").strip()]
    totals["screens"] += 1
    totals["controls"] += len(found)
    totals["unnamed"] += len(unnamed)
    seen[label] = seen.get(label, 0) + 1
    if seen[label] == 1:
        shot("screen%02d_%s" % (len(seen), "".join(c if c.isalnum() else "_" for c in label)[:40]))
    print("%-28s controls=%3d unnamed=%d%s" % (label, len(found), len(unnamed),
          "".join("\n    " + atspi_walk.describe(n) for n in unnamed)), flush=True)


def showing_names():
    app = atspi_walk.application()
    return {n.name.replace("&", "") for n in atspi_walk.controls(app) if atspi_walk.showing(n)}


def screen_name():
    """The page or dialog on view, by what it shows: its window title or its buttons."""
    app = atspi_walk.application()
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and atspi_walk.showing(w):
            return "dialog: " + w.name
    names = showing_names()
    for button, page in (("Seuraava viikko", "headquarters"), ("Next week", "headquarters")):
        if button in names:
            return page
    return "week: " + ",".join(sorted(n for n in names if n)[:3])


def on_headquarters():
    return screen_name() == "headquarters"


def main():
    time.sleep(1)
    walk("intro")
    key("F5", pause=1)
    walk("new game")
    key("Tab", "Tab", "Tab", "Tab", "space", pause=1)   # the lists' choices: one, normal, 2002
    typed("Testaaja")
    key("Return", "Return", pause=0.8)                  # the name, then the team in the list
    walk("new game, manager")
    key("Return", pause=1.5)                            # "Aloita peli"
    walk(screen_name())
    key("Return", pause=1.5)                            # the slot's "Tallenna"
    walk("headquarters")
    shot("keys_headquarters")

    lang_en = os.environ.get("GAME_LANGUAGE") == "en"
    # Each button of the headquarters by its access key, back by Escape.
    app = atspi_walk.application()
    buttons = []
    for n in atspi_walk.controls(app):
        if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and atspi_walk.showing(n):
            keys = n.queryAction().getKeyBinding(0) if n.queryAction().nActions else ""
            buttons.append((n.name, keys))
    for name, binding in buttons:
        if not binding or "Next" in name or "Seuraava" in name:
            continue
        letter = binding.split(";")[0].replace("<Alt>", "").replace("Alt+", "").strip()
        if not letter:
            continue
        letter = {"ö": "odiaeresis", "ä": "adiaeresis"}.get(letter.lower(), letter.lower())
        key("alt+" + letter, pause=1.2)
        if on_headquarters():
            continue  # a button with no page this week
        walk("hq: " + name)
        key("Escape", pause=0.8)
        if not on_headquarters():
            key("Escape", pause=0.8)

    # The menus' pages and dialogs.
    for keys, label in ((["F2"], "save"), (["F3"], "load"), (["F1"], "about"),
                        (["ctrl+r"], "readme"), (["alt+a"] if not lang_en else ["alt+s"], "settings")):
        key(*keys, pause=1.2)
        walk("menu: " + label)
        key("Escape", pause=0.8)
    key("alt+s" if not lang_en else "alt+t", pause=1.5)     # statistics
    for tab in range(8):
        walk("statistics tab %d" % tab)
        key("ctrl+Tab", pause=0.6)
    key("Escape", pause=0.8)
    if not on_headquarters():
        key("Escape", pause=0.8)

    # The weeks, by keys: the access key of "Seuraava viikko", then Return on each screen.
    week_key = "alt+v"
    for name, binding in buttons:
        if ("Seuraava" in name or "Next" in name) and binding:
            week_key = "alt+" + binding.split(";")[0].replace("<Alt>", "").replace(
                "Alt+", "").strip().lower()
    for week in range(WEEKS):
        key(week_key, pause=1.5)
        previous, stuck = None, 0
        for step in range(80):
            if on_headquarters():
                break
            name = screen_name()
            stuck = stuck + 1 if name == previous else 0
            previous = name
            if stuck == 0:
                walk(name)
            if step == 0:
                shot("keys_week%d" % (week + 1))
            # Return presses a screen's closing button; a question has none, so that no key
            # answers it by accident: the button with the keyboard is pressed by Space, and
            # Tab moves on to the next.
            if stuck == 0:
                key("Return", pause=1.0)
            elif stuck % 2 == 1:
                key("space", pause=1.0)
            else:
                key("Tab", pause=0.3)
        walk("headquarters")
    key("F2", pause=1.2)
    walk("menu: save")
    key("Return", pause=1.5)
    shot("keys_saved")
    # And the saved game loaded back by keys: F3 and Return on the slot just written.
    key("F3", pause=1.2)
    walk("menu: load")
    key("Return", pause=2.0)
    if not on_headquarters():
        key("Return", pause=1.5)   # a question whether to leave the game on view
    walk("headquarters after load")
    shot("keys_loaded")
    print("screens=%d controls=%d unnamed=%d distinct=%d" % (
        totals["screens"], totals["controls"], totals["unnamed"], len(seen)))
    return 1 if totals["unnamed"] else 0


if __name__ == "__main__":
    sys.exit(main())
