/*
 * Turns a file or a text into a JSON document, or into false and one readable message. Read checks
 * the file and loads it under the size cap, then hands the text to Parse. Parse runs the library's
 * event parser over a TrackingReader, which passes each event on to the DOM builder and keeps a
 * stack of open arrays and objects. When parsing stops, that stack and the recorded byte offset
 * supply the location in the message.
 */
#include "engine/core/JsonFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Builds the document through the library's own DOM builder while it keeps the place being read
// (for messages) and refuses nesting past the cap before it is built.
class TrackingReader {
public:
    explicit TrackingReader(json& out) : dom_(out, false) {}

    // Each value is counted in its enclosing array before the builder receives it. Returning false
    // from a handler stops the parse.
    bool null() { return Value() && dom_.null(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v); }
    bool number_integer(json::number_integer_t v) { return Value() && dom_.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t& s) { return Value() && dom_.number_float(v, s); }
    bool string(json::string_t& v) { return Value() && dom_.string(v); }
    bool binary(json::binary_t& v) { return Value() && dom_.binary(v); }
    bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
    bool key(json::string_t& k) {
        // The frame keeps the latest key, so a failure inside its value can be named.
        if (!frames_.empty()) frames_.back().key = k;
        return dom_.key(k);
    }
    bool end_object() {
        frames_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
    bool end_array() {
        frames_.pop_back();
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) {
        // Other failures (a number out of range) point at the start of the token.
        failedAt_ = position >= token.size() ? position - token.size() : 0;
        // The text is copied because the exception belongs to the parser and is gone once parsing
        // returns.
        failure_ = ex.what();
        if (const auto* syntax = dynamic_cast<const json::parse_error*>(&ex)) {
            syntax_ = true;
            failedAt_ = syntax->byte;
        }
        return false;
    }

    [[nodiscard]] bool TooDeep() const { return tooDeep_; }
    [[nodiscard]] bool Syntax() const { return syntax_; }
    [[nodiscard]] std::size_t FailedAt() const { return failedAt_; }
    [[nodiscard]] const std::string& Failure() const { return failure_; }

    // Where the value being read sits: objects[2].components[0].speed (shortened when deep).
    // NEXTSLOT: after a failure, the array slot of the value that failed is not counted yet.
    [[nodiscard]] std::string Place(bool nextSlot = false) const {
        // Keys and indices come from the frames, outermost first: key "objects", an array with 3
        // elements started, then key "speed" gives objects[2].speed. With 30 frames, the first 12
        // and last 12 are shown around "...".
        std::string text;
        constexpr std::size_t kShown = 12;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (i == kShown && frames_.size() > 2 * kShown) {
                text += "...";
                i = frames_.size() - kShown;
            }
            const Frame& f = frames_[i];
            if (f.array) {
                const std::size_t count = f.count + (nextSlot && i + 1 == frames_.size() ? 1 : 0);
                // The count includes the current element, hence the minus one; the zero check
                // keeps the unsigned value from wrapping in an array with nothing started.
                text += "[" + std::to_string(count == 0 ? 0 : count - 1) + "]";
            } else if (!f.key.empty()) {
                text += (text.empty() ? "" : ".") + f.key;
            }
        }
        return text;
    }

private:
    struct Frame {
        bool array = false;
        std::size_t count = 0;  // array elements started so far
        std::string key;
    };

    bool Value() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
        return true;
    }
    // The new container is itself a value of the enclosing array, so it is counted before its own
    // frame is pushed. With 600 frames open the next one is refused, and the builder never sees
    // it.
    bool Open(bool array) {
        Value();
        if (frames_.size() >= JsonFile::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        frames_.push_back(Frame{array, 0, {}});
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::vector<Frame> frames_;
    bool tooDeep_ = false;
    bool syntax_ = false;
    std::size_t failedAt_ = 0;
    std::string failure_;

};

}  // namespace

std::string JsonFile::LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < text.size() && i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + " column " + std::to_string(column);
}

std::string JsonFile::Plain(const char* what) {
    std::string text = what ? what : "";
    if (text.rfind("[json.exception.", 0) == 0) {
        const std::size_t close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

bool JsonFile::Parse(const std::string& text, json& out, std::string& error) {
    // Built aside and moved out only on success, so a failed parse leaves the caller's value
    // untouched.
    json document;
    TrackingReader reader(document);
    bool ok = false;
    try {
        ok = json::sax_parse(text, &reader);
    } catch (const json::exception& e) {
        error = "unreadable JSON: " + Plain(e.what());
        return false;
    }
    if (ok) {
        out = std::move(document);
        return true;
    }
    if (reader.TooDeep()) {
        error = "arrays and objects nested deeper than " + std::to_string(kMaxDepth) + " levels (at " +
                reader.Place() + ")";
    } else if (reader.Syntax()) {
        // The library counts syntax error bytes from 1 while LineAndColumn takes an offset from 0:
        // byte 5 becomes offset 4, which reads as column 5 on the first line.
        const std::size_t at = reader.FailedAt();
        error = "malformed JSON at " + LineAndColumn(text, at == 0 ? 0 : at - 1) + ": " + reader.Failure();
    } else {
        // A number out of range fails before its handler runs, so its array slot is not counted
        // yet and Place must look one ahead.
        const std::string place = reader.Place(true);
        error = LineAndColumn(text, reader.FailedAt()) + (place.empty() ? "" : " (at " + place + ")") + ": " +
                Plain(reader.Failure().c_str());
    }
    return false;
}

bool JsonFile::Read(const std::string& path, json& out, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = "cannot open file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = "not a regular file";
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // A failed size query is not fatal here, since the read loop enforces the cap again.
    if (!ec && size > kMaxBytes) {
        error = "file is " + std::to_string(size >> 20) + " MB, over the limit of " + std::to_string(kMaxBytes >> 20) +
                " MB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open file";
        return false;
    }
    // Never more than the cap: the file may have grown since it was measured.
    std::string text;
    if (!ec) text.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    // The last read usually comes up short and sets the fail state, but gcount still holds its
    // bytes; the loop ends when a read delivers none.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxBytes) {
            error = "file is over the limit of " + std::to_string(kMaxBytes >> 20) + " MB";
            return false;
        }
    }
    return Parse(text, out, error);
}

}  // namespace engine
