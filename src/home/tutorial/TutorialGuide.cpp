/*
 * Turns the current errand into something to follow: an arrow, ring and caption in the world, or a
 * hand over a button. Begin and Continue set the errand, and OnFrame then works out the post and
 * the button afresh from silver, essences and open panels, with no memory of the last choice.
 * Begin also holds the arrow back until its pause is over and the world is in view, then sends the
 * camera there and back. Target gives the same choice to callers, with a button going before a
 * place.
 */
#include "home/tutorial/TutorialGuide.h"

#include "engine/ui/Rect.h"
#include "home/plots/UnlockBase.h"
#include "home/stats/StatManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"

namespace home {

namespace {

constexpr float kLookSeconds = 2;

bool CanBuyLight() {
  return CurrencyManager::CanAfford(Tag::Silver, StatManager::instance->PriceOf(PlayerStat::kLight));
}

// A post with an aside must have a VisitZone on its place. Callers pass posts that came through
// ShownPost, so the place is not null.
bool MustStepAside(const GuidePost& post) { return post.aside && post.place->Get<VisitZone>()->showUI; }

Object* StandOf(const GuidePost& post) {
  if (MustStepAside(post)) return post.aside;
  return post.stand ? post.stand : post.place;
}

}  // namespace

void TutorialGuide::Describe(Schema<TutorialGuide>& schema) {
  FIELDS(schema, flame, portal, SellZone, statZone, plot, UpgradeWeaponZone, earnSilver, stepAsideWords);
  FIELDS(schema, arrow3d, arrowTail, ring, edgeMarker, caption, captionText, pointer, buyLight, closeStats,
         upgradeCrossbow, lightAdvice, silverAdvice, panels);
}

// --- Giving an errand ---

void TutorialGuide::Begin(Errand next, float pauseSeconds) {
  // Continue stops an earlier presentation that is still waiting and shows the arrow, so the arrow
  // has to be hidden again after it, not before.
  Continue(next);
  arrowShown_ = false;
  presenting_ = Start(Present(pauseSeconds));
}

void TutorialGuide::Continue(Errand next) {
  presenting_.Stop();
  errand = next;
  arrowShown_ = true;
}

Routine TutorialGuide::Present(float pauseSeconds) {
  co_await Seconds(pauseSeconds);
  while (IsWorldHidden() || looking_) co_await NextFrame();
  arrowShown_ = true;
  // A routine of its own, so that the view comes back even if the errand ends meanwhile.
  if (const GuidePost* post = ShownPost()) Start(LookAt(post->place));
}

Routine TutorialGuide::LookAt(Ref<Object> place) {
  // While this is set, IsPresented is false, the edge badge is off and the next presentation
  // waits, so two camera visits don't overlap.
  looking_ = true;
  GameplayManager::instance->LookAt(*place);
  co_await Seconds(kLookSeconds);
  GameplayManager::instance->GoBack();
  looking_ = false;
}

// --- Where it leads now ---

const GuidePost* TutorialGuide::ChoosePost() const {
  switch (errand) {
    case Errand::None: return nullptr;
    case Errand::Flame: return &flame;
    case Errand::Portal: return &portal;
    case Errand::Sale: return &SellZone;
    case Errand::Light: return CanBuyLight() ? &statZone : PostForSilver();
    case Errand::VisitPlot: return &plot;
    case Errand::PayPlot: return PostForPlot();
    case Errand::Weapon: return &UpgradeWeaponZone;
  }
  return nullptr;
}

// Say the plot requires 100 and he has 60. Away from it he is sent for silver, to the stall if he
// holds essences and otherwise to earnSilver. Once he stands on the plot no post is shown, as he
// is paying in what he has.
const GuidePost* TutorialGuide::PostForPlot() const {
  if (!plot.place) return nullptr;
  const UnlockBase& lot = *plot.place->Get<UnlockBase>();
  const int silver = UnlockBase::SpendableSilver();
  if (lot.isPlayerInZone && silver > 0) return nullptr;  // he is paying
  return silver >= lot.require ? &plot : PostForSilver();
}

const GuidePost* TutorialGuide::PostForSilver() const {
  return CurrencyManager::GetCurrency(Tag::Essences) > 0 ? &SellZone : &earnSilver;
}

const GuidePost* TutorialGuide::ShownPost() const {
  // Null while the arrow is held back or a panel hides the world. Code that gets a post from here
  // can rely on its place being there and active.
  const GuidePost* post = arrowShown_ && !IsWorldHidden() ? ChoosePost() : nullptr;
  return post && post->place && post->place->IsActive() ? post : nullptr;  // he may be in the other world
}

// Doesn't look at arrowShown_, so the hand can appear during Begin's pause. An active closeStats
// is taken to mean that the stat screen is open. There the light errand points at the purchase if
// he can pay, and at the way out if he can't.
Object* TutorialGuide::ChooseButton() const {
  if (errand == Errand::Weapon && upgradeCrossbow->IsActive()) return upgradeCrossbow;
  if (!closeStats->IsActive()) return nullptr;
  if (errand == Errand::Light) return CanBuyLight() ? buyLight : closeStats;
  return errand == Errand::Portal ? closeStats : nullptr;
}

bool TutorialGuide::IsWorldHidden() const {
  return std::ranges::any_of(panels, [](const Object* panel) { return panel->IsActive(); });
}

Object* TutorialGuide::Target() const {
  if (Object* button = ChooseButton()) return button;
  const GuidePost* post = ShownPost();
  return post && StandOf(*post)->IsActive() ? StandOf(*post) : nullptr;
}

Object* TutorialGuide::Pointed() const {
  const GuidePost* post = ShownPost();
  return post ? post->place.Get() : nullptr;
}

// --- Showing it ---

void TutorialGuide::OnFrame() {
  ShowPost(ShownPost());

  const Object* button = ChooseButton();
  pointer->SetActive(button != nullptr);
  if (button) pointer->SetPosition(Vec3(button->Get<Rect>()->WorldBounds().Center(), 0));

  // Other errands leave both advices as they were.
  if (errand != Errand::Light) return;
  lightAdvice->SetActive(CanBuyLight());
  silverAdvice->SetActive(!CanBuyLight());
}

void TutorialGuide::ShowPost(const GuidePost* post) const {
  arrow3d->SetActive(post != nullptr);
  ring->SetActive(post != nullptr);
  caption->SetActive(post && !post->words.empty());
  if (post) {
    arrow3d->SetPosition(Flat(post->place->Position()) + Vec3(0, post->height, post->offset));
    ring->SetPosition(Flat(StandOf(*post)->Position()));
    captionText->text = MustStepAside(*post) ? stepAsideWords : post->words;
  }
  // Where the place itself is on the screen, a badge would only cover it.
  const bool pointed = post && !looking_ && !edgeMarker->Shows(post->place->Position());
  edgeMarker->Track(pointed ? arrowTail : nullptr);
}

}  // namespace home
