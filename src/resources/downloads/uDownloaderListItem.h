#pragma once
// One entry of the user's download list: what to fetch, where to save it, whether
// to open it afterwards and who carries it out. The central service object makes
// it and keeps it in its list for the rest of the run; the file-download
// dispatcher claims it once (CheckStatus) and starts the download from a copy.
#include <QString>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"

class TURI;

// Who carries a download out.
constexpr int DOWNLOAD_ITEM_OWN_THREAD = 0;        // a file downloader thread
constexpr int DOWNLOAD_ITEM_CHROMIUM = 1;          // the main module's Chromium browser
constexpr int DOWNLOAD_ITEM_CHROMIUM_BROWSER = 2;  // a Chromium browser that began it itself

// The entry's status: pending, then claimed by the dispatcher (for good).
constexpr int DOWNLOAD_ITEM_PENDING = 0;
constexpr int DOWNLOAD_ITEM_CLAIMED = 1;

class TDownloaderListItem {
 public:
  // The dispatcher's scratch entry: ID 0, no texts, type 0.
  TDownloaderListItem();
  TDownloaderListItem(quint16 aID, const QString& aURI, const QString& aFileName, const QString& aDirectory,
                      bool aAutoExecute, int aType);
  TDownloaderListItem(const TDownloaderListItem&) = delete;
  TDownloaderListItem& operator=(const TDownloaderListItem&) = delete;
  ~TDownloaderListItem();

  quint16 ID() const { return FID; }
  void SetID(quint16 aValue) { FID = aValue; }
  // The address as the parser rebuilds it; empty without one.
  QString URI() const;
  // Parses the text into the entry's address; a text that does not parse leaves
  // what the parser made of it.
  void SetURI(const QString& aValue);
  // The address exactly as it was given when the entry was made.
  const QString& OrigURI() const { return FOrigURI; }
  void SetOrigURI(const QString& aValue) { FOrigURI = aValue; }
  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& aValue) { FFileName = aValue; }
  const QString& Directory() const { return FDirectory; }
  void SetDirectory(const QString& aValue) { FDirectory = aValue; }
  bool AutoExecute() const { return FAutoExecute; }
  void SetAutoExecute(bool aValue) { FAutoExecute = aValue; }
  int ItemType() const { return FItemType; }
  void SetItemType(int aValue) { FItemType = aValue; }
  // The folder with a closing "/" (added when missing), then the file name.
  QString Path() const;

  // 0 while the lock is gone.
  int Status() const;
  void SetStatus(int aValue);
  // Claims a pending entry in one locked step: true once, false ever after.
  bool CheckStatus();
  // Copies everything but the status into aDstItem; false without one.
  bool CopyToDownloaderListItem(TDownloaderListItem* aDstItem) const;

 private:
  quint16 FID = 0;
  std::unique_ptr<TURI> FURI;
  QString FOrigURI;
  QString FFileName;
  QString FDirectory;
  // Guards FStatus.
  mutable TCriticalSectionWrapper StatusCS;
  int FStatus = DOWNLOAD_ITEM_PENDING;
  bool FAutoExecute = false;
  int FItemType = DOWNLOAD_ITEM_OWN_THREAD;
};
