#pragma once
// The base of the news kinds of element: the newsgroup list of a server, the
// headers and one article of a group, a post and the scheduled newsgroup check.
// Its address names the server, the group and, for an article, the message id or
// the article number: nntp://host[:port]/group[/message-id or number]. A server
// that needs a log-in gets it from its stored record when the task is queued; the
// address itself never carries a user name or password.
#include <QString>
#include <mutex>

#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"

class IResourceManagerLink;
// The news tab, which the news reader defines.
class INNTPPanel;

// The task address as it is stored with a local article and shown: without any
// user information, so no user name or password reaches newsgroups.db or the screen.
QString NewsAddressWithoutUserInfo(const QString& aAddress);

class TNNTPResourceElement : public TResourceElement, public virtual INNTPResourceKind {
 public:
  // aDownloadManagerObj is the central service object the kinds store through.
  TNNTPResourceElement(quint32 aID, IResourceManagerLink* aDownloadManagerObj)
      : TResourceElement(aID), FDownloadManagerObj(aDownloadManagerObj) {}

  // The row of the group in the news database; 0 names it by host and name.
  qint32 NewsgroupID() const override { return FNewsgroupID; }
  void SetNewsgroupID(qint32 aValue) { FNewsgroupID = aValue; }
  // The article is named by its message id; false: by its number.
  bool UseMsgID() const { return FUseMsgID; }
  void SetUseMsgID(bool aValue) { FUseMsgID = aValue; }

  // The first path segment of the address, decoded.
  QString GetNewsGroup() const override;
  // The last path segment while the message id names the article; empty otherwise.
  QString MessageID() const;
  // The second path segment as a number while the number names the article; 0
  // otherwise, and for a segment that is not an optional sign and digits.
  qint64 MessageNumber() const;

  // The server's log-in, set by the queueing from the stored server record before
  // any fetch child sees the task. Empty user name: none.
  void SetLogin(const QString& aUsername, const QString& aPassword);
  bool GetLogin(QString& aUsername, QString& aPassword) const override;

  // The kinds hand their result to the news tab; the base has none.
  virtual bool CopyToPanel(INNTPPanel* aPanel);
  // A news server's user name is its log-in: the information text shows neither it
  // nor the password.
  QString ShownAddress(const TURI& aURI) const override;

 protected:
  IResourceManagerLink* DownloadManagerObj() const { return FDownloadManagerObj; }

 private:
  IResourceManagerLink* const FDownloadManagerObj;
  mutable std::mutex FLoginLock;  // guards FUsername and FPassword
  QString FUsername;
  QString FPassword;
  qint32 FNewsgroupID = 0;
  bool FUseMsgID = true;
};
