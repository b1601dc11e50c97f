// The document of the engine's page: made as the page's document replaces the one
// before, it follows the page (scrolling, focus, commands, a loaded source) and holds
// its title, the source the engine fetched as its load ended, and what the page's
// script gathered: then the body, selection and metrics, at a context menu the
// element chain under the pointer too.
#include "platform/runtimes/webbrowser/library/uControl.h"

#include <QUrl>

namespace webbrowser::runtime {

void TControl::FollowEngineDocument(const QString& aUrl) {
  // A move within the document (its fragment) keeps the document, whose source stands.
  const auto whole = [](const QString& aAddress) { return QUrl(aAddress).adjusted(QUrl::RemoveFragment); };
  if (fDocument && fDocumentPage && whole(fDocument->Url()) == whole(aUrl)) return;
  fDocument = com::MakeComObject<TDocument>(aUrl, QString(), QJsonObject());
  fDocumentPage = std::make_shared<TEngineDocumentPage>(fEngine, fDocument);
  fDocument->AttachPage(fDocumentPage);
}

void TControl::CompleteEngineDocument(const QString& aUrl) {
  if (!fDocument || !fDocumentPage) FollowEngineDocument(aUrl);
  // The title may have come before the page's address did (and so before this document).
  QJsonObject complete{{QStringLiteral("source"), fEngine ? fEngine->Source() : QString()}};
  if (fLocationName != fLocationUrl) complete.insert(QStringLiteral("title"), fLocationName);
  fDocument->Update(complete);
  fDocumentPage->Gather(fZoom / 100.0);
}

}  // namespace webbrowser::runtime
