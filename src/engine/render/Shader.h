#pragma once

#include <map>
#include <string>

#include "engine/base/Math.h"

namespace engine {

// A GL program from the assets `path`.vert and `path`.frag, which leave out the version line. Needs a current context.
class Shader {
 public:
  // `defines` goes before both sources. Throws ContentError with the compiler's words.
  explicit Shader(const std::string& path, const std::string& defines = "");
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  void Bind() const;

  // For the bound program. Names are string literals: their locations are remembered by address.
  int Location(const char* uniform);
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, const Vec2& value);
  void Set(const char* uniform, const Vec3& value);
  void Set(const char* uniform, const Vec4& value);
  void Set(const char* uniform, const Mat4& value);

 private:
  unsigned program_ = 0;
  std::map<const char*, int> locations_;
};

}  // namespace engine
