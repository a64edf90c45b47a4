// Patches made to harm the machine they run on, or to break the loader: each
// is refused with one line, or loads as an ordinary patch does.
#include "runner_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace sprung {
namespace {

using runner_testing::PatchText;
using runner_testing::TempDir;
using runner_testing::write_text;

RunnerOptions plugins() {
    RunnerOptions options;
    options.plugin_dirs = default_plugin_dirs();
    return options;
}

std::string load_error(const std::filesystem::path& patch, RunnerOptions options = {}) {
    try {
        Runner runner(patch, std::move(options));
    } catch (const PatchError& e) {
        return e.what();
    }
    return "loaded";
}

// The entries a coll holds once its patch is loaded, and the lines said.
struct CollAfterLoad {
    long length = -1;
    std::vector<std::string> errors;
};

CollAfterLoad coll_after_load(const std::filesystem::path& patch) {
    CollAfterLoad result;
    Runner runner(patch, plugins());
    runner.observe_sends([&](const BoxSend& send) {
        if (send.kind == SendEvent::Kind::int_number) result.length = static_cast<long>(send.number);
    });
    runner.load();
    runner.send(static_cast<std::size_t>(runner.find_box("coll")), "length", {});
    for (const ConsoleLine& line : runner.kernel().take_console())
        if (line.kind == ConsoleLine::Kind::error) result.errors.push_back(line.text);
    return result;
}

// Files a patch names are read from its folder and the --path folders only,
// whatever the name, and only when they are regular files.
TEST(HostilePatches, ACollReadsOnlyRegularFilesInsideThePatchsFolders) {
    TempDir dir;
    std::filesystem::create_directories(dir / "patch/sub");
    std::filesystem::create_directories(dir / "outside");
    write_text(dir / "outside/secret.txt", "1, secret;\n");
    write_text(dir / "patch/sub/inside.txt", "1, a;\n2, b;\n");
    std::filesystem::create_symlink(dir / "outside/secret.txt", dir / "patch/link.txt");
    std::filesystem::create_symlink("sub/inside.txt", dir / "patch/inner_link.txt");
    ASSERT_EQ(mkfifo((dir / "patch/pipe").c_str(), 0600), 0);
    const std::string secret = (dir / "outside/secret.txt").string();
    const std::string outside = "it lies outside the patch's folder and the --path folders, where files are read from";
    struct Case {
        std::string name;
        long length;
        std::string error;  // empty: none
    };
    const Case cases[] = {
        {"sub/inside.txt", 2, ""},
        {(dir / "patch/sub/inside.txt").string(), 2, ""},
        {"inner_link.txt", 2, ""},
        {"../outside/secret.txt", 0, outside},
        {"sub/../../outside/secret.txt", 0, outside},
        {secret, 0, outside},
        {"link.txt", 0, outside},
        {"pipe", 0, "it is not a regular file"},
        {"sub", 0, "it is not a regular file"},
        {"/dev/zero", 0, outside},
        {"missing.txt", 0, ""},  // not there: not read, as the host does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json patch = {{"patcher", {{"boxes", {{{"box", {{"id", "coll"}, {"maxclass", "newobj"},
                                                                  {"text", "coll \"" + c.name + "\""}}}}}}}}};
        write_text(dir / "patch/p.maxpat", patch.dump());
        CollAfterLoad got = coll_after_load(dir / "patch/p.maxpat");
        EXPECT_EQ(got.length, c.length);
        std::vector<std::string> errors;
        if (!c.error.empty()) errors.push_back("coll: cannot read the file \"" + c.name + "\": " + c.error);
        EXPECT_EQ(got.errors, errors);
    }
}

TEST(HostilePatches, ReadToACollTakesTheSameFoldersAndThePathFolders) {
    TempDir dir;
    std::filesystem::create_directories(dir / "patch");
    std::filesystem::create_directories(dir / "lib");
    write_text(dir / "lib/data.txt", "1, a;\n");
    write_text(dir / "secret.txt", "1, a;\n");
    write_text(dir / "patch/p.maxpat",
               PatchText().object("coll", "coll").object("m", "message").cord("m", 0, "coll", 0).text());
    RunnerOptions options = plugins();
    options.abstraction_dirs = {dir / "lib"};
    Runner runner(dir / "patch/p.maxpat", options);
    std::vector<long> lengths;
    runner.observe_sends([&](const BoxSend& send) {
        if (send.kind == SendEvent::Kind::int_number) lengths.push_back(static_cast<long>(send.number));
    });
    runner.load();
    const std::size_t coll = static_cast<std::size_t>(runner.find_box("coll"));
    for (const std::string& file : {(dir / "secret.txt").string(), std::string("/etc/passwd"), std::string("data.txt")}) {
        t_atom name;
        atom_setsym(&name, gensym(file.c_str()));
        runner.send(coll, "read", std::span(&name, 1));
        runner.send(coll, "length", {});
    }
    EXPECT_EQ(lengths, (std::vector<long>{0, 0, 1}));
    std::vector<ConsoleLine> lines = runner.kernel().take_console();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "coll: cannot read the file \"/etc/passwd\": it lies outside the patch's folder and the "
                             "--path folders, where files are read from");
}

// A NUL or another control character ends no class name: "notes.txt\0"
// once loaded any file beside the patch as an abstraction.
TEST(HostilePatches, AClassNameWithAControlCharacterIsRefused) {
    TempDir dir;
    write_text(dir / "notes.txt", PatchText().object("obj-1", "print secret").text());
    for (const std::string& name : {std::string("notes.txt\0", 10), std::string("notes\x1b[2J")}) {
        nlohmann::json patch = {{"patcher", {{"boxes", {{{"box", {{"id", "obj-1"}, {"maxclass", "newobj"},
                                                                  {"text", name + " 1"}}}}}}}}};
        write_text(dir / "p.maxpat", patch.dump());
        std::string error = load_error(dir / "p.maxpat", plugins());
        EXPECT_NE(error.find("box obj-1: class name \"notes"), std::string::npos) << error;
        EXPECT_NE(error.find("holds a control character"), std::string::npos) << error;
        EXPECT_EQ(error.find('\0'), std::string::npos);
        EXPECT_EQ(error.find('\x1b'), std::string::npos);
    }
}

// An abstraction is the same file whatever name reaches it.
TEST(HostilePatches, AnAbstractionReachedThroughAHardLinkIncludesItself) {
    TempDir dir;
    // Its one box is the class its first argument names.
    write_text(dir / "la.maxpat", PatchText().object("obj-1", "#1").text());
    std::filesystem::create_hard_link(dir / "la.maxpat", dir / "lb.maxpat");
    write_text(dir / "p.maxpat", PatchText().object("top", "la lb").text());
    EXPECT_EQ(load_error(dir / "p.maxpat", plugins()),
              (dir / "p.maxpat").string() + ": la.maxpat: box top/obj-1: abstraction \"lb\" includes itself (lb.maxpat)");
}

// Each abstraction is read while the one around it is: their nesting is
// bounded, so that a long chain cannot use up the stack.
TEST(HostilePatches, AChainOfAbstractionsDeeperThanTheMostIsRefused) {
    TempDir dir;
    auto chain = [&](std::size_t length) {
        for (std::size_t i = 0; i < length; ++i)
            write_text(dir / ("a" + std::to_string(i) + ".maxpat"),
                       PatchText().object("x", i + 1 < length ? "a" + std::to_string(i + 1) : "print end").text());
        write_text(dir / "p.maxpat", PatchText().object("top", "a0").text());
    };
    chain(200);
    EXPECT_EQ(load_error(dir / "p.maxpat", plugins()), "loaded");
    chain(2000);
    std::string error = load_error(dir / "p.maxpat", plugins());
    EXPECT_NE(error.find(": abstraction \"a200\" is nested more than 200 abstractions deep, the most allowed"),
              std::string::npos)
        << error;
}

// A label names one box: an id holding '/' is not a path into a subpatcher.
TEST(HostilePatches, LabelsAreUnambiguousWhateverTheIds) {
    PatchText inner;
    inner.object("x", "t b");
    PatchText patch;
    patch.object("s/x", "t b").subpatcher("s", "s", inner).object("50%", "t b").object("obj-7", "t b");
    std::unique_ptr<Runner> runner = runner_testing::load(patch);
    std::vector<std::string> ids;
    for (const PatchBox& box : runner->boxes()) ids.emplace_back(box.id());
    EXPECT_EQ(ids, (std::vector<std::string>{"s%2Fx", "s/x", "50%25", "obj-7"}));
    EXPECT_EQ(runner->find_box("s/x"), 1);
    EXPECT_EQ(runner->find_box("s%2Fx"), 0);
}

// An id cannot forge console lines or send the terminal escapes.
TEST(HostilePatches, AnIdWithControlCharactersPrintsOnOneLine) {
    TempDir dir;
    const std::string id = "evil\n\x1b[2Jsprung: ran\r";
    PatchText patch;
    patch.box("m", "message", "foo").object(id, "+ 1").cord("m", 0, id, 0);
    write_text(dir / "p.maxpat", patch.text());
    runner_testing::CommandResult result =
        runner_testing::run_sprung({"run", "p.maxpat", "--steps", "0", "--click", "m"}, dir.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err.rfind("[evil%0A%1B[2Jsprung: ran%0D] ", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(result.err.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace sprung
