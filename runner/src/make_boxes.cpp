#include "runner_impl.h"

#include "box_rules.h"
#include "standard_objects/standard_objects.h"

#include <algorithm>

namespace sprung {
namespace {

bool is_attribute_name(const t_atom& atom) {
    return atom.a_type == A_SYM && atom_getsym(&atom)->s_name[0] == '@' && atom_getsym(&atom)->s_name[1] != '\0';
}

}  // namespace

t_object_info* Runner::Impl::stand_in_for(const BoxContent& box, std::string_view id, const std::string& why) {
    if (!make_stand_ins) fail("box " + std::string(id) + ": " + why + " (--stand-ins loads it as an inert box)");
    for (int count : {box.numinlets, box.numoutlets})
        if (count > kMostStandInPorts)
            fail("box " + std::string(id) + ": it has " + std::to_string(count) + " " +
                 (count == box.numinlets ? "inlets" : "outlets") + " in the file, more than the " +
                 std::to_string(kMostStandInPorts) + " a stand-in takes");
    // A file that does not say gets the fewest: one inlet, no outlet.
    t_object_info* object = make_stand_in(kernel, std::max(box.numinlets, 1), std::max(box.numoutlets, 0));
    stand_ins.push_back(object);
    return object;
}

t_object_info* Runner::Impl::create_object(const BoxContent& box, std::string_view id) {
    if (box.maxclass != "newobj") {
        if (!is_standard_box(box.maxclass)) {
            if (std::string why = patch::why_not_run(box.maxclass); !why.empty()) return stand_in_for(box, id, why);
            fail("box " + std::string(id) + ": unsupported box type " + in_quotes(box.maxclass));
        }
        try {
            return create_box_object(kernel, box.maxclass, box.text);
        } catch (const KernelError& e) {
            fail("box " + std::string(id) + ": cannot create the " + box.maxclass + " box: " + e.what());
        }
    }
    std::vector<t_atom> atoms = parse_atoms(box.text);
    if (atoms.front().a_type != A_SYM) {
        // A box of a number alone is an int or a float object holding it, as
        // the host makes it.
        t_atom kind;
        atom_setsym(&kind, gensym(atoms.front().a_type == A_FLOAT ? "float" : "int"));
        atoms.insert(atoms.begin(), kind);
    }
    std::string name = atom_getsym(&atoms.front())->s_name;
    if (name == kStandInClass)
        fail("box " + std::string(id) + ": unknown class " + in_quotes(name) + ": the name is kept for the stand-ins "
             "of --stand-ins");
    try {
        kernel.require_class(name);
    } catch (const KernelError& e) {
        if (e.reason() != KernelError::Reason::other)
            if (std::string why = patch::why_not_run(name); !why.empty()) return stand_in_for(box, id, why);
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
    // A class that takes an attribute only from its box text, where the same
    // word at its inlet is data (print's `popup`), has the message `@name`.
    std::vector<std::string> messages;
    if (attributes != atoms.end()) messages = kernel.class_info(name).messages;
    while (attributes != atoms.end()) {
        auto next = std::find_if(attributes + 1, atoms.end(), is_attribute_name);
        const char* word = atom_getsym(&*attributes)->s_name;
        bool box_only = std::find(messages.begin(), messages.end(), word) != messages.end();
        kernel.send(object, 0, gensym(box_only ? word : word + 1), std::span(attributes + 1, next));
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
// says not to or the patch keeps its contents (embed). A `seq FILE` reads
// its file the same way.
void Runner::Impl::read_coll_file(t_object_info* object, const BoxContent& box) {
    bool is_seq = class_name(object) == "seq";
    if (folder.empty() || (class_name(object) != "coll" && !is_seq)) return;
    std::vector<t_atom> atoms = parse_atoms(box.text);
    if (atoms.size() < 2 || atoms[1].a_type != A_SYM) return;
    if (!is_seq && atoms.size() > 2 && atom_getfloat(&atoms[2]) != 0) return;
    for (const patch::SavedSetting& setting : box.settings)
        if (setting.name == "store" ||
            (setting.name == "embed" && !setting.values.empty() && setting.values[0] != patch::SavedSetting::Value(0LL)))
            return;
    // Looked for as coll looks; a file that is not there is not read, one
    // that may not be read is said by coll.
    NamedFile file = find_named_file(atom_getsym(&atoms[1])->s_name, kernel.file_folders());
    if (file.path.empty() && !file.refused) return;
    kernel.send(object, 0, gensym("read"), std::span(&atoms[1], 1));
}

std::string_view Runner::Impl::make_box(const PatchFile& file, std::size_t index, BoxContent& box) {
    object_of.push_back(kNoObject);
    if (file.boxes[index].kind != FileBox::Kind::object || make_error) return {};
    making = true;
    std::string_view kept_id;
    try {
        const bool in_top_patcher = file.patchers[file.boxes[index].patcher].parent_box < 0;
        if (!in_top_patcher) budget.spend_text(patch::box_path_size(file, index), source);
        const std::string path = in_top_patcher ? std::string() : patch::box_path(file, index);
        const std::string_view id = in_top_patcher ? file.boxes[index].id : path;
        t_object_info* object = create_object(box, id);
        set_label(object, id);
        // A stand-in takes no settings: it is not the object they were saved for.
        if (class_name(object) != kStandInClass) send_saved_settings(object, box, messages_of);
        read_coll_file(object, box);
        if (box.numinlets > inlet_count(object) || box.numoutlets > outlet_count(object))
            more_ports_saved.emplace(static_cast<std::uint32_t>(boxes.size()), std::pair(box.numinlets, box.numoutlets));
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

}  // namespace sprung
