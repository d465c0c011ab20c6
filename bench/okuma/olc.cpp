// Times whole processes: runs a command N times with its output thrown away
// and prints the median and the best wall time, the median CPU time and the
// largest peak memory as one JSON line. Started from this small process, a child's peak
// memory is its own: forked from a large one (a Python or node script) it
// would begin with the parent's pages counted.
//
//   bench_olc [-n N] [-o FILE] -- COMMAND ARGS...
//
// -o sends the command's standard output to FILE instead of /dev/null.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Olcum {
    double ms = 0;
    double cpuMs = 0;
    long maxRssKB = 0;
};

double saniye(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// One run; exits the program if the command cannot start or fails.
Olcum calistir(char** komut, const char* cikti) {
    const auto bas = std::chrono::steady_clock::now();
    const pid_t cocuk = fork();
    if (cocuk < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (cocuk == 0) {
        const int fd = ::open(cikti, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(127);
        execvp(komut[0], komut);
        std::perror(komut[0]);
        _exit(127);
    }
    int durum = 0;
    rusage kullanim{};
    if (wait4(cocuk, &durum, 0, &kullanim) < 0) {
        std::perror("wait4");
        std::exit(2);
    }
    const auto son = std::chrono::steady_clock::now();
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0) {
        std::fprintf(stderr, "bench_olc: %s: çıkış / exit status %d\n", komut[0],
                     WIFEXITED(durum) ? WEXITSTATUS(durum) : -1);
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(son - bas).count(),
            (saniye(kullanim.ru_utime) + saniye(kullanim.ru_stime)) * 1000, kullanim.ru_maxrss};
}

double ortanca(std::vector<double> degerler) {
    std::sort(degerler.begin(), degerler.end());
    const std::size_t orta = degerler.size() / 2;
    return degerler.size() % 2 ? degerler[orta] : (degerler[orta - 1] + degerler[orta]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int tekrar = 3;
    const char* cikti = "/dev/null";
    int i = 1;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        const std::string secenek = argv[i];
        if (secenek == "-n" && i + 1 < argc)
            tekrar = std::max(1, std::atoi(argv[++i]));
        else if (secenek == "-o" && i + 1 < argc)
            cikti = argv[++i];
        else
            break;
    }
    if (i >= argc - 1 || std::string(argv[i]) != "--") {
        std::fprintf(stderr, "kullanım / usage: bench_olc [-n N] [-o FILE] -- COMMAND ARGS...\n");
        return 2;
    }
    char** komut = argv + i + 1;
    std::vector<double> sureler, cpular;
    long enBuyukRss = 0;
    for (int tur = 0; tur < tekrar; ++tur) {
        const Olcum olcum = calistir(komut, cikti);
        sureler.push_back(olcum.ms);
        cpular.push_back(olcum.cpuMs);
        enBuyukRss = std::max(enBuyukRss, olcum.maxRssKB);
    }
    std::printf("{\"ms\": %.1f, \"enIyiMs\": %.1f, \"cpuMs\": %.1f, \"maxRssKB\": %ld}\n",
                ortanca(sureler), *std::min_element(sureler.begin(), sureler.end()),
                ortanca(cpular), enBuyukRss);
    return 0;
}
