// The `sprung` command: usage, run lengths, the trace file, console routing,
// exit statuses, bad patches and output files written whole or not at all.
#include "runner_support.h"

#include <regex>

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

class SprungCommand : public ::testing::Test {
protected:
    CommandResult sprung(const std::vector<std::string>& args) { return run_sprung(args, dir.path()); }
    // The files of the folder, so that a test sees no stray temporary file.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir dir;
};

// A mass set by a message at load time, a message box sending a list of every
// atom type to a print object.
PatchText formats_patch() {
    PatchText patch;
    patch.object("lb", "loadbang", 0, 0)
        .box("list", "message", "1 2.5 foo", 300, 50)
        .box("set", "message", "setX 0.1", 200, 50)
        .object("m", "mass a 1 0", 200, 100)
        .object("pr", "print out", 300, 100)
        .cord("lb", 0, "list", 0)
        .cord("lb", 0, "set", 0)
        .cord("set", 0, "m", 0)
        .cord("list", 0, "pr", 0);
    return patch;
}

}  // namespace

TEST_F(SprungCommand, HelpAndVersion) {
    CommandResult help = sprung({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("run"), std::string::npos);
    EXPECT_NE(help.out.find("classes"), std::string::npos);
    CommandResult run_help = sprung({"run", "--help"});
    EXPECT_EQ(run_help.status, 0);
    for (const char* option : {"--steps", "--duration", "--realtime", "--trace", "--trace-box", "--plugins"})
        EXPECT_NE(run_help.out.find(option), std::string::npos) << option;
    CommandResult version = sprung({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "sprung " SPRUNG_VERSION "\n");
}

TEST_F(SprungCommand, UsageErrorsExitWithTwo) {
    write_text(dir / "p.maxpat", formats_patch().text());
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"walk"},
        {"run"},
        {"run", "p.maxpat", "--steps", "3", "--duration", "1s"},
        {"run", "p.maxpat", "--steps", "-1"},
        {"run", "p.maxpat", "--steps", "3", "--realtime"},
        {"run", "p.maxpat", "--duration", "5"},
        {"run", "p.maxpat", "--duration", "fast"},
        {"run", "p.maxpat", "--duration", "1s", "--trace", "t.jsonl"},
        {"run", "p.maxpat", "--trace-box", "m"},
        {"run", "p.maxpat", "--plugins", "no-such-folder"},
        {"run", "p.maxpat", "--trace", "t.jsonl", "--trace-box", "nobox"},
        {"run", "p.maxpat", "--trace", "no-such-folder/t.jsonl"},
    };
    for (const auto& args : cases) {
        CommandResult result = sprung(args);
        std::string text;
        for (const auto& a : args) text += a + " ";
        EXPECT_EQ(result.status, 2) << text;
        EXPECT_FALSE(result.err.empty()) << text;
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"p.maxpat"}));
    EXPECT_EQ(sprung({"run", "p.maxpat", "--duration", "5"}).err,
              "sprung: --duration 5: expected a time such as 5s or 250ms\n");
    EXPECT_EQ(sprung({"run", "p.maxpat", "--trace", "t.jsonl", "--trace-box", "nobox"}).err,
              "sprung: --trace-box nobox: p.maxpat has no box nobox\n");
    EXPECT_EQ(sprung({"run", "p.maxpat", "--duration", "1s"}).err,
              "sprung: --duration 1s: p.maxpat has no clock (metro, delay, ...) to run for a time; run it by steps "
              "with --steps N\n");
    for (const char* steps : {"-1", "abc", "1.5", ""}) {
        std::string first_line = sprung({"run", "p.maxpat", "--steps", steps}).err;
        first_line.resize(first_line.find('\n'));
        EXPECT_EQ(first_line, "--steps: expected a whole number of steps, 0 or more, not \"" + std::string(steps) + "\"");
    }
}

// A folder in the way is found before the run, not after it.
TEST_F(SprungCommand, ATraceOntoAFolderIsAUsageError) {
    write_text(dir / "p.maxpat", formats_patch().text());
    std::filesystem::create_directory(dir / "folder");
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "1", "--trace", "folder"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "sprung: --trace: cannot write folder: it is a folder\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"folder", "p.maxpat"}));
}

TEST_F(SprungCommand, TraceHasOneJsonLinePerSendInOrder) {
    write_text(dir / "p.maxpat", formats_patch().text());
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "2", "--trace", "t.jsonl"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "out: 1 2.5 foo\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(read_text(dir / "t.jsonl"),
              R"({"step":0,"time":0,"box":"m","class":"mass","outlet":0,"msg":"float","atoms":[0]}
{"step":0,"time":0,"box":"lb","class":"loadbang","outlet":0,"msg":"bang","atoms":[]}
{"step":0,"time":0,"box":"list","class":"message","outlet":0,"msg":"list","atoms":[1,2.5,"foo"]}
{"step":0,"time":0,"box":"set","class":"message","outlet":0,"msg":"setX","atoms":[0.1]}
{"step":0,"time":0,"box":"m","class":"mass","outlet":0,"msg":"float","atoms":[0.1]}
{"step":1,"time":0,"box":"m","class":"mass","outlet":2,"msg":"float","atoms":[0]}
{"step":1,"time":0,"box":"m","class":"mass","outlet":1,"msg":"float","atoms":[0]}
{"step":1,"time":0,"box":"m","class":"mass","outlet":0,"msg":"float","atoms":[0.1]}
{"step":2,"time":0,"box":"m","class":"mass","outlet":2,"msg":"float","atoms":[0]}
{"step":2,"time":0,"box":"m","class":"mass","outlet":1,"msg":"float","atoms":[0]}
{"step":2,"time":0,"box":"m","class":"mass","outlet":0,"msg":"float","atoms":[0.1]}
)");
    EXPECT_EQ(files(), (std::vector<std::string>{"p.maxpat", "t.jsonl"}));

    CommandResult only = sprung({"run", "p.maxpat", "--steps", "1", "--trace", "only.jsonl", "--trace-box", "list",
                                 "--trace-box", "lb"});
    EXPECT_EQ(only.status, 0);
    std::vector<json> lines = read_trace(dir / "only.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["box"], "lb");
    EXPECT_EQ(lines[1]["box"], "list");
}

TEST(RunnerTrace, FloatsAreTheShortestDecimalThatReadsBackAsTheSameSingle) {
    PatchText patch;
    patch.object("m", "mass a 1 0");
    auto runner = load(patch);
    struct Case {
        double number;
        const char* text;
    };
    // A float send is written as the single-precision value it rounds to.
    for (const Case& c : std::vector<Case>{{0.1, "0.1"},
                                           {1.0 / 3.0, "0.33333334"},
                                           {2, "2"},
                                           {-0.0, "-0"},
                                           {1e-7, "1e-07"},
                                           {3.4028234663852886e38, "3.4028235e+38"},
                                           {16777217, "16777216"},
                                           {std::nan(""), "null"},
                                           {HUGE_VAL, "null"}}) {
        std::string line;
        append_trace_line(line, *runner, {0, 1, SendEvent::Kind::float_number, gensym("float"), c.number, {}});
        EXPECT_EQ(line, std::string(R"({"step":0,"time":0,"box":"m","class":"mass","outlet":1,"msg":"float","atoms":[)") +
                            c.text + "]}");
        float back = std::strtof(c.text, nullptr);
        if (std::isfinite(c.number)) {
            EXPECT_EQ(back, static_cast<float>(c.number)) << c.text;
        }
    }
    t_atom atoms[4];
    atom_setfloat(&atoms[0], 1.5);
    atom_setlong(&atoms[1], -7);
    atom_setsym(&atoms[2], gensym("say \"hi\"\\"));
    atom_setfloat(&atoms[3], 0.2);
    std::string line;
    append_trace_line(line, *runner, {0, 0, SendEvent::Kind::anything, gensym("position2D"), 0, atoms});
    EXPECT_EQ(line, R"({"step":0,"time":0,"box":"m","class":"mass","outlet":0,"msg":"position2D","atoms":[1.5,-7,"say \"hi\"\\",0.2]})");
    line.clear();
    append_trace_line(line, *runner, {0, 2, SendEvent::Kind::int_number, gensym("int"), 42, {}});
    EXPECT_EQ(line, R"({"step":0,"time":0,"box":"m","class":"mass","outlet":2,"msg":"int","atoms":[42]})");
}

TEST_F(SprungCommand, RunLengthsDefaultToAThousandStepsOrTenSeconds) {
    struct Case {
        std::vector<std::string> args;
        long last_step;
        double last_time;
    };
    const std::vector<Case> cases = {
        {{example("string.maxpat")}, 1000, 0},
        {{example("string.maxpat"), "--steps", "7"}, 7, 0},
        {{example("string.maxpat"), "--steps", "0"}, 0, 0},
        {{example("clocked.maxpat")}, 1000, 10000},
        {{example("clocked.maxpat"), "--duration", "250ms"}, 25, 250},
        {{example("clocked.maxpat"), "--duration", "0.5s"}, 50, 500},
        {{example("clocked.maxpat"), "--duration", "30ms", "--realtime"}, 3, 30},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run", "--trace", "t.jsonl"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CommandResult result = sprung(args);
        ASSERT_EQ(result.status, 0) << c.args.back() << result.err;
        std::vector<json> lines = read_trace(dir / "t.jsonl");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()["step"], c.last_step) << c.args.back();
        EXPECT_EQ(lines.back()["time"], c.last_time) << c.args.back();
    }
}

TEST_F(SprungCommand, ConsoleLinesGoToStandardOutputAndErrorsToStandardError) {
    PatchText patch;
    patch.object("lb", "loadbang", 0, 0)
        .box("say", "message", "hello world", 200, 50)
        .box("bad", "message", "nonsense 1", 0, 50)
        .object("pr", "print greeting", 200, 100)
        .object("m", "mass a", 0, 100)
        .cord("lb", 0, "say", 0)
        .cord("lb", 0, "bad", 0)
        .cord("say", 0, "pr", 0)
        .cord("bad", 0, "m", 0);
    write_text(dir / "p.maxpat", patch.text());
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "1"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "greeting: hello world\n");
    EXPECT_EQ(result.err, "[m] mass: doesn't understand \"nonsense\"\n") << "an object's line names its box";
}

TEST_F(SprungCommand, ACordLoopIsStoppedAndTheRunFails) {
    PatchText patch;
    patch.object("lb", "loadbang", 0, 0).box("again", "message", "bang", 0, 50).cord("lb", 0, "again", 0).cord(
        "again", 0, "again", 0);
    write_text(dir / "p.maxpat", patch.text());
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "5", "--trace", "t.jsonl"});
    EXPECT_EQ(result.status, 1);
    // How deep depends on the stack the machine gives.
    EXPECT_TRUE(std::regex_match(result.err, std::regex("again: message loop stopped after [0-9]+ nested sends\n")))
        << result.err;
    EXPECT_EQ(files(), (std::vector<std::string>{"p.maxpat"}));
}

struct BadCommandPatch {
    const char* name;
    std::string text;
    std::string error;  // the line after "sprung: p.maxpat"
};

void PrintTo(const BadCommandPatch& bad, std::ostream* out) { *out << bad.name; }

class SprungBadPatch : public SprungCommand, public ::testing::WithParamInterface<BadCommandPatch> {};

TEST_P(SprungBadPatch, StopsWithStatusTwoOneLineAndNoOutputFile) {
    write_text(dir / "p.maxpat", GetParam().text);
    write_text(dir / "old.jsonl", "kept\n");
    for (const char* trace : {"t.jsonl", "old.jsonl"}) {
        CommandResult result = sprung({"run", "p.maxpat", "--trace", trace});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "sprung: p.maxpat" + GetParam().error + "\n");
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"old.jsonl", "p.maxpat"}));
    EXPECT_EQ(read_text(dir / "old.jsonl"), "kept\n");
}

namespace {

std::string with_cord(const std::string& box_text, const std::string& from, int outlet, const std::string& to,
                      int inlet) {
    PatchText patch;
    patch.object("obj-1", box_text).object("obj-2", "link").cord(from, outlet, to, inlet);
    return patch.text();
}

std::string searched() {
    std::string text;
    for (const auto& dir : default_plugin_dirs()) text += (text.empty() ? "" : ", ") + dir.string();
    return text;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, SprungBadPatch,
    ::testing::Values(
        BadCommandPatch{"malformed_json", "{\"patcher\": {\"boxes\": [}}",
                        ":1:24: malformed JSON: syntax error while parsing value - unexpected '}'; expected '[', '{', "
                        "or a literal"},
        BadCommandPatch{"unknown_class", with_cord("sprocket 1", "obj-1", 0, "obj-2", 0),
                        ": box obj-1: unknown class \"sprocket\": no sprocket.so in " + searched()},
        BadCommandPatch{"missing_box", with_cord("mass m", "obj-1", 0, "obj-3", 0),
                        ": cord obj-1:0 -> obj-3:0: there is no box obj-3"},
        BadCommandPatch{"missing_outlet", with_cord("mass m", "obj-1", 5, "obj-2", 0),
                        ": cord obj-1:5 -> obj-2:0: box obj-1 (mass) has no outlet 5; it has 3 outlets"},
        BadCommandPatch{"missing_inlet", with_cord("mass m", "obj-1", 0, "obj-2", 4),
                        ": cord obj-1:0 -> obj-2:4: box obj-2 (link) has no inlet 4; it has 2 inlets"},
        BadCommandPatch{"rejected_class_name", with_cord("/bin/sh", "obj-1", 0, "obj-2", 0),
                        ": box obj-1: rejected class name \"/bin/sh\": a class name has only letters, digits, '_', "
                        "'-' and '.'"}),
    [](const ::testing::TestParamInfo<BadCommandPatch>& info) { return std::string(info.param.name); });

TEST_F(SprungCommand, PluginFoldersGivenFirstAreSearchedFirst) {
    // A copy of link.so under another name is a class of that name, which
    // describes itself as link does: a step bangs it with the links.
    std::filesystem::create_directory(dir / "extra");
    std::filesystem::copy_file(std::filesystem::path(default_plugin_dirs().front()) / "link.so",
                               dir / "extra" / "spring1D.so");
    PatchText patch;
    patch.object("lb", "loadbang").object("s", "spring1D 1. 2.").cord("lb", 0, "s", 0);
    write_text(dir / "p.maxpat", patch.text());
    CommandResult without = sprung({"run", "p.maxpat", "--steps", "1"});
    EXPECT_EQ(without.status, 2);
    CommandResult with = sprung({"run", "p.maxpat", "--steps", "1", "--plugins", "extra", "--trace", "t.jsonl"});
    ASSERT_EQ(with.status, 0) << with.err;
    std::vector<json> lines = read_trace(dir / "t.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["class"], "spring1D");
    EXPECT_EQ(lines[3]["class"], "spring1D");
    EXPECT_EQ(lines[3]["step"], 1);
}

TEST_F(SprungCommand, ClassesListsEveryClassWithInletsOutletsAndMessages) {
    CommandResult result = sprung({"classes"});
    EXPECT_EQ(result.status, 0) << result.err;
    // A class with a reference page shows its digest after its name.
    for (const char* line : {"\nmass - Point mass on one coordinate (1 inlet, 3 outlets): bang float setM setX dX "
                             "reset resetF setXmin setXmax loadbang\n",
                             "\nlink - Spring-damper between two positions on one coordinate (2 inlets, 2 outlets): "
                             "bang float reset resetL resetF setD setD2 setK setL setLmin setLmax tellmeeverything\n"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line;
    for (const char* name : {"\nbody2D - ", "\nspring3D - ", "\npushBall3D - ", "\nprobeTube3D - ", "\nmetro (",
                             "\nt (", "\nmessage ("})
        EXPECT_NE(result.out.find(name), std::string::npos) << name;
}
