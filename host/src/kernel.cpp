/*
 * Runs the networks of objects that plug-in classes make: it loads the classes, makes and destroys
 * their objects, ties outlets to inlets with cords, and delivers messages. A public call enters
 * through a guard and, for a message, ends in one handler picked from the class's methods; a send
 * that handler makes nests one level deeper in the same kernel. Depth, remaining stack and a
 * budget of sends bound that nesting, and a kernel stopped by one of them delivers nothing
 * further. Which kernel is acting is kept per thread, while the list of kernels and the class
 * slots their plug-ins share are common to the process and guarded by one mutex.
 */
#include "internal.h"

#include <dlfcn.h>
#include <pthread.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace sprung {

// Null until this thread makes a kernel or enters one. Entry guards swap it and put it back, and a
// kernel's constructor and destructor set it for the time outside entry points. The constant
// initialisation spares every read a check for first use.
constinit thread_local Kernel::Impl* sending_kernel = nullptr;

CurrentKernel::CurrentKernel(Kernel& kernel) : CurrentKernel(kernel.impl()) {}

// The exchange installs this kernel and saves the one acting before it in a single step. Guards
// therefore nest like a stack: when kernel A's handler enters kernel B, B's guard holds A and
// gives it back on leaving.
CurrentKernel::CurrentKernel(Kernel::Impl& kernel) : kernel_(kernel), outer_(std::exchange(sending_kernel, &kernel)) {}

// Once no delivery is under way, no send can be owed the cords connected
// during one.
CurrentKernel::~CurrentKernel() {
    // A guard that ends inside a handler sees a depth above 0 and leaves the flag alone, since the
    // outer delivery may still be walking an outlet's cords.
    if (kernel_.depth() == 0) kernel_.cords_added_while_sending = false;
    sending_kernel = outer_;
}

namespace {

// The kernels alive, in the order made, with the thread that made each: a
// thread's kernel outside any entry point is the last of its own, which
// need not be the one made last, since a kernel may go before one made
// after it.
struct LiveKernel {
    Kernel* kernel;
    std::thread::id thread;
};
// What kernels of all threads share. The mutex guards both members as well as the writes to the
// slots themselves. It is not recursive, so nothing that destroys a class may hold it.
struct LiveKernels {
    std::mutex mutex;
    std::vector<LiveKernel> kernels;
    // Kernels that load the same code share its class slots: each slot's
    // classes, in the order set up, so that a slot whose class goes is given
    // the newest of the others.
    std::unordered_map<t_class**, std::vector<host_class*>> slot_classes;
};
LiveKernels& live() {
    static LiveKernels* kernels = new LiveKernels;  // never destroyed: kernels may outlive statics
    return *kernels;
}

// The caller holds the mutex that guards the list. With A and C made on this thread and B on
// another, in the order A, B, C, the answer is C, and A once C has left the list; null means this
// thread has none left.
Kernel::Impl* newest_kernel_of_this_thread(const std::vector<LiveKernel>& kernels) {
    const std::thread::id here = std::this_thread::get_id();
    for (auto it = kernels.rbegin(); it != kernels.rend(); ++it)
        if (it->thread == here) return &it->kernel->impl();
    return nullptr;
}

std::string join_dirs(const std::vector<std::filesystem::path>& dirs) {
    if (dirs.empty()) return "(no plug-in folders)";
    std::string text;
    for (const auto& dir : dirs) text += (text.empty() ? "" : ", ") + dir.string();
    return text;
}

// Where a spent message budget's unwinding ends: at the kernel's entry,
// with the handler that runs there as it was.
template <class Action>
void stopping_on_spent_budget(Kernel::Impl& kernel, Action&& action) {
    // Taken before the action starts, because the exception skips every decrement of the nesting
    // between the throw and here. Other exceptions pass through with the nesting left as it is.
    const Kernel::Impl::NestingState outside = kernel.nesting_state();
    try {
        action();
    } catch (const MessageBudgetSpent&) {
        kernel.restore(outside);
    }
}

// Takes away every cord from the outlet to the target, whichever inlet it ends at. The outlet
// stays in the target's incoming list, which is the caller's to deal with.
void erase_cords_to(BlockPool& pool, Outlet* outlet, const t_object_info* target) {
    outlet->cords.erase_if(pool, [&](const Cord& c) { return c.target == target; });
}

}  // namespace

// "." and ".." consist of permitted characters and so need their own test. As '/' is not
// permitted, a name joined to a plug-in folder names a file directly in that folder. The cast is
// needed because isalnum is undefined for a negative char.
bool is_valid_class_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

Kernel::Kernel(std::vector<std::filesystem::path> plugin_dirs) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->dirs = std::move(plugin_dirs);
    impl_->symbols = &common_symbols();
    pthread_attr_t attributes;
    // The stack bounds are those of the thread that makes the kernel. Should either query fail,
    // the two stack fields keep their initial values.
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        void* low = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attributes, &low, &size) == 0) {
            impl_->stack_low = reinterpret_cast<std::uintptr_t>(low);
            // On a small stack the reserve is half of it, since the full kStackReserve could leave
            // little or nothing for nested sends.
            impl_->stack_reserve = std::min(size / 2, kStackReserve);
        }
        pthread_attr_destroy(&attributes);
    }
    // Lets console_line copy a line of up to 1024 characters without allocating.
    impl_->sink_line.text.reserve(1024);  // the lines that fit on the stack
    {
        std::lock_guard lock(live().mutex);
        live().kernels.push_back({this, std::this_thread::get_id()});
    }
    // One made while another's entry point runs leaves that one acting.
    if (!sending_kernel || sending_kernel->depth() == 0) sending_kernel = impl_.get();
}

// The order of the steps matters: objects go first because their destroyers are plug-in code that
// uses classes and local states, then the local states, then the classes, and the libraries
// holding all that code last.
Kernel::~Kernel() {
    while (!impl_->objects.empty()) destroy(impl_->objects.back());  // the list ends with a live object
    {
        // What the objects' code keeps for the kernel goes before that code.
        SendingThrough sending(*impl_);
        // Newest first, so that a state may still use those made before it while it is destroyed.
        for (auto it = impl_->local_states.rbegin(); it != impl_->local_states.rend(); ++it) it->destroy(it->state);
        impl_->local_states.clear();
    }
    // Before the libraries close, because a class that goes writes to its slot, which may lie in a
    // plug-in's own data. Also before the lock below is taken, because a class's destructor takes
    // the same mutex.
    impl_->classes.clear();
    for (auto it = impl_->libraries.rbegin(); it != impl_->libraries.rend(); ++it) dlclose(*it);
    std::lock_guard lock(live().mutex);
    auto& kernels = live().kernels;
    std::erase_if(kernels, [&](const LiveKernel& k) { return k.kernel == this; });
    // Looked up after this kernel has left the list, so it cannot find itself. If another kernel
    // is acting, that one is left as it is.
    if (sending_kernel == impl_.get()) sending_kernel = newest_kernel_of_this_thread(kernels);
}

Kernel* Kernel::current() { return sending_kernel ? sending_kernel->self : nullptr; }

// One state for each key and kernel, made at the first request; keys are compared by address. When
// make itself asks for another key's state, that one is stored first and is therefore destroyed
// after the one that needed it.
void* Kernel::local_state(const void* key, void* (*make)(), void (*destroy)(void*)) {
    for (const Impl::LocalState& kept : impl_->local_states)
        if (kept.key == key) return kept.state;
    void* made = make();
    impl_->local_states.push_back({key, made, destroy});
    return made;
}

}  // namespace sprung

// A slot whose class goes is given the same class of the newest other
// kernel that set it up, or null, so that it never points at a class that
// is gone.
host_class::~host_class() {
    // A class that was never put in a slot has no shared bookkeeping to undo.
    if (!slot) return;
    std::lock_guard lock(sprung::live().mutex);
    auto& classes = sprung::live().slot_classes;
    auto found = classes.find(slot);
    if (found == classes.end()) return;
    std::erase(found->second, this);
    if (kernel) kernel->impl().class_of_slot.erase(slot);
    // If kernels A and B filled the slot in that order, it holds B's class. When B's goes, the
    // slot falls back to A's, the last one left; when A's goes first, the slot already holds B's
    // and is not touched.
    if (*slot == this) *slot = found->second.empty() ? nullptr : found->second.back();
    if (found->second.empty()) classes.erase(found);
}

namespace sprung {

// Notes the pairing in the class, in its kernel and in the list shared by all kernels; the class's
// destructor undoes the last two. The lock is held until the slot itself is written, so the slot
// and the end of its list agree for whoever takes the lock next.
void fill_class_slot(t_class** slot, host_class* cls) {
    cls->slot = slot;
    cls->kernel->impl().class_of_slot[slot] = cls;
    std::lock_guard lock(live().mutex);
    live().slot_classes[slot].push_back(cls);
    *slot = cls;
}

// A slot holds the class of whichever kernel filled it last, which need not be this one. This
// turns such a class into this kernel's own for the same slot, or null if this kernel never filled
// it.
host_class* Kernel::Impl::class_in_slot(const host_class* filled) {
    if (filled->kernel == self) return const_cast<host_class*>(filled);
    auto found = class_of_slot.find(filled->slot);
    return found == class_of_slot.end() ? nullptr : found->second;
}

const std::vector<std::filesystem::path>& Kernel::plugin_dirs() const { return impl_->dirs; }

// A second entry under the same name replaces the first, but a class already set up stays, since
// require looks among the finished classes before the built-in ones.
void Kernel::add_builtin_class(const std::string& name, int (*entry)()) { impl_->builtins[name] = entry; }

namespace {

// True for a handler that takes the object and exactly that many numbers, with no selector before
// them, so that it can be called directly through a cast instead of through invoke_method.
bool takes_number_as_it_is(const Method* method, int numbers) {
    const Signature& sig = method->signature;
    return sig.shape == Signature::Shape::typed && !sig.leading_symbol && sig.numbers == numbers;
}

// Stands in a class's float call when the chosen handler takes a long. Callers pass a double, so
// the handler itself is kept in the class and called from here with the converted number.
void call_float_as_long(t_object* record, double number) {
    reinterpret_cast<void (*)(t_object*, long)>(record->o_class->float_as_long)(record, to_long(number));
}
void call_int_as_long(t_object* record, double number) {
    reinterpret_cast<void (*)(t_object*, long)>(record->o_class->int_as_long)(record, to_long(number));
}

// What a float and an int call: a number goes to the other number's
// handler when its own is missing.
void choose_number_call(const Method* own, const Method* other, NumberCall& call,
                        method& as_long, NumberCall convert) {
    // With only an int handler that takes one long, float 2.5 reaches it through the converting
    // call. When no handler fits, the call is left as it was, which keeps the slower route through
    // dispatch.
    const Method* chosen = own ? own : other;
    if (!chosen || !takes_number_as_it_is(chosen, 1)) return;
    if (chosen->signature.longs) {
        as_long = chosen->handler;
        call = convert;
    } else {
        call = reinterpret_cast<NumberCall>(chosen->handler);
    }
}

void choose_direct_calls(host_class& cls) {
    choose_number_call(cls.float_method, cls.int_method, cls.on_float, cls.float_as_long, call_float_as_long);
    choose_number_call(cls.int_method, cls.float_method, cls.on_int, cls.int_as_long, call_int_as_long);
    if (cls.bang_method && takes_number_as_it_is(cls.bang_method, 0))
        cls.on_bang = reinterpret_cast<BangCall>(cls.bang_method->handler);
}

}  // namespace

// The name being loaded and the class being set up hold for the time the entry runs, and both are
// cleared on success and on failure. The entry's return value is not used; require finds out
// whether a class was made.
void Kernel::Impl::run_entry(const std::string& name, int (*entry)()) {
    loading_name = name;
    class_being_set_up = nullptr;
    // Ends by throwing, so the lines after the try block run only when the entry succeeded. Both
    // handlers turn what was thrown into a KernelError, so callers have one type to catch.
    auto failed = [&](const std::string& why) {
        // A class half set up is not kept.
        classes.erase(name);
        class_being_set_up = nullptr;
        loading_name.clear();
        throw KernelError("class \"" + name + "\": its main failed: " + why);
    };
    try {
        entry();
    } catch (const std::exception& e) {
        failed(e.what());
    } catch (...) {
        failed("it threw an exception");
    }
    // Chosen only now, because the entry adds methods one by one and a number's call depends on
    // whether both a float and an int handler exist.
    if (auto made = classes.find(name); made != classes.end()) choose_direct_calls(*made->second);
    class_being_set_up = nullptr;
    loading_name.clear();
}

// Returns the class, setting it up on first use: a class already made comes first, then a
// built-in, then a file in the plug-in folders. A built-in thus hides a plug-in of the same name.
// Throws KernelError when none of these gives a class.
host_class* Kernel::Impl::require(std::string_view name) {
    if (auto found = classes.find(name); found != classes.end()) return found->second.get();
    std::string text(name);
    if (auto builtin = builtins.find(name); builtin != builtins.end()) {
        run_entry(text, builtin->second);
    } else {
        if (!is_valid_class_name(name))
            throw KernelError("\"" + text + "\" is not a class name: use only letters, digits, '_', '-' and '.'",
                              KernelError::Reason::rejected_name);
        std::filesystem::path file;
        // The first folder that has the file wins. A folder that cannot be read counts as not
        // having it, since the error code keeps the test from throwing.
        for (const auto& dir : dirs) {
            std::filesystem::path candidate = dir / (text + ".so");
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                file = candidate;
                break;
            }
        }
        if (file.empty())
            throw KernelError("unknown class \"" + text + "\": no " + text + ".so in " + join_dirs(dirs),
                              KernelError::Reason::no_plugin);
        // RTLD_NOW makes an unresolved symbol fail here, with a message, rather than in the middle
        // of a delivery. RTLD_LOCAL keeps the plug-ins' symbols apart, which matters because each
        // of them exports a main.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) throw KernelError("cannot load " + file.string() + ": " + dlerror());
        auto entry = reinterpret_cast<int (*)()>(dlsym(library, "main"));
        if (!entry) {
            dlclose(library);
            throw KernelError("cannot load " + file.string() + ": it exports no main");
        }
        // Kept before its main runs, so the library stays loaded even if main fails partway and is
        // closed when the kernel goes.
        libraries.push_back(library);
        run_entry(text, entry);
        if (auto made = classes.find(name); made != classes.end()) read_description(*made->second, library);
    }
    // Searched again by name because an entry can return normally without having made a class of
    // that name.
    auto found = classes.find(name);
    if (found == classes.end()) throw KernelError("class \"" + text + "\" did not register itself");
    return found->second.get();
}

namespace {

// What is wrong with a description, or nothing.
std::string description_fault(const sprung_class_description& d) {
    // The version comes first, since the other fields mean what is tested below only in the
    // version this host reads. Each text continues a sentence that read_description begins.
    if (d.version != SPRUNG_CLASS_DESCRIPTION_VERSION)
        return "is of version " + std::to_string(d.version) + "; this host reads version " +
               std::to_string(SPRUNG_CLASS_DESCRIPTION_VERSION);
    if (d.step_phase < SPRUNG_NOT_STEPPED || d.step_phase > SPRUNG_STEP_GAUGES)
        return "has step phase " + std::to_string(d.step_phase) + "; the phases are 0 to 4";
    if (d.shown_as < SPRUNG_NOT_SHOWN || d.shown_as > SPRUNG_SHOWN_AS_PROBE)
        return "is shown as " + std::to_string(d.shown_as) + "; the ways are 0 to 4";
    if (d.shown_as == SPRUNG_SHOWN_AS_MASS && (d.dimensions < 1 || d.dimensions > 3))
        return "is a mass of " + std::to_string(d.dimensions) + " dimensions; a mass has 1, 2 or 3";
    if (d.shown_as == SPRUNG_SHOWN_AS_PROBE && !d.region) return "is a probe without a region";
    return {};
}

}  // namespace

// Looked for in the plug-in itself: a library's handle finds the symbols of
// what it links against too.
void Kernel::Impl::read_description(host_class& cls, void* library) {
    void* found = dlsym(library, SPRUNG_CLASS_DESCRIPTION_EXPORT);
    void* entry = dlsym(library, "main");
    Dl_info in_found{}, in_plugin{};
    // dladdr gives the load address of the library that holds a symbol. If it differs from that of
    // main, the symbol belongs to something the plug-in links against, and the class simply has no
    // description.
    if (!found || !dladdr(found, &in_found) || !dladdr(entry, &in_plugin) || in_found.dli_fbase != in_plugin.dli_fbase)
        return;
    // The exported symbol is a function that returns the description, not the description itself,
    // and it may return null for none.
    const sprung_class_description* described =
        reinterpret_cast<const sprung_class_description* (*)()>(found)();
    if (!described) return;
    // A faulty description costs the class only its description: the error is shown and the class
    // stays usable.
    if (std::string fault = description_fault(*described); !fault.empty())
        return self->console(ConsoleLine::Kind::error,
                             cls.name + ": its class description " + fault + ", so it is not used", nullptr);
    // Copied by value, so the plug-in need not keep the structure; what its pointers point at is
    // not copied.
    cls.description = *described;
}

void Kernel::require_class(std::string_view name) {
    SendingThrough sending(*impl_);
    impl_->require(name);
}

// Reads folder listings and loads nothing, so a name listed here can still fail when it is
// required.
std::vector<std::string> Kernel::available_classes() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : impl_->builtins) names.push_back(name);
    for (const auto& dir : impl_->dirs) {
        std::error_code ec;
        // With the error code, a folder that does not exist or cannot be opened gives an empty
        // listing instead of an exception.
        for (const auto& file : std::filesystem::directory_iterator(dir, ec)) {
            if (file.path().extension() != ".so") continue;
            std::string stem = file.path().stem().string();
            if (is_valid_class_name(stem)) names.push_back(stem);
        }
    }
    std::sort(names.begin(), names.end());
    // Unique drops only neighbours, hence the sort. A class found in two folders, or both built in
    // and in a file, is listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Sets the class up if it is not yet, so it can run a plug-in's main and throw as require does.
// The messages come in the order of the class's own list.
ClassInfo Kernel::class_info(std::string_view name) {
    SendingThrough sending(*impl_);
    host_class* cls = impl_->require(name);
    ClassInfo info{cls->name, {}};
    for (t_symbol* message : cls->message_order) info.messages.emplace_back(message->s_name);
    return info;
}

t_object_info* Kernel::create(std::string_view class_name, std::span<const t_atom> args) {
    SendingThrough sending(*impl_);
    host_class* cls = impl_->require(class_name);
    // Tested before the count is narrowed to a short for the creator.
    if (args.size() > kMostAtoms)
        throw KernelError(cls->name + ": " + std::to_string(args.size()) +
                          " creation arguments; the host passes at most " + std::to_string(kMostAtoms));
    // The creator is given a pointer it may write through, so it works on a copy and the caller's
    // atoms stay as they are.
    std::vector<t_atom> arguments(args.begin(), args.end());
    auto* made = static_cast<t_object*>(invoke_creator(*cls, cls->symbol,
                                                      static_cast<short>(arguments.size()),
                                                      arguments.data()));
    if (!made) throw KernelError(cls->name + ": could not create the object from its arguments");
    return made->o_info;
}

// The first atom names the class and the rest become its creation arguments: "thing 440 2" makes a
// thing from 440 and 2. Text that starts with anything but a symbol is refused.
t_object_info* Kernel::create(std::string_view text) {
    std::vector<t_atom> atoms = parse_atoms(text);
    if (atoms.empty()) throw KernelError("an object needs a class name");
    if (atoms[0].a_type != A_SYM) throw KernelError("\"" + atom_text(atoms[0]) + "\" is not a class name");
    return create(atom_getsym(&atoms[0])->s_name, std::span(atoms).subspan(1));
}

void Kernel::destroy(t_object_info* object) {
    SendingThrough sending(*impl_);
    auto& objects = impl_->objects;
    // From the back: a kernel going away deletes its newest object first.
    auto found = std::find(objects.rbegin(), objects.rend(), object);
    // Null needs its own test, because deleted objects leave null entries in the list and a search
    // for null would find one. An object not in the list is ignored.
    if (!object || found == objects.rend()) return;
    t_object* record = record_in_block(object);
    // The destroyer runs while the object still has its cords, clocks and names, so its code finds
    // the object whole. A class may have no destroyer.
    if (method destroyer = class_of(object).destroyer) reinterpret_cast<void (*)(t_object*)>(destroyer)(record);
    impl_->clocks.forget_owner(record);
    impl_->receivers.forget(record);
    impl_->forget_object(object);
    // Cords into the object go before its own outlets do. An object connected to itself is listed
    // among its own sources, and that outlet must still exist here.
    for (Outlet* source : object->details->incoming) erase_cords_to(impl_->memory, source, object);
    for (Port port : object->outlets()) {
        Outlet* outlet = port.outlet;
        // Each target forgets the outlet before it is disposed of, or its incoming list would
        // point at freed memory. With two cords to one target, the second pass finds nothing more
        // to erase.
        for (const Cord& cord : outlet->cords)
            cord.target->details->incoming.erase_if(impl_->cold_memory,
                                                    [&](const Outlet* source) { return source == outlet; });
        outlet->cords.release(impl_->memory);
        impl_->dispose(outlet);
    }
    for (Port port : object->inlets()) impl_->dispose_inlet(port.inlet);
    impl_->free_object(object);
}

// Object information and the plug-in's record share one block, with the record at a fixed offset,
// so either is found from the other by arithmetic alone.
t_object_info* Kernel::Impl::make_object(host_class* cls) {
    void* block = memory.allocate(record_offset + cls->size, alignof(std::max_align_t));
    // The class's own fields start at zero. This has to come before the information is constructed
    // at the front of the same block, which it would otherwise wipe out.
    std::memset(block, 0, record_offset + cls->size);
    auto* info = new (block) host_object_info{make<ObjectDetails>()};
    t_object* record = record_in_block(info);
    record->o_class = cls;
    record->o_info = info;
    objects.push_back(info);
    return info;
}

// The object must be in the list. Of five objects, the one at position 3 is one step from the
// back: rend minus found is 4, and taking 1 away gives 3.
std::uint32_t Kernel::Impl::object_number(const t_object_info* object) const {
    // An object makes its outlets as it is made, when it is the last.
    auto found = std::find(objects.rbegin(), objects.rend(), object);
    return static_cast<std::uint32_t>(objects.rend() - found - 1);
}

// The entry is set to null rather than removed, so that the positions outlets keep as owner_number
// stay right for the other objects.
void Kernel::Impl::forget_object(const t_object_info* object) {
    *std::find(objects.rbegin(), objects.rend(), object) = nullptr;
    ++deleted_objects;
    // Null entries at the end are dropped at once, which keeps the last entry a live object; each
    // one dropped no longer counts as deleted.
    for (; !objects.empty() && !objects.back(); --deleted_objects) objects.pop_back();
    // Closing the gaps costs a pass over the whole list, so it waits until more than half of it is
    // null. Of six objects, deleting the second to fourth leaves 3 of 6 and nothing moves;
    // deleting the fifth makes 4, the list shrinks to two, and the last object's number goes from
    // 5 to 1.
    if (deleted_objects <= objects.size() / 2) return;
    std::erase(objects, nullptr);
    deleted_objects = 0;
    // No entry is null after the erase, so each can be read without a test.
    for (std::uint32_t number = 0; number < objects.size(); ++number)
        for (Port port : objects[number]->outlets()) port.outlet->owner_number = number;
}

void Kernel::Impl::forget_label(t_object_info* object) {
    char*& kept = object->details->label;
    if (!kept) return;
    // The size to give back is worked out from the length stored in the label itself, so this
    // comes before the pointer is cleared.
    cold_memory.deallocate(kept, sizeof(LabelLength) + label(object).size(), alignof(LabelLength));
    kept = nullptr;
}

void Kernel::Impl::free_object(t_object_info* object) {
    // Worked out first, while the block still leads to its class, and equal to the size
    // make_object asked for. The lists inside the details are released before the details that
    // hold them.
    size_t size = record_offset + class_of(object).size;
    forget_label(object);
    object->details->ports.release(cold_memory);
    object->details->incoming.release(cold_memory);
    dispose(object->details);
    object->~host_object_info();
    memory.deallocate(object, size, alignof(std::max_align_t));
}


// Settles in advance how messages along a cord reach the target. The inlet must exist, which both
// callers check first: 0 is the left inlet, and n stands for entry n - 1 of the object's list.
Cord cord_to(t_object_info* target, int inlet) {
    Cord cord;
    cord.target = target;
    cord.inlet = inlet;
    cord.route = Cord::Route::dispatch;
    cord.cached = &nothing_cached;
    if (inlet == 0) return cord;
    const Inlet& in = *target->inlets()[inlet - 1].inlet;
    switch (in.kind()) {
    // Keeps the dispatch route set above, so messages are treated as if they had come to the left
    // inlet.
    case Inlet::Kind::pass_through: break;
    case Inlet::Kind::floats:
        // Numbers from 0 to kMaxFloatInlets, both included, index the class's table. A number
        // outside it, or one without a handler, gives the unhandled route, on which
        // deliver_to_floats reports the message.
        cord.float_handler =
            in.number >= 0 && in.number <= kMaxFloatInlets ? class_of(target).float_inlets[in.number] : nullptr;
        cord.route = cord.float_handler ? Cord::Route::floats : Cord::Route::floats_unhandled;
        break;
    case Inlet::Kind::proxy:
        cord.route = Cord::Route::proxy;
        cord.proxy = static_cast<ProxyInlet*>(target->inlets()[inlet - 1].inlet);
        break;
    }
    return cord;
}

// Both ends are checked before anything changes, so a refused connection leaves no trace.
// Connecting the same outlet and inlet twice makes two cords.
void Kernel::connect(t_object_info* from, int outlet, t_object_info* to, int inlet) {
    if (outlet < 0 || outlet >= outlet_count(from))
        throw KernelError(std::string(label(from)) + " has no outlet " + std::to_string(outlet) + " (it has " +
                          std::to_string(outlet_count(from)) + ")");
    if (inlet < 0 || inlet >= inlet_count(to))
        throw KernelError(std::string(label(to)) + " has no inlet " + std::to_string(inlet) + " (it has " +
                          std::to_string(inlet_count(to)) + ")");
    Outlet* source = from->outlet(outlet);
    source->cords.push_back(impl_->memory, cord_to(to, inlet));
    if (impl_->depth() > 0) impl_->cords_added_while_sending = true;
    auto& incoming = to->details->incoming;
    // An outlet is listed once however many cords it has to this object. remove_inlet relies on
    // that: an outlet listed twice would have its cords renumbered twice.
    if (std::find(incoming.begin(), incoming.end(), source) == incoming.end())
        incoming.push_back(impl_->cold_memory, source);
}

std::vector<std::pair<t_object_info*, int>> Kernel::cords_from(const t_object_info* from, int outlet) const {
    const Outlet* source = from->outlet(outlet);
    std::vector<std::pair<t_object_info*, int>> cords;
    cords.reserve(source->cords.size());
    for (const Cord& cord : source->cords) cords.emplace_back(cord.target, cord.inlet);
    return cords;
}

// The kind is given twice, as the template argument that picks the code and in the message that
// handlers' routes read, and the two must agree. The single sends below follow the same pattern.
void Kernel::send_bang(t_object_info* to, int inlet) {
    SendingThrough sending(*impl_);
    stopping_on_spent_budget(*impl_, [&] {
        impl_->deliver<Message::Kind::bang>(to, inlet, {Message::Kind::bang, common_symbols().bang, 0, 0, nullptr});
    });
}

// How far ahead a bang asks for an object's block, and how much of it: its
// record and the outlets made right after it, which its handler sends from.
// Far enough ahead for memory's latency at a few nanoseconds a bang.
constexpr std::size_t kBangsAhead = 24;
// Four lines of 64 bytes, so the first 256 bytes of the block.
constexpr int kLinesAhead = 4;
constexpr std::size_t kLine = 64;
// Past this many objects, the records no longer lie in the nearest caches.
constexpr std::size_t kObjectsAtHand = 4096;

namespace {

// A large network's records lie beyond the nearest caches: there the block
// some bangs ahead is asked for while this one runs.
template <bool fetch_ahead>
void bang_in_turn(Kernel::Impl& im, std::span<t_object_info* const> objects, const Message& bang) {
    // Tested before each bang, because a handler can stop the kernel and the remaining objects
    // must then get nothing.
    for (std::size_t i = 0; i < objects.size() && !im.aborted; ++i) {
        t_object_info* to = objects[i];
        if constexpr (fetch_ahead)
            if (i + kBangsAhead < objects.size()) {
                // The bound keeps the look-ahead inside the span: with 5000 objects the last block
                // asked for is number 4999, while bang 4975 runs, and the final 24 bangs ask for
                // none.
                const char* ahead = reinterpret_cast<const char*>(objects[i + kBangsAhead]);
                for (int line = 0; line < kLinesAhead; ++line) __builtin_prefetch(ahead + kLine * line);
            }
        // This loop goes past deliver, which would otherwise note the receiver.
        im.innermost->receiver = to;
        im.deliver_to_left_inlet<Message::Kind::bang>(to, bang);
    }
}

}  // namespace

// Bangs the objects in the order given, as one delivery. The span is read as the loop goes, so an
// object must stay alive until its turn has come.
void Kernel::send_bangs(std::span<t_object_info* const> objects) {
    Impl& im = *impl_;
    SendingThrough sending(im);
    const Message bang{Message::Kind::bang, im.symbols->bang, 0, 0, nullptr};
    if (objects.empty() || im.aborted) return;
    // Every bang nests at the same depth from the same frame, so one check
    // of the nesting holds for all; a handler may still stop the kernel.
    im.nested(objects.front(), [&] {
        // One level is entered for the whole span. It is entered outside the budget guard, so that
        // a spent budget restores the nesting to this level and the decrement below still
        // balances.
        ++im.innermost;
        stopping_on_spent_budget(im, [&] {
            if (objects.size() > kObjectsAtHand)
                bang_in_turn<true>(im, objects, bang);
            else
                bang_in_turn<false>(im, objects, bang);
        });
        --im.innermost;
    });
}

void Kernel::send_float(t_object_info* to, int inlet, double value) {
    SendingThrough sending(*impl_);
    stopping_on_spent_budget(*impl_, [&] {
        impl_->deliver<Message::Kind::float_number>(
            to, inlet, {Message::Kind::float_number, common_symbols().float_, value, 0, nullptr});
    });
}

void Kernel::send_int(t_object_info* to, int inlet, long value) {
    SendingThrough sending(*impl_);
    stopping_on_spent_budget(*impl_, [&] {
        // The message carries its number as a double, which holds whole numbers exactly up to 2 to
        // the power 53.
        impl_->deliver<Message::Kind::int_number>(
            to, inlet, {Message::Kind::int_number, common_symbols().int_, static_cast<double>(value), 0, nullptr});
    });
}

void Kernel::send(t_object_info* to, int inlet, t_symbol* message, std::span<const t_atom> atoms) {
    SendingThrough sending(*impl_);
    // Checked before the count is narrowed to a short. Unlike creation, which throws, too long a
    // message is reported on the console and dropped, and the caller goes on.
    if (atoms.size() > kMostAtoms) {
        console(ConsoleLine::Kind::error, std::string(label(to)) + ": a message of " + std::to_string(atoms.size()) +
                                              " atoms; the host passes at most " + std::to_string(kMostAtoms) +
                                              ", so it is dropped");
        return;
    }
    stopping_on_spent_budget(*impl_, [&] {
        impl_->deliver<Message::Kind::anything>(
            to, inlet, {Message::Kind::anything, message, 0, static_cast<short>(atoms.size()), atoms.data()});
    });
}

void Kernel::add_receiver(t_symbol* name, t_object* receiver, method handler) {
    impl_->receivers.add(name, receiver, handler);
}

// Tells whether anything goes by the name: the object bound to the symbol, which gets the message
// at its left inlet, or the receivers added under it. Both are served when both exist.
bool Kernel::send_to_name(t_symbol* name, t_symbol* message, std::span<const t_atom> atoms) {
    SendingThrough sending(*impl_);
    if (impl_->aborted) return false;
    bool reached = name->s_thing != nullptr;
    if (reached) send(name->s_thing->o_info, 0, message, atoms);
    // The call stands left of the "or" so that it runs even when the bound object was already
    // reached.
    stopping_on_spent_budget(*impl_, [&] { reached = impl_->receivers.deliver(name, message, atoms) || reached; });
    return reached;
}

void Kernel::set_console_sink(std::function<void(const ConsoleLine&)> sink) {
    impl_->console_sink = std::move(sink);
}

std::vector<ConsoleLine> Kernel::take_console() { return std::exchange(impl_->console_lines, {}); }

// Names as the source the object whose handler is running, according to the kernel's nesting.
void Kernel::console(ConsoleLine::Kind kind, std::string text) {
    console(kind, std::move(text), impl_->receiver());
}

void Kernel::console(ConsoleLine::Kind kind, std::string text, const t_object_info* source) {
    ConsoleLine line{kind, std::move(text), source};
    // With a sink set, lines go straight to it and are not kept, so take_console returns only
    // those written while there was none.
    if (impl_->console_sink)
        impl_->console_sink(line);
    else
        impl_->console_lines.push_back(std::move(line));
}

// Fills one reused line instead of building a new one for each call. If the sink itself causes
// another line, that one takes the ordinary way with a line of its own, as reuse would overwrite
// the text the sink is still reading.
void Kernel::Impl::console_line(ConsoleLine::Kind kind, std::string_view text) {
    if (!console_sink || sink_line_in_use) return self->console(kind, std::string(text));
    sink_line_in_use = true;
    sink_line.kind = kind;
    sink_line.text.assign(text);
    sink_line.source = receiver();
    console_sink(sink_line);
    sink_line_in_use = false;
}

void Kernel::set_send_observer(std::function<void(const SendEvent&)> observer) {
    impl_->observer = std::move(observer);
    impl_->share_out_sends();
}

void Kernel::set_max_depth(int depth) {
    impl_->max_depth = depth;
    Impl& im = *impl_;
    // The limit in force was worked out under the old depth. It is turned back into its position
    // in the nestings and worked out again now that max_depth holds the new value.
    im.nesting_limit = im.nesting_limit_at(static_cast<std::size_t>(im.nesting_limit - im.nestings.data()));
}
bool Kernel::aborted() const { return impl_->aborted; }
void Kernel::set_message_budget(std::uint64_t sends) {
    // The quick share left from the previous budget is dropped and the whole new budget put in the
    // held share before it is divided, so a new budget replaces the old one instead of adding to
    // it.
    impl_->quick_sends = 0;
    impl_->held_sends = sends;
    impl_->share_out_sends();
}
bool Kernel::budget_spent() const { return impl_->budget_spent; }

// Returns true when it has stopped the kernel, and then the caller must not deliver. With a
// max_depth of 100 a send at depth 99 passes and one at depth 100 stops; a nearly used stack stops
// it at a lesser depth.
bool Kernel::Impl::stop_if_too_deep(t_object_info* to) {
    if (depth() < max_depth && !stack_nearly_used()) return false;
    stop();
    self->console(ConsoleLine::Kind::error,
                  std::string(label(to)) + ": message loop stopped after " + std::to_string(depth()) + " nested sends",
                  nullptr);
    return true;
}

// At the nesting limit: the room for kNestingsChecked more, made when
// missing (as deep as no delivery has gone before), and the limit that far
// on while the delivery runs.
bool Kernel::Impl::nest_further(t_object_info* to) {
    if (stop_if_too_deep(to)) return false;
    auto depth_now = static_cast<std::size_t>(depth());
    std::size_t limit = depth_now + kNestingsChecked;
    if (limit >= nestings.size()) {
        // The size is the next power of two that has an entry at the limit itself: a limit of 100
        // gives 128 entries. Growing moves the entries, so the pointer to the innermost one is set
        // again from the depth saved above.
        nestings.resize(std::bit_ceil(limit + 1));
        innermost = nestings.data() + depth_now;
    }
    nesting_limit = nesting_limit_at(limit);
    return true;
}

namespace {

// The number a message carries when it is one: a float or an int, or one
// written out as a message ("float 2.5", "int 3", a one-number list).
bool number_of(const Message& message, double& number) {
    // Gives false and leaves the number alone for anything else, including a list of two numbers.
    // The count is tested before the first atom is read, since a message without atoms may have no
    // array.
    if (message.kind == Message::Kind::float_number || message.kind == Message::Kind::int_number) {
        number = message.number;
        return true;
    }
    const CommonSymbols& sym = common_symbols();
    bool named = message.selector == sym.float_ || message.selector == sym.int_ || message.selector == sym.list;
    if (message.kind != Message::Kind::anything || !named || message.argc != 1) return false;
    const t_atom& atom = message.argv[0];
    if (atom.a_type != A_FLOAT && atom.a_type != A_LONG) return false;
    // Under "int" the atom is read as a long, so the result is whole even when the atom is a
    // float; "float 2.5" and "list 2.5" give 2.5.
    number = message.selector == sym.int_ ? static_cast<double>(atom_getlong(&atom)) : atom_getfloat(&atom);
    return true;
}

}  // namespace

// A number along a cord into a floats inlet: the number a message carries,
// written out or not.
void Kernel::Impl::deliver_to_floats(Cord& cord, const Message& message) {
    double number = 0;
    // A missing handler and a message that is no number, such as a bang, are reported alike, under
    // the message's own selector.
    if (cord.float_handler && number_of(message, number))
        reinterpret_cast<void (*)(t_object*, double)>(cord.float_handler)(record_in_block(cord.target), number);
    else
        not_understood(cord.target, message.selector);
}

template <Message::Kind kind>
void Kernel::Impl::deliver(t_object_info* to, int inlet, const Message& message) {
    // Inlet 0 always exists; checking it would read the kernel's record of
    // the object, a cache line away from the plug-in's that the handler reads.
    if (inlet != 0 && (inlet < 0 || inlet > static_cast<int>(to->inlets().size()))) {
        // A message to an inlet that does not exist is dropped without a word, but the depth is
        // still checked, so such a send can also be the one that stops a kernel nested too deep.
        if (!aborted) stop_if_too_deep(to);
        return;
    }
    if (aborted) return;
    nested(to, [&] {
        (++innermost)->receiver = to;
        if (inlet == 0) {
            deliver_to_left_inlet<kind>(to, message);
        } else {
            // A message from an entry point travels along no cord, so one is made for the occasion
            // to take the same route as a real one; what it caches goes with it.
            Cord cord = cord_to(to, inlet);
            deliver<kind>(cord, message);
        }
        --innermost;
    });
}

// Out of line, so that a send nobody observes keeps a small frame.
[[gnu::noinline]] void Kernel::Impl::observe(Outlet* out, const Message& message, SendEvent::Kind kind) {
    // The atoms in the event are a view of the sender's, so an observer that wants them later has
    // to copy them.
    observer(SendEvent{owner(*out), outlet_number(*this, *out), kind, message.selector, message.number,
                       std::span<const t_atom>(message.argv, static_cast<size_t>(message.argc))});
}

// A stopped kernel sends nothing; the send after the budget stops it.
[[gnu::noinline]] void Kernel::Impl::refuse_send() {
    // The first send refused on a running kernel is the one past the budget. From then on each
    // refused send throws, to get out of the handlers; a kernel stopped for another reason just
    // returns, and its handlers run to their end.
    if (!aborted) {
        budget_spent = true;
        stop();
    }
    if (budget_spent) throw MessageBudgetSpent{};
}

void Kernel::Impl::not_understood(t_object_info* to, t_symbol* selector) {
    self->console(ConsoleLine::Kind::error, class_of(to).name + ": doesn't understand \"" + selector->s_name + "\"", to);
}

// Brings the message to its plain form first, then handles numbers, bangs and all other selectors
// in turn. What it finds for another selector is left in the caller's cache.
void Kernel::Impl::dispatch(t_object_info* to, const Message& message, const Method*& cache) {
    const CommonSymbols& sym = *symbols;
    t_object* record = record_in_block(to);
    host_class& cls = *record->o_class;
    // A copy, since its kind, selector and number may be rewritten below while the sender's
    // message goes on to other cords.
    Message m = message;
    // A float, int or bang written out as a message is the plain message.
    if (m.kind == Message::Kind::anything) {
        bool one_number = m.argc >= 1 && (m.argv[0].a_type == A_FLOAT || m.argv[0].a_type == A_LONG);
        if (m.selector == sym.bang && m.argc == 0) {
            m.kind = Message::Kind::bang;
        } else if ((m.selector == sym.float_ || m.selector == sym.int_) && one_number) {
            m.kind = m.selector == sym.float_ ? Message::Kind::float_number : Message::Kind::int_number;
            // Atoms after the first are ignored, so "float 1 2" is the float 1. Messages into a
            // floats inlet are stricter: number_of wants exactly one atom.
            m.number = m.selector == sym.float_ ? atom_getfloat(&m.argv[0]) : atom_getlong(&m.argv[0]);
        } else if (m.selector == sym.list && m.argc == 1 && one_number && !cls.list_method) {
            // "list 5" becomes the int 5, with the int selector so that an error names what was
            // looked for. A class with a list handler gets its list unchanged.
            m.kind = m.argv[0].a_type == A_FLOAT ? Message::Kind::float_number : Message::Kind::int_number;
            m.selector = m.kind == Message::Kind::float_number ? sym.float_ : sym.int_;
            m.number = atom_getfloat(&m.argv[0]);
        }
    }
    if (m.kind == Message::Kind::float_number || m.kind == Message::Kind::int_number) {
        bool is_float = m.kind == Message::Kind::float_number;
        const Method* own = is_float ? cls.float_method : cls.int_method;
        const Method* chosen = own ? own : is_float ? cls.int_method : cls.float_method;
        if (!chosen) return not_understood(to, m.selector);
        // From here on the type of the handler counts, not that of the message, as a number may
        // have gone to the other number's handler.
        bool takes_float = chosen == cls.float_method;
        // A number goes straight to a one-number handler: a float keeps the
        // sender's double.
        const Signature& sig = chosen->signature;
        if (sig.shape == Signature::Shape::typed && !sig.leading_symbol && sig.numbers == 1) {
            if (sig.longs)
                reinterpret_cast<void (*)(t_object*, long)>(chosen->handler)(record, to_long(m.number));
            else
                reinterpret_cast<void (*)(t_object*, double)>(chosen->handler)(record, m.number);
            return;
        }
        // Any other form of handler gets an atom of its own type under its own selector: an int 3
        // that falls to a float handler arrives as a float atom under "float".
        t_atom atom;
        if (takes_float) atom_setfloat(&atom, m.number);
        else atom_setlong(&atom, to_long(m.number));
        return invoke_method(*chosen, record, takes_float ? sym.float_ : sym.int_, 1, &atom);
    }
    if (m.kind == Message::Kind::bang) {
        // Only a bang without atoms comes here. One with atoms keeps its kind and is looked up by
        // selector below.
        if (!cls.bang_method) return not_understood(to, sym.bang);
        return invoke_method(*cls.bang_method, record, sym.bang, 0, nullptr);
    }
    // The cache is written before the handler runs, while the cord is still
    // where the sender found it. It holds no plain message's selector, whose
    // handler depends on the atoms, so that a hit needs no other check.
    bool plain = m.selector == sym.bang || m.selector == sym.float_ || m.selector == sym.int_ ||
                 m.selector == sym.list;
    const Method* found = find_method(cls, m.selector);
    if (!plain) cache = found ? found : &nothing_cached;
    if (!found) return not_understood(to, m.selector);
    invoke_method(*found, record, m.selector, m.argc, m.argv);
}

namespace {

// Backs the three calls below, whose form matches the direct calls a class keeps. They receive
// only the record, so the kernel comes from the thread, and one must be acting. There is no cord
// to hold a cache, so a local one is filled and dropped.
template <Message::Kind kind>
void dispatch_plain(t_object* record, double number) {
    Kernel::Impl& kernel = *sending_kernel;
    const Method* no_cache = &nothing_cached;
    kernel.dispatch(record->o_info, written_out<kind>(kernel, PlainMessage{number}), no_cache);
}

}  // namespace

// A delivery runs within the sending kernel's entry points, so that the
// kernel a class's default call dispatches through is the one sending.
void dispatch_bang(t_object* record) { dispatch_plain<Message::Kind::bang>(record, 0); }
void dispatch_float(t_object* record, double number) { dispatch_plain<Message::Kind::float_number>(record, number); }
void dispatch_int(t_object* record, double number) { dispatch_plain<Message::Kind::int_number>(record, number); }

// Takes the inlet out, with the cords into it, and moves the cords to later inlets down by one so
// that they still end where they did. An inlet its owner does not list is left alone.
void Kernel::Impl::remove_inlet(Inlet* inlet) {
    t_object_info* owner = inlet->owner();
    auto inlets = owner->inlets();
    auto found = std::find_if(inlets.begin(), inlets.end(), [&](Port port) { return port.inlet == inlet; });
    if (found == inlets.end()) return;
    int index = static_cast<int>(found - inlets.begin()) + 1;
    for (Outlet* source : owner->details->incoming) {
        // Erased before the others are renumbered: when inlet 2 of 3 goes, cords to 3 become cords
        // to 2, and an erase after that would take them as well.
        source->cords.erase_if(memory, [&](const Cord& c) { return c.target == owner && c.inlet == index; });
        for (Cord& c : source->cords)
            if (c.target == owner && c.inlet > index) --c.inlet;
    }
    // Taken off the owner's list before it is disposed of, so the list never holds an inlet that
    // is gone.
    owner->details->ports.erase(cold_memory, &*found);
    dispose_inlet(inlet);
}

void Kernel::Impl::dispose_inlet(Inlet* inlet) {
    // Disposed of as the type it was made as, because dispose goes by the type of the pointer it
    // is given.
    if (inlet->kind() == Inlet::Kind::proxy)
        dispose(static_cast<ProxyInlet*>(inlet));
    else
        dispose(inlet);
}

const std::string& class_name(const t_object_info* object) { return class_of(object).name; }
// Null when the class has no description or had one that was refused.
const sprung_class_description* class_description(const t_object_info* object) {
    const auto& description = class_of(object).description;
    return description ? &*description : nullptr;
}
t_object* record(const t_object_info* object) { return record_in_block(object); }
// The left inlet is counted though it has no entry in the object's list.
int inlet_count(const t_object_info* object) { return 1 + static_cast<int>(object->inlets().size()); }
int outlet_count(const t_object_info* object) { return static_cast<int>(object->details->outlets_made); }
// The class's name serves until a label is set. A set label is one block, the length first and the
// characters after it; the view points into that block and is good until the label is replaced or
// the object destroyed.
std::string_view label(const t_object_info* object) {
    const char* kept = object->details->label;
    if (!kept) return class_of(object).name;
    LabelLength length;
    std::memcpy(&length, kept, sizeof length);
    return {kept + sizeof length, length};
}
// Text too long for the stored length is refused before the old label is touched. An empty text is
// still stored, with length 0, so the label is then empty instead of falling back to the class's
// name.
void set_label(t_object_info* object, std::string_view text) {
    if (text.size() > UINT32_MAX)
        throw KernelError(std::string(label(object)) + ": a label of " + std::to_string(text.size()) +
                          " bytes; it takes at most " + std::to_string(UINT32_MAX));
    Kernel::Impl& kernel = kernel_of(object);
    kernel.forget_label(object);
    auto length = static_cast<LabelLength>(text.size());
    char* kept = static_cast<char*>(kernel.cold_memory.allocate(sizeof length + length, alignof(LabelLength)));
    std::memcpy(kept, &length, sizeof length);
    std::memcpy(kept + sizeof length, text.data(), length);
    object->details->label = kept;
}
// An object keeps its index in 32 bits, where the largest value means none; callers see that as
// SIZE_MAX.
std::size_t index(const t_object_info* object) {
    const std::uint32_t kept = object->details->index;
    return kept == UINT32_MAX ? SIZE_MAX : kept;
}
void set_index(t_object_info* object, std::size_t index) {
    // UINT32_MAX itself is refused along with everything larger, as it would read back as no
    // index. The largest that can be kept is 4294967294, and SIZE_MAX passes because it clears the
    // index.
    if (index != SIZE_MAX && index >= UINT32_MAX)
        throw KernelError(std::string(label(object)) + ": index " + std::to_string(index) + " is beyond the largest an object keeps, " +
                          std::to_string(UINT32_MAX - 1));
    object->details->index = index == SIZE_MAX ? UINT32_MAX : static_cast<std::uint32_t>(index);
}

}  // namespace sprung
