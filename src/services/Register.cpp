/*
 * Registers the services' components in one call. Those that share HookOrder::kServices lean on
 * each other: AdsCD, in its first frame, already uses the instances of WorldTimeAPI and
 * FirebaseManager. VideoCard is registered along with AdProvider, the interface for ad sources.
 */
#include "services/Register.h"

#include "core/HookOrder.h"
#include "services/ads/AdsCD.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AttPermissionRequest.h"
#include "services/ads/VideoCard.h"
#include "services/catalogue/AssetBundleLoading.h"
#include "services/clock/WorldTimeAPI.h"
#include "services/rating/Rating.h"
#include "services/remote/FirebaseManager.h"

namespace services {

void RegisterServices() {
  Register<WorldTimeAPI>(HookOrder::kServices);
  Register<Velmora::FirebaseManager>(HookOrder::kServices);
  Register<AdsCD>(HookOrder::kServices);
  Register<Velmora::AdsManager>(HookOrder::kServices);
  Register<AssetBundleLoading>(HookOrder::kServices);
  Register<AdProvider>();
  Register<VideoCard, AdProvider>();
  Register<AttPermissionRequest>();
  Register<Rating>();
}

}  // namespace services
