#!/usr/bin/python3
"""Starts the screen reader Orca as /usr/bin/orca does, with two differences for a test:
its debug log is written line by line, so that it can be read while Orca runs, and Orca
no longer refuses to start beside another Orca of the same user: that one speaks on
another desktop (the user's own, say) and is never stopped.

Usage: orca_launch.py ORCA-ARGUMENTS...
"""
import builtins
import runpy
import subprocess
import sys

_open = builtins.open


debug_log = sys.argv[sys.argv.index("--debug-file") + 1] if "--debug-file" in sys.argv else None


def line_buffered_log(file, mode="r", *args, **kwargs):
    if file == debug_log and "w" in mode and not args and "buffering" not in kwargs:
        return _open(file, mode, buffering=1, **kwargs)
    return _open(file, mode, *args, **kwargs)


_Popen = subprocess.Popen


def no_other_orcas(args, *rest, **kwargs):
    # Orca looks for other instances of itself with `pgrep -u UID -x orca`
    if isinstance(args, str) and args.startswith("pgrep ") and args.endswith(" -x orca"):
        args = "true"
    return _Popen(args, *rest, **kwargs)


builtins.open = line_buffered_log
subprocess.Popen = no_other_orcas
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
