#pragma once
// What the news composer's worker thread asks of its composer. Each call takes
// one of the composer's own locks (the record, the account list or the
// newsgroup list), never two at once.
#include <QString>
#include <QStringList>

#include "foundation/uFastList.h"
#include "resources/elements/uResourceOwners.h"

class TArticle;
class TEmailConfig;
class TNNTPPostResourceElement;

// MSGEDITOR_ERROR_MSG's WPARAM from the news composer's thread.
enum : int {
  kNewsComposerErrorPost = 1,        // the post could not be queued
  kNewsComposerErrorDraft = 2,       // storing the draft failed
  kNewsComposerErrorTemplate = 3,    // storing the template failed
  kNewsComposerErrorFile = 4,        // writing the .eml file failed
  kNewsComposerErrorNewsgroups = 5,  // the subscriptions could not be read
  kNewsComposerErrorRefused = 6,     // the server did not take the article
  kNewsComposerErrorModified = 7,    // the unsaved-changes question
  // The user stopped the post: no box, the post bit is cleared.
  kNewsComposerErrorStopped = 9,
};

class INNTPMsgEditorThreadPanel : public IResourceTabPanel {
 public:
  // Fills the post task from the outgoing record and gives its newsgroup
  // address; false without a record.
  virtual bool CopyToRscElement(TNNTPPostResourceElement& aRscElement, QString& aURI) = 0;
  // Fills the article from the record and gives the record's stored id,
  // signature id, chosen file name and address.
  virtual bool CopyToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID,
                             QString& aSaveFileName, QString& aURI) = 0;
  // One newsgroup address per subscription, in their order.
  virtual void SetNewsgroups(const QStringList& aNewsgroups) = 0;
  // The panel keeps copies of the accounts (the sender choices).
  virtual void SetEmailConfigList(const TFastList<TEmailConfig>* aList) = 0;
};
