// Steps per second of a string of masses and links, through the kernel as a
// patch drives it.
#include "sprung/kernel.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

static void BM_StringStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    sprung::Kernel kernel({SPRUNG_PLUGIN_DIR});
    std::vector<t_object_info*> masses, links;
    for (int i = 0; i < n; ++i) masses.push_back(kernel.create("mass m" + std::to_string(i) + " 1 " + std::to_string(i)));
    // A string of n masses has n - 1 links, and each link is wired both ways: mass outlets feed
    // its two inlets, and its two outlets feed the same masses.
    for (int i = 0; i + 1 < n; ++i) {
        t_object_info* link = kernel.create("link 1. 0.1 0.01");
        kernel.connect(masses[i], 0, link, 0);
        kernel.connect(masses[i + 1], 0, link, 1);
        kernel.connect(link, 0, masses[i], 0);
        kernel.connect(link, 1, masses[i + 1], 0);
        links.push_back(link);
    }
    for (auto _ : state) {
        // The links are banged before the masses, so a mass steps after its links have run.
        for (t_object_info* link : links) kernel.send_bang(link, 0);
        for (t_object_info* mass : masses) kernel.send_bang(mass, 0);
    }
    // One pass bangs n masses and n - 1 links, so 19 objects for n = 10.
    state.SetItemsProcessed(state.iterations() * (2 * n - 1));
    state.SetLabel("items = objects banged");
}
BENCHMARK(BM_StringStep)->Arg(10)->Arg(1000);

BENCHMARK_MAIN();
