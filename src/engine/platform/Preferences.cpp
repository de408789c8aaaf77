/*
 * Keeps the settings as one JSON object in memory and hands its whole text to PreferenceFile for
 * writing. Setters change that object and raise a flag, while Flush only asks for a write, which
 * Run performs in the Flush phase. Pausing and destruction submit what has changed and block until
 * the writer has answered.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Numbers.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using nlohmann::json;

json ParseFlatObject(const std::string& text) {
  // Unknown keys are kept whatever they hold, but not to a depth that would overflow the stack when written back.
  constexpr int kMostDepth = 32;
  json values = json::parse(text, [](int depth, json::parse_event_t, const json&) {
    if (depth > kMostDepth) throw std::runtime_error("it is nested too deeply");
    return true;
  });
  if (!values.is_object()) throw std::runtime_error("it is not a JSON object");
  return values;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder, const Check& check)
    : file_(std::make_unique<PreferenceFile>(folder)), values_(std::make_unique<json>(json::object())) {
  // A throw from the parser or from the check makes PreferenceFile set the file aside and offer
  // the copy. The assignment comes last, so a refused text leaves the values as they were.
  file_->Read([&](const std::string& text) {
    json values = ParseFlatObject(text);
    if (check) check(values);
    *values_ = std::move(values);
  });
}

Preferences::~Preferences() { SubmitAndWait(); }

int Preferences::GetInt(const std::string& key) {
  const json& values = *Use<Preferences>().values_;
  const auto found = values.find(key);
  return found != values.end() && found->is_number() ? TruncateToInt(found->get<double>()) : 0;
}

std::string Preferences::GetString(const std::string& key) {
  const json& values = *Use<Preferences>().values_;
  const auto found = values.find(key);
  return found != values.end() && found->is_string() ? found->get<std::string>() : "";
}

void Preferences::SetInt(const std::string& key, int value) { Changing()[key] = value; }
void Preferences::SetString(const std::string& key, std::string value) { Changing()[key] = std::move(value); }
bool Preferences::Has(const std::string& key) { return Use<Preferences>().values_->contains(key); }
void Preferences::Delete(const std::string& key) { Changing().erase(key); }
void Preferences::Flush() { Use<Preferences>().flushWanted_ = true; }

bool Preferences::HoldsFolder() {
  // Looks at the installed pointer itself, because having no store is a valid case here.
  const Preferences* store = detail::installed<Preferences>;
  return !store || store->file_->HoldsFolder();
}

json& Preferences::Changing() {
  Preferences& self = Use<Preferences>();
  self.changed_ = true;
  return *self.values_;
}

void Preferences::Run(Phase phase) {
  if (phase == Phase::Flush && std::exchange(flushWanted_, false)) Submit();
}

void Preferences::OnApplicationPause(bool paused) {
  if (paused) SubmitAndWait();
}

void Preferences::Submit() {
  // Invalid UTF-8 is replaced, where the default handling would throw and lose the whole save.
  // With nothing changed, no text is made.
  if (std::exchange(changed_, false)) file_->Write(values_->dump(-1, ' ', false, json::error_handler_t::replace));
}

void Preferences::SubmitAndWait() {
  Submit();
  // Needed even when Submit had nothing new, since an earlier text may still be on its way to
  // disk.
  file_->Wait();
}

}  // namespace engine
