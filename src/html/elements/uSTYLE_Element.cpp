#include "html/elements/uSTYLE_Element.h"

#include "html/dom/uHtmlLog.h"
#include "html/elements/uStyleSheetReader.h"

void TSTYLE_Element::ReadStyle() {
  TStyleSheetReader* const reader = RegisteredStyleSheetReader();
  if (reader == nullptr) {
    qCWarning(lcHtml) << "No style-sheet reader is registered; a STYLE element stays unread.";
    return;
  }
  reader->ReadStyle(*this);
}
