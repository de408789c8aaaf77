/*
 * Registers the UI component types, each base ahead of the types that name it, then installs the
 * Ui system and the painter.
 */
#include "engine/Install.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void InstallUi(Engine& engine) {
  // The game's own components find the layout done when they are created.
  constexpr int kLayoutOrder = -1000;
  Register<Rect>(kLayoutOrder);
  Register<Canvas, Rect>();
  Register<CanvasGroup>();
  Register<Widget>();
  Register<Graphic, Widget>();
  Register<Image, Graphic>();
  Register<Text, Graphic>();
  Register<Slider, Widget>();
  Register<Stack, Widget>();
  Register<Control, Widget>();
  Register<Button, Control>();
  Register<InputField, Control>();
  Register<ScrollList, Control>();
  Register<Joystick, Control>();

  engine.Install(std::make_unique<Ui>());
  // The renderer has to be available by now, because the painter is handed to it as an overlay as
  // soon as it is installed.
  Use<Renderer>().AddOverlay(engine.Install(std::make_unique<UiPainter>()));
}

}  // namespace engine
