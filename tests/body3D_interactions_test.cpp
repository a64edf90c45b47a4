// body3D: what the sphere, plane, circle, cylinder and ambient interactor
// messages add to a mass's force and displacement, and the refusals.
#include "body3D/body3D.h"
#include "harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

using namespace sprung::testing;

namespace {

// The seed lies off 4-byte alignment in the packed record: read it by value.
uint32_t seed_of(const t_body3D& r) { return r.seed; }

// Equality is exact per component, with no tolerance, so a result off by one bit fails. Zeros of
// either sign count as equal, while a value that is not a number equals nothing.
struct V3 {
    float x, y, z;
    bool operator==(const V3&) const = default;
};

// Lets a failed comparison print readable vectors. It has to stay in the namespace of V3, where
// the test library finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const V3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

// What one message left in the mass: its force and pending displacement.
struct Effect {
    // Force and displacement are compared together, so a term that lands in the wrong one of the
    // two fails even if its size is right.
    V3 F, d;
    bool operator==(const Effect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Effect& e) { return out << "F " << e.F << " d " << e.d; }

// Copies the six accumulators out of the record, so an Effect stays as it was when later messages
// change the mass.
Effect effect_of(const t_body3D& r) { return {{r.Fx, r.Fy, r.Fz}, {r.dX, r.dY, r.dZ}}; }

const Effect kNone{{0, 0, 0}, {0, 0, 0}};

std::vector<Value> floats(std::initializer_list<float> values) { return {values.begin(), values.end()}; }

// A mass of 1 at p that moved by v in its last step (so its stored velocity
// is v and its previous position p - v), with nothing accumulated.
Box moving_mass(Harness& h, V3 p, V3 v) {
    // The mass is made one move short of p and pushed there by a force equal to v, which at mass 1
    // gives velocity v. For p (0, 0, 2) and v (1, 0, 0.5) it starts at (-1, 0, 1.5). The step also
    // uses up the force, so the accumulators are 0 again.
    Box b = h.make("body3D", {"m", 1, p.x - v.x, p.y - v.y, p.z - v.z});
    b.send("force3D", {v.x, v.y, v.z});
    b.bang();
    // Drops the lists sent by the step, so that a later take shows only what the tested message
    // sent.
    b.take();
    return b;
}

struct Case {
    const char* label;
    V3 position;
    std::vector<Value> atoms;
    Effect expected;
    // Comes last and has a default, so rows about a mass at rest can leave it out.
    V3 velocity = {0, 0, 0};
};

// Plays one message per row to a fresh mass and checks three things: the exact change of the
// accumulators, no console line, and nothing sent. Interactions only add to what the next bang
// will use.
void run_cases(const char* message, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Harness h;
        Box b = moving_mass(h, c.position, c.velocity);
        b.send(message, c.atoms);
        EXPECT_EQ(effect_of(b.record<t_body3D>()), c.expected) << message << ": " << c.label;
        EXPECT_TRUE(h.take_console().empty()) << c.label;
        EXPECT_TRUE(b.take().empty()) << "an interaction sends nothing";
    }
}

// Sphere atoms: centre, Rmin, Rmax, FN, KN, FRN, DN, dN, (3 unread), G, dKN, dRN, dGN.
struct Sphere {
    // The defaults give a zone from 0 to 3 around the origin with all terms at 0, so a test
    // switches on just the term it is about.
    V3 o{0, 0, 0};
    float Rmin = 0, Rmax = 3, FN = 0, KN = 0, FRN = 0, DN = 0, dN = 0, G = 0, dKN = 0, dRN = 0, dGN = 0;
    std::vector<Value> atoms() const {
        return floats({o.x, o.y, o.z, Rmin, Rmax, FN, KN, FRN, DN, dN, 0, 0, 0, G, dKN, dRN, dGN});
    }
};

// At distance 2 with Rmax 3 the depth is 1. KN 1 gives 1 x 1 and G 4 gives 4 / 2^2 = 1, together 2
// along n. With velocity (1, 0, 0.5) only the radial 0.5 counts for damping, so DN 2 gives -1.
TEST(Body3DSphere, Terms) {
    // Starts from the default sphere, applies the row's change and returns the finished atoms.
    auto with = [](auto change) {
        Sphere s;
        change(s);
        return s.atoms();
    };
    // The mass sits at distance 2 from the centre, above it on z: n = (0, 0, 1).
    run_cases("interactor_sphere_3D", {
        {"KN and G add up to 2", {0, 0, 2}, with([](Sphere& s) { s.KN = 1; s.G = 4; }), {{0, 0, 2}, {0, 0, 0}}},
        {"FN", {0, 0, 2}, with([](Sphere& s) { s.FN = 1.5f; }), {{0, 0, 1.5f}, {0, 0, 0}}},
        {"FRN over the distance", {0, 0, 2}, with([](Sphere& s) { s.FRN = 3; }), {{0, 0, 1.5f}, {0, 0, 0}}},
        {"DN against the radial velocity", {0, 0, 2}, with([](Sphere& s) { s.DN = 2; }),
         {{0, 0, -1}, {0, 0, 0}}, {1, 0, 0.5f}},
        {"dN", {0, 0, 2}, with([](Sphere& s) { s.dN = 0.5f; }), {{0, 0, 0}, {0, 0, 0.5f}}},
        {"dKN times the depth", {0, 0, 2}, with([](Sphere& s) { s.dKN = 2; }), {{0, 0, 0}, {0, 0, 2}}},
        {"dRN over the distance", {0, 0, 2}, with([](Sphere& s) { s.dRN = 1; }), {{0, 0, 0}, {0, 0, 0.5f}}},
        {"dGN over the square", {0, 0, 2}, with([](Sphere& s) { s.dGN = 1; }), {{0, 0, 0}, {0, 0, 0.25f}}},
        {"off-centre sphere, below it", {1, 2, 1},
         with([](Sphere& s) { s.o = {1, 2, 3}; s.KN = 1; s.G = 4; }), {{0, 0, -2}, {0, 0, 0}}},
        {"negative values pull in", {2, 0, 0}, with([](Sphere& s) { s.FN = -1; }), {{-1, 0, 0}, {0, 0, 0}}},
    });
}

TEST(Body3DSphere, ZoneBoundsAreStrict) {
    auto sphere = [](float Rmin, float Rmax) {
        Sphere s;
        s.Rmin = Rmin;
        s.Rmax = Rmax;
        // The terms are on, so a mass wrongly admitted would show an effect. Inside, at distance
        // 2, the force is FN 1 + FRN 1/2 + G 1/4 = 1.75, and the displacement adds up the same
        // way. A mass at the very centre is refused even with a negative Rmin, where the distance
        // to divide by would be 0.
        s.FN = 1;
        s.dN = 1;
        s.FRN = 1;
        s.G = 1;
        s.dRN = 1;
        s.dGN = 1;
        return s.atoms();
    };
    run_cases("interactor_sphere_3D", {
        {"at Rmax", {0, 3, 0}, sphere(0, 3), kNone},
        {"at Rmin", {0, 1, 0}, sphere(1, 3), kNone},
        {"beyond Rmax", {0, 4, 0}, sphere(0, 3), kNone},
        {"at the centre with Rmin 0", {0, 0, 0}, sphere(0, 3), kNone},
        {"at the centre with a negative Rmin", {0, 0, 0}, sphere(-1, 3), kNone},
        {"inside", {0, 2, 0}, sphere(0, 3), {{0, 1.75f, 0}, {0, 1.75f, 0}}},
    });
}

TEST(Body3DSphere, UnreadAtomsMayHoldAnything) {
    Sphere s;
    s.KN = 1;
    std::vector<Value> atoms = s.atoms();
    // Indices 10 to 12 get a symbol, an int and a huge float. The result must still be the 1 that
    // KN gives at depth 1.
    atoms[10] = "any";
    atoms[11] = 99;
    atoms[12] = -1e30f;
    run_cases("interactor_sphere_3D", {{"atoms 11 to 13", {0, 0, 2}, atoms, {{0, 0, 1}, {0, 0, 0}}}});
}

TEST(Body3DSphere, IntAtomsByValueSymbolsAsZero) {
    std::vector<Value> atoms = Sphere{}.atoms();
    // If an int atom were read as 0, Rmax would be 0 and the mass at distance 2 would fall
    // outside. The symbol in FN adds nothing, so KN alone gives 1.
    atoms[4] = 3;       // Rmax
    atoms[6] = 1;       // KN
    atoms[5] = "word";  // FN
    run_cases("interactor_sphere_3D", {{"mixed atoms", {0, 0, 2}, atoms, {{0, 0, 1}, {0, 0, 0}}}});
}

// Plane atoms: normal, point, FN, KN, D, Pmax, dN, dKN.
std::vector<Value> plane(V3 a, V3 o, float FN, float KN, float D, float Pmax, float dN, float dKN) {
    // The order of these values is the message format; swapping two of them would still compile,
    // as they are plain floats.
    return floats({a.x, a.y, a.z, o.x, o.y, o.z, FN, KN, D, Pmax, dN, dKN});
}

// Depth is measured against the normal and must lie strictly between 0 and Pmax. At z -0.5 under a
// plane facing +z it is 0.5, so KN 10 gives 5. In the damping row the mass moved by -0.25 on z,
// the depth grew by 0.25 and D 4 pushes back with 1.
TEST(Body3DPlane, TermsAndZone) {
    run_cases("interactor_plane_3D", {
        {"KN times the depth", {0, 0, -0.5f}, plane({0, 0, 1}, {0, 0, 0}, 0, 10, 0, 1, 0, 0), {{0, 0, 5}, {0, 0, 0}}},
        {"Pmax exactly the depth", {0, 0, -0.5f}, plane({0, 0, 1}, {0, 0, 0}, 0, 10, 0, 0.5f, 0, 0), kNone},
        {"on the plane", {3, 4, 0}, plane({0, 0, 1}, {0, 0, 0}, 1, 10, 0, 1, 1, 1), kNone},
        {"in front of the plane", {0, 0, 0.5f}, plane({0, 0, 1}, {0, 0, 0}, 1, 10, 0, 1, 1, 1), kNone},
        {"normal made unit length", {0, 0, -0.5f}, plane({0, 0, 2}, {0, 0, 0}, 0, 10, 0, 1, 0, 0),
         {{0, 0, 5}, {0, 0, 0}}},
        {"zero normal stands for +x", {-0.5f, 7, 7}, plane({0, 0, 0}, {0, 0, 0}, 0, 10, 0, 1, 0, 0),
         {{5, 0, 0}, {0, 0, 0}}},
        {"point of the plane elsewhere", {1, 1, 2.5f}, plane({0, 0, -1}, {0, 0, 2}, 1, 0, 0, 1, 0, 0),
         {{0, 0, -1}, {0, 0, 0}}},
        {"FN, dN and dKN", {0, 0, -0.5f}, plane({0, 0, 1}, {0, 0, 0}, 2, 0, 0, 1, 0.25f, 2),
         {{0, 0, 2}, {0, 0, 1.25f}}},
        {"D against the change of depth", {0, 0, -0.5f}, plane({0, 0, 1}, {0, 0, 0}, 0, 0, 4, 1, 0, 0),
         {{0, 0, 1}, {0, 0, 0}}, {0, 0, -0.25f}},
    });
}

// Circle atoms: normal, centre, Rmin, Rmax, FN, KN, D, Pmax, dN, dKN.
std::vector<Value> circle(V3 a, float Rmin, float Rmax, float FN, float KN, float D, float Pmax, float dN,
                          float dKN) {
    // The centre is fixed at the origin, so positions in the circle tests are also offsets from
    // the centre.
    return floats({a.x, a.y, a.z, 0, 0, 0, Rmin, Rmax, FN, KN, D, Pmax, dN, dKN});
}

TEST(Body3DCircle, RadiusBandAndSlab) {
    // A disc of radius 1 facing +z with KN 10 and Pmax 1. At (0.5, 0, -0.2) the radius 0.5 and the
    // depth 0.2 are both inside, which gives a force of 10 x 0.2 = 2. Unlike the sphere, the
    // circle does act on its axis once Rmin is negative, because its force follows the normal and
    // not the radius.
    const auto pad = circle({0, 0, 1}, 0, 1, 0, 10, 0, 1, 0, 0);
    run_cases("interactor_circle_3D", {
        {"inside", {0.5f, 0, -0.2f}, pad, {{0, 0, 2}, {0, 0, 0}}},
        {"beyond Rmax", {1.5f, 0, -0.2f}, pad, kNone},
        {"in front of the plane", {0.5f, 0, 0.2f}, pad, kNone},
        {"at Rmax", {0, 1, -0.5f}, pad, kNone},
        {"on the axis with Rmin 0", {0, 0, -0.5f}, pad, kNone},
        {"at depth Pmax", {0.5f, 0, -1}, pad, kNone},
        {"on the axis with a negative Rmin", {0, 0, -0.5f}, circle({0, 0, 1}, -1, 1, 0, 10, 0, 1, 0, 0),
         {{0, 0, 5}, {0, 0, 0}}},
        {"zero normal stands for +x", {-0.5f, 0.5f, 0}, circle({0, 0, 0}, 0, 1, 0, 10, 0, 1, 0, 0),
         {{5, 0, 0}, {0, 0, 0}}},
    });
}

TEST(Body3DCircle, RadiusThatRoundingMakesNotANumberFails) {
    // On the axis of a slanted normal: |p - o|^2 - dist^2 comes out below 0
    // at (-0.5, -0.5, -0.5), and exactly 0 at (-0.3, -0.3, -0.3).
    const auto slanted = circle({1, 1, 1}, -1, 1, 1, 0, 0, 10, 0, 0);
    Harness h;
    Box nan_radius = moving_mass(h, {-0.5f, -0.5f, -0.5f}, {0, 0, 0});
    nan_radius.send("interactor_circle_3D", slanted);
    // The root of a negative number is not a number, and comparisons with it are false, so the
    // radius test fails even though Rmin is -1.
    EXPECT_EQ(effect_of(nan_radius.record<t_body3D>()), kNone);
    Box zero_radius = moving_mass(h, {-0.3f, -0.3f, -0.3f}, {0, 0, 0});
    zero_radius.send("interactor_circle_3D", slanted);
    // A radius of exactly 0 lies above Rmin -1 and is admitted. Together with the case before,
    // this shows that the refusal comes from the radius and not from the depth or the normal.
    EXPECT_NE(effect_of(zero_radius.record<t_body3D>()), kNone);
}

TEST(Body3DCircle, ActsAsThePlaneInsideItsBand) {
    struct Params {
        V3 a, position, velocity;
        float FN, KN, D, Pmax, dN, dKN;
    } params[] = {
        {{0.3f, -0.7f, 1.1f}, {0.1f, 0.2f, -0.3f}, {0.05f, -0.1f, 0.2f}, 0.7f, 3.3f, 1.9f, 2, 0.1f, 0.3f},
        {{-1, 2, 0.5f}, {0.4f, -0.9f, 0.1f}, {-0.3f, 0.2f, 0.1f}, -1.1f, 7, -0.4f, 5, -0.2f, 1.7f},
        {{0, 0, 1}, {0.3f, 0.1f, -0.7f}, {0.1f, 0.1f, 0.1f}, 0.2f, 0.5f, 0.3f, 1, 0.6f, 0.9f},
    };
    for (const Params& p : params) {
        Harness h;
        // Both masses are built from the same numbers, so any rounding in their start position and
        // step is shared and the two effects can be compared exactly.
        Box by_plane = moving_mass(h, p.position, p.velocity);
        Box by_circle = moving_mass(h, p.position, p.velocity);
        by_plane.send("interactor_plane_3D", plane(p.a, {0, 0, 0}, p.FN, p.KN, p.D, p.Pmax, p.dN, p.dKN));
        by_circle.send("interactor_circle_3D", circle(p.a, 0, 100, p.FN, p.KN, p.D, p.Pmax, p.dN, p.dKN));
        Effect e = effect_of(by_plane.record<t_body3D>());
        // Two masses that were both outside their zone would also agree, so the effect must first
        // be shown to be something.
        EXPECT_NE(e, kNone);
        EXPECT_EQ(effect_of(by_circle.record<t_body3D>()), e);
    }
}

// Damping: the sphere reads the stored velocity, the plane the previous
// position; "setZ" makes them differ.
TEST(Body3D, DampingOfSphereAndPlaneAfterASetter) {
    struct Sample {
        const char* message;
        std::vector<Value> atoms;
        // Expected Fz before and after the setter. The mass moved from z -1 to -0.5. For the plane
        // the depth shrank by 0.5, so D 2 gives -1. For the sphere the mass lies below the centre
        // and moves inwards at 0.5, so DN 2 gives 1 along a direction pointing down, again -1.
        float moving, after_setZ;
    } samples[] = {
        {"interactor_plane_3D", plane({0, 0, 1}, {0, 0, 0}, 0, 0, 2, 1, 0, 0), -1, 0},
        {"interactor_sphere_3D", [] {
             Sphere s;
             s.Rmax = 1;
             s.DN = 2;
             return s.atoms();
         }(), -1, -1},
    };
    for (const Sample& s : samples) {
        Harness h;
        Box b = moving_mass(h, {0, 0, -0.5f}, {0, 0, 0.5f});
        b.send(s.message, s.atoms);
        EXPECT_EQ(b.record<t_body3D>().Fz, s.moving) << s.message;
        b.send("resetF");
        // The position is set to the value it already has, so only the previous position changes.
        // The plane then sees no motion and gives 0, while the sphere still reads the stored
        // velocity and gives -1.
        b.send("setZ", {-0.5f});
        b.send(s.message, s.atoms);
        EXPECT_EQ(b.record<t_body3D>().Fz, s.after_setZ) << s.message;
    }
}

// Cylinder atoms: axis, point, Rmin, Rmax, FN, KN, D, RN, G, Pmin, Pmax, FT,
// KT, dN, dT, dKN, dKT.
struct Cylinder {
    // By default the tube runs along z through the origin, with radius 0 to 3 and from -1 to 1
    // along its axis, and all terms are 0.
    V3 a{0, 0, 1}, o{0, 0, 0};
    float Rmin = 0, Rmax = 3, FN = 0, KN = 0, D = 0, RN = 0, G = 0, Pmin = -1, Pmax = 1, FT = 0, KT = 0, dN = 0,
          dT = 0, dKN = 0, dKT = 0;
    std::vector<Value> atoms() const {
        return floats({a.x, a.y, a.z, o.x, o.y, o.z, Rmin, Rmax, FN, KN, D, RN, G, Pmin, Pmax, FT, KT, dN, dT,
                       dKN, dKT});
    }
};

// A template, because each lambda passed in has its own type. It changes a default cylinder and
// returns the atoms.
template <class Change>
std::vector<Value> cylinder(Change change) {
    Cylinder c;
    change(c);
    return c.atoms();
}

TEST(Body3DCylinder, Terms) {
    // The mass at (2, 0, 0): u = (1, 0, 0), t = (0, 1, 0), depth Rmax - r = 1.
    const V3 p{2, 0, 0};
    // FT and KT act in opposite senses for positive values, whereas dT and dKT both act along t.
    // With radius 2 and depth 1, dN 0.5 + dKN 2 gives 2.5 along u and dT 0.25 + dKT 4 gives 4.25
    // along t. Damping uses the change of radius: a move from 1 to 2 with D 2 gives -2.
    run_cases("interactor_cylinder_3D", {
        {"FT turns against t", p, cylinder([](Cylinder& c) { c.FT = 1; }), {{0, -1, 0}, {0, 0, 0}}},
        {"KT turns along t", p, cylinder([](Cylinder& c) { c.KT = 1; }), {{0, 1, 0}, {0, 0, 0}}},
        {"KN", p, cylinder([](Cylinder& c) { c.KN = 1; }), {{1, 0, 0}, {0, 0, 0}}},
        {"G", p, cylinder([](Cylinder& c) { c.G = 4; }), {{1, 0, 0}, {0, 0, 0}}},
        {"FN", p, cylinder([](Cylinder& c) { c.FN = 0.5f; }), {{0.5f, 0, 0}, {0, 0, 0}}},
        {"RN over r", p, cylinder([](Cylinder& c) { c.RN = 3; }), {{1.5f, 0, 0}, {0, 0, 0}}},
        {"D against the radial change", p, cylinder([](Cylinder& c) { c.D = 2; }), {{-2, 0, 0}, {0, 0, 0}},
         {1, 0, 0.5f}},
        {"D ignores motion along the axis", p, cylinder([](Cylinder& c) { c.D = 2; }), kNone,
         {0, 0, 0.5f}},
        {"dN, dT, dKN, dKT", p,
         cylinder([](Cylinder& c) { c.dN = 0.5f; c.dT = 0.25f; c.dKN = 2; c.dKT = 4; }),
         {{0, 0, 0}, {2.5f, 4.25f, 0}}},
        {"axis made unit length", p, cylinder([](Cylinder& c) { c.a = {0, 0, 5}; c.FT = 1; }),
         {{0, -1, 0}, {0, 0, 0}}},
        {"zero axis stands for +x", {0, 2, 0}, cylinder([](Cylinder& c) { c.a = {0, 0, 0}; c.FT = 1; }),
         {{0, 0, -1}, {0, 0, 0}}},
        {"axis through another point", {5, 5, 3}, cylinder([](Cylinder& c) { c.o = {5, 3, 3}; c.KN = 1; }),
         {{0, 1, 0}, {0, 0, 0}}},
    });
}

TEST(Body3DCylinder, ZoneBoundsAreStrict) {
    auto full = [](float Rmin) {
        return cylinder([Rmin](Cylinder& c) {
            c.Rmin = Rmin;
            // All terms except D are on, so a mass wrongly admitted would show an effect. On the
            // axis with a negative Rmin the result must be exactly 0, so RN and G must not leave a
            // value that is not a number there, although the radius they divide by is 0.
            c.FN = c.KN = c.RN = c.G = c.FT = c.KT = c.dN = c.dT = c.dKN = c.dKT = 1;
        });
    };
    run_cases("interactor_cylinder_3D", {
        {"at Rmax", {3, 0, 0}, full(0), kNone},
        {"at Rmin", {1, 0, 0}, full(1), kNone},
        {"at Pmax", {2, 0, 1}, full(0), kNone},
        {"at Pmin", {2, 0, -1}, full(0), kNone},
        {"on the axis with Rmin 0", {0, 0, 0}, full(0), kNone},
        // Admitted by a negative Rmin, but u and t are zero.
        {"on the axis with a negative Rmin", {0, 0, 0.5f}, full(-1), kNone, {0, 0, 0.25f}},
    });
}

// The plane, the circle and the cylinder divide their vector by its length.
// Multiplying by the reciprocal of the length differs in the last bit for
// these vectors, enough to move a mass across a bound of the zone.
TEST(Body3D, DirectionsAreDividedByTheirLength) {
    // Computed here in the same way as is expected of the object: divide each component in double,
    // then round to float. With FN 1 and no other term the force is this unit vector itself.
    const double length = std::sqrt(110.0);  // of (2, 9, 5)
    const Effect divided{{static_cast<float>(2 / length), static_cast<float>(9 / length),
                          static_cast<float>(5 / length)},
                         {0, 0, 0}};
    // In exact arithmetic both masses lie on their plane; for the second, 2 x -2.5 + 9 x 1.25 + 5
    // x -1.25 = 0. Only the rounding of the divided components decides on which side each one
    // falls, so rewriting the division can turn a force on or off.
    run_cases("interactor_plane_3D", {
        // a · p = 0: exactly on the plane, so outside.
        {"on a slanted plane", {-2.5f, -2, -2.5f}, plane({-2, -5, 6}, {0, 0, 0}, 1, 0, 0, 10, 0, 0), kNone},
        // Just behind the plane as the division has it.
        {"just behind a slanted plane", {-0.5f, -0.5f, -2.5f},
         plane({2, 9, 5}, {2, -1.75f, -1.25f}, 1, 0, 0, 10, 0, 0), divided},
    });
    run_cases("interactor_circle_3D", {
        {"on the plane of a slanted circle", {-2.5f, -2, -2.5f}, circle({-2, -5, 6}, 0, 100, 1, 0, 0, 10, 0, 0),
         kNone},
    });
    // (0, 6, 8) · p / 10 = 0.5 exactly: at Pmax, so outside.
    run_cases("interactor_cylinder_3D", {
        {"at Pmax of a slanted axis", {-3, -2.5f, 2.5f},
         cylinder([](Cylinder& c) { c.a = {0, 6, 8}; c.Rmax = 10; c.Pmax = 0.5f; c.FN = 1; }), kNone},
    });
}

// Ambient atoms: FX FY FZ, RndFX RndFY RndFZ, D, unread, box, dX dY dZ.
struct Ambient {
    V3 F{0, 0, 0}, Rnd{0, 0, 0};
    float D = 0;
    // Lower and upper bound for x, then y, then z. The box is wide enough to hold masses near the
    // origin.
    float box[6] = {-10, 10, -10, 10, -10, 10};
    V3 d{0, 0, 0};
    std::vector<Value> atoms() const {
        return floats({F.x, F.y, F.z, Rnd.x, Rnd.y, Rnd.z, D, 0, box[0], box[1], box[2], box[3], box[4], box[5],
                       d.x, d.y, d.z});
    }
};

// The mass's random source, written out on its own.
double reference_draw(uint32_t& seed) {
    // Unsigned arithmetic wraps at 2^32, which the generator relies on. The new state is written
    // back through the reference, so successive calls walk along the sequence.
    seed = seed * 472940017u + 832416023u;
    // The product stays below 2^53 and the divisor is a power of two, so the double holds the
    // quotient exactly and floor cannot be misled by rounding.
    double k = std::floor(static_cast<double>(seed) * 1000000.0 / 2147483648.0);
    return (std::min(k, 1999999.0) - 1000000) * 0.000001;
}

TEST(Body3DAmbient, RandomForceFollowsTheMassSeedInOrderXYZ) {
    Harness h;
    Box b = h.make("body3D");
    // Read before any message, so the reference starts from the same state as the mass.
    uint32_t seed = b.record<t_body3D>().seed;
    Ambient field;
    field.Rnd = {1, 1, 1};
    for (int message = 0; message < 2; ++message) {  // the second continues with the fourth draw
        // Clears the force of the previous round; the seed must not go back with it, or the second
        // round would repeat the first three draws.
        b.send("resetF");
        b.send("interactor_ambient_3D", field.atoms());
        // Each draw changes the seed, so the three stand in separate statements in the order x, y,
        // z. With amplitude 1 the force is the draw itself rounded to float.
        float x = static_cast<float>(reference_draw(seed));
        float y = static_cast<float>(reference_draw(seed));
        float z = static_cast<float>(reference_draw(seed));
        EXPECT_EQ(effect_of(b.record<t_body3D>()), (Effect{{x, y, z}, {0, 0, 0}})) << message;
        EXPECT_EQ(seed_of(b.record<t_body3D>()), seed);
    }
}

TEST(Body3DAmbient, ZeroAmplitudesStillDrawThree) {
    Harness h;
    Box b = h.make("body3D");
    uint32_t seed = b.record<t_body3D>().seed;
    b.send("interactor_ambient_3D", Ambient{}.atoms());
    EXPECT_EQ(effect_of(b.record<t_body3D>()), kNone);
    // Three draws are used up although their amplitude is 0, so the sequence does not depend on
    // which amplitudes are switched on.
    for (int i = 0; i < 3; ++i) reference_draw(seed);
    EXPECT_EQ(seed_of(b.record<t_body3D>()), seed);
    // Switching an amplitude on continues the same sequence.
    Ambient field;
    field.Rnd = {0, 0, 2};
    b.send("interactor_ambient_3D", field.atoms());
    // The draws for x and y are passed over, since Fz takes the third draw of the message.
    reference_draw(seed);
    reference_draw(seed);
    // The draw is scaled in double and rounded to float once, at the end.
    EXPECT_EQ(b.record<t_body3D>().Fz, static_cast<float>(2 * reference_draw(seed)));
}

// The random amplitudes stay 0 here, so the draws add nothing and the results are exact. With D 1
// and a last step of (1, 0, 0) the damping force is (-1, 0, 0).
TEST(Body3DAmbient, ConstantTermsAndDamping) {
    Ambient constant;
    constant.F = {1, -2, 3};
    constant.d = {0.5f, 0, -0.5f};
    Ambient damped;
    damped.D = 1;
    Ambient unread;
    unread.F = {1, 0, 0};
    std::vector<Value> unread_atoms = unread.atoms();
    unread_atoms[7] = "anything";
    run_cases("interactor_ambient_3D", {
        {"constant force and displacement", {1, 1, 1}, constant.atoms(), {{1, -2, 3}, {0.5f, 0, -0.5f}}},
        {"D against the last step", {1, 1, 1}, damped.atoms(), {{-1, 0, 0}, {0, 0, 0}}, {1, 0, 0}},
        {"D = 0 ignores the motion", {1, 1, 1}, constant.atoms(), {{1, -2, 3}, {0.5f, 0, -0.5f}}, {1, 1, 1}},
        {"atom 8 is not read", {0, 0, 0}, unread_atoms, {{1, 0, 0}, {0, 0, 0}}},
    });
}

TEST(Body3DAmbient, OnAFaceOrOutsideNothingAndNoDraw) {
    // One mass on each of the six faces and one clearly outside; the faces themselves do not
    // belong to the box.
    V3 positions[] = {{-10, 0, 0}, {10, 0, 0}, {0, -10, 0}, {0, 10, 0}, {0, 0, -10}, {0, 0, 10}, {0, 0, 11}};
    Ambient field;
    field.F = {1, 1, 1};
    field.Rnd = {1, 1, 1};
    field.d = {1, 1, 1};
    for (V3 p : positions) {
        Harness h;
        Box b = moving_mass(h, p, {0, 0, 0});
        uint32_t seed = b.record<t_body3D>().seed;
        b.send("interactor_ambient_3D", field.atoms());
        EXPECT_EQ(effect_of(b.record<t_body3D>()), kNone) << p;
        // A mass outside the box must not use up draws, so its random sequence goes on unchanged
        // when it comes back in.
        EXPECT_EQ(seed_of(b.record<t_body3D>()), seed) << p;
    }
}

TEST(Body3D, WrongAtomCountsAreReportedOnceAndChangeNothing) {
    struct Kind {
        const char* message;
        int count;
        const char* text;
    } kinds[] = {
        {"interactor_sphere_3D", 17, "bad interact_3D_sphere message"},
        {"interactor_plane_3D", 12, "bad plane interraction message"},
        {"interactor_circle_3D", 14, "bad circle interraction message"},
        {"interactor_cylinder_3D", 21, "bad cylinder interraction message"},
        {"interactor_ambient_3D", 17, "bad ambient interraction message"},
    };
    for (const Kind& k : kinds) {
        // No atoms, one too few and one too many: the count has to match exactly, and extra atoms
        // are refused and not ignored.
        for (int count : {0, k.count - 1, k.count + 1}) {
            Harness h;
            // A mass where every well-formed message with these atoms would act.
            Box b = moving_mass(h, {0.5f, 0.5f, -0.5f}, {0.25f, 0.25f, 0.25f});
            // A copy, so it keeps the state from before the message, while the reference taken
            // later shows the live record.
            const t_body3D before = b.record<t_body3D>();
            std::vector<Value> atoms(static_cast<size_t>(count), Value(1.0f));
            b.send(k.message, atoms);
            // The whole console is compared, so a second line or a different wording fails.
            EXPECT_EQ(h.take_console(), std::vector<sprung::ConsoleLine>{error_line(k.text)})
                << k.message << " with " << count;
            const t_body3D& after = b.record<t_body3D>();
            EXPECT_EQ(effect_of(after), effect_of(before)) << k.message << " with " << count;
            EXPECT_EQ(seed_of(after), seed_of(before));
            EXPECT_TRUE(b.take().empty());
        }
    }
}

// Each term is rounded as it is added: two half-ulp terms on a force of 1
// are lost one by one, where their sum would show.
TEST(Body3D, EachTermRoundsAtItsStore) {
    // Half the gap between 1 and the next float. Adding it to 1 is a tie that rounds back to 1,
    // whereas two of them added together first would make the full gap and show.
    const float half_ulp = std::ldexp(1.0f, -24);
    Sphere sphere;
    sphere.FN = half_ulp;
    sphere.KN = half_ulp;
    Cylinder tube;
    tube.FN = half_ulp;
    tube.KN = half_ulp;
    Ambient field;
    field.F = {half_ulp, 0, 0};
    // With a last step of -1 on x, the damping adds plus half_ulp, so this message too brings two
    // half_ulp terms to the same component. The plane gets its second one from KN 2 x half_ulp at
    // depth 0.5.
    field.D = half_ulp;
    struct Sample {
        const char* message;
        std::vector<Value> atoms;
        V3 position, velocity, preload;
    } samples[] = {
        {"interactor_sphere_3D", sphere.atoms(), {0, 0, 2}, {0, 0, 0}, {0, 0, 1}},
        {"interactor_plane_3D", plane({0, 0, 1}, {0, 0, 0}, half_ulp, 2 * half_ulp, 0, 1, 0, 0), {0, 0, -0.5f},
         {0, 0, 0}, {0, 0, 1}},
        {"interactor_cylinder_3D", tube.atoms(), {2, 0, 0}, {0, 0, 0}, {1, 0, 0}},
        {"interactor_ambient_3D", field.atoms(), {0, 0, 0}, {-1, 0, 0}, {1, 0, 0}},
    };
    for (const Sample& s : samples) {
        Harness h;
        Box b = moving_mass(h, s.position, s.velocity);
        // The preload puts the component at 1 before the interaction arrives, which is where the
        // small terms get lost.
        b.send("force3D", {s.preload.x, s.preload.y, s.preload.z});
        b.send(s.message, s.atoms);
        EXPECT_EQ(effect_of(b.record<t_body3D>()), (Effect{s.preload, {0, 0, 0}})) << s.message;
    }
}

TEST(Body3D, InteractionsAccumulateWhileFrozen) {
    Harness h;
    Box b = h.make("body3D m 1 0 0 -0.5");
    b.send("off");
    // At depth 0.5 the stiffness of 2 gives a force of 1 per message, so the two messages leave 2
    // pending.
    const auto wall = plane({0, 0, 1}, {0, 0, 0}, 0, 2, 0, 1, 0, 0);
    b.send("interactor_plane_3D", wall);
    b.send("interactor_plane_3D", wall);
    b.bang();
    EXPECT_TRUE(b.take().empty());
    b.send("on");
    b.bang();
    // The bang while off used nothing up. The first step after "on" turns the force of 2 on mass 1
    // into a move of 2, from -0.5 to 1.5.
    EXPECT_EQ(b.record<t_body3D>().Z, 1.5f);
}

}  // namespace
