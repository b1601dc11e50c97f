#pragma once
// What the news tasks and the news coordinator thread hand to the news tab: the
// tab's own locked setters. Each copies what it is given under the tab's locks, so
// any thread may call it.
#include <QString>

#include "foundation/uMessageRecords.h"
#include "foundation/uNewsgroupList.h"
#include "resources/elements/uResourceOwners.h"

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
  // The article the tab waits for; the tab ignores one of another message id. The
  // id comes normalised (SameMessageID), so the tab compares it the same way.
  virtual bool SetArticle(const TArticle& aArticle, const QString& aMessageID) = 0;

 protected:
  ~INNTPPanel() = default;
};

// The whole news tab as its coordinator thread reaches it: the owner of the tasks
// (window, page, the thread's own ID, the response text), the task hand-overs, and
// the tab's thread-safe exchanges. URI and GetSelectedArticles read what the user
// sees: the thread calls them on the main thread only.
class INNTPThreadPanel : public IResourceTabPanel, public INNTPPanel {
 public:
  // Main thread: the tab's news address (user information never included).
  virtual QString URI() = 0;
  // Main thread: the user name and password the user typed for the server of the
  // tab's address; empty when none was given (the stored record then holds).
  virtual void GetServerLogin(QString& aUsername, QString& aPassword) = 0;
  // Main thread: the IDs of the articles selected in the header list.
  virtual void GetSelectedArticles(TIntegerDynArray& aSelection) = 0;

  // Any thread; each copies under the tab's lock of that data.
  virtual void SetSubscriptionArray(const TNNTPSubscriptionInfoArray& aValue) = 0;
  virtual void SetLocalFoldersArray(const TNNTPLocalFolderInfoArray& aValue) = 0;
  // The local article the tab waits for (aArticleID); false for another one.
  virtual bool SetLocalArticle(const TArticle& aArticle, qint32 aArticleID, qint32 aSignatureID, qint32 aFlags,
                               const QString& aURI) = 0;
  // The pending server update of aServerID; false when the tab holds none for it.
  virtual bool CopyUpdateServerInfo(qint32 aServerID, TUpdateServerInfo& aInfo) = 0;
  // The pending folder addition and rename; false when none is pending.
  virtual bool GetAddFolderInfo(TAddFolderInfo& aInfo) = 0;
  virtual bool GetRenameFolderInfo(qint32 aFolderID, TRenameFolderInfo& aInfo) = 0;
  virtual bool CopyToSignatureInfoArray(TSignatureInfoArray& aValue) = 0;
  virtual bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aValue) = 0;
  virtual bool CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aValue) = 0;
  virtual bool CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) = 0;

 protected:
  ~INNTPThreadPanel() = default;
};
