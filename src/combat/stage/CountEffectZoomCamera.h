#pragma once

#include "core/Prelude.h"

namespace combat {

// Remembers, for this run of the game, which stages have had their full intro.
class CountEffectZoomCamera : public Component {
 public:
  static inline Ref<CountEffectZoomCamera> Instance;

  static void Describe(Schema<CountEffectZoomCamera>& schema) { FIELDS(schema, idMaps); }
  void OnCreate() override { KeepFirstForGood(Instance, this); }

  // True the first time that it is asked about a stage.
  bool GoToNewMap(int idMap) {
    if (std::ranges::count(idMaps, idMap) > 0) return false;
    idMaps.push_back(idMap);
    return true;
  }

  std::vector<int> idMaps;
};

}  // namespace combat
