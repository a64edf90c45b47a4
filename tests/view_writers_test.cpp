// The picture and the page of a recording: the picture is well-formed XML
// with one mark per mass where the last frame has it; the page carries its
// data and script inline and refers to nothing outside.
#include "sprung/view.h"
#include "support/view_checks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>

using namespace sprung::view;
using namespace sprung::view_testing;

namespace {

// A small run: `dims`-dimensional masses on a circle, a link between the
// first two, a shape and a probe of that dimensionality.
Recording sample(int dims, std::size_t masses = 3, long steps = 50) {
    // The class is picked by dims - 1, so dims must be 1, 2 or 3. The link joins masses 0 and 1,
    // which needs at least two masses. In one dimension there is neither shape nor probe, and the
    // loop below must then not set any.
    Recording layout;
    const char* classes[] = {"mass", "body2D", "body3D"};
    for (std::size_t i = 0; i < masses; ++i)
        layout.masses.push_back({"obj-" + std::to_string(i + 1), classes[dims - 1], dims});
    // The rest length is left out and so is 0, which the page's data shows as the third number of
    // the link.
    layout.links.push_back({"obj-90", dims == 1 ? "link" : "spring2D", 0, 1});
    if (dims > 1) {
        layout.shapes.push_back({"obj-91", dims == 2 ? "pushWall2D" : "pushBall3D"});
        layout.probes.push_back({"obj-92", dims == 2 ? "probeRing2D" : "probeTube3D"});
    }
    // The budget is far above the number of steps used here, so every step becomes a frame and a
    // frame's index equals its step.
    Recorder recorder(layout, 1000, {double(steps), true});
    for (long step = 0; step <= steps; ++step) {
        for (std::size_t i = 0; i < masses; ++i) {
            // The masses are spread evenly over the circle and move on by a hundredth of a turn
            // per step, so 50 steps make half a turn.
            const double a = 2 * std::numbers::pi * (double(i) / masses + step / 100.0);
            recorder.set_position(i, {float(std::cos(a)), dims > 1 ? float(std::sin(a)) : 0.f,
                                      dims > 2 ? float(0.5 * std::sin(3 * a)) : 0.f});
        }
        if (dims == 2) {
            // The same regions are set again at each step on purpose: the page should then list
            // just one change for each.
            recorder.set_shape(0, Strip2D{-2, -1, 2, -1, 1, false});
            recorder.set_probe_region(0, Ring2D{0, 0, 0.5f, 1.5f});
        } else if (dims == 3) {
            recorder.set_shape(0, Shell3D{{0, 0, 0}, 0, 2});
            recorder.set_probe_region(0, Tube3D{{0, 0, 1}, {0, 0, 0}, 0, 1, -1, 1});
        }
        // The flag is on at even steps, which gives 101010 for steps 0 to 5.
        if (dims > 1) recorder.set_probe_flag(0, step % 2 == 0);
        recorder.end_step(step, step * 10.0);
    }
    return recorder.finish();
}

// The title holds characters that have a meaning in XML, so the picture parses only if they are
// escaped. The marks must come in the order of the masses.
TEST(ViewSvg, WellFormedWithOneMarkPerMass) {
    for (int dims : {1, 2, 3}) {
        const ParsedXml parsed = parse_xml(svg_still(sample(dims, 5), "sample <run> & co"));
        ASSERT_TRUE(parsed.well_formed) << dims << "D: " << parsed.error;
        EXPECT_EQ(parsed.root, "svg");
        ASSERT_EQ(parsed.mass_marks.size(), 5u) << dims << "D";
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(parsed.mass_marks[i].at("data-id"), "obj-" + std::to_string(i + 1));
    }
}

TEST(ViewSvg, PlanarMarksSitWhereTheLastFrameHasTheMasses) {
    // Masses at (0, 0), (2, 0) and (0, 1): the view keeps the aspect ratio,
    // the y axis points up and the bounds are centred in 800 × 600.
    Recording layout;
    for (const char* id : {"a", "b", "c"}) layout.masses.push_back({id, "body2D", 2});
    // The plan ends at step 0, so the one frame is both the first and the last.
    Recorder recorder(layout, 10, {0, true});
    recorder.set_position(0, {0, 0, 0});
    recorder.set_position(1, {2, 0, 0});
    recorder.set_position(2, {0, 1, 0});
    recorder.end_step(0, 0);
    const ParsedXml parsed = parse_xml(svg_still(recorder.finish(), "three"));
    ASSERT_EQ(parsed.mass_marks.size(), 3u);
    // Scale min(740 / 2, 540 / 1) = 370 around the centre (1, 0.5).
    EXPECT_EQ(parsed.mass_marks[0].at("cx"), "30.0");
    // The y axis of SVG points down, so y is subtracted from the middle: 300 - (0 - 0.5) * 370 =
    // 485.
    EXPECT_EQ(parsed.mass_marks[0].at("cy"), "485.0");
    // In x the same scale is added to the middle: 400 + (2 - 1) * 370 = 770, which leaves 30 to
    // the edge.
    EXPECT_EQ(parsed.mass_marks[1].at("cx"), "770.0");
    // The mass at y = 1 sits as far above the middle as the others sit below it: 300 - 0.5 * 370 =
    // 115.
    EXPECT_EQ(parsed.mass_marks[2].at("cy"), "115.0");
}

// The second mass still has NaN as its position in the last frame. It must be left out, since NaN
// cannot be written as a coordinate.
TEST(ViewSvg, MassThatNeverSentIsNotMarked) {
    Recording layout;
    layout.masses.push_back({"a", "body2D", 2});
    layout.masses.push_back({"b", "body2D", 2});
    Recorder recorder(layout, 10, {0, true});
    recorder.set_position(0, {1, 1, 0});
    recorder.end_step(0, 0);
    const ParsedXml parsed = parse_xml(svg_still(recorder.finish(), "one silent"));
    ASSERT_TRUE(parsed.well_formed) << parsed.error;
    ASSERT_EQ(parsed.mass_marks.size(), 1u);
    EXPECT_EQ(parsed.mass_marks[0].at("data-id"), "a");
}

// Coordinates far off the picture, or not numbers, still make a picture.
TEST(ViewSvg, HugeAndUndefinedPlacesStayWellFormed) {
    // The value 1e38 is finite and fits a float, and so does the span of 2e38 between two masses,
    // but its square does not. Sizes and scales worked out from it can thus overflow although the
    // input is finite.
    const float huge = 1e38f, nan = std::numeric_limits<float>::quiet_NaN(),
                inf = std::numeric_limits<float>::infinity();
    for (int dims : {1, 2, 3}) {
        Recording layout;
        for (const char* id : {"a", "b", "c"}) layout.masses.push_back({id, dims == 3 ? "body3D" : "body2D", dims});
        layout.links.push_back({"l", "spring2D", 0, 1});
        layout.shapes.push_back({"s", dims == 3 ? "pushBall3D" : "pushRing2D"});
        layout.probes.push_back({"p", dims == 3 ? "probeBall3D" : "probeRing2D"});
        Recorder recorder(layout, 10, {2, true});
        for (long step = 0; step < 3; ++step) {
            recorder.set_position(0, {-huge, huge, huge});
            recorder.set_position(1, {huge, -huge, 0});
            // This mass has sent a position, but no coordinate of it is finite, so a check for NaN
            // alone would not be enough.
            recorder.set_position(2, {nan, inf, -inf});
            if (dims == 3) {
                // The centre and the radius are both huge, so the outline reaches even further out
                // than the masses do.
                recorder.set_shape(0, Shell3D{{huge, 0, 0}, 0, huge});
                recorder.set_probe_region(0, Shell3D{{0, 0, 0}, nan, inf});
            } else {
                recorder.set_shape(0, Ring2D{huge, -huge, 0, huge});
                recorder.set_probe_region(0, Ring2D{nan, 0, inf, huge});
            }
            recorder.end_step(step, 0);
        }
        const ParsedXml parsed = parse_xml(svg_still(recorder.finish(), "far"));
        EXPECT_TRUE(parsed.well_formed) << dims << "D: " << parsed.error;
    }
}

// There is no last frame to draw here, so the writer must not reach for one.
TEST(ViewSvg, EmptyRecordingIsAnEmptyPicture) {
    const ParsedXml parsed = parse_xml(svg_still(Recording{}, "nothing"));
    EXPECT_TRUE(parsed.well_formed) << parsed.error;
    EXPECT_TRUE(parsed.mass_marks.empty());
}

// The JSON between the page's data tags.
nlohmann::json page_data_of(const std::string& page) {
    const std::string open = "<script type=\"application/json\" id=\"sprung-data\">";
    const std::size_t begin = page.find(open);
    EXPECT_NE(begin, std::string::npos);
    // The block ends at the first closing tag, just as a browser would end it. A raw closing tag
    // inside a name would cut the JSON short and make the parse fail.
    const std::size_t end = page.find("</script>", begin);
    return nlohmann::json::parse(page.substr(begin + open.size(), end - begin - open.size()));
}

// The coordinates of a frame are one flat list with `dims` numbers per mass, so mass 1 starts at
// index dims: in 3D its x, y and z are entries 3, 4 and 5. They are compared by equality, so the
// text must keep enough digits to give back the same float. Steps 0 to 30 make 31 frames, and at
// 10 ms a step the last one is at 300.
TEST(ViewPage, CarriesEveryFrameInline) {
    for (int dims : {1, 2, 3}) {
        const Recording recording = sample(dims, 4, 30);
        const nlohmann::json data = page_data_of(page_html(recording, "sample"));
        EXPECT_EQ(data["dims"], dims);
        ASSERT_EQ(data["steps"].size(), 31u);
        EXPECT_EQ(data["steps"][30], 30);
        EXPECT_EQ(data["times"][30], 300);
        ASSERT_EQ(data["positions"].size(), 31u);
        ASSERT_EQ(data["positions"][7].size(), 4u * dims);
        for (int i = 0; i < dims; ++i)
            EXPECT_EQ(data["positions"][7][dims + i].get<float>(), recording.frames[7].positions[1][i]);
        EXPECT_EQ(data["links"], nlohmann::json::parse("[[0,1,0]]")) << "the ends and the rest length";
        EXPECT_EQ(data["masses"][3]["id"], "obj-4");
    }
}

// The strain is (length - rest) / rest, limited to a quarter either way. A length of 1 on a rest
// of 0.8 gives 0.25, fully red. A length of 0.875 on 1 gives -0.125, half of the way: each channel
// is the mean of grey and blue, such as (0x8a + 0xd4) / 2 = 0xaf. A length of 0.25 gives -0.75,
// which is limited to full blue. A rest of 0 would divide by zero, so such a link stays grey.
TEST(ViewSvg, LinksAreShadedByTheirStrain) {
    // Two masses `length` apart: the link turns from grey to blue as it is
    // compressed and to red as it is stretched, fully at a quarter.
    struct Case {
        float length, rest;
        const char* stroke;
    } cases[] = {
        {1, 1, "#8a8a8a"},
        {1, 0.8f, "#d4402b"},
        {0.875f, 1, "#5b7baf"},  // halfway to the compressed colour
        {0.25f, 1, "#2b6cd4"},
        {1, 0, "#8a8a8a"},  // no rest length: not shaded
    };
    for (const Case& c : cases) {
        Recording layout;
        layout.masses = {{"a", "body2D", 2}, {"b", "body2D", 2}};
        layout.links = {{"s", "spring2D", 0, 1, c.rest}};
        Recorder recorder(layout, 10, {0, true});
        recorder.set_position(0, {0, 0, 0});
        recorder.set_position(1, {c.length, 0, 0});
        recorder.end_step(0, 0);
        const std::string svg = svg_still(recorder.finish(), "strain");
        EXPECT_NE(svg.find(std::string("<line stroke=\"") + c.stroke + '"'), std::string::npos) << c.rest;
    }
}

// A change is a pair of the frame from which it holds and an index into the list of outlines,
// which shapes and probes share. The wall uses outline 0 and the probe outline 1, both from frame
// 0 on. The flags are a string with one character per frame.
TEST(ViewPage, ZonesListOnlyTheirChangesAndTheFlags) {
    const nlohmann::json data = page_data_of(page_html(sample(2, 3, 5), "zones"));
    ASSERT_EQ(data["shapes"].size(), 1u);
    EXPECT_EQ(data["shapes"][0]["class"], "pushWall2D");
    EXPECT_EQ(data["shapes"][0]["changes"], nlohmann::json::parse("[[0,0]]")) << "the wall never moves";
    EXPECT_EQ(data["probes"][0]["changes"], nlohmann::json::parse("[[0,1]]"));
    EXPECT_EQ(data["probes"][0]["lit"], "101010");
    ASSERT_EQ(data["outlines"].size(), 2u);
    EXPECT_EQ(data["outlines"][0]["edges"].size(), 1u) << "the wall's line";
    EXPECT_EQ(data["outlines"][0]["areas"].size(), 1u) << "the strip behind it";
    // The ring has an inner radius of 0.5 and an outer one of 1.5, and each gives a circle.
    EXPECT_EQ(data["outlines"][1]["areas"].size(), 2u) << "the probe's two circles";
}

// The name must come back unchanged after parsing, so it has to be escaped in the page rather than
// shortened or stripped. The title is put into HTML and needs escaping of its own, which the
// search for a raw tag checks.
TEST(ViewPage, NamesCannotEndTheDataBlock) {
    Recording layout;
    layout.masses.push_back({"</script><script>alert(1)</script>", "body2D", 2});
    Recorder recorder(layout, 10, {0, true});
    recorder.set_position(0, {1, 1, 0});
    recorder.end_step(0, 0);
    const std::string page = page_html(recorder.finish(), "<b>title</b>");
    EXPECT_EQ(page_data_of(page)["masses"][0]["id"], "</script><script>alert(1)</script>");
    EXPECT_EQ(page.find("<b>"), std::string::npos);
}

// The page has to work as a single file without a network. The search covers the usual ways to
// load something from elsewhere, in markup and in styles, so a plain web address in a comment or a
// script would fail it too.
TEST(ViewPage, RefersToNothingOutside) {
    const std::string page = page_html(sample(3), "closed");
    for (const char* reference : {"http:", "https:", "src=", "href=", "@import", "url("})
        EXPECT_EQ(page.find(reference), std::string::npos) << reference;
    // This policy makes the browser refuse any source that the page does not expressly allow.
    EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none'"), std::string::npos);
    EXPECT_NE(page.find("window.sprungView"), std::string::npos) << "the player is inline";
}

}  // namespace
