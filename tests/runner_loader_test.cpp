// The patch loader against bad and large input: size limits, places of
// errors in files read in chunks, numbers out of range, deep nesting.
#include "runner_support.h"

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

RunnerOptions options_with(std::size_t max_patch_size) {
    RunnerOptions options{default_plugin_dirs(), {}, 1000};
    options.max_patch_size = max_patch_size;
    return options;
}

// The error line of loading `text`, or "" when it loads.
std::string load_error(const std::string& text, RunnerOptions options = options_with(std::size_t{256} << 20)) {
    try {
        Runner::from_text(text, "test.maxpat", std::move(options));
    } catch (const PatchError& e) {
        return e.what();
    }
    return {};
}

std::string file_load_error(const std::filesystem::path& file, RunnerOptions options) {
    try {
        Runner runner(file, std::move(options));
    } catch (const PatchError& e) {
        return e.what();
    }
    return {};
}

// A patch of `count` comments, one box to a line, so that its text runs
// over several of the chunks a file is read in.
std::string many_comments(int count) {
    std::string text = "{\"patcher\": {\"boxes\": [\n";
    for (int i = 0; i < count; ++i)
        text += "{\"box\": {\"id\": \"c" + std::to_string(i) + "\", \"maxclass\": \"comment\", \"text\": \"note\"}},\n";
    return text;
}

}  // namespace

TEST(RunnerLoader, APatchLargerThanTheLimitIsRefusedFromTextAndFile) {
    PatchText patch;
    patch.object("obj-1", "loadbang");
    const std::string text = patch.text();
    const std::string refusal = ": the patch file is larger than " + std::to_string(text.size() - 1) +
                                " bytes, the most allowed (sprung run --max-patch-size raises it)";
    EXPECT_EQ(load_error(text, options_with(text.size() - 1)), "test.maxpat" + refusal);
    EXPECT_EQ(load_error(text, options_with(text.size())), "");

    TempDir dir;
    write_text(dir / "p.maxpat", text);
    EXPECT_EQ(file_load_error(dir / "p.maxpat", options_with(text.size() - 1)), (dir / "p.maxpat").string() + refusal);
    EXPECT_EQ(file_load_error(dir / "p.maxpat", options_with(text.size())), "");
}

TEST(RunnerLoader, AnEndlessFileStopsAtTheLimit) {
    // A FIFO that is fed more than the limit: the reader stops there and
    // holds no more than it read.
    TempDir dir;
    std::filesystem::path fifo = dir / "endless.maxpat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        int fd = open(fifo.c_str(), O_WRONLY);
        std::string spaces(1 << 16, ' ');
        write(fd, "[", 1);
        for (int i = 0; i < 64; ++i)
            if (write(fd, spaces.data(), spaces.size()) < 0) break;
        _exit(0);
    }
    EXPECT_EQ(file_load_error(fifo, options_with(1 << 20)),
              fifo.string() + ": the patch file is larger than 1048576 bytes, the most allowed (sprung run "
                              "--max-patch-size raises it)");
    int status = 0;
    kill(writer, SIGTERM);
    waitpid(writer, &status, 0);
}

TEST(RunnerLoader, AnErrorFarIntoAFileNamesItsLineAndColumn) {
    // Over 64 KiB of boxes, then a cord list with a stray comma.
    const int count = 3000;
    std::string text = many_comments(count) + "{\"box\": {\"id\": \"last\", \"maxclass\": \"comment\"}}],\n" +
                       "  \"lines\": [,]}}";
    ASSERT_GT(text.size(), std::size_t{1} << 17);
    const std::string place = ":" + std::to_string(count + 3) + ":13: malformed JSON: syntax error while parsing "
                              "value - unexpected ','; expected '[', '{', or a literal";
    EXPECT_EQ(load_error(text), "test.maxpat" + place);
    TempDir dir;
    write_text(dir / "p.maxpat", text);
    EXPECT_EQ(file_load_error(dir / "p.maxpat", options_with(std::size_t{256} << 20)),
              (dir / "p.maxpat").string() + place);
}

TEST(RunnerLoader, TheCommandStopsAtOnceOnAnEndlessDeviceAndTakesALargerLimit) {
    TempDir dir;
    CommandResult zeros = run_sprung({"run", "/dev/zero", "--quiet"}, dir.path());
    EXPECT_EQ(zeros.status, 2);
    EXPECT_EQ(zeros.err, "sprung: /dev/zero:1:1: malformed JSON: syntax error while parsing value - unexpected end of "
                         "input; expected '[', '{', or a literal\n");

    PatchText patch;
    patch.object("obj-1", "loadbang");
    write_text(dir / "p.maxpat", patch.text());
    CommandResult refused = run_sprung({"run", "p.maxpat", "--quiet", "--max-patch-size", "10"}, dir.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "sprung: p.maxpat: the patch file is larger than 10 bytes, the most allowed (sprung run "
                           "--max-patch-size raises it)\n");
    EXPECT_EQ(run_sprung({"run", "p.maxpat", "--quiet", "--max-patch-size", "100000", "--steps", "1"}, dir.path()).status,
              0);
    EXPECT_EQ(run_sprung({"run", "p.maxpat", "--quiet", "--max-patch-size", "-1"}, dir.path()).status, 2);
}
