/*
 * Keeps a run as one character per source byte: RTF and raw text return it unchanged, while the
 * two passes hand it to the base node's text handling.
 */
#include "editors/rtf/uRTFText.h"

#include "editors/rtf/uRTFDocument.h"
#include "foundation/uTextHelpers.h"

TRTFText::TRTFText(TRTFDocument* aOwnerDocument, const QString& aText) : TRTFNode(aOwnerDocument), FText(aText) {}

QString TRTFText::GetAsRTFString() const { return FText; }

QString TRTFText::GetRawText() const { return FText; }

// Bytes are decoded before line breaks go, because the characters have no meaning until the code
// page is applied.
QString TRTFText::GetAsString() const {
  QByteArray bytes;
  AppendLowBytes(bytes, FText);
  return RemoveLineBreaks(DecodeRTFBytes(bytes, GetCodePage()));
}

QString TRTFText::GetAsHTMLString() const {
  const QString text = RemoveLineBreaks(FText);
  return ownerDocument() ? ownerDocument()->EscapeString(text, true) : text;
}

void TRTFText::Process(TProcessingInfo& aProcessingInfo) { ProcessText(aProcessingInfo); }

void TRTFText::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  WriteHTMLTags(aConvertingInfo, aFontDim);
}
