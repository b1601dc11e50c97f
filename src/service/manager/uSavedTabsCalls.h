#pragma once
// The tabs a tabbed window saved and the start-up pages, as the tabbed windows
// read and store them through the central service object. The service object
// implements it; main thread unless a line says otherwise.
#include <QString>
#include <memory>

class TDownloadManager;
class TTabInfoList;

class ISavedTabsCalls {
 public:
  // Copies of our tabs replace aList's (made when null); false, aList empty,
  // without ours.
  virtual bool CopyTabInfoToList(std::unique_ptr<TTabInfoList>& aList) = 0;
  // Frees both lists; the counts are 0 afterwards.
  virtual void DestroyTabInfoFromList() = 0;
  // False, aURI untouched, for an index outside the list.
  virtual bool ReadStartupPage(int aIndex, QString& aURI) = 0;
  virtual int StartupPageCount() = 0;
  // Stores the open tabs of a tabbed window on the calling thread.
  virtual bool SaveOpenTabInfo(const TTabInfoList* aList, int aFormID) = 0;
  // Has the settings database thread delete a tabbed window's saved tabs.
  virtual bool DeleteTabInfoList(int aFormID) = 0;

 protected:
  ~ISavedTabsCalls() = default;
};

// The central object as its saved-tab calls; nullptr for a null manager.
ISavedTabsCalls* SavedTabsCalls(TDownloadManager* aManager);
