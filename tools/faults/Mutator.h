#pragma once

#include <nlohmann/json.hpp>

#include "Trial.h"
#include "core/Prelude.h"

namespace faults {

// Damages documents: blindly, byte by byte, or value by value so that they still parse.
class Mutator {
 public:
  using Json = nlohmann::ordered_json;

  // `lure` is a path outside the data folder, which some of the odd texts name.
  Mutator(Trial& trial, std::string lure) : trial_(trial), lure_(std::move(lure)) {}

  std::string Bytes(std::string bytes);

  // Changes a few of the document's values.
  void Values(Json& document);

  // Changes a few of its numbers, to none beyond `largest` either way.
  void Numbers(Json& document, double largest);

  // Mostly its values, sometimes its bytes.
  std::string Either(Json document);

  Json OddNumber();
  std::string OddText();
  Json OddValue();

  // Also writes what no JSON library would, such as endless nesting.
  static std::string Write(const Json& document);

 private:
  void Change(Json& value);
  void ChangeContainer(Json& container);

  Trial& trial_;
  std::string lure_;
};

}  // namespace faults
