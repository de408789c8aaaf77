#pragma once

#include "core/Prelude.h"

namespace core {

struct ConversationData {
  std::string Question;
  std::string Answer;
};

// The lines of the text asset "Conversation".
class CSV : public Component {
 public:
  static inline Ref<CSV> Instance;

  void OnCreate() override { Instance = this; }

  // Appends every line, empty ones included.
  void ReadCSV();

  std::vector<std::string> listConversationData;
};

}  // namespace core
