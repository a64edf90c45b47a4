// A plug-in with one fault, chosen when it is built, for the tests of how
// the host refuses it: NO_MAIN exports no main, THROWING_MAIN's main throws,
// NEGATIVE_SIZE's setup asks for a record of negative size, and
// BAD_DESCRIPTION describes its class in a version the host does not read.
#include "host_api.h"
#include "sprung/class_description.h"

#include <stdexcept>

#ifdef NO_MAIN
HOST_EXPORT int start(void) { return 0; }
#else
namespace {

t_class* faulty_class;

void* faulty_new() { return newobject(faulty_class); }
void faulty_bang(t_object*) {}

}  // namespace

HOST_EXPORT int main(void) {
#ifdef THROWING_MAIN
    throw std::runtime_error("its licence file is missing");
#endif
#ifdef NEGATIVE_SIZE
    setup(&faulty_class, (creator_fn)faulty_new, nullptr, -8, nullptr, 0);
#else
    setup(&faulty_class, (creator_fn)faulty_new, nullptr, sizeof(t_object), nullptr, 0);
#endif
    addbang((method)faulty_bang);
    return 0;
}
#endif

#ifdef BAD_DESCRIPTION
SPRUNG_DESCRIBE_CLASS {
    static const sprung_class_description description = {99, SPRUNG_STEP_MASSES, SPRUNG_SHOWN_AS_MASS, 2, 0, 0};
    return &description;
}
#endif
