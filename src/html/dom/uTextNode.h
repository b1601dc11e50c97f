#pragma once
// The text node: one run of character data of the document, and the unit of inline
// text layout. Its data is what the parser read; FTextString is the text as laid out
// and drawn on the node's line, which the white-space and layout passes derive from
// the data.
#include <QString>
#include <QtGlobal>

#include "html/dom/uCharacterData.h"

class TTextNode : public TCharacterData {
 public:
  TTextNode(TNode* aOwnerDocument, const QString& aData) : TCharacterData(aOwnerDocument, aData) {}

  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return TEXT_NODE; }
  bool GetIsHandledNode() const override { return true; }
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;

  // The characters from offset on (0-based, clamped to the data) become a new text
  // node of the same document, inserted as this node's next sibling; this node keeps
  // the characters before. A node without a parent has nowhere to put the new node:
  // nullptr, and nothing changes.
  TTextNode* splitText(qint32 offset);
  // No selection.
  void InitializeSelection();

  // The data in RTF: backslash and braces escaped, characters above 126 as \uN?.
  QString RTFString() const;
  // The computed and used values (inherited from the parent), the parent's
  // double-pass mark and the clipping mark. The text's own changes (text-transform,
  // small capitals, white-space) come with the text layout.
  void CalculateStyles() override;

  const QString& TextString() const { return FTextString; }
  void SetTextString(const QString& aValue) { FTextString = aValue; }
  float PreCalcPartialWidth() const { return FPreCalcPartialWidth; }
  // 1-based positions in TextString, -1 when nothing is selected. SelStart is stored
  // as at least 1, SelEnd as at most the length of TextString.
  qint32 SelStart() const { return FSelStart; }
  void SetSelStart(qint32 aValue);
  qint32 SelEnd() const { return FSelEnd; }
  void SetSelEnd(qint32 aValue);
  qint32 SelLength() const { return FSelEnd - FSelStart + 1; }
  bool TrimmedRight() const { return FTrimmedRight; }
  void SetTrimmedRight(bool aValue) { FTrimmedRight = aValue; }
  bool IsSpace() const { return FIsSpace; }
  void SetIsSpace(bool aValue) { FIsSpace = aValue; }
  bool LastInlineSpace() const { return FLastInlineSpace; }
  void SetLastInlineSpace(bool aValue) { FLastInlineSpace = aValue; }

 protected:
  // A rendered text tells the element being prepared that it holds text and does
  // not collapse through (uTextNodePasses.cpp).
  void SetIgnoredSpacesCollapseThroughSubtree() override;
  // Marks white-space-only text, drops it when it opens or closes a block, table
  // cell or caption, and rewrites the data and TextString by the white-space mode
  // (uTextNodePasses.cpp).
  void RemoveAllCRLFTABSubtree(quint8 aWhiteSpace) override;
  // A rendered text adds its TextString, with a space after it where its line ends
  // or its trailing space was trimmed, and where it starts (uTextNodeTextExport.cpp).
  void GetAllTextExtSubtree(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList) override;
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
  void CalculateAllStylesSubtree() override;
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
  void GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) override;

  QString FTextString;
  // Width of the text up to its first break opportunity, and of the whole text.
  float FPreCalcPartialWidth = 0.0f;
  float FPreCalcTotalWidth = 0.0f;
  qint32 FSelStart = -1;
  qint32 FSelEnd = -1;
  // The trailing space was removed for the current line.
  bool FTrimmedRight = false;
  // The data is not empty and holds only TAB, LF, CR and space.
  bool FIsSpace = false;
  // A white-space-only text that stays as the last inline content of its parent.
  bool FLastInlineSpace = false;
};
