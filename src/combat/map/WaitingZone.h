#pragma once

#include "core/Prelude.h"
#include "engine/render/Marker.h"

namespace combat {

// What chests and doors share: a spot that fills while the hunter stands on it, and remembers how far it got.
class WaitingZone : public Component {
 public:
  static void Describe(Schema<WaitingZone>& schema);
  void OnFrame() override;

  void PlayerEntered() { isPlayerInTrigger = true; }
  void PlayerLeft();
  bool IsFilled() const { return filled_; }

  Ref<Marker> ProgressZone;
  bool isPlayerInTrigger = false;
  float progressTrigger = 0;  // seconds stood so far

 protected:
  WaitingZone(std::string_view progressTopic, std::string_view leaveTopic)
      : progressTopic_(progressTopic), leaveTopic_(leaveTopic) {}

  virtual float SecondsNeeded() const = 0;
  virtual void OnFilled() = 0;

 private:
  std::string_view progressTopic_;
  std::string_view leaveTopic_;
  bool filled_ = false;
};

}  // namespace combat
