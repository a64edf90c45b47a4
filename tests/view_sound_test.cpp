// Sound files: conditioning (offset off, peak just under full scale), the
// file read back through libsndfile, and a plucked mass on a spring heard at
// the frequency that its stiffness and mass give.
#include "sprung/view.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <numeric>
#include <unistd.h>

using namespace sprung::view;

namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "view_sound_XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

struct ReadBack {
    SF_INFO info{};
    std::vector<std::vector<double>> channels;
};

ReadBack read_wav(const std::filesystem::path& path) {
    ReadBack result;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &result.info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (!file) return result;
    std::vector<double> interleaved(result.info.frames * result.info.channels);
    sf_readf_double(file, interleaved.data(), result.info.frames);
    sf_close(file);
    result.channels.assign(result.info.channels, {});
    for (sf_count_t i = 0; i < result.info.frames; ++i)
        for (int c = 0; c < result.info.channels; ++c)
            result.channels[c].push_back(interleaved[i * result.info.channels + c]);
    return result;
}

// The frequency, in Hz, of the largest bin of the Hann-windowed spectrum.
double peak_frequency(const std::vector<double>& samples, int rate) {
    const std::size_t n = samples.size();
    std::vector<double> windowed(n), cosine(n), sine(n);
    for (std::size_t i = 0; i < n; ++i) {
        windowed[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1)));
        cosine[i] = std::cos(2 * std::numbers::pi * i / n);
        sine[i] = std::sin(2 * std::numbers::pi * i / n);
    }
    double best = -1, best_frequency = 0;
    for (std::size_t bin = 1; bin < n / 2; ++bin) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            re += windowed[i] * cosine[bin * i % n];
            im -= windowed[i] * sine[bin * i % n];
        }
        if (re * re + im * im > best) {
            best = re * re + im * im;
            best_frequency = double(bin) * rate / n;
        }
    }
    return best_frequency;
}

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
    const auto path = dir.path / "two.wav";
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
        const auto path = dir.path / "pluck.wav";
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
    const auto path = dir.path / "bad.wav";
    EXPECT_THROW(write_wav(path, 44100, {}), std::runtime_error);
    EXPECT_THROW(write_wav(path, 0, {{1, 2}}), std::runtime_error);
    EXPECT_THROW(write_wav(path, 44100, {{1, 2}, {1}}), std::runtime_error);
    EXPECT_THROW(write_wav(dir.path / "missing" / "x.wav", 44100, {{1, 2}}), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path)) << "no file, no leftover";
}

}  // namespace
