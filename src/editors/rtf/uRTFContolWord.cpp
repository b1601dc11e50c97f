/*
 * Writes control words back as RTF and puts the text they stand for into the HTML being built.
 * Subclasses change where the name comes from or whether the word opens a destination.
 */
#include "editors/rtf/uRTFContolWord.h"

#include "editors/rtf/uRTFControlWordList.h"
#include "editors/rtf/uRTFDocument.h"

TRTFContolWord::TRTFContolWord(TRTFDocument* aOwnerDocument) : TRTFNode(aOwnerDocument) {}

bool TRTFContolWord::GetIsDestination() const { return false; }

QString TRTFContolWord::GetName() const { return FName; }

void TRTFContolWord::SetParameter(qint32 aValue) { FParameter = aValue; }

QString TRTFContolWord::RTFWordText() const {
  QString text = u'\\' + GetName();
  // A parameter of 0 is still written, since only kNoParameter means none: \b0 and \b stay
  // different words.
  if (HasParameter()) text += QString::number(FParameter);
  return text;
}

QString TRTFContolWord::GetAsRTFString() const {
  QString text = RTFWordText();
  if (FSpaceDel) text += u' ';
  return text;
}

void TRTFContolWord::WriteHTMLTags(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  const QString html = GetAsHTMLString();
  // Buffered text belongs to the earlier formatting, so it is flushed before any tag changes.
  FlushTextBuffer(aConvertingInfo);
  if (!html.isEmpty()) PlaceInTable(aConvertingInfo);
  if (!SameFormatting(aConvertingInfo)) ChangeFormatting(aConvertingInfo, aFontDim, false);
  aConvertingInfo.HTMLString += html;
  SaveConvertingState(aConvertingInfo);
}

QString TRTFKnownControlWord::GetName() const { return TRTFControlWordList::Shared().GetNameByTag(Tag()); }

bool TRTFDestinationContolWord::GetIsDestination() const { return true; }

QString TRTFRTFControlWord::GetName() const { return QStringLiteral("rtf"); }

void TRTFRTFControlWord::Process(TProcessingInfo&) {
  // Without a number, SetVersion is passed kNoParameter, not 0.
  if (ownerDocument()) ownerDocument()->SetVersion(Parameter());
}
