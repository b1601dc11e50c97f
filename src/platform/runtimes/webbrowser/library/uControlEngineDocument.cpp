// The document of the engine's page: made as its load ended with the source the
// engine fetched, it follows the page (scrolling, focus, commands, a loaded source)
// and holds what the page's script gathered: at once the body, selection and
// metrics, at a context menu the element chain under the pointer too.
#include "platform/runtimes/webbrowser/library/uControl.h"

namespace webbrowser::runtime {

void TControl::FollowEngineDocument() {
  if (!fDocument) return;
  fDocumentPage = std::make_shared<TEngineDocumentPage>(fEngine, fDocument);
  fDocument->AttachPage(fDocumentPage);
  fDocumentPage->Gather(std::nullopt, fZoom / 100.0);
}

}  // namespace webbrowser::runtime
