#pragma once

#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {

// Points are in canvas units and reach the engine as a device's events would.
class UiTest : public EngineTest {
 protected:
  using Kind = PlatformEvent::Kind;

  static constexpr Vec2 kMiddle{540, 960};

  void Show(std::string_view yaml) {
    root = &Make(yaml);
    Step();
  }

  Object& At(std::string_view path) { return *Ref(root->Find(path)); }

  template <class T>
  T& The(std::string_view path) {
    return *Ref(At(path).Get<T>());
  }

  void Send(PlatformEvent event) {
    platform.Post(std::move(event));
    Step();
  }
  void Point(Kind kind, Vec2 point) { Send({kind, point * Canvas::PixelsPerUnit()}); }
  void Tap(Vec2 point) {
    Point(Kind::PointerDown, point);
    Point(Kind::PointerUp, point);
  }

  // The names of the buttons clicked from now on go into `clicks`.
  void RecordClicks() {
    for (Button* button : root->GetAllBelow<Button>(/*includeInactive=*/true)) {
      button->onClick.Add(button, [this, button] { clicks += button->Owner().name; });
    }
  }
  std::string ClickAt(Vec2 point) {
    Tap(point);
    return std::exchange(clicks, {});
  }

  Ui& ui = Use<Ui>();
  Ref<Object> root;
  std::string clicks;
};

inline void PrintTo(const Region& region, std::ostream* out) {
  *out << testing::PrintToString(region.min) << " to " << testing::PrintToString(region.max);
}

MATCHER_P2(Spans, min, max, "") { return glm::distance(arg.min, min) < 0.01f && glm::distance(arg.max, max) < 0.01f; }

}  // namespace engine
