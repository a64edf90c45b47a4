// What an embedding program reads of a running network without watching
// every send: the masses' states, a box's latest output per outlet, messages
// sent to names, and the console.
#include "runner_support.h"

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

// The last position and velocity each mass sent, by box, as the trace
// writes them (single precision).
struct LastSends {
    // Keyed by box index. A box that has sent nothing yet has no entry, and each new send
    // overwrites the one before.
    std::map<std::size_t, std::vector<float>> position, velocity;
};

// The observer holds references to both arguments, so `last` must outlive every send the runner
// still makes.
void keep_last_sends(Runner& runner, LastSends& last) {
    runner.observe_sends([&runner, &last](const BoxSend& send) {
        std::string_view name = runner.boxes()[send.box].class_name();
        if (name != "mass" && name != "body2D" && name != "body3D") return;
        std::vector<float> values;
        // A float send carries its value in `number` rather than in its atoms, so both sources go
        // into one vector.
        if (send.kind == SendEvent::Kind::float_number) values.push_back(static_cast<float>(send.number));
        for (const t_atom& atom : send.atoms) values.push_back(static_cast<float>(atom_getfloat(&atom)));
        std::string_view message = send.message->s_name;
        // A `mass` is told apart by outlet, 0 for position and 2 for velocity, while the bodies
        // are told apart by the start of the message name.
        if (name == "mass" ? send.outlet == 0 : message.starts_with("position")) last.position[send.box] = values;
        if (name == "mass" ? send.outlet == 2 : message.starts_with("velocity")) {
            // A body2D velocity arrives as x, y and length. Dropping the third leaves the two
            // components that the states hold.
            if (name != "mass") values.pop_back();  // the length
            last.velocity[send.box] = values;
        }
    });
}

// A mass with no recorded send is passed over silently, so the caller has to check separately that
// enough masses were recorded.
void expect_masses_as_sent(const MassStates& states, const LastSends& last, long step) {
    auto check = [&](const std::vector<std::uint32_t>& boxes, const std::vector<float>& positions,
                     const std::vector<float>& velocities, std::size_t dims) {
        // The arrays are flat, with `dims` values per box: in two dimensions, box entry 3 owns
        // elements 6 and 7. A failed assertion here leaves only the lambda, so the other
        // dimensions are still checked.
        ASSERT_EQ(positions.size(), dims * boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (auto p = last.position.find(boxes[i]); p != last.position.end())
                EXPECT_EQ(std::vector<float>(positions.begin() + dims * i, positions.begin() + dims * (i + 1)), p->second)
                    << "position of box " << boxes[i] << " at step " << step;
            if (auto v = last.velocity.find(boxes[i]); v != last.velocity.end())
                EXPECT_EQ(std::vector<float>(velocities.begin() + dims * i, velocities.begin() + dims * (i + 1)), v->second)
                    << "velocity of box " << boxes[i] << " at step " << step;
        }
    };
    check(states.boxes1, states.positions1, states.velocities1, 1);
    check(states.boxes2, states.positions2, states.velocities2, 2);
    check(states.boxes3, states.positions3, states.velocities3, 3);
}

}  // namespace

// Each example holds masses of one kind: the string `mass`, the cloth body2D,
// the ball body3D.
TEST(RunnerEmbedding, MassStatesAreWhatEachMassLastSent) {
    // `kind` is the number of dimensions and `count` the number of masses in the patch.
    for (auto [file, kind, count] : {std::tuple{"string.maxpat", 1, 12}, {"cloth.maxpat", 2, 30}, {"ball.maxpat", 3, 4}}) {
        SCOPED_TRACE(file);
        RunnerOptions options;
        options.plugin_dirs = default_plugin_dirs();
        options.console = [](const ConsoleLine&) {};
        Runner runner(example(file), options);
        LastSends last;
        // Observing starts before the load so that positions sent while loading are recorded too.
        keep_last_sends(runner, last);
        runner.load();
        // One object serves all 300 steps. The counts below hold only if each read replaces the
        // previous contents instead of appending to them.
        MassStates states;
        for (long step = 1; step <= 300; ++step) {
            runner.step();
            runner.read_masses(states);
            expect_masses_as_sent(states, last, step);
        }
        // Indexed by dimension minus one. The matching entry and the total both equalling `count`
        // means the other two kinds are empty.
        const std::size_t found[] = {states.boxes1.size(), states.boxes2.size(), states.boxes3.size()};
        EXPECT_EQ(found[kind - 1], static_cast<std::size_t>(count));
        EXPECT_EQ(found[0] + found[1] + found[2], static_cast<std::size_t>(count));
        EXPECT_EQ(last.velocity.size(), static_cast<std::size_t>(count));  // every velocity was compared
    }
}

// What a mass keeps is what it sent, atom for atom, on every outlet kept.
TEST(RunnerEmbedding, KeptOutputsOfMassesReadAsTheirLatestSends) {
    for (const char* file : {"string.maxpat", "cloth.maxpat", "ball.maxpat"}) {
        SCOPED_TRACE(file);
        RunnerOptions options;
        options.plugin_dirs = default_plugin_dirs();
        options.console = [](const ConsoleLine&) {};
        Runner runner(example(file), options);
        runner.load();
        // `sent` points at the runner's own record, which follows later sends, so each pair is
        // looked up once and reread after every step.
        struct Pair {
            KeptOutput kept;
            const LatestOutput* sent;
        };
        std::vector<Pair> pairs;
        // Asking for the latest output is what starts the watching, so all pairs are gathered
        // before the first step.
        for (std::size_t box = 0; box < runner.boxes().size(); ++box)
            for (int outlet = 0; outlet < outlet_count(runner.boxes()[box].object()); ++outlet)
                if (auto kept = runner.kept_output(box, outlet)) pairs.push_back({*kept, &runner.latest_output(box, outlet)});
        // Without this, a runner that kept nothing would pass the loop below without comparing a
        // value.
        EXPECT_FALSE(pairs.empty());
        for (long step = 1; step <= 100; ++step) {
            runner.step();
            for (const Pair& pair : pairs) {
                // With an atom count of 0, indices 0 and 1 are still compared; with 3, indices 0
                // to 3 are.
                const int atoms = std::max<int>(1, pair.kept.atoms);
                for (int atom = 0; atom <= atoms; ++atom)  // one past the last too
                    ASSERT_EQ(pair.kept.value(atom), static_cast<float>(pair.sent->value(atom))) << "step " << step;
            }
        }
    }
    PatchText patch;
    patch.object("obj-1", "mass m 1 0").object("obj-2", "+ 1");
    auto runner = load(patch);
    EXPECT_FALSE(runner->kept_output(0, 1));  // a mass's force is not kept
    EXPECT_FALSE(runner->kept_output(1, 0));
    // There is no box 2. Here that gives an empty result, whereas `latest_output` throws.
    EXPECT_FALSE(runner->kept_output(2, 0));
}

TEST(RunnerEmbedding, LatestOutputIsWhatTheBoxLastSentOnThatOutletOnceWatched) {
    PatchText patch;
    patch.object("obj-1", "t b f l").object("obj-2", "+ 1");
    // Only the float outlet feeds the sum, so each input reaches `+ 1` once.
    patch.cord("obj-1", 1, "obj-2", 0);
    auto runner = load(patch);
    runner->load();
    runner->send_float(0, 4.5);  // before anyone asked: not known
    // These references stay in use to the end of the test and show later sends without being
    // fetched again.
    const LatestOutput& bang = runner->latest_output(0, 0);
    const LatestOutput& number = runner->latest_output(0, 1);
    const LatestOutput& list = runner->latest_output(0, 2);
    EXPECT_FALSE(number.sent());
    // The float outlet passes on just the first item, 2.5, while the list outlet passes both.
    runner->send_text(0, "2.5 7");
    runner->step();
    EXPECT_TRUE(bang.sent());
    EXPECT_EQ(bang.message, gensym("bang"));
    EXPECT_EQ(number.kind, SendEvent::Kind::float_number);
    EXPECT_EQ(number.value(), 2.5);
    // The send came before the call to `step()`, and the record keeps the step it was sent in.
    EXPECT_EQ(number.step, 0);
    EXPECT_EQ(list.message, gensym("list"));
    EXPECT_EQ(list.value(1), 7);
    EXPECT_EQ(list.value(2), 0);  // no such atom
    // A box watched later starts unknown as well, and follows from then on.
    const LatestOutput& sum = runner->latest_output(1);
    // The adder already received 2.5 above, but nobody was watching it then.
    EXPECT_FALSE(sum.sent());
    runner->send_float(0, 1);
    EXPECT_EQ(sum.value(), 2);
    EXPECT_EQ(number.value(), 1);
    // The adder has a single outlet, and the patch ends at box 1, so both lookups are out of
    // range.
    EXPECT_THROW(runner->latest_output(1, 1), std::out_of_range);
    EXPECT_THROW(runner->latest_output(2), std::out_of_range);
}

TEST(RunnerEmbedding, ReceiveHearsEveryMessageSentToTheNameAfterItsReceiveBoxes) {
    PatchText patch;
    patch.object("obj-1", "receive here").object("obj-2", "print heard").object("obj-3", "send here");
    patch.box("obj-4", "message", "; here tick 3");
    patch.cord("obj-1", 0, "obj-2", 0);
    auto runner = load(patch);
    // The console and the receiver append to the same vector, which is what makes their relative
    // order testable.
    std::vector<std::string> heard;
    runner->on_console([&](const ConsoleLine& line) { heard.push_back(line.text); });
    runner->receive("here", [&](const NamedMessage& m) {
        std::string text = std::string(m.name->s_name) + " " + m.message->s_name;
        for (const t_atom& atom : m.atoms) text += " " + atom_text(atom);
        heard.push_back(text);
    });
    runner->load();
    runner->send_float(2, 1.5);
    runner->send_bang(3);
    // The result tells whether anything listens to the name, so `nobody` gives false.
    EXPECT_TRUE(runner->send_to("here", "1 2 3"));
    EXPECT_TRUE(runner->send_to("here", "bang"));
    EXPECT_FALSE(runner->send_to("nobody", "bang"));
    // Each message appears twice, first printed through the receive box and then from the
    // callback. The callback also shows the selectors `float` and `list`, which print leaves out.
    EXPECT_EQ(heard, (std::vector<std::string>{"heard: 1.5", "here float 1.5", "heard: tick 3", "here tick 3",
                                                "heard: 1 2 3", "here list 1 2 3", "heard: bang", "here bang"}));
}

// A text is sent as a message box would send it.
TEST(RunnerEmbedding, SendTextSendsWhatAMessageBoxWithThatTextSends) {
    PatchText patch;
    patch.object("obj-1", "print got");
    auto runner = load(patch);
    std::vector<std::string> lines;
    runner->on_console([&](const ConsoleLine& line) { lines.push_back(line.text); });
    // Text starting with a number goes out as a number or a list, and text starting with a word
    // uses that word as the message name.
    for (const char* text : {"", "bang", "0.5", "3", "1 2 3", "dX 0.5", "set \"a b\""}) runner->send_text(0, text);
    EXPECT_EQ(lines, (std::vector<std::string>{"got: bang", "got: bang", "got: 0.5", "got: 3", "got: 1 2 3",
                                               "got: dX 0.5", "got: set a b"}));
    EXPECT_THROW(runner->send_text(1, "bang"), std::out_of_range);
}
