#include "news/uNNTPPostResourceElement.h"

#include "editors/uArticleInfo.h"
#include "foundation/uMailHelpers.h"
#include "foundation/uURI.h"
#include "mail/uArticle.h"
#include "news/uNNTPTaskFlags.h"
#include "resources/elements/uOwnerNotices.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"

namespace {
// The local folder flags of newsgroups.db.
constexpr int kSentFolderFlag = 2;
constexpr int kTemplateFolderFlag = 4;
}  // namespace

TNNTPPostResourceElement::TNNTPPostResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj)
    : TNNTPResourceElement(aID, ResourceQueue(aDownloadManagerObj)),
      FManager(NewsDatabaseCalls(aDownloadManagerObj)),
      FArticle(std::make_unique<TArticle>()) {}

TNNTPPostResourceElement::~TNNTPPostResourceElement() = default;

bool TNNTPPostResourceElement::CopyFromInfo(const TArticleInfo& aArticleInfo) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle) return false;
  FArticleID = aArticleInfo.ID;
  FSignatureID = aArticleInfo.SignatureID;
  return FArticle->CopyFromInfo(aArticleInfo, true);
}

bool TNNTPPostResourceElement::CopyFromArticle(const TArticle* aArticle) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle || aArticle == nullptr) return false;
  FArticle->Clear();
  return FArticle->CopyFromArticle(aArticle);
}

bool TNNTPPostResourceElement::CopyToArticle(TArticle& aArticle, qint64& aLength) {
  aLength = 0;
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle) return false;
  aArticle.Clear();
  if (!aArticle.CopyFromArticle(FArticle.get())) return false;
  aLength = aArticle.SaveAllToStream().size();
  return true;
}

void TNNTPPostResourceElement::CopyToArticle(QByteArray& aArticle) {
  aArticle.clear();
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle) return;
  // A posted article never carries Bcc.
  TArticle Copy;
  if (!Copy.CopyFromArticle(FArticle.get())) return;
  Copy.EditMessage().Bcc.clear();
  aArticle = Copy.SaveToPlainText();
}

void TNNTPPostResourceElement::ProcessElement() {
  bool Done = false;
  TArticle Article;
  qint64 Length = 0;
  if (FManager != nullptr && CopyToArticle(Article, Length)) {
    const int SentFolder = FManager->NNTP_GetFolderID(kSentFolderFlag);
    TArticlesFlagsCfgArray Rules{};
    if (SentFolder > 0 && FManager->NNTP_GetArtFlags(Rules)) {
      const int Flags = GetArticleFlags(&Article, Rules) | kArticleReadFlag;
      const QString Address = NewsAddressWithoutUserInfo(BaseURIStr());
      // A template stays where it is and Sent gets a new copy; a saved draft
      // becomes the sent copy.
      if (FArticleID <= 0 || FManager->NNTP_MessageHasFlagParent(FArticleID, kTemplateFolderFlag)) {
        Done = FManager->NNTP_InsertLocalArticle(Article, SentFolder, FSignatureID, Flags, Address);
      } else {
        Done = FManager->NNTP_UpdateLocalArticle(Article, FArticleID, SentFolder, FSignatureID, Flags, Address);
      }
    }
  }
  SetProcessed(Done);
  OwnerSetCompleted();
}

void TNNTPPostResourceElement::OwnerSetCompleted() { PostOwnerNotices(TOwnerNoticeKind::PostDone, NoticeFacts()); }

void TNNTPPostResourceElement::OwnerSendStatus(qint32 aStatus) {
  TNoticeFacts Facts = NoticeFacts();
  Facts.Value = aStatus;
  PostOwnerNotices(TOwnerNoticeKind::PostStatus, Facts);
}

QString TNNTPPostResourceElement::GetInfoString() {
  return TNNTPResourceElement::GetInfoString() + QStringLiteral(", NewsGroup:") + GetNewsGroup();
}
