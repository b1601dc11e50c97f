#pragma once
// The TEXTAREA element: a multi-line edit box of the page. Its text, caret,
// selection, keys, undo and value live in the editor it derives from; the element
// reads the attributes, sizes its box from rows and columns, measures in its font,
// keeps the caret in view with its scroll bars, paints lines, selection and caret,
// and selects with the mouse. Engine thread only.
#include "html/forms/uControlElement.h"
#include "html/forms/uTEXTAREA_Editor.h"

class TTEXTAREA_Element : public TControlElement, public TTextAreaEditor {
 public:
  explicit TTEXTAREA_Element(TNode* aOwnerDocument) : TControlElement(aOwnerDocument) { FTagNumber = 89; }

  QString GetnodeName() const override { return StaticText(u"textarea"); }
  bool Is_TEXTAREA_TAG() const override { return true; }
  bool IsInlineBlockElement() const override { return true; }
  bool IsReplacedNode() const override { return true; }
  bool HandledChildren() const override { return false; }
  bool GetDisabled() const override { return FDisabled; }
  // After the control's lines: "Rows", "Cols", "Disabled", "Value" (quoted) and "Wrap".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // Name and tab index, the direction rule, rows, cols, readonly, wrap, the rule of
  // every TEXTAREA and that of disabled.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;

  // The control's capabilities and commands, answered by the editor.
  bool GetHasSelectedText() const override { return TTextAreaEditor::GetHasSelectedText(); }
  QString GetSelectedText() const override { return TTextAreaEditor::GetSelectedText(); }
  bool GetHasUndoText() const override { return TTextAreaEditor::GetHasUndoText(); }
  bool GetHasRedoText() const override { return TTextAreaEditor::GetHasRedoText(); }
  bool GetCanPasteText() const override { return GetCanEditText(); }
  bool GetCanCutText() const override { return GetCanEditText(); }
  bool GetCanUndoText() const override { return GetCanEditText(); }
  bool GetCanRedoText() const override { return GetCanEditText(); }
  bool GetCanCopyText() const override { return true; }
  bool GetCanSelectText() const override { return true; }
  bool GetCanSelectWord() const override { return true; }
  bool GetMustDrawFocus() const override { return false; }
  void CopyText() override { TTextAreaEditor::CopyText(); }
  void CutText() override { TTextAreaEditor::CutText(); }
  void PasteText() override { TTextAreaEditor::PasteText(); }
  void UndoText() override { TTextAreaEditor::UndoText(); }
  void RedoText() override { TTextAreaEditor::RedoText(); }
  void SelectAllText() override { TTextAreaEditor::SelectAllText(); }
  void DeleteText() override { TTextAreaEditor::DeleteText(); }
  void SelectWord() override { TTextAreaEditor::SelectWord(); }
  void ShowCaret() override { TTextAreaEditor::ShowCaret(); }
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override {
    EditorKeyDown(CharCode, RepeatCount, ShiftState);
  }
  void OnKeyPress(quint16 CharCode, qint32 RepeatCount) override { EditorKeyPress(CharCode, RepeatCount); }
  // Losing the focus: no longer pressed, and the selection goes.
  void OnExit() override;

  // Sent when enabled and named, by the wrap mode.
  bool IsSuccessful(qint32 aButtonID) const override;
  void GetFormDataSet(TFormDataSetList& aFormDataSetList) override;

  // The box (uTEXTAREA_ElementBox.cpp).
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  void SetComputedDisplayProperties(quint8 aDisplay) override;
  // The placement, then the text wrapped to the box.
  void SetNodeCoords() override;
  void Draw() override;
  void DrawTextArea();
  // Lines of the view; at least 1.
  qint32 GetRowsPerPage() const override;
  // The device rectangle of shown line n, its text and its first position; false
  // (empty) without the line.
  bool GetTextLineRect(qint32 n, TRect& aRect, QString& aText, qint32& aStart);
  // The widest shown line, reference units.
  float GetMaxLineWidth(TTextBitmap aBitmap);

  // The mouse (uTEXTAREA_ElementBox.cpp).
  void SetTextSelectionStart(const TPoint& aMouseDownPt) override;
  void SetTextSelectionEnd(const TPoint& aMouseUpPt) override;
  bool OnHeldBtn(const TPoint& aViewportPt) override;
  void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) override;

  QString GetAttrib_DATASRC() const;
  QString GetAttrib_DATAFLD() const;
  // 1 plaintext (also when absent), 2 html, 0 anything else.
  quint8 GetAttrib_DATAFORMATAS() const;
  QString GetAttrib_ACCESSKEY() const;

 protected:
  // The initial text (once per load) and the size from rows and columns.
  void ReadExtraAttributesSubtree() override;
  void ResetControlsSubtree() override;
  void GetSelectionSubtree(QString& aRsltSelText) override;

  // The editor's hooks.
  qint32 MeasureTextOrig(const QString& aText, TTextBitmap aBitmap, bool& aOk) override;
  bool GetCharIndexAtOffset(const QString& aText, qint32 aX, qint32& aIndex) override;
  qint32 ContentsWidth() const override;
  void UpdateTextScrollBars(TTextBitmap aBitmap, bool aKeepBars) override;
  void ScrollCaretIntoView() override;
  void RequestRedraw() override { RedrawControl(); }
  void SetHasSelectedNodes(bool aValue) override;
  void ResetCaretTimer() override;
  void SetClipboardText(const QString& aText) override;
  bool GetClipboardText(QString& aText) override;

 private:
  // The position under a point of the content (device pixels) on row aRow.
  qint32 PositionInRow(qint32 aRow, qint32 aX, bool& aFound);
  qint32 RowAt(qint32 aY) const;

  // The initial text has been taken from the content on this load.
  bool FInitialValueRead = false;
};
