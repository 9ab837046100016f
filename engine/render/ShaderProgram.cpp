/*
 * Turns two shader bodies into one linked GL program and keeps its id in program_. Build puts the
 * Prefix text in front of both bodies, compiles each through Compile, links them, and stores the
 * id only once linking has succeeded. A failed compile or link is logged and the GL objects made
 * so far are deleted. Use and Uniform work on the stored id, so they need a successful Build
 * first.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

namespace {

GLuint Compile(std::string_view name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_FALSE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length counts the closing zero. Keeping at least one zeroed char makes
        // message.data() a terminated string even when the driver has no log.
        std::vector<char> message(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
        Log::Error("shader " + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   ": compile failed: " + message.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    Release();
}

std::string ShaderProgram::Prefix(bool gles) {
    // Precision statements are accepted (and ignored) by desktop GLSL 3.30 as well.
    return std::string(gles ? "#version 300 es\n" : "#version 330 core\n") +
           "precision highp float;\nprecision highp int;\n";
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                          bool gles) {
    // Dropping the old program first means a failed Build leaves program_ at 0 rather than at the
    // previous program.
    Release();
    const std::string prefix = Prefix(gles);
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, prefix + std::string(vertexBody));
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, prefix + std::string(fragmentBody));
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program,
    // so no shader ids need keeping.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_FALSE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> message(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(message.size()), nullptr, message.data());
        Log::Error("shader " + std::string(name) + ": link failed: " + message.data());
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

void ShaderProgram::Release() {
    if (program_ != 0) {
        glDeleteProgram(program_);
        program_ = 0;
    }
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// Gives -1 for a name that is not an active uniform; glUniform calls ignore that location.
int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

}  // namespace engine
