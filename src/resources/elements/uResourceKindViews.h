#pragma once
// What a queue entry needs of the element kinds that the HTML engine, the news
// reader, the e-mail client, the safe-browsing client and the scheduled jobs
// define in their own subsystems. A kind implements the view that names it; the entry asks the
// element for the view and leaves an element of any other kind alone.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "foundation/uEmailConfig.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uRecordTypes.h"
#include "platform/win/Types.h"

namespace gfx {
class TDeviceContext;
}

// The image kind runs the animation of a picture of several frames, and is
// marked by its requester as a background image.
class IImageResourceKind {
 public:
  virtual ~IImageResourceKind() = default;
  virtual void StartAnimation() = 0;
  virtual void SetIsBackground(bool aValue) = 0;
  // The current frame drawn fitted into the rectangle, keeping its aspect
  // ratio; kinds without pictures of their own draw nothing.
  virtual void FitImageOnRect(gfx::TDeviceContext*, const TRect&) {}
};

// Every news kind: the group its address names and the group's stored ID.
class INNTPResourceKind {
 public:
  virtual ~INNTPResourceKind() = default;
  virtual QString GetNewsGroup() const = 0;
  virtual qint32 NewsgroupID() const = 0;
  // The log-in the task was given with the server's stored record; false when it
  // has none (the server is then read without a log-in).
  virtual bool GetLogin(QString& aUsername, QString& aPassword) const = 0;
};

// The group list of a server, asked for the groups announced since ListDate.
class INNTPListResourceKind : public virtual INNTPResourceKind {
 public:
  virtual TDateTime ListDate() const = 0;
  virtual void SetListDate(TDateTime aValue) = 0;
  virtual void CopyFromNewsGroupsList(const TNewsgroupList& aSrcNewsGroupsList) = 0;
};

class INNTPHeadersResourceKind : public virtual INNTPResourceKind {
 public:
  virtual bool MustRefresh() const = 0;
  virtual void SetMustRefresh(bool aValue) = 0;
  // Tells the news tabs that headers up to aPosition are stored.
  virtual void SendHeadersAvailable(qint32 aPosition) = 0;
};

// Articles travel between the fetch thread and the news kinds as their whole
// MIME text (header, blank line, body), as the server sends and takes them.
class INNTPArticleResourceKind : public virtual INNTPResourceKind {
 public:
  virtual QString GetMessageID() const = 0;
  virtual qint64 GetMessageNumber() const = 0;
  // The article as the server sent it.
  virtual void CopyFromArticle(const QByteArray& aArticle) = 0;
};

class INNTPPostResourceKind : public virtual INNTPResourceKind {
 public:
  // The article to post; its length is the text's.
  virtual void CopyToArticle(QByteArray& aArticle) = 0;
};

// The account check of the e-mail client and the scheduled e-mail check.
class IEmailResourceKind {
 public:
  virtual ~IEmailResourceKind() = default;
  virtual void CopyConfig(TEmailConfig& aConfig) const = 0;
  // The account is only being tested.
  virtual bool ConfigCheck() const = 0;
  virtual void SendPanelNewMsgAvailable(qint32 aCounter, qint32 aFolderID) = 0;
  virtual void SendPanelTotalMsg(qint32 aCounter) = 0;
  virtual void SendPanelCheckedAccount() = 0;
  // The account the element carries; the fetch dispatcher keeps the jobs of one
  // account on the threads that serve it.
  virtual quint32 AccountID() const = 0;
};

// What an e-mail send hands the fetch thread: the message as it goes out (its
// whole MIME text, without a Bcc line), the sender of the envelope and every
// recipient (To, Cc and Bcc).
struct TOutgoingMessage {
  QByteArray Text;
  QByteArray Sender;
  QList<QByteArray> Recipients;
};

class IEmailPostResourceKind {
 public:
  virtual ~IEmailPostResourceKind() = default;
  virtual void CopyToMessage(TOutgoingMessage& aMessage) = 0;
};

// The scheduled checks that count new messages or articles.
class INewItemsResourceKind {
 public:
  virtual ~INewItemsResourceKind() = default;
  virtual void SetNewItems(quint32 aNewItems) = 0;
};

class IJSONResourceKind {
 public:
  virtual ~IJSONResourceKind() = default;
  // The request body, built anew at every read.
  virtual QString POSTData() const = 0;
  // How it is sent: 1 to 3 by POST with the body, 4 by GET without one; any
  // other value sends nothing.
  virtual qint32 JSONRequestType() const = 0;
};

class ISNTPResourceKind {
 public:
  virtual ~ISNTPResourceKind() = default;
  virtual void SetDateTime(TDateTime aDateTime) = 0;
};
