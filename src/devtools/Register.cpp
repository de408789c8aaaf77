/*
 * Makes the developer components known to the engine's component registry.
 */
#include "devtools/Register.h"

#include "devtools/DeveloperMode.h"
#include "devtools/TestMenu.h"

namespace devtools {

void RegisterDevtools() {
  Register<DeveloperMode>();
  Register<TestMenu>();
}

}  // namespace devtools
