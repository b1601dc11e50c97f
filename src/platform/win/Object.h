#pragma once
// The root of the class library's objects and the event that names its sender by
// it. Kept apart from the window layer's vocabulary so that models which draw but
// own no window (drawn scroll bars) can build on it too.
#include <functional>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
