// Loading patch files through the embedding API: boxes and creation order,
// fan-out order, subpatchers, load and step order, bad patches.
#include "runner_support.h"

#include "body2D/body2D.h"
#include "common/random_source.h"

using namespace sprung;
using namespace sprung::runner_testing;
using sprung::testing::Sent;

namespace {

// Copies the ids in the order the runner holds its boxes, so that a test can compare the whole
// list, order included, with one literal.
std::vector<std::string> ids(const std::deque<PatchBox>& boxes) {
    std::vector<std::string> out;
    for (const PatchBox& box : boxes) out.emplace_back(box.id());
    return out;
}

// Writes the targets of one outlet as "id:inlet", parted by spaces, for instance "left:1 right:0".
// The sending box is given by its index. Nothing is sorted here: the order is that of the runner's
// cords, which is what the fan-out tests check.
std::string target_ids(const Runner& runner, std::size_t from, int outlet) {
    std::string out;
    for (const PatchCord& cord : runner.cords())
        if (cord.from == from && cord.outlet == outlet)
            out += (out.empty() ? "" : " ") + std::string(runner.boxes()[cord.to].id()) + ":" + std::to_string(cord.inlet);
    return out;
}

// The boxes that sent, each once, in the order they first sent.
std::vector<std::string> senders(const std::vector<BoxSent>& sends) {
    std::vector<std::string> out;
    for (const BoxSent& s : sends)
        if (std::find(out.begin(), out.end(), s.box) == out.end()) out.push_back(s.box);
    return out;
}

}  // namespace

TEST(RunnerPatch, ListsObjectBoxesInFileOrderWithSubpatchersWhereTheyStand) {
    PatchText inner;
    // The inner ids repeat those of the outer patch on purpose. Only the path in front, as in
    // obj-2/obj-2, keeps the two obj-2 boxes apart.
    inner.box("obj-1", "inlet", "").object("obj-2", "body2D b 1 0 0", 30, 40).box("obj-3", "comment", "note");
    PatchText patch;
    patch.object("obj-1", "body2D a 1 0 0", 10, 20)
        .box("obj-9", "comment", "ignored")
        .box("obj-8", "panel", "")
        .subpatcher("obj-2", "inside", inner, 50, 60)
        .object("obj-3", "body2D c 1 0 0", 70, 80);
    auto runner = load(patch);
    // Comments, the panel, the inlet and the subpatcher box get no entry of their own. The inner
    // body2D stands second, where its subpatcher stood in the file.
    ASSERT_EQ(ids(runner->boxes()), (std::vector<std::string>{"obj-1", "obj-2/obj-2", "obj-3"}));
    const PatchBox& nested = runner->boxes()[1];
    EXPECT_EQ(nested.maxclass(), "newobj");
    EXPECT_EQ(nested.class_name(), "body2D");
    EXPECT_EQ(nested.text(), "body2D b 1 0 0");
    // The patch gives only the corner at 30, 40; the width of 100 and height of 22 come from
    // PatchText.
    EXPECT_EQ(nested.patching_rect(), (std::array<double, 4>{30, 40, 100, 22}));
    EXPECT_EQ(label(nested.object()), "obj-2/obj-2");
    EXPECT_EQ(runner->find_box("obj-3"), 2);
    // The comment box is in the file but not in the list, so looking it up gives -1 and not an
    // error.
    EXPECT_EQ(runner->find_box("obj-9"), -1);

    // The n-th body2D made gets the n-th seed, subpatchers counted in place.
    uint32_t state = kSeedStart;
    for (const PatchBox& box : runner->boxes())
        EXPECT_EQ(reinterpret_cast<t_body2D*>(record(box.object()))->seed, next_seed(state)) << box.id();
}

// The runner packs box texts into blocks of 64 KiB, gives a text of more
// than a quarter of that a block of its own and shares a text with the box
// before when they are the same: texts of every size, in the same block and
// across blocks, come back whole.
TEST(RunnerPatch, BoxesKeepTheirTextsAndMaxclassesWhateverTheirSize) {
    // A quarter of a block is 16384, so 16384 still shares a block while 16385 and 40000 get their
    // own. The shared texts up to the fourth 16384 add up to 1 + 16384 + 3 + 3 * 16384 = 65540,
    // just over 65536, so that last one can't fit in the first block.
    const std::vector<std::size_t> sizes = {1, 16384, 3, 16385, 40000, 16384, 16384, 16384, 5, 2};
    PatchText patch;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Each text repeats one digit, so neighbours differ and a mix-up would show. The loop may
        // run one character over: starting from "1" and adding two at a time it reaches 16385, and
        // substr below cuts that to 16384.
        std::string text = std::to_string(i % 10);
        while (text.size() < sizes[i]) text += " " + std::to_string(i % 10);
        texts.push_back(text.substr(0, sizes[i]));
        patch.box("m" + std::to_string(i), "message", texts.back());
    }
    // The same text again, as a row of like boxes has it.
    texts.push_back(texts.back());
    // Same text, different id: this is the case where a box shares its text with the one before
    // it.
    patch.box("again", "message", texts.back());
    // The two boxes reach the toggle class by different ways, one by its maxclass and one by the
    // text of a newobj. The checks at the end tell them apart.
    patch.box("t", "toggle", "").object("n", "toggle");
    auto runner = load(patch);
    // The two toggles are not in texts, hence the 2. They stand at the indices texts.size() and
    // texts.size() + 1.
    ASSERT_EQ(runner->boxes().size(), texts.size() + 2);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(runner->boxes()[i].text(), texts[i]) << i;
        EXPECT_EQ(runner->boxes()[i].maxclass(), "message");
    }
    EXPECT_EQ(runner->boxes()[texts.size()].maxclass(), "toggle");
    EXPECT_EQ(runner->boxes()[texts.size() + 1].maxclass(), "newobj");
    EXPECT_EQ(runner->boxes()[texts.size() + 1].class_name(), "toggle");
}

TEST(RunnerPatch, CordsOfOneOutletFireRightToLeftThenBottomToTopThenInFileOrder) {
    // By the x of the destination inlet: a box 100 wide with two inlets has
    // its right inlet at x + 93.
    PatchText patch;
    patch.object("src", "mass m 1 0", 0, 0)
        .object("left", "link", 100, 50)
        .object("right-top", "link", 300, 50)
        .object("right-bottom", "link", 300, 200)
        .object("left-again", "link", 100, 50)
        .object("left-twin", "link", 100, 50)
        .object("far-left", "link", -20, 400)
        .cord("src", 0, "left", 0)
        .cord("src", 0, "right-top", 0)
        .cord("src", 0, "far-left", 0)
        .cord("src", 0, "right-bottom", 0)
        .cord("src", 0, "left-again", 1)
        .cord("src", 0, "left-twin", 0)
        .cord("src", 1, "left", 1);
    auto runner = load(patch);
    // Both right boxes have their inlet at x 300, so the lower one, at y 200, goes first.
    // left-again is entered at its right inlet, 100 + 93 = 193, and so comes before the two at
    // 100. Those tie in x and y and keep their file order. far-left is the lowest of all, yet
    // last, because x is compared before y.
    EXPECT_EQ(target_ids(*runner, 0, 0), "right-bottom:0 right-top:0 left-again:1 left:0 left-twin:0 far-left:0");
    // The cord from outlet 1 is kept out of the list for outlet 0, though both lead to the box
    // left.
    EXPECT_EQ(target_ids(*runner, 0, 1), "left:1");
}

TEST(RunnerPatch, SubpatcherCordsJoinThroughInletsAndOutletsOrderedByX) {
    // Inlets and outlets count left to right by their x, not by file order.
    PatchText inner;
    // The right-hand inlet and outlet come first in the file. Counting by file order would swap
    // them and cross the two masses.
    inner.box("in-right", "inlet", "", 200, 0)
        .box("in-left", "inlet", "", 10, 0)
        .object("spring", "link 1. 1. 0. 0.", 50, 100)
        .box("out-right", "outlet", "", 200, 300)
        .box("out-left", "outlet", "", 10, 300)
        .cord("in-left", 0, "spring", 0)
        .cord("in-right", 0, "spring", 1)
        .cord("spring", 0, "out-left", 0)
        .cord("spring", 1, "out-right", 0);
    PatchText patch;
    patch.object("a", "mass a 1 0", 0, 0)
        .object("b", "mass b 1 3", 300, 0)
        .subpatcher("p", "spring", inner, 100, 100)
        .cord("a", 0, "p", 0)
        .cord("b", 0, "p", 1)
        .cord("p", 0, "a", 0)
        .cord("p", 1, "b", 0);
    auto runner = load(patch);
    // The inlet and outlet boxes are gone after loading: the cords on both sides of them have
    // become one cord from box to box.
    ASSERT_EQ(ids(runner->boxes()), (std::vector<std::string>{"a", "b", "p/spring"}));
    // The cord from a ends at the subpatcher's inlet 0, which is in-left at x 10, and goes on from
    // there to inlet 0 of the link.
    EXPECT_EQ(target_ids(*runner, 0, 0), "p/spring:0");
    EXPECT_EQ(target_ids(*runner, 1, 0), "p/spring:1");
    EXPECT_EQ(target_ids(*runner, 2, 0), "a:0");
    EXPECT_EQ(target_ids(*runner, 2, 1), "b:0");

    // The joined network moves as the flat one does.
    Recorder recorder(*runner);
    runner->load();
    runner->step();
    auto sends = recorder.take();
    // The first two sends are the masses giving their positions at load, 0 and 3. The link then
    // sends equal and opposite values, 2 on the outlet joined to a and -2 on the one joined to b.
    EXPECT_EQ(sends[2], (BoxSent{"p/spring", Sent{0, "float", {2.0}}}));
    EXPECT_EQ(sends[3], (BoxSent{"p/spring", Sent{1, "float", {-2.0f}}}));
}

TEST(RunnerPatch, FanOutThroughASubpatcherKeepsEachLevelsOrder) {
    PatchText inner;
    inner.box("in", "inlet", "", 0, 0)
        .object("x-low", "link", 10, 100)
        .object("x-high", "link", 500, 100)
        .cord("in", 0, "x-low", 0)
        .cord("in", 0, "x-high", 0);
    PatchText patch;
    patch.object("src", "mass m 1 0", 0, 0)
        .object("outer-left", "link", 0, 100)
        .subpatcher("p", "pair", inner, 200, 100)
        .object("outer-right", "link", 400, 100)
        .cord("src", 0, "outer-left", 0)
        .cord("src", 0, "p", 0)
        .cord("src", 0, "outer-right", 0);
    auto runner = load(patch);
    // The outer level is sorted first, by x: 400, 200, 0. The subpatcher at 200 then gives way to
    // its own two targets, sorted among themselves. x-high has an inner x of 500, but that is
    // never compared with the outer 400; one flat sort would wrongly put it first.
    EXPECT_EQ(target_ids(*runner, 0, 0), "outer-right:0 p/x-high:0 p/x-low:0 outer-left:0");
}

TEST(RunnerPatch, LoadSendsLoadbangToTheClassesThatHaveItInFileOrder) {
    PatchText patch;
    // The classes are mixed, with the two bodies at either side of the mass, so that file order
    // can't be mistaken for an order by class.
    patch.object("s", "spring2D s 1 1 0 0")
        .object("b3", "body3D b 1 1 2 3")
        .object("m", "mass m 1 5")
        .object("w", "pushWall2D")
        .object("b2", "body2D b 1 4 5");
    auto runner = load(patch);
    Recorder recorder(*runner);
    runner->load();
    // Loading sends messages but is not a step.
    EXPECT_EQ(runner->step_number(), 0);
    auto sends = recorder.take();
    EXPECT_EQ(senders(sends), (std::vector<std::string>{"b3", "m", "b2"}));
    // The last send of all is the position of b2, made from the last two numbers of its text.
    EXPECT_EQ(sends.back(), (BoxSent{"b2", Sent{0, "position2D", {4.0f, 5.0f}}}));
    // Index 3 because b3 sends three times before the mass has its turn.
    EXPECT_EQ(sends[3], (BoxSent{"m", Sent{0, "float", {5.0}}}));
    // The spring and the wall have not complained about a message they do not know.
    EXPECT_TRUE(runner->kernel().take_console().empty());
}

TEST(RunnerPatch, AStepBangsLinksThenPushersThenMassesThenGaugesEachInFileOrder) {
    PatchText patch;
    // The file mixes links, pushers, masses and gauges, so the order expected below can only come
    // from the kind of each box.
    patch.object("b1", "body2D b1")
        .object("g", "gauge2D")
        .object("w", "pushWall2D")
        .object("s", "spring2D")
        .object("m", "mass m")
        .object("l", "link")
        .object("f", "pushField2D")
        .object("b3", "body3D b3")
        .object("g3", "gauge3D")
        .object("r", "pushRing3D")
        .object("s3", "spring3D");
    auto runner = load(patch);
    Recorder recorder(*runner);
    // There is no load here, so everything recorded comes from the steps. The second step does not
    // change the expected list, because senders keeps only the first send of each box.
    runner->step();
    runner->step();
    EXPECT_EQ(runner->step_number(), 2);
    auto sends = recorder.take();
    // Read in groups: the links s, l, s3, the pushers w, f, r, the masses b1, m, b3 and the gauges
    // g, g3. Within each group the order is that of the file, so the 2D and 3D classes are not
    // parted.
    EXPECT_EQ(senders(sends),
              (std::vector<std::string>{"s", "l", "s3", "w", "f", "r", "b1", "m", "b3", "g", "g3"}));
}

TEST(RunnerPatch, UnknownKeysAreIgnored) {
    // The extra keys stand at every level: beside the boxes, inside a box, next to the "box" key
    // and in a patchline. The second box also has no patching_rect, so that key may be left out.
    std::string text = R"({"patcher": {"fileversion": 1, "appversion": {"major": 8},
        "boxes": [{"box": {"id": "obj-1", "maxclass": "newobj", "text": "mass m 1 0", "numinlets": 1,
                           "fontname": "Arial", "patching_rect": [1, 2, 3, 4]}, "extra": true},
                  {"box": {"id": "obj-2", "maxclass": "newobj", "text": "link", "varname": "l"}}],
        "lines": [{"patchline": {"source": ["obj-1", 0], "destination": ["obj-2", 0], "order": 1,
                                 "hidden": 0}}],
        "dependency_cache": []}})";
    auto runner = Runner::from_text(text, "test.maxpat", {default_plugin_dirs(), {}, 1000});
    EXPECT_EQ(runner->boxes().size(), 2u);
    EXPECT_EQ(runner->cords().size(), 1u);
}

struct BadPatch {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the names of the other cases.
    const char* name;
    std::string text;
    // The whole message, compared character by character, with the file name at its front.
    std::string error;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the same namespace as
// BadPatch. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadPatch& bad, std::ostream* out) { *out << bad.name; }

class RunnerBadPatch : public ::testing::TestWithParam<BadPatch> {};

TEST_P(RunnerBadPatch, StopsWithOneClearLine) {
    const BadPatch& bad = GetParam();
    try {
        auto runner = Runner::from_text(bad.text, "test.maxpat", {default_plugin_dirs(), {}, 1000});
        // Reached only when the bad patch loads. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "loaded";
    } catch (const PatchError& e) {
        EXPECT_EQ(e.what(), bad.error);
    }
}

namespace {

// There are in fact two boxes: obj-1 with the given text and a link called obj-2 for cords to lead
// to. Both arguments go into the JSON as they are, so text must not hold quotes or backslashes,
// and lines must be a complete JSON list.
std::string one_box_patch(const std::string& text, const std::string& lines = "[]") {
    return R"({"patcher": {"boxes": [{"box": {"id": "obj-1", "maxclass": "newobj", "text": ")" + text +
           R"("}}, {"box": {"id": "obj-2", "maxclass": "newobj", "text": "link"}}], "lines": )" + lines + "}}";
}

// Gives a list with one cord, ready to be the lines argument of one_box_patch. For instance,
// cord("obj-1", 3, "obj-2", 0) gives a source of ["obj-1", 3] and a destination of ["obj-2", 0].
// The numbers are not checked, so a case can ask for outlet -1.
std::string cord(const std::string& from, int outlet, const std::string& to, int inlet) {
    return R"([{"patchline": {"source": [")" + from + "\", " + std::to_string(outlet) + R"(], "destination": [")" +
           to + "\", " + std::to_string(inlet) + "]}}]";
}

// Puts the plugin folders together as the "no nosuch.so in" messages list them, parted by a comma
// and a space. They are asked for at run time, so the expected text holds wherever the plugins
// are.
std::string searched() {
    std::string text;
    for (const auto& dir : default_plugin_dirs()) text += (text.empty() ? "" : ", ") + dir.string();
    return text;
}

// The unknown class sits one level down, so the message has to name the box by its path,
// obj-5/obj-2.
std::string subpatcher_patch() {
    PatchText inner;
    inner.box("obj-1", "inlet", "").object("obj-2", "nosuch 1 2");
    PatchText patch;
    patch.subpatcher("obj-5", "sub", inner);
    return patch.text();
}

// The subpatcher has a single inlet, number 0, so a cord to inlet 1 is the first that goes too
// far.
std::string subpatcher_inlet_patch() {
    PatchText inner;
    inner.box("obj-1", "inlet", "");
    PatchText patch;
    patch.object("obj-1", "mass m").subpatcher("obj-2", "sub", inner).cord("obj-1", 0, "obj-2", 1);
    return patch.text();
}

}  // namespace

// Positions in the JSON errors are line and column, both from 1: the stray comma is the 13th
// character of the second line, and the truncated text of 13 characters fails at column 14, one
// past its end. Boxes and cords without a usable id are counted from 1 too, while inlets and
// outlets count from 0, so a box with 3 outlets has no outlet 3. A negative outlet is turned down
// with the same message as a source of the wrong shape, before the boxes are looked at.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerBadPatch,
    ::testing::Values(
        BadPatch{"malformed", "{\"patcher\": {\n  \"boxes\": [,]}}",
                 "test.maxpat:2:13: malformed JSON: syntax error while parsing value - unexpected ','; expected "
                 "'[', '{', or a literal"},
        BadPatch{"truncated", "{\"patcher\": {", "test.maxpat:1:14: malformed JSON: syntax error while parsing "
                                                  "object key - unexpected end of input; expected string literal"},
        BadPatch{"not_a_patch", "[1, 2]", "test.maxpat: not a patch: it has no \"patcher\" object"},
        BadPatch{"unknown_class", one_box_patch("nosuch 1 2"),
                 "test.maxpat: box obj-1: unknown class \"nosuch\": no nosuch.so in " + searched()},
        BadPatch{"unknown_class_in_subpatcher", subpatcher_patch(),
                 "test.maxpat: box obj-5/obj-2: unknown class \"nosuch\": no nosuch.so in " + searched()},
        BadPatch{"rejected_name", one_box_patch("../mass 1"),
                 "test.maxpat: box obj-1: rejected class name \"../mass\": a class name has only letters, digits, "
                 "'_', '-' and '.'"},
        BadPatch{"rejected_dot_dot", one_box_patch(".."),
                 "test.maxpat: box obj-1: rejected class name \"..\": a class name has only letters, digits, "
                 "'_', '-' and '.'"},
        BadPatch{"cord_to_missing_box", one_box_patch("mass m", cord("obj-1", 0, "obj-7", 0)),
                 "test.maxpat: cord obj-1:0 -> obj-7:0: there is no box obj-7"},
        BadPatch{"cord_from_missing_box", one_box_patch("mass m", cord("obj-8", 0, "obj-2", 0)),
                 "test.maxpat: cord obj-8:0 -> obj-2:0: there is no box obj-8"},
        BadPatch{"missing_outlet", one_box_patch("mass m", cord("obj-1", 3, "obj-2", 0)),
                 "test.maxpat: cord obj-1:3 -> obj-2:0: box obj-1 (mass) has no outlet 3; it has 3 outlets"},
        BadPatch{"missing_inlet", one_box_patch("mass m", cord("obj-1", 0, "obj-2", 2)),
                 "test.maxpat: cord obj-1:0 -> obj-2:2: box obj-2 (link) has no inlet 2; it has 2 inlets"},
        BadPatch{"missing_subpatcher_inlet", subpatcher_inlet_patch(),
                 "test.maxpat: cord obj-1:0 -> obj-2:1: box obj-2 (subpatcher) has no inlet 1; it has 1 inlet"},
        BadPatch{"bad_cord", one_box_patch("mass m", R"([{"patchline": {"source": ["obj-1"]}}])"),
                 "test.maxpat: the patcher: cord 1: \"source\" is not [ID, NUMBER]"},
        BadPatch{"negative_outlet", one_box_patch("mass m", cord("obj-1", -1, "obj-2", 0)),
                 "test.maxpat: the patcher: cord 1: \"source\" is not [ID, NUMBER]"},
        BadPatch{"duplicate_id",
                 R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "newobj", "text": "link"}},
                                           {"box": {"id": "a", "maxclass": "newobj", "text": "link"}}]}})",
                 "test.maxpat: box a appears twice"},
        BadPatch{"unsupported_box", R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "nosuchbox"}}]}})",
                 "test.maxpat: box a: unsupported box type \"nosuchbox\""},
        BadPatch{"subpatcher_without_patcher", one_box_patch("p lost"),
                 "test.maxpat: box obj-1: subpatcher \"p lost\" has no embedded patcher"},
        BadPatch{"bpatcher_with_patcher_but_neither_embed_nor_name",
                 R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "bpatcher", "patcher": {"boxes": []}}}]}})",
                 "test.maxpat: box a: bpatcher has neither \"embed\": 1 with an embedded \"patcher\" nor a file "
                 "\"name\""},
        BadPatch{"bpatcher_args_after_patcher",
                 R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "bpatcher", "embed": 1,
                                                    "patcher": {"boxes": []}, "args": [1]}}]}})",
                 "test.maxpat: box a: the bpatcher's \"args\" come after its \"patcher\"; they must come first, as "
                 "the host writes them"},
        BadPatch{"bpatcher_embed_after_patcher",
                 R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "bpatcher",
                                                    "patcher": {"boxes": []}, "embed": 1}}]}})",
                 "test.maxpat: box a: the bpatcher's \"embed\" and \"maxclass\" must come before its \"patcher\", "
                 "as the host writes them"},
        BadPatch{"box_without_id", R"({"patcher": {"boxes": [{"box": {"maxclass": "newobj"}}]}})",
                 "test.maxpat: the patcher: box 1 has no \"id\" string"},
        BadPatch{"bad_rect",
                 R"({"patcher": {"boxes": [{"box": {"id": "a", "maxclass": "newobj", "text": "link",
                                                    "patching_rect": [1, 2]}}]}})",
                 "test.maxpat: box a: \"patching_rect\" is not a list of four numbers"}),
    [](const ::testing::TestParamInfo<BadPatch>& info) { return std::string(info.param.name); });

TEST(RunnerPatch, AFileThatCannotBeReadIsAPatchError) {
    try {
        // Uses the constructor that takes a path, since from_text is handed its text and has no
        // file to open.
        Runner runner("/nonexistent/patch.maxpat", {default_plugin_dirs(), {}, 1000});
        ADD_FAILURE() << "loaded";
    } catch (const PatchError& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/patch.maxpat: cannot read the patch file: No such file or directory");
    }
    // On Linux a folder can be opened for reading and only the read itself fails, so this case is
    // told apart from a missing file and has wording of its own.
    std::string folder = std::filesystem::temp_directory_path().string();
    try {
        Runner runner(folder, {default_plugin_dirs(), {}, 1000});
        ADD_FAILURE() << "loaded";
    } catch (const PatchError& e) {
        EXPECT_EQ(std::string(e.what()), folder + ": cannot read the patch file: it is a folder");
    }
}

TEST(RunnerPatch, FanOutOrderHoldsWhenThePatchRuns) {
    // One button feeds five print objects; each prints its own name.
    PatchText inner;
    // Each print object is named after its place, so the console lines spell out the order in
    // which the bangs arrived.
    inner.box("in", "inlet", "", 0, 0)
        .object("pr-low", "print inner-left", 0, 100)
        .object("pr-high", "print inner-right", 300, 100)
        .cord("in", 0, "pr-low", 0)
        .cord("in", 0, "pr-high", 0);
    PatchText patch;
    patch.box("go", "button", "", 0, 0)
        .object("a", "print left", 10, 100)
        .object("b", "print right-top", 400, 100)
        .object("c", "print right-bottom", 400, 300)
        .subpatcher("p", "both", inner, 200, 100)
        .object("d", "print left-again", 10, 100)
        .cord("go", 0, "a", 0)
        .cord("go", 0, "b", 0)
        .cord("go", 0, "p", 0)
        .cord("go", 0, "c", 0)
        .cord("go", 0, "d", 0);
    auto runner = load(patch);
    // find_box gives -1 for an unknown id, which the cast would turn into a huge index. That can't
    // happen here, as the button is in the patch.
    runner->send_bang(static_cast<std::size_t>(runner->find_box("go")));
    std::vector<std::string> lines;
    for (const ConsoleLine& line : runner->kernel().take_console()) lines.push_back(line.text);
    // The two boxes at x 400 come first, the lower one leading. The subpatcher at 200 follows with
    // its inner right before its inner left. The two at x 10 share the same place and go in file
    // order.
    EXPECT_EQ(lines, (std::vector<std::string>{"right-bottom: bang", "right-top: bang", "inner-right: bang",
                                               "inner-left: bang", "left: bang", "left-again: bang"}));
}

TEST(RunnerPatch, ProgramsSendToBoxesAndNamesAndSeeEveryTick) {
    PatchText patch;
    // The mass has two names: its box id is m, and spot is the name in its text, which
    // send_to_name looks for.
    patch.object("m", "mass spot 1 0").object("n", "number").cord("m", 0, "n", 0);
    auto runner = load(patch);
    Recorder recorder(*runner);
    std::vector<long> ticks;
    // Notes the step number at each tick. It has to be set before load for the 0 at the front of
    // the list to be caught.
    runner->observe_ticks([&] { ticks.push_back(runner->step_number()); });
    runner->load();
    std::size_t m = static_cast<std::size_t>(runner->find_box("m"));
    // Sends nothing by itself: the value 2 is only seen in the output of the step that follows.
    runner->send_float(m, 2);
    runner->step();
    t_atom x;
    atom_setfloat(&x, 7);
    runner->send(m, "setX", std::span(&x, 1));
    EXPECT_TRUE(runner->send_to_name("spot", "setX", std::span(&x, 1)));
    // A name that nothing answers to gives false and no exception.
    EXPECT_FALSE(runner->send_to_name("nobody", "bang", {}));
    runner->run_for(100);  // no clock: time passes, no step
    // One tick came while the number was still 0 and one after the step had raised it to 1. The
    // messages sent by hand and run_for added none.
    EXPECT_EQ(ticks, (std::vector<long>{0, 1}));
    EXPECT_EQ(runner->time(), 100);
    // First the 0 of loading, then the step, which answers on outlets 2, 1 and 0 in that order and
    // moves the mass from 0 to 2. The last two are the answers to setX, once by box index and once
    // by name.
    EXPECT_EQ(recorder.of("m"), (std::vector<Sent>{{0, "float", {0.0}},
                                                   {2, "float", {0.0}},
                                                   {1, "float", {2.0}},
                                                   {0, "float", {2.0}},
                                                   {0, "float", {7.0}},
                                                   {0, "float", {7.0}}}));
    // The number box is joined to outlet 0 alone, so it sees four of the six sends: 0 from
    // loading, 2 from the step and 7 twice. It passes them on as whole numbers.
    EXPECT_EQ(recorder.of("n"), (std::vector<Sent>{{0, "int", {0L}}, {0, "int", {2L}}, {0, "int", {7L}},
                                                   {0, "int", {7L}}}));
}

TEST(RunnerPatch, AStoppedCordLoopFailsTheRunAndStopsIt) {
    PatchText patch;
    // The message box sends bang to itself without end. The mass has no part in the loop; it is
    // there because it would send something if a later step did run.
    patch.box("again", "message", "bang").cord("again", 0, "again", 0).object("m", "mass m");
    // The last option is the limit on nested sends. It is 50 here instead of the 1000 used
    // elsewhere, and the error text repeats it.
    auto runner = Runner::from_text(patch.text(), "test.maxpat", {default_plugin_dirs(), {}, 50});
    Recorder recorder(*runner);
    runner->send_bang(0);
    EXPECT_TRUE(runner->failed());
    // One error line for the whole loop, not one for each level, and it names the box where the
    // loop was stopped.
    EXPECT_EQ(runner->kernel().take_console(),
              (std::vector<ConsoleLine>{{ConsoleLine::Kind::error, "again: message loop stopped after 50 nested sends"}}));
    // Empties the recorder of what the loop sent, so that the last check sees the step alone.
    recorder.take();
    runner->step();
    // After a failure, step does nothing: the number stays 0 and the mass stays silent.
    EXPECT_EQ(runner->step_number(), 0);
    EXPECT_TRUE(recorder.take().empty());
}

TEST(RunnerPatch, ThispatcherPathSendsThePatchFilesFolder) {
    TempDir dir;
    PatchText patch;
    patch.box("m", "message", "path").object("tp", "thispatcher").cord("m", 0, "tp", 0);
    write_text(dir / "here.maxpat", patch.text());
    // Loaded from a real file, because the answer is the folder that file lies in.
    Runner runner(dir / "here.maxpat");
    Recorder recorder(runner);
    runner.load();
    // The message box holds its text until it is banged, and only then asks thispatcher for the
    // path.
    runner.send_bang(static_cast<std::size_t>(runner.find_box("m")));
    // The answer leaves by outlet 1 as a symbol, and the folder is given as an absolute path
    // without the file's name.
    EXPECT_EQ(recorder.of("tp"),
              (std::vector<Sent>{{1, "symbol", {std::filesystem::absolute(dir.path()).string()}}}));
}
