#!/usr/bin/env python3
"""The whole game killed at random moments: `linehaul play` wins levels of the first world with
their recorded solutions on one data directory and is killed (SIGKILL) at a random time in most
runs. After every run the saved progress must still read (`save print`), every level solved
before must still be solved, and a run that reported its win must have saved it.

usage: play_crash.py LINEHAUL SOLUTIONS_DIR [RUNS] [SEED]"""
import json
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def solved(linehaul, data_dir, known):
    out = subprocess.run([linehaul, "save", "print", "--data-dir", data_dir], capture_output=True, text=True)
    # Killed before its first save, the first run leaves nothing to read.
    if out.returncode != 0 and not known and "no saved progress" in out.stderr:
        return set()
    if out.returncode != 0:
        sys.exit(f"the saved progress no longer reads: {out.stderr.strip()}")
    model = json.loads(out.stdout)
    return {(s["World"], s["Level"]) for s in model["SolvedLevels"]["SolvedLevels"]}


def main():
    linehaul, solutions = sys.argv[1], Path(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 14)
    levels = [1, 2, 3, 4, 5]
    with tempfile.TemporaryDirectory(prefix="linehaul-crash-") as tmp:
        data_dir, report = str(Path(tmp) / "data"), Path(tmp) / "report.json"
        known, kills, wins = set(), 0, 0
        for run in range(runs):
            level = levels[run % len(levels)]
            report.unlink(missing_ok=True)
            args = [linehaul, "play", "--world", "simple", "--level", str(level), "--input",
                    str(solutions / f"level{level:02d}.json"), "--data-dir", data_dir, "--report", str(report)]
            game = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # Most runs die somewhere between the start and the saves after the win; some finish.
            time.sleep(rng.uniform(0, 0.08))
            game.send_signal(signal.SIGKILL)
            code = game.wait()
            if code == -signal.SIGKILL:
                kills += 1
            elif code != 0:
                sys.exit(f"run {run} (level {level}) ended with {code}")
            now = solved(linehaul, data_dir, known)
            if not known <= now:
                sys.exit(f"run {run} (level {level}) lost solved levels {sorted(known - now)}")
            if code == 0 and json.loads(report.read_text())["won"]:
                wins += 1
                if (0, level) not in now:
                    sys.exit(f"run {run} reported winning level {level}, which is not saved")
            known = now
        print(f"{runs} runs, {kills} killed, {wins} finished with a win, {len(known)} levels solved and kept")


if __name__ == "__main__":
    main()
