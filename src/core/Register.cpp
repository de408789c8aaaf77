#include "core/Register.h"

#include "core/ui/AlphaButton.h"
#include "core/ui/ButtonMovement.h"

void RegisterCore() {
  Register<AlphaButton>();
  Register<ButtonMovement>();
}
