#pragma once

#include "combat/map/WaitingZone.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Model.h"

namespace combat {

enum class ItemInChestType { Essences, Runes };

struct ItemInChest {
  ItemInChestType type = ItemInChestType::Essences;
  int number = 0;  // of pick-ups, each worth 1

  static void Describe(Schema<ItemInChest>& schema) { FIELDS(schema, type, number); }
  void Finish(const Value& source) const;
};

// A chest. Once filled it hands itself to the reward popup, which opens it.
class ChestZone : public WaitingZone {
 public:
  ChestZone();
  static void Describe(Schema<ChestZone>& schema);
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void SetUI(Object* icon) { UI = icon; }
  void GetChest();
  void DropItem();  // the opening clip's event

  std::vector<ItemInChest> items;
  Ref<Object> UI;           // its icon on the stage's progress bar
  float timeOpenChest = 0;  // seconds
  Ref<ClipPlayer> animOpen;
  std::vector<Ref<Model>> meshRenderer;
  bool x2 = false;  // the contents drop twice

 private:
  float SecondsNeeded() const override { return timeOpenChest; }
  void OnFilled() override;
  void DropContents();
  void Disappear();
};

}  // namespace combat
