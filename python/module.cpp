// sprung._sprung: the runner and the view for Python. The network runs with
// the interpreter's lock released; callbacks take it back for their call.
#include "sprung/run_view.h"
#include "sprung/runner.h"
#include "sprung/view.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <atomic>
#include <cmath>
#include <deque>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace py = pybind11;
using namespace py::literals;

namespace {

py::object patch_error;  // sprung.PatchError
py::object run_error;    // sprung.RunError

// A box by its id, or a `mass` by the name it is bound to ("m50").
std::size_t resolve_box(const sprung::Runner& runner, std::string_view name) {
    // Ids are tried first, so a box id wins over a mass of the same name. Among masses that share
    // a name, the first in the patch's box order is taken.
    if (std::ptrdiff_t box = runner.find_box(name); box >= 0) return static_cast<std::size_t>(box);
    const std::deque<sprung::PatchBox>& boxes = runner.boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].class_name() != "mass") continue;
        // Drops the class word and the spaces after it: "mass m50 1 0" leaves "m50 1 0", whose
        // first word is the name.
        std::string_view text = boxes[i].text().substr(sprung::first_word(boxes[i].text()).size());
        while (!text.empty() && sprung::is_word_space(text.front())) text.remove_prefix(1);
        if (sprung::first_word(text) == name) return i;
    }
    throw py::key_error(std::string(name) + ": the patch has no box with that id, nor a mass of that name");
}

// Converts Python items to atoms one for one. It reads Python objects and may raise, so it has to
// run while the interpreter's lock is held, before the network starts.
std::vector<t_atom> atoms_of(const py::handle& items) {
    std::vector<t_atom> atoms;
    for (const py::handle& item : items) {
        t_atom& atom = atoms.emplace_back();
        // The first matching type decides. True and False become 1 and 0, and a string stays a
        // symbol even if it spells a number. A numpy integer is no Python int, so it falls through
        // to the `__float__` case and is sent as a float.
        if (py::isinstance<py::bool_>(item) || py::isinstance<py::int_>(item)) atom_setlong(&atom, item.cast<long>());
        else if (py::isinstance<py::float_>(item)) atom_setfloat(&atom, item.cast<double>());
        else if (py::isinstance<py::str>(item)) atom_setsym(&atom, gensym(item.cast<std::string>().c_str()));
        else if (py::hasattr(item, "__float__")) atom_setfloat(&atom, item.cast<double>());  // numpy numbers
        else throw py::type_error("a message's items are numbers and strings, not " + std::string(py::str(item.get_type())));
    }
    return atoms;
}

// The reverse of atoms_of for what the network sends; an atom that is neither number nor symbol
// becomes None.
py::object atom_object(const t_atom& atom) {
    if (atom.a_type == A_FLOAT) return py::float_(atom_getfloat(&atom));
    if (atom.a_type == A_LONG) return py::int_(atom_getlong(&atom));
    if (atom.a_type == A_SYM) return py::str(atom_getsym(&atom)->s_name);
    return py::none();
}

// One loaded network as Python sees it. Whatever makes the network work goes through run(), which
// claims it for the calling thread, lets go of the interpreter's lock and afterwards raises any
// error that was kept. Callbacks come back in through call_back(), which takes the lock again.
// Arguments are converted to C++ values before the lock is released, and results to Python objects
// after it is back.
class Run {
public:
    Run(const std::string& source, bool is_text, const std::vector<std::filesystem::path>& plugins, uint32_t seed,
        std::uint64_t max_messages) {
        sprung::RunnerOptions options;
        options.plugin_dirs = sprung::default_plugin_dirs(plugins);
        options.seed = seed;
        options.max_messages = max_messages;
        // Lines said while loading go where lines go later.
        options.console = [this](const sprung::ConsoleLine& line) { say(line); };
        // The lock is released in an inner scope, so it is held again by the time the catch below
        // sets a Python error. Console lines meanwhile reach say(), where printer_ is still None,
        // so they go to Python's standard streams.
        try {
            py::gil_scoped_release unlocked;
            if (is_text) runner_ = sprung::Runner::from_text(source, "<patch text>", options);
            else runner_ = std::make_unique<sprung::Runner>(std::filesystem::path(source), options);
        } catch (const sprung::PatchError& e) {
            PyErr_SetString(patch_error.ptr(), e.what());
            throw py::error_already_set();
        }
        // A console write that raised during loading surfaces here, since call_back only keeps the
        // error.
        raise_callback_error();
    }
    ~Run() {
        // Callbacks may still be called while the objects are destroyed.
        closing_ = true;
    }

    void load() { run([&] { runner_->load(); }); }

    // Zero steps do nothing. The loop checks between steps, so a callback that raises during the
    // third of 1000 steps ends the run once that step is finished, and run() then raises the
    // error.
    void step(long steps) {
        if (steps < 0) throw py::value_error("steps: a count from 0");
        run([&] {
            for (long i = 0; i < steps && !stopped(); ++i) runner_->step();
        });
    }

    void run_for(double milliseconds, bool realtime) {
        // The negated comparison also refuses NaN, which would pass a plain test for less than 0.
        if (!(milliseconds >= 0) || !std::isfinite(milliseconds)) throw py::value_error("a time from 0 ms, finite");
        run([&] { runner_->run_for(milliseconds, realtime); });
    }

    void send(const py::object& box, const py::object& message, int inlet) {
        const std::size_t index = box_index(box);
        // Inlet 0 is accepted even for a box that reports no inlets; otherwise the number has to
        // be below the box's count.
        if (inlet < 0 || inlet >= std::max(1, sprung::inlet_count(runner_->boxes()[index].object())))
            throw py::index_error("inlet " + std::to_string(inlet) + ": " + std::string(runner_->boxes()[index].class_name()) +
                                  " has " + std::to_string(sprung::inlet_count(runner_->boxes()[index].object())) +
                                  " inlets, counted from 0");
        // Strings have to be tested before sequences: a Python str is a sequence too, and would
        // otherwise be sent letter by letter.
        if (py::isinstance<py::str>(message)) {
            const std::string text = message.cast<std::string>();
            return run([&] { runner_->send_text(index, text, inlet); });
        }
        // A lone number is wrapped in a tuple so that atoms_of can treat both forms alike.
        const std::vector<t_atom> items = py::isinstance<py::sequence>(message) ? atoms_of(message) : atoms_of(py::make_tuple(message));
        run([&] {
            runner_->send_items(index, items, inlet);
            runner_->kernel().advance_to(runner_->time());
        });
    }

    bool send_to(const std::string& name, const py::object& message) {
        bool reached = false;
        if (py::isinstance<py::str>(message)) {
            const std::string text = message.cast<std::string>();
            run([&] { reached = runner_->send_to(name, text); });
            return reached;
        }
        std::vector<t_atom> items = py::isinstance<py::sequence>(message) ? atoms_of(message) : atoms_of(py::make_tuple(message));
        // Without a leading string the items choose the message: [] is "bang", [3] is "int", [0.5]
        // is "float" and [1, 2] is "list".
        std::string selector = items.empty() ? "bang" : items.size() > 1 ? "list" : items[0].a_type == A_LONG ? "int" : "float";
        // A leading string replaces that choice and leaves the items, so ["dX", 0.5] sends dX with
        // the one atom 0.5.
        if (!items.empty() && items[0].a_type == A_SYM) {
            selector = atom_getsym(&items[0])->s_name;
            items.erase(items.begin());
        }
        run([&] {
            reached = runner_->send_to(name, selector, items);
            runner_->kernel().advance_to(runner_->time());
        });
        return reached;
    }

    void on_receive(const std::string& name, py::function callback) {
        check_thread();
        // The receiver below keeps a pointer to this element. Adding to the end of a deque leaves
        // its other elements in place, whereas a growing vector would move them and leave earlier
        // pointers dangling.
        callbacks_.push_back(std::move(callback));
        const py::object* kept = &callbacks_.back();
        // The atoms become Python objects inside call_back, because building them needs the lock
        // that the running network has given up.
        runner_->receive(name, [this, kept](const sprung::NamedMessage& message) {
            call_back([&] {
                py::list atoms;
                for (const t_atom& atom : message.atoms) atoms.append(atom_object(atom));
                (*kept)(py::str(message.message->s_name), atoms);
            });
        });
    }

    void on_print(py::object callback, bool details) {
        printer_ = std::move(callback);
        print_details_ = details;
    }

    py::object latest(const py::object& box, int outlet, int atom) {
        check_thread();
        // An index or name that fits no box raises in box_index before the output is looked up.
        const sprung::LatestOutput& out = runner_->latest_output(box_index(box), outlet);
        if (!out.sent()) return py::none();
        // A given atom comes back as a float whatever was sent. With the default of -1, a number
        // keeps its kind and any other message becomes a pair of its name and atoms.
        if (atom >= 0) return py::float_(out.value(atom));
        if (out.kind == sprung::SendEvent::Kind::float_number) return py::float_(out.number);
        if (out.kind == sprung::SendEvent::Kind::int_number) return py::int_(static_cast<long>(out.number));
        py::list atoms;
        for (const t_atom& a : out.atoms) atoms.append(atom_object(a));
        return py::make_tuple(py::str(out.message->s_name), atoms);
    }

    py::dict masses(bool velocities) {
        check_thread();
        runner_->read_masses(states_);
        // The ids are built at the first call and reused, which relies on the boxes listed in
        // states_ staying the same. Even a patch without masses stores three tuples, possibly
        // empty, so this runs once and the indexing below holds.
        if (ids_.empty()) {
            for (const auto* boxes : {&states_.boxes1, &states_.boxes2, &states_.boxes3}) {
                py::list ids;
                for (std::uint32_t box : *boxes) ids.append(py::str(std::string(runner_->boxes()[box].id())));
                ids_.push_back(py::tuple(ids));
            }
        }
        // Copies into a fresh array, so later steps do not change what the caller holds. One
        // coordinate gives the shape (n), more give (n, dims) with each body's coordinates side by
        // side.
        auto array = [](const std::vector<float>& values, std::size_t count, std::size_t dims) {
            std::vector<py::ssize_t> shape = {static_cast<py::ssize_t>(count)};
            if (dims > 1) shape.push_back(static_cast<py::ssize_t>(dims));
            py::array_t<float> out(shape);
            std::copy(values.begin(), values.end(), out.mutable_data());
            return out;
        };
        // Only pointers are chosen here; both sets were already read into states_.
        const MassArrays which = velocities ? MassArrays{&states_.velocities1, &states_.velocities2, &states_.velocities3}
                                            : MassArrays{&states_.positions1, &states_.positions2, &states_.positions3};
        py::dict out;
        out["mass"] = py::make_tuple(ids_[0], array(*which[0], states_.boxes1.size(), 1));
        out["body2D"] = py::make_tuple(ids_[1], array(*which[1], states_.boxes2.size(), 2));
        out["body3D"] = py::make_tuple(ids_[2], array(*which[2], states_.boxes3.size(), 3));
        return out;
    }

    py::array_t<float> record(long steps, const std::vector<std::string>& samples, long every) {
        check_thread();
        if (steps < 0) throw py::value_error("steps: a count from 0");
        if (every < 1) throw py::value_error("every: a count of steps from 1");
        // A mass's outlet is read from its record; another box's is watched.
        struct Source {
            // Null when `kept` is set; the loop below tests `kept` first and follows this pointer
            // only without it.
            const sprung::LatestOutput* output;
            std::optional<sprung::KeptOutput> kept;
            int atom;
        };
        std::vector<Source> sources;
        for (const std::string& text : samples) {
            sprung::view::SampleSource source;
            try {
                source = sprung::view::parse_sample_source(text);
            } catch (const std::invalid_argument& e) {
                throw py::value_error(e.what());
            }
            // An unknown box raises KeyError, malformed source text ValueError and an outlet out
            // of range IndexError, all before the first step is run.
            const std::size_t box = resolve_box(*runner_, source.box);
            try {
                if (auto kept = runner_->kept_output(box, source.outlet)) sources.push_back({nullptr, kept, source.atom});
                else sources.push_back({&runner_->latest_output(box, source.outlet), std::nullopt, source.atom});
            } catch (const std::out_of_range& e) {
                throw py::index_error(e.what());
            }
        }
        // Whole groups only: 10 steps with every 3 give 3 rows, and the tenth step still runs but
        // fills none.
        const long rows = steps / every;
        // Created while the lock is held; the loop then writes through the raw pointer and touches
        // no Python object. Stopping early leaves rows unfilled, but run() raises in that case, so
        // the array never reaches the caller.
        py::array_t<float> out({static_cast<py::ssize_t>(rows), static_cast<py::ssize_t>(sources.size())});
        float* values = out.mutable_data();
        // The value a source had at its last send that carried its atom, 0
        // before the first, as a sound file's samples are.
        std::vector<float> latest(sources.size(), 0);
        long done = 0;
        run([&] {
            for (long step = 1; step <= steps && !stopped(); ++step) {
                runner_->step();
                for (std::size_t i = 0; i < sources.size(); ++i) {
                    if (sources[i].kept) {
                        // Read after every step, not just the steps that fill a row.
                        latest[i] = sources[i].kept->value(sources[i].atom);
                        continue;
                    }
                    const sprung::LatestOutput& o = *sources[i].output;
                    const bool number = o.kind == sprung::SendEvent::Kind::float_number ||
                                        o.kind == sprung::SendEvent::Kind::int_number;
                    // A bare number has only atom 0. If the last message was too short, say two
                    // atoms when atom 2 is wanted, the earlier value is held.
                    if (o.sent() && (number ? sources[i].atom == 0 : static_cast<std::size_t>(sources[i].atom) < o.atoms.size()))
                        latest[i] = static_cast<float>(o.value(sources[i].atom));
                }
                // Steps count from 1, so every 3 stores the state after steps 3, 6 and 9.
                if (step % every == 0) {
                    std::copy(latest.begin(), latest.end(), values + done * static_cast<long>(sources.size()));
                    ++done;
                }
            }
        });
        return out;
    }

    long step_number() const { return runner_->step_number(); }
    double time() const { return runner_->time(); }
    bool failed() const { return runner_->failed(); }
    py::list boxes() const {
        py::list out;
        for (const sprung::PatchBox& box : runner_->boxes())
            out.append(py::make_tuple(std::string(box.id()), std::string(box.class_name()), std::string(box.text())));
        return out;
    }

private:
    using MassArrays = std::array<const std::vector<float>*, 3>;

    // An int is a position in the box list; a negative one is refused rather than counted from the
    // end as Python lists do. Anything else has to convert to a string, which is looked up as an
    // id or a mass's name.
    std::size_t box_index(const py::object& box) const {
        if (py::isinstance<py::int_>(box)) {
            const long index = box.cast<long>();
            if (index < 0 || static_cast<std::size_t>(index) >= runner_->boxes().size())
                throw py::index_error("box " + std::to_string(index) + ": the patch has " +
                                      std::to_string(runner_->boxes().size()) + " boxes");
            return static_cast<std::size_t>(index);
        }
        return resolve_box(*runner_, box.cast<std::string>());
    }

    // Needs no lock, so the step loops can ask it between steps while the network runs.
    bool stopped() const { return runner_->failed() || callback_error_; }

    // Runs `work` without the interpreter's lock, then raises what a
    // callback raised or why the run stopped.
    template <class Work>
    void run(Work work) {
        // A network that has failed stays stopped: later calls raise at once without doing any
        // work.
        if (runner_->failed()) raise_stopped();
        check_thread();
        // A callback of this run may run it again, on the same thread.
        const bool outermost = running_in_ == std::thread::id();
        // Only the outermost call sets and clears the claim. If a nested call from a callback
        // cleared it, another thread could enter while the outer run was still going.
        if (outermost) running_in_ = std::this_thread::get_id();
        try {
            // The inner scope takes the lock back before the claim is cleared and before errors
            // are raised, also when `work` throws.
            py::gil_scoped_release unlocked;
            work();
        } catch (...) {
            // Without this, a throwing run would leave the claim in place and shut out the other
            // threads from then on.
            if (outermost) running_in_ = std::thread::id();
            throw;
        }
        if (outermost) running_in_ = std::thread::id();
        // A callback's error goes first. If the network failed as well, the caller sees the
        // callback's exception now and RunError at the next call.
        raise_callback_error();
        if (runner_->failed()) raise_stopped();
    }

    // One thread at a time runs a network: another thread that calls while
    // it runs is refused rather than let into the objects' records. The
    // lock is held here, so the check and the claim cannot interleave.
    void check_thread() const {
        // A default id means that nothing is running. A callback runs on the claiming thread and
        // therefore passes.
        const std::thread::id in = running_in_;
        if (in != std::thread::id() && in != std::this_thread::get_id())
            throw std::runtime_error("the run is running in another thread: one thread at a time runs or reads it");
    }

    [[noreturn]] void raise_stopped() const {
        std::string why = runner_->message_bound_reached()
                              ? "it sent more messages in one step than max_messages allows"
                              : "a cord loop nested too deep (the console said where)";
        // Sets the Python error and then wraps it in a C++ exception, which pybind11 hands back to
        // Python; the lock has to be held for both.
        PyErr_SetString(run_error.ptr(), ("the run stopped at step " + std::to_string(runner_->step_number()) + ": " + why).c_str());
        throw py::error_already_set();
    }

    void raise_callback_error() {
        // The exchange empties the slot before rethrowing, so an error is raised once and the next
        // run starts without it.
        if (std::exception_ptr error = std::exchange(callback_error_, nullptr)) std::rethrow_exception(error);
    }

    // Calls into Python with the lock; what it raises is kept and raised
    // once the network has stopped, and no other callback runs until then.
    template <class Call>
    void call_back(Call call) {
        // Tested before taking the lock, which must not be requested from an interpreter that has
        // shut down.
        if (closing_ || !Py_IsInitialized()) return;
        py::gil_scoped_acquire locked;
        // While an error waits to be raised, further messages and console lines are dropped.
        if (callback_error_) return;
        try {
            call();
        } catch (py::error_already_set&) {
            callback_error_ = std::current_exception();
        }
    }

    void say(const sprung::ConsoleLine& line) {
        call_back([&] {
            const bool error = line.kind == sprung::ConsoleLine::Kind::error;
            if (printer_.is_none()) {
                // The stream is looked up for each line, so replacing sys.stdout or sys.stderr in
                // Python takes effect at once. The newline is added here because write() adds
                // none.
                py::module_::import("sys").attr(error ? "stderr" : "stdout").attr("write")(line.text + "\n");
            } else if (print_details_) {
                // A line that comes from no object passes None as its box.
                py::object box = line.source ? py::object(py::str(std::string(sprung::label(line.source)))) : py::none();
                printer_(line.text, error ? "error" : "post", box);
            } else {
                printer_(line.text);
            }
        });
    }

    // Declared first and so destroyed last, after printer_ and the stored callbacks are gone. That
    // is why the destructor sets closing_: a line said while the network is torn down must not
    // reach them.
    std::unique_ptr<sprung::Runner> runner_;
    // The thread now running the network, or the default id when idle; atomic because other
    // threads may test it.
    std::atomic<std::thread::id> running_in_{};
    // Filled by call_back and emptied by raise_callback_error; while it is set, stopped() ends the
    // step loops.
    std::exception_ptr callback_error_;
    bool closing_ = false;
    py::object printer_ = py::none();
    bool print_details_ = false;
    std::deque<py::object> callbacks_;
    sprung::MassStates states_;
    std::vector<py::tuple> ids_;
};

// The argument type makes pybind11 convert the input to a contiguous row-major float array,
// copying if necessary, and the index arithmetic below relies on that layout.
void write_wav(const std::filesystem::path& path, const py::array_t<float, py::array::c_style | py::array::forcecast>& samples,
               int rate) {
    if (samples.ndim() != 1 && samples.ndim() != 2) throw py::value_error("samples: an array of one or two dimensions (steps × channels)");
    if (rate <= 0) throw py::value_error("rate: samples a second, from 1");
    const std::size_t frames = static_cast<std::size_t>(samples.shape(0));
    // A one-dimensional array counts as a single channel.
    const std::size_t channels = samples.ndim() == 2 ? static_cast<std::size_t>(samples.shape(1)) : 1;
    if (channels == 0) throw py::value_error("samples: no channel");
    std::vector<std::vector<float>> by_channel(channels, std::vector<float>(frames));
    const float* data = samples.data();
    // Splits interleaved rows into one vector per channel: with 2 channels, frame 3 of channel 1
    // comes from data[7].
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < channels; ++c) by_channel[c][f] = data[f * channels + c];
    // Released only now that the samples are copied; the writer works on C++ data alone, so other
    // Python threads can go on while the file is written.
    py::gil_scoped_release unlocked;
    sprung::view::write_wav(path, rate, by_channel);
}

}  // namespace

PYBIND11_MODULE(_sprung, m) {
    m.doc() = "The patch runner of sprung: loads a patch, steps it, sends to it and reads it.";
    // py::exception only creates the Python class and translates nothing, so Run sets these errors
    // itself. As subclasses of ValueError and RuntimeError, they are also caught by handlers for
    // those.
    patch_error = py::exception<sprung::PatchError>(m, "PatchError", PyExc_ValueError);
    run_error = py::exception<std::logic_error>(m, "RunError", PyExc_RuntimeError);
    m.attr("default_max_messages") = sprung::default_max_messages;

    // The constructor's arguments have no defaults here, so the Python caller has to pass each of
    // them.
    py::class_<Run>(m, "Run", "A loaded patch. Made by sprung.load.")
        .def(py::init<const std::string&, bool, const std::vector<std::filesystem::path>&, uint32_t, std::uint64_t>(),
             "source"_a, "is_text"_a, "plugins"_a, "seed"_a, "max_messages"_a)
        .def("load", &Run::load, "Sends the load messages (loadbang), as opening the patch does.")
        .def("step", &Run::step, "steps"_a = 1,
             "Runs `steps` steps: bangs every link and spring, then every pusher, then every mass, then every gauge.")
        .def("_run_for", &Run::run_for, "milliseconds"_a, "realtime"_a = false)
        .def("send", &Run::send, "box"_a, "message"_a = "bang", "inlet"_a = 0,
             "Sends a message to a box (its id, a mass's name, or its index): a text as a message box holds it "
             "(\"dX 0.5\", \"1 2 3\", \"bang\"), a number, or a sequence of numbers and strings.")
        .def("send_to", &Run::send_to, "name"_a, "message"_a = "bang",
             "Sends a message to whatever is bound to `name` (a mass, `receive` boxes, on_receive callbacks); "
             "False when it reaches nothing.")
        .def("on_receive", &Run::on_receive, "name"_a, "callback"_a,
             "Calls callback(message, atoms) with every message sent to `name`.")
        .def("on_print", &Run::on_print, "callback"_a, "details"_a = false,
             "Calls callback(line) with every console line (print boxes' \"NAME: text\" and errors); with "
             "details, callback(line, kind, box). None writes them to standard output and error.")
        .def("latest", &Run::latest, "box"_a, "outlet"_a = 0, "atom"_a = -1,
             "What a box last sent on an outlet since first asked (None until then): a number, or "
             "(message, atoms); with `atom`, that atom as a float.")
        .def("_masses", &Run::masses, "velocities"_a)
        .def("record", &Run::record, "steps"_a, "samples"_a, "every"_a = 1,
             "Runs `steps` steps and returns a float32 array of steps // every rows, one column per sample source "
             "(\"BOX[:OUTLET[:ATOM]]\", BOX a box id or a mass's name): the latest value it sent, 0 before the first.")
        .def_property_readonly("step_number", &Run::step_number, "Steps (or clock instants) run so far.")
        .def_property_readonly("time", &Run::time, "Logical time in milliseconds.")
        .def_property_readonly("failed", &Run::failed, "True once the run was stopped (a cord loop, the message bound).")
        .def_property_readonly("boxes", &Run::boxes, "Every object box as (id, class, text), in file order.");

    m.def("write_wav", &write_wav, "path"_a, "samples"_a, "rate"_a = 44100,
          "Writes a 16-bit WAV file of an array (steps × channels, or one channel), each channel's mean taken off "
          "and its peak scaled to 0.99 of full scale, as `sprung run --wav` does; whole or not at all.");
}
