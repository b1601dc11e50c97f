#pragma once
// What a control asks of another one its host handed back for a new window: to show
// the page the engine opened for it. The interface is the library's own.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webbrowser/library/uPageEngine.h"

#include <QRect>
#include <memory>
#include <optional>

namespace webbrowser::runtime {

class IEngineControl : public com::IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F00F1}
  static constexpr com::IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0xF1}};
  // Shows aPage, which then goes to aUrl; E_FAIL when the control shows no engine's pages.
  // aGeometry: the window the page asked for (its place and its page's size), told to
  // the control's host as a page's window features are.
  [[nodiscard]] virtual com::HRESULT AdoptPage(const std::shared_ptr<IHeldPage>& aPage, const QString& aUrl,
                                               const std::optional<QRect>& aGeometry) = 0;

 protected:
  ~IEngineControl() = default;
};

}  // namespace webbrowser::runtime
