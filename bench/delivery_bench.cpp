// One message from an outlet to a handler through a cord: a bang, a float,
// and a named message of three floats, as plug-ins send them; and, for the
// counter loop of compare.sh, its arithmetic alone.
#include "sprung/kernel.h"

#include <benchmark/benchmark.h>

namespace {

// The object header comes first, because the record the kernel returns is cast straight to a
// Sender.
struct Sender {
    t_object header;
    void* outlet;
};

// The handlers add to sum, so that a delivery leaves a result for the benchmarks to read after
// their loops.
struct Receiver {
    t_object header;
    double sum;
};

t_class* sender_class;
t_class* receiver_class;

void* sender_new() {
    auto* x = static_cast<Sender*>(newobject(sender_class));
    // Kept in the record so that the benchmarks can send through it directly, without a handler of
    // the sender in between.
    x->outlet = outlet_new(x, nullptr);
    return x;
}

void* receiver_new() { return newobject(receiver_class); }
void receiver_bang(Receiver* x) { x->sum += 1; }
void receiver_float(Receiver* x, double value) { x->sum += value; }
void receiver_xyz(Receiver* x, double a, double b, double c) { x->sum += a + b + c; }

int sender_main() {
    setup(&sender_class, (creator_fn)sender_new, nullptr, sizeof(Sender), nullptr, 0);
    return 0;
}

int receiver_main() {
    setup(&receiver_class, (creator_fn)receiver_new, nullptr, sizeof(Receiver), nullptr, 0);
    addbang((method)receiver_bang);
    addfloat((method)receiver_float);
    // The three A_FLOAT entries match the three doubles of receiver_xyz, and the 0 ends the list.
    addmess((method)receiver_xyz, "xyz", A_FLOAT, A_FLOAT, A_FLOAT, 0);
    return 0;
}

// A sender joined to a receiver.
struct Pair {
    sprung::Kernel kernel{{}};
    Sender* sender;
    Receiver* receiver;
    Pair() {
        // Both classes are registered first, because create looks them up by these names.
        kernel.add_builtin_class("bench_sender", sender_main);
        kernel.add_builtin_class("bench_receiver", receiver_main);
        t_object_info* from = kernel.create("bench_sender");
        t_object_info* to = kernel.create("bench_receiver");
        kernel.connect(from, 0, to, 0);
        sender = reinterpret_cast<Sender*>(sprung::record(from));
        receiver = reinterpret_cast<Receiver*>(sprung::record(to));
    }
};

void BM_DeliverBang(benchmark::State& state) {
    Pair pair;
    for (auto _ : state) outlet_bang(pair.sender->outlet);
    benchmark::DoNotOptimize(pair.receiver->sum);
}
BENCHMARK(BM_DeliverBang);

void BM_DeliverFloat(benchmark::State& state) {
    Pair pair;
    double value = 0.5;
    for (auto _ : state) {
        outlet_float(pair.sender->outlet, value);
        // Makes the compiler treat value as possibly changed, so that it cannot fold the constant
        // 0.5 into the call.
        benchmark::DoNotOptimize(value);
    }
    benchmark::DoNotOptimize(pair.receiver->sum);
}
BENCHMARK(BM_DeliverFloat);

void BM_DeliverNamedThreeFloats(benchmark::State& state) {
    Pair pair;
    // The symbol and the atoms are made before the loop, so that the timing covers the delivery
    // alone.
    t_symbol* xyz = gensym("xyz");
    t_atom atoms[3];
    // The atoms hold 0.25, 0.5 and 0.75, so one message adds 1.5 to the receiver's sum.
    for (int i = 0; i < 3; ++i) atom_setfloat(&atoms[i], 0.25 * (i + 1));
    for (auto _ : state) outlet_anything(pair.sender->outlet, xyz, 3, atoms);
    benchmark::DoNotOptimize(pair.receiver->sum);
}
BENCHMARK(BM_DeliverNamedThreeFloats);

// Barriers that leave a value in its register, so that the compiler fuses
// no two conversions, as none can be fused across the objects' handlers.
void in_register(double& value) { asm volatile("" : "+x"(value)); }
void in_register(long& value) { asm volatile("" : "+r"(value)); }

// A round of the counter loop (uzi -> f <-> + 1) without messages: the
// float that f keeps in its record, made a double as f sends it, truncated
// and added to by the int + 1, made a double for f's float inlet and kept
// as a float again. Each round waits on the last, as in the patch.
void BM_CounterArithmeticAlone(benchmark::State& state) {
    volatile float kept = 0;
    int32_t operand = 1;
    benchmark::DoNotOptimize(operand);
    for (auto _ : state) {
        double sent = kept;
        in_register(sent);
        long added = static_cast<int32_t>(sent) + operand;
        in_register(added);
        auto arrived = static_cast<double>(added);
        in_register(arrived);
        kept = static_cast<float>(arrived);
    }
}
BENCHMARK(BM_CounterArithmeticAlone);

}  // namespace

BENCHMARK_MAIN();
