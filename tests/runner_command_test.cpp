// The `sprung` command: usage, run lengths, the trace file, console routing,
// exit statuses, bad patches and output files written whole or not at all.
#include "runner_support.h"

#include <regex>

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

// Fixture for the tests that run the command. GoogleTest builds a new object for each test, so
// each one starts with a new TempDir, and files left by one test cannot reach another's listing.
class SprungCommand : public ::testing::Test {
protected:
    // Passes the test's folder along with the arguments, which is why tests write dir / "p.maxpat"
    // but name it plain p.maxpat on the command line. The result holds the exit status and the two
    // output streams apart.
    CommandResult sprung(const std::vector<std::string>& args) { return run_sprung(args, dir.path()); }
    // The files of the folder, so that a test sees no stray temporary file.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        // Looks one level deep: a subfolder appears under its own name, but what it holds does
        // not.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator promises no order, so the names are sorted before they are compared.
        // Expected lists must therefore be written in sorted order too, such as folder before
        // p.maxpat.
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir dir;
};

// A mass set by a message at load time, a message box sending a list of every
// atom type to a print object.
PatchText formats_patch() {
    // Loading this patch prints "out: 1 2.5 foo" and moves the mass m from 0 to 0.1. Both effects
    // come from lb alone, so empty standard output tells a test that the patch never ran.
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
    // Help text is searched for names rather than compared whole, so its wording can change
    // without touching this test.
    EXPECT_NE(help.out.find("run"), std::string::npos);
    EXPECT_NE(help.out.find("classes"), std::string::npos);
    CommandResult run_help = sprung({"run", "--help"});
    EXPECT_EQ(run_help.status, 0);
    for (const char* option : {"--steps", "--duration", "--realtime", "--trace", "--trace-box", "--plugins"})
        EXPECT_NE(run_help.out.find(option), std::string::npos) << option;
    CommandResult version = sprung({"--version"});
    EXPECT_EQ(version.status, 0);
    // The macro is joined to its neighbours as adjacent string literals, so it must expand to a
    // quoted string. The version output is compared whole, newline included.
    EXPECT_EQ(version.out, "sprung " SPRUNG_VERSION "\n");
}

// A mistyped command line ends with one line saying what was most likely
// meant, after CLI11's own; a line that fits nothing gets none.
TEST_F(SprungCommand, UsageErrorsSuggestWhatWasMeant) {
    write_text(dir / "p.maxpat", formats_patch().text());
    // Each case pairs the arguments with the exact last line of standard error. An empty hint
    // means that no suggestion may follow the parser's message.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"run", "p.maxpat", "--step", "5"}, "sprung: --step: did you mean --steps?\n"},
        {{"run", "p.maxpat", "--trace-boxes=m"}, "sprung: --trace-boxes: did you mean --trace-box?\n"},
        {{"classes", "--plugin", "."}, "sprung: --plugin: did you mean --plugins?\n"},
        {{"p.maxpat"}, "sprung: to run a patch, add run: sprung run p.maxpat\n"},
        {{"run", "p.maxpat", "--colour", "red"}, ""},
        {{"walk"}, ""},
    };
    for (const auto& [args, hint] : cases) {
        CommandResult result = sprung(args);
        EXPECT_EQ(result.status, 2) << args[0];
        // Finds the start of the last line. The search begins at size - 2 to pass over the closing
        // newline: in "ab\ncd\n" (6 characters) it starts at 4, finds the newline at 2, and the
        // last line is "cd\n". With a single line rfind gives npos, and npos + 1 wraps to 0, so
        // the whole text is taken.
        const std::size_t last_line = result.err.rfind('\n', result.err.size() - 2);
        const std::string last = result.err.substr(last_line + 1);
        if (hint.empty())
            EXPECT_FALSE(last.starts_with("sprung: ")) << result.err;
        else
            EXPECT_EQ(last, hint) << result.err;
    }
}

// An output whose name says another kind of file is written all the same,
// with a warning; a device is never warned about.
TEST_F(SprungCommand, WarnsOfOutputsNamedAsAnotherKindOfFile) {
    write_text(dir / "p.maxpat", formats_patch().text());
    // The three names are mixed up on purpose, so each output ends in an extension that belongs to
    // another kind. The run also has --quiet, which does not silence these warnings.
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "2", "--quiet", "--view", "run.svg", "--svg",
                                   "run.html", "--wav", "run.json", "--sample", "m"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err,
              "sprung: warning: --view writes an HTML page, but run.svg is named as if it were not (expected .html)\n"
              "sprung: warning: --svg writes an SVG picture, but run.html is named as if it were not (expected .svg)\n"
              "sprung: warning: --wav writes a WAV sound file, but run.json is named as if it were not (expected .wav)\n");
    // The outputs keep the names they were given; no extension is corrected or added.
    EXPECT_EQ(files(), (std::vector<std::string>{"p.maxpat", "run.html", "run.json", "run.svg"}));
    // An upper-case name and the short .HTM form both count as HTML, so neither output here draws
    // a warning.
    EXPECT_EQ(sprung({"run", "p.maxpat", "--steps", "2", "--quiet", "--view", "RUN.HTM", "--svg", "/dev/null"}).err, "");
}

// The object is made as before; one line names the box, the class and the
// argument. What an abstraction fills in, and attributes, are not judged.
TEST_F(SprungCommand, WarnsOfCreationArgumentsTheClassDoesNotTake) {
    PatchText patch;
    // Two boxes earn a warning and two must stay silent. In "word" text stands where a number
    // belongs; "many" gives 7 arguments to a class that takes 4, so 7 - 4 = 3 are reported as
    // ignored. "later" holds a #1 placeholder and an @ attribute.
    patch.object("word", "link stiff 0.1", 0, 0)
        .object("many", "link 1. 0.1 0.01 0 5 6 7", 100, 0)
        .object("fine", "mass a 1 0", 200, 0)
        .object("later", "mass a #1 0 @setX 1", 300, 0);
    write_text(dir / "p.maxpat", patch.text());
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "1"});
    // The warnings leave the exit status at 0, since the patch still loads and runs.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err,
              "sprung: warning: box word: link: creation argument 1 (L) is a number, not \"stiff\": it counts as 0\n"
              "sprung: warning: box many: link: 7 creation arguments, but it takes at most 4: the last 3 are ignored\n");
}

TEST_F(SprungCommand, UsageErrorsExitWithTwo) {
    // A good patch is in place, so the cases that name it must fail because of their options and
    // not because of a missing file.
    write_text(dir / "p.maxpat", formats_patch().text());
    // The cases cover a missing or unknown subcommand, options that exclude each other, options
    // that need another one, values out of range or without a unit, and names of boxes or folders
    // that do not exist.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"walk"},
        {"run"},
        {"run", "p.maxpat", "--steps", "3", "--duration", "1s"},
        {"run", "p.maxpat", "--steps", "-1"},
        {"run", "p.maxpat", "--duration", "5"},
        {"run", "p.maxpat", "--duration", "fast"},
        {"run", "p.maxpat", "--trace-box", "m"},
        {"run", "p.maxpat", "--plugins", "no-such-folder"},
        {"run", "p.maxpat", "--trace", "t.jsonl", "--trace-box", "nobox"},
        {"run", "p.maxpat", "--trace", "no-such-folder/t.jsonl"},
        {"run", "p.maxpat", "--watch", "m"},
        {"run", "p.maxpat", "--osc-in", "70000"},
        {"run", "p.maxpat", "--osc-out", "no-port", "--watch", "m"},
    };
    for (const auto& args : cases) {
        CommandResult result = sprung(args);
        std::string text;
        // Joins the arguments so that a failure names its case; the first case has none, so
        // args[0] could not be used here.
        for (const auto& a : args) text += a + " ";
        EXPECT_EQ(result.status, 2) << text;
        EXPECT_FALSE(result.err.empty()) << text;
    }
    // Several cases ask for a trace file. None may leave one behind, nor a temporary file, nor
    // create the folder that was missing.
    EXPECT_EQ(files(), (std::vector<std::string>{"p.maxpat"}));
    EXPECT_EQ(sprung({"run", "p.maxpat", "--duration", "5"}).err,
              "sprung: --duration 5: expected a time such as 5s or 250ms\n");
    EXPECT_EQ(sprung({"run", "p.maxpat", "--trace", "t.jsonl", "--trace-box", "nobox"}).err,
              "sprung: --trace-box nobox: p.maxpat has no box nobox\n");
    // A count past what a double holds exactly once ran no steps at all.
    for (const char* steps : {"-1", "abc", "1.5", "", "9007199254740993", "9223372036854775807", "1e3"}) {
        // The upper limit is 2^53, so 9007199254740993 is the first count past it. "1e3" is
        // refused although its value is whole: the text itself must be a plain whole number. The
        // empty string is passed as an argument of its own, not left out.
        CommandResult result = sprung({"run", "p.maxpat", "--steps", steps});
        EXPECT_EQ(result.status, 2) << steps;
        // Compares the first line alone, so whatever is printed below it is left open. If there is
        // no newline, find gives npos and substr keeps the whole text.
        std::string first_line = result.err.substr(0, result.err.find('\n'));
        EXPECT_EQ(first_line, "--steps: expected a whole number of steps from 0 to 9007199254740992, not \"" +
                                  std::string(steps) + "\"");
    }
    // 0.5 and 1000.5 lie just outside the two ends. "nan" needs its own case because every ordered
    // comparison with it is false, so a check written as "below 1 or above 1000" would let it
    // through. "120bpm" shows that trailing text is not ignored.
    for (const char* tempo : {"nan", "inf", "-inf", "0", "-120", "0.5", "1000.5", "1e15", "120bpm", ""}) {
        CommandResult result = sprung({"run", "p.maxpat", "--steps", "1", "--tempo", tempo});
        EXPECT_EQ(result.status, 2) << tempo;
        std::string first_line = result.err.substr(0, result.err.find('\n'));
        EXPECT_EQ(first_line, "--tempo: expected a tempo from 1 to 1000 quarter notes a minute, not \"" +
                                  std::string(tempo) + "\"");
    }
    // Both ends of the range are allowed, and so is a fraction between them.
    for (const char* tempo : {"1", "60.5", "1000"}) EXPECT_EQ(sprung({"run", "p.maxpat", "--steps", "1", "--tempo", tempo}).status, 0);
}

// A folder in the way is found before the run, not after it.
TEST_F(SprungCommand, ATraceOntoAFolderIsAUsageError) {
    write_text(dir / "p.maxpat", formats_patch().text());
    std::filesystem::create_directory(dir / "folder");
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "1", "--trace", "folder"});
    EXPECT_EQ(result.status, 2);
    // The patch prints a line as it loads, so empty output proves that the command stopped before
    // loading reached the message boxes.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "sprung: --trace: cannot write folder: it is a folder\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"folder", "p.maxpat"}));
}

// Checks the whole trace of a short run, then the same patch with the trace narrowed to chosen
// boxes.
TEST_F(SprungCommand, TraceHasOneJsonLinePerSendInOrder) {
    write_text(dir / "p.maxpat", formats_patch().text());
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "2", "--trace", "t.jsonl"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "out: 1 2.5 foo\n");
    EXPECT_EQ(result.err, "");
    // Step 0 is loading. The mass answers loadbang itself and reports 0; then lb bangs list and
    // set, and setX makes the mass report 0.1 straight after the line for set. Each step adds
    // three lines, outlets 2, 1, 0 from right to left, so 2 steps give 5 + 2 * 3 = 11 lines. The
    // print object sends nothing and has no line. Time stays 0 because the run is counted in
    // steps.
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

    // The boxes are named in the opposite order to their sends. The file must follow the sends, lb
    // before list, and the repeated option must add a box, not replace the first.
    CommandResult only = sprung({"run", "p.maxpat", "--steps", "1", "--trace", "only.jsonl", "--trace-box", "list",
                                 "--trace-box", "lb"});
    EXPECT_EQ(only.status, 0);
    std::vector<json> lines = read_trace(dir / "only.jsonl");
    // ASSERT rather than EXPECT: a shorter trace must end the test here, before the lines are
    // indexed. Two are expected although a step is run, as both boxes send only at load.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["box"], "lb");
    EXPECT_EQ(lines[1]["box"], "list");
}

// Calls append_trace_line directly with hand-made events, so numbers that a mass would hardly send
// can be tested. The runner is loaded but never stepped, which is why step and time are 0 in the
// expected lines; it also supplies the box id and class.
TEST(RunnerTrace, FloatsAreTheShortestDecimalThatReadsBackAsTheSameSingle) {
    PatchText patch;
    patch.object("m", "mass a 1 0");
    auto runner = load(patch);
    // The number put in the event and the exact text expected between the brackets of "atoms".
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
        // A new string for each case, because append_trace_line adds to what is there and does not
        // clear it.
        std::string line;
        // 16777217 is 2^24 + 1, which a single cannot hold, so 16777216 is written. 1/3 needs
        // eight digits, 0.33333334, to read back as the same single. JSON has no NaN or infinity,
        // so both become null.
        append_trace_line(line, *runner, {0, 1, SendEvent::Kind::float_number, gensym("float"), c.number, {}});
        EXPECT_EQ(line, std::string(R"({"step":0,"time":0,"box":"m","class":"mass","outlet":1,"msg":"float","atoms":[)") +
                            c.text + "]}");
        float back = std::strtof(c.text, nullptr);
        // strtof reads "null" as 0, so reading back means something for finite numbers alone.
        // Negative zero equals zero in this comparison, so its sign is checked by the text above.
        if (std::isfinite(c.number)) {
            EXPECT_EQ(back, static_cast<float>(c.number)) << c.text;
        }
    }
    // One atom of each type, with a second float at the end. The whole number must appear without
    // a decimal point, and the quotes and the backslash in the symbol must come out escaped. The
    // expected text is a raw string, so its backslashes are the ones in the file.
    t_atom atoms[4];
    atom_setfloat(&atoms[0], 1.5);
    atom_setlong(&atoms[1], -7);
    atom_setsym(&atoms[2], gensym("say \"hi\"\\"));
    atom_setfloat(&atoms[3], 0.2);
    std::string line;
    append_trace_line(line, *runner, {0, 0, SendEvent::Kind::anything, gensym("position2D"), 0, atoms});
    EXPECT_EQ(line, R"({"step":0,"time":0,"box":"m","class":"mass","outlet":0,"msg":"position2D","atoms":[1.5,-7,"say \"hi\"\\",0.2]})");
    // Without this the next event would be added to the end of the previous line.
    line.clear();
    // An int event carries its value in the number field and an empty atom list; the writer must
    // still put 42 into "atoms".
    append_trace_line(line, *runner, {0, 2, SendEvent::Kind::int_number, gensym("int"), 42, {}});
    EXPECT_EQ(line, R"({"step":0,"time":0,"box":"m","class":"mass","outlet":2,"msg":"int","atoms":[42]})");
}

TEST_F(SprungCommand, RunLengthsDefaultToAThousandStepsOrTenSeconds) {
    // The step and the time in milliseconds expected on the last trace line, which show how long
    // the run was.
    struct Case {
        std::vector<std::string> args;
        long last_step;
        double last_time;
    };
    // The string example is counted in steps and stays at time 0. The clocked one steps every 10
    // ms, so 250ms ends at step 25 and the default of 10000 ms at step 1000. With --realtime the
    // logical step and time must be the same as without it.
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
        // The options under test follow the shared ones. Every case writes to the same t.jsonl, so
        // each run must replace the trace of the one before.
        args.insert(args.end(), c.args.begin(), c.args.end());
        CommandResult result = sprung(args);
        ASSERT_EQ(result.status, 0) << c.args.back() << result.err;
        std::vector<json> lines = read_trace(dir / "t.jsonl");
        // Guards back(), which must not be called on an empty vector. Even --steps 0 passes, since
        // sends made at load are traced.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()["step"], c.last_step) << c.args.back();
        EXPECT_EQ(lines.back()["time"], c.last_time) << c.args.back();
    }
}

// As the host runs a patch for a time whether or not it has a clock: loaded,
// the time passing (a click at 20 ms lands then), closed, exit 0. Only a
// patch with objects that steps bang gets a line, as nothing will bang them.
TEST_F(SprungCommand, ADurationRunsAPatchWithoutAClock) {
    // Each message box marks one phase of the run: hi at load, late when it is clicked, bye when
    // the patch closes. All three print to the same object, so the output shows their order.
    PatchText quiet;
    quiet.object("lb", "loadbang", 0, 0)
        .box("hi", "message", "loaded", 0, 50)
        .box("late", "message", "late", 100, 50)
        .object("cb", "closebang", 200, 0)
        .box("bye", "message", "closed", 200, 50)
        .object("pr", "print out", 0, 100)
        .cord("lb", 0, "hi", 0)
        .cord("hi", 0, "pr", 0)
        .cord("late", 0, "pr", 0)
        .cord("cb", 0, "bye", 0)
        .cord("bye", 0, "pr", 0);
    // Copies the finished patch and adds a mass, the one difference that calls for the note.
    PatchText stepped = quiet;
    stepped.object("m", "mass a", 300, 100);
    write_text(dir / "quiet.maxpat", quiet.text());
    write_text(dir / "stepped.maxpat", stepped.text());
    const std::string note = "sprung: --duration 1s: stepped.maxpat has no clock (metro, delay, ...), so nothing "
                             "bangs its masses, links, pushers and gauges; --steps N would\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"quiet.maxpat", "--duration", "1s"}, ""},
        {{"quiet.maxpat", "--duration", "30ms", "--realtime"}, ""},
        {{"stepped.maxpat", "--duration", "1s"}, note},
    };
    for (const Case& c : cases) {
        // With the trace limited to the three message boxes, the file has one line per phase and
        // the mass in the second patch adds none.
        std::vector<std::string> args = {"run", "--trace", "t.jsonl", "--trace-box", "hi", "--trace-box", "late",
                                         "--trace-box", "bye", "--click", "late", "--at", "20ms"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CommandResult result = sprung(args);
        EXPECT_EQ(result.status, 0) << c.args.back() << result.err;
        EXPECT_EQ(result.out, "out: loaded\nout: late\nout: closed\n") << c.args.back();
        EXPECT_EQ(result.err, c.err) << c.args.back();
        std::vector<json> lines = read_trace(dir / "t.jsonl");
        ASSERT_EQ(lines.size(), 3u) << c.args.back();
        EXPECT_EQ(lines[1]["box"], "late");
        EXPECT_EQ(lines[1]["time"], 20);
        EXPECT_EQ(lines[2]["box"], "bye");
        // The close comes at the end of the requested time, not right after the last event at 20
        // ms. Only the 30ms case ends with --realtime; the others last 1s, which is 1000.
        EXPECT_EQ(lines[2]["time"], c.args.back() == "--realtime" ? 30 : 1000) << c.args.back();
    }
}

// What stand-ins took is on the closing line, terminal or not, unless
// --quiet; without the option the box is refused with a line naming it.
TEST_F(SprungCommand, StandInsAreCountedOnTheClosingLine) {
    PatchText patch;
    patch.object("lb", "loadbang", 0, 0)
        .box("hz", "message", "440", 0, 50)
        .object("osc", "cycle~", 0, 100)
        .object("dac", "dac~", 0, 150)
        .cord("lb", 0, "hz", 0)
        .cord("hz", 0, "osc", 0)
        .cord("osc", 0, "dac", 0);
    // A stand-in has the ports the host saved.
    json file = json::parse(patch.text());
    // Boxes are indexed in the order they were added: lb 0, hz 1, osc 2, dac 3. A change to the
    // patch above must keep these two indexes in step.
    file["patcher"]["boxes"][2]["box"].update({{"numinlets", 2}, {"numoutlets", 1}});
    file["patcher"]["boxes"][3]["box"].update({{"numinlets", 2}, {"numoutlets", 0}});
    write_text(dir / "p.maxpat", file.dump());
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // The same patch is run by steps, by duration with a trace, quietly, and without the option.
    // Having no clock, it reports 0 clock instants for a whole second. The refusal is a load
    // error, so it gives 2 like a usage error.
    const std::vector<Case> cases = {
        {{"--steps", "3", "--stand-ins"}, 0, "sprung: ran 3 steps; 2 stand-ins swallowed 1 message\n"},
        {{"--duration", "1s", "--stand-ins", "--trace", "t.jsonl"}, 0,
         "sprung: ran 1 s of logical time (0 clock instants); wrote t.jsonl; 2 stand-ins swallowed 1 message\n"},
        {{"--steps", "3", "--stand-ins", "--quiet"}, 0, ""},
        {{"--steps", "3"}, 2,
         "sprung: p.maxpat: box osc: cycle~ is a sound object; sprung runs control patches (--stand-ins loads it as "
         "an inert box)\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run", "p.maxpat"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CommandResult result = sprung(args);
        EXPECT_EQ(result.status, c.status) << c.args[1];
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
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
    // A message that an object does not understand is reported, but it does not make the run fail.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "greeting: hello world\n");
    EXPECT_EQ(result.err, "[m] mass: doesn't understand \"nonsense\"\n") << "an object's line names its box";
}

// The message box is wired to its own inlet and sends a bang, so once loadbang fires it would
// trigger itself for ever.
TEST_F(SprungCommand, ACordLoopIsStoppedAndTheRunFails) {
    PatchText patch;
    patch.object("lb", "loadbang", 0, 0).box("again", "message", "bang", 0, 50).cord("lb", 0, "again", 0).cord(
        "again", 0, "again", 0);
    write_text(dir / "p.maxpat", patch.text());
    CommandResult result = sprung({"run", "p.maxpat", "--steps", "5", "--trace", "t.jsonl"});
    // Status 1 marks a run that started and then failed; 2 is for command lines and patches that
    // are refused beforehand.
    EXPECT_EQ(result.status, 1);
    // How deep depends on the stack the machine gives.
    EXPECT_TRUE(std::regex_match(result.err, std::regex("again: message loop stopped after [0-9]+ nested sends\n")))
        << result.err;
    // A trace was asked for, but a failed run must leave neither a partial t.jsonl nor a temporary
    // file.
    EXPECT_EQ(files(), (std::vector<std::string>{"p.maxpat"}));
}

// One patch file that the command must refuse, together with the message it must give.
struct BadCommandPatch {
    const char* name;
    // The whole content of the patch file, as text, so that it need not be valid JSON.
    std::string text;
    std::string error;  // the line after "sprung: p.maxpat"
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it, failure messages would show the parameter as raw bytes.
void PrintTo(const BadCommandPatch& bad, std::ostream* out) { *out << bad.name; }

// Keeps the folder and the helpers of SprungCommand and adds GetParam(), so TEST_P can use both.
class SprungBadPatch : public SprungCommand, public ::testing::WithParamInterface<BadCommandPatch> {};

TEST_P(SprungBadPatch, StopsWithStatusTwoOneLineAndNoOutputFile) {
    write_text(dir / "p.maxpat", GetParam().text);
    write_text(dir / "old.jsonl", "kept\n");
    // Runs the bad patch against a trace file that does not exist and one that does. The first
    // must not be created, and the second must keep its old content, so output cannot be opened
    // for writing before the patch has loaded.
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

// Builds a patch of two boxes and one cord. The box obj-1 gets the text under test and obj-2 is a
// link. The ends of the cord are free, so a case can name a box, outlet or inlet that does not
// exist.
std::string with_cord(const std::string& box_text, const std::string& from, int outlet, const std::string& to,
                      int inlet) {
    PatchText patch;
    patch.object("obj-1", box_text).object("obj-2", "link").cord(from, outlet, to, inlet);
    return patch.text();
}

// Joins the default plugin folders with ", " as the unknown-class message does: two folders /a and
// /b give "/a, /b". Asking for them here keeps the expected text right wherever the plugins are
// built.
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
    // The control run: the class is unknown until the extra folder is given, so the success below
    // must come from --plugins.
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
    // Checked by the start of the line alone. A dash after the name means that the class has a
    // digest; a bracket straight after it, as for metro, means that it has none.
    for (const char* name : {"\nbody2D - ", "\nspring3D - ", "\npushBall3D - ", "\nprobeTube3D - ", "\nmetro (",
                             "\nt (", "\nmessage ("})
        EXPECT_NE(result.out.find(name), std::string::npos) << name;
}

// --send NAME=MESSAGE reaches the receive objects of NAME when no box has
// that id; a name that is also a box id is refused, saying how to choose.
TEST_F(SprungCommand, SendReachesNamedReceiversAndRefusesANameThatIsAlsoABox) {
    PatchText patch;
    // Here the name go differs from the box id r, so "go" can only mean the name. The next pair
    // uses both as id and as name, which makes a plain "both" ambiguous.
    patch.object("r", "r go").object("show", "print go").cord("r", 0, "show", 0);
    patch.object("both", "r both").object("show2", "print both").cord("both", 0, "show2", 0);
    write_text(dir / "named.maxpat", patch.text());
    struct Case {
        std::vector<std::string> sends;
        int status;
        std::string out, err;
    };
    // Three forms are tried: a bare name, a leading semicolon that selects the receive name, and
    // ":0" that selects a box and its inlet. So ";both=7" gets through where "both=7" is refused,
    // and "go:0=1" fails because go is no box. All the text after the equals sign is the message,
    // spaces included.
    const std::vector<Case> cases = {
        {{"go=5"}, 0, "go: 5\n", ""},
        {{"go=set 1 2", ";go=bang"}, 0, "go: set 1 2\ngo: bang\n", ""},
        {{";both=7"}, 0, "both: 7\n", ""},
        {{"both=7"}, 2, "",
         "sprung: --send both=7: both is both a box id and a name that named.maxpat receives; write both:0=7 for "
         "the box or ;both=7 for the name\n"},
        {{"nobody=1"}, 2, "", "sprung: --send nobody=1: named.maxpat has no box nobody and nothing receives that name\n"},
        {{"go:0=1"}, 2, "", "sprung: --send go:0=1: named.maxpat has no box go\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"run", "named.maxpat", "--steps", "1"};
        // Each message gets a --send of its own, and the expected output relies on their being
        // delivered in the order given.
        for (const std::string& send : c.sends) args.insert(args.end(), {"--send", send});
        CommandResult result = sprung(args);
        EXPECT_EQ(result.status, c.status) << c.sends[0];
        EXPECT_EQ(result.out, c.out) << c.sends[0];
        EXPECT_EQ(result.err, c.err) << c.sends[0];
    }
}
