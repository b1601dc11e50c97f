#pragma once
// The browsers one component owns, in the order the runtime reported them. The list
// does no locking of its own: the component takes its browser-list lock around every
// use.
#include <memory>
#include <vector>

#include "chromium/wrappers/uCEFBrowser.h"

class TBrowserInfo {
 public:
  explicit TBrowserInfo(TRefPtr<ICefBrowser> aBrowser);

  [[nodiscard]] const TRefPtr<ICefBrowser>& Browser() const { return FBrowser; }
  [[nodiscard]] int ID() const { return FID; }
  [[nodiscard]] bool IsClosing() const { return FIsClosing; }
  void SetIsClosing(bool aValue) { FIsClosing = aValue; }
  // False once its close began or without a browser; else the runtime's own test.
  [[nodiscard]] bool IsValid() const;

 private:
  TRefPtr<ICefBrowser> FBrowser;
  bool FIsClosing = false;
  int FID = 0;
};

class TBrowserInfoList {
 public:
  TBrowserInfoList() = default;
  TBrowserInfoList(const TBrowserInfoList&) = delete;
  TBrowserInfoList& operator=(const TBrowserInfoList&) = delete;
  ~TBrowserInfoList() { FreeAndClearAllItems(); }

  // False for no browser or one whose identifier is listed already.
  [[nodiscard]] bool AddBrowser(const TRefPtr<ICefBrowser>& aBrowser);
  // False when no item has the browser's identifier.
  [[nodiscard]] bool RemoveBrowser(const TRefPtr<ICefBrowser>& aBrowser);
  // The first item's index with that identifier; -1 when none.
  [[nodiscard]] int SearchBrowser(int aID) const;
  void SetBrowserIsClosing(int aID, bool aValue);
  [[nodiscard]] bool GetBrowserIsClosing(int aID) const;
  [[nodiscard]] bool GetBrowserIsValid(int aID) const;
  [[nodiscard]] TRefPtr<ICefBrowser> GetBrowser(int aID) const;
  [[nodiscard]] TRefPtr<ICefBrowser> FirstBrowser() const;
  [[nodiscard]] int FirstID() const;
  [[nodiscard]] int Count() const { return static_cast<int>(FItems.size()); }
  [[nodiscard]] int IDAt(int aIndex) const;
  // Frees the items from the last to the first.
  void FreeAndClearAllItems();
  // Asks every browser's host, last first, to close it at once.
  void CloseAllBrowsers();

 private:
  std::vector<std::unique_ptr<TBrowserInfo>> FItems;
};
