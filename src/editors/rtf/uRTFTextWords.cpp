#include "editors/rtf/uRTFTextWords.h"

#include "editors/rtf/uRTFControlWordListTable.h"
#include "editors/rtf/uRTFDocument.h"
#include "editors/rtf/uRTFGroup.h"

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

QString TRTFUControlWord::GetAsRTFString() const {
  QString text = RTFWordText();
  if (SpaceDel()) text += u' ';
  return text + FExtra;
}

namespace {
// The code unit of a \u word; 0 (also for a word without a number) is no text.
quint16 CodeUnit(const TRTFContolWord& aWord) { return static_cast<quint32>(aWord.Parameter()) & 0xFFFF; }
}  // namespace

QString TRTFUControlWord::GetAsString() const {
  const quint16 unit = CodeUnit(*this);
  return unit == 0 ? QString() : QString(QChar(static_cast<char16_t>(unit)));
}

QString TRTFUControlWord::GetAsHTMLString() const {
  const quint16 unit = CodeUnit(*this);
  return unit == 0 ? QString() : HexCharacterReference(unit);
}

void TRTFUCControlWord::SetParameter(qint32 aValue) {
  TRTFKnownControlWord::SetParameter(aValue);
  if (parentNode()) {
    parentNode()->SetUnicodeCount(aValue);
  } else if (ownerDocument()) {
    ownerDocument()->SetUnicodeCount(aValue);
  }
}

QString TRTFBreakControlWord::GetAsHTMLString() const {
  if (Tag() == RTFTag::par && ProcessingInfo().pn_Level != 0) return {};
  return QStringLiteral("<br>");
}

void TRTFBreakControlWord::Process(TProcessingInfo& aProcessingInfo) {
  if (Tag() != RTFTag::par) return;
  if (aProcessingInfo.pn_Level != 0) ++aProcessingInfo.pn_ListItem;
  SetProcessingInfo(aProcessingInfo);
}

void TRTFBreakControlWord::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim&) const {
  FlushTextBuffer(aConvertingInfo);
  aConvertingInfo.HTMLString += GetAsHTMLString();
}
