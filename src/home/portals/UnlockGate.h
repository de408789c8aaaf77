#pragma once

#include "home/plots/UnlockZone.h"

namespace home {

// Opens portal id + 1 for a walker who has won the stage of portal id and waits here. The fill is not saved.
class UnlockGate : public UnlockZone {
 public:
  static constexpr int kCrossingId = 4;  // this one also opens the way to the second world

  static void Describe(Schema<UnlockGate>& schema);
  void OnFirstFrame() override;

  void Exit() override;
  void Unlock() override;
  void Complete() override;

  // As it stands once the way has been opened.
  void ShowCrossingOpen();

  Ref<Object> gate;  // carries the Gate
  float time = 0;    // seconds to fill, from wherever the fill stands

  // The crossing: its arch, what bars it, and what appears once that has sunk.
  Ref<Object> finalGate;
  std::vector<Ref<Object>> deactive, active;

 private:
  bool IsStageWon() const;
  void ShowPortal();
  void MarkPortalOpen() const;
};

}  // namespace home
