#pragma once
// The base of every element that takes focus or can be pressed: links, image-map
// areas, buttons, input fields, list boxes, text areas and embedded objects. It
// holds the name and tab index, the focus and pressed states, the capability
// queries and commands through which the document drives editing, item selection
// and link opening in the focused control, the two hooks of form submission, and
// the box drawing that adds a focus frame. Engine thread only; nothing is locked.
#include <QString>
#include <QtGlobal>

#include "html/document/uDocumentNeighbours.h"
#include "html/layout/uElement.h"

class TFormDataSetList;

// The largest explicit tab index; a larger value is taken as this one.
constexpr qint32 kMaxTabIndex = 32767;

class TControlElement : public TElement, public IPointerNode, public IControlCommands {
 public:
  explicit TControlElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  // The name (trimmed) and the tab index (digits only, fewer than ten of them, up to
  // 32767; anything else 0). Every member calls this from its own reader.
  void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) override;
  // The element's lines, then "Name", "TabIndex" and "Focused" ("True"/"False").
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  const QString& Name() const { return FName; }
  qint32 TabIndex() const { return FTabIndex; }
  bool Clicked() const { return FClicked; }
  bool Disabled() const { return GetDisabled(); }
  // A change redraws the control unless the document is printing.
  void SetClicked(bool aValue);

  bool GetIsControlNode() const override { return true; }
  bool GetFocused() const override { return FFocused; }
  // Gaining the focus takes it from every other control of the document and moves
  // the document's tab position here, then OnEnter; losing it runs OnExit. Setting
  // the current value does nothing.
  void SetFocused(bool aValue) override;

  // A press on an enabled control: OnClick, then the focus.
  void OnLeftMouseButtonDown(TShiftState ShiftState, const TPoint& aViewportPt) override;

  // The capability queries; the base answers false (MustDrawFocus true) and empty.
  virtual bool GetHasSelectedText() const { return false; }
  virtual QString GetSelectedText() const { return {}; }
  virtual bool GetHasUndoText() const { return false; }
  virtual bool GetHasRedoText() const { return false; }
  virtual bool GetCanPasteText() const { return false; }
  virtual bool GetCanCopyText() const { return false; }
  virtual bool GetCanCutText() const { return false; }
  virtual bool GetCanUndoText() const { return false; }
  virtual bool GetCanSelectText() const { return false; }
  virtual bool GetCanSelectWord() const { return false; }
  virtual bool GetCanRedoText() const { return false; }
  virtual bool GetCanSelectItem() const { return false; }
  virtual bool GetTabSelectsAllText() const { return false; }
  virtual bool GetCanOpenLink() const { return false; }
  virtual bool GetMustDrawFocus() const { return true; }
  virtual QString Gethref() const { return {}; }
  virtual QString GetContentType() const { return {}; }

  // Mouse selection inside the control; nothing in the base.
  void SetTextSelectionEnd(const TPoint& aMouseUpPt) override { Q_UNUSED(aMouseUpPt); }
  void SetTextSelectionStart(const TPoint& aMouseDownPt) override { Q_UNUSED(aMouseDownPt); }
  void SelectWord() override {}
  void SetItemSelection(const TPoint& aMouseDownPt, TShiftState ShiftState) override {
    Q_UNUSED(aMouseDownPt);
    Q_UNUSED(ShiftState);
  }

  // Form submission: whether the control sends pairs when the submit control with
  // internal id aButtonID (-1: none) started it, and the pairs it sends.
  virtual bool IsSuccessful(qint32 aButtonID) const {
    Q_UNUSED(aButtonID);
    return false;
  }
  virtual void GetFormDataSet(TFormDataSetList& aFormDataSetList) { Q_UNUSED(aFormDataSetList); }

  // The commands; nothing in the base.
  virtual void OpenLink() {}
  void OpenLinkNewTab(bool BkgTab) override { Q_UNUSED(BkgTab); }
  virtual void CopyText() {}
  void CutText() override {}
  void PasteText() override {}
  void UndoText() override {}
  void RedoText() override {}
  void SelectAllText() override {}
  void DeleteText() override {}
  virtual void ShowCaret() {}
  void SaveLinkAs() override {}
  // Pressed, when enabled.
  virtual void OnClick();
  virtual void OnEnter() {}
  // No longer pressed.
  virtual void OnExit();

  // The character boundary of aText nearest to aX device pixels from its start,
  // measured in the control's font on the document's second scratch bitmap: 0
  // before the first character, the length past the end. False (aPos -1) without
  // the bitmap, a style or text metrics, or when a measurement fails.
  [[nodiscard]] bool GetTextPosAtX(const QString& aText, qint32 aX, qint32& aPos) const;

  // The box drawing of the element, with a one-pixel focus frame inside the
  // padding (border box) or inside each fragment's border (inline box) while the
  // enabled control has the focus.
  void DrawBorderBox() override;
  void DrawBoxFragment(const TRect& aRect, quint32 aEdges) override;
  void DrawInlineBox() override;

  // The pointer side of the engine thread.
  bool InsideContentRect(const TPoint& aViewportPt) const override { return TNodeExt::InsideContentRect(aViewportPt); }
  bool CanSelectText() const override { return GetCanSelectText(); }
  bool CanSelectItem() const override { return GetCanSelectItem(); }
  bool CanSelectWord() const override { return GetCanSelectWord(); }
  bool HasImage() const override { return false; }
  bool HasBackgroundImage() const override { return TElement::HasBackgroundImage(); }

  // The context menu's side of the engine thread.
  bool CanCutText() const override { return GetCanCutText(); }
  bool HasSelectedText() const override { return GetHasSelectedText(); }
  bool CanPasteText() const override { return GetCanPasteText(); }
  bool CanUndoText() const override { return GetCanUndoText(); }
  bool HasUndoText() const override { return GetHasUndoText(); }
  bool CanRedoText() const override { return GetCanRedoText(); }
  bool HasRedoText() const override { return GetHasRedoText(); }
  QString href() const override { return Gethref(); }
  bool CanOpenLink() const override { return GetCanOpenLink(); }

  // The trimmed name attribute.
  QString FName;
  // The position in the tab order, 0 to 32767; 0 means no explicit index.
  qint32 FTabIndex = 0;
  bool FFocused = false;
  // Pressed.
  bool FClicked = false;

 protected:
  // Registers the rendered, enabled control in its document's tab order before its
  // children are styled; a control under an ignored style is never reached.
  void CalculateAllStylesSubtree() override;
  // Every control but aID loses the focus; the walk skips ignored subtrees.
  void UnFocusControlSubtree(qint32 aID) override;
  // Unlike the node's, this walk enters the children whatever their style.
  void UnClickSubtree() override;
  // The control's pairs when it is successful, then its children unless it adds
  // them itself.
  void CollectFormDataSetSubtree(TFormDataSetList& aFormDataSetList, qint32 aButtonID) override;
  // A redraw clipped to the control, unless the document is printing.
  void RedrawControl();
  // The frame one pixel wide on the four sides of aRect, black, clipped like the
  // node: bottom, left, top, right.
  void DrawFocusFrame(const TRect& aRect);
  // The frame applies: enabled and focused.
  bool ShowsFocus() const { return !GetDisabled() && FFocused; }
};
