// The seed generator of a mass plug-in and the random source of each mass.
//
// Each plug-in keeps its own generator state in a variable of internal
// linkage (never an inline or extern one, which loaded plug-ins would share),
// starting at kSeedStart; every new mass takes one next_seed() as its seed.
#pragma once

#include <cmath>
#include <cstdint>

namespace sprung {

inline constexpr uint32_t kSeedStart = 1489853723u;

// Advances the generator state and returns the new mass's seed.
inline uint32_t next_seed(uint32_t& state) {
    state = state * 435898247u + 938284287u;
    return state & 0x7FFFFFFFu;
}

// One draw of a mass's random source: a value from -1 up to but excluding 1,
// a whole multiple of 0.000001.
inline double draw_uniform(uint32_t& seed) {
    seed = seed * 472940017u + 832416023u;
    double k = std::floor(seed * 0.0004656612873077392578125);
    if (k > 1999999) k = 1999999;
    return (k - 1000000) * 0.000001;
}

}  // namespace sprung
