// Box text: the atom parser, the message box parser, and the runner's
// reading of an object box's text and of a message box's, through a patch of
// one box.
#include "fuzz_support.h"
#include "standard_objects/message_text.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sprung::fuzzing::hold_plugins();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    sprung::parse_atoms(text);
    sprung::objects::parse_message_text(text);
    for (const char* maxclass : {"newobj", "message"}) {
        nlohmann::json box = {{"id", "obj-1"}, {"maxclass", maxclass}, {"text", text}};
        nlohmann::json patch = {{"patcher", {{"boxes", {{{"box", box}}}}, {"lines", nlohmann::json::array()}}}};
        std::string json;
        try {
            json = patch.dump();
        } catch (const nlohmann::json::exception&) {
            return 0;  // not UTF-8: no patch file holds it
        }
        try {
            auto runner = sprung::Runner::from_text(json, "fuzz.maxpat", sprung::fuzzing::quiet_options());
            runner->load();
            if (!runner->boxes().empty()) runner->send_bang(0);
        } catch (const sprung::PatchError&) {
        }
    }
    return 0;
}
