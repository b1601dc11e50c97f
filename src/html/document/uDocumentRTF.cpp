/*
 * Builds a document's RTF in two passes over the tree under its HTML node: the first fills the
 * font and colour lists, the second writes the body after the header made from those lists.
 */
#include "html/document/uDocumentRTF.h"

#include "foundation/uFontConstants.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uTransferRecords.h"
#include "html/document/uDocument.h"

quint32 RTFColorValue(const QString& aColorText) {
  if (aColorText.isEmpty() || !IsHexString(aColorText)) return 0;
  // Longer texts keep their last eight digits, as a 32-bit value would.
  constexpr qsizetype kDigits = 8;
  bool ok = false;
  const quint32 value = aColorText.right(kDigits).toUInt(&ok, 16);
  return ok ? value : 0;
}

QString RTFDocumentHeader(const QStringList& aFontNames, const QStringList& aColorList) {
  QString text = QStringLiteral("{\\rtf1\\ansi");
  if (!aFontNames.isEmpty()) {
    text += QStringLiteral("{\\fonttbl ");
    for (qsizetype i = 0; i < aFontNames.size(); ++i)
      text += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(aFontNames[i]);
    text += u'}';
  }
  if (!aColorList.isEmpty()) {
    text += QStringLiteral("{\\colortbl ");
    for (const QString& color : aColorList) {
      const quint32 value = RTFColorValue(color);
      // Red comes from the low byte, so "FF8000" gives \red0\green128\blue255.
      text += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(value & 0xFF).arg((value >> 8) & 0xFF).arg((value >> 16) & 0xFF);
    }
    text += u'}';
  }
  // The outer group is still open here; the caller appends the closing brace after the body.
  return text;
}

QString TDocument::AsRTFString() {
  TElement* const root = HTMLNode();
  // Without an HTML node the result is an empty string, not an empty RTF frame.
  if (root == nullptr) return {};
  QStringList fontNames;
  QStringList colorList;
  TRTFConversionInfo info;
  info.FontNames = &fontNames;
  info.ColorList = &colorList;
  TFontDim fontDim;
  // Must run before the header is built, because the header's tables are written from the lists
  // this call fills through info.
  root->GetRTFFontColorInfo(info);
  info.Text = RTFDocumentHeader(fontNames, colorList) + RTFBodyStart();
  info.ResetParagraph = false;
  root->ConvertToRTF(info, fontDim);
  return info.Text + u'}';
}
