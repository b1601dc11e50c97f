#pragma once
// The SELECT element: one replaced, atomic box that shows its OPTION and OPTGROUP
// children either as a drop-down (one line with the selected option and a button
// that opens a pop-up menu) or, with multiple or a size above 1, as a list box of
// option rows with its own vertical scroll bar. It numbers its children as rows,
// measures them for its size and draws them itself; the selection lives in the
// OPTION elements. Engine thread only.
//
// Rows: the rendered children in document order, an OPTGROUP's label row before the
// rows of its own children. Layout values are reference units, pointer positions
// device pixels.
#include <QList>

#include "html/forms/uControlElement.h"

class TOPTION_Element;
class TSelectChildElement;

class TSELECT_Element : public TControlElement {
 public:
  explicit TSELECT_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 78; }

  QString GetnodeName() const override { return StaticText(u"select"); }
  bool Is_SELECT_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  bool IsExtendedWidth() const override { return true; }
  bool GetDisabled() const override { return FDisabled; }
  bool GetCanSelectItem() const override { return IsListBox(); }
  bool GetMustDrawFocus() const override { return false; }
  // After the control's lines: "Size", "Multiple", "Disabled", "RowCount",
  // "Text_Width" and the text offsets.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The name and tab index, the direction rule, the rules of every SELECT, of
  // multiple, of a size above 1 and of disabled, and the shared rules of the size
  // and multiple selectors.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // Input (the engine thread calls these on the pressed or focused control).
  void SetItemSelection(const TPoint& aMouseDownPt, TShiftState ShiftState) override;
  void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) override;
  bool OnHeldBtn(const TPoint& aViewportPt) override;
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;
  void OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;

  // Form data: one pair per selected rendered option, its value attribute (never
  // its text) under the SELECT's name.
  bool IsSuccessful(qint32 aButtonID) const override;
  void GetFormDataSet(TFormDataSetList& aFormDataSetList) override;

  // Box (uSELECT_ElementLayout.cpp).
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // The element's styles; the box then leaves the placement links of its line.
  void CalculateStyles() override;
  // A SELECT never takes a second layout pass.
  void SetDoublePassStatus() override;
  // The baseline of its own text line.
  void ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet) override;
  // A drop-down keeps one unit free above and below on its line.
  TLineOverhang GetLineOverhang() const override;
  // The final coordinates, the rounded text offsets and the list box's bar.
  void SetNodeCoords() override;
  void Draw() override;

  // The model.
  bool IsListBox() const { return FMultiple || FSize > 1; }
  // The first selected OPTION in row order, else the first OPTION; nullptr without.
  TOPTION_Element* SelectedOption() const;
  bool HasSelectedOptions() const;
  qint32 SelStart() const { return FSelStart; }
  qint32 SelEnd() const { return FSelEnd; }
  // Both clamp to the rows: below 0 gives 0, past the last row the last (-1 with no
  // rows).
  void SetSelStart(qint32 aValue) { FSelStart = ClampRow(aValue); }
  void SetSelEnd(qint32 aValue) { FSelEnd = ClampRow(aValue); }
  qint32 SelTop() const { return qMin(FSelStart, FSelEnd); }
  qint32 SelBottom() const { return qMax(FSelStart, FSelEnd); }
  // Whole rows of the content height; at least 1.
  qint32 ItemsPerPage() const;
  // The rendered rows in order.
  QList<TSelectChildElement*> Rows() const;
  // Every OPTION below aParentNode (into OPTGROUPs, rendered ones only) is selected
  // exactly when its internal id is aInternalID.
  void SetSelectedOption(TNode* aParentNode, qint32 aInternalID);
  // The drop-down's pop-up: the item tree goes to the top document's panel.
  void ShowPopup();

  // Row look-ups; none ever answers an OPTGROUP.
  qint32 FindOptionRow(qint32 aInternalID) const;
  TOPTION_Element* FindOptionAtRow(qint32 aRow) const;
  TOPTION_Element* FindNextOptionAfter(qint32 aRow, qint32& aFoundRow) const;
  // The last OPTION above aRow (with its row) in any case; true only when an OPTION
  // stands on aRow itself.
  bool FindLastOptionBefore(qint32 aRow, TOPTION_Element*& aOption, qint32& aFoundRow) const;
  // The first OPTION below aRow whose text starts with the character aKeyCode,
  // letter case ignored; no wrap-around.
  TOPTION_Element* FindOptionByFirstChar(qint32 aRow, quint16 aKeyCode, qint32& aFoundRow) const;
  // Every OPTION is selected exactly when its row lies in aTop..aBottom.
  void SelectRowRange(qint32 aTop, qint32 aBottom);
  // Scrolls a list box so that the row is in view.
  void ScrollRowIntoView(qint32 aRow);

  // Layout (uSELECT_ElementLayout.cpp).
  void CalculateTextOffsets();
  void UpdateListBoxScrollBar();
  // Drawing (uSELECT_ElementDrawing.cpp).
  void DrawComboBox();
  void DrawListBox();
  void DrawOptionRows(const TRect& aContentsRect, const TRect& aClipRect, TRect& aItemRect, bool IsClipped);

  // The attributes.
  bool GetAttrib_MULTIPLE() const;
  QString GetAttrib_NAME() const;
  QString GetAttrib_DATASRC() const;
  QString GetAttrib_DATAFLD() const;
  // 1 plaintext (also when absent), 2 html, 0 anything else.
  quint8 GetAttrib_DATAFORMATAS() const;

  float y_offset_top = 0.0f;
  float x_offset_left = 0.0f;
  qint32 y_offset_top_abs = 0;
  qint32 x_offset_left_abs = 0;
  qint32 FSize = 0;
  // One row per OPTION and OPTGROUP inside, counted while the page is parsed.
  qint32 FRowCount = 0;
  // The widest option text (with the group indent), reference units.
  float FText_Width = 0.0f;
  qint32 FSelStart = -1;
  qint32 FSelEnd = -1;
  bool FMultiple = false;
  bool FDisabled = false;

 protected:
  // The intrinsic size from the options' texts.
  void ReadExtraAttributesSubtree() override;
  // Unfocuses itself unless aID is its own, then the children, rendered or not.
  void UnFocusControlSubtree(qint32 aID) override;
  TNode* SearchSelectNodeSubtree(qint32 aInternalID) override;

 private:
  qint32 ClampRow(qint32 aValue) const;
  // The height of one row in device pixels.
  float RowHeight_orig() const;
  void ListBoxKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState);
  void ComboBoxKeyDown(quint16 CharCode, qint32 RepeatCount);
  // aOption alone is selected, its row in view; then a redraw.
  void SelectOptionAtRow(TOPTION_Element* aOption, qint32 aRow);
  void ExtendToRow(qint32 aRow);
};
