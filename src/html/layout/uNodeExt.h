#pragma once
// The layout node: the base of every node that takes part in layout and painting
// (elements, text, comments, entity references). To the tree node it adds the box in
// reference units, the line-box metrics and the line it sits on, the links to its
// formatting context, its final device coordinates, its style and font metrics, and
// the status flags through which the layout passes talk to each other.
//
// Units: reference units are CSS pixels at the reference resolution; device units
// are reference units times the document's pixel ratio. A length of kUnsetLength
// is unset.
#include <QPoint>
#include <QSizeF>
#include <QtGlobal>
#include <memory>

#include "foundation/uMessageWords.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"
#include "html/dom/uNode.h"

class TTextInfo;

// The line id of a node that is not placed on a line.
constexpr qint32 kNoLineID = -2;

// A node's final position in device pixels, rounded and unrounded; left and top are
// the margin-box corner.
struct TFinalCoords {
  qint32 top = 0;
  qint32 left = 0;
  qint32 baseline = 0;
  float top_double = 0.0f;
  float left_double = 0.0f;
  float baseline_double = 0.0f;
};

// A rectangle of the layout in reference units.
struct TEnclosureRecord {
  float top = 0.0f;
  float height = 0.0f;
  float left = 0.0f;
  float width = 0.0f;
};

class TNodeExt : public TNode {
 public:
  // Status flags, by the names the DOM inspector prints.
  enum : quint32 {
    HASFLOATINGCHILDREN = 1u << 0,
    HASCOLLAPSEDCHILDREN = 1u << 1,
    HASABSOLUTECHILDREN = 1u << 2,
    HASFIXEDDESCENDANTS = 1u << 3,
    HASABSOLUTEDESCENDANTS = 1u << 4,
    HASRELATIVEDESCENDANTS = 1u << 5,
    HASFLOATINGDESCENDANTS = 1u << 6,
    HASCLEAREDCHILDREN = 1u << 7,
    CALCULATEDSIZE = 1u << 8,
    PROCESSED = 1u << 9,
    ANCHOREDTOP = 1u << 10,
    FIRSTNODEFOUND = 1u << 11,
    ISFIRSTBLOCKNODE = 1u << 12,
    CLEAREDCOLLAPSEDTHROUGH = 1u << 13,
    // A link; the one flag that survives ResetConfig.
    INTERNAL_ANYLINK = 1u << 14,
    HASFIXEDWIDTHPARENT = 1u << 15,
    HASCHILDREN = 1u << 16,
    RECALCULATE = 1u << 17,
    RECALCULATEFINALCOORDS = 1u << 18,
    REPROCESSCHILDREN = 1u << 19,
    DOUBLEPASS = 1u << 20,
    SINGLE_PASS = 1u << 21,
    FIRST_PASS = 1u << 22,
    SECOND_PASS = 1u << 23,
    CLEARED = 1u << 24,
    CLEAREDOFFSET = 1u << 25,
    ADDNEWLINE = 1u << 26,
    ISCLIPPED = 1u << 27,
    ADDINDENT = 1u << 28,
    HASLISTITEMPARENT = 1u << 29,
    HASDOUBLEPASSPARENT = 1u << 30,
    HASSUBSUPPARENT = 1u << 31,
  };

  // Every field at its initial value: unset baselines and line-box minimums, no line,
  // no number, RECALCULATE and SINGLE_PASS; then the node's own style.
  TNodeExt(TNode* aOwnerDocument, const QString& aQualifiedName);
  ~TNodeExt() override;

  bool HasStatus(quint32 aFlags) const { return (Status & aFlags) != 0; }
  void SetStatus(quint32 aFlags, bool aValue) { Status = aValue ? Status | aFlags : Status & ~aFlags; }

  // Before the node's style is calculated: takes the line-box minimums from the
  // parent (from its coordinate context when the parent is an inline-block) and lets
  // the parent hand down its context (SetParents).
  void CopyNodeInfo();

  // Resets.
  void ResetConfig() override;
  // For the second pass of a double-pass box; keeps left, and the size of origins,
  // table parts and replaced nodes.
  virtual void Initialize2ndPass();
  // For a new layout after the view changed its size.
  virtual void InitializeFormResize();

  // The node's computed and used values and the marks the layout reads (elements,
  // text nodes and entity references; nothing in a plain layout node).
  virtual void CalculateStyles() {}
  // ISCLIPPED by the parent: set when the parent clips (style bit 29), is clipped
  // itself, is a BUTTON, or is positioned absolutely or fixed with an overflow other
  // than visible. A node without a parent is not clipped.
  void SetClippedByParent();

  // Hands this node's context to DestNode, one of the children being prepared for
  // layout: block and root, the list-item and sub/super flags, the marquee flag.
  virtual void SetParents(TNodeExt* DestNode);

  // Capabilities and states; the defaults of a plain layout node.
  virtual bool GetIsControlNode() const { return false; }
  virtual bool GetDisabled() const { return false; }
  virtual bool GetCanScrollVert() const { return false; }
  virtual bool GetCanScrollHorz() const { return false; }
  virtual bool GetCanScroll() const { return false; }
  virtual bool GetCanScrollBoth() const { return false; }
  virtual bool GetHasScrollBarInfo() const { return false; }
  // The font's line height and average character width; 0 without font metrics.
  virtual float GetTextLineHeight() const;
  virtual float GetTextAvgCharWidth() const;
  // The owner document's scroll-bar size in reference units; empty without one.
  virtual QSizeF GetScrollBarSize() const;
  virtual bool GetHot() const { return false; }
  virtual void SetHot(bool aValue) { Q_UNUSED(aValue); }
  virtual float GetScrollVertPos() const { return 0.0f; }
  virtual float GetScrollHorzPos() const { return 0.0f; }
  // The owner document's wheel settings; 3 without a document.
  virtual quint32 GetVertWheelLines() const;
  virtual quint32 GetHorzWheelChars() const;
  virtual quint8 GetScrolling() const { return 1; }
  virtual qint32 GetSubDocMouseStatus() const { return 0; }
  virtual void SetSubDocMouseStatus(qint32 aValue) { Q_UNUSED(aValue); }
  virtual qint32 GetSubDocID() const { return -1; }

  virtual bool IsReplacedNode() const { return false; }
  virtual void Draw() {}
  virtual bool IsFirstLine() const { return false; }
  // Whether the layout, painting and tree walks enter the children.
  virtual bool HandledChildren() const { return true; }
  virtual bool UpdateTextDecorationColor() const { return false; }
  // Whether an ancestor clips the node; changes nothing here.
  virtual bool SetClippedChildren() { return HasStatus(ISCLIPPED); }
  // Records the specified display in the style's bits 0 to 13: display none ignores
  // the node (FSp_Ignore, no bit); any other display makes it inline-level alone.
  virtual void SetSpecifiedDisplayProperties(quint8 aDisplay);
  // Classifies the computed display: bits 16 to 27 of the style and its FCo_ flags
  // (uComputedValues.cpp); elements and text nodes share the one table.
  virtual void SetComputedDisplayProperties(quint8 aDisplay);
  // The coordinate-system origin the node is laid out in when that is a table (a
  // table cell or caption); nullptr otherwise. Valid once the node's context was
  // handed down (CopyNodeInfo).
  TNodeExt* ParentTableNode() const;
  TNodeExt* ParentCellNode() const;
  // The first and the last child that is an element; nullptr when there is none.
  TNode* FirstElementNode() const;
  TNode* LastElementNode() const;
  // The vertical-align code of a node that specifies none: baseline.
  virtual qint32 DefaultVerticalAlign() const { return kVerticalAlignBaseline; }
  virtual float GetLineBoxAscentOffset() const { return 0.0f; }
  virtual bool SaveImage() { return false; }
  virtual bool SaveBackgroundImage() { return false; }

  // Ancestor shortcuts. Each climbs from the node's parent and answers the nearest
  // ancestor of its kind, or nullptr; where a stop is named, an ancestor that meets
  // the stop without matching first ends the search with nullptr.
  // P; stops at an inline-block element.
  TNode* ParentParagraphNode() const;
  TNode* ParentLegendNode() const;
  TNode* ParentANode() const;
  // LI; stops at a generic block element.
  TNode* ParentLINode() const;
  // DD or DT; stops at a generic block element.
  TNode* ParentDefItemNode() const;
  TNode* ParentSelectNode() const;
  // SELECT or OPTGROUP.
  TNode* ParentSelectOptGrpNode() const;
  // TR; stops at a TABLE.
  TNode* ParentRowNode() const;
  // TBODY, TFOOT or THEAD; stops at a TABLE.
  TNode* ParentSectionNode() const;
  // COLGROUP; stops at a TABLE.
  TNode* ParentColGroupNode() const;
  TNode* ParentTABLE() const;
  TNode* ParentHTMLNode() const;
  TNode* ParentFormNode() const;

  // Scroll bars and input: no effect on a plain layout node.
  virtual bool InsideScrollBarSizeGripRect(const TPoint& aViewportPt) const;
  virtual bool InsideScrollBarVertRect(const TPoint& aViewportPt) const;
  virtual bool InsideScrollBarHorizRect(const TPoint& aViewportPt) const;
  virtual bool InsideScrollBarVertThumbRect(const TPoint& aViewportPt) const;
  virtual bool InsideScrollBarHorizThumbRect(const TPoint& aViewportPt) const;
  virtual void SetScrollVertPosition(qint32 y) { Q_UNUSED(y); }
  virtual void SetScrollHorzPosition(qint32 x) { Q_UNUSED(x); }
  virtual void SetScrollVertThumbOffset(qint32 aValue) { Q_UNUSED(aValue); }
  virtual void SetScrollHorzThumbOffset(qint32 aValue) { Q_UNUSED(aValue); }
  virtual void ScrollVert(qint32 aDelta) { Q_UNUSED(aDelta); }
  virtual void ScrollHoriz(qint32 aDelta) { Q_UNUSED(aDelta); }
  virtual void OnLeftMouseButtonDown(TShiftState ShiftState, const TPoint& aViewportPt);
  virtual void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt);
  virtual void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState);
  virtual void OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState);
  virtual void OnKeyPress(quint16 CharCode, qint32 RepeatCount);
  virtual void OnHover() {}
  virtual void OnUnHover() {}
  virtual bool OnHeldBtn(const TPoint& aViewportPt);
  // Sub-documents: no effect on a node that hosts none.
  virtual void ReloadSubDocument(qint32 aDocID) { Q_UNUSED(aDocID); }
  virtual void PendingLinkAction(qint32 aDocID, qint32 aLinkActionID);
  virtual void SendEWSubDocMessage(quint32 aMsg, quintptr aWParam, qintptr aLParam);

  // The block container whose line boxes hold this node.
  TNodeExt* FParentBlockNode = nullptr;
  // The coordinate-system origin in which left and top are measured.
  TNodeExt* FRootNode = nullptr;
  // The node this node's top was pushed below.
  TNodeExt* FTopNode = nullptr;
  TNodeExt* FNextInLinePosSibling = nullptr;
  TNodeExt* FPrevInLinePosSibling = nullptr;
  float left = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float baseline = kUnsetLength;
  float BaseLineOffset = kUnsetLength;
  float ParentLeftWidth = 0.0f;
  float ParentRightWidth = 0.0f;
  float LineBoxHeight = 0.0f;
  float LineBoxAscent = 0.0f;
  float LineBoxDescent = 0.0f;
  float LineBoxUpperExtLeading = 0.0f;
  float LineBoxLowerExtLeading = 0.0f;
  float LineBoxMinAscent = kUnsetLength;
  float LineBoxMinDescent = kUnsetLength;
  float LineBoxMinUpperExtLeading = kUnsetLength;
  float LineBoxMinLowerExtLeading = kUnsetLength;
  float HalfLeading = 0.0f;
  // The node's number in document order; -1 until the tree is numbered.
  qint32 InternalID = -1;
  qint32 lineID = kNoLineID;
  TFinalCoords FinalCoords;
  TEnclosureRecord Enclosure;
  // Shared through the document's font list; not owned.
  TTextInfo* TextInfo = nullptr;
  // Owned; present from construction on.
  std::unique_ptr<TStyle> Style;
  quint32 Status = RECALCULATE | SINGLE_PASS;

 protected:
  void ResetConfig_SelectRulesReRunSubtree() override;
  // The children, unless the node is not rendered (FSp_Ignore).
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
  void GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) override;
  void SetDefaultValues2ndPassSubtree(bool ResetValues) override;
  void SetDefaultValuesFormResizeSubtree(bool ResetValues) override;
  void ResetConfig_EstimatedMinWidthReRunSubtree() override;
};
