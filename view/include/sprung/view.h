// Writers of a recorded run: a page that plays it back, a still picture of
// its last frame, and sound made from values that its boxes sent.
#pragma once

#include "sprung/recording.h"
#include "sprung/runner.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sprung::view {

// `text` safe inside markup (HTML, SVG) content and attribute values.
std::string escape_markup(std::string_view text);

// One self-contained HTML page (scripts and styles inline, nothing fetched)
// that plays the recording back.
std::string page_html(const Recording& recording, std::string_view title);

// An SVG picture of the last frame, each mass's path faded behind it; a run
// on one coordinate is drawn as positions over time.
std::string svg_still(const Recording& recording, std::string_view title);

// The samples ready to be written: in each channel, values that are not
// numbers become 0, the mean is taken off and the largest magnitude is
// scaled to `peak`. A channel that stays constant becomes silence.
std::vector<std::vector<float>> condition_audio(std::vector<std::vector<float>> channels, float peak);

// The largest sample magnitude that condition_audio gives for sound files:
// just under full scale.
inline constexpr float audio_peak = 0.99f;

// A 16-bit WAV file of the channels (equal lengths, one frame per sample),
// conditioned as above, written into `file` and committed: whole or not at
// all. Throws std::runtime_error naming the file and the cause.
void write_wav(OutputFile& file, int sample_rate, const std::vector<std::vector<float>>& channels);
void write_wav(const std::filesystem::path& path, int sample_rate,
               const std::vector<std::vector<float>>& channels);

}  // namespace sprung::view
