// The run's random generator, for the objects that draw from it (random,
// drunk, decide, expr's random()); seed_random_draws restarts it.
#pragma once

#include <cstdint>

namespace sprung::objects {

uint32_t run_draw();

}  // namespace sprung::objects
