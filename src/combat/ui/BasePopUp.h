#pragma once

#include "core/Prelude.h"

namespace combat {

// The base of the combat scene's popups.
class BasePopUp : public Component {
 public:
  virtual void Open() { Owner().SetActive(true); }
  virtual void Close() { Owner().SetActive(false); }
};

// And of its panels.
class BasePanel : public Component {
 public:
  virtual void Open() { Owner().SetActive(true); }
  virtual void Close() { Owner().SetActive(false); }
};

}  // namespace combat
