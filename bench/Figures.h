#pragma once

#include <fmt/format.h>

#include "core/Prelude.h"

namespace bench {

inline void Print(std::string_view what, double figure, std::string_view unit, std::string_view target = "") {
  fmt::print("{:<62}{:>10.2f} {:<4}{}\n", what, figure, unit, target.empty() ? "" : fmt::format("  target {}", target));
}

// So that no group's memory, or warm caches, count for another.
bool RunInOwnProcess(void (*measure)());

// BusyScene.cpp
void MeasureBusyLogic();
void MeasureBusyDrawing();

// Home.cpp
void MeasurePayingPlot();

// Loading.cpp
void MeasureStart();
void MeasureSceneChanges();
void MeasureTrips();
void MeasureDrawnTrips();
void ShowFirstPicture();  // what MeasureStart times, in a process of its own

// Pictures.cpp
void MeasurePictures();

// Saving.cpp
void MeasureSaving();

}  // namespace bench
