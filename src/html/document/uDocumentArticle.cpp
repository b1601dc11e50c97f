/*
 * Copies the header values of a mail or news message into a document through the article
 * interface, or empties them when the pointer is null.
 */
#include "html/document/uDocumentArticle.h"

#include "foundation/uDateTime.h"
#include "html/document/uDocument.h"

void CopyFromArticle(TDocument& aDocument, const IDocumentArticle* aArticle) {
  if (aArticle == nullptr) {
    aDocument.FMsgFrom.clear();
    aDocument.FMsgTo.clear();
    aDocument.FMsgSubject.clear();
    aDocument.FMsgDate.clear();
    if (aDocument.FMsgNewsgroups) aDocument.FMsgNewsgroups->clear();
    return;
  }
  aDocument.FMsgFrom = aArticle->SenderText();
  aDocument.FMsgTo = aArticle->ToAddressesText();
  const QStringList groups = aArticle->NewsgroupList();
  if (!groups.isEmpty()) {
    if (!aDocument.FMsgNewsgroups) aDocument.FMsgNewsgroups = std::make_unique<QStringList>();
    aDocument.FMsgNewsgroups->append(groups);
  } else if (aDocument.FMsgNewsgroups) {
    // The list is emptied but stays allocated, so a reader of FMsgNewsgroups must take both null
    // and an empty list as no groups.
    aDocument.FMsgNewsgroups->clear();
  }
  aDocument.FMsgSubject = aArticle->Subject();
  const double date = aArticle->MessageDate();
  aDocument.FMsgDate = date != 0 ? DateTimeToLocalStr(date) : QString();
}
