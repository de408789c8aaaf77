#pragma once

#include "core/Prelude.h"

namespace combat {

// A red mark on the ground, from the pool.
class DangerMarker : public Component {
 public:
  void Init(const Vec3& pos);  // lays it flat there and shows it
};

// A mark that knows, by a trigger of its own shape, whether the player stands on it.
class StrikeMarker : public Component {
 public:
  static void Describe(Schema<StrikeMarker>& schema) { FIELDS(schema, isPlayerIn); }
  void OnEnable() override { isPlayerIn = false; }
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  // One of that template, placed and active.
  static StrikeMarker& Show(std::string_view path, const Vec3& position);

  // How long the mark takes to fill, which is how long the blow takes to land. Its template says.
  float Seconds() const;

  bool isPlayerIn = false;
};

// Gives a marker back to the pool, if there is one, and forgets it: its next user may be someone else.
template <class Marker>
void PutAway(Ref<Marker>& marker) {
  if (marker) std::exchange(marker, nullptr)->Owner().SetActive(false);
}

// Dust and stones where something heavy has come down.
void ShowGroundImpact(const Vec3& position);

}  // namespace combat
