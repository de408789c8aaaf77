#pragma once

#include "core/Prelude.h"

namespace home {

// For show: a stream of pieces that hop from here to `end`.
class SleerpMovement : public Component {
 public:
  static void Describe(Schema<SleerpMovement>& schema) { FIELDS(schema, obj, end); }
  void OnFirstFrame() override { Start(Stream()); }

  Asset<Template> obj;
  Ref<Object> end;

 private:
  Routine Stream();
};

}  // namespace home
