/*
 * Maps a time fraction to an eased one with GLM's easing functions, which accept only 0 to 1, so
 * both ends are settled first.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float t) {
  // Negated so that NaN, which fails every comparison, gives 0 as well.
  if (!(t > 0)) return 0;
  // Returned as an exact 1, because tween steps test for t == 1 to set their end value.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InQuart: return glm::quarticEaseIn(t);
    case Ease::OutQuart: return glm::quarticEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InOutExpo: return glm::exponentialEaseInOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
  }
  // Reached only by a value outside the enum, which counts as linear.
  return t;
}

}  // namespace engine
