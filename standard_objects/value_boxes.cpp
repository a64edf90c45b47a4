// Boxes that hold a choice or a table, as value holders: umenu (ubumenu,
// and tab, whose items are its tabs), radiogroup, matrixctrl and function. Their contents come from the saved
// settings of the box (items, size, rows and columns, breakpoints) or from
// messages; `set` stores without output.
#include "standard_objects/classes.h"
#include "standard_objects/initial_value.h"
#include "standard_objects/object_tools.h"

#include "sprung/kernel.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sprung::objects {
namespace {

#pragma pack(push, 2)
// umenu: items, each a run of atoms, and the chosen one.
struct t_umenu {
    // The pointer from newobject is cast straight to this struct, and the methods receive that
    // same pointer, so the header must stay the first field. The same goes for the other boxes
    // below.
    t_object header;
    void* index_outlet;
    void* item_outlet;
    void* reply_outlet;
    t_atom* atoms;  // every item's atoms, one after another
    // Holds count + 1 entries, the last one being the end of `atoms`, so a length is a plain
    // difference and an empty item is two equal entries. Items `a b` and `c` give atoms a b c and
    // starts 0 2 3.
    long* starts;   // item i is atoms[starts[i]] … atoms[starts[i + 1]]
    int32_t count;
    // From 0 to count - 1 while there are items, and 0 when there are none; umenu_bang indexes
    // with it unchecked, so whatever changes count must clamp it again.
    int32_t chosen;
    InitialValue initial;
};

// radiogroup: one chosen button (-1 none), or check boxes as bits.
struct t_radiogroup {
    t_object header;
    void* outlet;
    // Bit i stands for box i. Bits at or above size are kept clear, so boxes that a smaller size
    // removed do not come back checked when the size grows.
    uint64_t checked;
    int32_t chosen;
    int32_t size;
    int32_t check_boxes;  // itemtype 1
    int32_t flag_mode;    // numbers are bit masks
};

// matrixctrl: columns × rows cells, by row.
struct t_matrixctrl {
    t_object header;
    void* cell_outlet;
    void* reply_outlet;
    // Owned by the box. The cell at column c, row r is cells[r * columns + c], so a new column
    // count moves nearly every cell and needs a new array.
    int32_t* cells;
    int32_t columns;
    int32_t rows;
};

struct Breakpoint {
    double x;
    double y;
};

// function: breakpoints sorted by x.
struct t_function {
    t_object header;
    void* value_outlet;
    void* ramp_outlet;
    void* dump_outlet;
    void* mouse_outlet;  // changes made with the mouse: never sent headless
    // Owned by the box, null until the first point arrives. Only the first count entries are
    // meaningful; the rest, up to capacity, is spare room.
    Breakpoint* points;
    int32_t count;
    int32_t capacity;
};
#pragma pack(pop)

t_class* umenu_class;
t_class* ubumenu_class;
t_class* tab_class;
t_class* radiogroup_class;
t_class* matrixctrl_class;
t_class* function_class;
// Set by umenu_main before a menu can exist. Symbols from gensym are unique per text, so comparing
// pointers is enough to find the commas.
t_symbol* comma_symbol;
t_symbol* count_symbol;

// One bit per box in the 64-bit `checked`, and the length of the array that radiogroup_bang fills
// on the stack. A higher limit would break both.
constexpr int32_t kMostRadioButtons = 64;
constexpr int32_t kMostMatrixCells = 1 << 16;

// ---- umenu

template <t_class** Slot>
void* umenu_new() {
    // A creator is not told which class it is making, so each class has its own instance of this
    // template, bound to its class slot. The fields left unset, such as count and chosen, are
    // expected to come from newobject as zero.
    auto* x = static_cast<t_umenu*>(newobject(*Slot));
    // Outlets are placed from right to left as they are created, so the index outlet, made last,
    // is the leftmost.
    x->reply_outlet = outlet_new(x, nullptr);
    x->item_outlet = outlet_new(x, nullptr);
    x->index_outlet = outlet_new(x, "int");
    // Even an empty menu needs the closing entry: umenu_splice reads starts[count] to learn how
    // many atoms there are.
    x->starts = new long[1]{0};
    x->atoms = new t_atom[0];
    return x;
}

void umenu_free(t_umenu* x) {
    delete[] x->atoms;
    delete[] x->starts;
}

long item_length(const t_umenu* x, long item) { return x->starts[item + 1] - x->starts[item]; }

// Replaces items [from, to) with `added`, whose items are separated by
// comma atoms.
void umenu_splice(t_umenu* x, long from, long to, long argc, const t_atom* argv) {
    // No atoms means no new item, which is how delete and clear use this method. Otherwise there
    // is one item more than there are commas: `a b , c` makes two.
    long added = argc == 0 ? 0 : 1;
    for (long i = 0; i < argc; ++i) added += argv[i].a_type == A_SYM && atom_getsym(&argv[i]) == comma_symbol;
    // Atoms that survive, found from the offsets: everything up to the closing entry, less the
    // span that [from, to) covers.
    long kept_atoms = x->starts[x->count] - (x->starts[to] - x->starts[from]);
    long count = x->count - (to - from) + added;
    // Commas are counted in argc but not stored, so this may be slightly larger than needed. The
    // closing entry of starts, not the size of the array, says where the atoms end.
    auto* atoms = new t_atom[kept_atoms + argc];
    auto* starts = new long[count + 1];
    long atom = 0, item = 0;
    // Offsets are written afresh from the running `atom`, because items after the splice move by
    // however many atoms were added or removed.
    auto copy_items = [&](long first, long last) {
        for (long i = first; i < last; ++i) {
            starts[item++] = atom;
            for (long a = x->starts[i]; a < x->starts[i + 1]; ++a) atoms[atom++] = x->atoms[a];
        }
    };
    copy_items(0, from);
    // The first new item has no comma before it, so its start is written here; each comma then
    // starts the next. Two commas in a row therefore leave an empty item between them.
    if (added > 0) starts[item++] = atom;
    for (long i = 0; i < argc; ++i) {
        if (argv[i].a_type == A_SYM && atom_getsym(&argv[i]) == comma_symbol)
            starts[item++] = atom;
        else
            atoms[atom++] = argv[i];
    }
    copy_items(to, x->count);
    // `item` has reached count by now, so this fills the closing entry. Appending `c d` to `a b`
    // gives starts 0 2 4.
    starts[item] = atom;
    // The old arrays are released only here, since copy_items reads from them until the last item
    // is copied.
    delete[] x->atoms;
    delete[] x->starts;
    x->atoms = atoms;
    x->starts = starts;
    x->count = static_cast<int32_t>(count);
    // The choice is kept as an index, not tied to its item: with 3 chosen, cutting the menu to two
    // items leaves 1. The cast makes a temporary, because std::clamp takes references and a field
    // of a packed struct may not be aligned for one.
    x->chosen = std::clamp(static_cast<int32_t>(x->chosen), 0, std::max(x->count - 1, 0));
}

// The item's text, then its index.
void umenu_bang(t_umenu* x) {
    if (x->count == 0) return;
    send_items(x->item_outlet, item_length(x, x->chosen), x->atoms + x->starts[x->chosen]);
    outlet_int(x->index_outlet, x->chosen);
}

// An index beyond the items chooses the nearest one.
void umenu_set(t_umenu* x, double index) {
    // With no items the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; hence the test.
    if (x->count > 0) x->chosen = std::clamp(to_int(index), 0, x->count - 1);
}

void umenu_float(t_umenu* x, double index) {
    umenu_set(x, index);
    umenu_bang(x);
}

// The item whose text this is, or -1.
long umenu_find(const t_umenu* x, t_symbol* text) {
    for (long i = 0; i < x->count; ++i) {
        const t_atom& first = x->atoms[x->starts[i]];
        // A one-symbol item is settled by comparing pointers, without building a string. Other
        // items, including single numbers, are joined with one space between atoms and compared as
        // text.
        if (item_length(x, i) == 1 && first.a_type == A_SYM) {
            if (atom_getsym(&first) == text) return i;
            continue;
        }
        std::string item;
        for (long a = x->starts[i]; a < x->starts[i + 1]; ++a) item += (item.empty() ? "" : " ") + atom_text(x->atoms[a]);
        if (item == text->s_name) return i;
    }
    return -1;
}

void umenu_setsymbol(t_umenu* x, t_symbol* text) {
    long found = umenu_find(x, text);
    // Text that matches no item leaves the choice as it was.
    if (found >= 0) x->chosen = static_cast<int32_t>(found);
}

void umenu_symbol(t_umenu* x, t_symbol* text) {
    long found = umenu_find(x, text);
    // Goes through umenu_float, so a match sends the same output as its index would; without a
    // match nothing is sent.
    if (found >= 0) umenu_float(x, static_cast<double>(found));
}

void umenu_items(t_umenu* x, t_symbol*, long argc, t_atom* argv) { umenu_splice(x, 0, x->count, argc, argv); }
void umenu_append(t_umenu* x, t_symbol*, long argc, t_atom* argv) {
    umenu_splice(x, x->count, x->count, argc, argv);
}

void umenu_insert(t_umenu* x, t_symbol*, long argc, t_atom* argv) {
    if (argc < 2) return error("umenu: insert takes an index and the item");
    // An index below 0 inserts at the front and one beyond the end appends: in a menu of 4 items,
    // 9 becomes 4. Commas in the rest make several items here too.
    long at = std::clamp(atom_getlong(argv), 0L, static_cast<long>(x->count));
    umenu_splice(x, at, at, argc - 1, argv + 1);
}

void umenu_delete(t_umenu* x, t_symbol*, long argc, t_atom* argv) {
    // Highest index first, so the others keep their place.
    ScratchAtoms sorted(argc);
    std::copy(argv, argv + argc, sorted.data());
    std::sort(sorted.data(), sorted.data() + argc,
              [](const t_atom& a, const t_atom& b) { return atom_getlong(&a) > atom_getlong(&b); });
    for (long i = 0; i < argc; ++i) {
        long at = atom_getlong(&sorted.data()[i]);
        // The bounds are tested against the current count, which shrinks with each removal; an
        // index outside it is passed over.
        if (at >= 0 && at < x->count) umenu_splice(x, at, at + 1, 0, nullptr);
    }
}

void umenu_clear(t_umenu* x) { umenu_splice(x, 0, x->count, 0, nullptr); }

void umenu_count(t_umenu* x) {
    t_atom count;
    atom_setlong(&count, x->count);
    outlet_anything(x->reply_outlet, count_symbol, 1, &count);
}

// Check marks and disabled items only show in the menu.
void umenu_display_only(t_umenu*, t_symbol*, long, t_atom*) {}

template <t_class** Slot>
int umenu_main() {
    // Each of the menu classes runs this and stores the same two symbols again, which changes
    // nothing.
    comma_symbol = gensym(",");
    count_symbol = gensym("count");
    // The add calls that follow name no class: they apply to the one just set up, so setup has to
    // come first.
    setup(Slot, (creator_fn)umenu_new<Slot>, (method)umenu_free, sizeof(t_umenu), nullptr, 0);
    addbang((method)umenu_bang);
    addfloat((method)umenu_float);
    addmess((method)umenu_set, "set", A_DEFFLOAT, 0);
    addmess((method)umenu_symbol, "symbol", A_DEFSYM, 0);
    addmess((method)umenu_setsymbol, "setsymbol", A_DEFSYM, 0);
    addmess((method)umenu_items, "items", A_GIMME, 0);
    addmess((method)umenu_items, "tabs", A_GIMME, 0);
    addmess((method)umenu_append, "append", A_GIMME, 0);
    addmess((method)umenu_insert, "insert", A_GIMME, 0);
    addmess((method)umenu_delete, "delete", A_GIMME, 0);
    addmess((method)umenu_clear, "clear", 0);
    addmess((method)umenu_count, "count", 0);
    for (const char* name : {"checkitem", "enableitem", "clearchecks"})
        addmess((method)umenu_display_only, name, A_GIMME, 0);
    add_initial_value_messages<t_umenu, &t_umenu::initial, umenu_float>();
    return 0;
}

// ---- radiogroup

void* radiogroup_new() {
    auto* x = static_cast<t_radiogroup*>(newobject(radiogroup_class));
    x->outlet = outlet_new(x, nullptr);
    x->size = 2;
    return x;
}

// Size 3 gives (1 << 3) - 1 = 7. Size 64 is handled apart because shifting a 64-bit value by 64 is
// undefined.
uint64_t all_boxes(const t_radiogroup* x) { return x->size >= 64 ? ~uint64_t{0} : (uint64_t{1} << x->size) - 1; }

// Radio buttons send the chosen index (a mask of one bit in flag mode);
// check boxes a 0/1 per box (their mask in flag mode).
void radiogroup_bang(t_radiogroup* x) {
    if (!x->check_boxes) {
        if (!x->flag_mode) return outlet_int(x->outlet, x->chosen);
        // Choice 3 goes out as 8, and no choice as 0, since shifting by -1 is undefined.
        return outlet_int(x->outlet, x->chosen < 0 ? 0 : static_cast<long>(uint64_t{1} << x->chosen));
    }
    if (x->flag_mode) return outlet_int(x->outlet, static_cast<long>(x->checked));
    t_atom boxes[kMostRadioButtons];
    // Box 0 is the lowest bit and comes first: checked 5 with size 4 sends 1 0 1 0. The array is
    // long enough because radiogroup_size never allows more than 64 boxes.
    for (long i = 0; i < x->size; ++i) atom_setlong(&boxes[i], (x->checked >> i) & 1);
    send_items(x->outlet, x->size, boxes);
}

void radiogroup_set(t_radiogroup* x, double value) {
    int32_t number = to_int(value);
    if (x->check_boxes) {
        // A single number means something to check boxes only in flag mode; otherwise it is
        // ignored here. Going through uint32_t stops a negative number from spreading its sign
        // into the upper half, so a number reaches only the first 32 boxes.
        if (x->flag_mode) x->checked = static_cast<uint64_t>(static_cast<uint32_t>(number)) & all_boxes(x);
        return;
    }
    // The lowest set bit wins: 12, binary 1100, chooses button 2. Zero is taken out first because
    // __builtin_ctz is undefined for it, and it means no choice.
    if (x->flag_mode) number = number == 0 ? -1 : __builtin_ctz(static_cast<uint32_t>(number));
    x->chosen = number < 0 ? -1 : std::min(number, x->size - 1);
}

void radiogroup_float(t_radiogroup* x, double value) {
    radiogroup_set(x, value);
    radiogroup_bang(x);
}

void radiogroup_list(t_radiogroup* x, t_symbol*, long argc, t_atom* argv) {
    if (!x->check_boxes) {
        // Radio buttons use only the first item of a list, and an empty list does nothing.
        if (argc > 0) radiogroup_float(x, atom_getfloat(argv));
        return;
    }
    // All boxes start unchecked, so a list shorter than the boxes leaves the remaining ones off: 1
    // 0 1 on five boxes gives the mask 5.
    x->checked = 0;
    for (long i = 0; i < std::min<long>(argc, x->size); ++i)
        if (atom_getfloat(&argv[i]) != 0) x->checked |= uint64_t{1} << i;
    radiogroup_bang(x);
}

void radiogroup_size(t_radiogroup* x, long size) {
    x->size = static_cast<int32_t>(std::clamp(size, 1L, static_cast<long>(kMostRadioButtons)));
    x->checked &= all_boxes(x);
    // Only the upper end needs a limit, and -1 for no choice passes through unchanged. Shrinking
    // from 5 buttons to 3 turns choice 4 into 2.
    x->chosen = std::min(static_cast<int32_t>(x->chosen), x->size - 1);
}
// Switching the type leaves both `checked` and `chosen` alone, so each kind of button finds its
// own state again.
void radiogroup_itemtype(t_radiogroup* x, long type) { x->check_boxes = type == 1; }
void radiogroup_flagmode(t_radiogroup* x, long on) { x->flag_mode = on != 0; }

int radiogroup_main() {
    setup(&radiogroup_class, (creator_fn)radiogroup_new, nullptr, sizeof(t_radiogroup), nullptr, 0);
    addbang((method)radiogroup_bang);
    addfloat((method)radiogroup_float);
    addmess((method)radiogroup_list, "list", A_GIMME, 0);
    addmess((method)radiogroup_set, "set", A_DEFFLOAT, 0);
    addmess((method)radiogroup_size, "size", A_DEFLONG, 0);
    addmess((method)radiogroup_itemtype, "itemtype", A_DEFLONG, 0);
    addmess((method)radiogroup_flagmode, "flagmode", A_DEFLONG, 0);
    return 0;
}

// ---- matrixctrl

void* matrixctrl_new() {
    auto* x = static_cast<t_matrixctrl*>(newobject(matrixctrl_class));
    x->reply_outlet = outlet_new(x, nullptr);
    x->cell_outlet = outlet_new(x, nullptr);
    x->columns = 8;
    x->rows = 4;
    // The trailing parentheses set the cells to zero. The array must match the columns and rows
    // set just above, as nothing else records its length.
    x->cells = new int32_t[8 * 4]();
    return x;
}

void matrixctrl_free(t_matrixctrl* x) { delete[] x->cells; }

void matrixctrl_send_cell(t_matrixctrl* x, long column, long row) {
    t_atom cell[3];
    atom_setlong(&cell[0], column);
    atom_setlong(&cell[1], row);
    // Nothing is checked here; callers pass a column and row inside the grid. In 8 columns, column
    // 3 of row 2 is cells[19].
    atom_setlong(&cell[2], x->cells[row * x->columns + column]);
    outlet_list(x->cell_outlet, symbols().list, 3, cell);
}

// `column row value`: the cell, if it is in the grid; true when it is.
bool matrixctrl_store(t_matrixctrl* x, long argc, t_atom* argv) {
    if (argc < 3) {
        error("matrixctrl: a cell is set by column, row and value");
        return false;
    }
    long column = atom_getlong(&argv[0]), row = atom_getlong(&argv[1]);
    // A cell outside the grid is dropped without an error, unlike a list that is too short.
    // Checking the column too keeps column 8 of an 8-column row from landing in the next row.
    if (column < 0 || column >= x->columns || row < 0 || row >= x->rows) return false;
    x->cells[row * x->columns + column] = to_int(atom_getfloat(&argv[2]));
    return true;
}

void matrixctrl_list(t_matrixctrl* x, t_symbol*, long argc, t_atom* argv) {
    // The cell is read back from the grid, so the value sent is the stored integer and not the
    // number that came in.
    if (matrixctrl_store(x, argc, argv)) matrixctrl_send_cell(x, atom_getlong(&argv[0]), atom_getlong(&argv[1]));
}

void matrixctrl_set(t_matrixctrl* x, t_symbol*, long argc, t_atom* argv) { matrixctrl_store(x, argc, argv); }
void matrixctrl_clear(t_matrixctrl* x) { std::fill(x->cells, x->cells + x->columns * x->rows, 0); }

// Every cell, row by row, as `column row value`.
void matrixctrl_dump(t_matrixctrl* x) {
    for (long row = 0; row < x->rows; ++row)
        for (long column = 0; column < x->columns; ++column) matrixctrl_send_cell(x, column, row);
}

// The values of one row or column, out of the right outlet.
void matrixctrl_send_line(t_matrixctrl* x, long index, bool is_row) {
    long length = is_row ? x->columns : x->rows;
    if (index < 0 || index >= (is_row ? x->rows : x->columns)) return;
    ScratchAtoms values(length);
    // A row is consecutive cells, while a column steps by the column count: column 2 of an 8 by 4
    // grid is cells 2, 10, 18 and 26.
    for (long i = 0; i < length; ++i)
        atom_setlong(&values.data()[i], is_row ? x->cells[index * x->columns + i] : x->cells[i * x->columns + index]);
    send_items(x->reply_outlet, length, values.data());
}
void matrixctrl_getrow(t_matrixctrl* x, long row) { matrixctrl_send_line(x, row, true); }
void matrixctrl_getcolumn(t_matrixctrl* x, long column) { matrixctrl_send_line(x, column, false); }

// A new grid keeps the cells that are in both.
void matrixctrl_resize(t_matrixctrl* x, long columns, long rows) {
    columns = std::clamp(columns, 1L, 1024L);
    // The limit on rows depends on the columns already clamped: 1024 columns allow 64 rows, 8
    // allow 8192. More columns can thus cost rows, since the column count is honoured first.
    rows = std::clamp(rows, 1L, std::max(1L, kMostMatrixCells / columns));
    auto* cells = new int32_t[columns * rows]();
    for (long row = 0; row < std::min<long>(rows, x->rows); ++row)
        for (long column = 0; column < std::min<long>(columns, x->columns); ++column)
            cells[row * columns + column] = x->cells[row * x->columns + column];
    delete[] x->cells;
    x->cells = cells;
    x->columns = static_cast<int32_t>(columns);
    x->rows = static_cast<int32_t>(rows);
}
void matrixctrl_columns(t_matrixctrl* x, long columns) { matrixctrl_resize(x, columns, x->rows); }
void matrixctrl_rows(t_matrixctrl* x, long rows) { matrixctrl_resize(x, x->columns, rows); }

int matrixctrl_main() {
    setup(&matrixctrl_class, (creator_fn)matrixctrl_new, (method)matrixctrl_free, sizeof(t_matrixctrl), nullptr, 0);
    addmess((method)matrixctrl_list, "list", A_GIMME, 0);
    addmess((method)matrixctrl_set, "set", A_GIMME, 0);
    addmess((method)matrixctrl_clear, "clear", 0);
    addmess((method)matrixctrl_dump, "dump", 0);
    addmess((method)matrixctrl_getrow, "getrow", A_DEFLONG, 0);
    addmess((method)matrixctrl_getcolumn, "getcolumn", A_DEFLONG, 0);
    addmess((method)matrixctrl_columns, "columns", A_DEFLONG, 0);
    addmess((method)matrixctrl_rows, "rows", A_DEFLONG, 0);
    return 0;
}

// ---- function

void* function_new() {
    auto* x = static_cast<t_function*>(newobject(function_class));
    // Created from right to left, which makes value_outlet the leftmost. The points, count and
    // capacity are expected to be zero already.
    x->mouse_outlet = outlet_new(x, "bang");
    x->dump_outlet = outlet_new(x, nullptr);
    x->ramp_outlet = outlet_new(x, nullptr);
    x->value_outlet = outlet_new(x, "float");
    return x;
}

void function_free(t_function* x) { delete[] x->points; }

void function_add(t_function* x, double px, double py) {
    if (x->count == x->capacity) {
        // Capacity goes 8, 16, 32 and so on. The first call finds count and capacity both 0,
        // copies nothing from the null array and deletes null, which is allowed.
        x->capacity = std::max(8, x->capacity * 2);
        auto* points = new Breakpoint[x->capacity];
        std::copy(x->points, x->points + x->count, points);
        delete[] x->points;
        x->points = points;
    }
    // After the points at the same x, so that a vertical step keeps its order.
    Breakpoint* at = std::upper_bound(x->points, x->points + x->count, px,
                                      [](double value, const Breakpoint& p) { return value < p.x; });
    // Moves the later points up by one, starting from the last so that none is overwritten before
    // it is moved. The growth above guarantees the extra place.
    std::copy_backward(at, x->points + x->count, x->points + x->count + 1);
    *at = {px, py};
    ++x->count;
}

// y at x, on the line between the breakpoints around it; the first or last
// y outside them.
void function_float(t_function* x, double px) {
    if (x->count == 0) return;
    const Breakpoint* begin = x->points;
    const Breakpoint* end = begin + x->count;
    // Finds the first point strictly to the right of px. At a vertical step, where several points
    // share an x, the value is therefore that of the last one.
    const Breakpoint* after = std::upper_bound(begin, end, px,
                                               [](double value, const Breakpoint& p) { return value < p.x; });
    if (after == begin) return outlet_float(x->value_outlet, begin->y);
    if (after == end) return outlet_float(x->value_outlet, end[-1].y);
    const Breakpoint& before = after[-1];
    // The point before is at or left of px and the one after is strictly right, so the divisor is
    // above zero. Between (0, 0) and (10, 5), px 4 gives a share of 0.4 and the value 2.
    double share = (px - before.x) / (after->x - before.x);
    outlet_float(x->value_outlet, before.y + share * (after->y - before.y));
}

// The curve for a ramp: the first y at once, then each y with the time
// from the point before.
void function_bang(t_function* x) {
    // The count of atoms is narrowed to short when sent, so it is tested before anything is built.
    if (x->count == 0 || !fits_one_message(2 * x->count)) return;
    ScratchAtoms ramp(2 * x->count);
    for (long i = 0; i < x->count; ++i) {
        atom_setfloat(&ramp.data()[2 * i], x->points[i].y);
        // Points (0, 0), (100, 1) and (300, 0) send 0 0 1 100 0 200. Being sorted by x, the points
        // never give a negative time.
        atom_setfloat(&ramp.data()[2 * i + 1], i == 0 ? 0 : x->points[i].x - x->points[i - 1].x);
    }
    outlet_list(x->ramp_outlet, symbols().list, static_cast<short>(2 * x->count), ramp.data());
}

// `x y`: one more breakpoint.
void function_list(t_function* x, t_symbol*, long argc, t_atom* argv) {
    if (argc >= 2) function_add(x, atom_getfloat(&argv[0]), atom_getfloat(&argv[1]));
}

// As saved: `x y flags` for each point.
void function_addpoints(t_function* x, t_symbol*, long argc, t_atom* argv) {
    // The flags are skipped, and the last point may come without them. Points are added to those
    // already there and need not arrive in order, because function_add finds each one its place.
    for (long i = 0; i + 1 < argc; i += 3) function_add(x, atom_getfloat(&argv[i]), atom_getfloat(&argv[i + 1]));
}

// The array and its capacity stay for the next points.
void function_clear(t_function* x) { x->count = 0; }

// Every point as `x y`, out of the third outlet.
void function_dump(t_function* x) {
    // Count is read again on each pass and the point is copied before it goes out, so a clear that
    // comes back during the dump ends it.
    for (long i = 0; i < x->count; ++i) {
        t_atom point[2];
        atom_setfloat(&point[0], x->points[i].x);
        atom_setfloat(&point[1], x->points[i].y);
        outlet_list(x->dump_outlet, symbols().list, 2, point);
    }
}

// The domain and range only bound what the mouse can draw.
void function_display_only(t_function*, t_symbol*, long, t_atom*) {}

int function_main() {
    setup(&function_class, (creator_fn)function_new, (method)function_free, sizeof(t_function), nullptr, 0);
    addbang((method)function_bang);
    addfloat((method)function_float);
    addmess((method)function_list, "list", A_GIMME, 0);
    addmess((method)function_addpoints, "addpoints", A_GIMME, 0);
    addmess((method)function_clear, "clear", 0);
    addmess((method)function_dump, "dump", 0);
    for (const char* name : {"setdomain", "setrange", "domain", "range"})
        addmess((method)function_display_only, name, A_GIMME, 0);
    return 0;
}

// ---- attrui: sets the attribute it names (`attr`) on the objects below
// it: whatever it is given goes out as `NAME value...`, and a bang sends
// the last value again. Until it names an attribute it sends nothing.

#pragma pack(push, 2)
struct t_attrui {
    t_object header;
    void* outlet;
    t_symbol* attribute;
    std::vector<t_atom>* value;  // the last value, none before the first
};
#pragma pack(pop)

t_class* attrui_class;

void attrui_send(t_attrui* x) {
    if (!x->attribute || x->value->empty()) return;
    outlet_anything(x->outlet, x->attribute, static_cast<short>(x->value->size()), x->value->data());
}

void attrui_any(t_object* object, const Incoming& in) {
    auto* x = reinterpret_cast<t_attrui*>(object);
    if (in.selector == symbols().bang) return attrui_send(x);
    long count = item_count(in);
    if (!fits_one_message(count)) return;
    x->value->resize(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) (*x->value)[static_cast<std::size_t>(i)] = item_at(in, i);
    attrui_send(x);
}

void attrui_attr(t_attrui* x, t_symbol* attribute) {
    x->attribute = attribute == symbols().empty ? nullptr : attribute;
}

// How it shows the value, and what a preset keeps of it.
void attrui_display_only(t_attrui*, t_symbol*, long, t_atom*) {}

void* attrui_new() {
    auto* x = static_cast<t_attrui*>(newobject(attrui_class));
    x->outlet = outlet_new(x, nullptr);
    x->value = new std::vector<t_atom>();
    return x;
}

void attrui_free(t_attrui* x) { delete x->value; }

int attrui_main() {
    setup(&attrui_class, (creator_fn)attrui_new, (method)attrui_free, sizeof(t_attrui), nullptr, 0);
    add_every_message<attrui_any>();
    addmess((method)attrui_attr, "attr", A_DEFSYM, 0);
    for (const char* name : {"displaymode", "lock", "attrfilter", "storeinpreset", "attr_display"})
        addmess((method)attrui_display_only, name, A_GIMME, 0);
    return 0;
}

const ClassEntry entries[] = {
    {"umenu", umenu_main<&umenu_class>},
    {"ubumenu", umenu_main<&ubumenu_class>},
    {"tab", umenu_main<&tab_class>},
    {"radiogroup", radiogroup_main},
    {"matrixctrl", matrixctrl_main},
    {"function", function_main},
    {"attrui", attrui_main},
};

}  // namespace

// The table has static storage, so the span stays valid for the life of the program.
std::span<const ClassEntry> value_box_classes() { return entries; }

}  // namespace sprung::objects
