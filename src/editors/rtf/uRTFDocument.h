#pragma once
// The RTF document: the root group of the tree that the message editor's RTF text is
// read into, with its font and colour tables and the defaults the control words set.
// It reads the text, runs the processing pass and writes the text as an HTML page or
// as the bare signature div. A document serves one conversion: parsing appends to the
// tree and processing to the tables.
#include <QList>

#include "editors/rtf/uRTFGroup.h"

class TEntitiesList;
class TRTFControlWordList;

struct TRTFFontInfo {
  qint32 FontIndex = 0;  // the \f number
  qint32 Family = 0;
  qint32 CodePage = 0;   // 0 when the character set named none
  QString Name;
};

class TRTFColorInfo {
 public:
  quint32 Color() const { return FColor; }
  void SetColor(quint32 aColor) { FColor = aColor; }
  quint8 Red() const { return FColor & 0xFF; }
  quint8 Green() const { return (FColor >> 8) & 0xFF; }
  quint8 Blue() const { return (FColor >> 16) & 0xFF; }
  void SetRed(quint8 aValue) { FColor = (FColor & ~0xFFu) | aValue; }
  void SetGreen(quint8 aValue) { FColor = (FColor & ~0xFF00u) | (quint32(aValue) << 8); }
  void SetBlue(quint8 aValue) { FColor = (FColor & ~0xFF0000u) | (quint32(aValue) << 16); }

 private:
  quint32 FColor = 0x1FFFFFFF;
};

enum class TRTFAlignment { Left, Right, Center };

class TRTFDocument : public TRTFGroup {
 public:
  // Groups nested deeper than this are read as plain text of their parent: a nest
  // of that depth is no formatting any editor writes, and it bounds every walk.
  static constexpr int kMaxGroupDepth = 512;

  TRTFDocument();
  ~TRTFDocument() override;

  // Reads the RTF text into the tree; false when it ends with a lone backslash or
  // goes on after a "}" that closed the document level. What was read stays.
  [[nodiscard]] bool ParseString(const QString& aRTFString);
  void ProcessDoc();
  // The whole page, with the signature before the end of the body; empty without
  // children.
  QString GetAsHTMLString() const override;
  // The same content in a div with the id "MsgSig", without the signature.
  QString GetAsHeadlessHTMLString() const;
  QString AsHeadlessHTMLString() const { return GetAsHeadlessHTMLString(); }
  // The RTF form and the plain text of the first child.
  QString GetAsRTFString() const override;
  QString GetAsString() const override;
  // The document's own code page: the first font's, else the default code page.
  qint32 GetCodePage() const override;
  // The last flush of a conversion, escaped by the document itself.
  void FlushTextBuffer(TConvertingInfo& aConvertingInfo) const override;

  void AddFontInfo(TProcessingInfo& aProcessingInfo);
  void AddColorInfo(TProcessingInfo& aProcessingInfo);
  // Colour red + green × 256 + blue × 65536 at that position of the colour table; 0
  // outside it.
  quint32 SearchColor(qint32 aIndex) const;
  // Position of the last entry with the colour's red, green and blue; -1 when none.
  qint32 SearchColorIndex(quint32 aColor) const;
  QString SearchFontName(qint32 aIndex) const;
  qint32 SearchCodePage(qint32 aIndex) const;
  void SetDefaultParagraphProperties(TProcessingInfo& aProcessingInfo) const;
  void SetDefaultCharacterProperties(TProcessingInfo& aProcessingInfo) const;
  QString EscapeString(const QString& aString, bool aCleanWhiteSpace) const;

  const QList<TRTFFontInfo>& FontInfoList() const { return FFontInfoList; }
  const QList<TRTFColorInfo>& ColorInfoList() const { return FColorInfoList; }

  qint32 Version() const { return FVersion; }
  void SetVersion(qint32 aValue) { FVersion = aValue; }
  qint32 Charset() const { return FCharset; }
  void SetCharset(qint32 aValue) { FCharset = aValue; }
  const QString& Signature() const { return FSignature; }
  void SetSignature(const QString& aValue) { FSignature = aValue; }
  quint32 DefForegroundColor() const { return FDefForegroundColor; }
  void SetDefForegroundColor(quint32 aValue) { FDefForegroundColor = aValue; }
  qint32 DefTabWidth() const { return FDefTabWidth; }
  void SetDefTabWidth(qint32 aValue) { FDefTabWidth = aValue; }
  qint32 DefLaguage() const { return FDefLaguage; }
  void SetDefLaguage(qint32 aValue) { FDefLaguage = aValue; }
  qint32 DefFontIdx() const { return FDefFontIdx; }
  void SetDefFontIdx(qint32 aValue) { FDefFontIdx = aValue; }
  const QString& DefFontName() const { return FDefFontName; }
  void SetDefFontName(const QString& aValue) { FDefFontName = aValue; }
  qint32 DefFontSize() const { return FDefFontSize; }
  void SetDefFontSize(qint32 aValue) { FDefFontSize = aValue; }
  quint8 DefFontStyle() const { return FDefFontStyle; }  // 1 bold, 2 italic, 4 underline, 8 strike
  void SetDefFontStyle(quint8 aValue) { FDefFontStyle = aValue; }
  qint32 DefCodePage() const { return FDefCodePage; }
  void SetDefCodePage(qint32 aValue) { FDefCodePage = aValue; }
  TRTFAlignment DefAlignment() const { return FDefAlignment; }
  void SetDefAlignment(TRTFAlignment aValue) { FDefAlignment = aValue; }
  qint32 DefFirstIndent() const { return FDefFirstIndent; }
  void SetDefFirstIndent(qint32 aValue) { FDefFirstIndent = aValue; }
  qint32 DefLeftIndent() const { return FDefLeftIndent; }
  void SetDefLeftIndent(qint32 aValue) { FDefLeftIndent = aValue; }
  qint32 DefRightIndent() const { return FDefRightIndent; }
  void SetDefRightIndent(qint32 aValue) { FDefRightIndent = aValue; }

 private:
  class TReader;
  QString GetBodyStyle(const TFontDim& aFontDim) const;
  // Runs the conversion pass after the opening of the page or of the signature div.
  QString Convert(bool aHeadless) const;

  qint32 FVersion = 1;
  qint32 FCharset = 0;  // 0 ANSI, 1 Macintosh, 2 PC, 3 PC 850, 4 ANSI with code page
  QString FSignature;
  qint32 NodeID = 0;
  QList<TRTFFontInfo> FFontInfoList;
  QList<TRTFColorInfo> FColorInfoList;
  const TEntitiesList& FEntitiesList;
  quint32 FDefForegroundColor = 0x1FFFFFFF;
  qint32 FDefTabWidth = 720;
  qint32 FDefLaguage = 1024;
  qint32 FDefFontIdx = 0;
  QString FDefFontName;
  qint32 FDefFontSize = -1;
  quint8 FDefFontStyle = 0;
  qint32 FDefCodePage = 1252;
  TRTFAlignment FDefAlignment = TRTFAlignment::Left;
  qint32 FDefFirstIndent = 0;
  qint32 FDefLeftIndent = 0;
  qint32 FDefRightIndent = 0;
  const TRTFControlWordList& FControlWordList;
};
