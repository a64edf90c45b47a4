// A plug-in's description of its class (sprung/class_description.h), made
// the same way by each of this library's plug-ins.
#pragma once

#include "sprung/class_description.h"

namespace sprung {

constexpr sprung_class_description described(sprung_step_phase phase, sprung_shown_as shown, int dimensions = 0,
                                             float (*rest_length)(const void*) = nullptr,
                                             void (*region)(const void*, sprung_region*) = nullptr) {
    return {SPRUNG_CLASS_DESCRIPTION_VERSION, phase, shown, dimensions, rest_length, region};
}

// A link's rest length, its field L.
template <class Record>
float rest_length_of(const void* record) {
    return static_cast<const Record*>(record)->L;
}

}  // namespace sprung
