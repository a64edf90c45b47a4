#include "sprung/runner.h"

#include "patch_file.h"
#include "text_store.h"
#include "standard_objects/standard_objects.h"

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <exception>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace sprung {
namespace {

using patch::BoxContent;
using patch::FileBox;
using patch::in_quotes;
using patch::FileCord;
using patch::PatchFile;
// Per file box, the index in the runner's boxes of its object, or
// kNoObject.
using ObjectOf = std::vector<std::uint32_t>;
constexpr std::uint32_t kNoObject = UINT32_MAX;

// The order of a step, as each class declares its phase (links, then
// pushers, then masses, then gauges): an object's group, from 0, or
// kStepGroups for one that is not stepped.
constexpr std::size_t kStepGroups = SPRUNG_STEP_GAUGES;
std::size_t step_group(const t_object_info* object) {
    const sprung_class_description* description = class_description(object);
    if (!description || description->step_phase == SPRUNG_NOT_STEPPED) return kStepGroups;
    return static_cast<std::size_t>(description->step_phase - SPRUNG_STEP_LINKS);
}

}  // namespace

std::filesystem::path installed_plugin_dir() {
    // The plug-ins lie in sprung/plugins beside the host library, in an
    // installed tree as in a build tree, wherever either was put.
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&gensym), &library) == 0 || !library.dli_fname) return {};
    return std::filesystem::path(library.dli_fname).parent_path() / "sprung" / "plugins";
}

std::vector<std::filesystem::path> default_plugin_dirs(std::vector<std::filesystem::path> first) {
    if (std::filesystem::path installed = installed_plugin_dir(); !installed.empty()) first.push_back(installed);
    return first;
}

struct Runner::Impl {
    Impl(std::string source_name, RunnerOptions options)
        : source(std::move(source_name)),
          max_patch_size(options.max_patch_size),
          abstraction_dirs(options.abstraction_dirs),
          console_sink(options.console),
          kernel(options.plugin_dirs),
          max_messages(options.max_messages) {
        if (options.console) kernel.set_console_sink(std::move(options.console));
        if (options.max_depth > 0) kernel.set_max_depth(options.max_depth);
        kernel.set_message_budget(options.max_messages);
        register_standard_objects(kernel);
        seed_random_draws(kernel, options.seed);
    }

    std::string source;
    std::size_t max_patch_size;
    std::vector<std::filesystem::path> abstraction_dirs;
    std::filesystem::path folder;  // the patch file's, when it was read from one
    std::function<void(const ConsoleLine&)> console_sink;
    Kernel kernel;
    // The boxes' own texts; their ids are their objects' labels.
    TextStore box_texts;
    std::deque<PatchBox> boxes;
    // Listed from the kernel's cords when first asked for: a run that does
    // not ask holds them once.
    std::optional<std::vector<PatchCord>> cords;
    std::vector<t_object_info*> step_order;
    std::vector<std::function<void(const BoxSend&)>> send_observers;
    std::vector<std::function<void()>> tick_observers;
    long step = 0;
    std::uint64_t max_messages;
    // While loading: objects are made as the file is read, the console
    // lines of reading and of making held apart; per file box, its index
    // in `boxes` or -1; the first failure to make an object, said once the
    // whole file is read.
    std::vector<ConsoleLine> read_lines, made_lines;
    bool making = false;
    ObjectOf object_of;
    std::unordered_map<std::string, std::unordered_set<std::string>> messages_of;
    std::exception_ptr make_error;
    std::size_t lines_before_make_error = 0;

    [[noreturn]] void fail(const std::string& detail) const { throw PatchError(source + ": " + detail); }

    void build(PatchFile file);
    // A class name that no built-in or plug-in provides is an abstraction
    // when NAME.maxpat lies in the folder of the file being read, or in one
    // of the abstraction folders.
    patch::AbstractionFinder finder() {
        return [this](std::string_view name, const std::filesystem::path& folder) -> std::filesystem::path {
            std::string text(name);
            if (text.empty() || text == "." || text == ".." || text.find('/') != std::string::npos) return {};
            try {
                kernel.require_class(text);
                return {};
            } catch (const KernelError& e) {
                if (e.reason() == KernelError::Reason::other) return {};
            }
            std::string file = text.ends_with(".maxpat") ? text : text + ".maxpat";
            std::error_code ec;
            if (std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
            for (const auto& dir : abstraction_dirs)
                if (std::filesystem::is_regular_file(dir / file, ec)) return dir / file;
            return {};
        };
    }
    // Reads and builds; anything else thrown on the way (no memory, a size
    // beyond a container's) is worded as a PatchError too.
    template <class Read>
    void load_patch(Read read) {
        try {
            build(read_and_make(read));
        } catch (const PatchError&) {
            throw;
        } catch (const std::exception& e) {
            fail(std::string("cannot load the patch: ") + e.what());
        }
    }
    // Errors and console lines come as if the whole file were read before
    // any object is made: a bad file is said first, and then none of what
    // objects said as they were made (or are unmade) is heard; a failure to
    // make an object is said after the lines of those made before it.
    template <class Read>
    PatchFile read_and_make(Read read) {
        kernel.set_console_sink([this](const ConsoleLine& line) { (making ? made_lines : read_lines).push_back(line); });
        std::optional<PatchFile> file;
        try {
            file.emplace(read(patch::BoxMaker(
                [this](const PatchFile& file, std::size_t box, BoxContent& content) { return make_box(file, box, content); })));
        } catch (...) {
            say_held_lines(0);
            kernel.set_console_sink([](const ConsoleLine&) {});
            throw;
        }
        say_held_lines(make_error ? lines_before_make_error : made_lines.size());
        if (make_error) std::rethrow_exception(make_error);
        return std::move(*file);
    }
    void say_held_lines(std::size_t made) {
        kernel.set_console_sink(console_sink);
        for (ConsoleLine& line : read_lines) kernel.console(line.kind, std::move(line.text), line.source);
        for (std::size_t i = 0; i < made; ++i)
            kernel.console(made_lines[i].kind, std::move(made_lines[i].text), made_lines[i].source);
        read_lines = {};
        made_lines = {};
    }
    // Returns the id of the box as its object's label ends with it, or empty.
    std::string_view make_box(const PatchFile& file, std::size_t index, BoxContent& box);
    t_object_info* create_object(const BoxContent& box, std::string_view id);
    void send_saved_settings(t_object_info* object, const BoxContent& box,
                             std::unordered_map<std::string, std::unordered_set<std::string>>& messages_of);
    void read_coll_file(t_object_info* object, const BoxContent& box);
    void check_cords(const PatchFile& file, const ObjectOf& object_of);
    void add_targets(const PatchFile& file, const ObjectOf& object_of, std::size_t from,
                     int outlet, std::vector<std::pair<std::size_t, int>>& targets) const;
    void tick() {
        for (auto& observer : tick_observers) observer();
        kernel.set_message_budget(max_messages);
    }
    // Sends `message` to every object whose class has it, in file order.
    // In `order`, to every object whose class has the message.
    void send_to_takers(const char* message, const std::vector<std::uint32_t>& order);
    void finish_instant();
    void install_send_observer();
};

namespace {

bool is_attribute_name(const t_atom& atom) {
    return atom.a_type == A_SYM && atom_getsym(&atom)->s_name[0] == '@' && atom_getsym(&atom)->s_name[1] != '\0';
}

// Why a class that no plug-in provides has no place in a headless run, or ""
// when it might be a plug-in that is missing.
std::string why_not_run(std::string_view name) {
    static const std::unordered_set<std::string_view> scripts = {"js", "jsui", "mxj", "node.script", "v8", "v8ui"};
    if (name.ends_with('~')) return std::string(name) + " is a sound object; sprung runs control patches";
    if (name.starts_with("jit.")) return std::string(name) + " is a video object; sprung runs control patches";
    if (scripts.contains(name)) return std::string(name) + " runs a script; sprung runs control patches";
    return {};
}

}  // namespace

t_object_info* Runner::Impl::create_object(const BoxContent& box, std::string_view id) {
    if (box.maxclass != "newobj") {
        try {
            return create_box_object(kernel, box.maxclass, box.text);
        } catch (const KernelError& e) {
            fail("box " + std::string(id) + ": cannot create the " + box.maxclass + " box: " + e.what());
        }
    }
    std::vector<t_atom> atoms = parse_atoms(box.text);
    std::string name = atoms.front().a_type == A_SYM ? atom_getsym(&atoms.front())->s_name
                                                     : atom_text(atoms.front());
    try {
        kernel.require_class(name);
    } catch (const KernelError& e) {
        if (e.reason() != KernelError::Reason::other)
            if (std::string why = why_not_run(name); !why.empty()) fail("box " + std::string(id) + ": " + why);
        switch (e.reason()) {
        case KernelError::Reason::rejected_name:
            fail("box " + std::string(id) + ": rejected class name " + in_quotes(name) +
                 ": a class name has only letters, digits, '_', '-' and '.'");
        case KernelError::Reason::no_plugin:
            fail("box " + std::string(id) + ": " + e.what());
        case KernelError::Reason::other:
            fail("box " + std::string(id) + ": cannot load class " + in_quotes(name) + ": " + e.what());
        }
    }
    // `@name value...` after the arguments sets attribute `name`: sent as
    // the message `name value...` once the object exists.
    auto attributes = std::find_if(atoms.begin() + 1, atoms.end(), is_attribute_name);
    t_object_info* object = nullptr;
    try {
        object = kernel.create(name, std::span(atoms.begin() + 1, attributes));
    } catch (const KernelError& e) {
        fail("box " + std::string(id) + ": cannot create " + in_quotes(box.text) + ": " + e.what());
    }
    while (attributes != atoms.end()) {
        auto next = std::find_if(attributes + 1, atoms.end(), is_attribute_name);
        kernel.send(object, 0, gensym(atom_getsym(&*attributes)->s_name + 1), std::span(attributes + 1, next));
        attributes = next;
    }
    return object;
}

// Each saved setting whose name the object's class takes as a message is
// sent to it as that message, before any cord exists; the others (colours,
// fonts, ...) only matter to the host's display.
void Runner::Impl::send_saved_settings(
    t_object_info* object, const BoxContent& box,
    std::unordered_map<std::string, std::unordered_set<std::string>>& messages_of) {
    if (box.settings.empty()) return;
    auto [known, added] = messages_of.try_emplace(class_name(object));
    if (added)
        for (std::string& message : kernel.class_info(class_name(object)).messages) known->second.insert(message);
    std::vector<t_atom> atoms;
    for (const patch::SavedSetting& setting : box.settings) {
        if (!known->second.contains(setting.name)) continue;
        atoms.assign(setting.values.size(), t_atom{});
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const auto& value = setting.values[i];
            if (auto* whole = std::get_if<long long>(&value)) atom_setlong(&atoms[i], static_cast<long>(*whole));
            else if (auto* number = std::get_if<double>(&value)) atom_setfloat(&atoms[i], *number);
            else atom_setsym(&atoms[i], gensym(std::get<std::string>(value).c_str()));
        }
        kernel.send(object, 0, gensym(setting.name.c_str()), atoms);
    }
}

// A coll named NAME reads the file NAME beside the patch, as the host reads
// it from its search path at load, unless a second argument other than 0
// says not to or the patch keeps its contents (embed).
void Runner::Impl::read_coll_file(t_object_info* object, const BoxContent& box) {
    if (folder.empty() || class_name(object) != "coll") return;
    std::vector<t_atom> atoms = parse_atoms(box.text);
    if (atoms.size() < 2 || atoms[1].a_type != A_SYM || (atoms.size() > 2 && atom_getfloat(&atoms[2]) != 0)) return;
    for (const patch::SavedSetting& setting : box.settings)
        if (setting.name == "store" ||
            (setting.name == "embed" && !setting.values.empty() && setting.values[0] != patch::SavedSetting::Value(0LL)))
            return;
    std::filesystem::path file = folder / atom_getsym(&atoms[1])->s_name;
    std::error_code not_there;
    if (!std::filesystem::is_regular_file(file, not_there)) return;
    t_atom path;
    atom_setsym(&path, gensym(file.string().c_str()));
    kernel.send(object, 0, gensym("read"), std::span(&path, 1));
}

namespace {

int inlets_of(const PatchFile& file, const ObjectOf& object_of,
              const std::deque<PatchBox>& boxes, std::size_t index) {
    const FileBox& box = file.boxes[index];
    switch (box.kind) {
    case FileBox::Kind::object: return inlet_count(boxes[object_of[index]].object());
    case FileBox::Kind::subpatcher: return static_cast<int>(file.patchers[file.inner_of(index)].inlets.size());
    case FileBox::Kind::outlet: return 1;
    case FileBox::Kind::inlet:
    case FileBox::Kind::ignored: return 0;
    }
    return 0;
}

int outlets_of(const PatchFile& file, const ObjectOf& object_of,
               const std::deque<PatchBox>& boxes, std::size_t index) {
    const FileBox& box = file.boxes[index];
    switch (box.kind) {
    case FileBox::Kind::object: return outlet_count(boxes[object_of[index]].object());
    case FileBox::Kind::subpatcher: return static_cast<int>(file.patchers[file.inner_of(index)].outlets.size());
    case FileBox::Kind::inlet: return 1;
    case FileBox::Kind::outlet:
    case FileBox::Kind::ignored: return 0;
    }
    return 0;
}

std::string what_box(const PatchFile& file, const ObjectOf& object_of,
                     const std::deque<PatchBox>& boxes, std::size_t index) {
    const FileBox& box = file.boxes[index];
    // Inlet and outlet boxes are named by their maxclass.
    std::string_view kind = box.kind == FileBox::Kind::object       ? boxes[object_of[index]].class_name()
                       : box.kind == FileBox::Kind::subpatcher ? "subpatcher"
                       : box.kind == FileBox::Kind::inlet      ? "inlet"
                                                               : "outlet";
    return "box " + patch::box_path(file, index) + " (" + std::string(kind) + ")";
}

std::string count_text(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

void Runner::Impl::check_cords(const PatchFile& file, const ObjectOf& object_of) {
    for (std::size_t i = 0; i < file.cords.size(); ++i) {
        const FileCord& cord = file.cords[i];
        // A display box (comment, swatch, lcd, ...) carries nothing either way.
        if (file.boxes[cord.from].kind == FileBox::Kind::ignored || file.boxes[cord.to].kind == FileBox::Kind::ignored)
            continue;
        if (cord.disabled) {
            kernel.console(ConsoleLine::Kind::error, source + ": cord " + patch::cord_text(file, i) +
                                                         " is disabled in the file; it is not connected");
            continue;
        }
        int outlets = outlets_of(file, object_of, boxes, cord.from);
        if (file.outlet_of(i) >= static_cast<std::uint64_t>(outlets))
            fail("cord " + patch::cord_text(file, i) + ": " + what_box(file, object_of, boxes, cord.from) +
                 " has no outlet " + std::to_string(file.outlet_of(i)) + "; it has " + count_text(outlets, "outlet"));
        int inlets = inlets_of(file, object_of, boxes, cord.to);
        if (file.inlet_of(i) >= static_cast<std::uint64_t>(inlets))
            fail("cord " + patch::cord_text(file, i) + ": " + what_box(file, object_of, boxes, cord.to) +
                 " has no inlet " + std::to_string(file.inlet_of(i)) + "; it has " + count_text(inlets, "inlet"));
    }
}

namespace {

// The drawn width of an inlet: inlets are spread along a box's top edge, the
// first flush left and the last flush right.
constexpr double kInletWidth = 7;

// The cords that leave `outlet` of file box `from`, in the order they fire.
// When every one carries the "order" the host saved, by that order (lowest
// first); otherwise right to left by the x of the destination inlet, bottom
// to top by the destination's y, then in file order. Disabled cords are not
// connected.
// A cord of a fan-out, with what it is ordered by.
struct Leaving {
    std::uint32_t cord;  // into PatchFile::cords
    double order, x, y;
};

std::vector<Leaving> fan_out(const PatchFile& file, const ObjectOf& object_of, const std::deque<PatchBox>& boxes,
                             std::size_t from, std::uint64_t outlet) {
    // A display box's place does not matter: no cord into one is connected.
    static constexpr std::array<double, 4> nowhere{};
    auto rect_of = [&](std::size_t box) -> const std::array<double, 4>& {
        switch (file.boxes[box].kind) {
        case FileBox::Kind::object: return boxes[object_of[box]].patching_rect();
        case FileBox::Kind::ignored: return nowhere;
        default: return file.ports.at(box).rect;
        }
    };
    std::vector<Leaving> leaving;
    for (std::size_t i = file.leaving_start[from]; i < file.leaving_start[from + 1]; ++i)
        if (!file.cords[file.leaving[i]].disabled && file.outlet_of(file.leaving[i]) == outlet)
            leaving.push_back({file.leaving[i], 0, 0, 0});
    if (leaving.size() < 2) return leaving;
    bool saved_order = true;
    for (Leaving& next : leaving) {
        const FileCord& cord = file.cords[next.cord];
        const auto& rect = rect_of(cord.to);
        const int inlets = inlets_of(file, object_of, boxes, cord.to);
        next.order = file.order_of(next.cord);
        next.x = inlets < 2 ? rect[0]
                            : rect[0] + static_cast<double>(file.inlet_of(next.cord)) * (rect[2] - kInletWidth) / (inlets - 1);
        next.y = rect[1];
        saved_order = saved_order && cord.has_order;
    }
    std::stable_sort(leaving.begin(), leaving.end(), [&](const Leaving& a, const Leaving& b) {
        if (saved_order && a.order != b.order) return a.order < b.order;
        if (a.x != b.x) return a.x > b.x;
        return a.y > b.y;
    });
    return leaving;
}

}  // namespace

// The objects that a send on `outlet` of file box `from` reaches, in the
// order they receive it: the cords of that outlet in fan-out order; a cord
// into a subpatcher or out of one continues with the cords beyond it, in
// their own order, before the next. Walked with a stack of its own, so that
// deep nesting needs no deep calls; a way back to an outlet already on the
// way is a loop without an object, refused.
void Runner::Impl::add_targets(const PatchFile& file, const ObjectOf& object_of,
                               std::size_t from, int outlet, std::vector<std::pair<std::size_t, int>>& targets) const {
    struct Step {
        std::size_t box;
        std::uint64_t outlet;
        std::vector<Leaving> leaving;
        std::size_t next = 0;
    };
    std::vector<Leaving> first = fan_out(file, object_of, boxes, from, static_cast<std::uint64_t>(outlet));
    if (first.empty()) return;
    // The first box is an object's, which no way enters again: only the
    // inlet and subpatcher boxes passed through are watched for a loop.
    std::vector<Step> way;
    way.push_back({from, static_cast<std::uint64_t>(outlet), std::move(first)});
    std::set<std::pair<std::size_t, std::uint64_t>> on_way;
    auto enter = [&](std::size_t box, std::uint64_t box_outlet) {
        if (!on_way.emplace(box, box_outlet).second)
            fail("cords loop through subpatcher inlets and outlets without an object, at box " +
                 patch::box_path(file, box));
        way.push_back({box, box_outlet, fan_out(file, object_of, boxes, box, box_outlet)});
    };
    while (!way.empty()) {
        Step& step = way.back();
        if (step.next == step.leaving.size()) {
            on_way.erase({step.box, step.outlet});
            way.pop_back();
            continue;
        }
        const std::uint32_t index = step.leaving[step.next++].cord;
        const FileCord* cord = &file.cords[index];
        const std::uint64_t inlet = file.inlet_of(index);
        const FileBox& to = file.boxes[cord->to];
        switch (to.kind) {
        case FileBox::Kind::object:
            targets.emplace_back(object_of[cord->to], static_cast<int>(inlet));
            break;
        case FileBox::Kind::subpatcher: enter(file.patchers[file.inner_of(cord->to)].inlets[inlet], 0); break;
        case FileBox::Kind::outlet: {
            const auto& owner = file.patchers[to.patcher];
            if (owner.parent_box < 0) break;
            auto place = std::find(owner.outlets.begin(), owner.outlets.end(), cord->to);
            enter(static_cast<std::size_t>(owner.parent_box), static_cast<std::uint64_t>(place - owner.outlets.begin()));
            break;
        }
        case FileBox::Kind::inlet:
        case FileBox::Kind::ignored:
            break;
        }
    }
}

std::string_view Runner::Impl::make_box(const PatchFile& file, std::size_t index, BoxContent& box) {
    object_of.push_back(kNoObject);
    if (file.boxes[index].kind != FileBox::Kind::object || make_error) return {};
    making = true;
    std::string_view kept_id;
    try {
        const bool in_top_patcher = file.patchers[file.boxes[index].patcher].parent_box < 0;
        const std::string path = in_top_patcher ? std::string() : patch::box_path(file, index);
        const std::string_view id = in_top_patcher ? file.boxes[index].id : path;
        t_object_info* object = create_object(box, id);
        set_label(object, id);
        send_saved_settings(object, box, messages_of);
        read_coll_file(object, box);
        object_of.back() = static_cast<std::uint32_t>(boxes.size());
        set_index(object, boxes.size());
        boxes.emplace_back(object, box.maxclass == "newobj", box_texts.keep(box.text), box.rect);
        kept_id = label(object).substr(id.size() - file.boxes[index].id.size());
    } catch (...) {
        make_error = std::current_exception();
        lines_before_make_error = made_lines.size();
    }
    making = false;
    return kept_id;
}

void Runner::Impl::build(PatchFile file) {
    messages_of = decltype(messages_of)();
    check_cords(file, object_of);
    // Each given back as soon as it is connected, as the kernel's take room.
    std::deque<PatchCord> joining;
    std::vector<std::pair<std::size_t, int>> targets;
    for (std::size_t i = 0; i < file.boxes.size(); ++i) {
        if (object_of[i] == kNoObject) continue;
        std::size_t from = object_of[i];
        for (int outlet = 0; outlet < outlet_count(boxes[from].object()); ++outlet) {
            targets.clear();
            add_targets(file, object_of, i, outlet, targets);
            for (auto [to, inlet] : targets)
                joining.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to), outlet, inlet});
        }
    }
    // The file is not needed again: its room is given back before the
    // kernel's cords take theirs.
    file = PatchFile();
    object_of = ObjectOf();
    for (; !joining.empty(); joining.pop_front()) {
        const PatchCord& cord = joining.front();
        kernel.connect(boxes[cord.from].object(), cord.outlet, boxes[cord.to].object(), cord.inlet);
    }
    // Counted by group first, so that the order is made in place at its size;
    // group `groups` holds the boxes that are not stepped, counted last and
    // left out.
    const std::size_t groups = kStepGroups;
    std::vector<std::uint8_t> group_of(boxes.size());
    std::vector<std::size_t> group_start(groups + 1, 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::size_t group = step_group(boxes[i].object());
        group_of[i] = static_cast<std::uint8_t>(group);
        ++group_start[group];
    }
    std::exclusive_scan(group_start.begin(), group_start.end(), group_start.begin(), std::size_t{0});
    step_order.resize(group_start[groups]);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (group_of[i] < groups) step_order[group_start[group_of[i]]++] = boxes[i].object();
}

void Runner::Impl::install_send_observer() {
    kernel.set_send_observer([this](const SendEvent& event) {
        std::size_t box = index(event.sender);
        if (box == SIZE_MAX) return;
        BoxSend send{box, event.outlet, event.kind, event.message, event.number, event.atoms};
        for (auto& observer : send_observers) observer(send);
    });
}

Runner::Runner(const std::filesystem::path& patch_file, RunnerOptions options)
    : Runner(std::make_unique<Impl>(patch_file.string(), std::move(options))) {
    impl_->folder = std::filesystem::absolute(patch_file).parent_path();
    impl_->load_patch([&](const patch::BoxMaker& make_box) {
        return patch::read_patch_file(patch_file, impl_->max_patch_size, make_box, impl_->finder());
    });
}

Runner::Runner(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Runner> Runner::from_text(std::string_view json, std::string_view source, RunnerOptions options) {
    std::unique_ptr<Runner> runner(new Runner(std::make_unique<Impl>(std::string(source), std::move(options))));
    runner->impl_->load_patch([&](const patch::BoxMaker& make_box) {
        return patch::read_patch_text(json, source, runner->impl_->max_patch_size, make_box, runner->impl_->finder());
    });
    return runner;
}

Runner::~Runner() = default;

const std::deque<PatchBox>& Runner::boxes() const { return impl_->boxes; }
const std::vector<PatchCord>& Runner::cords() const {
    Impl& im = *impl_;
    if (!im.cords) {
        im.cords.emplace();
        for (std::size_t from = 0; from < im.boxes.size(); ++from) {
            t_object_info* object = im.boxes[from].object();
            for (int outlet = 0; outlet < outlet_count(object); ++outlet)
                for (auto [to, inlet] : im.kernel.cords_from(object, outlet))
                    im.cords->push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(index(to)), outlet, inlet});
        }
    }
    return *im.cords;
}

std::ptrdiff_t Runner::find_box(std::string_view id) const {
    const auto& boxes = impl_->boxes;
    auto found = std::find_if(boxes.begin(), boxes.end(), [&](const PatchBox& box) { return box.id() == id; });
    return found == boxes.end() ? -1 : found - boxes.begin();
}

namespace {

// The indexes of the boxes with each patcher's after those of the patchers
// inside it, otherwise in file order: the host sends a load's bangs to inner
// patchers first. A patcher's boxes follow one another in `boxes`.
std::vector<std::uint32_t> inner_patchers_first(const std::deque<PatchBox>& boxes) {
    auto patcher_of = [](std::string_view id) {
        std::size_t slash = id.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : id.substr(0, slash);
    };
    auto inside = [](std::string_view patcher, std::string_view outer) {
        return outer.empty() || (patcher.size() > outer.size() && patcher.starts_with(outer) &&
                                 patcher[outer.size()] == '/');
    };
    // The boxes of the open patchers, outermost first; an inner patcher's
    // boxes lie above those of the patchers around it, and leave for
    // `order` when it closes.
    std::vector<std::uint32_t> order, waiting;
    order.reserve(boxes.size());
    waiting.reserve(boxes.size());
    struct Open {
        std::string_view patcher;
        std::size_t first;  // in `waiting`
    };
    std::vector<Open> open(1, {std::string_view(), 0});
    auto close_innermost = [&] {
        order.insert(order.end(), waiting.begin() + static_cast<std::ptrdiff_t>(open.back().first), waiting.end());
        waiting.resize(open.back().first);
        open.pop_back();
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        std::string_view patcher = patcher_of(boxes[i].id());
        while (open.back().patcher != patcher && !inside(patcher, open.back().patcher)) close_innermost();
        if (open.back().patcher != patcher) open.push_back({patcher, waiting.size()});
        waiting.push_back(static_cast<std::uint32_t>(i));
    }
    while (!open.empty()) close_innermost();
    return order;
}

}  // namespace

void Runner::Impl::send_to_takers(const char* message, const std::vector<std::uint32_t>& order) {
    t_symbol* selector = gensym(message);
    // By the class's own name, one string for all its objects.
    std::unordered_map<const std::string*, bool> takes;
    for (std::uint32_t index : order) {
        const PatchBox& box = boxes[index];
        auto [known, added] = takes.try_emplace(&class_name(box.object()), false);
        if (added) {
            ClassInfo info = kernel.class_info(box.class_name());
            known->second = std::find(info.messages.begin(), info.messages.end(), message) != info.messages.end();
        }
        if (known->second) kernel.send(box.object(), 0, selector, {});
    }
}

// What waits for the end of the current event (defer, delay 0) runs now.
void Runner::Impl::finish_instant() { kernel.advance_to(kernel.logical_time()); }

void Runner::load() {
    Impl& im = *impl_;
    im.step = 0;
    const std::vector<std::uint32_t> order = inner_patchers_first(im.boxes);
    im.send_to_takers("loadbang", order);
    for (std::uint32_t index : order)
        if (im.boxes[index].class_name() == "loadbang") im.kernel.send_bang(im.boxes[index].object(), 0);
    im.finish_instant();
    im.tick();
}

void Runner::close() {
    Impl& im = *impl_;
    if (im.kernel.aborted()) return;
    const std::vector<std::uint32_t> order = inner_patchers_first(im.boxes);
    im.send_to_takers("closebang", order);
    im.send_to_takers("freebang", order);
    im.finish_instant();
}

void Runner::step() {
    Impl& im = *impl_;
    if (im.kernel.aborted()) return;
    ++im.step;
    im.kernel.send_bangs(im.step_order);
    im.finish_instant();
    im.tick();
}

void Runner::start_transport(double tempo) { set_transport(impl_->kernel, Transport{true, tempo}); }

bool Runner::has_clock() const { return impl_->kernel.has_clocks(); }

void Runner::run_for(double milliseconds, bool realtime) {
    Impl& im = *impl_;
    if (im.kernel.aborted()) return;
    const double start = im.kernel.logical_time(), end = start + milliseconds;
    const auto wall_start = std::chrono::steady_clock::now();
    for (std::optional<double> next; (next = im.kernel.next_clock_time()) && *next <= end;) {
        if (realtime)
            std::this_thread::sleep_until(wall_start +
                                          std::chrono::duration<double, std::milli>(*next - start));
        ++im.step;
        im.kernel.advance_to(*next);
        im.tick();
        if (im.kernel.aborted()) return;
    }
    if (realtime)
        std::this_thread::sleep_until(wall_start + std::chrono::duration<double, std::milli>(milliseconds));
    im.kernel.advance_to(end);
}

long Runner::step_number() const { return impl_->step; }
double Runner::time() const { return impl_->kernel.logical_time(); }
bool Runner::failed() const { return impl_->kernel.aborted(); }
bool Runner::message_bound_reached() const { return impl_->kernel.budget_spent(); }

void Runner::send_bang(std::size_t box, int inlet) { impl_->kernel.send_bang(impl_->boxes.at(box).object(), inlet); }
void Runner::send_float(std::size_t box, double value, int inlet) {
    impl_->kernel.send_float(impl_->boxes.at(box).object(), inlet, value);
}
void Runner::send_int(std::size_t box, long value, int inlet) {
    impl_->kernel.send_int(impl_->boxes.at(box).object(), inlet, value);
}
void Runner::send(std::size_t box, std::string_view message, std::span<const t_atom> atoms, int inlet) {
    impl_->kernel.send(impl_->boxes.at(box).object(), inlet, gensym(std::string(message).c_str()), atoms);
}
bool Runner::send_to_name(std::string_view name, std::string_view message, std::span<const t_atom> atoms) {
    return impl_->kernel.send_to_name(gensym(std::string(name).c_str()), gensym(std::string(message).c_str()),
                                      atoms);
}

void Runner::observe_sends(std::function<void(const BoxSend&)> observer) {
    if (impl_->send_observers.empty()) impl_->install_send_observer();
    impl_->send_observers.push_back(std::move(observer));
}

void Runner::observe_ticks(std::function<void()> observer) { impl_->tick_observers.push_back(std::move(observer)); }

Kernel& Runner::kernel() { return impl_->kernel; }

std::vector<ClassSummary> list_classes(const std::vector<std::filesystem::path>& plugin_dirs) {
    Kernel kernel(plugin_dirs);
    kernel.set_console_sink([](const ConsoleLine&) {});
    register_standard_objects(kernel);
    std::vector<ClassSummary> list;
    for (const std::string& name : kernel.available_classes()) {
        ClassSummary& summary = list.emplace_back();
        summary.name = name;
        try {
            summary.messages = kernel.class_info(name).messages;
        } catch (const KernelError& e) {
            summary.problem = e.what();
            continue;
        }
        try {
            t_object_info* object = kernel.create(name, {});
            summary.inlets = inlet_count(object);
            summary.outlets = outlet_count(object);
            kernel.destroy(object);
        } catch (const KernelError&) {
        }
    }
    return list;
}

}  // namespace sprung
