#pragma once

#include <array>
#include <fstream>

#include "engine/audio/AudioClip.h"

namespace engine {

// One clip on its way to the mix, read from its file a piece at a time. Needs an open Mixer.
class Voice {
 public:
  Voice(Asset<AudioClip> clip, bool loop);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  // Once a frame. A pause ramps it down over the next stretch of the mix and holds it after that, or at once.
  void Update(float gain, float pitch, bool paused, bool pauseAtOnce);

  // Turns it down to nothing, which the mix does over its next stretch rather than at once.
  void FadeOut();

 private:
  // Together these last through a stall of a second and a half.
  static constexpr std::size_t kPieces = 4;
  static constexpr double kPieceSeconds = 0.5;

  void ReplacePlayedPieces();
  void QueueNextPiece(unsigned buffer);
  int Query(int property) const;

  Asset<AudioClip> clip_;
  std::ifstream file_;
  std::size_t bytesRead_ = 0;
  bool loop_;
  bool turnedDown_ = false;  // for a pause, by the last update
  unsigned source_ = 0;      // 0 when the mixer had none to spare
  std::array<unsigned, kPieces> buffers_{};
};

}  // namespace engine
