/*
 * Registers the wallet's component types, Tag and CurrencyManager with the lasting hook order.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/wallet/CurrencyManager.h"

namespace home {

void RegisterWallet() {
  Register<Tag>(HookOrder::kLasting);
  Register<CurrencyList>();
  Register<CurrencyManager>(HookOrder::kLasting);
}

}  // namespace home
