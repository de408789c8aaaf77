#pragma once

#include "core/Prelude.h"
#include "engine/ui/CanvasGroup.h"

namespace home {

// A sign that stands in the world is read against the screen: it fades out while the screen's edge would cut it, the
// interface would lie over it or it would hide a square, and comes back once it is clear.
class WorldSign : public Component {
 public:
  static void Describe(Schema<WorldSign>& schema) { FIELDS(schema, group, clearOfSquares); }
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<CanvasGroup> group;      // on the sign, so that all of it fades
  bool clearOfSquares = true;  // whether it gives way to a square; what lies on its own square does not

 private:
  bool IsClear() const;

  bool clear_ = true;
};

}  // namespace home
