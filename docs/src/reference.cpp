/*
 * Turns the XML of a reference page into a ClassReference as expat streams it, and gathers a
 * folder's pages into a shelf sorted for lookup. The start handler opens an item or chooses where
 * text goes, the text handler fills a buffer, and the end handler stores the normalized result.
 * Handlers report a bad page by recording the first error and stopping the parser; read() throws
 * it once expat has returned. The folder reader turns each such exception into a line of text, so
 * one bad page does not cost the others.
 */
#include "sprung/reference.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>

namespace sprung::reference {
namespace {

// Runs of white space become one space; none at either end.
std::string normalized(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A space is only noted here and written before the next visible character, so leading
            // and trailing white space vanish: "  a \n b " gives "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Builds a ClassReference from expat's events. Elements it does not know
// (metadata, attributes, discussions) are skipped with their content.
class PageReader {
public:
    explicit PageReader(std::string_view source) : source_(source) {}

    // Good for one call per reader, since the finished page is moved out.
    ClassReference read(std::string_view xml) {
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                             XML_ParserFree);
        parser_ = parser.get();
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, on_start, on_end);
        XML_SetCharacterDataHandler(parser_, on_text);
        // XML_TRUE says this is the whole document, so an element left open is an error here.
        if (XML_Parse(parser_, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_ERROR) {
            // Stopping the parser also makes XML_Parse return an error, so the recorded text goes
            // first; expat's own would only say that parsing was aborted.
            if (!error_.empty()) throw ReferenceError(error_);
            throw ReferenceError(where() + "malformed XML: " + XML_ErrorString(XML_GetErrorCode(parser_)));
        }
        if (!seen_root_) fail("not a reference page: it has no <c74object> element");
        return std::move(page_);
    }

private:
    using Attributes = const XML_Char**;

    std::string where() const {
        // Expat counts lines from 1 but columns from 0, hence the + 1.
        return std::string(source_) + ":" + std::to_string(XML_GetCurrentLineNumber(parser_)) + ":" +
               std::to_string(XML_GetCurrentColumnNumber(parser_) + 1) + ": ";
    }

    // Stops the parse; read() throws the text.
    void fail(const std::string& detail) {
        // The first error wins. The handler that called fail() runs on to its end, and expat may
        // still deliver an end event, so the code after a failure must cope with bad values.
        if (error_.empty()) error_ = where() + detail;
        XML_StopParser(parser_, XML_FALSE);
    }

    static const char* attribute(Attributes attributes, std::string_view key) {
        // Expat passes names and values alternately, ended by a null pointer.
        for (int i = 0; attributes[i]; i += 2)
            if (key == attributes[i]) return attributes[i + 1];
        return nullptr;
    }

    std::string required(Attributes attributes, const char* element, const char* key) {
        const char* value = attribute(attributes, key);
        // An empty value counts as missing. fail() returns, so the next line must not build a
        // string from null.
        if (!value || !*value) fail("<" + std::string(element) + "> has no " + key + "=\"...\"");
        return value ? value : "";
    }

    bool optional_flag(Attributes attributes, const char* element) {
        const char* value = attribute(attributes, "optional");
        if (!value) return false;
        std::string_view flag = value;
        if (flag != "0" && flag != "1") fail("<" + std::string(element) + "> optional=\"" + value + "\": 0 or 1");
        return flag == "1";
    }

    Argument argument(Attributes attributes, const char* element) {
        // A braced list is evaluated left to right, so a missing name is reported before a missing
        // type.
        return {required(attributes, element, "name"), required(attributes, element, "type"),
                optional_flag(attributes, element), {}, {}};
    }

    // Ports are numbered 0, 1, 2, ... in the order they are written.
    Port port(Attributes attributes, const char* element, const std::vector<Port>& earlier) {
        std::string id = required(attributes, element, "id");
        int number = -1;
        auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
        // The whole text must be a number equal to the count of ports so far: the third inlet
        // needs id="2", and "2a" fails.
        if (ec != std::errc() || end != id.data() + id.size() || number != static_cast<int>(earlier.size()))
            fail("<" + std::string(element) + "> id=\"" + id + "\": expected " + std::to_string(earlier.size()) +
                 " (ids count from 0 in order)");
        return {number, required(attributes, element, "type"), {}, {}};
    }

    void start(std::string_view name, Attributes attributes) {
        // Copied before the push, which may move the strings of path_.
        std::string parent = path_.empty() ? "" : path_.back();
        // Pushed for skipped elements and markup too, because end() pops once for every element.
        path_.emplace_back(name);
        if (text_) return;  // markup inside a digest or description
        if (skipped_depth_) {
            // Counts the open elements of the skipped subtree: <metadata><tag/></metadata> goes 1,
            // 2, 1, 0, and reading resumes at 0.
            ++skipped_depth_;
            return;
        }
        if (parent.empty()) {
            if (name != "c74object") fail("not a reference page: its root is <" + std::string(name) + ">, not <c74object>");
            seen_root_ = true;
            page_.name = required(attributes, "c74object", "name");
            const char* module = attribute(attributes, "module");
            const char* category = attribute(attributes, "category");
            page_.module = module ? module : "";
            page_.category = category ? category : "";
            return;
        }
        if (name == "digest" || name == "description") {
            // Null where the parent has no such text, as for a message's <arg>; the element is
            // then skipped.
            text_ = text_of(parent, name == "digest");
            if (!text_) skipped_depth_ = 1;
            // The depth includes the digest or description itself, so end() can tell its closing
            // tag from that of markup inside it.
            text_start_ = path_.size();
            buffer_.clear();
            return;
        }
        if (parent == "c74object" &&
            (name == "objarglist" || name == "inletlist" || name == "outletlist" || name == "methodlist" ||
             name == "seealsolist")) {
            // Nothing to store, but returning here keeps the list from being skipped, so its
            // children arrive with it as their parent.
            return;
        }
        if (parent == "objarglist" && name == "objarg") {
            page_.arguments.push_back(argument(attributes, "objarg"));
        } else if (parent == "inletlist" && name == "inlet") {
            // Made before the push, since the expected id is the current size of the list.
            Port added = port(attributes, "inlet", page_.inlets);
            page_.inlets.push_back(std::move(added));
        } else if (parent == "outletlist" && name == "outlet") {
            Port added = port(attributes, "outlet", page_.outlets);
            page_.outlets.push_back(std::move(added));
        } else if (parent == "methodlist" && name == "method") {
            page_.methods.push_back({required(attributes, "method", "name"), {}, {}, {}});
        } else if (parent == "method" && name == "arglist") {
        } else if (parent == "arglist" && name == "arg") {
            page_.methods.back().arguments.push_back(argument(attributes, "arg"));
        } else if (parent == "seealsolist" && name == "seealso") {
            page_.see_also.push_back(required(attributes, "seealso", "name"));
        } else {
            // Also catches known elements in the wrong place, such as an <inlet> outside
            // <inletlist>.
            skipped_depth_ = 1;
        }
    }

    // The digest or description of the item that `parent` opened; items are
    // made only where the format has them, so the last one is the open one.
    std::string* text_of(std::string_view parent, bool digest) {
        auto pick = [digest](auto& item) { return digest ? &item.digest : &item.description; };
        if (parent == "c74object") return pick(page_);
        if (parent == "objarg") return pick(page_.arguments.back());
        if (parent == "inlet") return pick(page_.inlets.back());
        if (parent == "outlet") return pick(page_.outlets.back());
        if (parent == "method") return pick(page_.methods.back());
        return nullptr;
    }

    void end() {
        if (text_ && path_.size() == text_start_) {
            *text_ = normalized(buffer_);
            text_ = nullptr;
        } else if (text_ && path_.back() == "br") {
            // Keeps the words around a line break apart: "a<br/>b" reads "a b".
            buffer_ += ' ';
        } else if (skipped_depth_) {
            --skipped_depth_;
        }
        path_.pop_back();
    }

    static void on_start(void* self, const XML_Char* name, Attributes attributes) {
        static_cast<PageReader*>(self)->start(name, attributes);
    }
    static void on_end(void* self, const XML_Char*) { static_cast<PageReader*>(self)->end(); }
    static void on_text(void* self, const XML_Char* text, int length) {
        auto* reader = static_cast<PageReader*>(self);
        // Expat may deliver one run of text in several pieces, not null-terminated, so they are
        // appended by length.
        if (reader->text_) reader->buffer_.append(text, static_cast<std::size_t>(length));
    }

    // Not a copy: the caller's text must outlive the reader.
    std::string_view source_;
    // Owned by the local pointer in read().
    XML_Parser parser_ = nullptr;
    ClassReference page_;
    bool seen_root_ = false;
    std::string error_;
    std::vector<std::string> path_;  // open elements, outermost first
    int skipped_depth_ = 0;         // > 0 inside an element that is not read
    // Points into page_. It stays valid because start() adds no items while it is set.
    std::string* text_ = nullptr;  // the digest or description being read
    std::size_t text_start_ = 0;   // its depth in path_
    std::string buffer_;
};

}  // namespace

ClassReference parse_reference(std::string_view xml, std::string_view source) {
    return PageReader(source).read(xml);
}

ClassReference read_reference(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ReferenceError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    ClassReference page = parse_reference(text.str(), file.string());
    std::string file_name = file.filename().string();
    // Cuts 11 characters, so "body2D.maxref.xml" leaves "body2D"; the min keeps a shorter name
    // from wrapping below zero.
    std::string documented = file_name.substr(0, file_name.size() - std::min(file_name.size(), page_suffix.size()));
    if (page.name != documented)
        throw ReferenceError(file.string() + ": documents " + page.name + ", but its file name says " + documented +
                             " (rename it " + page.name + std::string(page_suffix) + ")");
    return page;
}

// A binary search, so pages must be sorted by name. The pointer holds until pages changes; null
// means no such class.
const ClassReference* ReferenceShelf::find(std::string_view class_name) const {
    auto found = std::lower_bound(pages.begin(), pages.end(), class_name,
                                  [](const ClassReference& page, std::string_view name) { return page.name < name; });
    return found != pages.end() && found->name == class_name ? &*found : nullptr;
}

ReferenceShelf read_reference_folder(const std::filesystem::path& folder) {
    ReferenceShelf shelf;
    std::error_code error;
    // With an error code the constructor does not throw; a folder that cannot be opened gives an
    // empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.path().filename().string().ends_with(page_suffix)) continue;
        try {
            shelf.pages.push_back(read_reference(entry.path()));
        } catch (const ReferenceError& e) {
            shelf.problems.push_back(e.what());
        }
    }
    // Directory order is unspecified; find() depends on this sort.
    std::sort(shelf.pages.begin(), shelf.pages.end(),
              [](const ClassReference& a, const ClassReference& b) { return a.name < b.name; });
    std::sort(shelf.problems.begin(), shelf.problems.end());
    return shelf;
}

std::filesystem::path reference_folder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Drops the program's name and its folder: /opt/bin/sprung gives /opt/share/sprung/reference.
    // If the link cannot be read, the path is empty and the result is relative.
    return program.parent_path().parent_path() / "share" / "sprung" / "reference";
}

std::filesystem::path help_patch(std::string_view class_name) {
    // Only builds the path; whether the file exists is not checked.
    return reference_folder().parent_path() / "help" / (std::string(class_name) + ".maxhelp");
}

}  // namespace sprung::reference
