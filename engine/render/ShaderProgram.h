#pragma once

#include <string>
#include <string_view>

namespace engine {

// A linked GL program built from shader bodies written in the subset shared by GLSL 3.30 core
// and GLSL ES 3.00; Build prepends the matching #version line and default precisions.
// Needs a current GL context for every call, including destruction.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Logs the compiler or linker message with `name` and returns false on failure.
    [[nodiscard]] bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                             bool gles);
    void Release();
    void Use() const;
    [[nodiscard]] int Uniform(const char* name) const;
    [[nodiscard]] unsigned int Id() const { return program_; }

    [[nodiscard]] static std::string Prefix(bool gles);

private:
    unsigned int program_ = 0;
};

}  // namespace engine
