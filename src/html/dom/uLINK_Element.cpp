#include "html/dom/uLINK_Element.h"

#include "html/dom/uHtmlLog.h"
#include "html/elements/uStyleSheetReader.h"

void TLINK_Element::ReadStyle() {
  TStyleSheetReader* const reader = RegisteredStyleSheetReader();
  if (reader == nullptr) {
    qCWarning(lcHtml) << "No style-sheet reader is registered; a LINK element stays unread.";
    return;
  }
  reader->ReadLinkStyle(*this);
}
