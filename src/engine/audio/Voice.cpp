#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <vector>

namespace engine {

Voice::Voice(Asset<AudioClip> clip, bool loop)
    : clip_(std::move(clip)), file_(clip_->file, std::ios::binary), loop_(loop) {
  alGenSources(1, &source_);
  if (!source_) return;
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alGenBuffers(kPieces, buffers_.data());
  for (const unsigned buffer : buffers_) QueueNextPiece(buffer);
}

Voice::~Voice() {
  if (!source_) return;
  alDeleteSources(1, &source_);
  alDeleteBuffers(kPieces, buffers_.data());
}

// A pause turns the voice down first, and holds it a frame later, once the mix has ramped it down.
void Voice::Update(float gain, float pitch, bool paused, bool pauseAtOnce) {
  if (!source_) return;
  alSourcef(source_, AL_GAIN, paused ? 0 : gain);
  alSourcef(source_, AL_PITCH, pitch);

  // Asked first: a source that ran out after its pieces were counted would start over with stale ones.
  const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
  ReplacePlayedPieces();
  if (paused && playing && (turnedDown_ || pauseAtOnce)) alSourcePause(source_);
  if (!paused && !playing && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
  turnedDown_ = paused;
}

void Voice::FadeOut() {
  if (source_) alSourcef(source_, AL_GAIN, 0);
}

void Voice::ReplacePlayedPieces() {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    unsigned buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    QueueNextPiece(buffer);
  }
}

// A loop's first piece is queued straight after its last, so the seam is exact to the sample.
void Voice::QueueNextPiece(unsigned buffer) {
  if (loop_ && bytesRead_ == clip_->byteCount) bytesRead_ = 0;
  const std::size_t wanted = static_cast<std::size_t>(clip_->sampleRate * kPieceSeconds) * clip_->BytesPerFrame();
  std::vector<char> piece(std::min(wanted, clip_->byteCount - bytesRead_));
  file_.seekg(static_cast<std::streamoff>(clip_->firstByte + bytesRead_));
  if (piece.empty() || !file_.read(piece.data(), std::ssize(piece))) return;
  bytesRead_ += piece.size();

  alBufferData(buffer, clip_->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, piece.data(),
               static_cast<ALsizei>(piece.size()), clip_->sampleRate);
  alSourceQueueBuffers(source_, 1, &buffer);
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace engine
