#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Character.h"
#include "engine/ui/Joystick.h"

namespace home {

// What the home world's walker and the combat player share. A scene has one.
class Player : public Component {
 public:
  static inline Ref<Player> instance;

  static void Describe(Schema<Player>& schema);
  void OnCreate() final { KeepFirstInScene(instance, this); }
  void OnFirstFrame() override { canMove = true; }
  void OnFrame() override { Move(); }

  // Whether the collider is on the player's own object.
  static bool Is(const Collider& collider) { return instance && &collider.Owner() == &instance->Owner(); }

  virtual void InitializePlayerStat();
  virtual void Detect(const Vec3& position, float radius, LayerMask layers);
  virtual void Move();
  virtual void Hit(float damage);
  virtual void Dead();

  // Every write posts "DropHandle", changed or not.
  bool isMove() const { return isMove_; }
  void SetIsMove(bool moving);

  Ref<Character> characterController;
  Ref<Animator> anim;
  Ref<Joystick> joystick;
  bool canMove = false;
  float speed = 0;           // units a second
  float rotationSpeed = 12;  // radians a second
  Vec3 moveDir{0};           // of length 1, or zero
  bool isDead = false;
  float currentHp = 0;
  Ref<Object> closestEnemy;
  float lightDuration = 0;  // seconds
  float attack = 0;
  float attackSpeed = 0;  // seconds between shots
  float attackRange = 0;
  std::vector<Ref<Collider>> interactObject;  // what the last Detect found

 protected:
  // Any push of the stick is a full one.
  Vec3 StickDirection() const;
  void WalkAlongMoveDir();
  void TurnTowardMoveDir();

 private:
  bool isMove_ = false;
};

}  // namespace home
