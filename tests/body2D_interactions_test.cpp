// body2D: what the circle, line, segment and ambient interactor messages add
// to a mass's forces and displacements, and the messages it refuses.
#include "harness.h"
#include "body2D/body2D.h"
#include "common/random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using sprung::ConsoleLine;
using namespace sprung::testing;

namespace {

// The part of the record that the interactions read.
struct MassState {
    // The old positions and the velocities are set independently, because some terms read X - Xold
    // and others read Vx. A case can make the two disagree to show which one a term uses.
    float X = 0, Y = 0, Xold = 0, Yold = 0, Vx = 0, Vy = 0;
};

// Old and current positions coincide and the velocity is 0, so damping adds nothing unless the
// circle's centre itself has moved.
MassState at_rest(float x, float y) { return {x, y, x, y, 0, 0}; }

struct Accumulators {
    float Fx = 0, Fy = 0, dX = 0, dY = 0;
    // The comparison is exact, without a tolerance, so expected values have to be rounded to float
    // just as the stored ones are. A result of -0 still equals 0.
    bool operator==(const Accumulators&) const = default;
};

// Lets a failed EXPECT_EQ print the four values by name.
std::ostream& operator<<(std::ostream& out, const Accumulators& a) {
    return out << "{Fx " << a.Fx << ", Fy " << a.Fy << ", dX " << a.dX << ", dY " << a.dY << "}";
}

// One mass in `state` with the accumulators `before`, given one message.
class Mass {
public:
    // The state is written straight into the object's record, past any message. The seed is only
    // read, after creation, so that a test can replay the draws the mass is about to make.
    explicit Mass(const MassState& state, const Accumulators& before = {})
        : box_(harness_.make("body2D")), record_(box_.record<t_body2D>()) {
        record_.X = state.X;
        record_.Y = state.Y;
        record_.Xold = state.Xold;
        record_.Yold = state.Yold;
        record_.Vx = state.Vx;
        record_.Vy = state.Vy;
        record_.Fx = before.Fx;
        record_.Fy = before.Fy;
        record_.dX = before.dX;
        record_.dY = before.dY;
        seed_ = record_.seed;
    }

    void send(const char* message, const std::vector<Value>& atoms) { box_.send(message, atoms); }

    Accumulators accumulators() const { return {record_.Fx, record_.Fy, record_.dX, record_.dY}; }
    uint32_t seed() const { return record_.seed; }
    uint32_t first_seed() const { return seed_; }
    std::vector<ConsoleLine> console() { return harness_.take_console(); }
    std::vector<Sent> sent() { return box_.take(); }
    const t_body2D& record() const { return record_; }

private:
    // The order of these members matters: the box is made from the harness and the reference
    // points into the box's record, so each needs the one before it. Destruction runs the other
    // way, with the harness last.
    Harness harness_;
    Box box_;
    t_body2D& record_;
    uint32_t seed_;
};

// The accumulators of a mass in `state` after one message; the message
// neither prints nor sends anything, and moves nothing.
Accumulators after(const MassState& state, const char* message, const std::vector<Value>& atoms) {
    // A new mass for each call starts with all accumulators at 0, so what is returned is exactly
    // what this one message added.
    Mass mass(state);
    mass.send(message, atoms);
    EXPECT_TRUE(mass.console().empty()) << message;
    EXPECT_TRUE(mass.sent().empty()) << message;
    EXPECT_EQ(mass.record().X, state.X);
    EXPECT_EQ(mass.record().Y, state.Y);
    EXPECT_EQ(mass.record().Xold, state.Xold);
    EXPECT_EQ(mass.record().Vx, state.Vx);
    return mass.accumulators();
}

// The gap between 1 and the next larger float, 2^-23. Adding less than half of it to 1 rounds back
// to 1, which the rounding tests below rely on.
const float kUlpOf1 = std::ldexp(1.0f, -23);

// By default every term is 0 and the ring around the origin reaches from 0 to 3, so a case shows
// the effect of just the terms it names. The previous centre defaults to the origin too, so a case
// that moves X or Y and uses D has to set it as well.
struct Circle {
    float X = 0, Y = 0, Rmin = 0, Rmax = 3, FN = 0, FT = 0, KN = 0, KT = 0, RN = 0, RT = 0, DN = 0,
          DT = 0, dRN = 0, dRT = 0, previousX = 0, previousY = 0, D = 0, G = 0, dN = 0, dT = 0;
    // The message is read by position, so this order is its layout of 20 atoms.
    std::vector<Value> atoms() const {
        return {X, Y, Rmin, Rmax, FN, FT, KN, KT, RN, RT, DN, DT, dRN, dRT, previousX, previousY, D, G, dN, dT};
    }
};

// Most cases put the mass at (2, 0), at distance 2 and depth 3 - 2 = 1 below Rmax: KN = 2 gives 2
// * 1 = 2, RN = 4 gives 4 / 2 = 2 and G = 4 gives 4 / 4 = 1. D works on the change of distance:
// with the previous centre at 0.5 the distance grows from 1.5 to 2, hence -0.5. Both radii are
// excluded. The centre case sets Rmin to -1 so that distance 0 passes the ring's bounds and the
// expected zero has to come from the centre itself, which has no direction.
TEST(Body2DCircle, Cases) {
    // The unit vector from the origin to (1, 1) has this value in both components. It is computed
    // as a double and rounded to float once, to match exactly.
    const double diagonal = 1 / std::sqrt(2.0);
    struct Case {
        const char* what;
        MassState mass;
        Circle circle;
        Accumulators added;
    } cases[] = {
        {"FN pushes away", at_rest(2, 0), {.FN = 1}, {.Fx = 1}},
        {"KN by the depth below Rmax", at_rest(2, 0), {.KN = 2}, {.Fx = 2}},
        {"FT along (0, -1)", at_rest(2, 0), {.FT = 1}, {.Fy = -1}},
        {"KT by the depth", at_rest(2, 0), {.KT = 3}, {.Fy = -3}},
        {"RN over the distance", at_rest(2, 0), {.RN = 4}, {.Fx = 2}},
        {"RT over the distance, against FT", at_rest(2, 0), {.RT = 4}, {.Fy = 2}},
        {"G over the squared distance", at_rest(2, 0), {.G = 4}, {.Fx = 1}},
        {"dN away from the centre", at_rest(2, 0), {.dN = 1}, {.dX = 1}},
        {"dT along (0, 1)", at_rest(2, 0), {.dT = 1}, {.dY = 1}},
        {"dRN over the distance", at_rest(2, 0), {.dRN = 4}, {.dX = 2}},
        {"dRT over the distance", at_rest(2, 0), {.dRT = 4}, {.dY = 2}},
        {"DN damps the normal velocity", {2, 0, -1, 0, 3, 0}, {.DN = 1}, {.Fx = -3}},
        {"DT damps the velocity along t", {2, 0, 2, -3, 0, 3}, {.DT = 1}, {.Fy = -3}},
        {"DN uses the stored velocity, not the positions", {2, 0, 0, 0, 0, 0}, {.DN = 1}, {}},
        {"D with the centre moving away", at_rest(2, 0), {.previousX = 0.5f, .D = 1}, {.Fx = -0.5f}},
        {"D with the mass moving away", {2, 0, 1.5f, 0, 0, 0}, {.D = 2}, {.Fx = -1}},
        {"D without change of distance", at_rest(2, 0), {.D = 1}, {}},
        {"mass above the centre: FN", at_rest(0, 2), {.FN = 1}, {.Fy = 1}},
        {"mass above the centre: FT along (1, 0)", at_rest(0, 2), {.FT = 1}, {.Fx = 1}},
        {"mass above the centre: dT along (-1, 0)", at_rest(0, 2), {.dT = 1}, {.dX = -1}},
        {"moved centre", at_rest(5, 5), {.X = 5, .Y = 3, .FN = 1}, {.Fy = 1}},
        {"diagonal", at_rest(1, 1), {.FN = 1},
         {.Fx = static_cast<float>(diagonal), .Fy = static_cast<float>(diagonal)}},
        {"every term at once", {2, 0, 1, 0, 1, 2},
         {.FN = 1, .FT = 1, .KN = 1, .KT = 1, .RN = 2, .RT = 2, .DN = 1, .DT = 1, .dRN = 2, .dRT = 2,
          .D = 1, .G = 4, .dN = 1, .dT = 1},
         // fN = 1 + 1 + 1 - 1 - 1 + 1 = 2; fT = 1 + 1 - 1 + 2 = 3
         {.Fx = 2, .Fy = -3, .dX = 2, .dY = 2}},
        {"at Rmax", at_rest(3, 0), {.FN = 1}, {}},
        {"at Rmin", at_rest(2, 0), {.Rmin = 2, .FN = 1}, {}},
        {"outside", at_rest(4, 0), {.FN = 1, .dN = 1}, {}},
        {"inside Rmin", at_rest(1, 0), {.Rmin = 1.5f, .FN = 1}, {}},
        {"Rmin above Rmax", at_rest(2, 0), {.Rmin = 3, .Rmax = 1, .FN = 1}, {}},
        {"Rmin equal to Rmax", at_rest(2, 0), {.Rmin = 2, .Rmax = 2, .FN = 1}, {}},
        {"at the centre nothing acts", {0, 0, 1, 1, 1, 1},
         {.Rmin = -1, .FN = 1, .FT = 1, .KN = 1, .KT = 1, .RN = 1, .RT = 1, .DN = 1, .DT = 1, .dRN = 1,
          .dRT = 1, .previousX = 3, .D = 1, .G = 1, .dN = 1, .dT = 1},
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(after(c.mass, "interactor_circle_2D", c.circle.atoms()), c.added) << c.what;
}

TEST(Body2DCircle, AddsToWhatIsThere) {
    // FN adds 1 to Fx, 1 + 1 = 2, and dT adds 1 to dY, 4 + 1 = 5; Fy and dX keep their 2 and 3.
    Mass mass(at_rest(2, 0), {1, 2, 3, 4});
    mass.send("interactor_circle_2D", Circle{.FN = 1, .dT = 1}.atoms());
    EXPECT_EQ(mass.accumulators(), (Accumulators{2, 2, 3, 5}));
}

// Steps 8 and 11 both add to dX, each rounding: two additions of 0.4 of a
// step of 1 leave 1, where their sum 0.8 would round up.
TEST(Body2DCircle, DisplacementRoundsAtEachStore) {
    Mass mass(at_rest(2, 0), {.dX = 1});
    const float part = 0.4f * kUlpOf1;
    // dRN is divided by the distance 2, so 2 * part adds one part, the same as dN.
    mass.send("interactor_circle_2D", Circle{.dRN = 2 * part, .dN = part}.atoms());
    EXPECT_EQ(mass.accumulators().dX, 1.0f);
}

// The default line runs along y = 0 from x = -1 to x = 1, and its right side is below it. A mass
// at (0, -0.5) is thus halfway into a strip of depth 1.
struct Line {
    float X1 = -1, Y1 = 0, X2 = 1, Y2 = 0, Pmax = 1, FN = 0, FT = 0, KN = 0, DN = 0, DT = 0, dN = 0, dT = 0;
    std::vector<Value> atoms() const { return {X1, Y1, X2, Y2, Pmax, FN, FT, KN, DN, DT, dN, dT}; }
};

// Both edges of the strip are excluded: depth 0.5 acts, depths 0 and 1 do not. KN counts the depth
// from the line, not from the far edge; the two agree at 0.5 of 1, and the deeper strip tells them
// apart, since 1.5 of 2 gives 1.5 and not 0.5. Exchanging the points turns the strip to the other
// side and reverses the tangent.
TEST(Body2DLine, LineAndSegmentCases) {
    const double diagonal = 1 / std::sqrt(2.0);
    struct Case {
        const char* what;
        MassState mass;
        Line line;
        Accumulators by_line;
        // False where the mass is level with an end of the segment or beyond it: the line still
        // acts there, the segment does not. Where the line adds nothing the value makes no
        // difference.
        bool segment_acts;
    } cases[] = {
        {"FN inside the strip", at_rest(0, -0.5f), {.FN = 1}, {.Fy = 1}, true},
        {"wrong side", at_rest(0, 0.5f), {.FN = 1}, {}, true},
        {"on the line", at_rest(0, 0), {.FN = 1}, {}, true},
        {"at full depth", at_rest(0, -1), {.FN = 1}, {}, true},
        {"below the strip", at_rest(0, -2), {.FN = 1}, {}, true},
        {"beyond P2", at_rest(5, -0.5f), {.FN = 1}, {.Fy = 1}, false},
        {"beyond P1", at_rest(-5, -0.5f), {.FN = 1}, {.Fy = 1}, false},
        {"at P2's end", at_rest(1, -0.5f), {.FN = 1}, {.Fy = 1}, false},
        {"at P1's end", at_rest(-1, -0.5f), {.FN = 1}, {.Fy = 1}, false},
        {"KN by the depth", at_rest(0, -0.5f), {.KN = 2}, {.Fy = 1}, true},
        {"FT from P2 towards P1", at_rest(0, -0.5f), {.FT = 1}, {.Fx = -1}, true},
        {"dT from P2 towards P1", at_rest(0, -0.5f), {.dT = 1}, {.dX = -1}, true},
        {"dN towards the line", at_rest(0, -0.5f), {.dN = 1}, {.dY = 1}, true},
        {"DT damps the velocity along the line", {0, -0.5f, -2, -0.5f, 2, 0}, {.DT = 1}, {.Fx = -2}, true},
        {"DN damps the normal velocity", {0, -0.5f, 0, 2.5f, 0, -3}, {.DN = 1}, {.Fy = 3}, true},
        {"points exchanged: the other side", at_rest(0, 0.5f), {.X1 = 1, .X2 = -1, .FN = 1, .dT = 1},
         {.Fy = -1, .dX = 1}, true},
        {"points exchanged: not below", at_rest(0, -0.5f), {.X1 = 1, .X2 = -1, .FN = 1}, {}, true},
        {"equal points", at_rest(0, -0.5f), {.X1 = 1, .FN = 1}, {}, true},
        {"Pmax 0", at_rest(0, -0.5f), {.Pmax = 0, .FN = 1}, {}, true},
        {"Pmax below 0", at_rest(0, -0.5f), {.Pmax = -1, .FN = 1}, {}, true},
        {"deeper strip", at_rest(0, -1.5f), {.Pmax = 2, .KN = 1}, {.Fy = 1.5f}, true},
        {"diagonal", at_rest(1, 0), {.X1 = 0, .Y1 = 0, .X2 = 1, .Y2 = 1, .FN = 1},
         {.Fx = static_cast<float>(-diagonal), .Fy = static_cast<float>(diagonal)}, true},
        {"every term at once", {0, -0.5f, -1, 0.5f, 1, -1},
         {.FN = 1, .FT = 1, .KN = 2, .DN = 1, .DT = 1, .dN = 1, .dT = 1},
         // Fx: -FT - DT·vt = -1 - 1; Fy: FN + KN·0.5 - DN·vn = 1 + 1 + 1
         {.Fx = -2, .Fy = 3, .dX = -1, .dY = 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(after(c.mass, "interactor_line_2D", c.line.atoms()), c.by_line) << c.what;
        // Within its ends the segment has to give the very same result as the line, so one
        // expected value serves both messages.
        const Accumulators by_segment = c.segment_acts ? c.by_line : Accumulators{};
        EXPECT_EQ(after(c.mass, "interactor_segment_2D", c.line.atoms()), by_segment) << c.what;
    }
}

// The seven lines each round at their store: Fy gets 0.4 of a step of 1
// twice, from FN and from KN, and stays 1.
TEST(Body2DLine, ForceRoundsAtEachStore) {
    for (const char* message : {"interactor_line_2D", "interactor_segment_2D"}) {
        Mass mass(at_rest(0, -0.5f), {.Fy = 1});
        const float part = 0.4f * kUlpOf1;
        // KN is multiplied by the depth 0.5, so 2 * part adds one part, the same as FN.
        mass.send(message, Line{.FN = part, .KN = 2 * part}.atoms());
        EXPECT_EQ(mass.accumulators().Fy, 1.0f) << message;
    }
}

struct Field {
    // The default box is wide enough to hold the masses used here, so a case sets bounds only when
    // it tests them. The reserved atom fills the sixth place and has no effect on the result, as
    // the case that sets it to 7 shows.
    float FX = 0, FY = 0, RndFX = 0, RndFY = 0, D = 0, reserved = 0, Xmin = -100000, Xmax = 100000,
          Ymin = -100000, Ymax = 100000, dX = 0, dY = 0;
    std::vector<Value> atoms() const {
        return {FX, FY, RndFX, RndFY, D, reserved, Xmin, Xmax, Ymin, Ymax, dX, dY};
    }
};

// Drag comes from the positions: a move from 0 to 1 with D = 0.5 gives -0.5, while a stored
// velocity of 5 without a move gives nothing. The box excludes its own edges, and a box with Xmin
// above Xmax contains no position.
TEST(Body2DAmbient, Cases) {
    struct Case {
        const char* what;
        MassState mass;
        Field field;
        Accumulators added;
        // Whether the message uses up random numbers. Inside the box it takes two even when RndFX
        // and RndFY are 0; outside it takes none.
        bool draws;
    } cases[] = {
        {"constant force", at_rest(0, 0), {.FX = 1, .FY = 2}, {.Fx = 1, .Fy = 2}, true},
        {"displacement", at_rest(0, 0), {.dX = 1, .dY = -2}, {.dX = 1, .dY = -2}, true},
        {"drag from the positions", {1, 0, 0, 0, 0, 0}, {.D = 0.5f}, {.Fx = -0.5f}, true},
        {"drag ignores the stored velocity", {1, 1, 1, 1, 5, 5}, {.D = 0.5f}, {}, true},
        {"reserved atom", at_rest(0, 0), {.FX = 1, .reserved = 7}, {.Fx = 1}, true},
        {"inside a small box", at_rest(0.5f, 0.5f), {.FX = 1, .Xmin = 0, .Xmax = 1, .Ymin = 0, .Ymax = 1},
         {.Fx = 1}, true},
        {"on Xmin", at_rest(0, 0), {.FX = 1, .Xmin = 0}, {}, false},
        {"on Xmax", at_rest(0, 0), {.FX = 1, .Xmax = 0}, {}, false},
        {"on Ymin", at_rest(0, 0), {.FX = 1, .Ymin = 0}, {}, false},
        {"on Ymax", at_rest(0, 0), {.FX = 1, .Ymax = 0}, {}, false},
        {"crossed box", at_rest(0, 0), {.FX = 1, .Xmin = 1, .Xmax = -1}, {}, false},
    };
    for (const Case& c : cases) {
        Mass mass(c.mass);
        mass.send("interactor_ambient_2D", c.field.atoms());
        EXPECT_EQ(mass.accumulators(), c.added) << c.what;
        uint32_t expected_seed = mass.first_seed();
        if (c.draws) {
            // Only the advance of the seed matters here, so the numbers drawn are dropped.
            sprung::draw_uniform(expected_seed);
            sprung::draw_uniform(expected_seed);
        }
        EXPECT_EQ(mass.seed(), expected_seed) << c.what;
        EXPECT_TRUE(mass.console().empty()) << c.what;
        EXPECT_TRUE(mass.sent().empty()) << c.what;
    }
}

// The first two cases each switch off one axis, which shows that the other still gets its own
// draw: with RndFX = 0, Fy uses the second number and not the first.
TEST(Body2DAmbient, RandomForceFromTwoDrawsXFirst) {
    struct Case {
        float RndFX, RndFY;
    } cases[] = {{10, 0}, {0, 10}, {1, -3}};
    for (const Case& c : cases) {
        Mass mass(at_rest(0, 0));
        // A copy, advanced alongside the mass's own seed to predict its two draws.
        uint32_t seed = mass.first_seed();
        const double r1 = sprung::draw_uniform(seed);
        const double r2 = sprung::draw_uniform(seed);
        mass.send("interactor_ambient_2D", Field{.RndFX = c.RndFX, .RndFY = c.RndFY}.atoms());
        EXPECT_EQ(mass.accumulators(),
                  (Accumulators{.Fx = static_cast<float>(c.RndFX * r1), .Fy = static_cast<float>(c.RndFY * r2)}))
            << c.RndFX << " " << c.RndFY;
        // Equal seeds mean that the message drew exactly twice.
        EXPECT_EQ(mass.seed(), seed);
    }
}

// The first mass after loading draws the same numbers in every run.
TEST(Body2DAmbient, SameDrawsInEveryRun) {
    std::vector<float> runs[2];
    for (std::vector<float>& forces : runs) {
        // The harness is new in each run as well, which makes this mass the first one after
        // loading both times.
        Mass mass(at_rest(0, 0));
        for (int i = 0; i < 3; ++i) {
            mass.send("interactor_ambient_2D", Field{.RndFX = 1, .RndFY = 1}.atoms());
            // Nothing clears the forces between messages, so from the second message on these are
            // running sums; a single differing draw would still set the runs apart.
            forces.push_back(mass.accumulators().Fx);
            forces.push_back(mass.accumulators().Fy);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Both scales are 1, so equal values would mean that the two axes share one draw.
    EXPECT_NE(runs[0][0], runs[0][1]);
}

// FX, drag and the random force each round at their store.
TEST(Body2DAmbient, ForceRoundsAtEachStore) {
    Mass mass({1, 0, 0, 0, 0, 0}, {.Fx = 1});
    const float part = 0.4f * kUlpOf1;
    // The mass has moved by 1, so drag with D = -part adds +part. Two additions of 0.4 of a step
    // leave 1, where their sum of 0.8 would round up.
    mass.send("interactor_ambient_2D", Field{.FX = part, .D = -part}.atoms());
    EXPECT_EQ(mass.accumulators().Fx, 1.0f);
}

// An int atom counts by its value, a symbol as 0.
TEST(Body2DInteractions, AtomsOfOtherTypes) {
    // Atom 0 is FX, atom 1 FY and atom 10 dX.
    std::vector<Value> atoms = Field{}.atoms();
    atoms[0] = 3;
    atoms[1] = "up";
    atoms[10] = 2;
    EXPECT_EQ(after(at_rest(0, 0), "interactor_ambient_2D", atoms), (Accumulators{.Fx = 3, .dX = 2}));
    std::vector<Value> line = Line{.FN = 1}.atoms();
    line[0] = "left";  // P1 at (0, 0)
    // Atom 5 is FN, so the int 2 replaces the force 1.
    line[5] = 2;
    EXPECT_EQ(after(at_rest(0.5f, -0.5f), "interactor_segment_2D", line), (Accumulators{.Fy = 2}));
    // With the default X1 = -1 this mass would be level with the segment. That nothing acts shows
    // that the symbol was read as 0, which leaves the mass beyond P1.
    EXPECT_EQ(after(at_rest(-0.5f, -0.5f), "interactor_segment_2D", line), (Accumulators{}));
}

// Counts just below and above the right one are tried, 20 for the circle and 12 for the others,
// and the line message is also given the circle's count. The error texts are compared letter by
// letter, so their wording and spelling must stay as the object prints them.
TEST(Body2DInteractions, WrongAtomCountsAreRefused) {
    struct Case {
        const char* message;
        size_t count;
        const char* text;
    } cases[] = {
        {"interactor_circle_2D", 19, "bad interact_2D_circle message"},
        {"interactor_circle_2D", 21, "bad interact_2D_circle message"},
        {"interactor_circle_2D", 0, "bad interact_2D_circle message"},
        {"interactor_line_2D", 11, "bad interact_2D_line message"},
        {"interactor_line_2D", 13, "bad interact_2D_line message"},
        {"interactor_line_2D", 20, "bad interact_2D_line message"},
        {"interactor_segment_2D", 11, "bad interact_2D_segment message"},
        {"interactor_segment_2D", 13, "bad interact_2D_segment message"},
        {"interactor_ambient_2D", 11, "bad ambient interraction message"},
        {"interactor_ambient_2D", 13, "bad ambient interraction message"},
        {"interactor_ambient_2D", 0, "bad ambient interraction message"},
    };
    // Values other than 0 make it visible if a refused message clears the accumulators instead of
    // leaving them alone.
    const Accumulators before{1, 2, 3, 4};
    for (const Case& c : cases) {
        // Atoms that would act if the count were right: every force term 1,
        // box and rings around the mass.
        std::vector<Value> atoms(c.count, Value(1.0f));
        for (size_t i = 0; i < c.count; ++i)
            if (i % 2 == 0) atoms[i] = Value(-1.0f);
        Mass mass(at_rest(0.25f, -0.25f), before);
        mass.send(c.message, atoms);
        EXPECT_EQ(mass.console(), std::vector<ConsoleLine>{error_line(c.text)}) << c.message << " " << c.count;
        EXPECT_EQ(mass.accumulators(), before) << c.message << " " << c.count;
        // A refused message must not draw either, or it would shift the random forces of later
        // ones.
        EXPECT_EQ(mass.seed(), mass.first_seed()) << c.message << " " << c.count;
        EXPECT_TRUE(mass.sent().empty());
    }
}

}  // namespace
