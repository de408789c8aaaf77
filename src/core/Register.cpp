#include "core/Register.h"

void RegisterCore() {}
