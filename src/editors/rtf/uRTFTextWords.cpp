/*
 * Turns the control words that stand for characters, breaks and table ends into plain text and
 * HTML. In the processing pass they record the formatting in force; in the conversion pass breaks
 * and table ends flush the buffered bytes before they write or close anything, so the output keeps
 * source order. Surrogate pairs and the last cell of a row depend on the neighbouring sibling, so
 * those answers need the finished tree.
 */
#include "editors/rtf/uRTFTextWords.h"

#include <algorithm>

#include "editors/rtf/uRTFControlWordListTable.h"
#include "editors/rtf/uRTFDocument.h"
#include "editors/rtf/uRTFGroup.h"
#include "editors/rtf/uRTFText.h"

QString TRTFCharacterTextWord::GetAsString() const {
  switch (Tag()) {
    case RTFTag::tab: return QStringLiteral(" ");
    case RTFTag::bullet: return QStringLiteral(u"\u2022");
    case RTFTag::emdash: return QStringLiteral(u"\u2014");
    case RTFTag::endash: return QStringLiteral(u"\u2013");
    case RTFTag::lquote: return QStringLiteral(u"\u2018");
    case RTFTag::rquote: return QStringLiteral(u"\u2019");
    case RTFTag::ldblquote: return QStringLiteral(u"\u201C");
    case RTFTag::rdblquote: return QStringLiteral(u"\u201D");
    default: return {};
  }
}

QString TRTFCharacterTextWord::GetAsHTMLString() const {
  switch (Tag()) {
    case RTFTag::tab: return QStringLiteral(" ");
    case RTFTag::bullet: return QStringLiteral("&bull;");
    case RTFTag::emdash: return QStringLiteral("&mdash;");
    case RTFTag::endash: return QStringLiteral("&ndash;");
    case RTFTag::lquote: return QStringLiteral("&lsquo;");
    case RTFTag::rquote: return QStringLiteral("&rsquo;");
    case RTFTag::ldblquote: return QStringLiteral("&ldquo;");
    case RTFTag::rdblquote: return QStringLiteral("&rdquo;");
    default: return {};
  }
}

QString TRTFCharacterTextWord::GetRawText() const { return GetAsString(); }

void TRTFCharacterTextWord::Process(TProcessingInfo& aProcessingInfo) { ProcessText(aProcessingInfo); }

void TRTFCharacterTextWord::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  WriteHTMLTags(aConvertingInfo, aFontDim);
}

// The reader moves the fallback characters out of the text into FExtra; adding them back here,
// after the delimiting space, restores the source.
QString TRTFUControlWord::GetAsRTFString() const {
  QString text = RTFWordText();
  if (SpaceDel()) text += u' ';
  return text + FExtra;
}

namespace {
// The code unit of a \u word; 0 (also for a word without a number) is no text.
quint16 CodeUnit(const TRTFContolWord& aWord) { return static_cast<quint32>(aWord.Parameter()) & 0xFFFF; }

// Writers break their lines between words; those line ends are no text.
bool IsLineBreakText(const TRTFNode& aNode) {
  const auto* text = dynamic_cast<const TRTFText*>(&aNode);
  if (!text) return false;
  const QString raw = text->RawText();
  // An empty text counts as a line break too, since all_of holds for an empty range.
  return std::all_of(raw.begin(), raw.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

// The sibling before or after the node, past line ends.
const TRTFNode* Neighbour(const TRTFNode& aNode, bool aForward) {
  // The search stays among siblings, so a group's edge ends it with null.
  const TRTFNode* node = aForward ? aNode.nextSibling() : aNode.previousSibling();
  while (node && IsLineBreakText(*node)) node = aForward ? node->nextSibling() : node->previousSibling();
  return node;
}

// A missing or different neighbour gives 0, which is neither half of a surrogate pair.
quint16 NeighbourUnit(const TRTFNode& aNode, bool aForward) {
  const auto* word = dynamic_cast<const TRTFUControlWord*>(Neighbour(aNode, aForward));
  return word ? CodeUnit(*word) : 0;
}
}  // namespace

// The high half yields the whole character and the low half yields 0, so a pair is written once.
// For example, -10179 and -8704 become 0xD83D and 0xDE00: the first word returns U+1F600, the
// second nothing. A half without its partner becomes the replacement character.
char32_t TRTFUControlWord::CodePoint() const {
  const quint16 unit = CodeUnit(*this);
  if (QChar::isHighSurrogate(unit)) {
    const quint16 low = NeighbourUnit(*this, true);
    return QChar::isLowSurrogate(low) ? QChar::surrogateToUcs4(unit, low) : char32_t(QChar::ReplacementCharacter);
  }
  if (QChar::isLowSurrogate(unit)) {
    return QChar::isHighSurrogate(NeighbourUnit(*this, false)) ? 0 : char32_t(QChar::ReplacementCharacter);
  }
  return unit;
}

QString TRTFUControlWord::GetAsString() const {
  const char32_t codePoint = CodePoint();
  return codePoint == 0 ? QString() : QString::fromUcs4(&codePoint, 1);
}

QString TRTFUControlWord::GetAsHTMLString() const {
  const char32_t codePoint = CodePoint();
  return codePoint == 0 ? QString() : HexCharacterReference(codePoint);
}

void TRTFUCControlWord::SetParameter(qint32 aValue) {
  TRTFKnownControlWord::SetParameter(aValue);
  if (parentNode()) {
    parentNode()->SetUnicodeCount(aValue);
  } else if (ownerDocument()) {
    ownerDocument()->SetUnicodeCount(aValue);
  }
}

// Relies on the recorded snapshot, so the processing pass must come first for a \par in a list to
// yield nothing.
QString TRTFBreakControlWord::GetAsHTMLString() const {
  if (Tag() == RTFTag::par && ProcessingInfo().pn_Level != 0) return {};
  return QStringLiteral("<br>");
}

void TRTFBreakControlWord::Process(TProcessingInfo& aProcessingInfo) {
  // Every break records the formatting it stands in, as text does: a line break
  // belongs to its run and to its table cell.
  if (Tag() == RTFTag::par && aProcessingInfo.pn_Level != 0) ++aProcessingInfo.pn_ListItem;
  // Recorded after the increment, so the break already carries the new item number, as does the
  // text that follows.
  SetProcessingInfo(aProcessingInfo);
}

void TRTFBreakControlWord::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim&) const {
  FlushTextBuffer(aConvertingInfo);
  const QString html = GetAsHTMLString();
  // A \par that writes nothing must not open a table cell.
  if (!html.isEmpty()) PlaceInTable(aConvertingInfo);
  aConvertingInfo.HTMLString += html;
}

// Tabs separate cells rather than end them: cells a and b followed by \row give "a", tab, "b",
// line end.
QString TRTFTableEndControlWord::GetAsString() const {
  if (Tag() == RTFTag::row) return QStringLiteral("\r\n");
  const auto* next = dynamic_cast<const TRTFContolWord*>(Neighbour(*this, true));
  return next && next->Tag() == RTFTag::row ? QString() : QStringLiteral("\t");
}

QString TRTFTableEndControlWord::GetRawText() const { return {}; }

void TRTFTableEndControlWord::Process(TProcessingInfo& aProcessingInfo) {
  // Without a snapshot the node keeps InTable false, so a cell end here adds no cell to the HTML.
  if (aProcessingInfo.Ignore || aProcessingInfo.SetFontInfo || aProcessingInfo.SetColorInfo) return;
  SetProcessingInfo(aProcessingInfo);
}

void TRTFTableEndControlWord::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim&) const {
  FlushTextBuffer(aConvertingInfo);
  if (Tag() == RTFTag::row) {
    CloseDownTo(aConvertingInfo, THTMLElement::TR);
    return;
  }
  // An empty cell is a cell all the same.
  if (!ProcessingInfo().InTable) return;
  // Opens whatever is missing of table, row and cell first; otherwise an empty cell would have
  // nothing to close and later cells would shift left.
  PlaceInTable(aConvertingInfo);
  CloseDownTo(aConvertingInfo, THTMLElement::TD);
}
