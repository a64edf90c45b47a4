/*
 * Settles what a bpatcher or abstraction box loads, and reads an abstraction's file into the
 * PatchFile being built. end_bpatcher chooses between an embedded patcher, a named file and an
 * empty box, while the function from abstraction_finder turns a name into a path. read_abstraction
 * then runs a nested Reader over that path. Outer and nested readers share file_, and with it the
 * budget and the instance counter, but each nesting level has its own Context: search folder,
 * arguments, instance number and the chain of files being read.
 */
#include "patch_reader.h"

#include "sprung/kernel.h"
#include "sprung/runner.h"

#include <algorithm>
#include <fstream>

#include <sys/stat.h>

namespace sprung::patch {

bool Reader::is_embedding(const BoxContent& box) const {
    const SavedSetting* embed = setting(box, "embed");
    // Variant equality compares the held type first, so 1LL and 1.0 need separate tests; a string
    // "1" matches neither.
    return embed && embed->values.size() == 1 &&
           (embed->values.front() == SavedSetting::Value(1LL) || embed->values.front() == SavedSetting::Value(1.0));
}

// Gives the first setting of that name, or null. The pointer leads into box.settings, so it holds
// only until that vector is changed.
const SavedSetting* Reader::setting(const BoxContent& box, std::string_view name) const {
    auto found = std::find_if(box.settings.begin(), box.settings.end(),
                              [&](const SavedSetting& setting) { return setting.name == name; });
    return found == box.settings.end() ? nullptr : &*found;
}

// "args": numbers and symbols, each a `#N` of the instance; inside an
// abstraction they may name its own arguments.
std::vector<std::string> Reader::bpatcher_arguments(const BoxContent& box) const {
    std::vector<std::string> arguments;
    const SavedSetting* args = setting(box, "args");
    if (!args) return arguments;
    for (const SavedSetting::Value& value : args->values) {
        t_atom atom;
        if (const auto* whole = std::get_if<long long>(&value)) atom_setlong(&atom, static_cast<long>(*whole));
        if (const auto* real = std::get_if<double>(&value)) atom_setfloat(&atom, *real);
        // For a string neither branch above sets the atom, so the string is taken directly and the
        // atom is not read.
        std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : atom_text(atom);
        // The context is still that of the patch holding this box, so "#1" here means the
        // enclosing abstraction's first argument, not the new one's. Instance 0 leaves the text as
        // written.
        if (context_.instance) substitute_arguments(text);
        arguments.push_back(std::move(text));
    }
    return arguments;
}

// An embedded patcher is used when "embed" is 1 (none: the file is
// returned); otherwise the file "name" is, and an embedded patcher is
// dropped by end_box. With neither, the host shows an empty box, and so
// the box loads as one that does nothing.
std::optional<Reader::BpatcherFile> Reader::end_bpatcher(const BoxState& state) {
    const BoxContent& box = file_.content(state.index);
    auto path = [&] { return box_path(file_, state.index); };
    if (is_embedding(box) && state.has_inner) {
        if (!state.outer_context)
            fail("box " + path() + ": the bpatcher's \"embed\" and \"maxclass\" must come before its \"patcher\", "
                 "as the host writes them");
        // Settings from this index on were stored after the inner patcher had begun, too late for
        // its contents to use them as arguments.
        for (std::size_t i = state.settings_before_inner; i < box.settings.size(); ++i)
            if (box.settings[i].name == "args")
                fail("box " + path() + ": the bpatcher's \"args\" come after its \"patcher\"; they must come first, "
                     "as the host writes them");
        // No value means that no file is to be read, both here and for the empty box below;
        // state.has_inner tells the two apart.
        return std::nullopt;
    }
    const SavedSetting* name = setting(box, "name");
    if (!name || name->values.size() != 1 || !std::holds_alternative<std::string>(name->values.front()) ||
        std::get<std::string>(name->values.front()).empty()) {
        if (!state.has_inner) {
            file_.warnings.push_back(std::string(source_) + ": box " + path() +
                                     ": the bpatcher has neither a file \"name\" nor an embedded \"patcher\"; it "
                                     "loads as an empty box");
            return std::nullopt;
        }
        fail("box " + path() + ": bpatcher has neither \"embed\": 1 with an embedded \"patcher\" nor a file \"name\"");
    }
    return BpatcherFile{std::get<std::string>(name->values.front()), bpatcher_arguments(box)};
}

// `#1`...`#9` become the instance's arguments (0 when it has fewer), `#0`
// its number.
// The text made is spent from the budget before it is made, and made in one
// pass.
void Reader::substitute_arguments(std::string& text) const {
    // Kept in a local because value_of returns views into it, which are used until the text is
    // built.
    const std::string number = std::to_string(context_.instance);
    auto value_of = [&](char digit) -> std::string_view {
        std::size_t n = static_cast<std::size_t>(digit - '0');
        if (n == 0) return number;
        return n <= context_.arguments.size() ? std::string_view(context_.arguments[n - 1]) : std::string_view("0");
    };
    // Just one digit is taken, so "#12" is argument 1 followed by "2". A "#" at the end or before
    // another character stays as it is.
    auto is_argument = [&](std::size_t at) { return text[at] == '#' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9'; };
    // First pass, measuring only: "x#1y#2" with the single argument "foo" counts 1 + 3 + 1 + 1 =
    // 6, for "xfooy0".
    std::size_t size = 0;
    bool any = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!is_argument(at)) {
            ++size;
            continue;
        }
        size += value_of(text[++at]).size();
        any = true;
    }
    if (!any) return;
    file_.budget->spend_text(size, source_);
    std::string made;
    made.reserve(size);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!is_argument(at)) {
            made += text[at];
            continue;
        }
        // The inserted value is not scanned again, so an argument that itself contains "#1" is not
        // expanded further.
        made += value_of(text[++at]);
    }
    text = std::move(made);
}

// The abstraction's patch, read in place as the box's subpatcher.
void Reader::read_abstraction(std::size_t box, std::string_view name, std::vector<std::string> arguments,
                              const std::filesystem::path& file) {
    std::optional<FileIdentity> identity = identity_of(file);
    if (!identity) fail("box " + box_path(file_, box) + ": cannot read the abstraction " + file.string());
    // The chain holds files still being read, not all those read before, so two boxes side by side
    // may use the same abstraction.
    if (std::find(context_.including.begin(), context_.including.end(), *identity) != context_.including.end())
        fail("box " + box_path(file_, box) + ": abstraction " + in_quotes(name) + " includes itself (" +
             file.filename().string() + ")");
    if (context_.including.size() > kMostAbstractionDepth)
        fail("box " + box_path(file_, box) + ": abstraction " + in_quotes(name) + " is nested more than " +
             std::to_string(kMostAbstractionDepth) + " abstractions deep, the most allowed");
    // The address of a local stands for the current stack position; its distance from stack_low is
    // the room left on a stack that grows downwards. Each nested abstraction recurses through
    // here. A stack_low of 0 turns the check off.
    char here = 0;
    if (file_.stack_low && reinterpret_cast<std::uintptr_t>(&here) - file_.stack_low < kAbstractionStackReserve)
        fail("box " + box_path(file_, box) + ": abstraction " + in_quotes(name) + " is nested " +
             std::to_string(context_.including.size()) + " abstractions deep, more than the stack of the thread "
             "that loads the patch holds");
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // Charged before the file is opened or parsed. If its size can't be had, nothing is charged
    // and opening it decides.
    file_.budget->spend_text(ec ? 0 : size, source_);
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("box " + box_path(file_, box) + ": cannot read the abstraction " + file.string());
    Source text(in, text_.max_size());
    // The chain is copied, so the identity added next is seen by this abstraction and those inside
    // it, but not by its siblings. The file's own folder becomes the folder of the inner context.
    Context inner{file.parent_path(), context_.finder, context_.including, static_cast<std::ptrdiff_t>(box),
                  std::move(arguments), ++file_.instances};
    inner.including.push_back(*identity);
    // Errors inside name the patch, then the abstraction's file.
    std::string source = std::string(source_) + ": " + file.filename().string();
    Reader reader(source, text, file_, std::move(inner));
    // Must be taken before parsing, while the count of patchers is still the index that the
    // abstraction's outermost patcher will get.
    file_.ports[box].inner = static_cast<std::uint32_t>(file_.patchers.size());
    bool parsed = parse_json(text, reader);
    // Tested before the parse result, so that a file over the limit is reported as too large
    // rather than as malformed.
    if (text.too_large()) throw PatchError(too_large_text(source, text_.max_size()));
    if (!parsed) throw PatchError(source + ": malformed JSON");
    reader.finish();
    file_.boxes[box].kind = FileBox::Kind::subpatcher;
}

// Device and inode identify the file whatever path leads to it; stat follows symbolic links, so a
// link and its target compare equal.
std::optional<FileIdentity> identity_of(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

AbstractionFinder abstraction_finder(Kernel& kernel, const std::vector<std::filesystem::path>& abstraction_dirs) {
    // Kernel and folder list are captured by reference, so both must outlive the returned
    // function. An empty path means that no abstraction is to be used.
    return [&kernel, &abstraction_dirs](std::string_view name, const std::filesystem::path& folder) -> std::filesystem::path {
        std::string text(name);
        if (text.empty() || text == "." || text == ".." || text.find('/') != std::string::npos) return {};
        try {
            // A class the kernel can provide wins over a patch file of the same name. On failure,
            // Reason::other also ends the search; the remaining reasons let it go on to the files.
            kernel.require_class(text);
            return {};
        } catch (const KernelError& e) {
            if (e.reason() == KernelError::Reason::other) return {};
        }
        std::string file = text.ends_with(".maxpat") ? text : text + ".maxpat";
        std::vector<std::filesystem::path> folders = {folder};
        folders.insert(folders.end(), abstraction_dirs.begin(), abstraction_dirs.end());
        return find_named_file(file, folders).path;
    };
}

}  // namespace sprung::patch
