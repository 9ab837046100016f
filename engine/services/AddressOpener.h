#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web and store pages with the desktop's opener (xdg-open), and only pages the game
// registered beforehand, so no text from saved data, scenes or the network can reach a
// command line.
class AddressOpener {
public:
    // Starts ARGUMENTS (program first, looked up on PATH) without a shell and without waiting
    // for it; returns false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    // Uses the real launcher: posix_spawnp of "xdg-open" with the address as its one argument.
    AddressOpener();
    explicit AddressOpener(Launcher launcher);
    ~AddressOpener();  // reaps children that have finished; never waits
    AddressOpener(const AddressOpener&) = delete;
    AddressOpener& operator=(const AddressOpener&) = delete;

    // Adds ADDRESS to the allow-list. Accepted: http, https, mailto and appstream addresses
    // without spaces or control characters. Anything else is refused with a warning (false).
    bool Allow(std::string_view address);
    [[nodiscard]] bool IsAllowed(std::string_view address) const;

    // The desktop store page of an application identifier ("appstream://" + identifier). The
    // identifier must be a reverse-domain name (letters, digits, '.', '-', '_'); otherwise the
    // answer is empty.
    [[nodiscard]] static std::string StorePageAddress(std::string_view applicationId);

    // Hands an allowed ADDRESS to the launcher as ["xdg-open", ADDRESS] and returns at once.
    // An address not on the allow-list is refused with a warning naming it. Returns true when
    // the opener was started.
    bool Open(std::string_view address);

    // Collects finished children of the real launcher (non-blocking); returns how many are
    // still running. Open calls it too.
    int ReapFinished();

private:
    // The real launcher: posix_spawnp, new process group, default signal handling, no
    // inherited descriptors beyond standard input, output and error.
    static bool SpawnDetached(const std::vector<std::string>& arguments, int& pid);

    Launcher launcher_;
    std::vector<std::string> allowed_;
    std::vector<int> children_;
};

}  // namespace engine
