/*
 * Standing on the spot fills it, and OnFilled then sends the chest itself with the event, for the
 * receiver to call GetChest. That plays the opening clip, whose event calls DropItem, while a
 * timer fades the chest and switches it off.
 */
#include "combat/map/ChestZone.h"

#include "combat/pickups/Drops.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "core/Observer.h"
#include "enemies/Dissolve.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kOpenSeconds = 1;
constexpr float kVanishSeconds = 1;
constexpr int kMostOfAnItem = 500;

}  // namespace

void ItemInChest::Finish(const Value& source) const {
  // The limit holds for each entry. Chest showers don't merge pick-ups, so 500 of an item means
  // 500 objects, or 1000 with x2.
  if (number < 0 || number > kMostOfAnItem) source.Fail(fmt::format("a chest holds 0 to {} of an item", kMostOfAnItem));
}

ChestZone::ChestZone() : WaitingZone(EventName::PlayerInChestZone, EventName::PlayerOutChestZone) {}

void ChestZone::Describe(Schema<ChestZone>& schema) {
  FIELDS(schema, items, UI, timeOpenChest, animOpen, meshRenderer, x2);
  METHODS(schema, DropItem);
}

void ChestZone::OnContactEnter(Collider& other) {
  if (Player::Is(other)) PlayerEntered();
}

void ChestZone::OnContactExit(Collider& other) {
  if (Player::Is(other)) PlayerLeft();
}

void ChestZone::OnFilled() { Observer::Instance->Notify(EventName::GetChestInGame, Ref<Component>(this)); }

void ChestZone::GetChest() {
  animOpen->Play();
  After(kOpenSeconds, [this] { Disappear(); });
}

void ChestZone::Disappear() {
  // The same colour with alpha 0, so that the marker fades without changing its tint.
  const Color clear(Vec3(ProgressZone->color), 0);
  // The object goes off 1 + 1 = 2 seconds after GetChest.
  tween::Member(this, ProgressZone, &Marker::color, clear, kVanishSeconds).Then([this] { Owner().SetActive(false); });
  for (const Ref<Model>& model : meshRenderer) Dissolve(this, *model, kVanishSeconds);
}

void ChestZone::DropItem() {
  PlaySound(SoundTag::Sfx_OpenChest);
  // UI is set by Map, and just for the chests it leaves active.
  if (UI) UI->SetActive(false);
  DropContents();
  if (x2) DropContents();
}

void ChestZone::DropContents() {
  for (const ItemInChest& item : items) {
    const CurrencyType type = item.type == ItemInChestType::Runes ? CurrencyType::rune : CurrencyType::essences;
    kChestShower.Drop(type, item.number, Position(), Position());
  }
}

}  // namespace combat
