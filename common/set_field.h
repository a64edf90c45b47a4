// A setter handler for any record: "setK" v stores v, rounded to a float, in
// the field K. Register it as (method)set_field<t_record, &t_record::K>.
#pragma once

#include <cstring>

namespace sprung {

template <class Record, float Record::*field>
void set_field(Record* x, double value) {
    float stored = static_cast<float>(value);
    // Byte-wise: in a 2-byte packed record a field after atom arrays may sit
    // off a 4-byte boundary.
    std::memcpy(&(x->*field), &stored, sizeof stored);
}

}  // namespace sprung
