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
  const qint32 Order = aPanel->HeaderOrder();
  // Each call hands over every stored header, so the tab sees the list grow while
  // the download runs, and after a failed download still the headers stored before.
  // By group id the list read last time is kept and only what was stored since is
  // read into it.
  if (NewsgroupID() > 0)
    return FManager->NNTP_UpdateHeaders(NewsgroupID(), Order, FStored) &&
           aPanel->SetHeaderArray(Host, Newsgroup, 0, FStored.Headers);
  TNNTPHeaderInfoArray Headers;
  return FManager->NNTP_GetHeaders(Host, Newsgroup, Headers, Order) &&
         aPanel->SetHeaderArray(Host, Newsgroup, 0, Headers);
}

void TNNTPHeadersResourceElement::ProcessElement() {
  // The fetch side stored the headers block by block already.
  SetProcessed(true);
  OwnerSetCompleted();
}

void TNNTPHeadersResourceElement::OwnerSetCompleted() { SendHeadersAvailable(kLastNotice); }
