"""Many runs of one patch: one network per set of parameters, in processes
on every core or on a Dask cluster."""

from __future__ import annotations

import multiprocessing
import os
from concurrent.futures import ProcessPoolExecutor, as_completed
from typing import Any, Iterator, List, Mapping, Optional, Sequence, Tuple, Union

import numpy as np

Messages = Union[str, float, int, Sequence[Any]]
Params = Mapping[str, Union[Messages, List[Messages]]]


def _messages(value: Any) -> List[Any]:
    # A list of texts (or of lists) is several messages; one text, number or
    # list of numbers is one.
    if isinstance(value, (list, tuple)) and value and all(isinstance(v, (str, list, tuple)) for v in value):
        return list(value)
    return [value]


def run_one(patch: str, params: Params, steps: int, samples: Sequence[str], every: int = 1,
            plugins: Sequence[str] = (), seed: int = 1) -> np.ndarray:
    """One run of a sweep: loads `patch`, sends each box (id or mass name)
    its messages in the order given, and records `steps` steps."""
    from . import load

    run = load(patch, plugins=plugins, seed=seed, print=lambda line: None)
    for box, value in params.items():
        for message in _messages(value):
            run.send(box, message)
    return run.record(steps, list(samples), every)


def _run_batch(args) -> List[np.ndarray]:
    patch, batch, steps, samples, every, plugins, seed = args
    return [run_one(patch, p, steps, samples, every, plugins, seed) for p in batch]


def _patch_source(patch: Union[str, os.PathLike]) -> str:
    # A path is given to the workers as an absolute path, so that they find
    # it and its abstractions whatever their folder; a JSON text as it is.
    text = os.fspath(patch)
    return text if text.lstrip().startswith("{") else os.path.abspath(text)


def iter_sweep(patch: Union[str, os.PathLike], params: Sequence[Params], steps: int, samples: Sequence[str],
               every: int = 1, workers: Optional[int] = None, client=None, plugins: Sequence[str] = (),
               seed: int = 1, indices: Optional[Sequence[int]] = None) -> Iterator[Tuple[int, np.ndarray]]:
    """The runs of sweep() as they finish: (index in `params`, recording).
    With `indices`, only those runs."""
    source = _patch_source(patch)
    params = list(params)
    plugins = [os.path.abspath(os.fspath(p)) for p in plugins]
    samples = list(samples)
    todo = list(range(len(params))) if indices is None else list(indices)
    if client is not None:
        from distributed import as_completed as finished_on_cluster

        futures = client.map(run_one, [source] * len(todo), [params[i] for i in todo], steps=steps, samples=samples,
                             every=every, plugins=plugins, seed=seed, pure=False)
        index_of = {future.key: i for future, i in zip(futures, todo)}
        for future, result in finished_on_cluster(futures, with_results=True):
            yield index_of[future.key], result
        return
    workers = workers or os.cpu_count() or 1
    if workers == 1 or len(todo) <= 1:
        for i in todo:
            yield i, run_one(source, params[i], steps, samples, every, plugins, seed)
        return
    # A few batches a worker: fewer round trips than one run each, and the
    # load still spread when runs differ in length.
    size = max(1, min(64, len(todo) // (workers * 4)))
    batches = [todo[i:i + size] for i in range(0, len(todo), size)]
    # Spawned rather than forked: the caller may hold threads (a Dask client,
    # a plot) that a fork would copy in whatever state they are.
    context = multiprocessing.get_context("spawn")
    with ProcessPoolExecutor(max_workers=min(workers, len(batches)), mp_context=context) as pool:
        pending = {pool.submit(_run_batch, (source, [params[i] for i in b], steps, samples, every, plugins, seed)): b
                   for b in batches}
        for done in as_completed(pending):
            yield from zip(pending[done], done.result())


def sweep(patch: Union[str, os.PathLike], params: Sequence[Params], steps: int, samples: Sequence[str],
          every: int = 1, workers: Optional[int] = None, client=None, plugins: Sequence[str] = (),
          seed: int = 1) -> List[np.ndarray]:
    """Runs the patch once for each set of parameters and returns the
    recordings (as Run.record makes them) in the order of `params`.

    Each set maps a box (its id, or a mass's name) to the messages sent to it
    after the load: one ("setK 0.2", 0.5, [1, 2]) or a list of texts.
    Runs go to `workers` processes (default: one per core), or, given a
    dask.distributed `client`, to its cluster. The runs are the same either
    way: each is a network of its own, seeded with `seed`."""
    params = list(params)
    results: List[Optional[np.ndarray]] = [None] * len(params)
    for i, result in iter_sweep(patch, params, steps, samples, every, workers, client, plugins, seed):
        results[i] = result
    return results  # type: ignore[return-value]
