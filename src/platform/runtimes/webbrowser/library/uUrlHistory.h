#pragma once
// The URL history object over the process's URL layer.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

namespace webbrowser::runtime {

class TUrlHistory final : public com::TComObject<TUrlHistory, IUrlHistoryStg2> {
 public:
  HRESULT AddUrl(LPCWSTR aUrl, LPCWSTR aTitle, std::uint32_t aFlags) override;
  HRESULT QueryUrl(LPCWSTR aUrl) override;
  HRESULT ClearHistory() override;

 private:
  TLiveObject fLive;
};

}  // namespace webbrowser::runtime
