// What a runner holds, shared by the files that load a patch into it (making
// boxes, joining cords, load order) and the public API in runner.cpp.
#pragma once

#include "sprung/live.h"
#include "sprung/runner.h"

#include "embedding.h"
#include "patch_file.h"
#include "standard_objects/stand_in.h"
#include "text_store.h"
#include "standard_objects/standard_objects.h"

#include <exception>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace sprung {

using patch::BoxContent;
using patch::FileBox;
using patch::in_quotes;
using patch::FileCord;
using patch::PatchFile;
// Per file box, the index in the runner's boxes of its object, or
// kNoObject.
using ObjectOf = std::vector<std::uint32_t>;
constexpr std::uint32_t kNoObject = UINT32_MAX;

struct Runner::Impl {
    Impl(std::string source_name, RunnerOptions options)
        : source(std::move(source_name)),
          max_patch_size(options.max_patch_size),
          abstraction_dirs(options.abstraction_dirs),
          console_sink(options.console),
          kernel(options.plugin_dirs),
          live_registration(kernel, options.live_queue),
          max_messages(options.max_messages),
          make_stand_ins(options.stand_ins),
          budget(options.max_objects) {
        if (options.console) kernel.set_console_sink(std::move(options.console));
        if (options.max_depth > 0) kernel.set_max_depth(options.max_depth);
        kernel.set_message_budget(options.max_messages);
        register_standard_objects(kernel);
        if (make_stand_ins) kernel.add_builtin_class(kStandInClass, stand_in_main);
        seed_random_draws(kernel, options.seed);
        set_patcher_services(kernel, {[this](t_object_info* from) { reload_patcher(from); },
                                      [this](t_object_info*) { return folder.string(); }});
    }
    ~Impl() { clear_patcher_services(kernel); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    std::string source;
    std::size_t max_patch_size;
    std::vector<std::filesystem::path> abstraction_dirs;
    std::filesystem::path folder;  // the patch file's, when it was read from one
    std::function<void(const ConsoleLine&)> console_sink;
    // What an embedding program asked for (embedding.cpp), made when first
    // asked; it outlives the kernel, whose objects may send to its names
    // as they are destroyed.
    std::unique_ptr<Embedding> embedding;
    Kernel kernel;
    // Made known before loading, so that objects that listen (udpreceive)
    // find it as they are made; forgotten before the kernel goes.
    struct LiveRegistration {
        const Kernel* kernel;
        LiveRegistration(const Kernel& owner, LiveQueue* queue) : kernel(&owner) { set_live_queue(kernel, queue); }
        ~LiveRegistration() { set_live_queue(kernel, nullptr); }
    } live_registration;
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
    bool make_stand_ins;
    std::vector<const t_object_info*> stand_ins;
    // While loading: by box, the inlets and outlets the file saved, for the
    // few boxes whose object here makes fewer.
    std::unordered_map<std::uint32_t, std::pair<int, int>> more_ports_saved;
    // While loading: objects are made as the file is read, the console
    // lines of reading and of making held apart; per file box, its index
    // in `boxes` or -1; the first failure to make an object, said once the
    // whole file is read.
    std::vector<ConsoleLine> read_lines, made_lines;
    bool making = false;
    ObjectOf object_of;
    std::unordered_map<std::string, std::unordered_set<std::string>> messages_of;
    patch::LoadBudget budget;
    std::exception_ptr make_error;
    std::size_t lines_before_make_error = 0;

    [[noreturn]] void fail(const std::string& detail) const { throw PatchError(source + ": " + detail); }

    void build(PatchFile file);
    // Files the patch names are read from `patch_folder` and the abstraction
    // folders only.
    void set_file_folders(const std::filesystem::path& patch_folder) {
        std::vector<std::filesystem::path> folders = {patch_folder};
        folders.insert(folders.end(), abstraction_dirs.begin(), abstraction_dirs.end());
        kernel.set_file_folders(std::move(folders));
    }
    // A class name that no built-in or plug-in provides is an abstraction
    // when NAME.maxpat lies in the folder of the file being read, or in one
    // of the abstraction folders.
    patch::AbstractionFinder finder() { return patch::abstraction_finder(kernel, abstraction_dirs); }
    // Reads and builds; anything else thrown on the way (no memory, a size
    // beyond a container's) is worded as a PatchError too.
    template <class Read>
    void load_patch(Read read) {
        try {
            build(read_and_make(read));
        } catch (const PatchError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;  // not the patch's fault: the caller says it as it says any other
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
    // A box refused by design, for the reason `why`: a stand-in, or the
    // refusal.
    t_object_info* stand_in_for(const BoxContent& box, std::string_view id, const std::string& why);
    void send_saved_settings(t_object_info* object, const BoxContent& box,
                             std::unordered_map<std::string, std::unordered_set<std::string>>& messages_of);
    void read_coll_file(t_object_info* object, const BoxContent& box);
    void check_cords(const PatchFile& file, const ObjectOf& object_of);
    void add_targets(const PatchFile& file, const ObjectOf& object_of, std::size_t from,
                     int outlet, std::vector<std::pair<std::size_t, int>>& targets);
    void tick() {
        for (auto& observer : tick_observers) observer();
        kernel.set_message_budget(max_messages);
    }
    // Sends `message` to every object whose class has it, in file order.
    // In `order`, to every object whose class has the message.
    void send_to_takers(const char* message, const std::vector<std::uint32_t>& order);
    // Sends the load's messages and bangs to the boxes in `order`.
    void fire_loadbangs(const std::vector<std::uint32_t>& order);
    // A thispatcher's `loadbang`: again for its patcher and those inside it.
    void reload_patcher(t_object_info* from);
    void finish_instant();
    void install_send_observer();
    // The order of a step, from the boxes made.
    void make_step_order();
};

// The indexes of the boxes with each patcher's after those of the patchers
// inside it, otherwise in file order: the host sends a load's bangs to inner
// patchers first. A patcher's boxes follow one another in `boxes`.
std::vector<std::uint32_t> inner_patchers_first(const std::deque<PatchBox>& boxes);

}  // namespace sprung
