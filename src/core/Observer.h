#pragma once

#include <any>
#include <deque>
#include <map>
#include <variant>

#include "core/EventName.h"
#include "core/Prelude.h"

namespace Halvik::Common {

// The topic bus. A post calls the topic's handlers at once, in the order in which they subscribed; an exception from
// one ends the post and reaches the poster. A handler is a method that takes the topic's payload, or nothing. It is
// called while its component is inactive too, and never once that is gone.
class Observer : public Component {
 public:
  using Payload = std::variant<std::monostate, int, float, bool, Ref<Component>>;

  static inline Ref<Observer> Instance;

  void OnCreate() override;

  // Subscribing the same method of the same component again changes nothing.
  template <class Class, class... Argument>
  void AddObserver(std::string_view topicName, std::type_identity_t<Class>* owner, void (Class::*method)(Argument...)) {
    if (Find(topicName, owner, method)) return;
    CreateListObserverForTopic(topicName).push_back({owner, method, [owner, method](const Payload& payload) {
                                                       (void)payload;
                                                       (owner->*method)(Unpack<Argument>(payload)...);
                                                     }});
  }

  template <class Class, class... Argument>
  void RemoveObserver(std::string_view topicName, std::type_identity_t<Class>* owner,
                      void (Class::*method)(Argument...)) {
    if (CallBackObserver* handler = Find(topicName, owner, method)) handler->owner = nullptr;
  }

  void Notify(std::string_view topicName, const Payload& payload = {});

  std::size_t SubscriptionCount() const;

 protected:
  struct CallBackObserver {
    Ref<Component> owner;
    std::any method;
    std::function<void(const Payload&)> call;
  };

  // The topic's handlers, rid of those whose component is gone unless a post is walking over them.
  std::deque<CallBackObserver>& CreateListObserverForTopic(std::string_view topicName);

 private:
  template <class T>
  static T Unpack(const Payload& payload) {
    if constexpr (std::is_pointer_v<T>) {
      return static_cast<T>(std::get<Ref<Component>>(payload).Get());
    } else {
      return std::get<T>(payload);
    }
  }

  template <class Method>
  CallBackObserver* Find(std::string_view topicName, const Component* owner, Method method) {
    for (CallBackObserver& handler : CreateListObserverForTopic(topicName)) {
      const Method* theirs = std::any_cast<Method>(&handler.method);
      if (handler.owner == owner && theirs && *theirs == method) return &handler;
    }
    return nullptr;
  }

  std::map<std::string, std::deque<CallBackObserver>, std::less<>> dictObserver;
  int postsUnderWay_ = 0;
};

}  // namespace Halvik::Common

namespace core {

using Halvik::Common::Observer;

}  // namespace core
