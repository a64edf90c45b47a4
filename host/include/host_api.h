/* The host operations that every plug-in calls: class registration, message
 * tables, inlets, outlets, symbols, atoms and console lines.
 *
 * A plug-in is a shared library named after its class (body2D.so) whose one
 * export is `main`; the host calls it once after loading the file. */
#ifndef SPRUNG_HOST_API_H
#define SPRUNG_HOST_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define HOST_EXPORT __attribute__((visibility("default")))

/* Atom type tags and argument type codes. */
enum {
    A_NOTHING = 0,
    A_LONG = 1,
    A_FLOAT = 2,
    A_SYM = 3,
    A_DEFLONG = 5,
    A_DEFFLOAT = 6,
    A_DEFSYM = 7,
    A_GIMME = 8
};

typedef struct host_class t_class;
typedef struct host_object_info t_object_info;

/* The object header, first in every record. The fields after it use 2-byte
 * packing so that atom arrays embedded in a record can be sent in place. */
typedef struct object {
    t_class *o_class;
    t_object_info *o_info;
} t_object;

/* A symbol: the unique record of a text, with its bound-object slot. */
typedef struct symbol {
    const char *s_name;
    t_object *s_thing;
} t_symbol;

#pragma pack(push, 2)
/* A 2-byte type tag and a 4-byte word: 6 bytes an atom. A symbol atom
 * carries a 32-bit handle, resolved by atom_getsym. */
typedef struct atom {
    int16_t a_type;
    union {
        float w_float;
        int32_t w_long;
        uint32_t w_sym;
    } a_w;
} t_atom;
#pragma pack(pop)

typedef void *(*creator_fn)();
typedef void (*method)();

/* Registration. Type code lists end with 0. The first type code is an int,
 * as every code after it is passed as one, so that the list can be read from
 * the parameter before it. */
void setup(t_class **slot, creator_fn creator, method destroyer, short size,
           method menu, int type, ...);
void addmess(method handler, const char *name, int type, ...);
void addbang(method handler);
void addfloat(method handler);
void addint(method handler);
void addftx(method handler, short inlet);

/* Objects, inlets and outlets. */
void *newobject(t_class *cls);
void freeobject(void *object_or_inlet);
void *floatin(void *object, short inlet);
void *inlet_new(void *object, const char *message);
/* The host writes the inlet number into the 32-bit slot while a message
 * from the proxy is handled. */
void *proxy_new(void *object, long inlet, int32_t *inlet_slot);
long proxy_getinlet(t_object *object);
void *outlet_new(void *object, const char *type);

/* Sends: connected handlers run before the call returns; the atoms are read
 * during the call only. */
void outlet_bang(void *outlet);
void outlet_float(void *outlet, double value);
void outlet_int(void *outlet, long value);
void outlet_list(void *outlet, t_symbol *message, short argc, t_atom *argv);
void outlet_anything(void *outlet, t_symbol *message, short argc, t_atom *argv);

/* Clocks: a clock calls its method with its object when the logical time it
 * is set for comes (times in milliseconds; a negative delay counts as 0).
 * Setting a set clock moves it. freeobject frees a clock. */
typedef struct host_clock t_clock;
t_clock *clock_new(void *object, method fn);
void clock_delay(t_clock *clock, long ms);
void clock_fdelay(t_clock *clock, double ms);
void clock_unset(t_clock *clock);
/* Non-zero while a clock's method runs, and whatever it sends: the message
 * at hand comes from the scheduler rather than from the load, a click or a
 * step. */
long in_scheduler(void);
/* The logical time, in whole milliseconds and as a double. */
long gettime(void);
void clock_getftime(double *time);

/* Names: a message sent to a name reaches the object in the name's s_thing
 * slot and every receiver added to the name. A receiver's handler gets
 * (receiver, message, count, atoms). */
void receiver_add(t_symbol *name, t_object *receiver, method handler);
void receiver_remove(t_symbol *name, t_object *receiver);
void name_send(t_symbol *name, t_symbol *message, short argc, t_atom *argv);

/* Symbols and atoms. */
t_symbol *gensym(const char *text);
t_symbol *atom_getsym(const t_atom *atom);
void atom_setsym(t_atom *atom, t_symbol *symbol);
/* A number atom read: an int atom by its value, a float atom as it is, a
 * symbol atom as 0. */
long atom_getlong(const t_atom *atom);
/* The number accessors that a step calls most are a few loads or stores
 * each, defined here so that they are written in place where called. The
 * library keeps an exported copy of each, for callers that reach them by
 * address. */
inline double atom_getfloat(const t_atom *atom) {
    if (atom->a_type == A_FLOAT) return atom->a_w.w_float;
    return atom->a_type == A_LONG ? (double)atom->a_w.w_long : 0.0;
}
inline void atom_setfloat(t_atom *atom, double value) {
    atom->a_type = A_FLOAT;
    atom->a_w.w_float = (float)value;
}
inline void atom_setlong(t_atom *atom, long value) {
    atom->a_type = A_LONG;
    atom->a_w.w_long = (int32_t)value;
}

/* Files that a patch names (a coll's, a seq's): `name` is looked for in the
 * patch's folder, then in each folder of the search path (--path), and only
 * there: no "..", absolute path or link leads out of them, it must be a
 * regular file of at most 64 MiB, and a name with a control character is
 * refused. Returns the whole file, NUL-terminated, with its length in *size;
 * the caller frees it with namedfile_free. NULL when it cannot be read, with
 * why (a phrase such as "there is no such file") in *problem, valid until the
 * next call. */
char *namedfile_read(const char *name, long *size, const char **problem);
void namedfile_free(char *text);

/* Console lines. `error` keeps its host name in source but links under its
 * own symbol, so that it never resolves to the C library's error(3). */
void post(const char *format, ...);
void error(const char *format, ...) __asm__("host_error");

#ifdef __cplusplus
}
#endif

#endif
