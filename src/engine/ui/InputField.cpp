/*
 * Keeps typed text as UTF-8 and edits it by whole characters. A tap gives the field the focus;
 * Insert, Backspace and Enter then change the text or the focus, and Show copies the result to the
 * label on the next frame.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Ui.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

std::ptrdiff_t CountCharacters(std::string_view text) {
  return std::ssize(text) - std::ranges::count_if(text, IsUtf8Continuation);
}

std::string Mask(std::string_view text) {
  std::string dots;
  for (auto left = CountCharacters(text); left > 0; --left) dots += "•";
  return dots;
}

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  FIELDS(schema, text, label, placeholder, maxLength, multiLine, masked);
}

void InputField::OnEnable() {
  Control::OnEnable();
  label->rich = false;
  label->wrap = multiLine;
  if (multiLine) label->align = Rect::Anchor::TopLeft;
  Show();
}

void InputField::Release(bool tapped) {
  if (tapped && IsInteractable()) Use<Ui>().Focus(this);
}

void InputField::Insert(std::string_view typed) {
  auto length = CountCharacters(text);
  while (!typed.empty() && length < maxLength) {
    const char* start = typed.data();
    const char32_t character = TakeCharacter(typed);
    const bool allowed = character == '\n' ? multiLine : character >= ' ' && character != kBadCharacter;
    if (!allowed) continue;
    // TakeCharacter has moved `typed` past the character, so its original bytes lie between the
    // two pointers. Skipped characters do not count towards maxLength.
    text.append(start, typed.data());
    ++length;
  }
}

// Drops the trailing continuation bytes and then the lead byte, so a two-byte character goes in
// one step.
void InputField::Backspace() {
  while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

void InputField::Enter() {
  if (multiLine) return Insert("\n");
  Use<Ui>().Focus(nullptr);
}

void InputField::Show() {
  label->text = masked ? Mask(text) : text;
  label->showsCaret = Use<Ui>().Focused() == this;
  if (placeholder) placeholder->SetActive(text.empty() && !label->showsCaret);
}

}  // namespace engine
