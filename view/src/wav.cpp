/*
 * Writes channels of samples as a 16-bit PCM WAV file through libsndfile. The input is checked
 * first, then a conditioned copy is interleaved and written. The output is committed last, after a
 * successful write and close, and the failures detected on the way throw before that.
 */
#include "sprung/runner.h"
#include "sprung/view.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sprung::view {

// Centres each channel on zero and scales it to the peak separately, so loudness differences
// between channels are lost. With peak 0.5, {1, 3} has mean 2 and becomes {-0.5, 0.5}.
std::vector<std::vector<float>> condition_audio(std::vector<std::vector<float>> channels, float peak) {
    for (std::vector<float>& channel : channels) {
        double sum = 0;
        for (float& sample : channel) {
            // Done before summing, since one NaN would spoil the mean and so the whole channel.
            if (!std::isfinite(sample)) sample = 0;
            sum += sample;
        }
        const double mean = channel.empty() ? 0 : sum / double(channel.size());
        double largest = 0;
        for (float sample : channel) largest = std::max(largest, std::abs(sample - mean));
        // A constant channel becomes silence instead of dividing by zero.
        const double scale = largest > 0 ? peak / largest : 0;
        for (float& sample : channel) sample = static_cast<float>((sample - mean) * scale);
    }
    return channels;
}

void write_wav(OutputFile& output, int sample_rate, const std::vector<std::vector<float>>& channels) {
    const std::filesystem::path& path = output.path();
    auto refuse = [&](const std::string& why) { return std::runtime_error("cannot write " + path.string() + ": " + why); };
    if (channels.empty()) throw refuse("no channel to write");
    if (sample_rate <= 0) throw refuse("the sample rate must be positive");
    const std::size_t length = channels.front().size();
    for (const auto& channel : channels)
        if (channel.size() != length) throw refuse("channels of different lengths");
    const std::vector<std::vector<float>> samples = condition_audio(channels, audio_peak);

    SF_INFO info{};
    info.samplerate = sample_rate;
    info.channels = static_cast<int>(samples.size());
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // SF_FALSE keeps sf_close from closing the descriptor, which belongs to the output.
    SNDFILE* file = sf_open_fd(output.descriptor(), SFM_WRITE, &info, SF_FALSE);
    if (!file) throw refuse(sf_strerror(nullptr));
    std::vector<float> interleaved(length * samples.size());
    for (std::size_t i = 0; i < length; ++i)
        for (std::size_t c = 0; c < samples.size(); ++c) interleaved[i * samples.size() + c] = samples[c][i];
    const sf_count_t written = sf_writef_float(file, interleaved.data(), static_cast<sf_count_t>(length));
    // The message is copied before sf_close releases the handle, and a write error takes
    // precedence over a closing error.
    const std::string problem = written == static_cast<sf_count_t>(length) ? "" : sf_strerror(file);
    if (sf_close(file) != 0 && problem.empty()) throw refuse("closing failed");
    if (!problem.empty()) throw refuse(problem);
    output.commit();
}

void write_wav(const std::filesystem::path& path, int sample_rate, const std::vector<std::vector<float>>& channels) {
    OutputFile output(path);
    write_wav(output, sample_rate, channels);
}

}  // namespace sprung::view
