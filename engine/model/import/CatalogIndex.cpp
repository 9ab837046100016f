#include "engine/model/import/CatalogIndex.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// Writes one to three bytes, enough for codes up to 0xFFFF. The byte 0xE9, for instance, takes the
// middle branch and becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes escapes; bytes of the ISO-8859-1 text become their UTF-8 characters.
std::string Unescape(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == raw.size()) {
            AppendUtf8(out, c);
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned code = 0;
                int digits = 0;
                while (digits < 4 && i + 1 < raw.size() && HexDigit(raw[i + 1]) >= 0) {
                    code = code * 16 + static_cast<unsigned>(HexDigit(raw[++i]));
                    ++digits;
                }
                AppendUtf8(out, code);
                break;
            }
            // An escaped character without a meaning of its own stands for itself, which is how
            // "\=", "\#" and "\\" lose their backslash.
            default: AppendUtf8(out, static_cast<unsigned char>(e)); break;
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// A missing key and text that does not start with a number both give 0, which ImportObj reads as
// "no size given" for that axis.
float Number(const std::map<std::string, std::string>& p, const std::string& key) {
    auto it = p.find(key);
    return it == p.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

std::string Value(const std::map<std::string, std::string>& p, const std::string& key) {
    auto it = p.find(key);
    return it == p.end() ? std::string() : it->second;
}

}  // namespace

// `logical` collects one entry across its continued lines, and being non-empty marks that a
// continuation is under way. When a key occurs twice, the later value wins.
std::map<std::string, std::string> CatalogIndex::ParseProperties(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    std::string line, logical;
    while (std::getline(in, line)) {
        // getline leaves the '\r' of a CRLF file on the line, where it would hide a trailing
        // backslash.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A continuation loses only its leading blanks. On an all-blank line the search gives
        // npos, which min cuts to the line's length, so substr gets a valid start.
        const std::string start = logical.empty() ? Trim(line) : line.substr(std::min(line.size(), line.find_first_not_of(" \t\f")));
        // Comments and blank lines count only where an entry starts; a '#' at the head of a
        // continuation is part of the value.
        if (logical.empty() && (start.empty() || start[0] == '#' || start[0] == '!')) continue;
        // An odd number of trailing backslashes continues the line.
        std::size_t slashes = 0;
        while (slashes < start.size() && start[start.size() - 1 - slashes] == '\\') ++slashes;
        if (slashes % 2 == 1) {
            logical += start.substr(0, start.size() - 1);
            continue;
        }
        logical += start;
        std::size_t split = std::string::npos;
        for (std::size_t i = 0; i < logical.size(); ++i) {
            // Steps over the escaped character, so "a\=b=c" splits at the second '=' and yields
            // the key "a=b".
            if (logical[i] == '\\') {
                ++i;
                continue;
            }
            if (logical[i] == '=' || logical[i] == ':' || std::isspace(static_cast<unsigned char>(logical[i]))) {
                split = i;
                break;
            }
        }
        std::string key = split == std::string::npos ? logical : logical.substr(0, split);
        std::string value;
        if (split != std::string::npos) {
            std::size_t v = split;
            while (v < logical.size() && std::isspace(static_cast<unsigned char>(logical[v]))) ++v;
            // At most one '=' or ':' is taken as the separator, with blanks allowed around it: "a
            // = = b" has the value "= b".
            if (v < logical.size() && (logical[v] == '=' || logical[v] == ':')) ++v;
            while (v < logical.size() && std::isspace(static_cast<unsigned char>(logical[v]))) ++v;
            value = logical.substr(v);
        }
        // Decoding comes after the split, or escaped separators could no longer be told from real
        // ones.
        out[Unescape(key)] = Unescape(value);
        logical.clear();
    }
    return out;
}

CatalogIndex CatalogIndex::Parse(const std::string& properties, const std::string& licenseText) {
    const std::map<std::string, std::string> p = ParseProperties(properties);
    CatalogIndex index;
    std::vector<int> numbers;
    for (const auto& [key, value] : p) {
        if (key.rfind("id#", 0) == 0) numbers.push_back(std::atoi(key.c_str() + 3));
    }
    // The map orders its keys as text, with "id#10" before "id#2"; sorting the numbers puts the
    // entries in catalog order.
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) {
        const std::string k = "#" + std::to_string(n);
        CatalogEntry e;
        e.id = Value(p, "id" + k);
        const std::size_t hash = e.id.rfind('#');
        e.shortId = hash == std::string::npos ? e.id : e.id.substr(hash + 1);
        e.name = Value(p, "name" + k);
        e.category = Value(p, "category" + k);
        e.creator = Value(p, "creator" + k);
        e.model = Value(p, "model" + k);
        e.width = Number(p, "width" + k);
        e.depth = Number(p, "depth" + k);
        e.height = Number(p, "height" + k);
        const std::string rotation = Value(p, "modelRotation" + k);
        if (!rotation.empty()) {
            std::istringstream values(rotation);
            std::array<float, 9> m{};
            int got = 0;
            while (got < 9 && values >> m[got]) ++got;
            // With fewer than nine readable numbers the rotation stays unset and the model is
            // imported unrotated.
            if (got == 9) e.modelRotation = m;
        }
        index.entries_.push_back(std::move(e));
    }
    index.license_ = Value(p, "license");
    // The line break keeps a phrase from matching across the seam between the two texts.
    std::string lower = index.license_ + "\n" + licenseText;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool zero = lower.find("creative commons zero") != std::string::npos || lower.find("cc0") != std::string::npos ||
                      lower.find("public domain") != std::string::npos;
    // Anything but a waiver of rights is taken to ask for credit.
    index.attribution_ = !zero;
    if (index.license_.empty()) {
        index.license_ = index.attribution_ ? "Creative Commons Attribution 3.0" : "Creative Commons Zero";
    }
    // "(C) Copyright(s) <holder>" in the licence text names who is to be credited.
    std::istringstream lines(licenseText);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string t = Trim(line);
        if (t.rfind("(C)", 0) != 0) continue;
        std::string holder = Trim(t.substr(3));
        for (const char* word : {"Copyrights", "Copyright"}) {
            if (holder.rfind(word, 0) == 0) {
                holder = Trim(holder.substr(std::string(word).size()));
                break;
            }
        }
        index.copyrightHolder_ = holder;
        break;
    }
    return index;
}

// Searches in number order and returns the first match, so of two entries sharing a short id the
// lower number wins. The pointer refers into this index and is good only while the index stays in
// place.
const CatalogEntry* CatalogIndex::Find(const std::string& id) const {
    for (const CatalogEntry& e : entries_) {
        if (e.id == id || e.shortId == id) return &e;
    }
    return nullptr;
}

}  // namespace engine
