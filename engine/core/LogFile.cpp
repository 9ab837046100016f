/*
 * Appends timestamped log lines to a file and starts a new one when the size limit is reached.
 * Open registers a sink that calls Write, and Close removes it. The sink holds a pointer to this
 * object, so it must be gone before the object is, which the destructor ensures through Close.
 */
#include "engine/core/LogFile.h"

#include "engine/core/Log.h"

#include <ctime>
#include <system_error>

namespace engine {
namespace {

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local);
    return text;
}

}  // namespace

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::filesystem::path& path, std::uintmax_t cap) {
    Close();
    path_ = path;
    cap_ = cap > 0 ? cap : kDefaultCap;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    size_ = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (ec) size_ = 0;
    if (size_ >= cap_) {
        Rotate();
    } else {
        out_.open(path, std::ios::app | std::ios::binary);
    }
    if (!out_.is_open()) return false;
    sink_ = Log::AddSink([this](const LogLine& line) { Write(Log::Format(line)); });
    return true;
}

void LogFile::Close() {
    if (sink_ >= 0) Log::RemoveSink(sink_);
    sink_ = -1;
    if (out_.is_open()) out_.close();
}

void LogFile::Write(const std::string& line) {
    const std::string text = Stamp() + line + "\n";
    // With a cap of 100 and 80 bytes written, a 30-byte line rotates first. An empty file is not
    // rotated, so a line longer than the cap is still written whole.
    if (size_ > 0 && size_ + text.size() > cap_) Rotate();
    if (!out_.is_open()) return;
    out_ << text;
    out_.flush();
    size_ += text.size();
}

void LogFile::Rotate() {
    if (out_.is_open()) out_.close();
    std::error_code ec;
    std::filesystem::path older = path_;
    older += ".1";
    std::filesystem::rename(path_, older, ec);
    out_.open(path_, std::ios::trunc | std::ios::binary);
    size_ = 0;
}

}  // namespace engine
