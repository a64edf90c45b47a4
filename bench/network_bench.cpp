// Steps of networks built by the generator, loaded and stepped by the runner
// as `sprung run --steps` does with nothing to record; and the plain-array
// reference of the planar grid. Items are mass-steps. And the loading of a
// string from its patch file, undone each time; items are masses.
#include "grid_reference.h"
#include "networks.h"
#include "sprung/runner.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

void run_steps(benchmark::State& state, const std::string& patch, long masses, bool stand_ins = false) {
    sprung::RunnerOptions options{sprung::default_plugin_dirs(), {}, 1000};
    options.stand_ins = stand_ins;
    auto runner = sprung::Runner::from_text(patch, "generated", std::move(options));
    runner->load();
    runner->step();
    for (auto _ : state) runner->step();
    if (runner->failed()) state.SkipWithError("the run failed");
    state.SetItemsProcessed(state.iterations() * masses);
}

void BM_StringStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    run_steps(state, sprung::networks::string_network(n), n);
}
BENCHMARK(BM_StringStep)->Arg(100)->Arg(1000)->Arg(100000);

// The same steps read by an embedding program after each one: every mass's
// position and velocity from the masses' records, or what one mass last
// sent on its position outlet, watched.
void BM_StringStepReadingMasses(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto runner = sprung::Runner::from_text(sprung::networks::string_network(n), "generated",
                                            {sprung::default_plugin_dirs(), {}, 1000});
    runner->load();
    sprung::MassStates masses;
    runner->read_masses(masses);
    for (auto _ : state) {
        runner->step();
        runner->read_masses(masses);
        benchmark::DoNotOptimize(masses.positions1.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StringStepReadingMasses)->Arg(100)->Arg(1000);

void BM_StringStepWatchingAMass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto runner = sprung::Runner::from_text(sprung::networks::string_network(n), "generated",
                                            {sprung::default_plugin_dirs(), {}, 1000});
    runner->load();
    const sprung::LatestOutput& out = runner->latest_output(static_cast<std::size_t>(runner->find_box("obj-" + std::to_string(n + 2 + n / 2))));
    runner->step();
    double sum = 0;
    for (auto _ : state) {
        runner->step();
        sum += out.value();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StringStepWatchingAMass)->Arg(100)->Arg(1000);
// The same with each mass's position also into a stand-in: what a stand-in
// costs a step is the one delivery into it.
void BM_SoundingStringStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    run_steps(state, sprung::networks::sounding_string_network(n), n, true);
}
BENCHMARK(BM_SoundingStringStep)->Arg(1000);

void BM_StringLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("sprung_load_bench_" + std::to_string(getpid()) + ".maxpat");
    std::ofstream(file) << sprung::networks::string_network(n);
    for (auto _ : state) {
        sprung::Runner runner(file, {sprung::default_plugin_dirs(), {}, 1000});
        benchmark::DoNotOptimize(&runner.boxes());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StringLoad)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GridStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    run_steps(state, sprung::networks::grid_network(n, n), static_cast<long>(n) * n);
}
BENCHMARK(BM_GridStep)->Arg(32)->Arg(100);

void BM_LatticeStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    run_steps(state, sprung::networks::lattice_network(n, n, n), static_cast<long>(n) * n * n);
}
BENCHMARK(BM_LatticeStep)->Arg(10)->Arg(22);

void BM_PlainGridStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    sprung::bench::GridReference grid(n, n);
    grid.step();
    for (auto _ : state) {
        grid.step();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(grid.x(0));
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_PlainGridStep)->Arg(32)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
