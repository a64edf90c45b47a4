// Output files: written whole through a temporary beside the target, in place
// when the target is not a regular file, links followed, reasons given for a
// failed write, no two outputs on one file, no temporary left by a signal.
#include "runner_support.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

using namespace sprung;
using namespace sprung::runner_testing;

namespace {

// Sorted because a directory iterator gives its entries in no fixed order, and callers compare the
// result with a literal list or index into it. Names that start with a dot are listed too, so a
// hidden temporary shows up. Subfolders appear as one name and are not entered.
std::vector<std::string> files_in(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One whole round of open, write and commit. The commit has to be called: an OutputFile that goes
// out of scope without it leaves the target as it was, which the first test below checks.
void write_output(const std::filesystem::path& path, const std::string& text) {
    OutputFile output(path);
    output.stream() << text;
    output.commit();
}

}  // namespace

TEST(OutputFile, AppearsWholeOnCommitAndNotAtAllOtherwise) {
    TempDir dir;
    write_text(dir / "kept.txt", "old");
    {
        // The inner scope ends this OutputFile without a commit. The checks after the brace rely
        // on its destructor having run, so moving them inside would still find the temporary.
        OutputFile output(dir / "kept.txt");
        output.stream() << "new";
        EXPECT_EQ(files_in(dir.path()).size(), 2u);  // the target and its temporary
        EXPECT_EQ(read_text(dir / "kept.txt"), "old");
    }
    // The dropped write took its temporary with it, and the next check shows that the old text was
    // never touched.
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"kept.txt"}));
    EXPECT_EQ(read_text(dir / "kept.txt"), "old");
    write_output(dir / "kept.txt", "new");
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"kept.txt"}));
    EXPECT_EQ(read_text(dir / "kept.txt"), "new");
}

TEST(OutputFile, AReplacedFileKeepsItsMode) {
    TempDir dir;
    write_text(dir / "private.txt", "old");
    // Sets mode 0600 by hand, so that the mode to be kept does not depend on the umask the test
    // runs under.
    std::filesystem::permissions(dir / "private.txt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    write_output(dir / "private.txt", "new");
    EXPECT_EQ(std::filesystem::status(dir / "private.txt").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The link stays a link; what it points to is replaced, beside itself.
TEST(OutputFile, ALinkIsFollowedToItsTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir / "elsewhere");
    write_text(dir / "elsewhere" / "real.txt", "old");
    // A relative link is resolved from the folder that holds it, not from the working folder, so
    // this one leads to elsewhere/real.txt under the temporary folder.
    std::filesystem::create_symlink("elsewhere/real.txt", dir / "link.txt");
    // This target does not exist yet. Writing through the link has to create it in elsewhere
    // instead of putting a file in the link's place.
    std::filesystem::create_symlink("elsewhere/new.txt", dir / "dangling.txt");
    write_output(dir / "link.txt", "through the link");
    write_output(dir / "dangling.txt", "made through the link");
    // is_symlink looks at the name itself and does not follow it, so it would be false if the new
    // file had been put over the link.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(read_text(dir / "elsewhere" / "real.txt"), "through the link");
    EXPECT_EQ(read_text(dir / "elsewhere" / "new.txt"), "made through the link");
    // Exactly two names: no temporary is left in the folder of the real files, which is where it
    // would be made.
    EXPECT_EQ(files_in(dir / "elsewhere"), (std::vector<std::string>{"new.txt", "real.txt"}));
}

TEST(OutputFile, ADeviceIsWrittenInPlaceAndStaysADevice) {
    // Putting a finished temporary in place of this name would leave a regular file there, which
    // the next check would notice.
    write_output("/dev/null", "gone");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    TempDir dir;
    std::filesystem::create_symlink("/dev/null", dir / "null");
    write_output(dir / "null", "gone");
    // is_character_file follows links and so looks at the device again, while is_symlink on the
    // next line looks at the link. Both must have outlived the write.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "null"));
}

TEST(OutputFile, AFifoIsWrittenInPlace) {
    TempDir dir;
    const std::filesystem::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO blocks until its other end is opened too, so the reader needs a thread of its
    // own. In one thread, the read or the write would wait for ever.
    std::thread reader([&] { received = read_text(fifo); });
    write_output(fifo, "through the pipe");
    // The reader sees the end of the data only when the writer has closed the FIFO. Joining also
    // makes it safe to look at received, which the other thread fills.
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"fifo"}));
}

TEST(OutputFile, AFailedWriteSaysWhy) {
    OutputFile full("/dev/full");
    // /dev/full refuses each write with "no space left". At 131072 characters the text is larger
    // than a usual stream buffer, so the refusal can come while streaming, before commit is
    // called; commit must still report the reason.
    full.stream() << std::string(1 << 17, 'x');
    try {
        full.commit();
        // Without this line a commit that did not throw would pass unnoticed, since the only other
        // check sits in the catch block.
        ADD_FAILURE() << "writing /dev/full succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot write /dev/full: No space left on device");
    }
    TempDir dir;
    std::filesystem::create_symlink("loop", dir / "loop");
    try {
        // Here the constructor is what must throw: a link that leads to itself can't be resolved,
        // so there is nothing to open and no commit to reach.
        OutputFile looped(dir / "loop");
        ADD_FAILURE() << "a link to itself was opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), "cannot write " + (dir / "loop").string() + ": Too many levels of symbolic links");
    }
}

TEST(OutputFile, SameFileSeesThroughSpellingsAndLinks) {
    TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    write_text(dir / "exists.txt", "");
    std::filesystem::create_symlink("exists.txt", dir / "link.txt");
    std::filesystem::create_symlink("sub/new.txt", dir / "dangling.txt");
    struct Case {
        std::filesystem::path a, b;
        bool same;
    };
    // The top-level new.txt and sub/new.txt are never created, so these answers can't rest on
    // comparing existing files alone. dangling.txt leads to sub/new.txt and must equal it, though
    // neither end holds a file. "-" counts as standard output, and the same file name in two
    // folders counts as two files.
    const Case cases[] = {
        {dir / "new.txt", dir / "sub" / ".." / "new.txt", true},
        {dir / "new.txt", dir / "." / "new.txt", true},
        {dir / "exists.txt", dir / "link.txt", true},
        {dir / "dangling.txt", dir / "sub" / "new.txt", true},
        {"-", "/dev/stdout", true},
        {dir / "new.txt", dir / "sub" / "new.txt", false},
        {dir / "exists.txt", dir / "new.txt", false},
        {"-", dir / "new.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(OutputFile::same_file(c.a, c.b), c.same) << c.a << " " << c.b;
}

namespace {

// A patch that runs as long as asked and sends nothing that --trace-box pr
// keeps, so that its trace's temporary stays small.
std::string long_running_patch() {
    PatchText patch;
    // No cord joins the two boxes, so the print box receives nothing however many steps the mass
    // takes.
    patch.object("m", "mass m 1 0").object("pr", "print out");
    return patch.text();
}

}  // namespace

TEST(SprungOutputs, TwoOutputsOnOneFileAreAUsageError) {
    TempDir dir;
    write_text(dir / "p.maxpat", long_running_patch());
    // The link's target is not there, so the second case needs a dangling link to be recognised as
    // another name for t.jsonl.
    std::filesystem::create_symlink("t.jsonl", dir / "link.jsonl");
    // Each case starts with the two clashing options and their values, because the expected
    // message is built from the first four words. Further arguments, such as --sample m, have to
    // come after them.
    const std::vector<std::vector<std::string>> cases = {
        {"--trace", "t.jsonl", "--svg", "./t.jsonl"},
        {"--trace", "link.jsonl", "--view", "t.jsonl"},
        {"--svg", "a.svg", "--wav", "a.svg", "--sample", "m"},
        {"--trace", "-", "--view", "/dev/stdout"},
    };
    for (const auto& outputs : cases) {
        std::vector<std::string> args = {"run", "p.maxpat", "--steps", "1"};
        args.insert(args.end(), outputs.begin(), outputs.end());
        CommandResult result = run_sprung(args, dir.path());
        // Status 2 marks wrong usage. A write that fails during a run gives 1, as the /dev/full
        // case in the next test shows.
        EXPECT_EQ(result.status, 2) << outputs[1];
        EXPECT_EQ(result.err, "sprung: " + outputs[0] + " " + outputs[1] + " and " + outputs[2] + " " + outputs[3] +
                                  " name one file: give each output a file of its own\n");
    }
    // The clash is found before an output is made: there is no t.jsonl, no a.svg and no temporary,
    // and the link still dangles.
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"link.jsonl", "p.maxpat"}));
}

TEST(SprungOutputs, ATraceGoesToStandardOutputOrADeviceInPlace) {
    TempDir dir;
    PatchText patch;
    patch.object("lb", "loadbang").box("msg", "message", "hello").object("pr", "print out")
        .cord("lb", 0, "msg", 0).cord("msg", 0, "pr", 0);
    write_text(dir / "p.maxpat", patch.text());
    // With no steps, only the loadbang sets anything off. --trace-box msg keeps the message box's
    // sends alone, so the trace is a single line.
    CommandResult dash = run_sprung({"run", "p.maxpat", "--steps", "0", "--trace", "-", "--trace-box", "msg"}, dir.path());
    EXPECT_EQ(dash.status, 0) << dash.err;
    const std::string line =
        R"({"step":0,"time":0,"box":"msg","class":"message","outlet":0,"msg":"hello","atoms":[]})" "\n";
    // For "-" the order is fixed, with the trace line ahead of what the print box writes. For
    // /dev/stdout below, only the presence of both is checked, not their order.
    EXPECT_EQ(dash.out, line + "out: hello\n");
    CommandResult device =
        run_sprung({"run", "p.maxpat", "--steps", "0", "--trace", "/dev/stdout", "--trace-box", "msg"}, dir.path());
    EXPECT_EQ(device.status, 0) << device.err;
    EXPECT_NE(device.out.find(line), std::string::npos) << device.out;
    EXPECT_NE(device.out.find("out: hello\n"), std::string::npos) << device.out;
    CommandResult full = run_sprung({"run", "p.maxpat", "--steps", "0", "--trace", "/dev/full"}, dir.path());
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "sprung: cannot write /dev/full: No space left on device\n");
    // Neither a file called "-" nor a temporary has appeared beside the patch.
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"p.maxpat"}));
}

// A descriptor's name writes to what the descriptor holds, as /dev/stdout
// does: a file it is redirected to keeps what it held, a pipe takes it.
TEST(SprungOutputs, ADescriptorsNameIsWrittenInPlace) {
    TempDir dir;
    PatchText patch;
    patch.object("lb", "loadbang").box("msg", "message", "hello").cord("lb", 0, "msg", 0);
    write_text(dir / "p.maxpat", patch.text());
    const std::string line =
        R"({"step":0,"time":0,"box":"msg","class":"message","outlet":0,"msg":"hello","atoms":[]})" "\n";
    for (const char* name : {"/dev/fd/1", "/proc/self/fd/1", "/dev/fd/3"}) {
        SCOPED_TRACE(name);
        // Done again for each name, so that every round starts from the same content and nothing
        // from the round before is counted.
        write_text(dir / "out", "before\n");
        struct stat before {};
        stat((dir / "out").c_str(), &before);
        const std::string run = std::string("'") + SPRUNG_BINARY + "' run p.maxpat --steps 0 --quiet --trace-box msg --trace " + name;
        // Standard output and descriptor 3 both append to out, so whichever name is used, the
        // trace lands after "before". --quiet keeps other output from mixing in.
        const std::string redirected = "cd '" + dir.path().string() + "' && " + run + " >> out 3>> out";
        EXPECT_EQ(std::system(("bash -c \"" + redirected + "\"").c_str()), 0);
        struct stat after {};
        stat((dir / "out").c_str(), &after);
        // An unchanged inode number shows that the same file was written to, not a new one put
        // under its name.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(read_text(dir / "out"), "before\n" + line);
        // Here 3>&1 points descriptor 3 at the pipe as well. pipefail is needed because the
        // pipeline would otherwise report only cat's status and hide a failed run.
        const std::string piped = "cd '" + dir.path().string() + "' && set -o pipefail && " + run + " 3>&1 | cat > piped";
        EXPECT_EQ(std::system(("bash -c \"" + piped + "\"").c_str()), 0);
        EXPECT_EQ(read_text(dir / "piped"), line);
    }
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"out", "p.maxpat", "piped"}));
}

namespace {

// Starts `sprung run p.maxpat` in `dir` with a long run's trace and picture,
// the signal's action the default whatever this program does with it, and
// returns once both temporaries exist (they are made before the run starts).
pid_t start_long_run(const TempDir& dir, int signal_number) {
    std::vector<std::string> words = {SPRUNG_BINARY, "run",     "p.maxpat", "--steps", "1000000000000",
                                      "--trace",     "t.jsonl", "--trace-box", "pr", "--svg", "p.svg", "--quiet"};
    // These pointers lead into the strings of words, so words must stay alive and unchanged until
    // the spawn. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder for the child alone, so this program's own working folder stays put.
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // A signal that is ignored stays ignored in a spawned program. If this program had been
    // started that way, kill would have no effect and the caller's waitpid would hang.
    sigaddset(&defaults, signal_number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, SPRUNG_BINARY, &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    int status = 0;
    bool exited = false;
    // Three names mean the patch and two temporaries. The assignment inside the condition also
    // notices a child that ends early, so the loop stops instead of waiting for files that will
    // never come.
    while (files_in(dir.path()).size() < 3 && !(exited = waitpid(pid, &status, WNOHANG) == pid))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(exited) << "the run ended by itself: " << status;
    // An early end has already been collected by waitpid, so there is no process left to hand out.
    // Callers must check for -1 before calling kill, for which -1 means every process it may
    // signal.
    return exited ? -1 : pid;
}

}  // namespace

// Where no handler runs, the temporaries say whose they are, and a later
// run on the same target removes those whose writer is gone, only those.
TEST(SprungOutputs, ALaterRunRemovesTheTemporariesOfAKilledOne) {
    TempDir dir;
    write_text(dir / "p.maxpat", long_running_patch());
    // SIGKILL can't be caught, so the run gets no chance to remove its temporaries.
    pid_t pid = start_long_run(dir, SIGKILL);
    ASSERT_GT(pid, 0);
    kill(pid, SIGKILL);
    int status = 0;
    // A killed child keeps its process number until it is waited for. Collecting it here makes
    // sure the writer is gone before the later run looks.
    waitpid(pid, &status, 0);
    const std::vector<std::string> left = files_in(dir.path());
    // A dot sorts before letters, so the two temporaries come first and p.maxpat last. This is an
    // ASSERT because the next checks index into the list.
    ASSERT_EQ(left.size(), 3u);
    const std::string mark = ".sprung-" + std::to_string(pid) + ".";
    EXPECT_NE(left[0].find(mark), std::string::npos) << left[0];
    EXPECT_NE(left[1].find(mark), std::string::npos) << left[1];
    // A live writer's (this test's own), another target's and another
    // program's file stay.
    const std::vector<std::string> kept = {".t.jsonl.sprung-" + std::to_string(getpid()) + ".abcdef",
                                           ".other.jsonl.sprung-" + std::to_string(pid) + ".abcdef",
                                           ".t.jsonl.sprung-x.abcdef"};
    for (const std::string& name : kept) write_text(dir / name, "");
    // Names both targets of the killed run again, so that both of its temporaries are up for
    // removal.
    EXPECT_EQ(run_sprung({"run", "p.maxpat", "--steps", "1", "--trace", "t.jsonl", "--svg", "p.svg"}, dir.path()).status, 0);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"p.maxpat", "p.svg", "t.jsonl"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files_in(dir.path()), expected);
}

// The run is stopped once its temporary exists, whatever the time that takes.
TEST(SprungOutputs, AStoppingSignalLeavesNoTemporary) {
    // A signal that dumps core leaves no core file in the folder either.
    struct rlimit no_core {0, 0};
    // Child processes inherit the limit. It holds for the rest of this program too, since the hard
    // limit is lowered along with the soft one.
    setrlimit(RLIMIT_CORE, &no_core);
    std::vector<int> signals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGXFSZ, SIGUSR1, SIGALRM, SIGVTALRM};
#if !defined(__SANITIZE_ADDRESS__)
    signals.push_back(SIGSEGV);  // AddressSanitizer keeps that one for itself
#endif
    for (int signal_number : signals) {
        // A fresh folder for each signal, so that a leftover can be laid to that signal alone.
        TempDir dir;
        write_text(dir / "p.maxpat", long_running_patch());
        pid_t pid = start_long_run(dir, signal_number);
        ASSERT_GT(pid, 0);
        int status = 0;
        kill(pid, signal_number);
        waitpid(pid, &status, 0);
        // The child must be seen to die of the signal itself. A handler that tidied up and then
        // exited with a status would fail this check.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
        // Only the patch remains, so the unfinished trace and picture were not put in place
        // either.
        EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"p.maxpat"})) << signal_number;
    }
}
