/*
 * Holds the article of one download task, stores it when the task is processed and hands it to a
 * panel. The copy methods take RawDataStreamCS and give up when the lock is not obtained or the
 * task is stopping. ProcessElement works on its own copy, so it does not hold that lock across its
 * database calls; it sets the status before it posts the owner notice.
 */
#include "news/uNNTPArticleResourceElement.h"

#include "foundation/uMailHelpers.h"
#include "foundation/uURI.h"
#include "mail/uArticle.h"
#include "news/uNNTPPanelLink.h"
#include "news/uNNTPTaskFlags.h"
#include "news/uNewsMessageID.h"
#include "resources/elements/uOwnerNotices.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"

TNNTPArticleResourceElement::TNNTPArticleResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj)
    : TNNTPResourceElement(aID, ResourceQueue(aDownloadManagerObj)),
      FManager(NewsDatabaseCalls(aDownloadManagerObj)),
      FArticle(std::make_unique<TArticle>()) {}

// Defined here because deleting FArticle needs the complete TArticle, which the header only
// declares.
TNNTPArticleResourceElement::~TNNTPArticleResourceElement() = default;

void TNNTPArticleResourceElement::CopyFromArticle(const QByteArray& aArticle) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle) return;
  static_cast<void>(FArticle->LoadFromPlainText(aArticle));
}

bool TNNTPArticleResourceElement::CopyFromArticle(const TArticle* aArticle) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle || aArticle == nullptr) return false;
  // Cleared only after the checks, so a null source or a stopping task leaves the held article
  // untouched.
  FArticle->Clear();
  return FArticle->CopyFromArticle(aArticle);
}

bool TNNTPArticleResourceElement::CopyToArticle(TArticle& aArticle) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle) return false;
  aArticle.Clear();
  return aArticle.CopyFromArticle(FArticle.get());
}

// The lock is held during SetArticle, so the article cannot be replaced while the panel is being
// given it.
bool TNNTPArticleResourceElement::CopyToPanel(INNTPPanel* aPanel) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || !FArticle || aPanel == nullptr) return false;
  // The tab ignores an article it no longer waits for; that is no failure here.
  static_cast<void>(aPanel->SetArticle(*FArticle, NormalizedMessageID(MessageID())));
  return true;
}

void TNNTPArticleResourceElement::ProcessElement() {
  // The status is set once, at the end: a waiting owner must not see a failure
  // before the store ran.
  bool Done = !FMustStore;
  // Without FMustStore the task counts as done with no database call. Otherwise a missing manager
  // or address, a failed copy or unreadable rules leave Done false.
  if (FMustStore && FManager != nullptr) {
    TArticle Article;
    TArticlesFlagsCfgArray Rules{};
    const TURI* Address = BaseURI();
    if (Address != nullptr && CopyToArticle(Article) && FManager->NNTP_GetArtFlags(Rules)) {
      // The read flag is added to whatever flags the rules yield.
      const int Flags = GetArticleFlags(&Article, Rules) | kArticleReadFlag;
      // A positive group id is enough to name the group; otherwise the host and the group name are
      // passed.
      Done = NewsgroupID() > 0
                 ? FManager->NNTP_StoreArticle(NewsgroupID(), MessageID(), Article, Flags)
                 : FManager->NNTP_StoreArticle(Address->Host(), GetNewsGroup(), MessageID(), Article, Flags);
    }
  }
  SetProcessed(Done);
  OwnerSetCompleted();
}

void TNNTPArticleResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::NNTPArticleDone, NoticeFacts());
}

QString TNNTPArticleResourceElement::GetInfoString() {
  return TNNTPResourceElement::GetInfoString() + QStringLiteral(", NewsGroup:") + GetNewsGroup() +
         QStringLiteral(", MessageID:") + MessageID();
}
