#include "news/uNNTPHeadersResourceElement.h"

#include "foundation/uURI.h"
#include "news/uNNTPPanelLink.h"
#include "resources/elements/uOwnerNotices.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"

TNNTPHeadersResourceElement::TNNTPHeadersResourceElement(quint32 aID, TDownloadManager* aDownloadManagerObj)
    : TNNTPResourceElement(aID, ResourceQueue(aDownloadManagerObj)), FManager(NewsDatabaseCalls(aDownloadManagerObj)) {}

void TNNTPHeadersResourceElement::SendHeadersAvailable(qint32 aPosition) {
  TNoticeFacts Facts = NoticeFacts();
  Facts.Value = aPosition;
  PostOwnerNotices(TOwnerNoticeKind::NNTPHeadersAvailable, Facts);
}

bool TNNTPHeadersResourceElement::CopyToPanel(INNTPPanel* aPanel) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || Stopping() || aPanel == nullptr || FManager == nullptr) return false;
  const TURI* Address = BaseURI();
  if (Address == nullptr || NewsgroupID() < 0) return false;
  const QString Host = Address->Host();
  const QString Newsgroup = GetNewsGroup();
  TNNTPHeaderInfoArray Headers;
  const qint32 Order = aPanel->HeaderOrder();
  // Each call reads every stored header, so the tab sees the list grow while the
  // download runs, and after a failed download still the headers stored before.
  const bool Read = NewsgroupID() > 0 ? FManager->NNTP_GetHeaders(NewsgroupID(), Headers, Order)
                                      : FManager->NNTP_GetHeaders(Host, Newsgroup, Headers, Order);
  return Read && aPanel->SetHeaderArray(Host, Newsgroup, 0, Headers);
}

void TNNTPHeadersResourceElement::ProcessElement() {
  // The fetch side stored the headers block by block already.
  SetProcessed(true);
  OwnerSetCompleted();
}

void TNNTPHeadersResourceElement::OwnerSetCompleted() { SendHeadersAvailable(kLastNotice); }
