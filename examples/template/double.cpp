// `double`: sends twice each float it gets.
#include "host_api.h"

namespace {

// The host calls main to register the class, double_new gives each object its one float outlet,
// and double_float answers through it at once, keeping nothing between messages.
struct t_double {
    // Stays first, since the host handles the object through this header.
    t_object header;
    void* out;
};

t_class* double_class;

void* double_new() {
    auto* self = static_cast<t_double*>(newobject(double_class));
    self->out = outlet_new(self, "float");
    return self;
}

void double_float(t_double* self, double value) { outlet_float(self->out, 2 * value); }

}  // namespace

HOST_EXPORT int main(void) {
    setup(&double_class, reinterpret_cast<creator_fn>(double_new), nullptr, sizeof(t_double), nullptr, 0);
    addfloat(reinterpret_cast<method>(double_float));
    return 0;
}
