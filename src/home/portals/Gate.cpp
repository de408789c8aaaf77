/*
 * Follows the walker's feet at each fixed step and sends him to the stage once they have come onto
 * the way in from outside it. Trigger stops him and notes the gate, then either draws him in and
 * fades or only fades; the end of the fade loads the scene.
 */
#include "home/portals/Gate.h"

#include "core/MainData.h"
#include "home/player/PlayerSafeZone.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr float kDrawInSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kTowardTheArch = 0.7071f;  // of his stride: walking at most 45 degrees off straight in

void EndTutorialSteps() {
  if (Activity().finishPrologue != 1) return;
  if (!TutorialStep::IsDone(TutorialStep::kFirstRun)) {
    TutorialStep::End(TutorialStep::kFirstRun);
    Analytics::Send("Tutorial_Step5_End");
  }
  if (TutorialStep::IsDue(TutorialStep::kSecondRun)) {
    Activity().finishTutorial = 1;
    TutorialStep::End(TutorialStep::kSecondRun);
    Analytics::Send("Tutorial_Step10_End");
  }
}

}  // namespace

void Gate::OnEnable() {
  // His present position counts as the step before, so a gate enabled beneath him does not take
  // him. With no player yet it stays empty, which counts as coming from outside.
  feetBefore_.reset();
  if (Player::instance) feetBefore_ = Player::instance->Position();
  onWayIn_ = false;
}

void Gate::OnFixedStep() {
  const Player* walker = Player::instance.Get();
  if (!walker || !walker->IsRunning()) return;
  const Vec3 feet = walker->Position();
  // Worked out before feetBefore_ is overwritten. The old position is tested against the box as it
  // is now, so a box that was just switched on under him finds him already inside.
  const bool cameFromOff = !feetBefore_ || !WayInHolds(*feetBefore_);
  feetBefore_ = feet;
  if (!WayInHolds(feet)) {
    onWayIn_ = false;
    return;
  }
  // Decided on the first step inside and kept until he leaves. He can therefore still be taken
  // later in the same stay, for instance once canMove turns true.
  if (!std::exchange(onWayIn_, true)) steppedOn_ = cameFromOff;
  if (!steppedOn_ || !walker->canMove || walker->isDead) return;
  const bool standing = walker->moveDir == Vec3(0);
  // With a moveDir of length 1, walking 30 degrees off straight gives 0.87 and passes, while 60
  // degrees gives 0.5 and does not.
  if (standing || glm::dot(walker->moveDir, Owner().Forward()) >= kTowardTheArch) Trigger();
}

bool Gate::WayInHolds(const Vec3& feet, float margin) const {
  const auto* box = Owner().Get<BoxCollider>();
  if (!box->IsEnabled()) return false;
  // Undoing the gate's rotation lets a turned box be tested along its own axes. Height is ignored,
  // and the edge counts as inside: 4 wide at scale 1 with a margin of 0.5 reaches 2.5 from the
  // centre.
  const Vec3 local = glm::conjugate(Owner().Rotation()) * (feet - box->WorldCenter());
  const Vec3 half = box->Size() * Owner().WorldScale() / 2.0f + margin;
  return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

Region Gate::WayIn() const {
  // Starts inside out, so that the first corner sets both ends.
  Region ground{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Footprint& part : Owner().Get<Collider>()->Footprints()) {
    for (const Vec2& corner : part.corners) ground = {glm::min(ground.min, corner), glm::max(ground.max, corner)};
  }
  return ground;
}

void Gate::Trigger() {
  // OnFixedStep calls this again at each step while he stands there, so the flag also serves as
  // the latch that lets one departure through.
  if (std::exchange(overlay->blocksTouches, true)) return;  // he is on his way already
  GameplayManager::instance->Walker().StopMoving(false);
  CurrencyManager::instance->gate = id;
  AdsCD::instance->isInGame = true;
  Tutorials::instance->guide->Dismiss();
  EndTutorialSteps();
  Analytics::Send(fmt::format("Portal_Active_{}", id + 1));
  if (camerapos) {
    DrawWalkerIn();
  } else {
    FadeOut();
  }
}

void Gate::DrawWalkerIn() {
  GameplayManager::instance->TransitionCamera(*camerapos);
  const Ref<Object> player = GameplayManager::instance->player;
  // He is hidden only on arrival, and the fade waits for that.
  tween::Move(this, *player, gateCenter->Position(), kDrawInSeconds).Then([this, player] {
    player->SetActive(false);
    FadeOut();
  });
}

void Gate::FadeOut() {
  tween::Member(this, overlay, &CanvasGroup::alpha, 1, kFadeSeconds).Then([this] { LoadScene(); });
}

}  // namespace home
