// Sends COUNT OSC messages ADDRESS i N (N from 0) to 127.0.0.1:PORT, RATE a
// second on absolute deadlines: the load of a controller that sends fast.
#include <lo/lo.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: osc_burst PORT ADDRESS COUNT RATE\n");
        return 2;
    }
    lo_address to = lo_address_new("127.0.0.1", argv[1]);
    const long count = std::atol(argv[3]);
    const double rate = std::atof(argv[4]);
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(i / rate)));
        if (lo_send(to, argv[2], "i", static_cast<int>(i)) < 0) {
            std::fprintf(stderr, "osc_burst: %s\n", lo_address_errstr(to));
            return 1;
        }
    }
    lo_address_free(to);
    return 0;
}
