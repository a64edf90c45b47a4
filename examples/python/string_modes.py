"""The plucked string's sound against its modes: the spectrum of one mass's
position, with the frequencies that a chain of its masses and links has.

    PYTHONPATH=build/python python3 examples/python/string_modes.py string_modes.png
"""

import argparse
from pathlib import Path

import matplotlib

matplotlib.use("Agg")  # a file, no screen
import matplotlib.pyplot as plt
import numpy as np

import sprung

RATE = 44100  # one step a sample
EXAMPLES = Path(__file__).resolve().parents[1]


def modes(masses: int, stiffness: float, mass: float) -> np.ndarray:
    """The frequencies (Hz) of a chain of `masses` equal masses between two
    fixed ends, joined by springs of `stiffness`, stepped as the masses step
    (position Verlet, one step a sample): cos(w) = 1 - 2 K/M sin^2(k pi / 2(N + 1))."""
    k = np.arange(1, masses + 1)
    eigen = 4 * stiffness / mass * np.sin(k * np.pi / (2 * (masses + 1))) ** 2
    return np.arccos(1 - eigen / 2) / (2 * np.pi) * RATE


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("png", nargs="?", default="string_modes.png")
    parser.add_argument("--steps", type=int, default=16384)
    args = parser.parse_args()

    run = sprung.load(EXAMPLES / "string.maxpat")
    masses = len(run.positions().mass)
    # The string is lightly damped: without its links' damping, the peaks
    # are the modes' own, narrow enough to tell apart.
    for box, kind, _ in run.boxes:
        if kind == "link":
            run.send(box, "setD 0.0005")
    fifth = run.record(args.steps, samples=["m5"])[:, 0]
    window = np.hanning(len(fifth))
    spectrum = np.abs(np.fft.rfft((fifth - fifth.mean()) * window))
    frequency = np.fft.rfftfreq(len(fifth), 1 / RATE)
    level = 20 * np.log10(spectrum / spectrum.max() + 1e-12)

    figure, axes = plt.subplots(figsize=(9, 4.5), dpi=100)
    axes.plot(frequency / 1000, level, color="#1f4e79", linewidth=1, label="fifth mass's position")
    for i, f in enumerate(modes(masses, 0.3, 1.0)):
        axes.axvline(f / 1000, color="#c0392b", linewidth=0.8, linestyle="--", label="modes of the chain" if i == 0 else None)
    axes.set_xlim(0, 10)
    axes.set_ylim(-100, 5)
    axes.set_xlabel("frequency (kHz, at one step a sample of 44.1 kHz)")
    axes.set_ylabel("level (dB against the peak)")
    axes.set_title(f"examples/string.maxpat: {masses} masses, stiffness 0.3, plucked; {args.steps} steps")
    axes.grid(True, alpha=0.3)
    axes.legend(loc="upper right")
    figure.tight_layout()
    figure.savefig(args.png)
    print(f"wrote {args.png}")


if __name__ == "__main__":
    main()
