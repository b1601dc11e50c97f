// The widths of a text node in its font: up to its first break opportunity and
// whole (which the line layout compares with the room left before it measures
// anything), and the intrinsic widths of its words for shrink-to-fit and tables.
#include "foundation/uLineBreaks.h"
#include "html/css/uStyleKeywords.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uTextInfo.h"

namespace {

bool IsSpaceChar(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

QString Trimmed(const QString& aText) {
  qsizetype first = 0;
  qsizetype last = aText.size();
  while (first < last && IsSpaceChar(aText[first])) ++first;
  while (last > first && IsSpaceChar(aText[last - 1])) --last;
  return aText.mid(first, last - first);
}

// The text before the first break opportunity; a CJK character that stands first is
// a word of its own.
QString FirstWord(const QString& aText) {
  bool cjk = false;
  const int at = FindNextLineBreak(aText, 1, cjk);
  if (at == 0) return aText;
  if (at == 1 && cjk) return aText.left(1);
  return aText.left(at - 1);
}

}  // namespace

QString TTextNode::MeasuredData() const {
  // Line breaks of preformatted text end lines; they take no width.
  QString data = FNodeValue;
  data.remove(u'\r');
  return data;
}

void TTextNode::SetPreCalcWidth() {
  FPreCalcPartialWidth = 0.0f;
  FPreCalcTotalWidth = 0.0f;
  // Rule selection asks before the node has its font again (a re-run cleared it):
  // the zeros are no measurement, and the line layout must measure once the font is
  // known, or text laid out again would come out 0 wide.
  FWidthsMeasured = TextInfo != nullptr;
  if (!FWidthsMeasured) return;
  const quint8 mode = Style->Computed.white_space;
  if (mode != kWhiteSpacePre && FLastInlineSpace) return;
  switch (mode) {
    case kWhiteSpacePre: {
      const qsizetype cr = FNodeValue.indexOf(u'\r');
      FPreCalcPartialWidth = MeasureTextWidth(cr < 0 ? FNodeValue : FNodeValue.left(cr));
      break;
    }
    case kWhiteSpaceNowrap: FPreCalcPartialWidth = MeasureTextWidth(MeasuredData()); break;
    default: FPreCalcPartialWidth = MeasureTextWidth(FirstWord(FNodeValue)); break;
  }
  bool cjk = false;
  if (mode != kWhiteSpacePre && FindNextLineBreak(FNodeValue, 1, cjk) == 0) {
    FPreCalcTotalWidth = FPreCalcPartialWidth;
    return;
  }
  SetPreCalcTotalWidth();
}

void TTextNode::SetPreCalcTotalWidth() {
  const quint8 mode = Style->Computed.white_space;
  if (TextInfo == nullptr || (mode != kWhiteSpacePre && FLastInlineSpace)) {
    FPreCalcTotalWidth = 0.0f;
    return;
  }
  const bool whole = mode == kWhiteSpacePre || mode == kWhiteSpacePreWrap;
  FPreCalcTotalWidth = MeasureTextWidth(whole ? MeasuredData() : Trimmed(MeasuredData()));
}

void TTextNode::GetMinWidth(float& FirstWidth, float& MaxWidth, float& LastWidth, bool& FirstBreakChar,
                            bool& LastBreakChar, bool& HasBreakChar, bool& MaxIsLast, bool& MaxIsFirst) {
  FirstWidth = MaxWidth = LastWidth = 0.0f;
  FirstBreakChar = LastBreakChar = HasBreakChar = MaxIsLast = MaxIsFirst = false;
  const QString& data = FNodeValue;
  if (data.isEmpty() || TextInfo == nullptr) return;
  const quint8 mode = Style->Computed.white_space;
  if (mode == kWhiteSpaceNowrap) {
    // The estimate may come before the line layout measured the text.
    if (!FWidthsMeasured) SetPreCalcWidth();
    const bool blank = IsSpace();
    MaxWidth = blank ? TextInfo->SpaceWidth : FPreCalcTotalWidth;
    if (!blank && IsSpaceChar(data.front())) MaxWidth += TextInfo->SpaceWidth;
    if (!blank && IsSpaceChar(data.back())) MaxWidth += TextInfo->SpaceWidth;
    MaxIsFirst = MaxIsLast = true;
    return;
  }
  // Cutting characters: a space everywhere, a CR where line breaks stay; CJK
  // characters are words of their own, except in pre, which cuts at CRs only.
  const bool cutAtSpace = mode != kWhiteSpacePre;
  const bool cutAtCJK = mode != kWhiteSpacePre;
  const auto isCut = [&](QChar c) { return (cutAtSpace && c == u' ') || c == u'\r'; };
  const auto isBreakChar = [&](QChar c) { return isCut(c) || (cutAtCJK && IsCJKChar(c)); };
  FirstBreakChar = isBreakChar(data.front());
  LastBreakChar = isBreakChar(data.back());
  qint32 words = 0;
  qint32 maxIndex = -1;
  qsizetype start = 0;
  const auto takeWord = [&](qsizetype aFrom, qsizetype aTo) {
    if (aTo <= aFrom) return;
    const float w = MeasureTextWidth(data.mid(aFrom, aTo - aFrom));
    if (words == 0) FirstWidth = w;
    LastWidth = w;
    if (maxIndex < 0 || w > MaxWidth) {
      MaxWidth = w;
      maxIndex = words;
    }
    ++words;
  };
  for (qsizetype i = 0; i < data.size(); ++i) {
    const QChar c = data[i];
    if (isCut(c)) {
      HasBreakChar = true;
      takeWord(start, i);
      start = i + 1;
    } else if (cutAtCJK && IsCJKChar(c)) {
      HasBreakChar = true;
      takeWord(start, i);
      takeWord(i, i + 1);
      start = i + 1;
    }
  }
  takeWord(start, data.size());
  MaxIsFirst = maxIndex == 0;
  MaxIsLast = maxIndex >= 0 && maxIndex == words - 1;
  if (LastBreakChar) {
    LastWidth = 0.0f;
    MaxIsLast = false;
  }
}
