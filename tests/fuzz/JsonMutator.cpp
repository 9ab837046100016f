/*
 * Parses the input as JSON, picks one value at random, makes at most one edit there and writes the
 * text back over the caller's buffer. Collect flattens the document into a list of pointers, so a
 * deep value can be picked as directly as the root. Input that does not parse, nests too deep or
 * no longer fits the buffer after the edit goes to libFuzzer's byte mutator, and so does about one
 * parsed document in ten. The random choices made here follow from the seed alone.
 */
#include "tests/fuzz/JsonMutator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzzing {
namespace {

using json = nlohmann::json;

// Every value of the document (at most LIMIT), parents before children; returns the deepest
// nesting seen.
std::size_t Collect(json& root, std::vector<json*>& out, std::size_t limit) {
    // An explicit stack instead of recursion, so a deeply nested document cannot exhaust the call
    // stack here. The root counts as depth 1: {"a":[1]} gives three nodes and a deepest level of
    // 3.
    std::vector<std::pair<json*, std::size_t>> stack{{&root, 1}};
    std::size_t deepest = 0;
    while (!stack.empty() && out.size() < limit) {
        // Taken by value, because pop_back destroys the stack entry.
        auto [node, depth] = stack.back();
        stack.pop_back();
        out.push_back(node);
        deepest = std::max(deepest, depth);
        if (node->is_structured())
            for (auto& child : *node) stack.push_back({&child, depth + 1});
    }
    return deepest;
}

// The library writes and copies recursively; deeper documents get byte mutations only (the
// loader refuses them past 600 levels anyway).
constexpr std::size_t kMaxMutatedDepth = 700;

}  // namespace

JsonMutator::JsonMutator(std::vector<std::string> typeNames, std::vector<std::string> templatePaths,
                         std::vector<std::string> keys)
    : typeNames_(std::move(typeNames)), templatePaths_(std::move(templatePaths)), keys_(std::move(keys)) {}

// Returns the new length, at most maxSize. The bytes in data stay untouched until the final copy,
// so each fallback still works on the original input.
size_t JsonMutator::Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) const {
    std::mt19937 random(seed);
    // Gives 0 to n-1, and 0 for an empty range. An empty list would therefore still yield index 0,
    // which is why the callers test for empty first.
    auto below = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(random() % n); };
    // With exceptions switched off, bad input comes back as a discarded value instead of a throw.
    json document = json::parse(data, data + size, nullptr, false);
    if (document.is_discarded() || below(10) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::vector<json*> nodes;
    // The pointers aim into document and hold only until a container changes, so a single edit is
    // made per call. The root is always listed, so the pick below has at least one node.
    if (Collect(document, nodes, 1u << 30) > kMaxMutatedDepth) return LLVMFuzzerMutate(data, size, maxSize);
    json& node = *nodes[below(nodes.size())];
    auto randomText = [&]() -> json {
        switch (below(5)) {
            case 0: return typeNames_.empty() ? json("Nope") : json(typeNames_[below(typeNames_.size())]);
            case 1: return templatePaths_.empty() ? json("prefabs/x.json") : json(templatePaths_[below(templatePaths_.size())]);
            case 2: return json("@" + std::to_string(below(50)));
            case 3: return json("../../" + std::to_string(below(10)));
            default: return json(std::string(below(40), static_cast<char>('a' + below(26))));
        }
    };
    // Edge values for integer and float conversions: 4294967296 is one more than 32 unsigned bits
    // hold, and -1e39 is finite as a double but outside the range of a float.
    auto randomNumber = [&]() -> json {
        switch (below(9)) {
            case 0: return json(std::numeric_limits<std::int64_t>::max());
            case 1: return json(std::numeric_limits<std::uint64_t>::max());
            case 2: return json(-1);
            case 3: return json(1e300);
            case 4: return json(-1e39);
            case 5: return json(4294967296LL);
            case 6: return json(0.5);
            case 7: return json(static_cast<std::int64_t>(below(40)));
            default: return json(-0.0);
        }
    };
    auto randomValue = [&]() -> json {
        switch (below(7)) {
            case 0: return json(nullptr);
            case 1: return json(below(2) == 0);
            case 2: return randomNumber();
            case 3: return randomText();
            case 4: return json::array({randomNumber(), randomNumber(), randomNumber()});
            case 5: return json::object();
            default: return json::array();
        }
    };

    switch (below(8)) {
        case 0:  // a value of another type or an extreme number
            // A number stays a number at least half of the time; other values are replaced by any
            // kind.
            node = node.is_number() && below(2) == 0 ? randomNumber() : randomValue();
            break;
        case 1:  // a key of the scene format on an object
            // When the picked node does not suit the chosen edit, nothing changes and the document
            // is only written out again.
            if (node.is_object()) {
                const std::string key = keys_.empty() ? "name" : keys_[below(keys_.size())];
                if (key == "template") node[key] = randomText();
                else if (key == "type") node[key] = typeNames_.empty() ? json("X") : json(typeNames_[below(typeNames_.size())]);
                else if (key == "children" || key == "components") node[key] = json::array({json::object()});
                else node[key] = randomValue();
            }
            break;
        case 2:  // remove an element or member
            if (node.is_array() && !node.empty()) node.erase(below(node.size()));
            else if (node.is_object() && !node.empty()) {
                // The name is copied out first, since erasing the member destroys the key it came
                // from.
                const std::string key = std::next(node.begin(), static_cast<long>(below(node.size()))).key();
                node.erase(key);
            }
            break;
        case 3:  // copy a subtree into a list
            if (node.is_array()) {
                // Copied before the append, because the source may be this list itself or one of
                // its ancestors: [1] can become [1,[1]].
                json copy = *nodes[below(nodes.size())];
                node.push_back(std::move(copy));
            }
            break;
        case 4:  // nest deeper
            // The right side copies the old value before the assignment replaces it, so 5 becomes
            // an object whose children list is [5]. The old value ends up two levels deeper.
            node = json{{"name", "Deep"}, {"children", json::array({node})}};
            break;
        case 5:  // a component of a registered type with a random field
            if (node.is_object()) {
                json component = {{"type", typeNames_.empty() ? json("X") : json(typeNames_[below(typeNames_.size())])}};
                // The name is one letter repeated 1 to 8 times, so it can never overwrite "type".
                component[std::string(1 + below(8), static_cast<char>('a' + below(26)))] = randomValue();
                node["components"] = json::array({component});
            }
            break;
        case 6:  // an existing field set to an extreme or wrong value
            if (node.is_object() && !node.empty()) {
                auto it = std::next(node.begin(), static_cast<long>(below(node.size())));
                *it = below(2) == 0 ? randomNumber() : randomValue();
            }
            break;
        default:  // swap two values
            if (nodes.size() > 1) {
                json& other = *nodes[below(nodes.size())];
                // Only scalars are swapped. Of two structured values one could contain the other,
                // and a swap would then tangle the tree.
                if (&other != &node && !other.is_structured() && !node.is_structured()) std::swap(node, other);
            }
            break;
    }
    const std::string text = document.dump(below(3) == 0 ? 1 : -1);
    // Checked before the copy, which would otherwise run past the buffer. The edit is dropped and
    // the original bytes are mutated instead.
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

}  // namespace fuzzing
