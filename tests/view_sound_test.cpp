// Sound files: conditioning (offset off, peak just under full scale), the
// file read back through libsndfile, and a plucked mass on a spring heard at
// the frequency that its stiffness and mass give.
#include "runner_support.h"
#include "sprung/view.h"
#include "support/view_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

using namespace sprung::view;
using namespace sprung::view_testing;
using sprung::runner_testing::TempDir;

namespace {

// A mass M on a spring K to a fixed point, started at x = 1 at rest and
// stepped by the position-Verlet rule x' = 2x - x_old - (K / M) x. Its
// positions oscillate at acos(1 - K / (2M)) radians per step, about 3 + x
// with an offset of 3.
std::vector<float> plucked(double k, double m, std::size_t steps) {
    std::vector<float> positions;
    double x = 1, x_old = 1;
    for (std::size_t i = 0; i < steps; ++i) {
        const double next = 2 * x - x_old - k / m * x;
        x_old = x;
        x = next;
        positions.push_back(static_cast<float>(3 + x));
    }
    return positions;
}

TEST(ViewSound, ConditioningTakesOffTheOffsetAndScalesThePeak) {
    const auto out = condition_audio({{1, 3, 5, 3}, {2, 2, 2}, {1, NAN, INFINITY, 3}}, 0.5f);
    EXPECT_EQ(out[0], (std::vector<float>{-0.5f, 0, 0.5f, 0}));
    EXPECT_EQ(out[1], (std::vector<float>{0, 0, 0})) << "a constant channel is silence";
    // Values that are not numbers count as 0: 1 0 0 3, mean 1, peak 2.
    EXPECT_EQ(out[2], (std::vector<float>{0, -0.25f, -0.25f, 0.5f}));
}

TEST(ViewSound, FileHasTheRateLengthAndChannels) {
    TempDir dir;
    const auto path = dir / "two.wav";
    const std::vector<float> tone = plucked(0.1, 1, 1000);
    write_wav(path, 22050, {tone, std::vector<float>(1000, 7.0f)});
    const ReadBack back = read_wav(path);
    EXPECT_EQ(back.info.samplerate, 22050);
    EXPECT_EQ(back.info.channels, 2);
    EXPECT_EQ(back.info.frames, 1000);
    EXPECT_EQ(back.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(back.channels.size(), 2u);
    double largest = 0, sum = 0;
    for (double s : back.channels[0]) {
        largest = std::max(largest, std::abs(s));
        sum += s;
    }
    EXPECT_NEAR(largest, audio_peak, 2.0 / 32768) << "peak just under full scale";
    EXPECT_LT(largest, 1.0);
    EXPECT_NEAR(sum / 1000, 0, 1e-3) << "no offset";
    for (double s : back.channels[1]) EXPECT_EQ(s, 0) << "the constant channel is silent";
}

TEST(ViewSound, PluckedSpringPeaksAtItsFrequency) {
    struct Case {
        double k, m;
    } cases[] = {{0.01, 1}, {0.2, 3}, {1, 2}};
    TempDir dir;
    for (const Case& c : cases) {
        constexpr int rate = 44100;
        constexpr std::size_t length = 4096;
        const auto path = dir / "pluck.wav";
        write_wav(path, rate, {plucked(c.k, c.m, length)});
        const ReadBack back = read_wav(path);
        ASSERT_EQ(back.channels.size(), 1u);
        const double expected = std::acos(1 - c.k / (2 * c.m)) / (2 * std::numbers::pi) * rate;
        EXPECT_NEAR(peak_frequency(back.channels[0], rate), expected, double(rate) / length)
            << "K " << c.k << ", M " << c.m;
    }
}

TEST(ViewSound, BadRequestsWriteNothing) {
    TempDir dir;
    const auto path = dir / "bad.wav";
    EXPECT_THROW(write_wav(path, 44100, {}), std::runtime_error);
    EXPECT_THROW(write_wav(path, 0, {{1, 2}}), std::runtime_error);
    EXPECT_THROW(write_wav(path, 44100, {{1, 2}, {1}}), std::runtime_error);
    EXPECT_THROW(write_wav(dir / "missing" / "x.wav", 44100, {{1, 2}}), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no file, no leftover";
}

}  // namespace
