"""sprung: physical-modelling patches run from Python.

    import sprung
    run = sprung.load("examples/string.maxpat")
    sound = run.record(88200, samples=["obj-18", "obj-20"])
    sprung.write_wav("string.wav", sound)

The network runs in C++ with the interpreter's lock released; callbacks
(on_receive, on_print) take it back for their call. Loading errors raise
PatchError with the loader's one line; a run stopped by a cord loop or the
message bound raises RunError.
"""

from __future__ import annotations

import os
import re
from typing import Iterable, NamedTuple, Tuple, Union

import numpy as np

from ._sprung import PatchError, RunError, default_max_messages, write_wav
from ._sprung import Run as _Run

__all__ = ["load", "Run", "Masses", "PatchError", "RunError", "write_wav", "sweep", "iter_sweep", "run_one",
           "parse_duration"]


class Masses(NamedTuple):
    """Every mass of a run by class, in file order: the box ids and an array
    of their positions (or velocities): N for `mass`, N x 2 for body2D,
    N x 3 for body3D (float32)."""

    mass: np.ndarray
    body2D: np.ndarray
    body3D: np.ndarray
    mass_ids: Tuple[str, ...]
    body2D_ids: Tuple[str, ...]
    body3D_ids: Tuple[str, ...]


_DURATION = re.compile(r"^\s*([0-9]+(?:\.[0-9]*)?|\.[0-9]+)\s*(ms|s)\s*$")


def parse_duration(time: Union[str, float, int]) -> float:
    """A time as milliseconds: a number is milliseconds, a text "2s", "1.5s"
    or "250ms"."""
    if isinstance(time, (int, float)) and not isinstance(time, bool):
        return float(time)
    found = _DURATION.match(str(time))
    if not found:
        raise ValueError(f"{time!r}: expected a time such as 5s or 250ms")
    value = float(found.group(1))
    return value * 1000 if found.group(2) == "s" else value


class Run(_Run):
    """A loaded patch, made by sprung.load."""

    def run_for(self, time: Union[str, float, int], realtime: bool = False) -> None:
        """Runs the patch's clocks for `time` ("2s", "250ms", or milliseconds)
        of logical time; each clock instant counts as a step."""
        self._run_for(parse_duration(time), realtime)

    def _arrays(self, velocities: bool) -> Masses:
        found = self._masses(velocities)
        return Masses(found["mass"][1], found["body2D"][1], found["body3D"][1],
                      found["mass"][0], found["body2D"][0], found["body3D"][0])

    def positions(self) -> Masses:
        """Every mass's position as it last sent it, read from the masses
        themselves in one pass."""
        return self._arrays(False)

    def velocities(self) -> Masses:
        """Every mass's velocity as it last sent it (without the length)."""
        return self._arrays(True)


def _is_patch_text(source: str) -> bool:
    return source.lstrip().startswith("{")


def load(path_or_json: Union[str, os.PathLike], plugins: Iterable[Union[str, os.PathLike]] = (),
         seed: int = 1, max_messages: int = default_max_messages, print=None) -> Run:
    """Loads a patch (a .maxpat file's path, or its JSON text) and sends its
    load messages. `plugins` are folders searched for plug-ins before the
    installed ones; `seed` seeds random, drunk and decide. Raises PatchError
    with the loader's line when the patch cannot be loaded."""
    source = os.fspath(path_or_json)
    run = Run(source, _is_patch_text(source), [os.fspath(p) for p in plugins], seed, max_messages)
    if print is not None:
        run.on_print(print)
    run.load()
    return run


from .sweeping import iter_sweep, run_one, sweep  # noqa: E402  (they use load)
