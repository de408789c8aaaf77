/*
 * Builds a GL program from two asset sources and sets its uniforms. The constructor compiles and
 * attaches the vertex stage, then the fragment stage, and links them; a failure throws with GL's
 * log. Set finds its uniform through Location and writes to whichever program is in use, so Bind
 * has to come first.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/content/Schema.h"

namespace engine {
namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& path, const std::string& defines) {
  const char* ending = stage == GL_VERTEX_SHADER ? ".vert" : ".frag";
  // The version has to be the first line of a GLSL source. The #line makes the log count from the
  // asset's own first line, however long the defines are.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                                         Use<Assets>().Bytes(path, ending));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 2048> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes when the program does, so nobody has
  // to remember it.
  glDeleteShader(shader);
  if (!compiled) throw ContentError(fmt::format("{}{}: {}", path, ending, message.data()));
}

}  // namespace

Shader::Shader(const std::string& path, const std::string& defines) : program_(glCreateProgram()) {
  AttachStage(program_, GL_VERTEX_SHADER, path, defines);
  AttachStage(program_, GL_FRAGMENT_SHADER, path, defines);
  glLinkProgram(program_);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  std::array<char, 2048> message{};
  glGetProgramInfoLog(program_, message.size(), nullptr, message.data());
  if (!linked) throw ContentError(fmt::format("{}: {}", path, message.data()));
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Bind() const { glUseProgram(program_); }

int Shader::Location(const char* uniform) {
  const auto [entry, isNew] = locations_.try_emplace(uniform);
  // A uniform that the program lacks gives -1, which is remembered like the rest; GL ignores
  // values set there.
  if (isNew) entry->second = glGetUniformLocation(program_, uniform);
  return entry->second;
}

void Shader::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void Shader::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void Shader::Set(const char* uniform, const Vec2& value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, const Vec3& value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Shader::Set(const char* uniform, const Vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }

void Shader::Set(const char* uniform, const Mat4& value) {
  // Not transposed: glm keeps a matrix column by column, as GL expects.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
