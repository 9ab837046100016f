#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// Structure-aware mutations of scene JSON, so most tries get past the parser and reach the
// loader: a value replaced by one of another type or an extreme number, a key of the scene format
// set (a registered type name, a template path, deeper children), a subtree copied, wrapped or
// removed. Input that is not JSON falls back to byte mutations (LLVMFuzzerMutate).
class JsonMutator {
public:
    JsonMutator(std::vector<std::string> typeNames, std::vector<std::string> templatePaths, std::vector<std::string> keys);
    size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) const;

private:
    std::vector<std::string> typeNames_;
    std::vector<std::string> templatePaths_;
    std::vector<std::string> keys_;
};

}  // namespace fuzzing
