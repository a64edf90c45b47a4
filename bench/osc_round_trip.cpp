// The round trip OSC in -> patch -> OSC out on loopback: sends /ping N to
// 127.0.0.1:IN_PORT and waits for the patch's /pong N on OUT_PORT, COUNT
// times, then prints the median and the 99th percentile in microseconds.
#include <lo/lo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
int answered = -1;
int on_pong(const char*, const char*, lo_arg** argv, int argc, lo_message, void*) {
    // Aligned to 4 bytes only: read by copy.
    if (argc > 0) std::memcpy(&answered, argv[0], sizeof answered);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: osc_round_trip IN_PORT OUT_PORT COUNT\n");
        return 2;
    }
    lo_address to = lo_address_new("127.0.0.1", argv[1]);
    lo_server from = lo_server_new(argv[2], nullptr);
    if (!from) return 1;
    lo_server_add_method(from, "/pong", nullptr, on_pong, nullptr);
    const int count = std::atoi(argv[3]);
    std::vector<double> trips;
    for (int i = 0; i < count; ++i) {
        const auto sent = std::chrono::steady_clock::now();
        lo_send(to, "/ping", "i", i);
        while (answered != i)
            if (lo_server_recv_noblock(from, 1000) == 0) {
                std::fprintf(stderr, "osc_round_trip: no answer to %d\n", i);
                return 1;
            }
        trips.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count());
    }
    std::sort(trips.begin(), trips.end());
    std::printf("OSC round trip over %d messages: median %.0f us, 99th percentile %.0f us\n", count,
                trips[trips.size() / 2], trips[trips.size() * 99 / 100]);
    lo_server_free(from);
    lo_address_free(to);
    return 0;
}
