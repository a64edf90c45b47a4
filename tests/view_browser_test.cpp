// The page of a run in a real browser: headless Chromium, driven over its
// DevTools pipe, opens the page that `sprung run --view` wrote for an
// example, plays it, and the page itself reports that its frames advance and
// that each mass is drawn where the run's trace puts it. The browser's own
// network log shows that the page asks for nothing but itself.
#include "runner_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <map>
#include <optional>

using namespace sprung::runner_testing;

namespace {

std::optional<std::filesystem::path> find_chromium() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / "chromium";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// A headless Chromium spoken to through --remote-debugging-pipe: commands
// go to its descriptor 3 and answers and events come back on 4, each a JSON
// text ended by a NUL.
class Browser {
public:
    using Clock = std::chrono::steady_clock;

    Browser(const std::filesystem::path& chromium, const TempDir& dir) {
        int to_browser[2], from_browser[2];
        if (pipe2(to_browser, O_CLOEXEC) != 0 || pipe2(from_browser, O_CLOEXEC) != 0) return;
        // Away from 3 and 4, so that placing them there cannot overwrite one.
        const int command_end = fcntl(to_browser[0], F_DUPFD_CLOEXEC, 100);
        const int answer_end = fcntl(from_browser[1], F_DUPFD_CLOEXEC, 100);
        std::vector<std::string> words = {chromium.string(), "--headless", "--disable-gpu", "--disable-quic",
                                          "--no-first-run", "--disable-background-networking",
                                          "--disable-component-update", "--disable-sync",
                                          "--user-data-dir=" + (dir / "profile").string(), "--window-size=900,650",
                                          "--remote-debugging-pipe", "about:blank"};
        // The sandbox cannot run as root; as anyone else it stays on.
        if (geteuid() == 0) words.insert(words.begin() + 1, "--no-sandbox");
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const std::string log = (dir / "chromium.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_adddup2(&actions, command_end, 3);
        posix_spawn_file_actions_adddup2(&actions, answer_end, 4);
        if (posix_spawn(&pid_, chromium.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        for (int fd : {to_browser[0], from_browser[1], command_end, answer_end}) close(fd);
        commands_ = to_browser[1];
        answers_ = from_browser[0];
        signal(SIGPIPE, SIG_IGN);
    }

    ~Browser() {
        if (pid_ > 0) {
            send("Browser.close", json::object(), "");
            // A browser that does not close in time is stopped.
            for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(50000);
            if (waitpid(pid_, nullptr, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
        close(commands_);
        close(answers_);
    }

    bool started() const { return pid_ > 0; }

    // Sends a command and waits for its answer; throws with the browser's
    // error or on a timeout.
    json call(const std::string& method, const json& params = json::object(), const std::string& session = "") {
        const long id = send(method, params, session);
        const json answer = wait_for([&](const json& m) { return m.value("id", -1L) == id; }, method);
        if (answer.contains("error")) throw std::runtime_error(method + ": " + answer["error"].dump());
        return answer["result"];
    }

    // Waits for an event of this method (or one already come).
    json event(const std::string& method) {
        for (const json& e : events_)
            if (e.value("method", "") == method) return e;
        return wait_for([&](const json& m) { return m.value("method", "") == method; }, method);
    }

    // The value of a JavaScript expression in the page, promises awaited.
    json evaluate(const std::string& session, const std::string& expression) {
        const json result = call("Runtime.evaluate",
                                 {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}}, session);
        if (result.contains("exceptionDetails")) throw std::runtime_error(result["exceptionDetails"].dump());
        return result["result"]["value"];
    }

    const std::vector<json>& events() const { return events_; }

private:
    long send(const std::string& method, const json& params, const std::string& session) {
        json message = {{"id", ++last_id_}, {"method", method}, {"params", params}};
        if (!session.empty()) message["sessionId"] = session;
        std::string text = message.dump();
        text.push_back('\0');
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t n = write(commands_, text.data() + sent, text.size() - sent);
            if (n <= 0) throw std::runtime_error("the browser stopped listening");
            sent += static_cast<std::size_t>(n);
        }
        return last_id_;
    }

    template <class Wanted>
    json wait_for(Wanted wanted, const std::string& what) {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (true) {
            for (std::size_t end; (end = buffer_.find('\0')) != std::string::npos;) {
                json message = json::parse(buffer_.substr(0, end));
                buffer_.erase(0, end + 1);
                if (message.contains("method")) events_.push_back(message);
                if (wanted(message)) return message;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) throw std::runtime_error("no answer from the browser to " + what);
            pollfd ready{answers_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[65536];
            const ssize_t n = read(answers_, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("the browser closed its pipe, waiting for " + what);
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int commands_ = -1, answers_ = -1;
    long last_id_ = 0;
    std::string buffer_;
    std::vector<json> events_;
};

// Where the trace puts each mass box after each step: the last position it
// sent up to the end of that step.
using Positions = std::map<std::string, std::map<long, std::vector<float>>>;

Positions positions_of(const std::vector<json>& trace) {
    Positions positions;
    for (const json& line : trace) {
        const std::string cls = line["class"], msg = line["msg"];
        const bool position = (cls == "mass" && line["outlet"] == 0 && msg == "float") ||
                              (cls == "body2D" && msg == "position2D") || (cls == "body3D" && msg == "position3D");
        if (position) positions[line["box"]][line["step"]] = line["atoms"].get<std::vector<float>>();
    }
    return positions;
}

std::optional<std::vector<float>> position_at(const Positions& positions, const std::string& box, long step) {
    const auto& sent = positions.at(box);
    auto after = sent.upper_bound(step);
    if (after == sent.begin()) return std::nullopt;
    return std::prev(after)->second;
}

class ViewBrowser : public ::testing::TestWithParam<const char*> {};

TEST_P(ViewBrowser, PagePlaysAndDrawsTheMassesWhereTheTraceHasThem) {
    const std::optional<std::filesystem::path> chromium = find_chromium();
    if (!chromium)
        GTEST_SKIP() << "chromium is not installed; scripts/test.sh installs it (Debian package chromium) when run as root";
    TempDir dir;
    const CommandResult run = run_sprung(
        {"run", example(GetParam()).string(), "--view", "page.html", "--trace", "trace.jsonl", "--frames", "60"},
        dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const Positions positions = positions_of(read_trace(dir / "trace.jsonl"));

    Browser browser(*chromium, dir);
    ASSERT_TRUE(browser.started());
    try {
        const std::string target = browser.call("Target.createTarget", {{"url", "about:blank"}})["targetId"];
        const std::string session =
            browser.call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}})["sessionId"];
        browser.call("Network.enable", json::object(), session);
        browser.call("Page.enable", json::object(), session);
        const std::string page_url = "file://" + std::filesystem::canonical(dir / "page.html").string();
        browser.call("Page.navigate", {{"url", page_url}}, session);
        browser.event("Page.loadEventFired");

        // Play from the start until ten frames have passed or the run ends.
        const json played = browser.evaluate(session, R"js((async () => {
            const view = window.sprungView;
            view.pause();
            view.seek(0);
            view.play();
            await new Promise((done) => {
              const look = () => (view.frame >= 10 || !view.playing ? done() : requestAnimationFrame(look));
              look();
            });
            view.pause();
            return {frame: view.frame, frames: view.frameCount, step: view.stepOf(view.frame), masses: view.masses,
                    colour: view.massColour};
        })())js");
        EXPECT_GE(played["frame"].get<long>(), std::min(10L, played["frames"].get<long>() - 1)) << "frames advance";
        EXPECT_GT(played["frame"].get<long>(), 0);
        const long step = played["step"];
        const std::vector<int> colour = played["colour"];
        std::size_t checked = 0;
        for (const json& mass : played["masses"]) {
            const std::string box = mass;
            const std::optional<std::vector<float>> where = position_at(positions, box, step);
            if (!where) continue;
            const json drawn = browser.evaluate(session, "(() => { const v = window.sprungView; const p = v.project(" +
                                                             json(*where).dump() + "); return {at: p, pixel: v.pixel(p[0], p[1]), data: v.position(v.masses.indexOf(" +
                                                             json(box).dump() + "), v.frame)}; })()");
            // Where two dots overlap, the edge of one blended over the other
            // may round a channel off by one.
            const std::vector<int> pixel = drawn["pixel"];
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(pixel[c], colour[c], 2) << GetParam() << " " << box << " at step " << step
                                                    << " is drawn at " << drawn["at"];
            for (std::size_t i = 0; i < where->size(); ++i)
                EXPECT_EQ(drawn["data"][i].get<float>(), (*where)[i]) << box << " coordinate " << i;
            ++checked;
        }
        EXPECT_EQ(checked, played["masses"].size()) << "every mass has a position in the trace";

        // The address opens the page paused at a frame: counted from 1, or the last.
        for (const auto& [hash, frame] : {std::pair<std::string, long>{"#frame=5", 4}, {"#end", -1}}) {
            browser.call("Page.navigate", {{"url", page_url + hash}}, session);
            // The hash change is handled in a task of its own: wait for the
            // player to reach the frame, a bounded number of animation frames.
            const json opened = browser.evaluate(session, "(async () => { const view = window.sprungView; "
                "const wanted = " + std::to_string(frame) + " >= 0 ? " + std::to_string(frame) + " : view.frameCount - 1; "
                "for (let i = 0; i < 300 && (view.playing || view.frame !== wanted); i++) "
                "await new Promise(requestAnimationFrame); "
                "return {frame: view.frame, frames: view.frameCount, playing: view.playing}; })()");
            EXPECT_EQ(opened["frame"].get<long>(), frame >= 0 ? frame : opened["frames"].get<long>() - 1) << hash;
            EXPECT_FALSE(opened["playing"].get<bool>()) << hash;
        }
    } catch (const std::exception& e) {
        FAIL() << e.what() << "\n" << read_text(dir / "chromium.log");
    }

    std::vector<std::string> requested;
    for (const json& event : browser.events())
        if (event["method"] == "Network.requestWillBeSent") requested.push_back(event["params"]["request"]["url"]);
    EXPECT_EQ(requested, std::vector<std::string>{"file://" + std::filesystem::canonical(dir / "page.html").string()})
        << "the page asks for nothing but itself";
}

INSTANTIATE_TEST_SUITE_P(Examples, ViewBrowser, ::testing::Values("string.maxpat", "cloth.maxpat", "ball.maxpat"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

}  // namespace
