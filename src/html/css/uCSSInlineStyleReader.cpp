#include "html/css/uCSSInlineStyleReader.h"

#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSStyleSheetReader.h"
#include "html/css/uInlineStyle.h"
#include "html/document/uDocument.h"

QString TCSSInlineStyleReader::NormalizeCSSText(const QString& aText) const { return ::NormalizeCSSText(aText); }

void TCSSInlineStyleReader::ReadProperties(TInlineStyle& aInlineStyle, const QString& aText, const TURI* aBaseURI,
                                           qint32 aScore, TNode* aOwnerDocument) {
  aInlineStyle.Properties->ReadProperties(aText, aBaseURI, aScore, NodeAs<const TDocument>(aOwnerDocument));
}

void RegisterCSSReaders() {
  static TCSSInlineStyleReader reader;
  RegisterInlineStyleReader(&reader);
  static TCSSStyleSheetReader sheetReader;
  RegisterStyleSheetReader(&sheetReader);
}
