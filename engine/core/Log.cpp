/*
 * Sends each log line to the console, then the optional file, then the sinks, all held in one
 * shared state. Info, Warning and Error go through Write, which formats the text for console and
 * file but hands sinks the unformatted line with its level. LogCapture is itself such a sink,
 * registered for as long as it lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
    bool consoleStdout = false;
    std::unique_ptr<std::ofstream> file;
};

LogState& State() {
    // Built on first use, so logging from another file's static initialiser finds it ready.
    static LogState state;
    return state;
}

}  // namespace

std::string Log::Format(const LogLine& line) {
    switch (line.level) {
        case LogLevel::Warning: return "warning: " + line.text;
        case LogLevel::Error: return "error: " + line.text;
        case LogLevel::Info: break;
    }
    return line.text;
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    LogLine line{level, std::string(text)};
    if (state.console) {
        std::FILE* out = state.consoleStdout ? stdout : stderr;
        std::string formatted = Format(line);
        std::fwrite(formatted.data(), 1, formatted.size(), out);
        std::fputc('\n', out);
        // Redirected stdout is usually buffered, so it is flushed per line; stderr is not buffered
        // by default.
        if (state.consoleStdout) std::fflush(out);
    }
    if (state.file && state.file->good()) {
        *state.file << Format(line) << '\n';
        state.file->flush();
    }
    // A sink may add or remove sinks; iterate over a snapshot.
    auto sinks = state.sinks;
    // Because of the snapshot, a sink removed during this loop still receives the current line,
    // and one added now starts with the next.
    for (auto& [id, sink] : sinks) sink(line);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids count up and are not reused, so a stale id cannot remove a later sink.
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { State().console = enabled; }
void Log::SetConsoleStream(bool useStdout) { State().consoleStdout = useStdout; }

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    // The old file is closed first, so a failed open leaves file logging off and does not return
    // to the previous file.
    state.file.reset();
    if (path.empty()) return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!file->good()) return false;
    state.file = std::move(file);
    return true;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor must remove it and the class cannot
    // be copied.
    sinkId_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const auto& line : lines_) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

int LogCapture::CountLevel(LogLevel level) const {
    int count = 0;
    for (const auto& line : lines_)
        if (line.level == level) ++count;
    return count;
}

}  // namespace engine
