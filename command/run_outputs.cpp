/*
 * Turns the output options of a run into files and a progress bar. The option functions fill and
 * vet an OutputOptions; a RunOutputs then opens its outputs and attaches its recorder and progress
 * observer in its constructor, so it has to exist before the run starts. write() belongs after the
 * run, when it reads back what the recorder gathered. An empty path means throughout that the
 * output was not asked for.
 */
#include "run_outputs.h"

#include "sprung/view.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace sprung::view {
namespace {

RunRecorder::Options recorder_options(const OutputOptions& options, RunPlan plan) {
    RunRecorder::Options result;
    // Page and picture are both drawn from frames, so a run with only --wav asks the recorder for
    // none.
    result.frames = !options.page.empty() || !options.picture.empty();
    result.frame_budget = options.frames;
    result.plan = plan;
    for (const std::string& text : options.samples) result.samples.push_back(parse_sample_source(text));
    return result;
}

std::vector<std::string> written_paths(const OutputOptions& options) {
    std::vector<std::string> paths;
    for (const std::string* path : {&options.page, &options.picture, &options.sound})
        if (!path->empty()) paths.push_back(*path);
    return paths;
}

std::optional<OutputFile> output_file(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // in_place builds the OutputFile inside the optional, so it need be neither copied nor moved.
    return std::optional<OutputFile>(std::in_place, path);
}

}  // namespace

// CLI11 writes into options while it parses, so options must outlive the parse. A field whose
// option is absent keeps its default.
void add_output_options(CLI::App& run, OutputOptions& options) {
    run.add_option("--view", options.page, "Write a page that plays the run back to FILE (HTML, self-contained)")
        ->type_name("FILE");
    run.add_option("--svg", options.picture, "Write a picture of the last frame, with the masses' paths, to FILE")
        ->type_name("FILE");
    CLI::Option* wav = run.add_option("--wav", options.sound, "Write the values of --sample, one per step, to FILE "
                                                              "(WAV, 16 bits, offset removed, peak just under full scale)")
                           ->type_name("FILE");
    // Without allow_extra_args(false) a vector option would go on taking the arguments after its
    // first value, such as a patch file named next.
    CLI::Option* sample = run.add_option("--sample", options.samples,
                                         "A channel of --wav or --audio: the latest value that BOX sent on OUTLET (from 0, "
                                         "default 0), its atom ATOM (from 0, default 0) (repeatable)")
                              ->type_name("BOX[:OUTLET[:ATOM]]")
                              ->allow_extra_args(false);
    // This holds one way only: --wav without --sample is refused, while --sample alone passes,
    // since --audio uses it too.
    wav->needs(sample);
    run.add_option("--rate", options.rate,
                   "The sample rate of --wav, and the steps a second of a run by steps under --realtime "
                   "(default 44100)")
        ->type_name("HZ")
        ->check(CLI::Range(1, 1000000));
    run.add_option("--frames", options.frames, "N frames in --view and --svg, evenly spread over the run, the last one kept (default 1000)")
        ->type_name("N")
        ->check(CLI::Range(std::size_t{2}, std::size_t{10000000}));
    run.add_flag("--quiet", options.quiet, "No progress bar, and no closing line of what the run did");
}

void check_distinct_outputs(const std::string& trace, const OutputOptions& options) {
    const std::pair<const char*, const std::string*> outputs[] = {
        {"--trace", &trace}, {"--view", &options.page}, {"--svg", &options.picture}, {"--wav", &options.sound}};
    // Compares each of the six pairs once. Outputs not asked for are skipped before same_file sees
    // their empty paths.
    for (auto first = std::begin(outputs); first != std::end(outputs); ++first)
        for (auto second = std::next(first); second != std::end(outputs); ++second)
            if (!first->second->empty() && !second->second->empty() &&
                OutputFile::same_file(*first->second, *second->second))
                throw std::invalid_argument(std::string(first->first) + " " + *first->second + " and " +
                                            second->first + " " + *second->second +
                                            " name one file: give each output a file of its own");
}

std::vector<std::string> mismatched_output_names(const OutputOptions& options) {
    struct Expected {
        const char* option;
        const std::string* path;
        const char* what;
        std::initializer_list<std::string_view> extensions;
    };
    // The first extension of a list is the one the warning suggests: `--view run.svg` is answered
    // with "expected .html".
    const Expected outputs[] = {{"--view", &options.page, "an HTML page", {".html", ".htm"}},
                                {"--svg", &options.picture, "an SVG picture", {".svg"}},
                                {"--wav", &options.sound, "a WAV sound file", {".wav"}}};
    std::vector<std::string> warnings;
    for (const Expected& output : outputs) {
        // An output not asked for has an empty path, hence an empty extension, and is skipped by
        // the same test as a name without one.
        const std::filesystem::path path(*output.path);
        std::string extension = path.extension().string();
        // Lower case lets PAGE.HTML match .html. The cast is needed because tolower is undefined
        // for negative char values.
        for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
        // Devices and descriptors (/dev/stdout) have no name to match.
        if (extension.empty() || output.path->starts_with("/dev/") || output.path->starts_with("/proc/")) continue;
        if (std::find(output.extensions.begin(), output.extensions.end(), extension) != output.extensions.end())
            continue;
        warnings.push_back(std::string(output.option) + " writes " + output.what + ", but " + *output.path +
                           " is named as if it were not (expected " + std::string(*output.extensions.begin()) + ")");
    }
    return warnings;
}

// Members are built in the order the class declares them. When a later one throws, such as the
// recorder on a bad sample, the output files already opened are destroyed with it.
RunOutputs::RunOutputs(Runner& runner, const OutputOptions& options, std::string title, RunPlan plan)
    : title_(std::move(title)),
      paths_(written_paths(options)),
      rate_(options.rate),
      page_(output_file(options.page)),
      picture_(output_file(options.picture)),
      sound_(output_file(options.sound)),
      recorder_(runner, recorder_options(options, plan)) {
    // Logical time is shown in seconds, so that its rate reads as a speed.
    const double total = plan.in_steps ? plan.amount : plan.amount / 1000;
    progress_ = std::make_shared<Progress>(total, plan.in_steps ? "steps" : "s", !options.quiet);
    // The observer stays with the runner and may outlive this object. A weak pointer lets the bar
    // end with its owner; after that lock() gives null and a tick does nothing.
    std::weak_ptr<Progress> progress = progress_;
    // The position must be in the unit of the total: a clock run of 2500 ms has a total of 2.5,
    // and at 500 ms the bar gets 0.5.
    runner.observe_ticks([progress, &runner, in_steps = plan.in_steps] {
        if (auto bar = progress.lock()) bar->update(in_steps ? double(runner.step_number()) : runner.time() / 1000);
    });
}

RunOutputs::~RunOutputs() = default;

std::vector<std::string> RunOutputs::paths() const { return paths_; }

void RunOutputs::write() {
    // Closes the bar first, even when no file was asked for.
    progress_->finish();
    if (page_ || picture_) {
        // Made once, so that page and picture show the same recording.
        const Recording recording = recorder_.recording();
        if (page_) {
            page_->stream() << page_html(recording, title_);
            // Files are committed one by one. An exception at the picture therefore comes after
            // the page's commit and before the sound is begun.
            page_->commit();
        }
        if (picture_) {
            picture_->stream() << svg_still(recording, title_);
            picture_->commit();
        }
    }
    if (sound_) write_wav(*sound_, rate_, recorder_.samples());
}

}  // namespace sprung::view
