#!/usr/bin/python3
# A screen reader's view of a running program, read through the AT-SPI bus as screen
# readers read it (Debian's python3-pyatspi). Prints JSON on one line.
#   read_accessible.py tree PID      every window of the program: role, name, states, and
#                                    their descendants the same way
#   read_accessible.py events PID S  the name changes and checked-state changes the program
#                                    sends in the next S seconds
import json
import sys
import time

import pyatspi
from gi.repository import GLib


def application(pid, limit=10.0):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def node(o):
    states = sorted(pyatspi.stateToString(s) for s in o.getState().getStates())
    text = None
    try:
        t = o.queryText()
        text = t.getText(0, t.characterCount)
    except NotImplementedError:
        pass
    return {"role": o.getRoleName(), "name": o.name, "states": states, "text": text,
            "children": [node(c) for c in o if c is not None]}


def main():
    what, pid = sys.argv[1], int(sys.argv[2])
    app = application(pid)
    if app is None:
        print(json.dumps({"error": "no application with process %d on the accessibility bus" % pid}))
        return 1
    if what == "tree":
        print(json.dumps({"windows": [node(w) for w in app if w is not None]}))
        return 0
    seen = []

    def heard(event):
        try:
            if event.host_application is None or event.host_application.get_process_id() != pid:
                return
        except Exception:
            return
        seen.append({"type": event.type, "source": event.source.name, "detail1": event.detail1})

    for kind in ("object:property-change:accessible-name", "object:state-changed:checked"):
        pyatspi.Registry.registerEventListener(heard, kind)
    print(json.dumps({"listening": True}), flush=True)
    GLib.timeout_add(int(float(sys.argv[3]) * 1000), lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    print(json.dumps({"events": seen}), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
