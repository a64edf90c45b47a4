"""Sweeps: one run per set of parameters, the same whether run here, in
processes, or on a Dask cluster."""

import numpy as np
import pytest

import sprung
from sprung import run_one


def string_params(count):
    # Stiffness of every link by its box, and a pluck by a mass's name.
    return [{**{f"obj-{link}": f"setK {0.1 + 0.04 * i}" for link in range(1, 14)}, "m4": [f"dX {0.05 * i}", "dX 0.01"]}
            for i in range(count)]


@pytest.fixture
def string(examples):
    return examples / "string.maxpat"


def test_a_sweep_returns_each_runs_recording_in_the_order_of_its_parameters(string):
    params = string_params(6)
    alone = [run_one(str(string), p, 500, ["obj-18", "m7:0"]) for p in params]
    # The parameters matter: no two runs alike.
    assert len({a.tobytes() for a in alone}) == len(params)
    for workers in (1, 3):
        swept = sprung.sweep(string, params, steps=500, samples=["obj-18", "m7:0"], workers=workers)
        assert len(swept) == len(params)
        for got, want in zip(swept, alone):
            assert got.shape == (500, 2) and np.array_equal(got, want)


def test_a_sweep_on_a_dask_cluster_gives_the_same_arrays(string):
    distributed = pytest.importorskip("distributed")
    params = string_params(5)
    local = sprung.sweep(string, params, steps=400, samples=["obj-18"], every=2, workers=2)
    # Worker processes of its own on loopback, closed at the end.
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address=None, silence_logs=40) as cluster, \
            distributed.Client(cluster) as client:
        on_cluster = sprung.sweep(string, params, steps=400, samples=["obj-18"], every=2, client=client)
    assert len(on_cluster) == len(local)
    for got, want in zip(on_cluster, local):
        assert got.shape == (200, 1) and np.array_equal(got, want)


def test_a_bad_parameter_fails_the_sweep_with_its_reason(string):
    with pytest.raises(KeyError, match="obj-99"):
        sprung.sweep(string, [{"obj-1": "setK 0.2"}, {"obj-99": "setK 0.2"}], steps=10, samples=["obj-18"], workers=2)


def test_the_sweep_command_writes_a_file_a_run_and_resumes_a_stopped_sweep(string, sprung_command, tmp_path):
    params = tmp_path / "params.jsonl"
    params.write_text("\n".join(f'{{"obj-1": "setK 0.{i}", "m4": ["dX 0.{i}"]}}' for i in range(1, 6)) + "\n")
    out = tmp_path / "out"
    args = ["sweep", string, params, "--out", out, "--steps", 300, "--sample", "obj-18", "--sample", "m7",
            "--format", "npy", "--workers", 2]
    done = sprung_command(*args)
    assert done.returncode == 0, done.stderr
    names = [f"run-000{i}.npy" for i in range(1, 6)]
    assert sorted(p.name for p in out.glob("run-*")) == names
    first = {name: (out / name).read_bytes() for name in names}
    want = run_one(str(string), {"obj-1": "setK 0.2", "m4": "dX 0.2"}, 300, ["obj-18", "m7"])
    assert np.array_equal(np.load(out / "run-0002.npy"), want)
    import json
    summary = json.loads((out / "summary.json").read_text())
    assert [r["file"] for r in summary["runs"]] == names and summary["steps"] == 300

    # Stopped during run 4 and before run 5: their files absent, the list's
    # last line cut off.
    (out / "run-0004.npy").unlink()
    (out / "run-0005.npy").unlink()
    runs = (out / "runs.jsonl").read_text().splitlines()
    kept = [line for line in runs if '"run": 4' not in line and '"run": 5' not in line]
    (out / "runs.jsonl").write_text("\n".join(kept) + "\n" + '{"run": 5, "fi')
    (out / "summary.json").unlink()
    done = sprung_command(*args)
    assert done.returncode == 0, done.stderr
    assert "5 runs, 3 done before" in done.stderr and "wrote 2 runs" in done.stderr
    assert {name: (out / name).read_bytes() for name in names} == first
    assert (out / "summary.json").exists()


@pytest.mark.parametrize("change,text", [
    (["--steps", 301], "holds a sweep with other settings (steps)"),
    (["--params-line", '{"obj-1": "setK 0.1"}\n[1, 2]\n'], "params.jsonl:2: expected an object of box -> messages"),
    (["--params-line", '{"obj-1": "setK 0.1"}\n{"obj-1": \n'], "params.jsonl:2: not JSON"),
])
def test_the_sweep_command_refuses_what_does_not_fit_and_writes_nothing(string, sprung_command, tmp_path, change, text):
    params = tmp_path / "params.jsonl"
    params.write_text('{"obj-1": "setK 0.1"}\n')
    out = tmp_path / "out"
    base = ["sweep", string, params, "--out", out, "--sample", "obj-18", "--workers", 1]
    assert sprung_command(*base, "--steps", 300).returncode == 0
    before = sorted(p.name for p in out.iterdir())
    if change[0] == "--params-line":
        params.write_text(change[1])
        change = ["--steps", 300]
    done = sprung_command(*base, *change)
    assert done.returncode == 2 and text in done.stderr
    assert sorted(p.name for p in out.iterdir()) == before


def test_a_sweep_run_that_fails_stops_the_command_saying_how_far_it_got(string, sprung_command, tmp_path):
    params = tmp_path / "params.jsonl"
    params.write_text('{"obj-1": "setK 0.1"}\n{"nosuch": "bang"}\n')
    done = sprung_command("sweep", string, params, "--out", tmp_path / "out", "--steps", 10, "--sample", "obj-18",
                          "--workers", 1)
    assert done.returncode == 1
    assert "nosuch: the patch has no box" in done.stderr and "1 of 2 runs are written" in done.stderr
