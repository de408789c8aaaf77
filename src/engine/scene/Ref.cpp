/*
 * Hands out slots to entities and reuses those of entities that are gone.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/content/TypeNames.h"

namespace engine {

Entity::Entity() {
  if (freeSlots_.empty()) {
    slot_ = static_cast<std::uint32_t>(generations_.size());
    generations_.push_back(0);
  } else {
    slot_ = freeSlots_.back();
    freeSlots_.pop_back();
  }
}

Entity::~Entity() {
  // A Ref made at generation 0 finds 1 from now on and reads as null, even when a new entity takes
  // the slot.
  ++generations_[slot_];
  freeSlots_.push_back(slot_);
}

void ThrowNullRef(const std::type_info& pointerType) {
  throw std::logic_error("used a " + ClassName(pointerType) + " that is not set or is gone");
}

}  // namespace engine
