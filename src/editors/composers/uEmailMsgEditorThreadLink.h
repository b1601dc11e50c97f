#pragma once
// What the e-mail composer's worker thread asks of its composer. Each call takes
// the composer's own lock for the record or for the account list, and the thread
// never holds two of them at once.
#include <QString>

#include "foundation/uFastList.h"
#include "resources/elements/uResourceOwners.h"

class TArticle;
class TEmailConfig;
class TEmailPostResourceElement;

class IEmailMsgEditorThreadPanel : public IResourceTabPanel {
 public:
  // Fills the send task from the outgoing record; false without a record.
  virtual bool CopyToRscElement(TEmailPostResourceElement& aRscElement) = 0;
  // Fills the message from the record and gives the record's stored id,
  // signature id, chosen file name and address.
  virtual bool CopyToArticle(TArticle& aArticle, qint32& aArticleInfoID, qint32& aSignatureID,
                             QString& aSaveFileName, QString& aURI) = 0;
  // The account chosen in the From box.
  virtual qint32 ConfigID() = 0;
  // The panel keeps copies of the accounts.
  virtual void SetEmailConfigList(const TFastList<TEmailConfig>* aList) = 0;
};
