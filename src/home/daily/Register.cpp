#include "home/Register.h"

#include "home/daily/DailyManagaer.h"

namespace home {

void RegisterDaily() {
  Register<Dailytask>();
  Register<DailyManagaer>();  // after the managers, which read the record anew and credit the last stage
}

}  // namespace home
