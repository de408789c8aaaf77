#pragma once

#include "engine/ui/Text.h"
#include "home/ui/OffScreenMarker.h"

namespace home {

// A place that the guide can send the player to.
struct GuidePost {
  static void Describe(Schema<GuidePost>& schema) { FIELDS(schema, place, stand, aside, height, offset, words); }

  Ref<Object> place;
  Ref<Object> stand;  // where he is to walk, if not onto the place itself
  Ref<Object> aside;  // beside an area that opens a panel once a visit
  float height = 0;   // of the arrow
  float offset = 0;   // of the arrow, along +Z
  std::string words;
};

// Shows a new player the way: an arrow and a few words in the world, a hand on a panel. It decides anew in every frame,
// so an errand that he cannot pay for leads him to the stall or the portal first, whatever became of his silver.
class TutorialGuide : public Component {
 public:
  enum class Errand { None, Flame, Portal, Sale, Light, VisitPlot, PayPlot, Weapon };

  static void Describe(Schema<TutorialGuide>& schema);
  void OnFrame() override;

  // After the pause, and once no panel is in the way, the arrow appears and the camera pays the place a visit.
  void Begin(Errand next, float pauseSeconds);
  bool IsPresented() const { return arrowShown_ && !looking_; }

  // The arrow appears at once, and the camera stays.
  void Continue(Errand next);
  void Dismiss() { Continue(Errand::None); }

  // The button to tap or else the place to walk to, or null.
  Object* Target() const;

  // The place that the arrow hangs over, or null.
  Object* Pointed() const;

  Errand errand = Errand::None;
  GuidePost flame, portal, SellZone, statZone, plot, UpgradeWeaponZone;
  GuidePost earnSilver;  // the portal again, for one who is short

  std::string stepAsideWords;  // for one who closed a panel too soon, and still stands on its area

  Ref<Object> arrow3d;
  Ref<Object> arrowTail;  // while this is out of view, so is most of the arrow, or it is under the top bar
  Ref<Object> ring;       // on the ground where he is to walk
  Ref<OffScreenMarker> edgeMarker;
  Ref<Object> caption;
  Ref<Text> captionText;
  Ref<Object> pointer;

  Ref<Object> buyLight, closeStats, upgradeCrossbow;  // buttons
  Ref<Object> lightAdvice, silverAdvice;              // on the stat screen: which shows depends on his silver
  std::vector<Ref<Object>> panels;                    // those that hide the world

 private:
  Routine Present(float pauseSeconds);
  Routine LookAt(Ref<Object> place);

  const GuidePost* ChoosePost() const;
  const GuidePost* PostForPlot() const;
  const GuidePost* PostForSilver() const;
  const GuidePost* ShownPost() const;
  Object* ChooseButton() const;
  bool IsWorldHidden() const;

  void ShowPost(const GuidePost* post) const;

  RoutineHandle presenting_;
  bool arrowShown_ = false;
  bool looking_ = false;
};

}  // namespace home
