"""A thousand strings with random stiffness and damping, one sound each: the
plucked string of examples/string.maxpat swept in processes on every core
(or on a Dask cluster), written to a folder of WAV files with a list of
what each one is.

    PYTHONPATH=build/python python3 examples/python/sweep_strings.py strings/
    PYTHONPATH=build/python python3 examples/python/sweep_strings.py strings/ --scheduler tcp://127.0.0.1:8786
"""

import argparse
import json
import os
import sys
import time
from pathlib import Path

import numpy as np

import sprung

EXAMPLES = Path(__file__).resolve().parents[1]
RATE = 44100


def string_params(runs: int, seed: int):
    """Per run, every link of the string its stiffness and damping, drawn
    at random: stiffness 0.05 to 0.5 (the pitch), damping 0.0002 to 0.02
    (how soon it dies away)."""
    rng = np.random.default_rng(seed)
    links = [box for box, kind, _ in sprung.load(EXAMPLES / "string.maxpat", print=lambda line: None).boxes
             if kind == "link"]
    params = []
    for _ in range(runs):
        stiffness = float(rng.uniform(0.05, 0.5))
        damping = float(np.exp(rng.uniform(np.log(0.0002), np.log(0.02))))
        params.append({box: [f"setK {stiffness:.6g}", f"setD {damping:.6g}"] for box in links})
    return params


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", help="the folder of the sounds")
    parser.add_argument("--runs", type=int, default=1000)
    parser.add_argument("--steps", type=int, default=RATE, help="steps (samples) a sound; default one second")
    parser.add_argument("--workers", type=int, default=None, help="processes; default one a core")
    parser.add_argument("--scheduler", help="a Dask scheduler's address, to run there instead")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--no-write", action="store_true", help="run the sweep only (for timing it)")
    args = parser.parse_args()

    params = string_params(args.runs, args.seed)
    client = None
    if args.scheduler:
        from distributed import Client

        client = Client(args.scheduler)
    start = time.monotonic()
    sounds = sprung.sweep(EXAMPLES / "string.maxpat", params, steps=args.steps, samples=["m5", "m8"],
                          workers=args.workers, client=client)
    seconds = time.monotonic() - start
    if client is not None:
        client.close()
    print(f"{args.runs} runs of {args.steps} steps on {args.workers or os.cpu_count()} workers: {seconds:.2f} s",
          file=sys.stderr)
    if args.no_write:
        return 0
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    index = []
    for i, (sound, p) in enumerate(zip(sounds, params), 1):
        name = f"string-{i:04d}.wav"
        sprung.write_wav(out / name, sound, RATE)  # the two masses as left and right
        first = next(iter(p.values()))
        index.append({"file": name, "stiffness": float(first[0].split()[1]), "damping": float(first[1].split()[1])})
    (out / "strings.json").write_text(json.dumps(index, indent=1) + "\n")
    print(f"wrote {len(index)} sounds and strings.json into {out}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
