"""The patch runner of sprung: loads a patch, steps it, sends to it and reads it."""

import os
from typing import Callable, Dict, List, Optional, Sequence, Tuple, Union

import numpy as np
import numpy.typing as npt

default_max_messages: int

class PatchError(ValueError):
    """A patch that cannot be loaded; the text is the loader's one line,
    naming the file and what to fix."""

class RunError(RuntimeError):
    """A run stopped by a cord loop or by its message bound; it stays stopped."""

Message = Union[str, float, int, Sequence[Union[str, float, int]]]
Box = Union[str, int]

class Run:
    def __init__(self, source: str, is_text: bool, plugins: Sequence[Union[str, os.PathLike]], seed: int,
                 max_messages: int) -> None: ...
    def load(self) -> None:
        """Sends the load messages (loadbang), as opening the patch does."""
    def step(self, steps: int = 1) -> None:
        """Runs `steps` steps: bangs every link and spring, then every pusher,
        then every mass, then every gauge."""
    def _run_for(self, milliseconds: float, realtime: bool = False) -> None: ...
    def send(self, box: Box, message: Message = "bang", inlet: int = 0) -> None:
        """Sends a message to a box (its id, a mass's name, or its index): a
        text as a message box holds it ("dX 0.5", "1 2 3", "bang"), a number,
        or a sequence of numbers and strings."""
    def send_to(self, name: str, message: Message = "bang") -> bool:
        """Sends to whatever is bound to `name` (a mass, `receive` boxes,
        on_receive callbacks); False when it reaches nothing."""
    def on_receive(self, name: str, callback: Callable[[str, List[Union[float, int, str]]], None]) -> None:
        """Calls callback(message, atoms) with every message sent to `name`."""
    def on_print(self, callback: Optional[Callable[..., None]], details: bool = False) -> None:
        """Calls callback(line) with every console line; with details,
        callback(line, kind, box), kind "post" or "error". None writes them
        to standard output and error."""
    def latest(self, box: Box, outlet: int = 0, atom: int = -1) -> Union[None, float, int, Tuple[str, list], float]:
        """What a box last sent on an outlet since first asked (None until
        then): a number, or (message, atoms); with `atom`, that atom as a float."""
    def _masses(self, velocities: bool) -> Dict[str, Tuple[Tuple[str, ...], npt.NDArray[np.float32]]]: ...
    def record(self, steps: int, samples: Sequence[str], every: int = 1) -> npt.NDArray[np.float32]:
        """Runs `steps` steps and returns steps // every rows, one column per
        source "BOX[:OUTLET[:ATOM]]" (BOX a box id or a mass's name): the
        latest value it sent, 0 before the first."""
    @property
    def step_number(self) -> int: ...
    @property
    def time(self) -> float: ...
    @property
    def failed(self) -> bool: ...
    @property
    def boxes(self) -> List[Tuple[str, str, str]]: ...

def write_wav(path: Union[str, os.PathLike], samples: npt.ArrayLike, rate: int = 44100) -> None:
    """Writes a 16-bit WAV file of an array (steps x channels, or one
    channel), each channel's mean taken off and its peak scaled to 0.99 of
    full scale, as `sprung run --wav` does; whole or not at all."""
