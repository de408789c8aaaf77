/*
 * Hands requests to Transfers and, in Phase::Answers, matches each finished one to its asker by
 * id.
 */
#include "engine/net/Http.h"

#include "engine/net/Address.h"
#include "engine/net/Transfers.h"
#include "engine/scene/Engine.h"

namespace engine {

Http::Http() = default;
Http::~Http() = default;

void Http::Send(Component* owner, HttpRequest request, Callback onAnswer) {
  Http& self = Use<Http>();
  if (!self.transfers_) self.transfers_ = std::make_unique<Transfers>();
  // The address is examined here because the next line moves the request away.
  self.askers_.emplace(++self.lastId_, Asker{owner, std::move(onAnswer), address::IsFile(request.url)});
  self.transfers_->Begin(self.lastId_, std::move(request));
}

void Http::Run(Phase phase) {
  if (phase != Phase::Answers || askers_.empty()) return;
  if (!Engine::Current().Device().IsRealTime()) {
    for (const auto& [id, asker] : askers_) {
      // Waiting keeps the frame of the answer independent of how fast the disk is.
      if (asker.isFile) transfers_->WaitFor(id);
    }
  }
  for (auto& [id, answer] : transfers_->TakeAnswers()) {
    // Taken out before the call, so a callback may Send again and change the map.
    const Asker asker = std::move(askers_.extract(id).mapped());
    if (asker.owner) asker.owner->Guarded([&asker, &given = answer] { asker.onAnswer(std::move(given)); });
  }
}

}  // namespace engine
