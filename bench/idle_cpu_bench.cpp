// CPU cost of an idle window: the real game in an Xvfb display of its own, left alone for 10 s, measured from
// the process's own CPU time (/proc/PID/stat). Two tables: a resumed game whose clock runs, and a fresh deal
// nobody has touched. Needs Xvfb on the PATH; `SDL_RENDER_DRIVER=software` in the environment picks the
// software renderer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr double settleSeconds = 3.0;
constexpr double measuredSeconds = 10.0;

// A child process, ended (SIGTERM, then waited for) when this goes.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int keepFd = -1) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (keepFd < 0) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) throw std::runtime_error("cannot start " + args[0]);
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        wait();
    }

private:
    pid_t pid_ = -1;
};

// User plus system CPU seconds the process has used so far.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The command name in parentheses may hold blanks; the fields after it are plain.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Starts Xvfb on a free display and returns its name (":N").
std::string startDisplay(std::unique_ptr<Child>& server) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                                              "0", "1280x720x24", "-nolisten", "tcp"},
                                     std::vector<std::string>{}, fds[1]);
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    return ":" + number;
}

// A data folder holding a game in progress, so the next start resumes it with its clock running.
void makeSavedGame(const std::string& binary, const std::filesystem::path& data) {
    const std::filesystem::path script = data / "move.txt";
    std::ofstream(script) << "advance 1.5\ntap PileDeck\nadvance 0.5\n";
    Child run({binary, "--headless", "--seed", "7", "--data-dir", data.string(), "--script", script.string()}, {});
    if (run.wait() != 0 || !std::filesystem::exists(data / "gameData.dat"))
        throw std::runtime_error("the headless run left no saved game");
}

double idleShare(const std::string& binary, const std::string& display, const std::filesystem::path& data) {
    Child game({binary, "--data-dir", data.string(), "--seed", "7"}, {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"});
    sleepFor(settleSeconds);
    const double before = cpuSeconds(game.pid());
    sleepFor(measuredSeconds);
    const double after = cpuSeconds(game.pid());
    return (after - before) / measuredSeconds * 100.0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string binary = argc > 1 ? argv[1] : SOLITAIRE_BINARY;
    const char* renderer = std::getenv("SDL_RENDER_DRIVER");
    try {
        std::unique_ptr<Child> server;
        const std::string display = startDisplay(server);
        const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                           ("idle-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "resumed");
        std::filesystem::create_directories(root / "fresh");
        makeSavedGame(binary, root / "resumed");
        std::printf("idle window, 1280x720 under Xvfb, renderer %s, %.0f s measured after %.0f s\n",
                    renderer ? renderer : "default", measuredSeconds, settleSeconds);
        std::printf("  resumed game, clock running: %5.1f %% of a core\n",
                    idleShare(binary, display, root / "resumed"));
        std::printf("  fresh deal, untouched:       %5.1f %% of a core\n", idleShare(binary, display, root / "fresh"));
        std::filesystem::remove_all(root);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "idle_cpu_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
