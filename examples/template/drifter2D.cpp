// `drifter2D X Y VX VY`: a point of the plane that moves by (VX, VY) at each
// bang and sends "position2D X Y". It describes itself, so that `sprung run
// --steps` bangs it with the masses and the page draws it as one.
#include "host_api.h"
#include "sprung/class_description.h"

namespace {

#pragma pack(push, 2)
struct t_drifter2D {
    t_object header;
    void* out;
    t_atom position[2];
    float X, Y, VX, VY;
};
#pragma pack(pop)

t_class* drifter2D_class;
t_symbol* position2D;

void* drifter2D_new(t_symbol*, double x, double y, double vx, double vy) {
    auto* self = static_cast<t_drifter2D*>(newobject(drifter2D_class));
    self->out = outlet_new(self, nullptr);
    self->X = static_cast<float>(x);
    self->Y = static_cast<float>(y);
    self->VX = static_cast<float>(vx);
    self->VY = static_cast<float>(vy);
    return self;
}

void drifter2D_bang(t_drifter2D* self) {
    self->X += self->VX;
    self->Y += self->VY;
    atom_setfloat(&self->position[0], self->X);
    atom_setfloat(&self->position[1], self->Y);
    outlet_anything(self->out, position2D, 2, self->position);
}

}  // namespace

HOST_EXPORT int main(void) {
    position2D = gensym("position2D");
    setup(&drifter2D_class, reinterpret_cast<creator_fn>(drifter2D_new), nullptr, sizeof(t_drifter2D), nullptr,
          A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, A_DEFFLOAT, 0);
    addbang(reinterpret_cast<method>(drifter2D_bang));
    return 0;
}

// What sprung asks beyond the host operations; another host ignores it.
SPRUNG_DESCRIBE_CLASS {
    static const sprung_class_description description = {
        SPRUNG_CLASS_DESCRIPTION_VERSION, SPRUNG_STEP_MASSES, SPRUNG_SHOWN_AS_MASS, 2, nullptr, nullptr};
    return &description;
}
