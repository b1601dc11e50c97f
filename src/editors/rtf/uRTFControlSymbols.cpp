/*
 * Gives the symbols that stand for text their RTF, raw, plain and HTML forms. The shared base
 * class sends them down the text path, and each subclass supplies the characters.
 */
#include "editors/rtf/uRTFControlSymbols.h"

void TRTFTextControlSymbol::Process(TProcessingInfo& aProcessingInfo) { ProcessText(aProcessingInfo); }

void TRTFTextControlSymbol::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  WriteHTMLTags(aConvertingInfo, aFontDim);
}

QString TRTFHexControlSymbol::GetAsRTFString() const {
  // Pads to two digits, so 10 gives \'0A; upper-casing changes only the hex letters.
  return QStringLiteral("\\'%1").arg(Value() & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

// The byte is widened without decoding: 0xE0 becomes U+00E0 whatever the code page.
QString TRTFHexControlSymbol::GetRawText() const { return QString(QChar(static_cast<char16_t>(Value() & 0xFF))); }

QString TRTFHexControlSymbol::GetAsString() const {
  // Here the code page counts: 0xE0 is U+0430 in 1251 but U+00E0 in 1252.
  return DecodeRTFBytes(QByteArray(1, static_cast<char>(Value() & 0xFF)), GetCodePage());
}

QString TRTFHexControlSymbol::GetAsHTMLString() const {
  const QString text = GetAsString();
  // Guards at(0), which needs at least one character.
  if (text.isEmpty()) return text;
  return HexCharacterReference(text.at(0).unicode());
}

QString TRTFTildeControlSymbol::GetAsHTMLString() const { return QStringLiteral("&nbsp;"); }
QString TRTFTildeControlSymbol::GetAsString() const { return QStringLiteral(" "); }
QString TRTFTildeControlSymbol::GetRawText() const { return QStringLiteral(" "); }

// Backslash and braces have no special meaning in HTML, so the name needs no escaping.
QString TRTFDelimeterControlSymbol::GetAsHTMLString() const { return QString(Name()); }
QString TRTFDelimeterControlSymbol::GetAsString() const { return QString(Name()); }
QString TRTFDelimeterControlSymbol::GetRawText() const { return QString(Name()); }

QString TRTFHyphenControlSymbol::GetAsHTMLString() const { return QStringLiteral("-"); }
QString TRTFHyphenControlSymbol::GetAsString() const { return QStringLiteral("-"); }
QString TRTFHyphenControlSymbol::GetRawText() const { return QStringLiteral("-"); }
