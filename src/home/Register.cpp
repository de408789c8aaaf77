#include "home/Register.h"

void RegisterHome() {}
