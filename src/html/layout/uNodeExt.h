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
#include "html/layout/uBlockMetrics.h"

class TPrevNodeSet;
class TStackingContextNodeList;
class TTextInfo;


// The line id of a node that is not placed on a line.
constexpr qint32 kNoLineID = -2;

// A node's style, made at its first use rather than with the node. A parse makes a
// node for every tag and text run but reads no style, and a style is most of a
// node's memory; rule selection makes them all, from the document's arena
// (TDocument::MakeStyles). A style made late starts as one made with its node, so
// every reader, a const one too, just makes it.
class TNodeStyle {
 public:
  TStyle* operator->() const { return get(); }
  TStyle& operator*() const { return *get(); }
  TStyle* get() const { return FStyle != nullptr ? FStyle.get() : Make(); }
  // A node always has its style, made or still to be made.
  friend bool operator==(const TNodeStyle&, std::nullptr_t) { return false; }

 private:
  TStyle* Make() const;

  mutable std::unique_ptr<TStyle> FStyle;
};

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

// What the document looks a node up by (the node selected in the DOM inspector).
struct TSearchNodeExtParams {
  qint32 InternalID = -1;
  qint32 LineID = kNoLineID;
  float Left = 0.0f;
};

// The page being cut when printing, device pixels.
struct TSearchPageBreakParams {
  qint32 PageTop = 0;
  qint32 PageBottom = 0;
  qint32 PageBreak = 0;
};

// A text selection dragged from StartPt to EndPt in the sub-document RootID.
struct TSetSelectionParams {
  TPoint StartPt;
  TPoint EndPt;
  qint32 RootID = 0;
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
  static constexpr TNodeKind kKind = NK_LAYOUT;

  TNodeExt(TNode* aOwnerDocument, const QString& aQualifiedName);
  ~TNodeExt() override;

  bool HasStatus(quint32 aFlags) const { return (Status & aFlags) != 0; }
  void SetStatus(quint32 aFlags, bool aValue) { Status = aValue ? Status | aFlags : Status & ~aFlags; }

  // Before the node's style is calculated: takes the line-box minimums from the
  // parent (from its coordinate context when the parent is an inline-block) and lets
  // the parent hand down its context (SetParents).
  void CopyNodeInfo();

  // The DOM inspector's texts and counts (uNodeExtInspector.cpp): the node's line
  // with its box, the layout rows after the node's own, and the attributes.
  QString DOMInspectorString() const override;
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;
  // The attributes in map order, an attribute of no known kind marked " (unknown!)".
  void GetAttributesAsText(QStringList& NamesSL, QStringList& ValuesSL) const;
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;
  // The labels of the status members that are set, in the inspector's order.
  QStringList StatusLabels() const;

  // Resets.
  void ResetConfig() override;
  // For the second pass of a double-pass box; keeps left, and the size of origins,
  // table parts and replaced nodes.
  virtual void Initialize2ndPass();
  // For a new layout after the view changed its size.
  virtual void InitializeFormResize();

  // The node's computed and used values and the marks the layout reads (elements,
  // text nodes and entity references; nothing in a plain layout node).
  virtual void CalculateStyles() { SetClippedByParent(); }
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
  // A frame view of a frame set: its cell's width and height into aWidth and
  // aHeight (true); any other node leaves them (false).
  virtual bool GetFrameViewSize(TDoubleTypeStyle& aWidth, TDoubleTypeStyle& aHeight) {
    Q_UNUSED(aWidth);
    Q_UNUSED(aHeight);
    return false;
  }
  virtual void Draw() {}
  virtual bool IsFirstLine() const { return false; }
  // Whether the layout, painting and tree walks enter the children.
  virtual bool HandledChildren() const { return true; }
  virtual bool UpdateTextDecorationColor() const { return false; }
  // Whether an ancestor clips the node; changes nothing here.
  virtual bool SetClippedChildren() { return HasStatus(ISCLIPPED); }
  // Records the specified display in the style's bits 0 to 13 (block, list item,
  // table parts, inline-block, table, inline table; inline for any other code);
  // display none ignores the node (FSp_Ignore, no bit).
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

  // Line boxes (uNodeLineBox.cpp); reference units.
  // The line-box metrics from the node's font (found or measured in the document's
  // font list), its line-height and, in strict documents or inside list items, the
  // minimum strut of its block.
  virtual void GetTextNodeMetrics();
  // The line-box metrics from TextInfo, then line-height and the strut (the steps of
  // GetTextNodeMetrics after the font is known).
  void ApplyTextInfoMetrics();
  // Corrects the line box by aNode's used line-height: the leading is split between
  // ascent and descent, and each half between the external leading and the font.
  void ApplyLineHeight(const TNodeExt& aNode);
  // BaseLineOffset, the distance from the top to the baseline, from vertical-align.
  virtual void ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet);
  // Room an atomic inline box keeps on its line beyond its margin box, above its top
  // and below its bottom; none for most boxes.
  struct TLineOverhang {
    float Above = 0.0f;
    float Below = 0.0f;
  };
  virtual TLineOverhang GetLineOverhang() const { return {}; }
  // The raise (positive up) of the node's sub and super alignment, its own and its
  // ancestors'; with OrigNode, that of OrigNode relative to this node.
  float AddedBaselineOffset_refr(const TNodeExt* OrigNode = nullptr) const;
  // The same in device pixels.
  float AddedBaselineOffset_orig(const TNodeExt* OrigNode = nullptr) const;
  // Gives NewNode this node's line baseline as NewNode sees it.
  void GetRealBaseline(TNodeExt& NewNode) const;
  // The line a sub or super aligned node really occupies.
  virtual float RealLineBottom() const;
  virtual float RealLineTopOffset() const;
  // Tops and bottoms as the line and block layout see them: the last row of the box
  // (an inline box without its bottom margin, border and padding).
  virtual float GetBottom() const;
  virtual float GetNodeTop(bool ParentTopCollapses) const;
  virtual float GetNodeTopFloat() const;
  virtual float GetNodeBottom(bool ParentBottomCollapses) const;
  virtual float GetNodeBottomFloat() const;
  // Lays out this node and its following siblings in normal flow with the cursor.
  void HandleNode(TPrevNodeSet& PrevNodeSet);
  // Moves this node and its following siblings by X and Y, with their children
  // unless a node is a coordinate-system origin.
  void UpdateTopLeft(float X, float Y);
  // Widens aParams.TempRect by this node, its children as their sizes allow, and
  // its following siblings (absolutely positioned and floating boxes left out).
  void GetBlockNodeMetrics(TBlockNodeMetricsParams& aParams) const;
  // The same with floats taking part and their own top and bottom rules.
  void GetFloatingNodeMetrics(TFloatingNodeMetricsParams& aParams) const;
  // The extent of a shrink-to-fit box's or a scrolling box's content: floats count,
  // a nested coordinate system widens it but never heightens it.
  void GetBlockMetrics(TBlockMetricsParams& aParams) const;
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
  // The nearest control element (IsControlNode).
  TNode* ParentControlNode() const;
  // The nearest layout node that can scroll.
  TNodeExt* ParentScrollingNode() const;
  // OPTION; stops at a SELECT.
  TNode* ParentOptionNode() const;
  // FIELDSET; a coordinate-system origin is still tested, then ends the search.
  TNode* ParentFieldSetNode() const;
  // DIR, MENU, OL or UL.
  TNode* ParentListMainNode() const;
  // The nearest list item by its computed display; a coordinate-system origin that
  // is no list item ends the search.
  TNodeExt* ParentListItemNode() const;
  // The nearest box whose top does not collapse with its content: a block, table
  // part, inline-block or absolutely positioned box without TopCollapses.
  TNodeExt* ParentNonCollapsingTop() const;
  // Whether the children's white space collapses, from this node's specified
  // white-space (inherited when unset): normal, nowrap and pre-line collapse; pre,
  // pre-wrap and other codes keep; unset keeps aCollapseWhiteSpace.
  bool ChildrenCollapseWhiteSpace(bool aCollapseWhiteSpace) const;
  // The nearest sub or super aligned ancestor; a block or a coordinate-system
  // origin ends the search first.
  TNodeExt* ParentSUBSUPNode() const;
  // The box positioned boxes are placed in: the HTML element for a fixed node;
  // otherwise the nearest positioned ancestor or the HTML element, whichever comes
  // first; nullptr when there is none.
  TNodeExt* PositionedRootNode() const;
  // Some layout ancestor is numbered aParentID.
  bool HasParentID(qint32 aParentID) const;
  // The nearest ancestor shared with the node numbered PrevInternalID, reached
  // through top-collapsing boxes alone (no origin among them); nullptr otherwise.
  TNodeExt* GetCommonParent(qint32 PrevInternalID) const;
  // Whether the node's double-pass root is in its first (second) pass; a table cell
  // or caption answers for its table's root. False outside a double-pass root.
  bool ParentIsFirstPass() const { return ParentPassIs(FIRST_PASS); }
  bool ParentIsSecondPass() const { return ParentPassIs(SECOND_PASS); }

  // Inline placement (uNodeExtInline.cpp); reference units in the root's coordinates,
  // the pen is the cursor's x and Enclosure the room of the line.
  // Selects the node's font into the measuring surface when its record of what it
  // holds differs; false without font metrics or when the selection fails.
  bool ChangeCanvasFont() const;
  // The same on another surface (the document's drawing surface).
  bool ChangeCanvasFont(class TTempBitmap& aBitmap) const;
  // The width of aText in the node's font, reference units; 0 for an empty text (the
  // surface is not touched) and when the measuring fails.
  float MeasureTextWidth(const QString& aText) const;
  // The node's text-transform on aSrcString: uppercase and lowercase change only the
  // ASCII letters; capitalize maps one UTF-16 unit after a space or at the start.
  void ApplyTextTransform(QString& aSrcString) const;
  // The node joins a centred (right-aligned) line: the first node starts where the
  // line's extent is centred (right-aligned), a later one shifts the line's nodes
  // left by half (all) of its extent.
  void CenterOnLine(float aOffset, TPrevNodeSet& aPrevNodeSet, bool aFirst);
  void RightAlignOnLine(float aOffset, TPrevNodeSet& aPrevNodeSet, bool aFirst);
  // Gives a text that trimmed its trailing space the space back (aTextNode nullptr:
  // the previous text on this line, with its own space width) and moves what
  // follows it on the line up to this node; answers the width given back.
  float RestoreTrailingSpace(TNodeExt* aTextNode, float aSpaceWidth);
  // The room left on the line for this node, before its right-hand inline edges.
  float GetLineFreeSpace(const TNode* aParentNode, const TPrevNodeSet& aPrevNodeSet, float aOffset,
                         bool aFirst) const;
  // The width of the content that must stay on this node's line (up to the next
  // break opportunity); true when a break opportunity ends it.
  bool GetNoBreakRunWidth(float& aWidth) const;
  // The top of the node's line after the previous content with its margins
  // collapsed, and below the previous float; records what the node sits below.
  float CalculateCollapsedTop(TPrevNodeSet& aPrevNodeSet);
  // The floats beside the band from aTop to aBottom (uNodeExtFloatMargins.cpp):
  // Enclosure narrows beside the floats laid out before this node, the margin nodes
  // are the floats reaching furthest into the room, and the bottoms where each side
  // frees the band (the lowest bottom + 1 on a side the node clears); unset and
  // nullptr without floats.
  void GetMargins(float aTop, float aBottom, float& left_bottom, float& right_bottom, TNodeExt*& LeftMarginNode,
                  TNodeExt*& RightMarginNode);
  // The same for the rows the node takes when placed at aTop.
  void GetMarginsFromTop(float aTop, TNodeExt*& LeftMarginNode, TNodeExt*& RightMarginNode, float& left_bottom,
                         float& right_bottom);
  // The left (right) margin, border and padding of the inline boxes that open
  // (close) at this node.
  float OpeningInlineEdges() const;
  float ClosingInlineEdges() const;

  // The line-sibling walks over the placement links; display none nodes are passed
  // over.
  TNodeExt* NextInLineSibling() const;
  TNodeExt* PrevInLineSibling() const;
  // Takes the node out of the placement links, its neighbours joined around it.
  void LeaveInLinePosChain();
  // The previous in-line sibling before any WBR nodes, when it is on this node's
  // line; nullptr otherwise.
  TNodeExt* PrevInLineSpaceSibling() const;
  // The last node of this node's line reached through NextInLineSibling whose number
  // is at most LastInternalID; this node when the first step fails.
  TNodeExt* GetLastInlineSiblingLineID(qint32 LastInternalID);
  // The text of the handled children, recursively, in child order.
  QString GetTextFromChildren() const;
  // The same with the comments, whether handled or not.
  QString GetTextAndCommentsFromChildren() const;

  // This node's own layout step; a plain layout node has none (text places itself
  // with the line layout).
  virtual void HandleNodeStep(TPrevNodeSet& PrevNodeSet) { Q_UNUSED(PrevNodeSet); }

  // The final rectangles in device pixels of the view port (inclusive edges), from
  // FinalCoords and the actual values: the padding box and the content box. The
  // content box in reference units from the layout position and the used values.
  TRect GetFinalPaddingRect() const;
  TRect GetFinalInnerRect() const;
  TLayoutRectF GetUsedInnerRect() const;

  // Final coordinates (uNodeExtFinalCoords.cpp): the layout position made device
  // pixels of the view port, scroll offsets and relative offsets applied, then the
  // actual values of the style. The walks run on this node and its following
  // siblings.
  virtual void SetNodeCoords();
  void SetFinalCoords();
  void SetFinalCoords_Absolute();
  void SetFinalCoords_Fixed();
  // FinalCoords' corner plus the position of the document's own view port.
  virtual TPoint GetFinalClientCoords() const;
  // More final rectangles (inclusive edges): the margin box, the border box, and the
  // border box grown by 3 pixels on every side (what a redraw of the node covers).
  TRect GetFinalMarginRect() const;
  TRect GetFinalBorderRect() const;
  TRect GetClippingRect() const;

  // Clipping and hit tests (uNodeExtClipping.cpp). The rectangle a coordinate
  // system's content is cut to; none on a plain layout node.
  virtual TRect GetChildrenClipRect() const { return {}; }
  // How the node itself is clipped: by its root's children clip when ISCLIPPED, by
  // the document's clip when it uses one; aIsClipped false with an empty rectangle
  // otherwise.
  void GetClippingSettings(bool& aIsClipped, TRect& aClipRect) const;
  // The same for content painted inside the node.
  void GetChildrenClippingSettings(bool& aIsClipped, TRect& aClipRect) const;
  // The point lies in the border box, edges included, and inside the root's clip
  // when the node is clipped.
  bool PointInsideNode(const TPoint& aViewportPt) const;
  virtual bool InsideContentRect(const TPoint& aViewportPt) const;

  // Stacking (uNodeExtStacking.cpp): sorts this node, its descendants and its
  // following siblings into the lists of the context aStackingContext.
  void StackAllNodes(TStackingContextNodeList& aStackingContext);

  // Node drawing (uNodeExtDrawing.cpp); rectangles in device pixels, inclusive.
  // Writes aText in the node's font with its cell's top left at aRect's; false,
  // nothing drawn, when clipped and aRect misses the clip (edges count as a hit).
  virtual bool DrawTextString(const QString& aText, const TRect& aRect, bool aClipped, const TRect& aClipRect);
  // The outline, outside aBorderRect by its actual width.
  virtual void DrawOutline(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped);
  // A red dotted frame 3 pixels wide just outside aRect.
  void DrawHighlightFrame(const TRect& aRect, const TRect& aClipRect, bool aClipped);
  // The DOM inspector's mark: the frame, then the border box inverted (not when
  // empty).
  virtual void DrawNodeHighlight();
  virtual void DrawSelected() { DrawNodeHighlight(); }
  // Asks the document to redraw the node; nothing while printing.
  void Repaint();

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
  TNodeStyle Style;
  quint32 Status = RECALCULATE | SINGLE_PASS;

 protected:
  // The walks' steps with their guards (uNodeExtWalks.cpp).
  void HandlePositionedNodeSubtree() override;
  void SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) override;
  void ReprocessChildrenSubtree() override;
  void ResetSelectionSubtree(qint32 aDocID) override;
  void ResetSubDocSelectionSubtree() override;
  void SetSelectionSubtree(const TSetSelectionParams& TempParams) override;
  void GetSelectionSubtree(QString& aRsltSelText) override;
  void SetImgResourcesProcessedSubtree() override;
  void SetAllClippingRectSubtree() override;
  void PrintAllSubDocumentsSubtree() override;
  void ResetPrintAllSubDocumentsSubtree() override;
  void SendSubDocChangedSizeSubtree() override;
  void GetAllTextSubtree(QString& aRsltText) override;
  void GetAllTextExtSubtree(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList) override;
  void CollectFormDataSetSubtree(TFormDataSetList& aFormDataSetList, qint32 aButtonID) override;
  void UncheckRadioButtonsSubtree(const QString& aName, qint32 aID) override;
  void UnFocusControlSubtree(qint32 aID) override;
  void ResetControlsSubtree() override;
  void CountTableElementsSubtree() override;
  void SetEstimatedMinWidthsSubtree() override;
  void ReadExtraAttributesSubtree() override;
  void UnClickSubtree() override;
  void UnHotNodesSubtree(qint32 aID) override;
  void UnSelectNodesSubtree() override;
  void GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) override;
  void SetFrameIndexSubtree() override;
  TNode* CreateMissingTableElementsSubtree() override;
  void SetInternalIDSubtree(qint32& NodeID) override;
  // The parent's pass; the children are the elements' to enter.
  void CalculateNodeBoxSubtree(bool Recalc) override;
  // HASDOUBLEPASSPARENT from the parent; the children are the elements' to enter.
  void SetIgnoredSpacesCollapseThroughSubtree() override;
  // Marks the parent HASCHILDREN and hands the children their white-space flag.
  void SetAllIgnoredSpacesSubtree(bool aCollapseWhiteSpace) override;
  TNode* SearchNodeExtSubtree(const TSearchNodeExtParams& TempParams) override;
  TNode* SearchSelectNodeSubtree(qint32 aInternalID) override;
  TNode* SearchSubDocumentSubtree(qint32 aDocID) override;
  TNode* SearchSubDocumentNodeSubtree(qint32 aDocID) override;
  TNode* SearchSubDocumentTargetSubtree(const QString& aTarget) override;
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;
  bool SearchPageBreakSubtree(TSearchPageBreakParams& TempParams) override;
  bool SearchFixedPageBreakSubtree(TSearchPageBreakParams& TempParams) override;

  // The guards of the walks: G1 rendered and handling its children, G2 rendered,
  // G3 handling its children, G5 a handled node that is rendered.
  bool WalkGuardRenderedHandled() const { return !Style->FSp_Ignore && HandledChildren(); }
  bool WalkGuardRendered() const { return !Style->FSp_Ignore; }
  bool WalkGuardHandled() const { return HandledChildren(); }
  bool WalkGuardHandledRendered() const { return IsHandledNode() && !Style->FSp_Ignore; }

  void ResetConfig_SelectRulesReRunSubtree() override;
  // The children, unless the node is not rendered (FSp_Ignore).
  void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) override;
  void GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) override;
  void SetDefaultValues2ndPassSubtree(bool ResetValues) override;
  void SetDefaultValuesFormResizeSubtree(bool ResetValues) override;
  void ResetConfig_EstimatedMinWidthReRunSubtree() override;
 private:
  bool ParentPassIs(quint32 aPass) const;

 protected:
  // The steps of the final-coordinate and stacking walks for this node alone.
  virtual void SetFinalCoordsStep();
  virtual void SetFinalCoords_AbsoluteStep();
  virtual void SetFinalCoords_FixedStep();
  virtual void StackAllNodesStep(TStackingContextNodeList& aStackingContext);
};

// The line cursor a formatting root carries through its children while it places
// them: the pen, the line id, the nodes of the current and the last line, and the
// floats and clearances in force. All nodes are weak references into the tree.
class TPrevNodeSet {
 public:

  // Line 0, pen at 0, no nodes, first line and first position.
  void Initialize();
  // Closes the current line: its lowest node becomes the node the next block goes
  // below, its float the float the next line flows around. The caller sets the pen
  // and starts the next line with IncLineID.
  void AddNewLine();
  void IncLineID(qint32 NextLineID);
  // Every field of SourcePNS but the pen.
  void CopyFrom(const TPrevNodeSet& SourcePNS);
  // Keeps PrevSameLineIDMaxBottom on the lowest node of the highest line seen.
  void SetPrevSameLineID(TNodeExt* TempNode);
  // The first in-flow node of the line (positioned and ANCHOREDTOP nodes never).
  void SetFirstSameLineID(TNodeExt* TempNode);
  // Records a node placed on the current line.
  void SetPrevFirstSameLineID(TNodeExt* TempNode);

  float x = 0.0f;
  qint32 LineID = 0;
  TNodeExt* PrevInLine = nullptr;
  TNodeExt* PrevBlock = nullptr;
  TNodeExt* PrevSameLineID = nullptr;
  TNodeExt* PrevSameLineIDMaxBottom = nullptr;
  TNodeExt* FirstSameLineID = nullptr;
  TNodeExt* PrevFloat = nullptr;
  TNodeExt* SameLineFloat = nullptr;
  TNodeExt* ClearedNode = nullptr;
  TNodeExt* ParentClearedNode = nullptr;
  bool ClearedByBR = false;
  bool FirstLine = true;
  bool FirstInlinePos = true;
  bool HasPreviousNBSP = false;
  bool ForcedClearAll = false;
};
