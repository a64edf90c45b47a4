// Patches written in the host's saved format, each checked by what it prints.
// Beside tests/patches/NAME.maxpat:
//   NAME.expect  what `sprung run` must write to standard output, exactly
//   NAME.args    (optional) more arguments for `sprung run`, one line
//   NAME.stderr  (optional) what it must write to standard error, exactly;
//                without it, standard error must stay empty
//   NAME.status  (optional) the exit status, 0 when absent
// The run's folder is the patch's own, so abstractions beside it are found.
#include "runner_support.h"

#include <algorithm>

namespace sprung::runner_testing {
namespace {

const std::filesystem::path kPatches = std::filesystem::path(SPRUNG_TEST_PATCHES_DIR);

std::vector<std::string> patch_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kPatches)) {
        if (entry.path().extension() != ".maxpat") continue;
        std::filesystem::path expect = entry.path();
        // Abstractions and other helper patches have no expected output.
        if (std::filesystem::exists(expect.replace_extension(".expect")))
            names.push_back(std::filesystem::relative(entry.path(), kPatches).replace_extension().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

class HostPatch : public ::testing::TestWithParam<std::string> {};

TEST_P(HostPatch, PrintsWhatTheHostPrints) {
    std::filesystem::path base = kPatches / GetParam();
    auto beside = [&](const char* extension) { return std::filesystem::path(base).concat(extension); };
    std::vector<std::string> args = {"run", beside(".maxpat").filename().string(), "--quiet"};
    if (std::filesystem::exists(beside(".args"))) {
        auto more = words_of(read_text(beside(".args")));
        args.insert(args.end(), more.begin(), more.end());
    }
    CommandResult result = run_sprung(args, base.parent_path());
    int status = std::filesystem::exists(beside(".status")) ? std::stoi(read_text(beside(".status"))) : 0;
    EXPECT_EQ(result.status, status) << result.err;
    EXPECT_EQ(result.out, read_text(beside(".expect"))) << result.err;
    const bool says_errors = std::filesystem::exists(beside(".stderr"));
    EXPECT_EQ(result.err, says_errors ? read_text(beside(".stderr")) : std::string());
}

// An empty list would pass every test above by running none.
TEST(HostPatches, AreFound) { EXPECT_FALSE(patch_names().empty()) << "no patch with an .expect under " << kPatches; }

INSTANTIATE_TEST_SUITE_P(Patches, HostPatch, ::testing::ValuesIn(patch_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(),
                                             [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace sprung::runner_testing
