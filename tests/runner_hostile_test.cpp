// Patches made to harm the machine they run on, or to break the loader: each
// is refused with one line, or loads as an ordinary patch does.
#include "runner_support.h"

#include <gtest/gtest.h>

#include <pthread.h>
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
    // A thread with a small stack stops before it is used up.
    struct Load {
        std::filesystem::path patch;
        std::string error;
    } load{dir / "p.maxpat", {}};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 512 << 10);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* argument) -> void* {
                      auto* load = static_cast<Load*>(argument);
                      load->error = load_error(load->patch, plugins());
                      return nullptr;
                  },
                  &load),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_NE(load.error.find(" abstractions deep, more than the stack of the thread that loads the patch holds"),
              std::string::npos)
        << load.error;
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

// Small files that load into a great many objects, cords or text: loading
// spends from one budget, and stops with one line once it is spent.
namespace shapes {

using nlohmann::json;

json box(const std::string& id, const std::string& maxclass, const std::string& text = "", double x = 0) {
    json box = {{"id", id}, {"maxclass", maxclass}, {"patching_rect", {x, 0, 50, 22}}};
    if (!text.empty()) box["text"] = text;
    return box;
}
json cord(const std::string& from, int outlet, const std::string& to, int inlet) {
    return {{"patchline", {{"source", {from, outlet}}, {"destination", {to, inlet}}}}};
}

// Subpatchers in a chain, each inlet into two outlets, both into the next:
// 2^levels cords from the first object to the last.
void fan_out(const std::filesystem::path& file, int levels) {
    json boxes = {{{"box", box("t", "newobj", "t b")}}}, lines = json::array();
    for (int k = 0; k < levels; ++k) {
        json inner = {{"boxes", {{{"box", box("in", "inlet")}}, {{"box", box("o0", "outlet", "", 0)}},
                                 {{"box", box("o1", "outlet", "", 100)}}}},
                      {"lines", {cord("in", 0, "o0", 0), cord("in", 0, "o1", 0)}}};
        json sub = box("p" + std::to_string(k), "newobj", "p level");
        sub["patcher"] = inner;
        boxes.push_back({{"box", sub}});
        if (k == 0) lines.push_back(cord("t", 0, "p0", 0));
        for (int outlet = 0; k > 0 && outlet < 2; ++outlet)
            lines.push_back(cord("p" + std::to_string(k - 1), outlet, "p" + std::to_string(k), 0));
    }
    boxes.push_back({{"box", box("end", "newobj", "t b")}});
    for (int outlet = 0; outlet < 2; ++outlet) lines.push_back(cord("p" + std::to_string(levels - 1), outlet, "end", 0));
    write_text(file, json{{"patcher", {{"boxes", boxes}, {"lines", lines}}}}.dump());
}

// Embedded bpatchers in one another, each passing on ten arguments that are
// its own first one ten times: the text grows a hundredfold a level.
void bpatchers(const std::filesystem::path& file, int levels) {
    json patcher = {{"boxes", {{{"box", box("x", "newobj", "t b")}}}}, {"lines", json::array()}};
    for (int k = 0; k < levels; ++k) {
        std::string argument;
        for (int i = 0; i < 10; ++i) argument += k + 1 < levels ? "#1" : "ab";
        json bpatcher = box("b" + std::to_string(k), "bpatcher");
        bpatcher["embed"] = 1;
        bpatcher["args"] = json::array();
        for (int i = 0; i < 10; ++i) bpatcher["args"].push_back(argument);
        bpatcher["patcher"] = patcher;
        patcher = {{"boxes", {{{"box", bpatcher}}}}, {"lines", json::array()}};
    }
    write_text(file, json{{"patcher", patcher}}.dump());
}

// Subpatchers in one another with long ids, an object in each: the labels
// grow with the square of the depth.
void deep_labels(const std::filesystem::path& file, int levels) {
    std::string patcher = R"({"boxes":[{"box":{"id":"x","maxclass":"newobj","text":"t b"}}],"lines":[]})";
    for (int k = 0; k < levels; ++k)
        patcher = R"({"boxes":[{"box":{"id":")" + std::string(100, 's') + std::to_string(k) +
                  R"(","maxclass":"newobj","text":"p deep","patcher":)" + patcher +
                  R"(}},{"box":{"id":"x","maxclass":"newobj","text":"t b"}}],"lines":[]})";
    write_text(file, R"({"patcher":)" + patcher + "}");
}

// Abstractions of ten instances of the next: 10^levels objects, each
// instance's file read anew.
void instances(const std::filesystem::path& file, int levels) {
    for (int k = 1; k <= levels; ++k) {
        json boxes = json::array();
        for (int i = 0; i < 10; ++i)
            boxes.push_back({{"box", box("i" + std::to_string(i), "newobj", k < levels ? "n" + std::to_string(k + 1) : "t b")}});
        write_text(file.parent_path() / ("n" + std::to_string(k) + ".maxpat"), json{{"patcher", {{"boxes", boxes}}}}.dump());
    }
    write_text(file, json{{"patcher", {{"boxes", {{{"box", box("top", "newobj", "n1")}}}}}}}.dump());
}

}  // namespace shapes

TEST(HostilePatches, LoadingStopsOnceItsBudgetOfObjectsCordsAndTextIsSpent) {
    TempDir dir;
    const std::string objects = "objects and cords, the most allowed (sprung run --max-objects raises it)";
    const std::string text = "bytes of abstraction files, arguments and labels, the most allowed for 1000 objects "
                             "(sprung run --max-objects raises it)";
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&, int);
        int small, large;  // levels: the small shape loads within 1000 objects, the large does not
        std::string error;
    };
    const Case cases[] = {
        {"fan-out", shapes::fan_out, 8, 12, "loading makes more than 1000 " + objects},
        {"bpatchers", shapes::bpatchers, 2, 4, "loading makes more than 64000 " + text},
        {"labels", shapes::deep_labels, 20, 300, "loading makes more than 64000 " + text},
        {"instances", shapes::instances, 2, 3, "n1.maxpat: n2.maxpat: loading makes more than 64000 " + text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerOptions options = plugins();
        options.max_objects = 1000;
        c.make(dir / "p.maxpat", c.small);
        EXPECT_EQ(load_error(dir / "p.maxpat", options), "loaded");
        c.make(dir / "p.maxpat", c.large);
        EXPECT_EQ(load_error(dir / "p.maxpat", options), (dir / "p.maxpat").string() + ": " + c.error);
    }
    // Through the command, with the bound raised.
    shapes::fan_out(dir / "p.maxpat", 12);
    EXPECT_EQ(runner_testing::run_sprung({"run", "p.maxpat", "--steps", "0", "--max-objects", "1000"}, dir.path()).err,
              "sprung: p.maxpat: loading makes more than 1000 " + objects + "\n");
    EXPECT_EQ(runner_testing::run_sprung({"run", "p.maxpat", "--steps", "0", "--max-objects", "5000"}, dir.path()).status, 0);
}

// Memory that runs out, in loading or in a run, ends the command with one line.
TEST(HostilePatches, RunningOutOfMemoryEndsTheRunWithOneLine) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the bound leaves";
#else
    TempDir dir;
    // Loading: a string of masses far larger than the memory allowed.
    std::string boxes, lines;
    for (int i = 0; i < 60000; ++i) {
        if (i) boxes += ',', lines += i > 1 ? "," : "";
        boxes += R"({"box":{"id":"m)" + std::to_string(i) + R"(","maxclass":"newobj","text":"mass m 1 0"}})";
        if (i) lines += R"({"patchline":{"source":["m)" + std::to_string(i - 1) + R"(",0],"destination":["m)" + std::to_string(i) + R"(",0]}})";
    }
    write_text(dir / "load.maxpat", R"({"patcher":{"boxes":[)" + boxes + R"(],"lines":[)" + lines + "]}}");
    // A run: a new symbol of 2 000 characters for each of a million counts.
    PatchText run;
    run.object("lb", "loadbang").object("u", "uzi 1000000").object("s", "sprintf symout %2000d")
        .cord("lb", 0, "u", 0).cord("u", 2, "s", 0);
    write_text(dir / "run.maxpat", run.text());
    for (const char* patch : {"load.maxpat", "run.maxpat"}) {
        SCOPED_TRACE(patch);
        const std::string command = "ulimit -v 30000 && cd '" + dir.path().string() + "' && '" + SPRUNG_BINARY +
                                    "' run " + patch + " --steps 1 --trace t.jsonl --trace-box lb 2> err";
        int status = std::system(("bash -c \"" + command + "\"").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(runner_testing::read_text(dir / "err"), "sprung: out of memory: the machine gave the run no more memory\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "t.jsonl"));
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"err", "load.maxpat", "run.maxpat"}));
#endif
}

}  // namespace
}  // namespace sprung
