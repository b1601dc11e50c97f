/*
 * Keeps the pages' back and forward history as nested ownership: TDocHistoryList holds the
 * TDocHistory objects, each of those holds its TDocInfo entries, and an entry owns at most one
 * TDocument. AddDocInfo, IncIndex and DecIndex move FIndex, then set which document shows and let
 * Trim free old documents. Freeing a document that way leaves its entry and address in place, so
 * an entry without a document is a normal state and reports document id 0. The list's lookups
 * search by page id or document id and hand out raw pointers, which hold only until the entry or
 * its history is removed.
 */
#include "html/panel/uHTMLDocPanelHistory.h"

#include "foundation/uDateTime.h"
#include "html/document/uDocument.h"
#include "html/panel/uHTMLDocPanel.h"
#include "storage/settings/uTabInfoList.h"

// --- TDocInfo

TDocInfo::TDocInfo() : FCreationDate(NowUTC()) { Initialize(); }

// Defined here because freeing FDocument needs the full TDocument type, which the header only
// forward-declares.
TDocInfo::~TDocInfo() { DestroyDocument(); }

// Clears only plain state. The form data and encoding type from SetRequestData are not touched
// either, so they outlive a cleared entry.
void TDocInfo::Initialize() {
  // Every caller has freed or handed on the document before.
  URI.clear();
  PendingApprovalURI.clear();
  ButtonBarURI.clear();
  PendingApprovalID = 0;
  TotalResources = 0;
  CompletedResources = 0;
  BackBufferPanel_Width = 0;
  BackBufferPanel_Height = 0;
  SecureProtocol = false;
  HasFeedLinks = false;
  ButtonBarIsLoading = false;
}

// Leaves the request data of this entry as it is, along with its document. AddDocInfo relies on
// that when the next entry takes over the state of a reloaded document.
void TDocInfo::CopyFrom(const TDocInfo& aSrcDocInfo) {
  URI = aSrcDocInfo.URI;
  BackBufferPanel_Width = aSrcDocInfo.BackBufferPanel_Width;
  BackBufferPanel_Height = aSrcDocInfo.BackBufferPanel_Height;
  TotalResources = aSrcDocInfo.TotalResources;
  CompletedResources = aSrcDocInfo.CompletedResources;
  ScreenCursor = aSrcDocInfo.ScreenCursor;
  ButtonBarIsLoading = aSrcDocInfo.ButtonBarIsLoading;
  ButtonBarURI = aSrcDocInfo.ButtonBarURI;
}

bool TDocInfo::DestroyDocument() {
  if (!FDocument) return false;
  // The document stops its engine thread in its destructor, which never throws.
  std::unique_ptr<TDocument> document = std::move(FDocument);
  // FDocument is already null while the document's destructor runs, so code that reaches this
  // entry during the teardown finds no document instead of a half-destroyed one.
  document.reset();
  return true;
}

void TDocInfo::SetDocument(std::unique_ptr<TDocument> aDocument) {
  // The state is cleared only when a document was replaced. An address put into an entry that had
  // no document survives this call, while with a previous document URI is empty afterwards and has
  // to be set again.
  if (DestroyDocument()) Initialize();
  FDocument = std::move(aDocument);
}

TDocument* TDocInfo::SetDocumentToNil() { return FDocument.release(); }

void TDocInfo::CheckDocumentIsCacheableInRAM() {
  // The entry itself stays in the history with its address and loses only the document.
  if (FDocument && !FDocument->IsCacheableOnRAM()) DestroyDocument();
}

qint32 TDocInfo::DocID() const { return FDocument ? FDocument->DocID() : 0; }

win::DWORD TDocInfo::EWThreadID() const { return FDocument ? FDocument->EngineThreadID() : 0; }

bool TDocInfo::KnownDocID(qint32 aDocID) const {
  // An entry without a document matches no id here, not even 0, unlike a comparison with DocID().
  return FDocument && (FDocument->DocID() == aDocID || FDocument->ExistsSubDocID(aDocID));
}

bool TDocInfo::IncWaitStatus() {
  // The document's own busy animation step is not built yet; without it no entry
  // changes its icon.
  return false;
}

bool TDocInfo::DocumentShowing() const { return FDocument && FDocument->GetShowing(); }

void TDocInfo::SetDocumentShowing(bool aValue) {
  if (FDocument) FDocument->SetShowing(aValue);
}

void TDocInfo::SetRequestData(const TFormDataSetList* aFormDataSetList, const QString& aEncType) {
  // The entry owns the list that CopyFormDataSetList returns, and the previous one is freed by the
  // assignment.
  FFormDataSetList = CopyFormDataSetList(aFormDataSetList);
  FEncType = aEncType;
}

// --- TDocHistory

TDocHistory::TDocHistory(qint32 aPageID, qint32 aPageIndex, THTMLDocPanel* aParentDocPanel)
    : FPageID(aPageID), FPageIndex(aPageIndex), FParentDocPanel(aParentDocPanel) {
  auto first = std::make_unique<TDocInfo>();
  // This already runs the whole AddDocInfo path, including Trim and its question to the parent
  // panel for the depth, so the panel must be able to answer HistoryDepth() while a history is
  // being built.
  AddDocInfo(first);
  FIndex = 0;
}

TDocHistory::~TDocHistory() = default;

TDocInfo* TDocHistory::Items(int aIndex) const {
  // Out-of-range indexes give nullptr. CurrentDocInfo, NextDocInfo and GetDocHistory depend on
  // this, because they pass an index one past the end or -1 without checking.
  return aIndex >= 0 && aIndex < Count() ? FItems[static_cast<size_t>(aIndex)].get() : nullptr;
}

qint32 TDocHistory::HistoryDepth() const {
  return FParentDocPanel != nullptr ? FParentDocPanel->HistoryDepth() : kDefaultHistoryDepth;
}

void TDocHistory::AddDocInfo(std::unique_ptr<TDocInfo>& aDocInfo) {
  if (!aDocInfo) return;
  // With a current entry that is not the last, the new page replaces the forward part of the
  // history. With entries A, B, C, D and B current, adding E gives A, B, E with E current.
  if (FIndex >= 0 && FIndex < Count() - 1) {
    TDocInfo* next = NextDocInfo();
    if (next->DocID() == aDocInfo->DocID()) {
      // The same document loaded again: the next entry takes its state and stays.
      next->CopyFrom(*aDocInfo);
      // Only the very same document stays with the next entry; any other one goes
      // with the dropped entry.
      if (next->Document() == aDocInfo->Document()) (void)aDocInfo->SetDocumentToNil();
      // Freed here, after the shared document was released from it. Two owners of the same
      // document would otherwise delete it twice. The entries behind the next one stay in this
      // case.
      aDocInfo.reset();
    } else {
      while (Count() - 1 > FIndex) FItems.pop_back();
      FItems.push_back(std::move(aDocInfo));
    }
    ++FIndex;
  } else {
    TDocInfo* previousLast = Count() > 0 ? FItems.back().get() : nullptr;
    FItems.push_back(std::move(aDocInfo));
    FIndex = Count() - 1;
    // The entry just left keeps its document only if that may stay in memory. The pointer is still
    // valid after push_back because the vector moves the unique_ptrs, not the entries.
    if (previousLast != nullptr) previousLast->CheckDocumentIsCacheableInRAM();
  }
  // The wildcard always counts as this page, so exactly the entry at FIndex is marked as showing
  // and the others as hidden.
  SetDocumentShowing(kAnyPageID);
  Trim();
}

void TDocHistory::IncIndex() {
  if (NextDocInfo() == nullptr) return;
  // This must come before FIndex moves, since afterwards CurrentDocInfo() is the entry being
  // shown.
  CurrentDocInfo()->CheckDocumentIsCacheableInRAM();
  ++FIndex;
  SetDocumentShowing(kAnyPageID);
  Trim();
}

void TDocHistory::DecIndex() {
  if (PrevDocInfo() == nullptr) return;
  CurrentDocInfo()->CheckDocumentIsCacheableInRAM();
  --FIndex;
  SetDocumentShowing(kAnyPageID);
  Trim();
}

void TDocHistory::Trim() {
  const int n = Count();
  if (n <= 0 || FIndex < 0 || FIndex >= n) return;
  const qint32 depth = HistoryDepth();
  // Only while the current entry is among the newest depth + 1 entries.
  if (depth + FIndex + 2 <= n) return;
  // Frees the documents of all but the newest depth + 1 entries. With depth 3 and 6 entries, i
  // runs from 1 down to 0, so entries 2 to 5 keep theirs, and line of defence for the current one
  // is the check above, which needs FIndex of at least 2.
  for (int i = n - depth - 2; i >= 0; --i) FItems[static_cast<size_t>(i)]->DestroyDocument();
}

TDocInfo* TDocHistory::GetDocInfo(qint32 aDocID) const {
  // Searches from the newest entry, so the latest one wins when two entries report the same id.
  for (int i = Count() - 1; i >= 0; --i)
    if (FItems[static_cast<size_t>(i)]->DocID() == aDocID) return FItems[static_cast<size_t>(i)].get();
  return nullptr;
}

TDocInfo* TDocHistory::GetDocInfo_KnownDocID(qint32 aDocID) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (FItems[static_cast<size_t>(i)]->KnownDocID(aDocID)) return FItems[static_cast<size_t>(i)].get();
  return nullptr;
}

double TDocHistory::GetCreationDate(qint32 aDocID) const {
  const TDocInfo* info = GetDocInfo(aDocID);
  // 0 stands for an unknown document id.
  return info != nullptr ? info->CreationDate() : 0;
}

qint32 TDocHistory::GetSelectedDocID() const {
  const TDocInfo* info = CurrentDocInfo();
  return info != nullptr ? info->DocID() : 0;
}

bool TDocHistory::IncWaitStatus() {
  TDocInfo* info = CurrentDocInfo();
  return info != nullptr && info->IncWaitStatus();
}

void TDocHistory::SetDocumentShowing(qint32 aPageID) {
  const bool thisPage = aPageID == FPageID || aPageID == kAnyPageID;
  // Visits every entry so that the document shown before is switched off in the same pass. For
  // another page's id, all of them are hidden.
  for (int i = 0; i < Count(); ++i) FItems[static_cast<size_t>(i)]->SetDocumentShowing(thisPage && i == FIndex);
}

// --- TDocHistoryList

TDocHistoryList::~TDocHistoryList() = default;

TDocHistory* TDocHistoryList::Items(int aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? FItems[static_cast<size_t>(aIndex)].get() : nullptr;
}

TDocHistory* TDocHistoryList::Add(std::unique_ptr<TDocHistory> aHistory) {
  FItems.push_back(std::move(aHistory));
  // The list owns the history. The returned pointer stays valid while others are added and ends
  // with Delete or the list itself.
  return FItems.back().get();
}

void TDocHistoryList::Delete(int aIndex) {
  // Frees the history with all its entries and documents, and moves the later ones down by one
  // index.
  if (aIndex >= 0 && aIndex < Count()) FItems.erase(FItems.begin() + aIndex);
}

int TDocHistoryList::SearchPageID(qint32 aPageID) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (FItems[static_cast<size_t>(i)]->PageID() == aPageID) return i;
  return -1;
}

TDocHistory* TDocHistoryList::GetDocHistory(qint32 aPageID) const { return Items(SearchPageID(aPageID)); }

qint32 TDocHistoryList::GetDocID(qint32 aPageID) const {
  const TDocHistory* history = GetDocHistory(aPageID);
  return history != nullptr ? history->GetSelectedDocID() : 0;
}

TDocInfo* TDocHistoryList::GetDocInfo_DocID(qint32 aDocID) const {
  qint32 pageID = 0;
  return GetDocInfo_DocID(aDocID, pageID);
}

TDocInfo* TDocHistoryList::GetDocInfo_DocID(qint32 aDocID, qint32& aPageID) const {
  for (int i = Count() - 1; i >= 0; --i) {
    const TDocHistory& history = *FItems[static_cast<size_t>(i)];
    if (TDocInfo* info = history.GetDocInfo(aDocID)) {
      // aPageID is written only on a hit, so a caller sees its own earlier value when nothing is
      // found.
      aPageID = history.PageID();
      return info;
    }
  }
  return nullptr;
}

TDocInfo* TDocHistoryList::GetDocInfo_KnownDocID(qint32 aDocID) const {
  qint32 pageID = 0;
  return GetDocInfo_KnownDocID(aDocID, pageID);
}

TDocInfo* TDocHistoryList::GetDocInfo_KnownDocID(qint32 aDocID, qint32& aPageID) const {
  for (int i = Count() - 1; i >= 0; --i) {
    const TDocHistory& history = *FItems[static_cast<size_t>(i)];
    if (TDocInfo* info = history.GetDocInfo_KnownDocID(aDocID)) {
      aPageID = history.PageID();
      return info;
    }
  }
  return nullptr;
}

TDocInfo* TDocHistoryList::GetDocInfo_PageID(qint32 aPageID) const {
  const TDocHistory* history = GetDocHistory(aPageID);
  return history != nullptr ? history->CurrentDocInfo() : nullptr;
}

TDocument* TDocHistoryList::GetDocument(qint32 aDocID) const {
  const TDocInfo* info = GetDocInfo_DocID(aDocID);
  return info != nullptr ? info->Document() : nullptr;
}

TDocument* TDocHistoryList::GetDocument(qint32 aDocID, qint32& aPageID) const {
  const TDocInfo* info = GetDocInfo_DocID(aDocID, aPageID);
  return info != nullptr ? info->Document() : nullptr;
}

TDocument* TDocHistoryList::GetDocument_KnownDocID(qint32 aDocID) const {
  const TDocInfo* info = GetDocInfo_KnownDocID(aDocID);
  return info != nullptr ? info->Document() : nullptr;
}

TDocument* TDocHistoryList::GetDocument_KnownDocID(qint32 aDocID, qint32& aPageID) const {
  const TDocInfo* info = GetDocInfo_KnownDocID(aDocID, aPageID);
  return info != nullptr ? info->Document() : nullptr;
}

void TDocHistoryList::DestroyDocument(qint32 aDocID) {
  if (TDocInfo* info = GetDocInfo_DocID(aDocID)) {
    info->DestroyDocument();
    // Done after the document is freed, as Initialize does not free it. The entry stays in the
    // history, but its address is gone.
    info->Initialize();
  }
}

void TDocHistoryList::SetDocumentStatus(qint32 aDocID, qint32 aCompletedResources, qint32 aTotalResources) {
  // Sub-documents count as well: a report under a sub-document's id updates the entry of the
  // document that contains it.
  if (TDocInfo* info = GetDocInfo_KnownDocID(aDocID)) {
    info->CompletedResources = aCompletedResources;
    info->TotalResources = aTotalResources;
  }
}

void TDocHistoryList::SetDocumentShowing(qint32 aPageID) {
  for (const auto& history : FItems) history->SetDocumentShowing(aPageID);
}

bool TDocHistoryList::IncWaitStatus() {
  bool changed = false;
  // The call stands before the || so that each history is advanced. The other way round, the first
  // change would skip the rest.
  for (int i = Count() - 1; i >= 0; --i) changed = FItems[static_cast<size_t>(i)]->IncWaitStatus() || changed;
  return changed;
}

QString TDocHistoryList::SearchURI(qint32 aPageID) const {
  const TDocInfo* info = GetDocInfo_PageID(aPageID);
  return info != nullptr ? info->URI : QString();
}

TColor TDocHistoryList::GetTabColor(qint32 aPageIndex) const {
  // Any other kind of owner, or none, gives nullptr here and so no colour.
  const auto* panel = dynamic_cast<const THTMLDocPanel*>(FOwner);
  return panel != nullptr ? panel->GetTabColor(aPageIndex) : kNoTabColor;
}

bool TDocHistoryList::ReadOpenTabInfo(TTabInfoList& aList, int aFormID) const {
  // Page type 1: the own-engine web page.
  for (int i = Count() - 1; i >= 0; --i) {
    const TDocHistory& history = *FItems[static_cast<size_t>(i)];
    const TDocInfo* info = history.CurrentDocInfo();
    if (info == nullptr) continue;
    // Items are added from the last history to the first. A refused item ends the run with false,
    // and those added before it stay in aList.
    if (!aList.AddItem(0, 1, history.PageIndex(), info->URI, static_cast<qint32>(GetTabColor(history.PageIndex())),
                       aFormID))
      return false;
  }
  return true;
}
