/*
 * Keeps a list of exact addresses that passed a scheme and character check, and hands one to a
 * launcher only if it is on that list. Allow fills the list, so it has to run before Open is
 * called with the same text. The default launcher starts a child process and records its pid in
 * children_, which ReapFinished polls later without blocking.
 */
#include "engine/services/AddressOpener.h"

#include "engine/core/Log.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace engine {
namespace {

constexpr const char* kOpenerProgram = "xdg-open";
constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "appstream://"};

bool StartsWithLower(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// ADDRESS in quotes for a log line, control characters escaped so a refused text cannot
// forge further log lines.
std::string Quoted(std::string_view address) {
    std::string out = "\"";
    for (const char c : address) {
        // Plain char may be signed, which would make a UTF-8 byte such as 0xC3 negative and so
        // less than 0x20. The cast lets such bytes through unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Why ADDRESS may not be registered, or empty when it may.
std::string Refusal(std::string_view address) {
    const auto scheme = std::find_if(std::begin(kSchemes), std::end(kSchemes),
                                     [&](std::string_view s) { return StartsWithLower(address, s); });
    if (scheme == std::end(kSchemes)) return "not an http, https, mailto or appstream address";
    if (address.size() == scheme->size()) return "nothing after the scheme";
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // Unlike Quoted, this test includes 0x20 itself, so a space is refused too.
        if (byte <= 0x20 || byte == 0x7f) return "contains a space or a control character";
    }
    return {};
}

}  // namespace

AddressOpener::AddressOpener()
    : launcher_([this](const std::vector<std::string>& arguments) {
          int pid = 0;
          if (!SpawnDetached(arguments, pid)) return false;
          children_.push_back(pid);
          return true;
      }) {}

// A launcher passed in records no pid here, so children_ stays empty and ReapFinished answers 0.
AddressOpener::AddressOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

AddressOpener::~AddressOpener() { ReapFinished(); }

bool AddressOpener::Allow(std::string_view address) {
    const std::string refusal = Refusal(address);
    if (!refusal.empty()) {
        Log::Warning("address opener: refused to register " + Quoted(address) + ": " + refusal);
        return false;
    }
    // Registering the same address twice still answers true but stores it once.
    if (!IsAllowed(address)) allowed_.emplace_back(address);
    return true;
}

bool AddressOpener::IsAllowed(std::string_view address) const {
    return std::find(allowed_.begin(), allowed_.end(), address) != allowed_.end();
}

std::string AddressOpener::StorePageAddress(std::string_view applicationId) {
    // The empty test comes first because front() on an empty view is undefined.
    if (applicationId.empty() || applicationId.front() == '.' || applicationId.front() == '-') return {};
    for (const char c : applicationId) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return {};
    }
    return "appstream://" + std::string(applicationId);
}

bool AddressOpener::Open(std::string_view address) {
    // Children left from earlier opens are collected here, so finished ones do not stay zombies
    // past the next call.
    ReapFinished();
    if (!IsAllowed(address)) {
        Log::Warning("address opener: refused " + Quoted(address) + ": not a registered address");
        return false;
    }
    if (!launcher_) {
        Log::Error("address opener: no launcher to open " + Quoted(address));
        return false;
    }
    return launcher_({kOpenerProgram, std::string(address)});
}

int AddressOpener::ReapFinished() {
    std::erase_if(children_, [](int pid) {
        int status = 0;
        // WNOHANG makes waitpid answer 0 for a child still running, which keeps its pid in the
        // list. A reaped pid must leave the list, since the system may give the same number to a
        // later process.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // -1 means someone else reaped it (or SIGCHLD is ignored): it is gone either way.
        return done == pid || done == -1;
    });
    return static_cast<int>(children_.size());
}

bool AddressOpener::SpawnDetached(const std::vector<std::string>& arguments, int& pid) {
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow the strings in arguments, which outlive the spawn call, so nothing is
    // copied.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t allSignals;
    sigfillset(&allSignals);
    // The child must not inherit the game's blocked or ignored signals, and gets its own
    // process group so a Ctrl+C meant for the game does not close the browser.
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setpgroup(&attributes, 0);
    // Each attribute set above takes effect only if its flag is given here. Group 0 means the
    // child's own pid becomes its group id.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors the engine opened without close-on-exec (files, sockets) stay ours.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    pid_t child = 0;
    // posix_spawnp returns the error number itself, so the failure text is made from that value
    // and not from errno.
    const int error = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        const std::string subject = arguments.size() > 1 ? " for " + Quoted(arguments[1]) : std::string();
        Log::Error("address opener: cannot start " + arguments[0] + subject + ": " + std::strerror(error));
        return false;
    }
    // Written only on success, so the caller records no pid for a child that never started.
    pid = child;
    return true;
}

}  // namespace engine
