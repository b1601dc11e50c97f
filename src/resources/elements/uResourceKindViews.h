#pragma once
// What a queue entry needs of the element kinds that the HTML engine, the news
// reader, the e-mail client, the safe-browsing client and the scheduled jobs
// define in their own subsystems. A kind implements the view that names it; the entry asks the
// element for the view and leaves an element of any other kind alone.
#include <QString>
#include <QtGlobal>

#include "foundation/uEmailConfig.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uRecordTypes.h"

// Owned by the message model; the entry only passes it on.
class TArticle;

// The image kind runs the animation of a picture of several frames, and is
// marked by its requester as a background image.
class IImageResourceKind {
 public:
  virtual ~IImageResourceKind() = default;
  virtual void StartAnimation() = 0;
  virtual void SetIsBackground(bool aValue) = 0;
};

// Every news kind: the group its address names and the group's stored ID.
class INNTPResourceKind {
 public:
  virtual ~INNTPResourceKind() = default;
  virtual QString GetNewsGroup() const = 0;
  virtual qint32 NewsgroupID() const = 0;
};

// The group list of a server, asked for the groups announced since ListDate.
class INNTPListResourceKind : public INNTPResourceKind {
 public:
  virtual TDateTime ListDate() const = 0;
  virtual void CopyFromNewsGroupsList(const TNewsgroupList& aSrcNewsGroupsList) = 0;
};

class INNTPHeadersResourceKind : public INNTPResourceKind {
 public:
  virtual bool MustRefresh() const = 0;
  // Tells the news tabs that headers up to aPosition are stored.
  virtual void SendHeadersAvailable(qint32 aPosition) = 0;
};

class INNTPArticleResourceKind : public INNTPResourceKind {
 public:
  virtual QString GetMessageID() const = 0;
  virtual qint64 GetMessageNumber() const = 0;
  virtual void CopyFromArticle(const TArticle& aArticle) = 0;
};

class INNTPPostResourceKind : public INNTPResourceKind {
 public:
  virtual void CopyToArticle(TArticle& aArticle, qint64& aLength) = 0;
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

class IEmailPostResourceKind {
 public:
  virtual ~IEmailPostResourceKind() = default;
  virtual void CopyToMessage(TArticle& aMessage, qint64& aLength) = 0;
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
  virtual qint32 JSONType() const = 0;
};

class ISNTPResourceKind {
 public:
  virtual ~ISNTPResourceKind() = default;
  virtual void SetDateTime(TDateTime aDateTime) = 0;
};
