/*
 * Keeps each text in the preferences under its enumerator's name, so renaming a SaveKey loses
 * sight of what was stored.
 */
#include "core/utilities/DataManager.h"

#include "core/Prelude.h"
#include "engine/content/TypeNames.h"
#include "engine/platform/Preferences.h"

namespace Halvik::Common {
namespace {

using engine::Preferences;

// The value serves as the index, which needs enumerators numbered from 0 without gaps: StatData is
// 2.
std::string NameOf(SaveKey key) { return std::string(engine::EnumNames<SaveKey>()[static_cast<std::size_t>(key)]); }

}  // namespace

void DataManager::SaveData(SaveKey key, std::string data) {
  Preferences::SetString(NameOf(key), std::move(data));
  Preferences::Flush();
}

std::string DataManager::LoadData(SaveKey key) { return Preferences::GetString(NameOf(key)); }

}  // namespace Halvik::Common
