#!/usr/bin/env python3
"""Plays a grid of mortal bot matches and prints the balance table in markdown.

Each cell of the grid is one map under one setting (difficulty and profile, or a mission mode)
played once per seed by `tessarok-dev autoplay` without `--invulnerable`, so every run ends at
the player's death or at the time limit. Survival cells show the median, lowest and highest
wave reached; Defense and Offense cells show how many seeds cleared the mission.

Results go to a JSON-lines file as each run ends, so an interrupted grid can be resumed with
the same command and the table printed again without playing (`--table-only`).

    python3 tools/balance.py --jobs 6 --seeds 1-10 --rows standard,hardcore,insane,equipped
    python3 tools/balance.py --jobs 3 --seeds 1-3 --rows defense,offense
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import time

MAPS = ["island", "urban", "proto", "labs"]

# Row name: (scene prefix, difficulty, profile, game seconds, heading in the table).
ROWS = {
    "standard": ("sv", "standard", "new", 3600, "Survival, Standard, new profile"),
    "hardcore": ("sv", "hardcore", "new", 3600, "Survival, Hardcore, new profile"),
    "insane": ("sv", "insane", "new", 3600, "Survival, Insane, new profile"),
    "equipped": ("sv", "standard", "equipped", 3600, "Survival, Standard, equipped profile"),
    "defense": ("df", "standard", "equipped", 5400, "Defense, Standard, equipped profile"),
    "offense": ("of", "standard", "equipped", 5400, "Offense, Standard, equipped profile"),
}

# Most runs the shared machine takes at once.
MAX_JOBS = 6


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            low, high = part.split("-")
            seeds.extend(range(int(low), int(high) + 1))
        elif part:
            seeds.append(int(part))
    return seeds


def command(binary, row, game_map, seed):
    prefix, difficulty, profile, seconds, _ = ROWS[row]
    args = [binary, "autoplay", "--scene", f"{prefix}_{game_map}", "--seconds", str(seconds),
            "--seed", str(seed)]
    if difficulty != "standard":
        args += ["--difficulty", difficulty]
    if profile != "new":
        args += ["--profile", profile]
    return args


def key(row, game_map, seed):
    return f"{row}/{game_map}/{seed}"


def play(binary, row, game_map, seed, timeout):
    args = command(binary, row, game_map, seed)
    started = time.monotonic()
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
        output, errors, code = done.stdout, done.stderr, done.returncode
    except subprocess.TimeoutExpired as expired:
        output, errors, code = expired.stdout or "", expired.stderr or "", "timeout"
        if isinstance(output, bytes):
            output = output.decode(errors="replace")
        if isinstance(errors, bytes):
            errors = errors.decode(errors="replace")
    result = None
    for line in reversed(output.splitlines()):
        line = line.strip()
        if line.startswith("{"):
            try:
                result = json.loads(line)
                break
            except json.JSONDecodeError:
                pass
    record = {"key": key(row, game_map, seed), "row": row, "map": game_map, "seed": seed,
              "command": " ".join(["build/release/bin/tessarok-dev"] + args[1:]), "exit": code,
              "wall_seconds": round(time.monotonic() - started, 1)}
    if result is None:
        record["failed"] = True
        record["stderr"] = errors[-2000:]
    else:
        record.update(result)
    return record


def load(path):
    records = {}
    if path and os.path.exists(path):
        with open(path) as lines:
            for line in lines:
                if line.strip():
                    record = json.loads(line)
                    records[record["key"]] = record
    return records


def runs_of(records, row, game_map, seeds):
    found = [records.get(key(row, game_map, s)) for s in seeds]
    return [r for r in found if r is not None and not r.get("failed")]


def cell(records, row, game_map, seeds):
    runs = runs_of(records, row, game_map, seeds)
    if not runs:
        return "–"
    if ROWS[row][0] == "sv":
        waves = [r["wave"] for r in runs]
        return f"{statistics.median(waves):g} ({min(waves)}–{max(waves)})"
    cleared = sum(1 for r in runs if r.get("cleared"))
    return f"{cleared}/{len(runs)}"


def table(records, rows, seeds):
    lines = ["| | seeds | " + " | ".join(MAPS) + " |", "|---|---|" + "---|" * len(MAPS)]
    for row in rows:
        counts = sorted({len(runs_of(records, row, m, seeds)) for m in MAPS})
        lines.append(f"| {ROWS[row][4]} | {'/'.join(str(c) for c in counts)} | " +
                     " | ".join(cell(records, row, m, seeds) for m in MAPS) + " |")
    return "\n".join(lines)


def problems(records, rows, seeds):
    out = []
    for row in rows:
        for game_map in MAPS:
            for seed in seeds:
                record = records.get(key(row, game_map, seed))
                if record is None:
                    continue
                if record.get("failed"):
                    out.append(f"- no result (exit {record['exit']}): `{record['command']}`")
                elif record.get("errors", 0) > 0:
                    out.append(f"- {record['errors']} errors: `{record['command']}`")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/release/bin/tessarok-dev")
    parser.add_argument("--jobs", type=int, default=MAX_JOBS)
    parser.add_argument("--seeds", default="1-10")
    parser.add_argument("--rows", default="standard,hardcore,insane,equipped,defense,offense")
    parser.add_argument("--maps", default=",".join(MAPS))
    parser.add_argument("--results", default="build/balance.jsonl",
                        help="JSON-lines file of finished runs, read first and appended to")
    parser.add_argument("--fresh", action="store_true", help="play again runs already in --results")
    parser.add_argument("--timeout", type=float, default=7200, help="wall seconds per run")
    parser.add_argument("--table-only", action="store_true")
    options = parser.parse_args()

    jobs = min(options.jobs, MAX_JOBS)
    seeds = parse_seeds(options.seeds)
    rows = [r for r in options.rows.split(",") if r]
    maps = [m for m in options.maps.split(",") if m]
    for row in rows:
        if row not in ROWS:
            parser.error(f"unknown row '{row}' (one of {', '.join(ROWS)})")
    for game_map in maps:
        if game_map not in MAPS:
            parser.error(f"unknown map '{game_map}' (one of {', '.join(MAPS)})")

    records = {} if options.fresh else load(options.results)
    if not options.table_only:
        todo = [(row, m, s) for row in rows for m in maps for s in seeds
                if key(row, m, s) not in records]
        if options.results:
            os.makedirs(os.path.dirname(os.path.abspath(options.results)), exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            futures = [pool.submit(play, options.bin, row, m, s, options.timeout)
                       for row, m, s in todo]
            for future in concurrent.futures.as_completed(futures):
                record = future.result()
                records[record["key"]] = record
                if options.results:
                    with open(options.results, "a") as out:
                        out.write(json.dumps(record) + "\n")
                print(f"{record['key']}: wave {record.get('wave')} cleared {record.get('cleared')} "
                      f"errors {record.get('errors')} game {record.get('game_seconds')} s "
                      f"wall {record['wall_seconds']} s", file=sys.stderr, flush=True)

    print(table(records, rows, seeds))
    found = problems(records, rows, seeds)
    if found:
        print("\nRuns with errors or without a result:\n" + "\n".join(found))


if __name__ == "__main__":
    main()
