#pragma once

#include <string>

#include "core/Prelude.h"

namespace playtest {

class Driver;

// Carries out one line of the driver's command language and returns its answer: one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace playtest
