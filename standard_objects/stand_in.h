// The inert box that stands in, when a run asks for it, for a box sprung
// refuses by design (sound, video, scripts): the inlets and outlets the
// host saved, every message taken and counted, nothing sent.
#pragma once

#include "sprung/kernel.h"

#include <cstdint>

namespace sprung {

// Its class, registered only in a runner that makes stand-ins.
inline constexpr const char* kStandInClass = "stand-in";
int stand_in_main();

// The most inlets or outlets a stand-in is made with.
inline constexpr int kMostStandInPorts = 4096;

// A stand-in with `inlets` (at least 1, as every object has a left inlet)
// and `outlets`, each at most kMostStandInPorts.
t_object_info* make_stand_in(Kernel& kernel, int inlets, int outlets);

// The messages a stand-in has taken.
std::uint64_t swallowed_by(const t_object_info* stand_in);

}  // namespace sprung
