#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

// A log sink writing every line to a file of capped size: when a line would take the file past
// the cap, the file is moved to "<name>.1" (replacing the older one) and a fresh file begins, so
// at most twice the cap is kept. A file already past the cap when opened is moved aside first.
// Lines carry the local time and level: "2027-01-01 21:05:00 warning: ...".
class LogFile {
public:
    static constexpr std::uintmax_t kDefaultCap = 1024 * 1024;

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates the folder; false (nothing is written) when the file cannot be opened.
    bool Open(const std::filesystem::path& path, std::uintmax_t cap = kDefaultCap);
    void Close();
    [[nodiscard]] bool IsOpen() const { return sink_ >= 0; }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    void Write(const std::string& line);
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t cap_ = kDefaultCap;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
    int sink_ = -1;
};

}  // namespace engine
