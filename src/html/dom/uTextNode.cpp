/*
 * Holds the text node's part in several separate jobs: listing its properties, counting it,
 * splitting it in two, keeping its selection range and exporting it to RTF. The export has two
 * steps, one that collects the fonts and colors in use and one that appends the escaped text; both
 * leave out a node whose style is ignored. Splitting and export work on the node value, while the
 * end of the selection is bounded by FTextString.
 */
#include "html/dom/uTextNode.h"

#include <algorithm>

#include "foundation/uLocaleFormats.h"
#include "foundation/uTransferRecords.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "html/layout/uTextInfo.h"
#include "html/dom/uStatisticsRecord.h"

QString TTextNode::GetnodeName() const { return StaticText(u"#TextInfo"); }

void TTextNode::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TCharacterData::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("TextString") << QStringLiteral("PreCalcPartialWidth")
          << QStringLiteral("PreCalcTotalWidth") << QStringLiteral("TrimmedRight") << QStringLiteral("IsSpace")
          << QStringLiteral("LastInlineSpace") << QStringLiteral("SelStart") << QStringLiteral("SelEnd");
  PropertiesSL << QuotedStr(FTextString) << FloatToLocaleStr(FPreCalcPartialWidth)
               << FloatToLocaleStr(FPreCalcTotalWidth) << BooleanToStr(FTrimmedRight) << BooleanToStr(FIsSpace)
               << BooleanToStr(FLastInlineSpace) << QString::number(FSelStart) << QString::number(FSelEnd);
}

void TTextNode::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TCharacterData::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_TextNode;
}

// This node keeps the text before the offset and a new sibling right behind it gets the rest:
// "Hello world" split at 5 gives "Hello" and " world". The offset is clamped, so 50 gives an empty
// tail and -1 an empty head. Without a parent there is no place for the new node, so nothing
// changes and null is returned.
TTextNode* TTextNode::splitText(qint32 offset) {
  TNode* const parent = parentNode();
  if (parent == nullptr) return nullptr;
  const qsizetype at = std::clamp<qsizetype>(offset, 0, nodeValue().size());
  // The tail keeps the text's buffer and drops its head in place: a text split line
  // by line would otherwise copy what is left of it at every line.
  QString tail = nodeValue();
  setNodeValue(tail.left(at));
  tail.remove(0, at);
  auto created = std::make_unique<TTextNode>(ownerDocument(), tail);
  // The parent takes ownership of the new node; the returned pointer only refers to it.
  return static_cast<TTextNode*>(parent->insertBefore(std::move(created), nextSibling()));
}

void TTextNode::InitializeSelection() {
  FSelStart = -1;
  FSelEnd = -1;
}

// Selection positions count from 1 and the end is inclusive: for the text "abc", a start of 0
// becomes 1 and an end of 10 becomes 3. The value -1 from InitializeSelection cannot come from
// this setter.
void TTextNode::SetSelStart(qint32 aValue) { FSelStart = std::max(aValue, 1); }

void TTextNode::SetSelEnd(qint32 aValue) { FSelEnd = std::min(aValue, static_cast<qint32>(FTextString.size())); }

QString TTextNode::RTFString() const {
  QString result;
  result.reserve(FNodeValue.size());
  for (const QChar c : FNodeValue) {
    const char16_t code = c.unicode();
    // Backslash and braces are RTF's own syntax and would break the output if written bare.
    if (code == u'\\' || code == u'{' || code == u'}') {
      result += QLatin1Char('\\');
      result += c;
    } else if (code > 126) {
      result += QStringLiteral("\\u%1?").arg(static_cast<quint32>(code));
    } else {
      result += c;
    }
  }
  return result;
}

void TTextNode::ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
  Q_UNUSED(aFontDim);
  if (Style->FSp_Ignore) return;
  const QString text = RTFString();
  aRTFConversionInfo.Text += text;
  if (!text.isEmpty()) aRTFConversionInfo.ResetParagraph = true;
}

void TTextNode::GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) {
  if (Style->FSp_Ignore || TextInfo == nullptr) return;
  const auto* const document = NodeAs<const TDocument>(ownerDocument());
  if (aRTFConversionInfo.FontNames != nullptr && document != nullptr) {
    // Index -1 is the document's default font.
    const qint32 index = TextInfo->FontNameIdx;
    // An index past the end of the list falls back to the default font too, so the list is never
    // read out of range.
    const QString font =
        index >= 0 && index < document->FontNameList.Count() ? document->FontNameList[index] : document->DefaultFont;
    if (!aRTFConversionInfo.FontNames->contains(font)) aRTFConversionInfo.FontNames->append(font);
  }
  if (aRTFConversionInfo.ColorList != nullptr) {
    // Eight upper-case hex digits, filled with zeros on the left, so 255 becomes "000000FF"; the
    // fixed form lets the contains test find equal colors.
    const QString color = QStringLiteral("%1").arg(Style->Computed.color.Value, 8, 16, QLatin1Char('0')).toUpper();
    if (!aRTFConversionInfo.ColorList->contains(color)) aRTFConversionInfo.ColorList->append(color);
  }
}
