/* What a plug-in may tell sprung about its class beyond what the host
 * operations register: where a run by steps bangs its objects, and what the
 * view draws of them. A plug-in declares it with SPRUNG_DESCRIBE_CLASS, a
 * second export beside `main` that a host other than sprung never looks
 * for, so that the plug-in builds and loads there unchanged. Plain C that
 * needs nothing of sprung's host library: a plug-in built for another host
 * takes this one header along.
 *
 *     static float rest_length(const void* record) { return ((const t_mylink*)record)->L; }
 *
 *     SPRUNG_DESCRIBE_CLASS {
 *         static const sprung_class_description description = {
 *             SPRUNG_CLASS_DESCRIPTION_VERSION, SPRUNG_STEP_LINKS, SPRUNG_SHOWN_AS_LINK, 0, rest_length, 0};
 *         return &description;
 *     }
 */
#ifndef SPRUNG_CLASS_DESCRIPTION_H
#define SPRUNG_CLASS_DESCRIPTION_H

#define SPRUNG_CLASS_DESCRIPTION_VERSION 1

/* Where `sprung run --steps` bangs the class's objects in each step: every
 * link first, then every pusher, then every mass, then every gauge, each
 * phase in file order. Objects of a class not stepped only answer what
 * reaches them. */
enum sprung_step_phase {
    SPRUNG_NOT_STEPPED = 0,
    SPRUNG_STEP_LINKS = 1,
    SPRUNG_STEP_PUSHERS = 2,
    SPRUNG_STEP_MASSES = 3,
    SPRUNG_STEP_GAUGES = 4
};

/* What the view draws of an object of the class.
 * - A mass is a dot at the position it sends: a float on its left outlet
 *   with 1 dimension, "position2D" X Y or "position3D" X Y Z with 2 or 3.
 * - A link is a line between the two masses whose positions reach its
 *   inlets along the cords, shaded by its strain against its rest length.
 * - A pusher is drawn as the interactor message it last sent describes
 *   ("interactor_circle_2D", ...).
 * - A probe is its region, read from its record at every frame, filled
 *   while its left outlet's last float was other than 0.
 * Any class that describes itself ends the view's walk along the cords
 * from a link to its masses. */
enum sprung_shown_as {
    SPRUNG_NOT_SHOWN = 0,
    SPRUNG_SHOWN_AS_MASS = 1,
    SPRUNG_SHOWN_AS_LINK = 2,
    SPRUNG_SHOWN_AS_PUSHER = 3,
    SPRUNG_SHOWN_AS_PROBE = 4
};

/* A probe's region: its kind, and its numbers in the order listed.
 * - SPRUNG_RING_2D: X Y Rmin Rmax
 * - SPRUNG_STRIP_2D: X1 Y1 X2 Y2 depth, then 1 for a bar (bounded by its
 *   ends) or 0 for a wall (a whole line)
 * - SPRUNG_BOX: Xmin Ymin Zmin Xmax Ymax Zmax, then its dimensions (2 or 3)
 * - SPRUNG_SHELL_3D: X Y Z Rmin Rmax
 * - SPRUNG_SLAB_3D: normal X Y Z, point X Y Z, depth
 * - SPRUNG_PAD_3D: normal X Y Z, centre X Y Z, Rmin Rmax depth
 * - SPRUNG_TUBE_3D: axis X Y Z, point X Y Z, Rmin Rmax Pmin Pmax */
enum sprung_region_kind {
    SPRUNG_NO_REGION = 0,
    SPRUNG_RING_2D = 1,
    SPRUNG_STRIP_2D = 2,
    SPRUNG_BOX = 3,
    SPRUNG_SHELL_3D = 4,
    SPRUNG_SLAB_3D = 5,
    SPRUNG_PAD_3D = 6,
    SPRUNG_TUBE_3D = 7
};

#define SPRUNG_REGION_NUMBERS 10

typedef struct sprung_region {
    int kind; /* enum sprung_region_kind */
    float numbers[SPRUNG_REGION_NUMBERS];
} sprung_region;

typedef struct sprung_class_description {
    int version;    /* SPRUNG_CLASS_DESCRIPTION_VERSION */
    int step_phase; /* enum sprung_step_phase */
    int shown_as;   /* enum sprung_shown_as */
    int dimensions; /* a mass's: 1, 2 or 3 */
    /* A link's rest length, read from its record; null: 0. */
    float (*rest_length)(const void* record);
    /* A probe's region, read from its record into `region`. */
    void (*region)(const void* record, sprung_region* region);
    /* Where the object keeps what it last sent on `outlet`, so that a
     * program embedding the runner reads it without watching every send:
     * sets *offset (bytes into the record) and *atoms (the atoms kept there,
     * or 0 for one float) and returns 1; returns 0 for an outlet whose last
     * output is not kept. Null: nothing is kept. */
    int (*kept_output)(int outlet, unsigned* offset, unsigned* atoms);
    /* A mass's outlet that sends its velocity (its position leaves outlet
     * 0), read through kept_output. */
    int velocity_outlet;
} sprung_class_description;

/* The export's name, which sprung looks for in a plug-in after its main. */
#define SPRUNG_CLASS_DESCRIPTION_EXPORT "sprung_describe_class"

#ifdef __cplusplus
#define SPRUNG_DESCRIPTION_LINKAGE extern "C"
#else
#define SPRUNG_DESCRIPTION_LINKAGE
#endif

/* Begins the definition of the export: a function that returns the
 * class's description, which lives as long as the plug-in. */
#define SPRUNG_DESCRIBE_CLASS \
    SPRUNG_DESCRIPTION_LINKAGE __attribute__((visibility("default"))) const sprung_class_description* sprung_describe_class(void)

#endif
