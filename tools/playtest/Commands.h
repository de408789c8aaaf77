#pragma once

#include <string>

class Driver;

// Carries out one line of the driver's command language and returns its answer: one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);
