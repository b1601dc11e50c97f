#pragma once
// The back and forward history of the document panel's pages: one entry per
// visited address, holding the loaded document (kept in memory so that going back
// shows it at once), its address and the panel state that belongs to it. Main
// thread only; the documents stop and free their own threads when they are freed.
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "foundation/uFormDataSet.h"
#include "platform/win/Types.h"
#include "platform/win/UITypes.h"
#include "platform/win/WinTypes.h"

class TDocument;
class TObject;
class TTabInfoList;
class THTMLDocPanel;

// The wildcard page id: the current document of every history shows.
constexpr qint32 kAnyPageID = static_cast<qint32>(0x80000000u);
// No tab colour.
constexpr TColor kNoTabColor = 0x1FFFFFFF;
// The history depth without a central manager.
constexpr qint32 kDefaultHistoryDepth = 3;


// One history entry.
class TDocInfo {
 public:
  TDocInfo();
  ~TDocInfo();
  TDocInfo(const TDocInfo&) = delete;
  TDocInfo& operator=(const TDocInfo&) = delete;

  // Document := nil (not freed) and every state field cleared; the screen cursor
  // and the creation date stay.
  void Initialize();
  // The address, the buffer sizes, the resource counts, the cursor and the bar's
  // state; the document, the approval fields, the page flags and the date stay.
  void CopyFrom(const TDocInfo& aSrcDocInfo);
  // True when there was a document, which is freed now.
  bool DestroyDocument();
  // Frees a previous document (and then clears the state), then takes aDocument.
  void SetDocument(std::unique_ptr<TDocument> aDocument);
  // Forgets the document without freeing it: the caller owns it.
  TDocument* SetDocumentToNil();
  void CheckDocumentIsCacheableInRAM();

  TDocument* Document() const { return FDocument.get(); }
  qint32 DocID() const;
  win::DWORD EWThreadID() const;
  // Its own id or that of one of its sub-documents.
  bool KnownDocID(qint32 aDocID) const;
  bool IncWaitStatus();
  bool DocumentShowing() const;
  void SetDocumentShowing(bool aValue);
  // The form data and encoding type the entry's document was requested with; a
  // rebuild of a freed document requests its address with them again.
  const TFormDataSetList* FormDataSetList() const { return FFormDataSetList.get(); }
  const QString& EncType() const { return FEncType; }
  void SetRequestData(const TFormDataSetList* aFormDataSetList, const QString& aEncType);
  double CreationDate() const { return FCreationDate; }

  QString URI;
  qint32 TotalResources = 0;
  qint32 CompletedResources = 0;
  qint32 BackBufferPanel_Width = 0;
  qint32 BackBufferPanel_Height = 0;
  QString PendingApprovalURI;
  quint32 PendingApprovalID = 0;
  int ScreenCursor = 0;
  QString ButtonBarURI;
  bool ButtonBarIsLoading = false;
  bool HasFeedLinks = false;
  bool SecureProtocol = false;

 private:
  std::unique_ptr<TDocument> FDocument;
  std::unique_ptr<TFormDataSetList> FFormDataSetList;
  QString FEncType;
  double FCreationDate = 0;
};

// The history of one page; it always holds at least one entry.
class TDocHistory {
 public:
  // aParentDocPanel answers the history depth; nullptr: the default depth.
  TDocHistory(qint32 aPageID, qint32 aPageIndex, THTMLDocPanel* aParentDocPanel);
  ~TDocHistory();
  TDocHistory(const TDocHistory&) = delete;
  TDocHistory& operator=(const TDocHistory&) = delete;

  qint32 PageID() const { return FPageID; }
  qint32 PageIndex() const { return FPageIndex; }
  void SetPageIndex(qint32 aValue) { FPageIndex = aValue; }
  int Count() const { return static_cast<int>(FItems.size()); }
  int Index() const { return FIndex; }
  TDocInfo* Items(int aIndex) const;

  TDocInfo* CurrentDocInfo() const { return Items(FIndex); }
  TDocInfo* NextDocInfo() const { return Items(FIndex + 1); }
  TDocInfo* PrevDocInfo() const { return FIndex > 0 ? Items(FIndex - 1) : nullptr; }

  // The entry of a newly loaded page goes after the current one and becomes
  // current; aDocInfo is empty afterwards when the next entry held the same
  // document and took its state instead.
  void AddDocInfo(std::unique_ptr<TDocInfo>& aDocInfo);
  void IncIndex();
  void DecIndex();
  TDocInfo* GetDocInfo(qint32 aDocID) const;
  TDocInfo* GetDocInfo_KnownDocID(qint32 aDocID) const;
  double GetCreationDate(qint32 aDocID) const;
  TDocInfo* GetSelectedDocInfo() const { return CurrentDocInfo(); }
  qint32 GetSelectedDocID() const;
  bool IncWaitStatus();
  void SetDocumentShowing(qint32 aPageID);

 private:
  void Trim();
  qint32 HistoryDepth() const;

  qint32 FPageID;
  qint32 FIndex = -1;
  qint32 FPageIndex;
  THTMLDocPanel* FParentDocPanel;
  std::vector<std::unique_ptr<TDocInfo>> FItems;
};

// The page histories of one panel, found by page id.
class TDocHistoryList {
 public:
  explicit TDocHistoryList(TObject* aOwner) : FOwner(aOwner) {}
  ~TDocHistoryList();
  TDocHistoryList(const TDocHistoryList&) = delete;
  TDocHistoryList& operator=(const TDocHistoryList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  TDocHistory* Items(int aIndex) const;
  TDocHistory* Add(std::unique_ptr<TDocHistory> aHistory);
  void Delete(int aIndex);

  int SearchPageID(qint32 aPageID) const;
  TDocHistory* GetDocHistory(qint32 aPageID) const;
  qint32 GetDocID(qint32 aPageID) const;
  TDocInfo* GetDocInfo_DocID(qint32 aDocID) const;
  TDocInfo* GetDocInfo_DocID(qint32 aDocID, qint32& aPageID) const;
  TDocInfo* GetDocInfo_KnownDocID(qint32 aDocID) const;
  TDocInfo* GetDocInfo_KnownDocID(qint32 aDocID, qint32& aPageID) const;
  TDocInfo* GetDocInfo_PageID(qint32 aPageID) const;
  TDocument* GetDocument(qint32 aDocID) const;
  TDocument* GetDocument(qint32 aDocID, qint32& aPageID) const;
  TDocument* GetDocument_KnownDocID(qint32 aDocID) const;
  TDocument* GetDocument_KnownDocID(qint32 aDocID, qint32& aPageID) const;
  void DestroyDocument(qint32 aDocID);
  void SetDocumentStatus(qint32 aDocID, qint32 aCompletedResources, qint32 aTotalResources);
  void SetDocumentShowing(qint32 aPageID);
  bool IncWaitStatus();
  QString SearchURI(qint32 aPageID) const;
  TColor GetTabColor(qint32 aPageIndex) const;
  bool ReadOpenTabInfo(TTabInfoList& aList, int aFormID) const;

 private:
  TObject* FOwner;
  std::vector<std::unique_ptr<TDocHistory>> FItems;
};
