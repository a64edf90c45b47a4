// A setter handler for any record: "setK" v stores v, rounded to a float, in
// the field K. Register it as (method)set_field<t_record, &t_record::K>.
#pragma once

namespace sprung {

template <class Record, float Record::*field>
void set_field(Record* x, double value) {
    x->*field = static_cast<float>(value);
}

}  // namespace sprung
