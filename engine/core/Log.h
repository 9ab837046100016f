#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line of the engine log. Lines are plain UTF-8 text; the level is shown as a prefix
// ("warning: ", "error: ") on the console and file sinks, info lines carry none.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Process-wide log with pluggable sinks. Every message should name its subject
// (file, object path, component, field).
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink; returns an id for RemoveSink. Sinks run in the order added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Standard-error output is on by default; the runner turns it off and prints to stdout itself.
    static void SetConsoleEnabled(bool enabled);
    static void SetConsoleStream(bool useStdout);
    // Also appends every line to FILE (empty path closes it). Returns false if it cannot be opened.
    static bool SetFile(const std::string& path);

    static std::string Format(const LogLine& line);
};

// Captures every line logged while it lives; tests read and assert on it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return lines_; }
    [[nodiscard]] std::vector<std::string> Texts() const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] int CountLevel(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int sinkId_ = -1;
};

}  // namespace engine
