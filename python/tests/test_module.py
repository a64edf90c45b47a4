"""The module against the command: a run from Python is the run that
`sprung run` makes of the same patch, send for send."""

import json
import re
import threading

import numpy as np
import pytest

import sprung
from conftest import patch_text


def trace_states(path):
    """Per step, each mass's latest position and velocity as the trace has
    them: {step: ({box: position}, {box: velocity})}, float32 as sent."""
    positions, velocities, by_step = {}, {}, {}
    for line in path.read_text().splitlines():
        send = json.loads(line)
        if send["class"] not in ("mass", "body2D", "body3D"):
            continue
        values = np.array(send["atoms"], dtype=np.float32)
        if send["class"] == "mass":
            if send["outlet"] == 0:
                positions[send["box"]] = values
            elif send["outlet"] == 2:
                velocities[send["box"]] = values
        elif send["msg"].startswith("position"):
            positions[send["box"]] = values
        elif send["msg"].startswith("velocity"):
            velocities[send["box"]] = values[:-1]  # without the length
        by_step[send["step"]] = (dict(positions), dict(velocities))
    return by_step


@pytest.mark.parametrize("example,kind", [("string", "mass"), ("cloth", "body2D"), ("ball", "body3D")])
def test_positions_and_velocities_are_the_traces_bit_for_bit(examples, sprung_command, tmp_path, example, kind):
    steps = 150
    trace = tmp_path / "trace.jsonl"
    done = sprung_command("run", examples / f"{example}.maxpat", "--steps", steps, "--quiet", "--trace", trace)
    assert done.returncode == 0, done.stderr
    expected = trace_states(trace)
    run = sprung.load(examples / f"{example}.maxpat")
    for step in range(1, steps + 1):
        run.step()
        positions, velocities = run.positions(), run.velocities()
        ids = getattr(positions, kind + "_ids")
        assert len(ids) > 0 and sum(map(len, (positions.mass_ids, positions.body2D_ids, positions.body3D_ids))) == len(ids)
        got_p, got_v = getattr(positions, kind), getattr(velocities, kind)
        assert got_p.dtype == np.float32 and got_p.shape[0] == len(ids)
        want_p, want_v = expected[step]
        for i, box in enumerate(ids):
            assert got_p[i].tobytes() == want_p[box].tobytes(), (step, box)
            assert got_v[i].tobytes() == want_v[box].tobytes(), (step, box)
    assert run.step_number == steps


def test_record_makes_the_sound_of_the_commands_wav(examples, sprung_command, tmp_path):
    steps = 3000
    done = sprung_command("run", examples / "string.maxpat", "--steps", steps, "--quiet", "--wav", tmp_path / "cmd.wav",
                          "--sample", "obj-18", "--sample", "obj-20:0:0", "--sample", "obj-5:1", "--rate", 22050)
    assert done.returncode == 0, done.stderr
    # Two masses, read from their records, and a link's force, watched.
    samples = sprung.load(examples / "string.maxpat").record(steps, samples=["obj-18", "m7", "obj-5:1"])
    assert samples.shape == (steps, 3) and samples.dtype == np.float32
    sprung.write_wav(tmp_path / "py.wav", samples, rate=22050)
    assert (tmp_path / "py.wav").read_bytes() == (tmp_path / "cmd.wav").read_bytes()
    # Every third step of the same run, and one channel written alone.
    thirds = sprung.load(examples / "string.maxpat").record(steps, samples=["obj-18", "m7", "obj-5:1"], every=3)
    assert thirds.shape == (steps // 3, 3)
    assert np.array_equal(thirds, samples[2::3])
    sprung.write_wav(tmp_path / "one.wav", samples[:, 0])
    assert (tmp_path / "one.wav").stat().st_size == 44 + 2 * steps


def test_load_from_text_sends_receives_and_prints():
    patch = patch_text(
        [("adder", "+ 10."), ("out", "send result"), ("hear", "receive cmd"), ("say", "print said"),
         ("pluck", "message", "; result ping 1 2")],
        [("adder", 0, "out", 0), ("hear", 0, "say", 0)])
    run = sprung.load(patch)
    heard, printed = [], []
    run.on_receive("result", lambda message, atoms: heard.append((message, atoms)))
    run.on_print(printed.append)
    run.send("adder", 5, inlet=1)
    run.send("adder", 1.5)
    run.send("adder", "list 2 3")
    run.send("pluck", "bang")
    assert heard == [("float", [6.5]), ("float", [5.0]), ("ping", [1, 2])]
    assert run.send_to("cmd", "hello 1 x") and run.send_to("cmd", [1, 2.5]) and run.send_to("cmd", 4)
    assert not run.send_to("nobody", "bang")
    assert printed == ["said: hello 1 x", "said: 1 2.5", "said: 4"]
    details = []
    run.on_print(lambda *line: details.append(line), details=True)
    run.send_to("cmd", "bang")
    assert details == [("said: bang", "post", "say")]
    assert run.latest("adder") is None  # watched from the first ask on
    run.send("adder", 1)
    assert run.latest("adder") == 4.0 and run.latest("adder", atom=1) == 0.0


@pytest.mark.parametrize("call,error,text", [
    (lambda run: run.send("nosuch", "bang"), KeyError, "nosuch: the patch has no box"),
    (lambda run: run.send("adder", "bang", inlet=2), IndexError, "inlet 2: + has 2 inlets"),
    (lambda run: run.send("adder", {"a": 1}), TypeError, "numbers and strings"),
    (lambda run: run.record(10, ["adder:3"]), IndexError, "adder:3: + has 1 outlet"),
    (lambda run: run.record(10, [":0"]), ValueError, "a box id comes first"),
    (lambda run: run.record(10, ["adder"], every=0), ValueError, "every"),
    (lambda run: run.step(-1), ValueError, "steps"),
    (lambda run: run.run_for("2 minutes"), ValueError, "expected a time such as 5s"),
])
def test_bad_calls_raise_saying_what_to_fix(call, error, text):
    run = sprung.load(patch_text([("adder", "+ 1")]))
    with pytest.raises(error, match=re.escape(text)):
        call(run)


def test_a_patch_that_cannot_load_raises_the_loaders_line(sprung_command, tmp_path):
    bad = tmp_path / "bad.maxpat"
    bad.write_text(patch_text([("obj-1", "nosuchclass 1 2")]))
    with pytest.raises(sprung.PatchError) as raised:
        sprung.load(bad)
    done = sprung_command("run", bad, "--steps", 1)
    assert done.returncode != 0 and str(raised.value) in done.stderr
    assert str(raised.value).startswith(str(bad) + ": box obj-1: ")
    with pytest.raises(sprung.PatchError, match="<patch text>"):
        sprung.load("{ not json")
    assert issubclass(sprung.PatchError, ValueError)


def test_a_run_stopped_by_its_message_bound_raises_and_stays_stopped():
    run = sprung.load(patch_text([("go", "message", "bang"), ("many", "uzi 100000")], [("go", 0, "many", 0)]),
                      max_messages=1000)
    with pytest.raises(sprung.RunError, match="stopped at step 0: it sent more messages"):
        run.send("go", "bang")
    assert run.failed
    with pytest.raises(sprung.RunError):
        run.step()


def test_what_a_callback_raises_comes_out_of_the_call_that_ran_the_network():
    run = sprung.load(patch_text([("tick", "metro 10"), ("to", "send beat")], [("tick", 0, "to", 0)]))
    beats = []

    def count(message, atoms):
        beats.append(run.time)
        if len(beats) == 3:
            raise ZeroDivisionError("enough")

    run.on_receive("beat", count)
    run.send("tick", 1)
    with pytest.raises(ZeroDivisionError, match="enough"):
        run.run_for("1s")
    assert beats == [0.0, 10.0, 20.0]  # no callback after the one that raised


def test_run_for_runs_the_clocks_for_logical_time(examples):
    run = sprung.load(examples / "clocked.maxpat")
    run.run_for("0.5s")
    assert run.time == 500.0
    run.run_for(250)
    assert run.time == 750.0 and run.step_number > 0


def test_the_network_runs_without_the_interpreters_lock(examples):
    # Another thread sees the step count move while record runs: it could
    # not read it at all while the lock was held.
    run = sprung.load(examples / "string.maxpat")
    steps = 300_000
    worker = threading.Thread(target=run.record, args=(steps, ["obj-18"]))
    seen = []
    worker.start()
    while worker.is_alive():
        seen.append(run.step_number)
    worker.join()
    assert any(0 < s < steps for s in seen)
    assert run.step_number == steps


def test_two_runs_alive_at_once_keep_their_own_networks(examples):
    first = sprung.load(examples / "string.maxpat")
    second = sprung.load(examples / "string.maxpat")
    first.send("m4", "dX 0.3")
    a = first.record(200, ["obj-18"])
    b = second.record(200, ["obj-18"])
    alone = sprung.load(examples / "string.maxpat").record(200, ["obj-18"])
    assert np.array_equal(b, alone) and not np.array_equal(a, alone)


def test_a_second_thread_is_refused_while_a_run_runs():
    run = sprung.load(patch_text([("tick", "metro 10"), ("to", "send beat")], [("tick", 0, "to", 0)]))
    inside, release = threading.Event(), threading.Event()

    def wait_on_first_beat(message, atoms):
        # The metro's first beat comes as it starts, on this thread.
        if not inside.is_set() and threading.current_thread() is not threading.main_thread():
            inside.set()
            release.wait(30)  # waits without the lock: the other thread calls meanwhile

    run.on_receive("beat", wait_on_first_beat)
    run.send("tick", 1)
    worker = threading.Thread(target=run.run_for, args=("100ms",))
    worker.start()
    assert inside.wait(30)
    refused = []
    for call in (run.step, run.positions, lambda: run.latest("tick"), lambda: run.record(1, ["tick"])):
        with pytest.raises(RuntimeError, match="running in another thread") as raised:
            call()
        refused.append(raised.type)
    release.set()
    worker.join()
    assert run.time == 100.0 and len(refused) == 4
    run.step()  # its own again once done
