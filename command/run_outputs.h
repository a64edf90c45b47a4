// The outputs of `sprung run` that show and sound a run: the page, the
// picture, the sound file and the progress bar, with their options.
#pragma once

#include "sprung/progress.h"
#include "sprung/run_view.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace sprung::view {

struct OutputOptions {
    std::string page;                  // --view FILE.html
    std::string picture;               // --svg FILE.svg
    std::string sound;                 // --wav FILE.wav
    std::vector<std::string> samples;  // --sample BOX[:OUTLET[:ATOM]], one a channel
    int rate = 44100;                  // --rate HZ
    std::size_t frames = 1000;         // --frames N, the page's frame budget
    bool quiet = false;                // --quiet: no progress bar
};

// Adds the options above to the run command.
void add_output_options(CLI::App& run_command, OutputOptions& options);

// Throws std::invalid_argument when two outputs, the trace among them, name
// one file: one would replace the other.
void check_distinct_outputs(const std::string& trace, const OutputOptions& options);

// A warning for each output whose file name says another kind of file
// (`--view run.svg`): the file is written all the same.
std::vector<std::string> mismatched_output_names(const OutputOptions& options);

class RunOutputs {
public:
    // Checks the options against the loaded patch, makes the output files'
    // temporaries and watches the run from its loading on. Throws
    // std::invalid_argument for a bad option and std::runtime_error for a
    // file that cannot be written; then nothing is left behind.
    RunOutputs(Runner& runner, const OutputOptions& options, std::string title, RunPlan plan);
    ~RunOutputs();

    // Writes every file asked for, each whole or not at all. Throws
    // std::runtime_error.
    void write();
    // The paths of the files it writes, in the order of their options.
    std::vector<std::string> paths() const;

private:
    std::string title_;
    std::vector<std::string> paths_;
    int rate_;
    std::optional<OutputFile> page_, picture_, sound_;
    RunRecorder recorder_;
    std::shared_ptr<Progress> progress_;  // shared with the runner's observer
};

}  // namespace sprung::view
