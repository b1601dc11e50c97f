#pragma once
// What a document asks of the real page it shows (none for a scripted page): its
// window scrolled, focused, the browser group's document commands, and a source the
// host loads into it shown in place of the page.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

#include <QByteArray>
#include <cstdint>

namespace webbrowser::runtime {

class IDocumentPage {
 public:
  virtual ~IDocumentPage() = default;
  virtual void ScrollTo(std::int32_t aX, std::int32_t aY) = 0;
  virtual void Focus() = 0;
  // A command of the browser group (find 1, source 2, options 3, stop 23, stop the
  // download 30, ...), run on the page.
  [[nodiscard]] virtual HRESULT RunDocumentCommand(std::uint32_t aCmdId) = 0;
  virtual void ShowSource(const QByteArray& aSource) = 0;
};

}  // namespace webbrowser::runtime
