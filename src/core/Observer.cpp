/*
 * Delivers each post to its topic's handlers and clears out those whose owner is gone. Clearing
 * waits until no post is under way, since it would shift the handlers that Notify is walking by
 * index.
 */
#include "core/Observer.h"

namespace Halvik::Common {

void Observer::OnCreate() {
  Instance = this;
  Owner().KeepAcrossScenes();
}

void Observer::Notify(std::string_view topicName, const Payload& payload) {
  const std::deque<CallBackObserver>& handlers = CreateListObserverForTopic(topicName);
  ++postsUnderWay_;
  // Lowers the count even when a handler throws; otherwise dead handlers would never be cleared
  // again.
  const std::unique_ptr<int, void (*)(int*)> endOfPost(&postsUnderWay_, [](int* posts) { --*posts; });
  // The count is taken once, so a handler that subscribes during the post first hears the next
  // one.
  for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
    if (handlers[i].owner) handlers[i].call(payload);
  }
}

std::size_t Observer::SubscriptionCount() const {
  std::size_t count = 0;
  for (const auto& [topic, handlers] : dictObserver) count += handlers.size();
  return count;
}

std::deque<Observer::CallBackObserver>& Observer::CreateListObserverForTopic(std::string_view topicName) {
  auto topic = dictObserver.find(topicName);
  if (topic == dictObserver.end()) topic = dictObserver.try_emplace(std::string(topicName)).first;
  if (postsUnderWay_ == 0) std::erase_if(topic->second, [](const CallBackObserver& handler) { return !handler.owner; });
  return topic->second;
}

}  // namespace Halvik::Common
