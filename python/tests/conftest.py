"""What the module's tests share: the examples, the built command, and a run
of the command to compare with."""

import os
import subprocess
from pathlib import Path

import pytest

EXAMPLES = Path(os.environ.get("SPRUNG_EXAMPLES_DIR", Path(__file__).resolve().parents[2] / "examples"))
SPRUNG = os.environ.get("SPRUNG_BINARY", "sprung")


@pytest.fixture
def examples() -> Path:
    return EXAMPLES


@pytest.fixture
def sprung_command():
    """Runs the built `sprung` with the arguments; returns the finished process."""

    def run(*args, cwd=None):
        return subprocess.run([SPRUNG, *map(str, args)], cwd=cwd, capture_output=True, text=True)

    return run


def patch_text(boxes, cords=()):
    """A patch's JSON from (id, text) object boxes or (id, maxclass, text)
    boxes, and (from, outlet, to, inlet) cords."""
    import json

    made = []
    for box in boxes:
        box_id, maxclass, text = box if len(box) == 3 else (box[0], "newobj", box[1])
        made.append({"box": {"id": box_id, "maxclass": maxclass, "text": text, "patching_rect": [0, 0, 80, 22]}})
    lines = [{"patchline": {"source": [a, o], "destination": [b, i]}} for a, o, b, i in cords]
    return json.dumps({"patcher": {"boxes": made, "lines": lines}})
