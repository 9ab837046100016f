// A seeded mutation driver for the fuzz targets, for builds without libFuzzer (g++ has none).
// It speaks libFuzzer's interface: the target defines LLVMFuzzerTestOneInput and may define
// LLVMFuzzerInitialize and LLVMFuzzerCustomMutator; this file supplies LLVMFuzzerMutate and
// main. Without coverage feedback it keeps the seed corpus fixed and tries chains of mutations
// of random seeds (with splices between seeds and tokens taken from them).
//
// Its command line follows libFuzzer's:
//   fuzz_x [options] FILE...   run each file once (crash reproduction)
//   fuzz_x [options] DIR...    run every file under the folders, then mutate them until the time
//                              or the run count is up (-runs=0: the files once, no mutation)
// options: -max_total_time=S (default 60), -runs=N, -seed=N, -max_len=BYTES (default 1 MB),
//          -timeout=S (one input running longer is a hang, default 25), -artifact_prefix=DIR/
//          (where crash and hang inputs go, default ./)

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
    __attribute__((weak));
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

std::mt19937_64 gRandom;
std::vector<Bytes> gTokens;  // quoted texts and numbers found in the seeds, and stock values

// The input under test, kept where a signal handler can write it out.
const uint8_t* gCurrent = nullptr;
size_t gCurrentSize = 0;
char gArtifactPath[4096] = "./crash-input";

void SaveCurrentInput() {
    if (!gCurrent) return;
    const int fd = open(gArtifactPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < gCurrentSize) {
        const ssize_t n = write(fd, gCurrent + done, gCurrentSize - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    close(fd);
    static const char kSaved[] = "\nfuzz: the input that crashed is saved as ";
    (void)!write(2, kSaved, sizeof kSaved - 1);
    (void)!write(2, gArtifactPath, strlen(gArtifactPath));
    (void)!write(2, "\n", 1);
    gCurrent = nullptr;
}

void OnCrashSignal(int signal) {
    SaveCurrentInput();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void OnTimeout(int) {
    static const char kHang[] = "\nfuzz: an input ran past the -timeout; it is a hang";
    (void)!write(2, kHang, sizeof kHang - 1);
    // The hang's input goes beside the crashes, named as a hang ("crash-..." becomes "hang-...").
    char* name = std::strrchr(gArtifactPath, '/');
    name = name ? name + 1 : gArtifactPath;
    if (std::strncmp(name, "crash-", 6) == 0) {
        std::memcpy(name, "hang-", 5);
        std::memmove(name + 5, name + 6, std::strlen(name + 6) + 1);
    }
    SaveCurrentInput();
    _exit(70);
}

unsigned gTimeoutSeconds = 25;

size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(gRandom() % n); }

void AddStockTokens() {
    for (const char* t : {"0", "-1", "1e999", "-1e999", "1e39", "1e-50", "nan", "inf", "18446744073709551616",
                          "4294967296", "-2147483649", "2147483648", "9223372036854775807", "null", "true", "false",
                          "\"\"", "[]", "{}", "[[[[[[[[", "]]]]]]]]", "\"../../etc/passwd\"", "\"/dev/zero\"",
                          "\"\\u0000\"", "\"\xe6\x89\xbe\"", "\xff\xfe", "\n", "#", "\""}) {
        gTokens.emplace_back(t, t + strlen(t));
    }
}

// Quoted texts and numbers of a seed file, as tokens for insertions.
void CollectTokens(const Bytes& seed) {
    std::set<std::string> found;
    for (size_t i = 0; i < seed.size() && found.size() < 400; ++i) {
        if (seed[i] == '"') {
            size_t j = i + 1;
            while (j < seed.size() && seed[j] != '"' && j - i < 48) ++j;
            if (j < seed.size() && seed[j] == '"') found.emplace(seed.begin() + static_cast<long>(i), seed.begin() + static_cast<long>(j) + 1);
            i = j;
        }
    }
    for (const auto& t : found) gTokens.emplace_back(t.begin(), t.end());
}

}  // namespace

// Byte-level mutations, as libFuzzer's own: the target's custom mutator may call it.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize) {
    Bytes buffer(data, data + size);
    const int kinds = 9;
    switch (Below(kinds)) {
        case 0:  // flip a bit
            if (!buffer.empty()) buffer[Below(buffer.size())] ^= static_cast<uint8_t>(1u << Below(8));
            break;
        case 1:  // set a byte
            if (!buffer.empty()) buffer[Below(buffer.size())] = static_cast<uint8_t>(gRandom());
            break;
        case 2: {  // erase a run
            if (buffer.empty()) break;
            const size_t at = Below(buffer.size());
            const size_t n = 1 + Below(std::min<size_t>(64, buffer.size() - at));
            buffer.erase(buffer.begin() + static_cast<long>(at), buffer.begin() + static_cast<long>(at + n));
            break;
        }
        case 3: {  // insert random bytes
            const size_t at = Below(buffer.size() + 1);
            const size_t n = 1 + Below(8);
            for (size_t i = 0; i < n; ++i) buffer.insert(buffer.begin() + static_cast<long>(at), static_cast<uint8_t>(gRandom()));
            break;
        }
        case 4: {  // duplicate a run
            if (buffer.empty()) break;
            const size_t at = Below(buffer.size());
            const size_t n = 1 + Below(std::min<size_t>(256, buffer.size() - at));
            const Bytes run(buffer.begin() + static_cast<long>(at), buffer.begin() + static_cast<long>(at + n));
            const size_t to = Below(buffer.size() + 1);
            buffer.insert(buffer.begin() + static_cast<long>(to), run.begin(), run.end());
            break;
        }
        case 5:
        case 6: {  // insert a token
            if (gTokens.empty()) break;
            const Bytes& token = gTokens[Below(gTokens.size())];
            const size_t at = Below(buffer.size() + 1);
            buffer.insert(buffer.begin() + static_cast<long>(at), token.begin(), token.end());
            break;
        }
        case 7: {  // overwrite with a token
            if (gTokens.empty() || buffer.empty()) break;
            const Bytes& token = gTokens[Below(gTokens.size())];
            const size_t at = Below(buffer.size());
            for (size_t i = 0; i < token.size() && at + i < buffer.size(); ++i) buffer[at + i] = token[i];
            break;
        }
        default: {  // change a digit run into another number
            for (int tries = 0; tries < 8 && !buffer.empty(); ++tries) {
                const size_t at = Below(buffer.size());
                if (buffer[at] < '0' || buffer[at] > '9') continue;
                static const char* const kNumbers[] = {"0", "-1", "255", "256", "65536", "2147483648", "1e39", "1e999",
                                                       "-0.0", "1e-50", "99999999999999999999"};
                const std::string n = kNumbers[Below(std::size(kNumbers))];
                buffer[at] = static_cast<uint8_t>(n[0]);
                buffer.insert(buffer.begin() + static_cast<long>(at) + 1, n.begin() + 1, n.end());
                break;
            }
            break;
        }
    }
    if (buffer.size() > maxSize) buffer.resize(maxSize);
    std::copy(buffer.begin(), buffer.end(), data);
    return buffer.size();
}

namespace {

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int RunOne(const Bytes& input) {
    gCurrent = input.data();
    gCurrentSize = input.size();
    alarm(gTimeoutSeconds);
    LLVMFuzzerTestOneInput(input.empty() ? nullptr : input.data(), input.size());
    alarm(0);
    gCurrent = nullptr;
    return 0;
}

std::string Flag(const std::string& arg, const char* name) {
    const std::string prefix = std::string("-") + name + "=";
    return arg.rfind(prefix, 0) == 0 ? arg.substr(prefix.size()) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    double seconds = 60.0;
    long long runs = -1;
    unsigned long long seed = 1;
    size_t maxLen = 1u << 20;
    std::string artifactPrefix = "./";
    std::vector<fs::path> corpusDirs, files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (std::string v = Flag(arg, "max_total_time"); !v.empty()) seconds = std::atof(v.c_str());
        else if (std::string v = Flag(arg, "runs"); !v.empty()) runs = std::atoll(v.c_str());
        else if (std::string v = Flag(arg, "seed"); !v.empty()) seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (std::string v = Flag(arg, "max_len"); !v.empty()) maxLen = static_cast<size_t>(std::atoll(v.c_str()));
        else if (std::string v = Flag(arg, "artifact_prefix"); !v.empty()) artifactPrefix = v;
        else if (std::string v = Flag(arg, "timeout"); !v.empty()) gTimeoutSeconds = static_cast<unsigned>(std::atoi(v.c_str()));
        else if (!arg.empty() && arg[0] == '-') std::fprintf(stderr, "fuzz: ignoring %s\n", arg.c_str());
        else if (fs::is_directory(arg)) corpusDirs.emplace_back(arg);
        else files.emplace_back(arg);
    }
    // Under a sanitizer its own handlers report faults (a stack overflow among them) and call
    // back to save the input; only an abort (std::terminate, a failed check) is ours to catch.
    // Without one, the handlers run on a stack of their own so a stack overflow still saves it.
    const bool sanitized = __sanitizer_set_death_callback != nullptr;
    if (sanitized) __sanitizer_set_death_callback(SaveCurrentInput);
    static std::vector<char> alternateStack(1 << 16);
    stack_t altStack{};
    altStack.ss_sp = alternateStack.data();
    altStack.ss_size = alternateStack.size();
    sigaltstack(&altStack, nullptr);
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        if (sanitized && s != SIGABRT) continue;
        struct sigaction action {};
        action.sa_handler = OnCrashSignal;
        action.sa_flags = SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(s, &action, nullptr);
    }
    signal(SIGALRM, OnTimeout);

    const std::string target = fs::path(argv[0]).filename().string();
    if (corpusDirs.empty()) {
        // Reproduction: each file once.
        for (const fs::path& input : files) {
            std::snprintf(gArtifactPath, sizeof gArtifactPath, "%s", (artifactPrefix + "crash-rerun").c_str());
            RunOne(ReadFile(input));
        }
        std::printf("fuzz: %s ran %zu input(s), none crashed\n", target.c_str(), files.size());
        return 0;
    }

    gRandom.seed(seed);
    AddStockTokens();
    std::vector<Bytes> corpus;
    for (const fs::path& dir : corpusDirs) {
        std::vector<fs::path> inputs;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && fs::file_size(e.path()) <= maxLen) inputs.push_back(e.path());
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& p : inputs) corpus.push_back(ReadFile(p));
    }
    for (const fs::path& f : files) corpus.push_back(ReadFile(f));
    if (corpus.empty()) corpus.emplace_back();
    for (const Bytes& c : corpus) CollectTokens(c);
    std::printf("fuzz: %s: %zu seed(s), %zu token(s), seed %llu, up to %.0f s\n", target.c_str(), corpus.size(),
                gTokens.size(), seed, seconds);
    std::fflush(stdout);

    // The seeds themselves first.
    long long done = 0;
    for (const Bytes& c : corpus) {
        std::snprintf(gArtifactPath, sizeof gArtifactPath, "%scrash-seed-%lld", artifactPrefix.c_str(), done);
        RunOne(c);
        ++done;
    }
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    Bytes buffer;
    double nextReport = 10.0;
    while ((runs < 0 || done < runs) && elapsed() < seconds) {
        const Bytes& base = corpus[Below(corpus.size())];
        buffer.assign(base.begin(), base.end());
        if (Below(8) == 0 && corpus.size() > 1) {  // splice with another seed
            const Bytes& other = corpus[Below(corpus.size())];
            const size_t cut = Below(buffer.size() + 1);
            const size_t from = Below(other.size() + 1);
            buffer.resize(cut);
            buffer.insert(buffer.end(), other.begin() + static_cast<long>(from), other.end());
        }
        const size_t steps = 1 + Below(6);
        for (size_t s = 0; s < steps; ++s) {
            const size_t current = buffer.size();
            buffer.resize(std::max<size_t>(std::min(maxLen, current * 2), current + 4096));  // room to grow
            const size_t n = LLVMFuzzerCustomMutator && Below(4) != 0
                                 ? LLVMFuzzerCustomMutator(buffer.data(), current, buffer.size(), static_cast<unsigned>(gRandom()))
                                 : LLVMFuzzerMutate(buffer.data(), current, buffer.size());
            buffer.resize(std::min({n, maxLen, buffer.size()}));
        }
        // Crash inputs are named by the run number so a rerun with the same seed finds them.
        std::snprintf(gArtifactPath, sizeof gArtifactPath, "%scrash-%s-%llu-%lld", artifactPrefix.c_str(), target.c_str(),
                      seed, done);
        RunOne(buffer);
        ++done;
        if (elapsed() > nextReport) {
            std::printf("fuzz: %s: %lld inputs, %.0f s\n", target.c_str(), done, elapsed());
            std::fflush(stdout);
            nextReport += 10.0;
        }
    }
    std::printf("fuzz: %s tried %lld inputs (%zu seeds) in %.0f s, none crashed\n", target.c_str(), done, corpus.size(),
                elapsed());
    return 0;
}
