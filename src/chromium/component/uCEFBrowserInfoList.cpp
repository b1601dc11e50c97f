/*
 * Keeps browsers in the order they were added, each with its identifier and a closing flag.
 * Lookups by id go through one linear search, and an unknown id yields false, null or no action
 * instead of an error.
 */
#include "chromium/component/uCEFBrowserInfoList.h"

#include "chromium/wrappers/uCEFBrowserHost.h"

TBrowserInfo::TBrowserInfo(TRefPtr<ICefBrowser> aBrowser) : FBrowser(std::move(aBrowser)) {
  // Reads the member because the parameter has been moved from; the stored id then serves the
  // searches.
  if (FBrowser) FID = FBrowser->GetIdentifier();
}

// A browser marked as closing counts as invalid even while CEF still reports it as valid.
bool TBrowserInfo::IsValid() const { return !FIsClosing && FBrowser && FBrowser->IsValid(); }

bool TBrowserInfoList::AddBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  if (!aBrowser) return false;
  auto item = std::make_unique<TBrowserInfo>(aBrowser);
  // An id is listed once; for a duplicate the new item is freed and the first one keeps its
  // closing flag.
  if (SearchBrowser(item->ID()) >= 0) return false;
  FItems.push_back(std::move(item));
  return true;
}

bool TBrowserInfoList::RemoveBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  if (!aBrowser) return false;
  const int index = SearchBrowser(aBrowser->GetIdentifier());
  if (index < 0) return false;
  // Later items move down by one, so indexes used with IDAt do not survive a removal.
  FItems.erase(FItems.begin() + index);
  return true;
}

int TBrowserInfoList::SearchBrowser(int aID) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->ID() == aID) return static_cast<int>(i);
  return -1;
}

void TBrowserInfoList::SetBrowserIsClosing(int aID, bool aValue) {
  const int index = SearchBrowser(aID);
  if (index >= 0) FItems[static_cast<std::size_t>(index)]->SetIsClosing(aValue);
}

bool TBrowserInfoList::GetBrowserIsClosing(int aID) const {
  const int index = SearchBrowser(aID);
  return index >= 0 && FItems[static_cast<std::size_t>(index)]->IsClosing();
}

bool TBrowserInfoList::GetBrowserIsValid(int aID) const {
  const int index = SearchBrowser(aID);
  return index >= 0 && FItems[static_cast<std::size_t>(index)]->IsValid();
}

TRefPtr<ICefBrowser> TBrowserInfoList::GetBrowser(int aID) const {
  const int index = SearchBrowser(aID);
  return index >= 0 ? FItems[static_cast<std::size_t>(index)]->Browser() : TRefPtr<ICefBrowser>();
}

TRefPtr<ICefBrowser> TBrowserInfoList::FirstBrowser() const {
  return FItems.empty() ? TRefPtr<ICefBrowser>() : FItems.front()->Browser();
}

int TBrowserInfoList::FirstID() const { return FItems.empty() ? 0 : FItems.front()->ID(); }

// An index out of range gives 0, as FirstID does for an empty list.
int TBrowserInfoList::IDAt(int aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? FItems[static_cast<std::size_t>(aIndex)]->ID() : 0;
}

// Drops the entries, last added first, without asking the browsers to close.
void TBrowserInfoList::FreeAndClearAllItems() {
  while (!FItems.empty()) FItems.pop_back();
}

// Goes from the last added to the first. The true forces the close, so a page's beforeunload
// handler cannot cancel it. The items themselves stay listed until they are removed.
void TBrowserInfoList::CloseAllBrowsers() {
  for (auto item = FItems.rbegin(); item != FItems.rend(); ++item)
    if (const TRefPtr<ICefBrowser>& browser = (*item)->Browser())
      if (const TRefPtr<ICefBrowserHost> host = browser->GetHost()) host->CloseBrowser(true);
}
