/*
 * Forwards the Chromium settings dialog's own calls to the central service object, on top of the
 * shared ones inherited from the template.
 */
#include "service/manager/uBrowserConfigCalls.h"

#include "service/manager/uBrowserSettingsCallsOf.h"

namespace {

class TBrowserConfigCalls final : public TBrowserSettingsCallsOf<IBrowserConfigCalls> {
 public:
  using TBrowserSettingsCallsOf::TBrowserSettingsCallsOf;
  bool CopyAdBlockHostsToList(QStringList& aList) override { return FManager.CopyAdBlockHostsToList(aList); }
  bool CopyAdBlockHostsFromList(const QStringList& aList) override { return FManager.CopyAdBlockHostsFromList(aList); }
  void SaveAdBlockHosts() override { FManager.SaveAdBlockHosts(); }
  bool ShowAllowedDomains(win::HWND aParentForm) override { return FManager.ShowAllowedDomains(aParentForm); }
};

}  // namespace

std::unique_ptr<IBrowserConfigCalls> CreateBrowserConfigCalls(TDownloadManager* aManager) {
  // The adapter holds a reference, so null has to be caught here. It borrows the manager, which
  // must outlive it.
  if (aManager == nullptr) return nullptr;
  return std::make_unique<TBrowserConfigCalls>(*aManager);
}
