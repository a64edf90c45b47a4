/*
 * Loads a patch into an Impl and then drives it: each public call turns into messages to the
 * kernel for the boxes the load made. Loading only makes and joins the objects; load() sends the
 * load messages, after which step() or run_for() moves the patch on and close() says goodbye. A
 * round in load(), step() or run_for() ends in tick(), which calls the tick observers and then
 * sets the message budget anew, so what the observers send still counts against the round just
 * ended. Box numbers are positions in Impl's boxes, and the kernel's own view of an object is
 * reached through that box.
 */
#include "sprung/runner.h"
#include "sprung/live.h"

#include "runner_impl.h"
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

std::filesystem::path installed_plugin_dir() {
    // The plug-ins lie in sprung/plugins beside the host library, in an
    // installed tree as in a build tree, wherever either was put.
    Dl_info library{};
    // The address of gensym stands for the library that holds it. dladdr returns 0 when it finds
    // no such library, and the empty path then means that no folder is known.
    if (dladdr(reinterpret_cast<void*>(&gensym), &library) == 0 || !library.dli_fname) return {};
    return (std::filesystem::path(library.dli_fname).parent_path() / "sprung" / "plugins").lexically_normal();
}

// The caller's folders keep their places and the installed one goes last; nothing is added when it
// cannot be found.
std::vector<std::filesystem::path> default_plugin_dirs(std::vector<std::filesystem::path> first) {
    if (std::filesystem::path installed = installed_plugin_dir(); !installed.empty()) first.push_back(installed);
    return first;
}

// Turns the kernel's events, which name objects, into ones that name box indexes. A sender that is
// not among the boxes gives SIZE_MAX, and its sends are not reported.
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
    // The folders must be set before load_patch(), since objects are made while the file is still
    // being read and may look for files, or ask for the patch's folder, as they are made.
    impl_->folder = std::filesystem::absolute(patch_file).parent_path();
    impl_->set_file_folders(impl_->folder);
    impl_->load_patch([&](const patch::BoxMaker& make_box) {
        return patch::read_patch_file(patch_file, impl_->max_patch_size, make_box, impl_->finder(), impl_->budget);
    });
}

Runner::Runner(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// With no patch file to go by, files are looked for from the current directory, and `folder` stays
// empty. `source` names the text in error messages.
std::unique_ptr<Runner> Runner::from_text(std::string_view json, std::string_view source, RunnerOptions options) {
    std::unique_ptr<Runner> runner(new Runner(std::make_unique<Impl>(std::string(source), std::move(options))));
    runner->impl_->set_file_folders(std::filesystem::current_path());
    runner->impl_->load_patch([&](const patch::BoxMaker& make_box) {
        return patch::read_patch_text(json, source, runner->impl_->max_patch_size, make_box, runner->impl_->finder(),
                                      runner->impl_->budget);
    });
    return runner;
}

Runner::~Runner() = default;

const std::deque<PatchBox>& Runner::boxes() const { return impl_->boxes; }
const std::vector<PatchCord>& Runner::cords() const {
    Impl& im = *impl_;
    // Built on the first call and kept, so later calls return the same list and do not ask the
    // kernel again. The order is by sending box, then by outlet, then as the kernel lists an
    // outlet's cords.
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

// A linear search that gives the first match, or -1 when no box has the id.
std::ptrdiff_t Runner::find_box(std::string_view id) const {
    const auto& boxes = impl_->boxes;
    auto found = std::find_if(boxes.begin(), boxes.end(), [&](const PatchBox& box) { return box.id() == id; });
    return found == boxes.end() ? -1 : found - boxes.begin();
}

void Runner::Impl::send_to_takers(const char* message, const std::vector<std::uint32_t>& order) {
    t_symbol* selector = gensym(message);
    // By the class's own name, one string for all its objects.
    std::unordered_map<const std::string*, bool> takes;
    for (std::uint32_t index : order) {
        const PatchBox& box = boxes[index];
        // The key is the address of the name, not its text, so the class's message list is fetched
        // and searched once however many boxes share the class. `added` is true only for the first
        // of them.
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

void Runner::Impl::fire_loadbangs(const std::vector<std::uint32_t>& order) {
    // A thispatcher's `loadbang` asks for a load: it is not sent one. The
    // loadbangs are banged after every other taker has had its message.
    std::vector<std::uint32_t> takers = order;
    std::erase_if(takers, [&](std::uint32_t index) {
        return boxes[index].class_name() == "thispatcher" || boxes[index].class_name() == "loadbang";
    });
    send_to_takers("loadbang", takers);
    for (std::uint32_t index : order)
        if (boxes[index].class_name() == "loadbang") kernel.send_bang(boxes[index].object(), 0);
}

// Finds the patcher by id prefix: for a box "a/b/c" the prefix is "a/b/", which keeps "a/b/d" and
// "a/b/e/f" but not "a/b" itself. An id without a slash gives an empty prefix, which every id
// starts with, so the whole patch is loaded again. An object that is no box is ignored.
void Runner::Impl::reload_patcher(t_object_info* from) {
    auto box = std::find_if(boxes.begin(), boxes.end(), [&](const PatchBox& b) { return b.object() == from; });
    if (box == boxes.end()) return;
    std::string_view id = box->id();
    std::string_view patcher = id.substr(0, id.rfind('/') == std::string_view::npos ? 0 : id.rfind('/') + 1);
    std::vector<std::uint32_t> order = inner_patchers_first(boxes);
    std::erase_if(order, [&](std::uint32_t index) { return !boxes[index].id().starts_with(patcher); });
    fire_loadbangs(order);
}

void Runner::load() {
    Impl& im = *impl_;
    im.step = 0;
    im.fire_loadbangs(inner_patchers_first(im.boxes));
    // Deferred work runs before tick(), so it shares one message budget with the loadbangs that
    // caused it.
    im.finish_instant();
    im.tick();
}

// Every taker gets "closebang" before the first gets "freebang", so an object can still reach the
// others while it handles the former. An aborted kernel is sent nothing.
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
    // Checked before the count goes up, so a step refused after an abort leaves step_number() as
    // it was.
    if (im.kernel.aborted()) return;
    ++im.step;
    im.kernel.send_bangs(im.step_order);
    im.finish_instant();
    im.tick();
}

void Runner::start_transport(double tempo) { set_transport(impl_->kernel, Transport{true, tempo}); }

bool Runner::has_clock() const { return impl_->kernel.has_clocks(); }

bool Runner::has_stepped_objects() const { return !impl_->step_order.empty(); }

StandInCount Runner::stand_ins() const {
    StandInCount count{impl_->stand_ins.size(), 0};
    for (const t_object_info* stand_in : impl_->stand_ins) count.messages += swallowed_by(stand_in);
    return count;
}

void Runner::run_for(double milliseconds, bool realtime) {
    Impl& im = *impl_;
    if (im.kernel.aborted()) return;
    const double start = im.kernel.logical_time(), end = start + milliseconds;
    const auto wall_start = std::chrono::steady_clock::now();
    // The next time is asked for afresh in each round, so clocks set by the round before are run
    // too if they fall due by `end`, which is itself included.
    for (std::optional<double> next; (next = im.kernel.next_clock_time()) && *next <= end;) {
        // Sleeps are measured from the one wall start, so delays do not add up: with start 100 and
        // a clock at 120, it wakes 20 ms after wall_start however long earlier rounds took.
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
    // Brings logical time to `end` even when no clock was due, so that successive calls join up
    // without a gap. This last move counts as no step and calls no tick observers.
    im.kernel.advance_to(end);
}

long Runner::step_number() const { return impl_->step; }
double Runner::time() const { return impl_->kernel.logical_time(); }
bool Runner::failed() const { return impl_->kernel.aborted(); }
bool Runner::message_bound_reached() const { return impl_->kernel.budget_spent(); }

// at() throws std::out_of_range for a number that is no box, here and in the other sends by box.
void Runner::send_bang(std::size_t box, int inlet) { impl_->kernel.send_bang(impl_->boxes.at(box).object(), inlet); }
void Runner::send_float(std::size_t box, double value, int inlet) {
    impl_->kernel.send_float(impl_->boxes.at(box).object(), inlet, value);
}
void Runner::send_int(std::size_t box, long value, int inlet) {
    impl_->kernel.send_int(impl_->boxes.at(box).object(), inlet, value);
}
void Runner::send(std::size_t box, std::string_view message, std::span<const t_atom> atoms, int inlet) {
    // The view is copied into a string because gensym takes a null-terminated name, which a
    // string_view need not be.
    impl_->kernel.send(impl_->boxes.at(box).object(), inlet, gensym(std::string(message).c_str()), atoms);
}
bool Runner::send_to_name(std::string_view name, std::string_view message, std::span<const t_atom> atoms) {
    return impl_->kernel.send_to_name(gensym(std::string(name).c_str()), gensym(std::string(message).c_str()),
                                      atoms);
}

bool Runner::send_to(std::string_view name, std::string_view message, std::span<const t_atom> atoms) {
    return send_to_name(name, message, atoms);
}

// Unlike the overload that takes atoms, this one also runs the work deferred to the end of the
// instant before it returns.
bool Runner::send_to(std::string_view name, std::string_view text) {
    const bool reached = send_items_to_name(impl_->kernel, gensym(std::string(name).c_str()), parse_atoms(text));
    impl_->finish_instant();
    return reached;
}

void Runner::send_items(std::size_t box, std::span<const t_atom> items, int inlet) {
    // Qualified, because inside the class the plain name would find the member function instead.
    sprung::send_items(impl_->kernel, impl_->boxes.at(box).object(), inlet, items);
}

void Runner::send_text(std::size_t box, std::string_view text, int inlet) {
    send_items(box, parse_atoms(text), inlet);
    impl_->finish_instant();
}

void Runner::on_console(std::function<void(const ConsoleLine&)> callback) {
    // Copied here first, since the next line moves the callback away.
    impl_->console_sink = callback;
    impl_->kernel.set_console_sink(std::move(callback));
}

Embedding& embedding_of(Runner& runner, Runner::Impl& impl) {
    if (!impl.embedding) impl.embedding = std::make_unique<Embedding>(runner);
    return *impl.embedding;
}

void Runner::observe_sends(std::function<void(const BoxSend&)> observer) {
    // The kernel's observer is installed with the first observer only; later ones join the list
    // that it walks.
    if (impl_->send_observers.empty()) impl_->install_send_observer();
    impl_->send_observers.push_back(std::move(observer));
}

void Runner::observe_ticks(std::function<void()> observer) { impl_->tick_observers.push_back(std::move(observer)); }

Kernel& Runner::kernel() { return impl_->kernel; }

// Works in a kernel of its own with a silent console, so no running patch is touched and nothing
// the classes say is heard.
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
            // A class that fails to give its information stays in the list with the reason, and no
            // object of it is tried.
            summary.problem = e.what();
            continue;
        }
        // A class may refuse to be made without arguments. Its entry then keeps its messages, with
        // no problem noted and the port counts left as they began.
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
