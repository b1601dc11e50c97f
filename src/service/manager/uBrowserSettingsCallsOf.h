/*
 * Passes each shared settings call straight to the manager and hands its answer back unchanged. A
 * dialog's adapter derives from the template with its own interface as the argument, so it
 * inherits these overrides and writes only its own.
 */
#pragma once
// The shared calls of the browser settings dialogs over the central object, for
// the adapters of each dialog's own interface (derived from IBrowserSettingsCalls).
#include "service/manager/uBrowserSettingsCalls.h"
#include "service/manager/uDownloadManager.h"

// TInterface must bring in the virtuals of IBrowserSettingsCalls, or the overrides below don't
// compile.
template <typename TInterface>
class TBrowserSettingsCallsOf : public TInterface {
 public:
  explicit TBrowserSettingsCallsOf(TDownloadManager& aManager) : FManager(aManager) {}
  bool CopyStartupPagesToList(QStringList& aList) override { return FManager.CopyStartupPagesToList(aList); }
  bool CopyStartupPagesFromList(const QStringList& aList) override {
    return FManager.CopyStartupPagesFromList(aList);
  }
  void SaveStartupPages() override { FManager.SaveStartupPages(); }
  bool CopyToProtocolList(std::unique_ptr<TProtocolList>& aList) override {
    return FManager.CopyToProtocolList(aList);
  }
  bool SaveProtocolList(const TProtocolList* aList) override { return FManager.SaveProtocolList(aList); }
  void AddSafeBrowsingJobs() override { FManager.AddSafeBrowsingJobs(); }
  bool History_DeleteOldHistoryItems(win::HWND aHandle, bool aDeleteAll) override {
    return FManager.History_DeleteOldHistoryItems(aHandle, aDeleteAll);
  }
  void Phishtank_FullCheck(win::HWND aHandle) override { FManager.Phishtank_FullCheck(aHandle); }
  void Bookmark_FullCheck(win::HWND aHandle) override { FManager.Bookmark_FullCheck(aHandle); }

 protected:
  // Borrowed, so the manager must outlive the adapter; protected because derived adapters forward
  // their own calls through it.
  TDownloadManager& FManager;
};
