#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutSine,
  InOutExpo,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
};

// The eased fraction for a time fraction; exactly 0 at or before the start and 1 at or after the end.
float Eased(Ease ease, float t);

}  // namespace engine
