#include "devtools/Register.h"

#include "devtools/DeveloperMode.h"
#include "devtools/TestMenu.h"

void RegisterDevtools() {
  Register<DeveloperMode>();
  Register<TestMenu>();
}
