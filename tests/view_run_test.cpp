// Recording runs of the runner: what a patch shows (masses, the links found
// from its cords, pushers, probes), the frames and samples of a run, and the
// outputs of `sprung run`: page, picture and sound, with their errors.
#include "runner_support.h"
#include "sprung/run_view.h"
#include "support/view_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace sprung;
using namespace sprung::runner_testing;
using namespace sprung::view;
using namespace sprung::view_testing;

namespace {

// Sizes the vector first because atom_setfloat fills an atom in place; the result serves as the
// arguments of a message sent to a box or as input to interactor_region.
std::vector<t_atom> floats(std::initializer_list<float> values) {
    std::vector<t_atom> atoms(values.size());
    std::size_t i = 0;
    for (float v : values) atom_setfloat(&atoms[i++], v);
    return atoms;
}

// The two inlets of s23 are reached only indirectly: m2 goes through the trigger, and m3 through
// the send and receive that share the name "third". The last cord runs from s12 back into m1 and
// closes a loop, which must neither add a link nor change the ends of s12.
TEST(ViewRun, LayoutFindsLinksThroughCordsTriggersAndSends) {
    PatchText patch;
    patch.object("m1", "body2D m 1 0 0")
        .object("m2", "body2D m 1 1 0")
        .object("m3", "body2D m 1 2 0")
        .object("s12", "spring2D 1 0.1 0")
        .object("t", "t l")
        .object("send", "s third")
        .object("receive", "r third")
        .object("s23", "spring2D 1 0.1 0")
        .object("half", "spring2D 1 0.1 0")
        .object("wall", "pushWall2D floor")
        .object("box", "probeBox2D")
        .cord("m1", 0, "s12", 0)
        .cord("m2", 0, "s12", 1)
        .cord("m2", 0, "t", 0)
        .cord("t", 0, "s23", 0)
        .cord("m3", 0, "send", 0)
        .cord("receive", 0, "s23", 1)
        .cord("m1", 0, "half", 0)
        .cord("s12", 0, "m1", 0);
    // The patch is loaded but never stepped: the layout comes from boxes and cords alone.
    const Recording layout = layout_of(*load(patch));
    ASSERT_EQ(layout.masses.size(), 3u);
    EXPECT_EQ(layout.masses[2].id, "m3");
    EXPECT_EQ(layout.masses[2].dimensions, 2);
    ASSERT_EQ(layout.links.size(), 2u) << "a spring fed by one mass is not drawn";
    EXPECT_EQ(layout.links[0].id, "s12");
    // The ends are indices into `masses`, which follows file order: m1 is 0, m2 is 1 and m3 is 2.
    // The inlet decides which end is which, so s12 runs 0 to 1 and s23 runs 1 to 2.
    EXPECT_EQ(layout.links[0].first, 0u);
    EXPECT_EQ(layout.links[0].second, 1u);
    EXPECT_EQ(layout.links[1].id, "s23");
    EXPECT_EQ(layout.links[1].first, 1u);
    EXPECT_EQ(layout.links[1].second, 2u);
    ASSERT_EQ(layout.shapes.size(), 1u);
    EXPECT_EQ(layout.shapes[0].class_name, "pushWall2D");
    ASSERT_EQ(layout.probes.size(), 1u);
    EXPECT_EQ(layout.probes[0].id, "box");
}

// Each case gives a message at its full length, with non-zero values where the region's fields are
// read, so a wrong index shows up as a wrong region. The 9s stand at places that must not reach
// the region. The line and segment cases have identical atoms, so only the message name can set
// `bounded`. The ambient messages list bounds as a min and max pair per axis, while Box groups all
// minima and then all maxima: -1 2 -3 4 becomes min (-1, -3), max (2, 4).
TEST(ViewRun, InteractorMessagesGiveTheirRegions) {
    struct Case {
        const char* message;
        std::vector<float> atoms;
        Region region;
    } cases[] = {
        {"interactor_circle_2D", {1, 2, 0.5f, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 0, 0, 0, 0}, Ring2D{1, 2, 0.5f, 3}},
        {"interactor_line_2D", {-1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}, Strip2D{-1, 0, 1, 0, 2, false}},
        {"interactor_segment_2D", {-1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}, Strip2D{-1, 0, 1, 0, 2, true}},
        {"interactor_ambient_2D", {0, 0, 0, 0, 0, 0, -1, 2, -3, 4, 0, 0}, Box{{-1, -3, 0}, {2, 4, 0}, 2}},
        {"interactor_sphere_3D", {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 9, 9, 9, 0, 0, 0, 0}, Shell3D{{1, 2, 3}, 4, 5}},
        {"interactor_plane_3D", {0, 0, 1, 1, 2, 3, 0, 0, 0, 7, 0, 0}, Slab3D{{0, 0, 1}, {1, 2, 3}, 7}},
        {"interactor_circle_3D", {0, 1, 0, 1, 2, 3, 4, 5, 0, 0, 0, 6, 0, 0}, Pad3D{{0, 1, 0}, {1, 2, 3}, 4, 5, 6}},
        {"interactor_cylinder_3D", {0, 0, 1, 1, 2, 3, 4, 5, 0, 0, 0, 0, 0, -6, 7, 0, 0, 0, 0, 0, 0},
         Tube3D{{0, 0, 1}, {1, 2, 3}, 4, 5, -6, 7}},
        {"interactor_ambient_3D", {0, 0, 0, 0, 0, 0, 0, 0, -1, 1, -2, 2, -3, 3, 0, 0, 0}, Box{{-1, -2, -3}, {1, 2, 3}, 3}},
    };
    for (const Case& c : cases) {
        std::vector<t_atom> atoms(c.atoms.size());
        for (std::size_t i = 0; i < atoms.size(); ++i) atom_setfloat(&atoms[i], c.atoms[i]);
        EXPECT_EQ(interactor_region(c.message, atoms), c.region) << c.message;
        // Dropping one trailing atom leaves every field of the region readable in most cases, so
        // the empty result has to come from a check of the length and not from a missing value.
        atoms.pop_back();
        EXPECT_EQ(interactor_region(c.message, atoms), std::nullopt) << c.message << " one atom short";
    }
    EXPECT_EQ(interactor_region("position2D", floats({1, 2})), std::nullopt);
}

// Compares the recorder with a second, independent record of the same run, kept by this test's own
// observers. Both must be in place before load(), since frame 0 is the state after loading.
TEST(ViewRun, FramesHoldWhatTheMassesSentAfterEachStep) {
    PatchText patch;
    patch.object("m", "body2D m 1 0 0").object("field", "pushField2D down 0.5 -1").cord("field", 0, "m", 0);
    auto runner = load(patch);
    // A budget of 1000 is far above the six states of this run, so no frame is thinned out and
    // frame f is step f.
    RunRecorder recorder(*runner, {true, 1000, {5, true}, {}});
    std::vector<Point> sent;  // the last "position2D" of each step
    // NaN never compares equal, not even to itself, so a step without any position sent before it
    // fails the comparison below instead of matching a default of 0.
    Point last{NAN, NAN, NAN};
    runner->observe_sends([&](const BoxSend& send) {
        if (std::string(send.message->s_name) == "position2D")
            last = {float(atom_getfloat(&send.atoms[0])), float(atom_getfloat(&send.atoms[1])), 0};
    });
    // The comparison needs six entries, one for the loading and one for each of the five steps.
    runner->observe_ticks([&] { sent.push_back(last); });
    runner->load();
    for (int i = 0; i < 5; ++i) runner->step();
    const Recording recording = recorder.recording();
    ASSERT_EQ(recording.frames.size(), 6u);
    for (std::size_t f = 0; f < 6; ++f) {
        EXPECT_EQ(recording.frames[f].step, long(f));
        EXPECT_EQ(recording.frames[f].positions[0], sent[f]) << "frame " << f;
    }
    // The force is constant and the mass is 1, so the displacement per step grows by the force
    // each time. The steps sum to 15, which gives x = 0.5 * 15 = 7.5 and y = -1 * 15 = -15.
    EXPECT_EQ(recording.frames[5].positions[0], (Point{7.5f, -15, 0})) << "x = 0.5 (1 + 2 + ... + 5)";
}

// A pusher's region is known only once it broadcasts, so finish() fills earlier frames with the
// first known one; frame 0 therefore shows the ring of step 1. The probe's region is expected from
// frame 0 on.
TEST(ViewRun, ShapesFollowTheirBroadcastsAndProbesTheirRecords) {
    PatchText patch;
    patch.object("ring", "pushRing2D r 1 2 0.5 3").object("box", "probeBox2D -1 1 -1 1").object("m", "body2D m 1 5 0");
    patch.cord("m", 0, "box", 0);
    auto runner = load(patch);
    RunRecorder recorder(*runner, {true, 1000, {2, true}, {}});
    runner->load();
    runner->step();
    // Both changes fall between steps 1 and 2, so frame 1 must keep the old regions and frame 2
    // show the new ones. setXY moves only the centre; the radii 0.5 and 3 stay.
    runner->send(runner->find_box("ring"), "setXY", floats({4, 5}));
    runner->send(runner->find_box("box"), "setXmax", floats({6}));
    runner->step();
    const Recording recording = recorder.recording();
    ASSERT_EQ(recording.frames.size(), 3u);
    const Region first = Ring2D{1, 2, 0.5f, 3}, moved = Ring2D{4, 5, 0.5f, 3};
    EXPECT_EQ(recording.frames[0].shapes[0], first) << "before its first broadcast, its first broadcast";
    EXPECT_EQ(recording.frames[1].shapes[0], first);
    EXPECT_EQ(recording.frames[2].shapes[0], moved);
    EXPECT_EQ(recording.frames[0].probes[0], Region(Box{{-1, -1, 0}, {1, 1, 0}, 2}));
    EXPECT_EQ(recording.frames[2].probes[0], Region(Box{{-1, -1, 0}, {6, 1, 0}, 2}));
    EXPECT_EQ(recording.frames[1].lit, std::vector<bool>{false}) << "x 5 is outside";
    EXPECT_EQ(recording.frames[2].lit, std::vector<bool>{true}) << "inside once the box reaches 6";
}

// Four steps give four values, because the loading adds no sample. The mass starts at (0, 3) under
// a constant force of 1 along x, so x moves by 1, 2, 3 and 4 to reach 1, 3, 6 and 10 while y stays
// at 3.
TEST(ViewRun, SamplesHoldTheLatestValueOfEachStep) {
    PatchText patch;
    patch.object("m", "body2D m 1 0 3").object("field", "pushField2D up 1 0").cord("field", 0, "m", 0);
    auto runner = load(patch);
    RunRecorder recorder(*runner, {false, 1000, {1000, true}, {{"m", 0, 0}, {"m", 0, 1}, {"field", 0, 0}}});
    runner->load();
    for (int i = 0; i < 4; ++i) runner->step();
    EXPECT_EQ(recorder.samples()[0], (std::vector<float>{1, 3, 6, 10})) << "x, one a step";
    EXPECT_EQ(recorder.samples()[1], (std::vector<float>{3, 3, 3, 3})) << "y: the second atom";
    EXPECT_EQ(recorder.samples()[2], (std::vector<float>{1, 1, 1, 1})) << "the field's FX";
    EXPECT_TRUE(recorder.recording().frames.empty()) << "no frames asked for";
}

// Checking has two stages: parse_sample_source judges the text alone, and the RunRecorder
// constructor then compares box and outlet with the loaded patch.
TEST(ViewRun, SampleSourcesAreChecked) {
    struct Case {
        const char* text;
        SampleSource source;
    } good[] = {{"obj-4", {"obj-4", 0, 0}}, {"obj-4:2", {"obj-4", 2, 0}}, {"obj-7/obj-2:1:3", {"obj-7/obj-2", 1, 3}}};
    for (const Case& c : good) EXPECT_EQ(parse_sample_source(c.text), c.source) << c.text;
    // In turn: no box, an empty box, an empty outlet, a word, a negative number, an empty atom, a
    // field too many and a fraction.
    for (const char* bad : {"", ":1", "a:", "a:x", "a:-1", "a:1:", "a:1:2:3", "a:1.5"})
        EXPECT_THROW(parse_sample_source(bad), std::invalid_argument) << bad;

    PatchText patch;
    patch.object("m", "body2D");
    auto runner = load(patch);
    // Turns both outcomes into a string, so a source that is accepted can be compared in the same
    // way as one that is refused.
    auto message_of = [&](SampleSource source) {
        try {
            RunRecorder recorder(*runner, {false, 1000, {1000, true}, {source}});
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(message_of({"n", 0, 0}), "n: the patch has no such box");
    EXPECT_EQ(message_of({"m", 3, 0}), "m:3: body2D has 3 outlets, counted from 0");
    // Outlet 2 is the last of the three. Atom 5 passes because the atom index is not checked
    // against the patch at this stage.
    EXPECT_EQ(message_of({"m", 2, 5}), "accepted");
}

// A string of five unit masses on six links of stiffness K between fixed
// ends, plucked into a triangle, without damping.
PatchText plucked_string(double k) {
    PatchText patch;
    const double shape[] = {1 / 3.0, 2 / 3.0, 1, 2 / 3.0, 1 / 3.0};
    for (int j = 0; j < 5; ++j) patch.object("m" + std::to_string(j + 1), "mass m" + std::to_string(j + 1) + " 1. " + std::to_string(shape[j]));
    // Five masses need six links: link j joins mass j at its first inlet to mass j + 1 at its
    // second. l0 has no mass before it and l5 none after it, so those inlets get no cord and act
    // as the fixed ends.
    for (int j = 0; j <= 5; ++j) {
        const std::string link = "l" + std::to_string(j);
        patch.object(link, "link 0. " + std::to_string(k) + " 0. 0.");
        // Cords go in pairs: the mass's position into the link, and the link's force back to the
        // same mass. Outlet 0 answers the mass at inlet 0 and outlet 1 the mass at inlet 1;
        // crossing them would push the wrong mass.
        if (j > 0) patch.cord("m" + std::to_string(j), 0, link, 0).cord(link, 0, "m" + std::to_string(j), 0);
        if (j < 5) patch.cord("m" + std::to_string(j + 1), 0, link, 1).cord(link, 1, "m" + std::to_string(j + 1), 0);
    }
    return patch;
}

TEST(ViewCommand, PluckedStringSoundsAtItsFundamental) {
    TempDir dir;
    constexpr double k = 0.2;
    write_text(dir / "string.maxpat", plucked_string(k).text());
    // Each step yields one sample, so 8192 steps must give 8192 frames in the file. The two
    // sources also cover the short form, with outlet and atom left at 0, and the full form.
    const CommandResult result = run_sprung({"run", "string.maxpat", "--steps", "8192", "--wav", "string.wav",
                                             "--sample", "m3", "--sample", "m1:0:0", "--rate", "22050"},
                                            dir.path());
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "") << "no progress bar when standard error is not a terminal";
    const ReadBack back = read_wav(dir / "string.wav");
    EXPECT_EQ(back.info.samplerate, 22050);
    EXPECT_EQ(back.info.frames, 8192);
    ASSERT_EQ(back.info.channels, 2);
    // The lowest mode of a string of N masses M on links K between fixed
    // ends turns by acos(1 - (2K / M) sin²(π / (2 (N + 1)))) a step.
    const double turn = std::acos(1 - 2 * k * std::pow(std::sin(std::numbers::pi / 12), 2));
    // Radians per step become cycles per step, and at one sample per step the rate turns these
    // into hertz. With K = 0.2 the turn is about 0.232, so the tone lies near 814 Hz. The
    // tolerance below is one bin of a spectrum over 8192 samples, about 2.7 Hz.
    const double expected = turn / (2 * std::numbers::pi) * 22050;
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_NEAR(peak_frequency(back.channels[channel], 22050), expected, 22050.0 / 8192) << channel;
}

// Counts from the patch's JSON, without the runner, so that the picture is checked against an
// independent number. Only boxes at the top level are visited, not those inside nested patchers.
std::size_t mass_boxes_in(const std::filesystem::path& patch) {
    std::size_t count = 0;
    const json file = json::parse(read_text(patch));
    for (const json& box : file["patcher"]["boxes"]) {
        // Boxes without a "text" entry yield an empty string and match nothing. "mass " ends in a
        // space so that longer names starting with "mass" are not counted; no text can match two
        // of the prefixes.
        const std::string text = box["box"].value("text", "");
        for (const char* prefix : {"mass ", "body2D", "body3D"})
            if (text.starts_with(prefix)) ++count;
    }
    return count;
}

TEST(ViewCommand, EveryExampleMakesAPictureWithOneMarkPerMass) {
    std::size_t examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SPRUNG_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".maxpat") continue;
        ++examples;
        // A fresh directory for each example keeps a picture left by the previous one from being
        // read as this one's.
        TempDir dir;
        const CommandResult result =
            run_sprung({"run", entry.path().string(), "--svg", "still.svg", "--view", "page.html", "--frames", "100"},
                       dir.path());
        ASSERT_EQ(result.status, 0) << entry.path() << result.err;
        const ParsedXml parsed = parse_xml(read_text(dir / "still.svg"));
        EXPECT_TRUE(parsed.well_formed) << entry.path() << ": " << parsed.error;
        EXPECT_EQ(parsed.mass_marks.size(), mass_boxes_in(entry.path())) << entry.path();
        EXPECT_NE(read_text(dir / "page.html").find("window.sprungView"), std::string::npos);
    }
    // Without a lower bound, an empty or wrong examples directory would pass, as the loop would
    // check nothing.
    EXPECT_GE(examples, 5u);
}

// The comparison is exact text, so the same patch must give the same SVG on each run, and any
// change to the drawing code that alters these pictures needs the stored files made again.
TEST(ViewCommand, TheReadmePicturesAreWhatTheExamplesMake) {
    // The README shows examples/NAME.svg; scripts/main.sh makes them anew.
    for (const char* name : {"curtain", "ball", "string"}) {
        TempDir dir;
        std::filesystem::path patch = std::filesystem::path(SPRUNG_EXAMPLES_DIR) / (std::string(name) + ".maxpat");
        const CommandResult result = run_sprung({"run", patch.string(), "--svg", "still.svg", "--quiet"}, dir.path());
        ASSERT_EQ(result.status, 0) << name << result.err;
        // replace_extension changes `patch` itself, so the path names the stored picture from here
        // on; the run above has already used the .maxpat name.
        EXPECT_EQ(read_text(dir / "still.svg"), read_text(patch.replace_extension(".svg")))
            << name << ": run scripts/main.sh to make the README's pictures again";
    }
}

// A refused request ends with status 2, unlike the status 1 of a run that fails. In the case with
// missing/page.html the SVG path is writable, yet it must not appear either: one bad output stops
// them all.
TEST(ViewCommand, BadOutputOptionsStopBeforeTheRunAndWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--wav", "s.wav", "--sample", "nobox"}, "sprung: nobox: the patch has no such box\n"},
        {{"--wav", "s.wav", "--sample", "obj-14:7"}, "sprung: obj-14:7: mass has 3 outlets, counted from 0\n"},
        {{"--wav", "s.wav", "--sample", "obj-14:x"}, "sprung: obj-14:x: the outlet must be a whole number from 0\n"},
        {{"--wav", "s.wav"}, "--wav requires --sample"},
        {{"--sample", "obj-14"}, "sprung: --sample needs --wav FILE to write, or --audio to sound"},
        {{"--view", "missing/page.html", "--svg", "s.svg"}, "sprung: cannot write missing/page.html"},
        {{"--svg", "s.svg", "--frames", "1"}, "--frames"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::vector<std::string> args = {"run", example("string.maxpat").string(), "--steps", "10"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CommandResult result = run_sprung(args, dir.path());
        EXPECT_EQ(result.status, 2) << c.error;
        // Searches for a part of the message, since some cases give only the option's name or the
        // start of the line.
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.error;
    }
}

// The message box is corded to its own inlet, so the bang from loadbang at loading triggers it
// without end and the runner has to stop with an error. All three outputs are requested, and none
// may be left behind, not even partly written.
TEST(ViewCommand, FailedRunWritesNoOutputs) {
    TempDir dir;
    PatchText patch;
    patch.object("m", "body2D m 1 0 0")
        .object("lb", "loadbang")
        .box("again", "message", "bang")
        .cord("lb", 0, "again", 0)
        .cord("again", 0, "again", 0);
    write_text(dir / "loop.maxpat", patch.text());
    const CommandResult result = run_sprung({"run", "loop.maxpat", "--steps", "5", "--view", "page.html", "--svg",
                                             "still.svg", "--wav", "s.wav", "--sample", "m"},
                                            dir.path());
    EXPECT_EQ(result.status, 1) << result.err;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path().filename());
    // The patch written by the test itself is the only file allowed, so a leftover temporary file
    // would fail this too.
    EXPECT_EQ(files, std::vector<std::string>{"loop.maxpat"});
}

}  // namespace
