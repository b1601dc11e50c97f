#pragma once
// What the scripted backend asks of a control on a test's behalf: the page does
// something (opens a window, shows a message box, closes its window, ...). The
// interface is the library's own; only its test exports ask for it.
#include "platform/runtimes/com/uUnknown.h"

#include <QJsonObject>

namespace webbrowser::runtime {

class IScriptedPage : public com::IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F00F0}
  static constexpr com::IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0xF0}};
  // Runs the action later, from the control's loop; E_INVALIDARG for one it does not know.
  [[nodiscard]] virtual com::HRESULT PageAction(const QJsonObject& aAction) = 0;

 protected:
  ~IScriptedPage() = default;
};

}  // namespace webbrowser::runtime
