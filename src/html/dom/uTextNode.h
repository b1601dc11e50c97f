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
  static constexpr TNodeKind kKind = NK_TEXT;

  TTextNode(TNode* aOwnerDocument, const QString& aData) : TCharacterData(aOwnerDocument, aData) {
    MarkKind(kKind, true);
  }
  ~TTextNode() override { MarkKind(kKind, false); }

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

  // Measures the partial and the total width by the white-space mode; nothing
  // without font metrics (uTextNodeWidths.cpp).
  void SetPreCalcWidth();
  void SetPreCalcTotalWidth();
  // The intrinsic widths of the words of the data (first, widest, last) and where
  // the data can break, for shrink-to-fit and table sizing.
  void GetMinWidth(float& FirstWidth, float& MaxWidth, float& LastWidth, bool& FirstBreakChar, bool& LastBreakChar,
                   bool& HasBreakChar, bool& MaxIsLast, bool& MaxIsFirst);
  float PreCalcTotalWidth() const { return FPreCalcTotalWidth; }
  // The first inline child of the parent block lies on this node's line.
  bool IsFirstLine() const override;
  void Initialize2ndPass() override;
  void InitializeFormResize() override;
  // The smaller of top and the line's real top for a sub or super text in strict
  // documents, less the line box's ascent offset.
  float GetNodeTop(bool ParentTopCollapses) const override;
  // Lays the text out on the current line, splitting it for the next line where it
  // does not fit (uTextNodeLine.cpp).
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;

  // The data in RTF: backslash and braces escaped, characters above 126 as \uN?.
  QString RTFString() const;

  // Painting (uTextNodeDrawing.cpp), device pixels. How far the text's cell lies
  // below the node's final top: its half leading and the font's upper external
  // leading.
  qint32 TextOffset() const;
  // The text at its cell, unless it is white space only, hidden, unmeasured, of the
  // colour 0x20000000 or outside the view port.
  void Draw() override;
  // Writes the text, then inverts its selected characters.
  bool DrawTextString(const QString& aText, const TRect& aRect, bool aClipped, const TRect& aClipRect) override;
  // The decoration lines an element asked for, each Thickness rows from the
  // baseline less its offset down; an unset offset draws no line.
  void DrawTextDecoration(qint32 Thickness, qint32 OverlineBLOffset, qint32 LinethroughBLOffset,
                          qint32 UnderlineBLOffset, TColor aColor);
  // The 1-based position in TextString that device x (from the node's left edge)
  // falls on, rounded for the start of a selection (a press on a character's right
  // half starts after it) or for its end; false when the text cannot be measured
  // or the position lies outside the text (uTextNodeSelection.cpp).
  [[nodiscard]] bool HitPosition(int x, bool aForStart, qint32& aPosition) const;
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
  // The white-space-only and empty texts that collapse away leave the in-line chain;
  // a text that stays marks its parent as holding inline content.
  void SetAllIgnoredSpacesSubtree(bool aCollapseWhiteSpace) override;
  // Marks white-space-only text, drops it when it opens or closes a block, table
  // cell or caption, and rewrites the data and TextString by the white-space mode
  // (uTextNodePasses.cpp).
  void RemoveAllCRLFTABSubtree(quint8 aWhiteSpace) override;
  // A rendered text adds its TextString, with a space after it where its line ends
  // or its trailing space was trimmed, and where it starts (uTextNodeTextExport.cpp).
  void GetAllTextExtSubtree(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList) override;
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
  // The mouse selection and the text exports (uTextNodeSelection.cpp): the part of
  // the text the drag covers, what it copies (a space for a trimmed end, CR LF where
  // the line ends), the whole text, and the page break a line of text moves.
  void SetSelectionSubtree(const TSetSelectionParams& TempParams) override;
  void ResetSelectionSubtree(qint32 aDocID) override;
  void GetSelectionSubtree(QString& aRsltSelText) override;
  void GetAllTextSubtree(QString& aRsltText) override;
  bool SearchPageBreakSubtree(TSearchPageBreakParams& TempParams) override;
  void CalculateAllStylesSubtree() override;
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
  void GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) override;

  // The data without its CRs: what the widths measure.
  QString MeasuredData() const;
  // The white-space decision of the ignored-spaces pass.
  void SetIgnoreSpace();
  // The text as laid out from the data by the node's computed white-space mode.
  void DeriveTextString();
  // Splits after aPosition characters for the next line (uTextNodeLine.cpp).
  void SplitForNextLine(qsizetype aPosition);

  QString FTextString;
  // The widths were taken with font metrics since the data last changed.
  bool FWidthsMeasured = false;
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
