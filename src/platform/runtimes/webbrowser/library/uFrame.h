#pragma once
// A frame of the page a control shows, as its events name it: a dispatch that
// answers its address and name.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

namespace webbrowser::runtime {

class TFrame final : public com::TComObject<TFrame, IDispatch> {
 public:
  TFrame(QString aUrl, QString aName) : fUrl(std::move(aUrl)), fName(std::move(aName)) {}

  HRESULT GetIDOfName(LPCWSTR aName, DISPID* aDispId) override;
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                 TVariant* aResult) override;

  void SetName(const QString& aName) { fName = aName; }
  [[nodiscard]] const QString& Url() const { return fUrl; }

 private:
  const QString fUrl;
  QString fName;
  TLiveObject fLive;
};

}  // namespace webbrowser::runtime
