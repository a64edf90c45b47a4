// The patch loader against bad and large input: size limits, places of
// errors in files read in chunks, numbers out of range, deep nesting.
#include "runner_support.h"

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

// The size limit is the one setting the callers vary; the rest stays the same, so a difference
// between two loads comes from the limit.
RunnerOptions options_with(std::size_t max_patch_size) {
    RunnerOptions options{default_plugin_dirs(), {}, 1000};
    options.max_patch_size = max_patch_size;
    return options;
}

// The error line of loading `text`, or "" when it loads.
std::string load_error(const std::string& text, RunnerOptions options = options_with(std::size_t{256} << 20)) {
    // Only a PatchError becomes text. Another kind of exception passes through and fails the test,
    // so a refusal of the wrong type is not mistaken for the expected one.
    try {
        Runner::from_text(text, "test.maxpat", std::move(options));
    } catch (const PatchError& e) {
        return e.what();
    }
    return {};
}

// Takes the path through the Runner constructor, so the file reader is tested and not the text
// one. The constructor alone raises the error; no call to load is needed.
std::string file_load_error(const std::filesystem::path& file, RunnerOptions options) {
    try {
        Runner runner(file, std::move(options));
    } catch (const PatchError& e) {
        return e.what();
    }
    return {};
}

// A patch of `count` comments, one box to a line, so that its text runs
// over several of the chunks a file is read in.
std::string many_comments(int count) {
    std::string text = "{\"patcher\": {\"boxes\": [\n";
    for (int i = 0; i < count; ++i)
        text += "{\"box\": {\"id\": \"c" + std::to_string(i) + "\", \"maxclass\": \"comment\", \"text\": \"note\"}},\n";
    return text;
}

}  // namespace

// The limit is inclusive: a patch of exactly the allowed size loads, and one byte less of
// allowance refuses it. Text and file give the same refusal after their own name.
TEST(RunnerLoader, APatchLargerThanTheLimitIsRefusedFromTextAndFile) {
    PatchText patch;
    patch.object("obj-1", "loadbang");
    const std::string text = patch.text();
    const std::string refusal = ": the patch file is larger than " + std::to_string(text.size() - 1) +
                                " bytes, the most allowed (sprung run --max-patch-size raises it)";
    EXPECT_EQ(load_error(text, options_with(text.size() - 1)), "test.maxpat" + refusal);
    EXPECT_EQ(load_error(text, options_with(text.size())), "");

    TempDir dir;
    write_text(dir / "p.maxpat", text);
    EXPECT_EQ(file_load_error(dir / "p.maxpat", options_with(text.size() - 1)), (dir / "p.maxpat").string() + refusal);
    EXPECT_EQ(file_load_error(dir / "p.maxpat", options_with(text.size())), "");
}

TEST(RunnerLoader, AnEndlessFileStopsAtTheLimit) {
    // A FIFO that is fed more than the limit: the reader stops there and
    // holds no more than it read.
    TempDir dir;
    std::filesystem::path fifo = dir / "endless.maxpat";
    // A FIFO has no size to ask for beforehand, so the limit can be kept only by counting the
    // bytes as they are read.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO waits for the other end, so the writer has to be a process of its own; the
    // parent becomes the reader when it loads the patch.
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        int fd = open(fifo.c_str(), O_WRONLY);
        std::string spaces(1 << 16, ' ');
        // An open bracket followed by spaces is JSON that is unfinished but not wrong, so the
        // parser finds no syntax error to stop at before the limit is reached.
        write(fd, "[", 1);
        // 64 writes of 65536 bytes come to 4 MiB, four times the limit of 1 MiB. Once the reader
        // has closed its end, a write ends the child by SIGPIPE or fails, which leaves the loop.
        for (int i = 0; i < 64; ++i)
            if (write(fd, spaces.data(), spaces.size()) < 0) break;
        // _exit skips the exit handlers and the flushing of buffers the child inherited from the
        // test program, which would otherwise run or print a second time.
        _exit(0);
    }
    EXPECT_EQ(file_load_error(fifo, options_with(1 << 20)),
              fifo.string() + ": the patch file is larger than 1048576 bytes, the most allowed (sprung run "
                              "--max-patch-size raises it)");
    int status = 0;
    // The child may have ended already. Its process number stays reserved until waitpid collects
    // it, so the signal can't reach another process. How it ended is not checked, since both ways
    // are normal.
    kill(writer, SIGTERM);
    waitpid(writer, &status, 0);
}

TEST(RunnerLoader, AnErrorFarIntoAFileNamesItsLineAndColumn) {
    // Over 64 KiB of boxes, then a cord list with a stray comma.
    const int count = 3000;
    std::string text = many_comments(count) + "{\"box\": {\"id\": \"last\", \"maxclass\": \"comment\"}}],\n" +
                       "  \"lines\": [,]}}";
    // Guards the test itself: were the comments made shorter or fewer, the error could fall into
    // an early chunk and the place would no longer be counted across several.
    ASSERT_GT(text.size(), std::size_t{1} << 17);
    const std::string place = ":" + std::to_string(count + 3) + ":13: malformed JSON: syntax error while parsing "
                              "value - unexpected ','; expected '[', '{', or a literal";
    EXPECT_EQ(load_error(text), "test.maxpat" + place);
    TempDir dir;
    write_text(dir / "p.maxpat", text);
    EXPECT_EQ(file_load_error(dir / "p.maxpat", options_with(std::size_t{256} << 20)),
              (dir / "p.maxpat").string() + place);
}

TEST(RunnerLoader, TheCommandStopsAtOnceOnAnEndlessDeviceAndTakesALargerLimit) {
    TempDir dir;
    CommandResult zeros = run_sprung({"run", "/dev/zero", "--quiet"}, dir.path());
    EXPECT_EQ(zeros.status, 2);
    EXPECT_EQ(zeros.err, "sprung: /dev/zero:1:1: malformed JSON: syntax error while parsing value - unexpected end of "
                         "input; expected '[', '{', or a literal\n");

    PatchText patch;
    patch.object("obj-1", "loadbang");
    write_text(dir / "p.maxpat", patch.text());
    CommandResult refused = run_sprung({"run", "p.maxpat", "--quiet", "--max-patch-size", "10"}, dir.path());
    EXPECT_EQ(refused.status, 2);
    // The command puts "sprung: " before the loader's line and names the file as it was given, not
    // by its full path.
    EXPECT_EQ(refused.err, "sprung: p.maxpat: the patch file is larger than 10 bytes, the most allowed (sprung run "
                           "--max-patch-size raises it)\n");
    EXPECT_EQ(run_sprung({"run", "p.maxpat", "--quiet", "--max-patch-size", "100000", "--steps", "1"}, dir.path()).status,
              0);
    // A negative limit is refused with the same status as a bad patch. Were it converted to an
    // unsigned size, it would become a huge limit and the patch would load.
    EXPECT_EQ(run_sprung({"run", "p.maxpat", "--quiet", "--max-patch-size", "-1"}, dir.path()).status, 2);
}

namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The error is the whole expected line, not a part of it.
struct BadLoad {
    const char* name;
    std::string text;
    std::string error;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadLoad. Without
// it a failure would print the bytes of the struct in place of the case's name.
void PrintTo(const BadLoad& bad, std::ostream* out) { *out << bad.name; }

class RunnerLoaderRefuses : public ::testing::TestWithParam<BadLoad> {};

// A mass and a link, and one cord between them as written here.
std::string mass_and_link(const std::string& outlet, const std::string& inlet) {
    // The numbers are put in as text, so a case can write 1.5 or a value past 64 bits, which an
    // integer parameter could not carry.
    return R"({"patcher": {"boxes": [{"box": {"id": "obj-1", "maxclass": "newobj", "text": "mass m"}},
                                     {"box": {"id": "obj-2", "maxclass": "newobj", "text": "link"}}],
                           "lines": [{"patchline": {"source": ["obj-1", )" +
           outlet + R"(], "destination": ["obj-2", )" + inlet + "]}}]}}";
}

// The subpatcher has a single inlet box, so 0 is the one valid number. This checks the ports of a
// subpatcher, which come from the boxes inside it and not from an object.
std::string into_subpatcher(const std::string& inlet) {
    return R"({"patcher": {"boxes": [{"box": {"id": "obj-1", "maxclass": "newobj", "text": "mass m"}},
                                     {"box": {"id": "obj-2", "maxclass": "newobj", "text": "p sub",
                                              "patcher": {"boxes": [{"box": {"id": "in", "maxclass": "inlet"}}]}}}],
                           "lines": [{"patchline": {"source": ["obj-1", 0], "destination": ["obj-2", )" +
           inlet + "]}}]}}";
}

// A subpatcher whose inlet feeds its outlet, and outside a cord from that
// outlet back into the inlet, beside many comments.
std::string pass_through_loop() {
    std::string comments;
    // Each comment ends with a comma, which is valid because obj-1 and obj-2 follow in the same
    // list.
    for (int i = 0; i < 2000; ++i)
        comments += R"({"box": {"id": "c)" + std::to_string(i) + R"(", "maxclass": "comment", "text": "x"}},)";
    // The second outer cord closes the circle: in feeds out inside, and out leads back to in
    // outside. The trigger obj-1 only feeds the circle and is no part of it, so following the
    // cords would not end at an object.
    return R"({"patcher": {"boxes": [)" + comments +
           R"({"box": {"id": "obj-1", "maxclass": "newobj", "text": "t b"}},
              {"box": {"id": "obj-2", "maxclass": "newobj", "text": "p loop",
                       "patcher": {"boxes": [{"box": {"id": "in", "maxclass": "inlet"}},
                                             {"box": {"id": "out", "maxclass": "outlet"}}],
                                   "lines": [{"patchline": {"source": ["in", 0], "destination": ["out", 0]}}]}}}],
         "lines": [{"patchline": {"source": ["obj-1", 0], "destination": ["obj-2", 0]}},
                   {"patchline": {"source": ["obj-2", 0], "destination": ["obj-2", 0]}}]}})";
}

}  // namespace

// A text that loads gives an empty string, which fails here too, since each case expects a line.
TEST_P(RunnerLoaderRefuses, WithOneLineThatSaysWhere) {
    EXPECT_EQ(load_error(GetParam().text), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerLoaderRefuses,
    ::testing::Values(
        BadLoad{"outlet_past_int", mass_and_link("4294967295", "0"),
                "test.maxpat: cord obj-1:4294967295 -> obj-2:0: box obj-1 (mass) has no outlet 4294967295; it has 3 "
                "outlets"},
        BadLoad{"outlet_wrapping_to_zero", mass_and_link("4294967296", "0"),
                "test.maxpat: cord obj-1:4294967296 -> obj-2:0: box obj-1 (mass) has no outlet 4294967296; it has 3 "
                "outlets"},
        BadLoad{"outlet_at_sixteen_bits", mass_and_link("65535", "0"),
                "test.maxpat: cord obj-1:65535 -> obj-2:0: box obj-1 (mass) has no outlet 65535; it has 3 outlets"},
        BadLoad{"inlet_past_sixteen_bits", mass_and_link("0", "65536"),
                "test.maxpat: cord obj-1:0 -> obj-2:65536: box obj-2 (link) has no inlet 65536; it has 2 inlets"},
        BadLoad{"subpatcher_inlet_at_sixteen_bits", into_subpatcher("65535"),
                "test.maxpat: cord obj-1:0 -> obj-2:65535: box obj-2 (subpatcher) has no inlet 65535; it has 1 inlet"},
        BadLoad{"inlet_past_int", mass_and_link("0", "2147483648"),
                "test.maxpat: cord obj-1:0 -> obj-2:2147483648: box obj-2 (link) has no inlet 2147483648; it has 2 "
                "inlets"},
        BadLoad{"largest_unsigned_inlet", mass_and_link("0", "18446744073709551615"),
                "test.maxpat: cord obj-1:0 -> obj-2:18446744073709551615: box obj-2 (link) has no inlet "
                "18446744073709551615; it has 2 inlets"},
        BadLoad{"inlet_beyond_unsigned", mass_and_link("0", "18446744073709551616"),
                "test.maxpat: the patcher: cord 1: \"destination\" is not [ID, NUMBER]"},
        BadLoad{"fractional_outlet", mass_and_link("1.5", "0"),
                "test.maxpat: the patcher: cord 1: \"source\" is not [ID, NUMBER]"},
        BadLoad{"subpatcher_inlet_past_int", into_subpatcher("4294967296"),
                "test.maxpat: cord obj-1:0 -> obj-2:4294967296: box obj-2 (subpatcher) has no inlet 4294967296; it "
                "has 1 inlet"},
        BadLoad{"number_too_large_under_an_ignored_key",
                "{\"patcher\": {\n  \"zoom\": 1e400, \"boxes\": []}}",
                "test.maxpat:2:15: number out of range: 1e400 is too large for a double"},
        BadLoad{"number_too_large_in_a_box", R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "comment",
                                                   "patching_rect": [-1e999, 0, 1, 1]}}]}})",
                "test.maxpat:2:75: number out of range: -1e999 is too large for a double"},
        // Saved with more ports than the object here makes: the line says
        // what the host made, so that it reads as this object's lack.
        BadLoad{"outlet_the_host_made",
                R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "newobj", "text": "mass m",
                                                   "numinlets": 1, "numoutlets": 4}},
                                          {"box": {"id": "b", "maxclass": "newobj", "text": "link",
                                                   "numinlets": 3, "numoutlets": 2}}],
                               "lines": [{"patchline": {"source": ["a", 3], "destination": ["b", 0]}},
                                         {"patchline": {"source": ["a", 0], "destination": ["b", 2]}}]}})",
                "test.maxpat: cord a:3 -> b:0: box a (mass) has no outlet 3; it has 3 outlets, where the host made 4"},
        BadLoad{"inlet_the_host_made",
                R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "newobj", "text": "mass m",
                                                   "numinlets": 1, "numoutlets": 3}},
                                          {"box": {"id": "b", "maxclass": "newobj", "text": "link",
                                                   "numinlets": 3, "numoutlets": 2}}],
                               "lines": [{"patchline": {"source": ["a", 0], "destination": ["b", 2]}}]}})",
                "test.maxpat: cord a:0 -> b:2: box b (link) has no inlet 2; it has 2 inlets, where the host made 3"},
        BadLoad{"pass_through_loop", pass_through_loop(),
                "test.maxpat: cords loop through subpatcher inlets and outlets without an object, at box "
                "obj-2/in"}),
    [](const ::testing::TestParamInfo<BadLoad>& info) { return std::string(info.param.name); });

TEST(RunnerLoader, ABadFileIsSaidBeforeAnObjectThatCannotBeMadeAndWhatObjectsSaidIsHeardOnlyThen) {
    // Objects are made as the file is read; what comes out is as if the
    // whole file were read first.
    const std::string boxes = R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "newobj", "text": "f @nonsense 1"}},
                                                      {"box": {"id": "b", "maxclass": "newobj", "text": "nosuchclass"}}]})";
    // The box text lacks its last brace. With it the file is whole, so box b's unknown class is
    // the error and what box a said is heard. Without it the file is bad, which comes before the
    // unknown class, and a's line is dropped.
    struct Case {
        std::string text;
        std::string error_start;
        std::vector<std::string> lines;
    } cases[] = {
        {boxes + "}", "test.maxpat: box b: unknown class \"nosuchclass\"", {"f: doesn't understand \"nonsense\""}},
        {boxes, "test.maxpat:2:", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        RunnerOptions options{default_plugin_dirs(), {}, 1000};
        // The callback keeps a reference to this round's vector; the load ends within the same
        // round, so the reference stays good and no lines carry over to the next case.
        options.console = [&](const ConsoleLine& line) { lines.push_back(line.text); };
        const std::string error = load_error(c.text, std::move(options));
        // Only the start is compared, which leaves the column and the parser's wording open for
        // the unfinished file.
        EXPECT_TRUE(error.starts_with(c.error_start)) << error;
        EXPECT_EQ(lines, c.lines) << c.error_start;
    }
}

TEST(RunnerLoader, CordNumbersPastThirtyTwoBitsThatConnectNothingLoadAndAreNamedWhole) {
    // A disabled cord is said with its numbers as written; a cord into a
    // comment carries nothing, whatever its numbers.
    std::vector<std::string> lines;
    // The callback collects what loading says, so the check below covers silence as well: the cord
    // into the comment must add no line.
    RunnerOptions options{default_plugin_dirs(), {}, 1000};
    options.console = [&](const ConsoleLine& line) { lines.push_back(line.text); };
    auto runner = Runner::from_text(R"({"patcher": {"boxes": [{"box": {"id": "m", "maxclass": "newobj", "text": "mass m"}},
                                                            {"box": {"id": "l", "maxclass": "newobj", "text": "link"}},
                                                            {"box": {"id": "c", "maxclass": "comment"}}],
                                                  "lines": [{"patchline": {"source": ["m", 4294967296],
                                                                           "destination": ["l", 18446744073709551615],
                                                                           "disabled": 1}},
                                                            {"patchline": {"source": ["m", 4294967295],
                                                                           "destination": ["c", 4294967297]}},
                                                            {"patchline": {"source": ["m", 0],
                                                                           "destination": ["l", 0]}}]}})",
                                    "test.maxpat", std::move(options));
    // Both numbers must appear in full. Cut to 32 bits, they would read 0 and 4294967295 or -1,
    // and would name a cord the file does not hold.
    EXPECT_EQ(lines, std::vector<std::string>{"test.maxpat: cord m:4294967296 -> l:18446744073709551615 is disabled in "
                                              "the file; it is not connected"});
    // Of the three cords only the plain one from m to l remains; the disabled one and the one into
    // the comment leave nothing behind.
    ASSERT_EQ(runner->cords().size(), 1u);
    EXPECT_EQ(runner->cords()[0].outlet, 0);
}

TEST(RunnerLoader, EmptyObjectBoxesLoadAndDoNothingWhateverTheirSpace) {
    // The host keeps an empty object box; every reader of box text takes the
    // same characters for space, vertical tab and form feed among them. A
    // cord into an empty box carries nothing.
    auto runner = Runner::from_text(R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "newobj",
                                                                       "text": "\u000b\u000c\u000b"}},
                                                            {"box": {"id": "b", "maxclass": "newobj",
                                                                     "text": "\u000bt\u000cb"}},
                                                            {"box": {"id": "c", "maxclass": "newobj", "text": "  "}},
                                                            {"box": {"id": "d", "maxclass": "newobj"}}],
                                                  "lines": [{"patchline": {"source": ["b", 0],
                                                                           "destination": ["a", 3]}}]}})",
                                    "test.maxpat", {default_plugin_dirs(), {}, 1000});
    // Only b survives: a holds nothing but vertical tabs and a form feed, c only spaces, and d has
    // no text at all.
    ASSERT_EQ(runner->boxes().size(), 1u);
    // The leading vertical tab is skipped and the form feed ends the class name, so the text reads
    // as "t b". Were the form feed not taken for space, the name would be one unknown word.
    EXPECT_EQ(runner->boxes()[0].class_name(), "t");
    // One outlet for the one argument shows that "b" was read as an argument of its own.
    EXPECT_EQ(outlet_count(runner->boxes()[0].object()), 1);
    // The cord names inlet 3 of the empty box a. No object is there to check the number against,
    // so the cord is dropped without an error.
    EXPECT_TRUE(runner->cords().empty());
}

TEST(RunnerLoader, ThousandsOfNestedSubpatchersLoadAndPassTheirCords) {
    // button -> p -> p -> ... -> p -> print, 9000 levels deep, written by
    // hand: a JSON writer would itself go as deep.
    const int depth = 9000;
    // The text is built from the outside in: first all the openings, then the innermost patcher,
    // then the closings in reverse.
    std::string text = R"({"patcher": {"boxes": [{"box": {"id": "b", "maxclass": "button"}},)";
    // Every level puts its inlet before the next box, so the comma after it is valid: another p
    // follows, or print at the deepest level.
    for (int level = 0; level < depth; ++level)
        text += R"({"box": {"id": "p", "maxclass": "newobj", "text": "p", "patcher": {"boxes": [)"
                R"({"box": {"id": "in", "maxclass": "inlet"}},)";
    // Closes the print box and also the deepest p, whose cord runs from its inlet to print.
    text += R"({"box": {"id": "print", "maxclass": "newobj", "text": "print deep"}}],)"
            R"("lines": [{"patchline": {"source": ["in", 0], "destination": ["print", 0]}}]}}})";
    // Starts at 1 because the deepest p is closed already, so 8999 closings remain for 9000
    // openings. Each adds the cord from that level's inlet into the p inside it.
    for (int level = 1; level < depth; ++level)
        text += R"(], "lines": [{"patchline": {"source": ["in", 0], "destination": ["p", 0]}}]}}})";
    // The outermost patcher has a button where the others have an inlet, and one closing brace
    // fewer, since it is not inside a box.
    text += R"(], "lines": [{"patchline": {"source": ["b", 0], "destination": ["p", 0]}}]}})";
    auto runner = Runner::from_text(text, "test.maxpat", {default_plugin_dirs(), {}, 1000});
    // Subpatchers and their inlets leave no boxes of their own; the button and the print box are
    // all that remains.
    ASSERT_EQ(runner->boxes().size(), 2u);
    // The 9001 cords of the chain, one from the button, 8999 between levels and one into print,
    // become a single cord between the two objects.
    ASSERT_EQ(runner->cords().size(), 1u);
    EXPECT_EQ(runner->cords()[0].from, 0u);
    EXPECT_EQ(runner->cords()[0].to, 1u);
    // The label holds the id of every subpatcher on the way: "p/" 9000 times and then "print",
    // 18005 characters in all. Comparing the length keeps a failure message short.
    EXPECT_EQ(runner->boxes()[1].id().size(), std::string("p/").size() * depth + std::string("print").size());
}
