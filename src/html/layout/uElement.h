#pragma once
// The element node: the base of every element class (one per tag) and of the
// document. To the layout node it adds the attribute map and the id attribute, the
// inline style, the per-element layout objects (table or list info, coordinate
// context, stacking lists, scroll bars, rule selection) and the rectangle its
// children are laid out in.
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "foundation/uFastList.h"
#include "html/dom/uHtmlTagList.h"
#include "html/dom/uHtmlText.h"
#include "html/layout/uNodeExt.h"

class TAttr;
class TCSSRule;
class TCoordOrigInfo;
class TDocument;
class TImageResourceElement;
class TInlineStyle;
class TNodeInfo;
class TScrollBarInfo;
class TSelectedRule;
class TSelectionInfo;
class TStackingContextNodeList;
struct TMinWidthMetrics;
struct TPresentationalHint;

// The score of the declarations of a style attribute: above every selector's.
constexpr qint32 kStyleAttributeScore = 536870911;

// One piece of an inline box on one line: its border rectangle (device pixels,
// inclusive) and which of its edges and its background image it shows (1 left, 2
// top, 4 right, 8 bottom, 16 image).
struct TBoxFragment {
  TRect Rect;
  quint32 Edges = 0;
};

class TElement : public TNodeExt {
 public:
  // An element of the generic class (tag number 102) named aQualifiedName; the
  // element classes pass no name and set their own tag number. The attribute map
  // and the rule-selection state exist from here on.
  static constexpr TNodeKind kKind = NK_ELEMENT;

  explicit TElement(TNode* aOwnerDocument, const QString& aQualifiedName = QString());
  ~TElement() override;

  quint8 TagNumber() const { return FTagNumber; }
  QString tagName() const { return GetnodeName(); }

  // The DOM attribute interface; names compare exactly.
  using TNode::getAttribute;
  // The value of the named attribute; empty when there is none.
  QString getAttribute(QStringView name) const;
  TAttr* getAttributeNode(QStringView name) const;
  // Hands the node to the attribute map, which replaces an attribute of the same
  // number (number 0: of the same name) and appends the new one.
  void setAttributeNode(std::unique_ptr<TAttr> newAttr);
  // The element's id attribute node: one of its own map's nodes, or nullptr. The map
  // owns it; when the map frees it, the element forgets it.
  TAttr* IDAttribNode() const { return FCSS_ID; }
  void SetIDAttribNode(TAttr* aValue) { FCSS_ID = aValue; }

  // Attribute accessors.
  // The value of the id attribute node; empty without one.
  QString GetAttrib_ID() const;
  // The class attribute with its character references decoded.
  QString GetAttrib_CLASS() const;
  // The title attribute, trimmed.
  QString GetAttrib_TITLE() const;
  // The lang attribute, trimmed.
  QString GetAttrib_LANG() const;
  // The code of the dir attribute (ParseDirAttribute, "ltr" when absent): 1 ltr, 2
  // rtl, 0 for anything else.
  quint8 GetAttrib_DIR() const;
  QString CSS_ID() const { return GetAttrib_ID(); }
  QString CSS_Class() const { return GetAttrib_CLASS(); }

  // White space (TAB, LF, FF, CR) becomes spaces, runs of spaces one space, the text
  // is trimmed, then every character reference (named, decimal, hexadecimal) becomes
  // its character. A name the entity table lacks stays as written; a number that is
  // 0, a surrogate or beyond U+10FFFF becomes U+FFFD; one beyond U+FFFF a surrogate
  // pair. Never fails.
  static QString DecodeCharacterReferences(const QString& aValue);
  // The decoded form of an address attribute; empty when it cannot be read.
  static QString DecodeURIAttribute(const QString& aValue);

  // Reads the style attribute into a new inline style; nothing for an empty or blank
  // attribute. The parser calls it once, right after the start tag.
  void ReadInlineStyle();
  // Builds the element's class list from a class attribute value (lower-cased in a
  // loose-mode document): one hashed name per space-separated word, duplicates kept.
  void CreateClassList(const QString& aClass);

  quint8 GetnodeType() const override { return ELEMENT_NODE; }
  bool GetIsHandledNode() const override { return true; }
  void SetParents(TNodeExt* DestNode) override;
  // The element's own table of specified displays: block-level, table parts, list
  // item, inline-block, inline table, or inline (any other code, unset included).
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  // The nearest previous sibling that is an element; nullptr when there is none.
  TElement* PreviousElementNode() const;

  // Reads the element's presentational attributes into user-agent rules of its
  // document and selects those that apply to it (uElementUARules.cpp). Here: the
  // direction rule, for the classes whose row of the member table has it (none for
  // the element of an unlisted tag); a class with rules of its own calls this first.
  // The parser calls it once, after ReadInlineStyle.
  virtual void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList);

  // User-agent rules (uElementUARules.cpp). The document's rule search manager owns
  // every rule; an element keeps only their indexes in its selected rules. Without
  // an owner document nothing is registered and the answers are -1.
  //
  // Appends the record of user-agent rule aUARuleIndex (path [0, index]) to the
  // list, scored -2097152 plus the highest specificity of its chains that match this
  // element (the loose-mode test in a loose document); answers its position.
  qint32 AddSelectedUARule(TFastList<TSelectedRule>& SelectedRulesList, qint32 aUARuleIndex);
  // A new rule for every medium with one chain of one compound: this element's tag.
  // Attribute conditions and pseudo-classes go in through aConditions, which sees the
  // compound before the chain scores it.
  using TUARuleConditions = std::function<void(class TCSSSelector&)>;
  std::unique_ptr<TCSSRule> NewUARule(const TUARuleConditions& aConditions = {}) const;
  // The fixed rule of aRuleType: found by its type, or built once with aBuild (given
  // NewUARule()) and registered; then selected. Answers the rule's index.
  qint32 SelectFixedUARule(TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType,
                           const std::function<void(TCSSRule&)>& aBuild, const TUARuleConditions& aConditions = {});
  // The same without selecting it: rules whose subject is another element or a
  // pseudo-element, which the selection walk finds.
  qint32 RegisterFixedUARule(qint32 aRuleType, const std::function<void(TCSSRule&)>& aBuild,
                             const TUARuleConditions& aConditions = {});
  // An attribute-dependent rule: an equal user-agent rule of the document is taken
  // (aRule is freed), else aRule is registered with rule type 0; then selected.
  qint32 SelectCustomUARule(TFastList<TSelectedRule>& SelectedRulesList, std::unique_ptr<TCSSRule> aRule);
  qint32 RegisterCustomUARule(std::unique_ptr<TCSSRule> aRule);
  // The element's presentational hint (uPresentationalHints.h) of one of its own
  // attributes, appended to the list in the user-agent rule's place: scored as the
  // rule tag[attribute="value"] would be for this element, where the value is the
  // attribute as written (font size and colour: trimmed, and the caller says whether
  // the condition holds, which it does not when spaces stood around the value).
  // Nothing without an owner document.
  void SelectHint(TFastList<TSelectedRule>& SelectedRulesList, const TPresentationalHint& aHint,
                  bool aConditionHolds = true);
  // The user-agent rule a hint of this element stands for, as the inspector shows it:
  // that rule's selector and the hint's declarations.
  std::unique_ptr<TCSSRule> HintRule(const TPresentationalHint& aHint) const;
  // The dir attribute's rule: for "ltr" or "rtl" (any letter case) the custom rule
  // tag[dir="value as written"] { direction: ltr | rtl }; nothing for other values.
  void ReadDirectionRule(TFastList<TSelectedRule>& SelectedRulesList);

  // Rule selection (uElementRuleSelection.cpp).
  // Appends the records of the rules below aSearchNode that match this element, in
  // tree order: at most one per rule and kind (normal, ::before, ::after), scored by
  // the best matching chain (user-agent rules lowered by 2097152). A user-agent rule
  // already among the list's leading user-agent records is passed over, and so are
  // sources not parsed yet and rules of other media.
  void GetSelectedRules(const class TParentRuleSearchNode& aSearchNode, TFastList<TSelectedRule>& SelectedRulesList,
                        bool& HasAfter, bool& HasBefore) const;
  // The records of every rule that matches, for the DOM inspector: one per rule, its
  // first matching chain's score, no lowering and no pseudo-elements; the element's
  // presentational hints after the user-agent rules.
  void GetSelectedRulesInspector(const class TParentRuleSearchNode& aSearchNode,
                                 TFastList<TSelectedRule>& aResultList) const;
  virtual void ReadNodeInfoAttributes() {}
  virtual quint32 GetImageWidth() const { return 0; }
  virtual bool GetFocused() const { return false; }
  virtual void SetFocused(bool aValue) { Q_UNUSED(aValue); }
  virtual QString GetTargetName() const { return {}; }
  virtual void SetImageAspectRatio() {}
  // The parser never makes an empty element the parent of following content.
  virtual bool EmptyNode() const { return false; }
  // The white-space pass does not enter an ignored element.
  virtual bool IgnoreNode() const { return false; }
  // Tables and captions: the used width and height include padding and border.
  virtual bool IsExtendedWidth() const;
  // A block placed in the enclosure its box was calculated in rather than its
  // parent block's children rectangle: replaced boxes, and the classes that say so.
  virtual bool KeepsBlockEnclosure() const { return IsReplacedNode(); }

  // The style stages of the element (uElementStyles.cpp): computed and used values,
  // the table or list information its display needs, its images, its clipping mark
  // and the marks of its ancestors.
  void CalculateStyles() override;
  // Places the element's loaded background image in its used values; false without
  // an image with contents.
  bool UpdateBackgroundImagePosition();
  // For a table cell without a background of its own: the row, row group, column or
  // column group whose background it shows (true); false otherwise, with Node the
  // cell itself when it has a background.
  bool GetCellBackgroundNode(TElement*& Node) const;

  // Layout pass preparation (uElementPasses.cpp).
  // DOUBLEPASS when the box's width waits for its content: a shrink-to-fit float,
  // inline-block or absolutely positioned box, a percentage inside a double-pass
  // root, a clipping box of open width there, a shrink-to-fit origin. Only a box
  // with handled children that are not all display none; never a cell or caption.
  virtual void SetDoublePassStatus();
  void ResetConfig() override;
  void Initialize2ndPass() override;
  void InitializeFormResize() override;

  // The node, its style kinds and its tag (an unknown name and generated boxes have
  // counters of their own), and whether it is laid out again.
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;

  // The element's document; nullptr when it belongs to none.
  TDocument* OwnerDoc() const;

  // Table structure (uTableGrid.cpp, uTableColumnTypes.cpp). The grid of a table
  // element: rows, columns, where each cell starts, the caption and which column
  // element governs each column, into its TTableInfo and its parts' infos.
  void BuildTableGrid();
  // Once the table's styles are known: sizes the column lists, sets the column types
  // from the cells and column elements, HasPercWidths and DOUBLEPASS.
  void InitializeTableColumns();
  // The column element that gives grid column aColIndex a width other than auto (a
  // column of auto width inside a group stands for its group); nullptr for none.
  TElement* GetColumnElementWithWidth(qint32 aColIndex) const;

  // Estimated minimum widths (uElementMinWidths.cpp, uTableMinWidths.cpp): the
  // narrowest width content can take, stored in the coordinate context of every
  // box that starts one (a table's with its edges and spacing, any other box's
  // content alone). The widest unbreakable run over the children; the metrics of
  // an inline element (what came before it may glue its first piece); a box's
  // minimum with its own edges and margins (0 for an empty box); a table's.
  float CalculateBlockMinWidth();
  TMinWidthMetrics GetInlineMinWidth(bool aPrevEndsNBSP, bool aPrevEndsBox);
  float GetBoxMinWidth();
  float GetTableEstimatedMinWidth();
  void SetEstimatedMinWidthsSubtree() override;

  // Table layout passes (uTableEnclosures.cpp, uTableColumnWidths.cpp,
  // uTableMinWidths.cpp, uTableFixedLayout.cpp); this element is the table unless
  // the name says otherwise.
  void CalculateChildrenEncl_Table();
  void CalculateChildrenEncl_TableSection();
  void CalculateChildrenEncl_TableRow();
  void CalculateChildrenEncl_TableCell();
  void CalculateChildrenEncl_TableCaption();
  // The boxes of the column elements, each once, against the columns area.
  void CalculateColumnElementBoxes();
  // A one-column cell raises its column's minimum, estimate, width and type.
  void AddCellToColumn(TElement& aCell, const TElement* aColumnElement, bool aPercentage, bool aUseLaidOutWidth);
  // A spanning cell spreads its width and minimum over its columns.
  void DistributeSpannedCellWidth(TElement& aCell);
  void DistributeRowSpannedCellWidths(TElement& aRow);
  void MeasureTableMinWidths();
  void MeasureRowMinWidths(TElement& aRow);
  void MeasureCellMinWidth(TElement& aCell);
  void MeasureFixedTableMinWidths();
  // Fixed layout: the column widths a row's cells and the column elements set.
  void MeasureFixedLayoutRow(TElement& aRow);
  // The first row directly in the table, or every row of the first row group.
  void MeasureFixedLayoutRows();

  // The automatic layout's first half and driver (uTableLayout.cpp). A cell's
  // box against its row and the column element that sets its width (nullptr
  // when none does); true when the cell's width counts as a percentage.
  bool PrepareTableCell(TElement& aRow, TElement& aCell, TElement*& aColumnElement);
  // Every cell into the columns (aWithHeights: the rows' heights too), spanning
  // cells spread after the one-column ones.
  void MeasureTableCells(bool aUseLaidOutWidth, bool aWithHeights);
  void MeasureTableRow(TElement& aRow, bool aUseLaidOutWidth, bool aWithHeights);
  void DistributeRowSpannedCells(TElement& aRow);
  void ResolvePercentageColumns();
  // The table's used width (px), set and answered, with the columns fitted to it;
  // a floating table may first move below earlier floats.
  float ResolveTableWidth(float& LeftBottom, float& RightBottom);
  // Grows or shrinks the columns towards aTarget in bounded rounds.
  void FitColumnsToWidth(float aTarget);
  void PlaceTableCellHorizontally(TElement& aCell);
  void PlaceTableColumns();
  // The table's box from its rows' bottom: BorderHeight, height and width.
  void FinishTableBox(float aBottom, bool aStoreOld);
  void LayoutTableFirstPass(float& LeftBottom, float& RightBottom);
  // False when the stored column widths give another width.
  bool RelayoutTableWithStoredWidths();
  void HandleTableNode(TPrevNodeSet& PrevNodeSet, bool AdjustForFloats, bool OmitFirstPass, float& LeftBottom,
                       float& RightBottom);

  // The second half (uTableRows.cpp): row heights, rows placed down the table
  // (header group first, footer group last), the caption, cell contents aligned,
  // the table aligned in its containing block.
  void AddRowHeight(TElement& aRow);
  void AddCellHeightToRow(TElement& aCell);
  void DistributeSpannedCellHeight(TElement& aCell);
  void DistributeSectionHeight(TElement& aGroup);
  void DistributeTableHeight();
  float RowHeightOf(const TElement& aRow) const;
  // The first pass's rows and cells down the table; answers the bottom.
  float PlaceTableRows();
  void CollectRowHeights(TElement& aRow);
  void SetTableCellHeight(TElement& aCell);
  void SetCellHeightsFromRows();
  float PlaceRowVertically(TElement& aRow, float aY);
  float PlaceSectionVertically(TElement& aGroup, float& aY);
  // The columns' and column groups' tops (aTops) or heights.
  void SetColumnGeometry(float aY0, float aHeight, bool aTops);
  float PlaceTableRowsVertically();
  void AlignTableCellContents();
  void AlignCellContent(TElement& aCell, quint8 aAlign);
  static void ShiftNodeTree(TNodeExt& aFirst, float aOffset);
  void AlignTableHorizontally();
  void LayoutTableRows();

  // The width-only, fixed and measuring passes (uTableWidthPasses.cpp); the
  // width ones answer the table's width with its margins.
  void PlaceTableCellsHorizontally();
  float FinishWidthPass();
  float CalculateTableWidth();
  void DistributeFixedLayoutWidth();
  float CalculateFixedTableWidth(float AvlblWidth, float AvlblHeight);
  void LayoutTableForMeasuring();

  // The flow's side (uTableFlow.cpp, uElementFlow.cpp, uElementBox.cpp): the
  // table path of the origin, float and inline-block steps; a cell's or caption's
  // size from its content; table parts met in the flow; their boxes.
  void LayoutTablePath(float& LeftBottom, float& RightBottom);
  void SetSize_FromBlockMetrics();
  void HandleTablePartNode(TPrevNodeSet& PrevNodeSet);
  void CalculateNodeBox_TableElement(bool Recalc);

  // Margin collapsing (uElementMargins.cpp), read from the used margins and the
  // marks of the preparation and of the layout so far; nothing is cached. The
  // largest positive and the most negative margin that collapse at the top and at
  // the bottom edge, through first and last children and collapse-through blocks;
  // 0 for inline-level boxes.
  virtual float MaxPosTop() const;
  virtual float MinNegTop() const;
  virtual float MaxPosBottom() const;
  virtual float MinNegBottom() const;
  float MaxMinTop() const { return MaxPosTop() + MinNegTop(); }
  float MaxMinBottom() const { return MaxPosBottom() + MinNegBottom(); }
  float CollapsedMarginTop() const { return MaxPosTop() + MinNegTop(); }
  // The margins of the outermost chain of collapse-through ancestors, top and bottom
  // together.
  float CollapsedHeight() const;
  // The own top margin together with every collapse-through child's (the scan does
  // not stop at the first block).
  float CollapsedHeightTop() const;
  // The same as its positive and its negative part.
  void CollapsedHeightTopParts(float& aPos, float& aNeg) const;
  // The outermost ancestor of an unbroken chain of collapse-through blocks above the
  // element; the element itself when its parent does not collapse through.
  const TElement* FirstCollpasedThroughParent() const;

  // Box calculation (uElementBox.cpp). The rectangle of the parent block's
  // children; the view port's for the HTML element (its parent block is the
  // document).
  const TEnclosureRecord& ParentBlockEncl() const;
  // Copies the box values of the computed style into the used ones and resolves
  // them against the available size.
  virtual void CalculateBox(float AvlblWidth, float AvlblHeight);
  virtual void CalculateNodeBox_BlockNode(bool Recalc);
  void CalculateNodeBox_InLineBlock(bool Recalc);
  void CalculateNodeBox_InLineModifier(bool Recalc);
  void CalculateNodeBox_VoidInline(bool Recalc);
  // Resolves auto horizontal margins inside Enclosure; LeftOffset is how far the
  // box moved right. True when it moved.
  bool AutoMarginCenter(float& LeftOffset);
  // The size of a block after its children were placed: from their extent in the
  // first pass of a double-pass root, else from the used width.
  void SetSize_BlockFirstPass();
  void SetSize_Block();
  // The final size and second layout of a shrink-to-fit box (uElementShrinkToFit.cpp):
  // measured from its content in the first pass, laid out again at the smaller of
  // that and the larger of its minimum estimate and AvlblWidth. A failure leaves
  // the box as far as it got.
  void ShrinkToFitPostProcessing(float AvlblWidth);
  // The size of replaced content; none for a plain element.
  virtual void GetContentSize(float& aWidth, float& aHeight) const;
  virtual void SetContentSize() {}

  // The rectangle the children are laid out in (uElementEnclosure.cpp): in the
  // box's own coordinate system for inline-blocks, floats, absolutely positioned and
  // clipping boxes, else in its root's; an inline box keeps its rectangle.
  virtual void CalculateChildrenEncl();
  void CalculateChildrenEncl_InlineBlock(bool HasMaximumWidth);
  void CalculateChildrenEncl_Block();

  // Block position (uElementBlockPosition.cpp): the top against the previous block,
  // float or clearance and the parent's content edge with margins collapsed, then the
  // left by alignment, auto margins and direction. LeftBottom and RightBottom get the
  // lowest float bottoms beside the box (unset without floats).
  virtual void SetBlockPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom);
  virtual void SetBlockPosition_NoRecalc(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom);
  void CalculateBlockTop(bool KeepTop, TPrevNodeSet& PrevNodeSet, TNodeExt*& LeftMarginNode,
                         TNodeExt*& RightMarginNode, float& LeftBottom, float& RightBottom);

  // The normal-flow layout steps of block-level boxes (uElementFlow.cpp); HandleNode
  // chooses among them. Inline-level boxes, floats and table parts get theirs with
  // the line, float and table layouts.
  virtual void HandleBlockNode(TPrevNodeSet& PrevNodeSet);
  virtual void HandleCoordSystemOriginNode(TPrevNodeSet& PrevNodeSet);
  virtual void HandleAbsoluteNode(TPrevNodeSet& PrevNodeSet);
  virtual void HandleCollapseThroughNode(TPrevNodeSet& PrevNodeSet);
  // Moves the floats, absolutely positioned and collapse-through boxes placed before
  // this first block down by its margin once that collapsed with its parent's.
  void ShiftFloatAndAbsoluteLineBoxes();

  // Floats (uElementFloats.cpp). The trial place: not above the last float of the
  // context, moved down past the floats beside it until it fits their band (the
  // NoRecalc form with the current size); the alignment to its side once measured;
  // the offsets that make a box of the given size fit; the size from the content.
  virtual void SetFloatPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom);
  void SetFloatPosition_NoRecalc(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom);
  void AlignFloatingNode(float& LeftBottom, float& RightBottom);
  void SetFloatingNodeOffsets(float NodeWidth, float NodeHeight, float& offset_x, float& offset_y,
                              float& left_bottom, float& right_bottom);
  virtual void SetSize_Float();
  virtual void HandleFloatingNode(TPrevNodeSet& PrevNodeSet);
  // The lowest float of a side (or of both) that concerns the element: an origin's
  // own, else those of its root laid out after it. False without one.
  bool GetMaxFloatLeftBottom(TNodeExt*& RsltNode, float& RsltBottom) const;
  bool GetMaxFloatRightBottom(TNodeExt*& RsltNode, float& RsltBottom) const;
  bool GetMaxFloatBottom(TNodeExt*& RsltNode, float& RsltBottom) const;

  // Inline elements with content (uElementInline.cpp). The first and the last child
  // that takes part in the line: rendered text or entity reference, or an in-flow
  // inline-block or inline box; nullptr when there is none.
  TNodeExt* FirstInLineChild() const;
  TNodeExt* LastInLineChild() const;
  // A line that the previous node ended starts here.
  void StartNewLineAfterBreak(TPrevNodeSet& PrevNodeSet);
  // The cursor's line and its baseline so far (the parent's, the line's first
  // node's, or the one recorded for the line).
  void TakeLineBaseline(const TPrevNodeSet& PrevNodeSet);
  // The top and baseline of an inline box from the line's baseline and the content
  // above it; the left at the pen.
  void SetInlineBoxTop(TPrevNodeSet& PrevNodeSet);
  void StartInlineBox(TPrevNodeSet& PrevNodeSet);
  // After the children: the box wraps its content on its first line.
  void SetSize_InLine(TPrevNodeSet& PrevNodeSet);
  void HandleInlineModifierNode(TPrevNodeSet& PrevNodeSet);
  // Atomic inline boxes (uElementInlineBox.cpp): void inlines (replaced-like boxes
  // whose children flow on the line) and inline-blocks (their content in a
  // coordinate system of their own) are placed on the line as one piece.
  void HandleVoidInlineNode(TPrevNodeSet& PrevNodeSet);
  virtual void HandleInlineBlockNode(TPrevNodeSet& PrevNodeSet);
  // The line's top and the box's baseline: LineTop the top the box takes,
  // AboveBaseline its rows above the baseline, BaseLineDif how far the line goes
  // down for it.
  void GetInlineBoxLineTop(TPrevNodeSet& PrevNodeSet, float& LineTop, float& AboveBaseline, float& BaseLineDif);
  // Places the box at the pen, or at the start of a new line when it does not fit;
  // shifts the line down when the box raises it, aligns the line, moves the pen.
  void PlaceInlineBox(TPrevNodeSet& PrevNodeSet);
  // BaseLineOffset by vertical-align: an inline-block's baseline is its last line's,
  // a void inline's its own line box's; sub and super shift by half the parent's
  // descent or ascent.
  void ApplyVerticalAlign(TPrevNodeSet& aPrevNodeSet) override;
  // In strict documents, how far an atomic box's line box reaches above its
  // baseline offset.
  float GetLineBoxAscentOffset() const override;

  // List items (uElementListMarker.cpp): the item takes its number from its list
  // (or gives it its own) and measures its marker text or glyph; an inside marker
  // moves the first line by its width and one average character.
  void CalculateListItemMarker();

  // Node edges (uElementEdges.cpp): a block's top and bottom as the flow sees them,
  // with or without its parent's margin collapsing with it.
  float GetNodeTop(bool ParentTopCollapses) const override;
  float GetNodeTopFloat() const override;
  float GetNodeBottom(bool ParentBottomCollapses) const override;
  float GetNodeBottomFloat() const override;

  // Scroll bars (uElementScrollBars.cpp). The element scrolls through the bars of
  // its holder; positions are reference units, the bars' rectangles device pixels
  // of the view port with inclusive edges (an empty one is all zeros and still holds
  // its corner point, so callers ask the CanScroll answers first).
  bool GetCanScrollVert() const override;
  bool GetCanScrollHorz() const override;
  bool GetCanScroll() const override;
  bool GetCanScrollBoth() const override;
  bool GetHasScrollBarInfo() const override { return FScrollBarInfo != nullptr; }
  // The pointer is over the element (a flag of its style). Setting it un-hots every
  // other node of the document and calls OnHover; clearing it calls OnUnHover;
  // either asks for a redraw unless the document is printing.
  bool GetHot() const override { return Style->Has(TStyle::Hot); }
  void SetHot(bool aValue) override;
  float GetScrollVertPos() const override;
  float GetScrollHorzPos() const override;
  // x the horizontal, y the vertical position; (0, 0) when the element cannot scroll.
  QPointF ScrollBarPos() const;
  // A device-pixel point in reference units.
  QPointF OrigToRefrPt(const TPoint& aRefrPt) const;
  virtual TRect GetFinalScrollBarVertRect() const;
  virtual TRect GetFinalScrollBarHorzRect() const;
  // Exclusive right and bottom edges, for painting.
  virtual TRect GetFinalScrollBarSizeGripRect() const;
  // The content box less the room the bars take.
  virtual TRect GetFinalContentsRect() const;
  TLayoutRectF GetUsedContentsRect() const;
  bool InsideScrollBarSizeGripRect(const TPoint& aViewportPt) const override;
  bool InsideScrollBarVertRect(const TPoint& aViewportPt) const override;
  bool InsideScrollBarHorizRect(const TPoint& aViewportPt) const override;
  bool InsideScrollBarVertThumbRect(const TPoint& aViewportPt) const override;
  bool InsideScrollBarHorizThumbRect(const TPoint& aViewportPt) const override;
  // A thumb drag: the thumb follows the pointer's coordinate along the bar.
  void SetScrollVertPosition(qint32 y) override;
  void SetScrollHorzPosition(qint32 x) override;
  // Where a thumb drag took hold of the thumb.
  void SetScrollVertThumbOffset(qint32 aValue) override;
  void SetScrollHorzThumbOffset(qint32 aValue) override;
  // The wheel, in notches; the caller asks for the redraw.
  void ScrollVert(qint32 aDelta) override;
  void ScrollHoriz(qint32 aDelta) override;
  // A button released on a bar: one more step (or the thumb stays where dragged).
  void OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) override;
  // Space, page up and down, end, home and the arrows scroll; Ctrl+C copies.
  void OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) override;
  // A button held on a bar's arrow or track: one step; false on a thumb or elsewhere.
  bool OnHeldBtn(const TPoint& aViewportPt) override;
  // Overflow scroll: disabled bars with nothing to scroll before the content is
  // known, for origins that are neither tables nor table parts.
  virtual void CreateFixedScrollBars();
  // Before a new layout: a drag on the bars ends and the unforced bars go.
  virtual void ResetScrollBars();

  // Content extent and scroll-bar decisions (uElementContentExtent.cpp).
  // The margin box from the children's extent, the used size and its limits; a box
  // that scrolls then decides its bars and measures once more after a relayout.
  void CalculateContentExtent();
  // Width and Height are the margin box's; true when the children were laid out
  // again and must be measured again.
  bool UpdateScrollBarsForSize(float Width, float Height, float ContentWidth, float ContentHeight);
  // The bars the overflow asks for; Touched when the holder was touched. True when
  // a relayout ran and succeeded.
  bool DecideScrollBars(float AvlblWidth, float AvlblHeight, float ContentWidth, float ContentHeight,
                        float ControlWidth, float ControlHeight, float BoxWidth, const QSizeF& BarSizes,
                        bool& Touched);
  // Lays the children out again at the margin-box width Value; false without
  // children or when the layout fails.
  virtual bool RelayoutWithWidth(float Value);
  // True when the element has (or now has) a scroll-bar holder; never for an empty
  // element.
  virtual bool CreateScrollBarInfo();

  // Positioned boxes (uElementPositioned.cpp), after the normal flow: the
  // containing block of an absolutely positioned or fixed box in its own coordinate
  // system (aRoot its positioned root, aOffsetX and aOffsetY what the origins
  // between them add), and the pass that lays such boxes out and resolves the
  // offsets of relative ones.
  void CalculateEnclosure_Absolute(const TElement& aRoot, float aOffsetX, float aOffsetY);
  void CalculateEnclosure_Fixed(const TElement& aRoot, float aOffsetX, float aOffsetY);
  // The sums of the left (top) edges and positions of the coordinate-system origins
  // between the box and aRoot, aRoot left out.
  void PositionedRootOffsets(const TElement& aRoot, float& aOffsetX, float& aOffsetY) const;
  // The containing block in Enclosure, then the place in it from the offsets (the
  // static place stays on an axis whose two offsets are auto, or when aKeep).
  void PlaceInContainingBlock(const TElement& aRoot, bool aKeepX, bool aKeepY);

  // Clipping (uElementClipping.cpp), device pixels, inclusive. The padding box less
  // the scroll bars, cut to the clip of the element's own context when it is
  // clipped itself.
  TRect GetChildClipRect() const;
  bool SetClippedChildren() override;
  TRect GetChildrenClipRect() const override;
  // Passes this element's clip to the coordinate context of aDest.
  virtual void SetClippingRect(TElement& aDest) const;

  // Stacking and hit testing (uElementStacking.cpp). The topmost node under the
  // point among this stacking context's lists; nullptr for none (or without lists).
  TNodeExt* SearchNodeInViewPort(const TPoint& aViewportPt);

  // Box painting (uElementPainting.cpp).
  void Draw() override;
  void DrawSelected() override;
  void DrawNodeHighlight() override;
  virtual void DrawTextDecoration();
  virtual void DrawBorderBox();
  // One piece of an inline box; aEdges: 1 left, 2 top, 4 right, 8 bottom, 16 image.
  virtual void DrawBoxFragment(const TRect& aRect, quint32 aEdges);
  virtual void DrawInlineBox();
  virtual void DrawBorders(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped);
  void DrawBackgroundImage(const TRect& aBorderRect, const TRect& aClipRect, bool aClipped);
  void DrawListItemMarker();
  void DrawListItemImage();
  bool HasBackgroundImage() const;
  // Saves the background image in the downloads folder, or in the folder the user
  // picks when the settings ask for that; false when nothing was saved.
  bool SaveBackgroundImage() override;
  // The fragments an inline box paints over its lines, with their edge flags.
  QList<TBoxFragment> GetInlineBoxFragments() const;

  // Resources that arrive (uElementResources.cpp). Marks the nearest ancestor whose
  // size does not hang on its content (the HTML element, or a sized origin that is
  // no table part) with REPROCESSCHILDREN: the layout starts again there.
  void SearchSizedParent();
  // Grows aRect by the element's clipping rectangle when aResource is the resource
  // aRscID.
  void ClipResourceRect(const TImageResourceElement* aResource, qint32 aRscID, TRect& aRect) const;
  // Saves aImage in the downloads folder, or in the folder the user picks when the
  // settings ask for that; false when nothing was saved.
  bool SaveImageResource(TImageResourceElement* aImage);
  // Table painting (uTablePainting.cpp). The table's box lies between its top
  // caption and the bottom of its rows; a cell paints its box and the sides its
  // table's rules allow (DrawTableCellBorders, given the cell's rectangle).
  // A table's or a cell's box (not a cell whose empty content hides it); false
  // for any other element.
  bool DrawTablePart();
  void DrawTableBox();
  void DrawTableCellBox();
  void DrawTableCellBorders(const TRect& aRect);
  // Where this cell stands among aTable's column groups: 0 at a group's first
  // column, 1 at its last, 2 in a one-column group, 3 elsewhere.
  qint32 IsColumnGroupLimit(const TElement& aTable) const;
  // Which cell sides a table rules, as its cells read it: 1 none, 2 groups, 3
  // rows, 4 cols, 5 all (any table box but a TABLE element's).
  virtual quint8 CellBorderRules() const { return 5; }

  std::unique_ptr<TScrollBarInfo> FScrollBarInfo;
  float SubSupBaseLineOffset = 0.0f;
  // Not owned.
  TImageResourceElement* BG_ImageElement = nullptr;
  std::unique_ptr<TNodeInfo> NodeInfo;
  // The declarations of the style attribute; elements of a document that write the
  // same text share them (TDocumentProcessor::KnownInlineStyle).
  std::shared_ptr<const TInlineStyle> InlineStyle;
  std::unique_ptr<TStackingContextNodeList> StackingContextList;
  std::unique_ptr<TCoordOrigInfo> CoordOrigInfo;
  std::unique_ptr<TSelectionInfo> SelectionInfo;
  TEnclosureRecord ChildrenEncl;

 protected:
  // The used size of a replaced element that shows aAltText instead of its picture
  // (uElementImageSize.cpp): an auto width from the text measured in the element's
  // font plus 2, an auto height of one text line plus 2, then the size limits.
  void CalculateImageSize(const QString& aAltText);
  // The float sizing: aMinWidthFloor raises a width taken from the used width to
  // the estimated minimum width of the box's own context; aClampHeight keeps a
  // negative content height at 0 unless both vertical margins collapse.
  void SizeAsFloat(bool aMinWidthFloor, bool aClampHeight);
  // The width of aText in the element's font, reference units, measured on the
  // document's scratch bitmap; 0 when it cannot be measured.
  float AltTextWidth(const QString& aText) const;
  void AttributeNodeRemoved(TAttr* aNode) override;
  void ResetConfig_SelectRulesReRunSubtree() override;
  void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) override;
  // Clears the hot state unless aID is the element's own number; then the children.
  void UnHotNodesSubtree(qint32 aID) override;
  void CalculateAllStylesSubtree() override;
  // The anonymous table, row and cell boxes the element's place in a table needs
  // (uTableAnonymousBoxes.cpp); the walk goes on with the box that took the element.
  TNode* CreateMissingTableElementsSubtree() override;
  // A table builds its grid before the tables inside its cells build theirs.
  void CountTableElementsSubtree() override;
  void CalculateBackgroundPositionSubtree() override;
  // The width context from the parent (the positioned root of an absolute box),
  // the double-pass decision, the void-inline, anchored and collapse-through marks
  // from what the children hold.
  void SetIgnoredSpacesCollapseThroughSubtree() override;
  // Hands the children the element's own white-space mode, or aWhiteSpace without
  // one; an ignored element (IgnoreNode) keeps its text as written.
  void RemoveAllCRLFTABSubtree(quint8 aWhiteSpace) override;
  void SetDefaultValues2ndPassSubtree(bool ResetValues) override;
  void SetDefaultValuesFormResizeSubtree(bool ResetValues) override;
  void ResetConfig_EstimatedMinWidthReRunSubtree() override;
  // A cell of a table whose columns kept their width keeps its layout and its
  // height (which it takes back here); false otherwise.
  bool KeepsCellLayout(const class TTableCellInfo& aCell);
  // The pass and the box of the element, then its children unless it is an origin
  // that lays them out itself.
  void CalculateNodeBoxSubtree(bool Recalc) override;
  void HandleNodeStep(TPrevNodeSet& PrevNodeSet) override;
  // Lists restart their numbering and list items number themselves, in document
  // order.
  void ReadExtraAttributesSubtree() override;

  void SetFinalCoordsStep() override;
  void SetFinalCoords_AbsoluteStep() override;
  void SetFinalCoords_FixedStep() override;
  void StackAllNodesStep(TStackingContextNodeList& aStackingContext) override;
  void HandlePositionedNodeSubtree() override;
  void SetAllClippingRectSubtree() override;
  // The searches of the printer and of fragment anchors (uElementSearches.cpp): an
  // inline-block is never cut by a page; a forced break before or after a block
  // within the page moves the break up; the id matches with its letter case.
  TNode* SearchAnchorNodeSubtree(const QString& aAnchor) override;
  // The background and list-marker images, then the children.
  void GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) override;
  bool SearchPageBreakSubtree(TSearchPageBreakParams& TempParams) override;
  bool SearchFixedPageBreakSubtree(TSearchPageBreakParams& TempParams) override;
  quint8 FTagNumber = kTagUnknown;

 private:
  // A drag on this element's bars ends: the engine thread's mouse status goes back
  // to idle when the element is its scrolling node or its control.
  void EndScrollBarDrag() const;
  void SizeBlock(bool aFirstPass);
  // The top from the previous block, float and clearance and the parent's edge.
  float TopFromNeighbours(TPrevNodeSet& PrevNodeSet);
  // The left by alignment, auto margins and direction; aBoxWidth is the margin box's.
  void PlaceHorizontally(float aBoxWidth);
  // The block steps' shared parts: the box's own line, the first-block mark of its
  // parent, its children with the same cursor, and the line after it.
  // OpenBlock places an in-flow block on its own line and answers whether it opened
  // its parent's first line; CloseBlock sizes it (when aSize) and moves past it.
  bool OpenBlock(TPrevNodeSet& PrevNodeSet);
  void CloseBlock(TPrevNodeSet& PrevNodeSet, bool aSize);
  void StartBlockLine(TPrevNodeSet& PrevNodeSet);
  void MarkFirstBlock(bool aFirstLine);
  void LayOutBlockChildren(TPrevNodeSet& PrevNodeSet);
  void EndBlockLine(TPrevNodeSet& PrevNodeSet);
  void PlaceFloat(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom, bool aRecalc);
  // A table's or a cell's box: clip test, outline, background, then its borders
  // (a cell's by its table's rules).
  void PaintTablePartBox(const TRect& aRect, bool aTableCell);

  TAttr* FCSS_ID = nullptr;
  // The floats beside the line an atomic inline box was last tried on.
  TNodeExt* FLineLeftFloat = nullptr;
  TNodeExt* FLineRightFloat = nullptr;
};
