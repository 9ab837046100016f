#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
    [[nodiscard]] std::vector<std::string> Lines() const;
};

// Index of the first line at or after FROM that contains TEXT; lines.size() when none does.
[[nodiscard]] std::size_t FindLine(const std::vector<std::string>& lines, const std::string& text,
                                   std::size_t from = 0);

// Runs a program with arguments (no shell) and collects its output and exit code.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// A fresh empty folder under the temp folder, removed by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string File(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

}  // namespace testing_support
