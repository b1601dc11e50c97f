/*
 * Holds the root of the RTF tree with its font and colour tables and the default formatting.
 * ProcessDoc walks the tree with one TProcessingInfo; conversion is a second, const walk with a
 * TConvertingInfo. The look-ups read what AddFontInfo and AddColorInfo stored, so processing comes
 * before converting. During conversion, text bytes gather in StringBuffer, and FlushTextBuffer
 * decodes and escapes them into HTMLString.
 */
#include "editors/rtf/uRTFDocument.h"

#include "editors/rtf/uRTFControlWordList.h"
#include "foundation/uFontConstants.h"
#include "foundation/uEntitiesList.h"
#include "foundation/uTextHelpers.h"

namespace {
// One entity table for every document: it is read-only once built.
const TEntitiesList& SharedEntities() {
  // Built at first use; C++ makes other threads wait until the construction is done.
  static const TEntitiesList list;
  return list;
}
}  // namespace

TRTFDocument::TRTFDocument()
    : TRTFGroup(nullptr), FEntitiesList(SharedEntities()), FControlWordList(TRTFControlWordList::Shared()) {}

TRTFDocument::~TRTFDocument() = default;

void TRTFDocument::ProcessDoc() {
  if (!firstChild()) return;
  TProcessingInfo info;
  ProcessChildren(info);
}

qint32 TRTFDocument::GetCodePage() const {
  // The first font's code page wins over the document default; 0 means that the font names none.
  if (!FFontInfoList.isEmpty() && FFontInfoList.first().CodePage != 0) return FFontInfoList.first().CodePage;
  return FDefCodePage;
}

void TRTFDocument::FlushTextBuffer(TConvertingInfo& aConvertingInfo) const {
  if (aConvertingInfo.StringBuffer.isEmpty()) return;
  // The bytes are decoded with the code page saved in prev_CodePage, not the current node's, so a
  // flush must come before that field changes.
  const QString text = DecodeRTFBytes(aConvertingInfo.StringBuffer, aConvertingInfo.prev_CodePage);
  aConvertingInfo.HTMLString += EscapeString(RemoveLineBreaks(text), false);
  // Without this the next flush would write the same bytes again.
  aConvertingInfo.StringBuffer.clear();
}

QString TRTFDocument::GetBodyStyle(const TFontDim& aFontDim) const {
  // The font name is in double quotes because Convert puts the whole style in single quotes. The
  // size is kept in half points: 24 asks GetFontHeight for 12.
  return QStringLiteral("margin : 0px; padding : 0px; font-family : \"") +
         EscapeAttributeValue(SearchFontName(FDefFontIdx)) + QStringLiteral("\"; font-size : ") +
         QString::number(aFontDim.GetFontHeight(static_cast<float>(FDefFontSize) / 2.0f)) + QStringLiteral("px");
}

// The result is left open: the caller adds the closing body or div tag, which lets GetAsHTMLString
// put the signature inside the body.
QString TRTFDocument::Convert(bool aHeadless) const {
  if (!firstChild()) return {};
  const TFontDim fontDim;
  TConvertingInfo info;
  info.HTMLString = aHeadless ? QStringLiteral("<div style='") + GetBodyStyle(fontDim) + QStringLiteral("' id='MsgSig'>")
                              : QStringLiteral("<html><body style='") + GetBodyStyle(fontDim) + QStringLiteral("'>");
  // Set before the walk, so that the first flush already has a code page to decode with.
  info.prev_CodePage = GetCodePage();
  ConvertChildren(info, fontDim);
  // The remaining text belongs inside the tags still open, so it is flushed before they are
  // closed.
  FlushTextBuffer(info);
  CloseAllHTMLTags(info);
  return info.HTMLString;
}

QString TRTFDocument::GetAsHTMLString() const {
  if (!firstChild()) return {};
  return Convert(false) + FSignature + QStringLiteral("</body></html>");
}

QString TRTFDocument::GetAsHeadlessHTMLString() const {
  if (!firstChild()) return {};
  return Convert(true) + QStringLiteral("</div>");
}

QString TRTFDocument::GetAsRTFString() const { return firstChild() ? firstChild()->GetAsRTFString() : QString(); }

QString TRTFDocument::GetAsString() const { return firstChild() ? firstChild()->GetAsString() : QString(); }

void TRTFDocument::AddFontInfo(TProcessingInfo& aProcessingInfo) {
  FFontInfoList.append({aProcessingInfo.FontIndex, aProcessingInfo.FontFamily, aProcessingInfo.CodePage,
                        aProcessingInfo.FontName});
  // Resets the gathered fields so that the next font does not start with this one's values.
  ClearFontInfo(aProcessingInfo);
}

void TRTFDocument::AddColorInfo(TProcessingInfo& aProcessingInfo) {
  TRTFColorInfo color;
  // Only the low byte of each part is kept: 255 stays 255, 256 becomes 0.
  color.SetRed(static_cast<quint8>(aProcessingInfo.ColorRed & 0xFF));
  color.SetGreen(static_cast<quint8>(aProcessingInfo.ColorGreen & 0xFF));
  color.SetBlue(static_cast<quint8>(aProcessingInfo.ColorBlue & 0xFF));
  FColorInfoList.append(color);
  ClearColorInfo(aProcessingInfo);
}

quint32 TRTFDocument::SearchColor(qint32 aIndex) const {
  // An index outside the table gives 0, the same value as a black entry.
  if (aIndex < 0 || aIndex >= FColorInfoList.size()) return 0;
  const TRTFColorInfo& color = FColorInfoList.at(aIndex);
  // Red is the low byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
  return color.Red() + color.Green() * 256u + color.Blue() * 65536u;
}

qint32 TRTFDocument::SearchColorIndex(quint32 aColor) const {
  // Searching from the end makes the highest index win among equal colours. The top byte is
  // ignored, and -1 means no match.
  for (qsizetype i = FColorInfoList.size() - 1; i >= 0; --i) {
    if ((FColorInfoList.at(i).Color() & 0xFFFFFF) == (aColor & 0xFFFFFF)) return static_cast<qint32>(i);
  }
  return -1;
}

QString TRTFDocument::SearchFontName(qint32 aIndex) const {
  if (aIndex < 0 || aIndex >= FFontInfoList.size()) return {};
  return FFontInfoList.at(aIndex).Name;
}

qint32 TRTFDocument::SearchCodePage(qint32 aIndex) const {
  // Answers 0 for an unknown font, the value that also stands for a default code page.
  if (aIndex < 0 || aIndex >= FFontInfoList.size()) return 0;
  return FFontInfoList.at(aIndex).CodePage;
}

void TRTFDocument::SetDefaultParagraphProperties(TProcessingInfo& aInfo) const {
  aInfo.Align = FDefAlignment == TRTFAlignment::Left ? 0 : FDefAlignment == TRTFAlignment::Right ? 1 : 3;
  aInfo.FirstLineIndent = FDefFirstIndent;
  aInfo.LeftIndent = FDefLeftIndent;
  aInfo.RightIndent = FDefRightIndent;
  aInfo.pn_Text.clear();
  aInfo.pn_FontIndex = 0;
  aInfo.pn_Level = 0;
  aInfo.pn_ListItem = -1;
  // Copies Align, so it must follow the line that sets it.
  aInfo.pn_Align = aInfo.Align;
  aInfo.InTable = false;
}

void TRTFDocument::SetDefaultCharacterProperties(TProcessingInfo& aInfo) const {
  // The default colour 0x1FFFFFFF stands for "no colour set", not for white: looking
  // its low bytes up would paint the text white wherever the table has a white entry.
  aInfo.ForegroundColor = (FDefForegroundColor & 0xFF000000u) != 0 ? -1 : SearchColorIndex(FDefForegroundColor);
  aInfo.FontIndex = FDefFontIdx;
  aInfo.FontSize = FDefFontSize;
  // The style is a bit set: 5, for example, turns on bold (1) and underline (4).
  aInfo.Bold = (FDefFontStyle & 1) != 0;
  aInfo.Italic = (FDefFontStyle & 2) != 0;
  aInfo.Underline = (FDefFontStyle & 4) != 0;
  aInfo.Strike = (FDefFontStyle & 8) != 0;
}

QString TRTFDocument::EscapeString(const QString& aString, bool aCleanWhiteSpace) const {
  return FEntitiesList.EscapeString(aString, aCleanWhiteSpace, false);
}
