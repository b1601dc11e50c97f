#pragma once
// What the news tasks and the news coordinator thread hand to the news tab: the
// tab's own locked setters. Each copies what it is given under the tab's locks, so
// any thread may call it.
#include <QString>

#include "foundation/uMessageRecords.h"
#include "foundation/uNewsgroupList.h"

class TArticle;

class INNTPPanel {
 public:
  // The server's group list; the tab copies the entries.
  virtual bool SetNewsGroupList(const TNewsgroupList& aValue, const QString& aHost) = 0;
  // The sort order the tab shows its headers in (the order byte of the header reads).
  virtual qint32 HeaderOrder() = 0;
  // Headers of a newsgroup (host and name) or of a local folder (aFolderID > 0).
  virtual bool SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32 aFolderID,
                              const TNNTPHeaderInfoArray& aHeaders) = 0;
  // The article the tab waits for; the tab ignores one of another message id.
  virtual bool SetArticle(const TArticle& aArticle, const QString& aMessageID) = 0;

 protected:
  ~INNTPPanel() = default;
};
