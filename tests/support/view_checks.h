// Checks of the view's outputs: an XML document read by expat, a sound file
// read back by libsndfile, and the strongest frequency of a sound.
#pragma once

#include <expat.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace sprung::view_testing {

// What a well-formed document holds, as expat reads it.
struct ParsedXml {
    bool well_formed = false;
    std::string error;
    std::string root;
    // Each mark maps attribute names to their values, in document order.
    std::vector<std::map<std::string, std::string>> mass_marks;  // circles of class "mass"
};

// The handler is a captureless lambda, as expat takes a plain function pointer, so the result
// reaches it through the user data. What it gathered before an error stays in the result.
inline ParsedXml parse_xml(const std::string& text) {
    ParsedXml parsed;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &parsed);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& result = *static_cast<ParsedXml*>(data);
        // Start tags arrive in document order, so the first name seen is the root's.
        if (result.root.empty()) result.root = name;
        std::map<std::string, std::string> attrs;
        // expat passes names and values alternately and ends the array with a null name.
        for (int i = 0; attributes[i]; i += 2) attrs[attributes[i]] = attributes[i + 1];
        if (std::string(name) == "circle" && attrs["class"] == "mass") result.mass_marks.push_back(attrs);
    });
    // The final 1 marks this as the last piece of input, which makes an element left open an
    // error.
    parsed.well_formed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    if (!parsed.well_formed)
        parsed.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                       std::to_string(XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    return parsed;
}

struct ReadBack {
    // libsndfile wants the format field to be zero before a file is opened for reading.
    SF_INFO info{};
    std::vector<std::vector<double>> channels;
};

inline ReadBack read_wav(const std::filesystem::path& path) {
    ReadBack result;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &result.info);
    // This check doesn't stop the test, so a file that fails to open yields a result without
    // channels.
    EXPECT_NE(file, nullptr) << path << ": " << sf_strerror(nullptr);
    if (!file) return result;
    std::vector<double> interleaved(result.info.frames * result.info.channels);
    sf_readf_double(file, interleaved.data(), result.info.frames);
    sf_close(file);
    result.channels.assign(result.info.channels, {});
    // Samples lie frame by frame: in stereo, frame 3 of channel 1 is at index 3 * 2 + 1 = 7.
    for (sf_count_t i = 0; i < result.info.frames; ++i)
        for (int c = 0; c < result.info.channels; ++c)
            result.channels[c].push_back(interleaved[i * result.info.channels + c]);
    return result;
}

// The frequency, in Hz, of the largest bin of the Hann-windowed spectrum.
inline double peak_frequency(const std::vector<double>& samples, int rate) {
    // A direct Fourier sum, so time grows with the square of the sample count. Bins are rate / n
    // apart: 4410 samples at 44100 Hz resolve 10 Hz.
    const std::size_t n = samples.size();
    std::vector<double> windowed(n), cosine(n), sine(n);
    for (std::size_t i = 0; i < n; ++i) {
        windowed[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1)));
        cosine[i] = std::cos(2 * std::numbers::pi * i / n);
        sine[i] = std::sin(2 * std::numbers::pi * i / n);
    }
    // Starting below zero lets silence select bin 1; fewer than four samples leave no bin to try
    // and give 0.
    double best = -1, best_frequency = 0;
    for (std::size_t bin = 1; bin < n / 2; ++bin) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // The angle repeats every n steps, so the index modulo n finds it in the tables.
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

}  // namespace sprung::view_testing
