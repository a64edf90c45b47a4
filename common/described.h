// A plug-in's description of its class (sprung/class_description.h), made
// the same way by each of this library's plug-ins.
#pragma once

#include "sprung/class_description.h"

namespace sprung {

constexpr sprung_class_description described(sprung_step_phase phase, sprung_shown_as shown, int dimensions = 0,
                                             float (*rest_length)(const void*) = nullptr,
                                             void (*region)(const void*, sprung_region*) = nullptr,
                                             int (*kept_output)(int, unsigned*, unsigned*) = nullptr,
                                             int velocity_outlet = 0) {
    return {SPRUNG_CLASS_DESCRIPTION_VERSION, phase, shown, dimensions, rest_length, region, kept_output,
            velocity_outlet};
}

// Where an object keeps what it last sent: `fields` lists, by outlet from
// the left, the offset of what it keeps and how many atoms (0: one float);
// an offset of 0, the header's, marks an outlet whose output is not kept.
struct KeptField {
    unsigned offset, atoms;
};
template <const KeptField* fields, int count>
int kept_output_of(int outlet, unsigned* offset, unsigned* atoms) {
    if (outlet < 0 || outlet >= count || fields[outlet].offset == 0) return 0;
    *offset = fields[outlet].offset;
    *atoms = fields[outlet].atoms;
    return 1;
}

// A link's rest length, its field L.
template <class Record>
float rest_length_of(const void* record) {
    return static_cast<const Record*>(record)->L;
}

}  // namespace sprung
