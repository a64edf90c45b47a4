"""python3 -m sprung sweep ...: the command line of sweeps, which `sprung
sweep` runs."""

from __future__ import annotations

import argparse
import json
import os
import sys
import time
from pathlib import Path
from typing import Any, Dict, List, NoReturn

import numpy as np

SETTINGS = "sweep.json"
RUNS = "runs.jsonl"
SUMMARY = "summary.json"


def _parser() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser(
        prog="sprung sweep",
        description="Runs PATCH once per line of PARAMS.jsonl, each line a JSON object of box (id, or a mass's "
                    "name) -> message or list of messages sent after loading, and writes one file per run into "
                    "--out DIR (run-0001.wav, ... in line order), runs.jsonl as runs finish and summary.json at the "
                    "end. Run again with the same settings, it skips the runs already written.")
    parser.add_argument("patch", metavar="PATCH", help="the patch file (.maxpat)")
    parser.add_argument("params", metavar="PARAMS.jsonl", help="one JSON object of parameters a line")
    parser.add_argument("--out", required=True, metavar="DIR", help="the folder of the results (made if missing)")
    parser.add_argument("--steps", type=int, required=True, metavar="N", help="steps of each run")
    parser.add_argument("--sample", action="append", required=True, metavar="BOX[:OUTLET[:ATOM]]",
                        help="a value to record, a channel each (repeatable)")
    parser.add_argument("--every", type=int, default=1, metavar="K", help="record every K-th step (default 1)")
    parser.add_argument("--format", choices=("wav", "npy"), default="wav",
                        help="16-bit WAV (conditioned as sprung run --wav does) or the raw float32 array")
    parser.add_argument("--rate", type=int, default=44100, metavar="HZ", help="the WAV files' sample rate")
    parser.add_argument("--workers", type=int, default=None, metavar="N", help="processes (default: one a core)")
    parser.add_argument("--scheduler", metavar="ADDRESS", help="run on this Dask scheduler instead (tcp://HOST:PORT)")
    parser.add_argument("--seed", type=int, default=1, metavar="N", help="seed of random, drunk and decide")
    parser.add_argument("--plugins", action="append", default=[], metavar="DIR", help="plug-ins first from DIR")
    return parser


def _fail(text: str, status: int = 2) -> NoReturn:
    print(f"sprung: sweep: {text}", file=sys.stderr)
    sys.exit(status)


def _read_params(path: Path) -> List[Dict[str, Any]]:
    try:
        lines = path.read_text().splitlines()
    except OSError as e:
        _fail(f"{path}: {e.strerror}")
    params = []
    for number, line in enumerate(lines, 1):
        if not line.strip():
            continue
        try:
            value = json.loads(line)
        except json.JSONDecodeError as e:
            _fail(f"{path}:{number}: not JSON ({e.msg})")
        if not isinstance(value, dict):
            _fail(f"{path}:{number}: expected an object of box -> messages, such as {{\"obj-1\": \"setK 0.2\"}}")
        params.append(value)
    if not params:
        _fail(f"{path}: no parameters (one JSON object a line)")
    return params


def _done_before(out: Path, params: List[Dict[str, Any]]) -> Dict[int, Dict[str, Any]]:
    """The runs a stopped sweep finished: listed in runs.jsonl with the same
    parameters, and their file there."""
    done = {}
    try:
        lines = (out / RUNS).read_text().splitlines()
    except FileNotFoundError:
        return done
    for line in lines:
        try:
            run = json.loads(line)
        except json.JSONDecodeError:
            continue  # a line cut off when the sweep was stopped
        index = run.get("run", 0) - 1
        if 0 <= index < len(params) and run.get("params") == params[index] and (out / run.get("file", "")).is_file():
            done[index] = run
    return done


def _write(out: Path, name: str, samples: np.ndarray, fmt: str, rate: int) -> None:
    from . import write_wav

    if fmt == "wav":
        write_wav(out / name, samples, rate)  # whole or not at all
        return
    partial = out / f".{name}.partial"
    with open(partial, "wb") as file:
        np.save(file, samples)
    os.replace(partial, out / name)


def sweep_command(argv: List[str]) -> int:
    args = _parser().parse_args(argv)
    from .sweeping import iter_sweep

    if args.steps < 0:
        _fail("--steps: a count from 0")
    if args.every < 1:
        _fail("--every: a count from 1")
    patch = Path(args.patch).resolve()
    if not patch.is_file():
        _fail(f"{args.patch}: no such patch file")
    params = _read_params(Path(args.params))
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    settings = {"patch": str(patch), "steps": args.steps, "samples": args.sample, "every": args.every,
                "format": args.format, "rate": args.rate, "seed": args.seed}
    settings_file = out / SETTINGS
    if settings_file.exists():
        before = json.loads(settings_file.read_text())
        if before != settings:
            changed = ", ".join(k for k in settings if before.get(k) != settings[k])
            _fail(f"{out} holds a sweep with other settings ({changed}); give another --out or remove it")
    else:
        settings_file.write_text(json.dumps(settings, indent=1) + "\n")
    done = _done_before(out, params)
    todo = [i for i in range(len(params)) if i not in done]
    width = max(4, len(str(len(params))))
    print(f"sprung: sweep: {len(params)} runs" + (f", {len(done)} done before" if done else ""), file=sys.stderr)
    client = None
    if args.scheduler:
        from distributed import Client

        client = Client(args.scheduler)
    start = time.monotonic()
    try:
        with open(out / RUNS, "a") as runs:
            for index, samples in iter_sweep(patch, params, args.steps, args.sample, args.every, args.workers, client,
                                             args.plugins, args.seed, indices=todo):
                name = f"run-{index + 1:0{width}d}.{args.format}"
                _write(out, name, samples, args.format, args.rate)
                record = {"run": index + 1, "file": name, "params": params[index],
                          "peak": np.abs(samples).max(axis=0, initial=0).tolist(),
                          "rms": np.sqrt(np.mean(np.square(samples, dtype=np.float64), axis=0)).tolist()
                          if len(samples) else [0.0] * samples.shape[1]}
                runs.write(json.dumps(record) + "\n")
                runs.flush()
                done[index] = record
    except (KeyError, IndexError, ValueError, RuntimeError) as e:
        text = e.args[0] if isinstance(e, KeyError) and e.args else e
        _fail(f"{text}; {len(done)} of {len(params)} runs are written, and a run with the same settings "
              "goes on from there", 1)
    finally:
        if client is not None:
            client.close()
    summary = dict(settings, runs=[done[i] for i in range(len(params))], seconds=round(time.monotonic() - start, 3))
    partial = out / f".{SUMMARY}.partial"
    partial.write_text(json.dumps(summary, indent=1) + "\n")
    os.replace(partial, out / SUMMARY)
    print(f"sprung: sweep: wrote {len(todo)} run{'' if len(todo) == 1 else 's'} into {out}", file=sys.stderr)
    return 0


def main(argv: List[str]) -> int:
    if not argv or argv[0] != "sweep":
        print("usage: python3 -m sprung sweep PATCH PARAMS.jsonl --out DIR --steps N --sample BOX ...",
              file=sys.stderr)
        return 2
    return sweep_command(argv[1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
