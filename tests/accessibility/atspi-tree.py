#!/usr/bin/python3
"""Reads each program's accessibility tree over AT-SPI, as a screen reader does.

Runs inside a session bus with an X server (atspi-tree.sh sets both up). Starts each
program given on the command line with Qt's AT-SPI bridge on, finds it on the desktop by
its process id, walks its tree and fails on any control a user acts on that has no name,
and on a slider that does not tell its value.
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# get_value_iface is the call this library version has; its successor is not there yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

R = Atspi.Role
INTERACTIVE = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.SLIDER,
    R.SPIN_BUTTON, R.TEXT, R.ENTRY, R.PASSWORD_TEXT, R.LIST, R.LIST_BOX, R.PAGE_TAB,
    R.MENU_ITEM, R.MENU, R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM, R.IMAGE, R.LINK,
}


def find_application(pid, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except gi.repository.GLib.Error:
                continue
        time.sleep(0.5)
    return None


def walk(node, path, visit, depth=0):
    if node is None or depth > 40:
        return
    visit(node, path)
    try:
        role = node.get_role()
        if role == R.DOCUMENT_WEB:
            return  # the page's own content
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    for i in range(count):
        walk(node.get_child_at_index(i), f"{path}/{i}", visit, depth + 1)


class NotRegistered(Exception):
    pass


def check(binary, attempts=3):
    # A program that starts while the machine is busy can miss the registry's first
    # announcement and never show up on the desktop; a fresh start then registers.
    for attempt in range(attempts):
        try:
            return check_once(binary, last=attempt == attempts - 1)
        except NotRegistered:
            continue
    return False


def check_once(binary, last):
    env = dict(os.environ)
    env.update({
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "QT_QPA_PLATFORM": "xcb",
    })
    process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    name = os.path.basename(binary)
    try:
        app = find_application(process.pid)
        if app is None:
            print(f"{name}: not found on the AT-SPI desktop")
            if last:
                return False
            raise NotRegistered()
        time.sleep(1.0)  # let the window finish its first show
        seen = []
        unnamed = []
        silent_sliders = []

        def visit(node, path):
            try:
                role = node.get_role()
            except gi.repository.GLib.Error:
                return
            if role not in INTERACTIVE:
                return
            seen.append(role)
            label = (node.get_name() or "").strip()
            if not label:
                unnamed.append(f"{node.get_role_name()} at {path}")
            if role == R.SLIDER:
                value = node.get_value_iface()
                if value is None:
                    silent_sliders.append(f"{label or path}")
        walk(app, name, visit)
        print(f"{name}: {len(seen)} interactive nodes, {len(unnamed)} without a name")
        for entry in unnamed:
            print(f"  unnamed: {entry}")
        for entry in silent_sliders:
            print(f"  slider without a value: {entry}")
        return len(seen) > 0 and not unnamed and not silent_sliders
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


def main():
    ok = True
    for binary in sys.argv[1:]:
        ok = check(binary) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
