// Times two commands as whole processes, in turn (A B A B ...), and prints
// the medians of their wall-clock time, processor time and peak memory, and
// the median of the ratios A/B taken pair by pair, so that a ratio holds when
// the machine's speed drifts during the run.
//
//   runpair RUNS LABEL 'COMMAND A' 'COMMAND B' [FILE...]
//
// Commands are split at blanks; each run gets an empty standard input and its
// output is thrown away. A run that takes more than 30 s is killed.
//
// Every file the commands name, and every further FILE (a module a program
// loads, say), is first written out and dropped from the page cache, so that
// it is read in as an installed program is. A file fresh from the linker
// stays in the cache in large pieces, and a process that touches one byte of
// it has the whole piece counted in its memory.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double wall = 0; // seconds
    double cpu = 0;  // seconds, user and system
    double peak = 0; // MiB
};

std::vector<std::string> words(const std::string& command) {
    std::istringstream in(command);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

double now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

Run runOnce(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        alarm(30);
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    Run run;
    run.wall = now() - start;
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peak = double(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "runpair: %s ended with status %d\n", argv[0].c_str(), status);
    return run;
}

void dropFromCache(const std::vector<std::string>& argv) {
    for (const auto& word : argv) {
        std::string path =
            word.substr(word.find('=') == std::string::npos ? 0 : word.find('=') + 1);
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: runpair RUNS LABEL 'COMMAND A' 'COMMAND B' [FILE...]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::string label = argv[2];
    const auto a = words(argv[3]);
    const auto b = words(argv[4]);
    dropFromCache(a);
    dropFromCache(b);
    dropFromCache(std::vector<std::string>(argv + 5, argv + argc));
    runOnce(a); // warm-up: libraries and fonts into the page cache
    runOnce(b);
    std::vector<double> wallA, wallB, cpuA, cpuB, peakA, peakB, wallRatio, cpuRatio, peakRatio;
    for (int i = 0; i < runs; ++i) {
        const Run ra = runOnce(a);
        const Run rb = runOnce(b);
        wallA.push_back(ra.wall);
        wallB.push_back(rb.wall);
        cpuA.push_back(ra.cpu);
        cpuB.push_back(rb.cpu);
        peakA.push_back(ra.peak);
        peakB.push_back(rb.peak);
        wallRatio.push_back(ra.wall / rb.wall);
        cpuRatio.push_back(rb.cpu > 0 ? ra.cpu / rb.cpu : 0);
        peakRatio.push_back(ra.peak / rb.peak);
    }
    std::printf("%-34s %9.1f ms   baseline %9.1f ms   ratio %5.2f (wall, median of %d pairs)\n",
                (label + " time").c_str(), median(wallA) * 1e3, median(wallB) * 1e3,
                median(wallRatio), runs);
    std::printf("%-34s %9.1f ms   baseline %9.1f ms   ratio %5.2f\n", (label + " cpu").c_str(),
                median(cpuA) * 1e3, median(cpuB) * 1e3, median(cpuRatio));
    std::printf("%-34s %9.1f MiB  baseline %9.1f MiB  ratio %5.2f\n",
                (label + " peak memory").c_str(), median(peakA), median(peakB), median(peakRatio));
    return 0;
}
