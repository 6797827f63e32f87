#!/usr/bin/python3
"""Reads the main window of the running program as a screen reader does,
through AT-SPI, and checks that every toolbar button, the casting button on
the picture and the sound switch have their names, and that the main picture
says what it shows while the pictures that only decorate are left out.

    screenreader.py SECONDS

Waits at most SECONDS for the program's window to appear; prints the tree it
read and what it found missing. Exit status 0 when nothing is missing."""

import sys
import time

import pyatspi

APPLICATION = "Вирдана"
WINDOW = "Вирдана"

BUTTONS = [
    "Задать вопрос «Книге»...",
    "Журнал выполненных гаданий",
    "Восточный сонник",
    "Заказать гороскоп...",
    "Справка",
    "О программе...",
    "www.astrosfera.ru: мир современной астрологии - для любви и бизнеса!",
    "Закрыть «Книгу»...",
    "Задать вопрос «Книге»...",
]
SWITCH = "Включить/выключить звук"
PICTURE = "Приветствие"
GREETING = "Приветствуем тебя, Странник!"


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def main_window(deadline):
    """The program's main window once it lists its controls, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    while time.monotonic() < deadline:
        for application in children(desktop):
            if application.name != APPLICATION:
                continue
            for window in children(application):
                if (window.getRoleName() == "frame" and window.name == WINDOW
                        and sum(1 for _ in descendants(window)) >= len(BUTTONS) + 2):
                    return window
        time.sleep(0.2)
    return None


def describe(node, depth=0):
    line = "  " * depth + f"{node.getRoleName()} {node.name!r}"
    if node.description:
        line += f" — {node.description[:60]!r}"
    print(line)
    for child in children(node):
        describe(child, depth + 1)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 30
    window = main_window(time.monotonic() + seconds)
    if window is None:
        print(f"no window {WINDOW!r} of {APPLICATION!r} within {seconds} s")
        return 1
    describe(window)
    nodes = list(descendants(window))
    buttons = sorted(n.name for n in nodes if n.getRoleName() == "push button")
    switches = [n for n in nodes if n.getRoleName() == "check box"]
    images = [n for n in nodes if n.getRoleName() == "image"]

    missing = []
    if buttons != sorted(BUTTONS):
        missing.append(f"buttons {buttons}, wanted {sorted(BUTTONS)}")
    if [s.name for s in switches] != [SWITCH]:
        missing.append(f"switches {[s.name for s in switches]}, wanted {[SWITCH]}")
    if [i.name for i in images] != [PICTURE]:
        missing.append(f"pictures {[i.name for i in images]}, wanted {[PICTURE]}")
    elif not images[0].description.startswith(GREETING):
        missing.append(f"the picture says {images[0].description[:60]!r}")
    for problem in missing:
        print("missing:", problem)
    print(f"{3 - len(missing)} passed, {len(missing)} failed")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
