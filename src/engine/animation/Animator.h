#pragma once

#include <string_view>

#include "engine/animation/Controller.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/Pose.h"

namespace engine {

// Plays a controller on its object. Deactivation puts the pose, the states, the bools and the triggers back as they
// began; floats are kept. Switching the component off only holds it.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  void OnBound() override;
  void OnEnable() override;
  void OnDisable() override;

  // Enter the state, in whichever layer has it, unless it is playing already. An unknown state is logged.
  void Play(std::string_view state) { CrossFade(state, 0); }
  void CrossFade(std::string_view state, float seconds);

  // A parameter that the controller does not declare is ignored.
  void SetTrigger(std::string_view name);  // stays set until a transition takes it
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value, float dampingSeconds = 0);  // damped: call it every frame
  float GetFloat(std::string_view name) const;

  bool IsPlaying(std::string_view stateOrClip) const;  // in any layer; a clip goes by its file's name
  std::string StateName() const;                       // of the first layer

  // For previews: shows the state at that many seconds, calls no events and switches the component off.
  void ShowAt(std::string_view state, float seconds);

  // The engine calls these once a frame, before and after the rigs.
  void Advance();
  void CallEvents();

  Asset<Controller> controller;  // set in content only
  bool unscaled = false;         // runs on real time

 private:
  struct BoundState {
    Pose::Binding tracks;
    std::vector<BoundEvent> events;
  };

  struct Layer {
    int state = 0;
    Playhead playhead;
  };

  void Reset();
  int StateNamed(std::string_view name) const;
  float* Parameter(std::string_view name, Controller::Parameter::Kind kind);
  float Seconds() const;
  void Enter(int state, float fadeSeconds);
  bool IsOpen(const Controller::Transition& transition, const Layer& layer) const;
  const Controller::Transition* ChooseTransition(std::size_t layer) const;
  void TakeTransitions();
  void SampleClip(const Layer& layer);

  Pose pose_;
  std::vector<BoundState> states_;
  std::vector<Layer> layers_;
  std::vector<float> parameters_;
  std::vector<int> usedTriggers_;
};

}  // namespace engine
