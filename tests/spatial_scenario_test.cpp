// Spatial networks wired through the kernel: masses, springs, interactors,
// testers and gauges meeting only through patch cords.
#include "body3D/body3D.h"
#include "harness.h"
#include "standard_objects/standard_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace sprung::testing;

namespace {

struct Point {
    double x, y, z;
};

Point position_of(const Box& mass) {
    const auto& r = mass.record<t_body3D>();
    return {r.X, r.Y, r.Z};
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

// One step of a patch: springs, then interactors, then masses.
struct Network {
    std::vector<Box> links, interactors, masses;
    void step() {
        for (Box& b : links) b.bang();
        for (Box& b : interactors) b.bang();
        for (Box& b : masses) b.bang();
    }
};

// A triangle of masses joined by springs falls under a uniform field onto a
// wall below it and bounces back, its springs keeping its shape.
TEST(SpatialScenario, TriangleFallsKeepsItsShapeAndBouncesOffAWall) {
    Harness h;
    Network net;
    // Tilted, so that one corner meets the wall first.
    net.masses = {h.make("body3D a 1 0 0 5"), h.make("body3D b 1 3 0 5"), h.make("body3D c 1 1.5 2.598076 5.5")};
    const int ends[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& end : ends) {
        Box spring = h.make("spring3D s 1 0.5 0.1 0");
        h.connect(net.masses[end[0]], 0, spring, 0);
        h.connect(net.masses[end[1]], 0, spring, 1);
        h.connect(spring, 0, net.masses[end[0]], 0);
        h.connect(spring, 1, net.masses[end[1]], 0);
        net.links.push_back(spring);
    }
    Box gravity = h.make("pushField3D g 0 0 -0.01");
    Box floor = h.make("pushWall3D w 0 0 1 0 0 0 0 0.1 0.05 10");
    net.interactors = {gravity, floor};
    // A lone mass under the same field shows free fall.
    Box reference = h.make("body3D r 1 0 0 5");
    h.connect(gravity, 0, reference, 0);
    for (Box& mass : net.masses) {
        h.connect(gravity, 0, mass, 0);
        h.connect(floor, 0, mass, 0);
    }
    net.masses.push_back(reference);
    // The springs learn the positions and take them as their rest lengths,
    // with no change of length pending.
    for (Box& mass : net.masses) mass.send("loadbang");
    for (Box& spring : net.links) {
        spring.send("resetL");
        spring.send("resetF");
    }
    auto side = [&](int i) { return distance(position_of(net.masses[ends[i][0]]), position_of(net.masses[ends[i][1]])); };
    const double rest[3] = {side(0), side(1), side(2)};

    auto centre_z = [&] {
        double z = 0;
        for (int i = 0; i < 3; ++i) z += position_of(net.masses[i]).z;
        return z / 3;
    };
    auto lowest_z = [&] {
        return std::min({position_of(net.masses[0]).z, position_of(net.masses[1]).z, position_of(net.masses[2]).z});
    };
    auto worst_strain = [&] {
        double worst = 0;
        for (int i = 0; i < 3; ++i) worst = std::max(worst, std::fabs(side(i) - rest[i]) / rest[i]);
        return worst;
    };

    // Falling freely: rigid, and the centre follows the lone mass.
    const double centre_offset = centre_z() - position_of(reference).z;
    int steps = 0;
    while (lowest_z() >= 0 && steps < 1000) {
        net.step();
        ++steps;
        ASSERT_LT(worst_strain(), 1e-5) << "step " << steps;
        ASSERT_NEAR(centre_z() - position_of(reference).z, centre_offset, 1e-4) << "step " << steps;
    }
    ASSERT_LT(steps, 1000) << "never reached the wall";
    EXPECT_GT(steps, 20);

    // In the wall's slab: pushed back out, the shape held by the springs.
    double previous = centre_z();
    bool rising = false;
    double deepest = 0;
    while (!(rising && lowest_z() > 0) && steps < 2000) {
        net.step();
        ++steps;
        deepest = std::min(deepest, lowest_z());
        EXPECT_LT(worst_strain(), 0.01) << "step " << steps;
        rising = centre_z() > previous;
        previous = centre_z();
    }
    EXPECT_TRUE(rising && lowest_z() > 0) << "no bounce after " << steps << " steps";
    EXPECT_GT(deepest, -10) << "went through the slab";
    EXPECT_LT(deepest, 0);

    // Out of the slab, it keeps rising for a while, still rigid.
    for (int i = 0; i < 10; ++i) {
        net.step();
        EXPECT_GT(centre_z(), previous) << "step " << steps + i;
        EXPECT_LT(worst_strain(), 0.01) << "step " << steps + i;
        previous = centre_z();
    }
}

// Turning about the axis: angle of the mass about +z after each step.
struct Turning {
    const char* label;
    const char* tube;
    int sense;  // +1 turns positively about the axis, -1 against
};

TEST(SpatialScenario, MassInATubeTurnsAboutTheAxis) {
    // Axis (0, 0, 1) through the origin, radii 0 to 3, -1 to 1 along it.
    const Turning cases[] = {
        {"FT turns against the tangent", "pushTube3D t 0 0 1 0 0 0 0 3 0 0 0 0 0 -1 1 0.0001", -1},
        {"KT turns along it", "pushTube3D t 0 0 1 0 0 0 0 3 0 0 0 0 0 -1 1 0 0.0001", +1},
        {"negative FT turns along it", "pushTube3D t 0 0 1 0 0 0 0 3 0 0 0 0 0 -1 1 -0.0001", +1},
    };
    for (const Turning& c : cases) {
        Harness h;
        Box mass = h.make("body3D m 1 2 0 0.5");
        Box tube = h.make(c.tube);
        h.connect(tube, 0, mass, 0);
        Network net{{}, {tube}, {mass}};
        double angle = 0;
        for (int step = 1; step <= 200; ++step) {
            net.step();
            Point p = position_of(mass);
            double now = std::atan2(p.y, p.x);
            EXPECT_GT((now - angle) * c.sense, 0) << c.label << ", step " << step;
            angle = now;
            EXPECT_LT(std::hypot(p.x, p.y), 3) << c.label << ": left the tube";
            EXPECT_EQ(p.z, 0.5f) << c.label << ": no force along the axis";
        }
        EXPECT_GT(angle * c.sense, 0.5) << c.label;
    }
}

// Two masses in steady motion: one feeds a tube tester (the default tube,
// radii 0 to 1 about the x axis) and end 1 of a gauge; the other reaches
// end 2 of the gauge through [route position3D] and [prepend position3D2],
// as a patch would rename its position.
TEST(SpatialScenario, TubeTesterAndGaugeFollowMovingMasses) {
    Harness h;
    sprung::register_standard_objects(h.kernel());
    Box a = h.make("body3D a 1 0 0.2 0");
    Box b = h.make("body3D b 1 3 -0.5 1");
    Box tube = h.make("probeTube3D");
    Box gauge = h.make("gauge3D");
    Box route = h.make("route position3D");
    Box rename = h.make("prepend position3D2");
    h.connect(a, 0, tube, 0);
    h.connect(a, 0, gauge, 0);
    h.connect(b, 0, route, 0);
    h.connect(route, 0, rename, 0);
    h.connect(rename, 0, gauge, 0);
    a.send("force3D", {0.5f, 0.1f, 0.0f});
    b.send("force3D", {0.0f, 0.05f, -0.1f});

    double last_radius = 0, last_length = 0;
    int inside = 0, outside = 0;
    for (int step = 1; step <= 20; ++step) {
        a.bang();
        b.bang();
        gauge.bang();
        const Point p = position_of(a), q = position_of(b);
        // On the x axis the tube's radius is |y| and its axial coordinate x.
        const double radius = std::fabs(p.y);
        const double flag = radius > 0 && radius < 1 && p.x > -1000 && p.x < 1000 ? 1 : 0;
        (flag == 1 ? inside : outside)++;
        EXPECT_EQ(tube.take(), (std::vector<Sent>{{2, "float", {radius - last_radius}},
                                                  {1, "float", {radius}},
                                                  {0, "float", {flag}}}))
            << "step " << step;
        last_radius = radius;

        const std::vector<Sent> measured = gauge.take();
        ASSERT_EQ(measured.size(), 4u);
        EXPECT_EQ(measured[0], (Sent{3, "position3D",
                                     {static_cast<float>((p.x + q.x) * 0.5), static_cast<float>((p.y + q.y) * 0.5),
                                      static_cast<float>((p.z + q.z) * 0.5)}}))
            << "step " << step;
        const double length = distance(p, q);
        ASSERT_EQ(measured[2].atoms.size(), 1u);
        ASSERT_EQ(measured[3].atoms.size(), 1u);
        EXPECT_NEAR(measured[3].atoms[0].number, length, 1e-6 * length) << "step " << step;
        EXPECT_NEAR(measured[2].atoms[0].number, last_length - length, 1e-5) << "step " << step;
        ASSERT_EQ(measured[1].message, "vector3D");
        const double along[] = {(q.x - p.x) / length, (q.y - p.y) / length, (q.z - p.z) / length};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(measured[1].atoms[i].number, along[i], 1e-6) << "step " << step;
        last_length = length;
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0) << "the mass leaves the tube through its outer radius";
}

}  // namespace
