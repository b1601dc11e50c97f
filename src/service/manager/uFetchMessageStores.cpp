/*
 * Passes the news and mail storage calls of a fetch on to the manager. Plain calls run on the
 * caller's thread and hand back the manager's result, with 64-bit article numbers narrowed to int
 * where the manager takes int. A block of headers is instead queued on FHeaderStores and answered
 * through a future. Storing a mail first turns its text into an article through the message model,
 * then tells a true copy from a mere look-alike.
 */
#include "service/manager/uFetchMessageStores.h"

#include <QScopeGuard>
#include <algorithm>
#include <limits>
#include <memory>

#include "service/manager/uDownloadManager.h"
#include "service/manager/uMessageModelLink.h"

namespace {

// Clamps where a plain cast would wrap: 3000000000 becomes 2147483647 instead of a negative
// number, and -5 becomes 0.
int ArticleNumber(qint64 aNumber) {
  return static_cast<int>(std::clamp<qint64>(aNumber, 0, std::numeric_limits<int>::max()));
}

}  // namespace

qint32 TFetchMessageStores::NNTP_StoreServer(const TURI& aURI) { return FManager.NNTP_StoreServer(aURI); }

qint32 TFetchMessageStores::NNTP_GetNewsgroupID(qint32 aServerID, const QString& aNewsgroup) {
  return FManager.NNTP_GetNewsgroupID(aServerID, aNewsgroup);
}

qint64 TFetchMessageStores::NNTP_MaxArticleNumber(qint32 aNewsgroupID) {
  return FManager.NNTP_MaxArticleNumber(aNewsgroupID);
}

bool TFetchMessageStores::NNTP_DeleteArticles(qint32 aNewsgroupID, qint64 aArticleNumber) {
  return FManager.NNTP_DeleteArticles(aNewsgroupID, ArticleNumber(aArticleNumber));
}

bool TFetchMessageStores::NNTP_DeleteArticles(qint32 aNewsgroupID) { return FManager.NNTP_DeleteArticles(aNewsgroupID); }

bool TFetchMessageStores::NNTP_DeleteArticlesByDate(qint32 aNewsgroupID, TDateTime aDate) {
  return FManager.NNTP_DeleteArticlesByDate(aNewsgroupID, aDate);
}

bool TFetchMessageStores::NNTP_StoreHeaders(qint32 aNewsgroupID, TNNTPHeaderInfoArray& aHeaders, qint32 aMin,
                                            qint32 aMax, qint64 aMaxArticle) {
  return FManager.NNTP_StoreHeaders(aNewsgroupID, aHeaders, aMin, aMax, ArticleNumber(aMaxArticle));
}

bool TFetchMessageStores::NNTP_StoreHeaders(const QString& aServer, const QString& aNewsgroup,
                                            TNNTPHeaderInfoArray& aHeaders, qint32 aMin, qint32 aMax,
                                            qint64 aMaxArticle) {
  return FManager.NNTP_StoreHeaders(aServer, aNewsgroup, aHeaders, aMin, aMax, ArticleNumber(aMaxArticle));
}

// The closure holds a bare this, so this object must outlive the queued blocks. A closure
// destroyed without running breaks the promise, and get() on the future then throws.
std::future<bool> TFetchMessageStores::NNTP_StoreHeaderBlock(TNNTPHeaderBlock aBlock) {
  auto Outcome = std::make_shared<std::promise<bool>>();
  std::future<bool> Stored = Outcome->get_future();
  // The shared pointers keep the closure copyable, which a captured std::promise would prevent,
  // and let its const call operator pass on a modifiable block.
  FHeaderStores.Post([this, Outcome, Block = std::make_shared<TNNTPHeaderBlock>(std::move(aBlock))] {
    bool Done = false;
    // Answered also when the store throws: the fetch thread waits for it.
    const auto Answer = qScopeGuard([&] { Outcome->set_value(Done); });
    // Done stays false until the store returns, so a throw is answered with false.
    Done = StoreHeaderBlock(*Block);
  });
  return Stored;
}

bool TFetchMessageStores::NNTP_SetNewsgroupDate(qint32 aNewsgroupID, TDateTime aDate) {
  return FManager.NNTP_SetNewsgroupDate(aNewsgroupID, aDate);
}

bool TFetchMessageStores::NNTP_SetNewsgroupDate(const QString& aServer, const QString& aNewsgroup, TDateTime aDate) {
  return FManager.NNTP_SetNewsgroupDate(aServer, aNewsgroup, aDate);
}

TNNTPConfig TFetchMessageStores::NNTPConfig() { return FManager.NNTPConfig(); }

qint32 TFetchMessageStores::EMAIL_MessagesExists(qint32 aAccountID, const QString& aUID) {
  return FManager.EMAIL_MessagesExists(aAccountID, aUID);
}

qint32 TFetchMessageStores::EMAIL_GetFolderID(qint32 aAccountID, qint32 aFolderKind) {
  return FManager.EMAIL_GetFolderID(aAccountID, aFolderKind);
}

// True with aMsgExists set and aSameText false means a look-alike whose text differs or could not
// be compared.
bool TFetchMessageStores::EMAIL_InsertMessage(const TFetchedMessage& aMessage, qint32 aFolderID, qint32 aFlags,
                                              qint32 aSignatureID, bool& aMsgExists, bool& aSameText) {
  aMsgExists = false;
  aSameText = false;
  const std::shared_ptr<IMessageModel> Model = FManager.MessageModel();
  if (!Model) return false;
  const std::shared_ptr<TArticle> Article = Model->ArticleFromText(aMessage.Text, aMessage.UID);
  if (!Article) return false;
  if (!FManager.EMAIL_InsertMessage(*Article, aFolderID, aFlags, aSignatureID, aMsgExists)) return false;
  if (!aMsgExists) return true;
  // The database judged it equal by subject, sender and date alone; only a stored
  // message of the very same text makes it a copy.
  TFilterParameters Filter;
  Filter.MsgSubject = aMessage.Subject;
  TEmailHeaderInfoArray Headers;
  // Failing to list candidates is no failure of the insert: aSameText just stays false.
  if (!FManager.EMAIL_GetHeaders(aFolderID, 0, Headers, Filter)) return true;
  // Both texts come from ArticleText, so the raw fetched text is never compared with a rendered
  // one.
  const QByteArray Text = Model->ArticleText(*Article);
  for (const TEmailHeaderInfo& Header : Headers) {
    if (Header.Subject != aMessage.Subject) continue;
    const std::shared_ptr<TArticle> Stored = Model->NewArticle();
    int SignatureID = 0;
    // The final false leaves the stored message's read state alone; a candidate that cannot be
    // loaded is passed over.
    if (Stored && FManager.EMAIL_GetMessage(Header.ID, *Stored, SignatureID, false) &&
        Model->ArticleText(*Stored) == Text) {
      aSameText = true;
      break;
    }
  }
  return true;
}
