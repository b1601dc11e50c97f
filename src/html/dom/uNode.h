#pragma once
// The node of the engine's document tree and the attribute map of an element.
//
// A node owns its children: freeing a node frees its whole subtree, without
// recursion, so no tree is too deep to free. Child lists are doubly linked; nothing
// counts the children. Attribute nodes are not children: they are linked inside
// their element's attribute map, which owns them.
//
// The passes of the engine's stages (rule selection, resets, layout, painting, ...)
// are operations of the node. A pass called on a node visits the node with its
// subtree, then every following sibling with its subtree, in document order. The
// walk over the siblings is a loop in TNode; a class gives the pass its work by
// overriding the pass's Subtree operation, which handles the node itself and, where
// the pass needs it, hands the pass on to its first child. In TNode the Subtree
// operations do nothing, so a plain node only passes the call on.
//
// All nodes of a document are made, changed, read and freed on that document's
// engine thread; nothing here locks.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <memory>

#include "html/dom/uHtmlTagNames.h"
#include "html/dom/uNodeArena.h"

class TAttr;
class TFontDim;
class TFormDataSetList;
class TNamedNodeMap;
class TNodeExt;
class TSelectedRule;
class TTextNodeSelListItem;
struct TRTFConversionInfo;
struct TRect;
struct TSearchNodeExtParams;
struct TSearchPageBreakParams;
struct TSetSelectionParams;
struct TStatisticsRecord;
template <class T>
class TFastList;

// The node type codes that nodeType answers (11 is not used).
enum TNodeTypeCode : quint8 {
  PLAIN_NODE = 0,
  ELEMENT_NODE = 1,
  ATTRIBUTE_NODE = 2,
  TEXT_NODE = 3,
  CDATA_SECTION_NODE = 4,
  ENTITY_REFERENCE_NODE = 5,
  ENTITY_NODE = 6,
  PROCESSING_INSTRUCTION_NODE = 7,
  COMMENT_NODE = 8,
  DOCUMENT_NODE = 9,
  DOCUMENT_TYPE_NODE = 10,
  NOTATION_NODE = 12,
  ELEMENT_TYPE_NODE = 13,
  ATTRIBUTE_LIST_NODE = 14,
  CONDITIONAL_SECTION_NODE = 15,
};

// The node classes that the engine's walks test for. Each of these classes marks its
// bit in its constructor and clears it in its destructor, so a test answers what a
// dynamic_cast would, at the cost of one load: the walks up and down a deep tree ask
// this at every step.
enum TNodeKind : quint8 {
  NK_LAYOUT = 1u << 0,  // TNodeExt
  NK_ELEMENT = 1u << 1,  // TElement
  NK_DOCUMENT = 1u << 2,  // TDocument
  NK_CHARACTER_DATA = 1u << 3,  // TCharacterData
  NK_TEXT = 1u << 4,  // TTextNode
  NK_COMMENT = 1u << 5,  // TComment
  NK_ENTITY_REFERENCE = 1u << 6,  // TEntityReference
  NK_SUB_DOCUMENT_OWNER = 1u << 7,  // an ISubDocumentOwner (FRAME, IFRAME, OBJECT)
};

class TNode : public TArenaAllocated {
 public:
  // Stores the owner document (a TDocument; nullptr for the document itself) and the
  // name; the attribute map and the links start empty.
  TNode(TNode* aOwnerDocument, const QString& aQualifiedName);
  virtual ~TNode();
  TNode(const TNode&) = delete;
  TNode& operator=(const TNode&) = delete;

  // Links.
  TNode* parentNode() const { return FParentNode; }
  TNode* firstChild() const { return FFirstChild; }
  TNode* lastChild() const { return FLastChild; }
  TNode* previousSibling() const { return FPreviousSibling; }
  TNode* nextSibling() const { return FNextSibling; }
  TNode* ownerDocument() const { return FOwnerDocument; }
  TNamedNodeMap* attributes() const { return FAttributes.get(); }
  // The top-level document of the window: the owner document, or, for a node of a
  // frame, inline-frame or object sub-document, the document above all of them.
  TNode* RootDocument() const;

  QString nodeName() const { return GetnodeName(); }
  void setNodeName(const QString& aValue) { FNodeName = aValue; }
  const QString& nodeValue() const { return FNodeValue; }
  void setNodeValue(const QString& aValue) { FNodeValue = aValue; }
  quint8 nodeType() const { return GetnodeType(); }
  bool IsHandledNode() const { return GetIsHandledNode(); }
  bool HasSubDocument() const { return GetHasSubDocument(); }
  bool HasFinishedSubDocument() const { return GetHasFinishedSubDocument(); }
  bool InsideBrowserTab() const { return GetInsideBrowserTab(); }
  // True when the node is (still) of the class of that kind.
  bool IsKind(TNodeKind aKind) const { return (FKinds & aKind) != 0; }

  // The child list. The new node must not be linked anywhere; a reference or old node
  // must be a child of this node. None of them notifies anyone.
  TNode* appendChild(std::unique_ptr<TNode> newChild);
  // Without a reference node, appendChild. The last child never changes here.
  TNode* insertBefore(std::unique_ptr<TNode> newChild, TNode* refChild);
  // Unlinks the child and hands it back with its parent and sibling links cleared.
  std::unique_ptr<TNode> removeChild(TNode* oldChild);
  // The new node takes the old one's place; the old one comes back unlinked.
  std::unique_ptr<TNode> replaceChild(std::unique_ptr<TNode> newChild, TNode* oldChild);
  // Appends every child, in order, to NewFather; this node is left without children.
  void MoveChildren(TNode* NewFather);
  bool hasChildNodes() const { return FFirstChild != nullptr; }
  // Frees every child with its subtree and leaves the child list empty.
  void DestroyChildNodes();

  // Attributes, through the attribute map (elements only). Without a map, or with an
  // empty one, the look-ups answer their defaults.
  // True and the value of the attribute of that number; false and defaultValue.
  bool getAttributeByTagNumber(qint32 TagNmbr, const QString& defaultValue, QString& ResultValue) const;
  // The value of the first attribute whose name equals attribName exactly.
  QString getAttribute(QStringView attribName, const QString& defaultValue) const;
  bool AttributeExists(QStringView attribName) const;
  bool AttributeExistsByTagNumber(qint32 TagNmbr) const;
  bool hasAttributes() const;

  virtual QString GetnodeName() const { return FNodeName; }
  virtual quint8 GetnodeType() const { return PLAIN_NODE; }
  // True for the nodes that take part in style, layout and painting.
  virtual bool GetIsHandledNode() const { return false; }
  virtual bool GetHasSubDocument() const { return false; }
  virtual bool GetHasFinishedSubDocument() const { return false; }
  // The owner document's answer; false without one.
  virtual bool GetInsideBrowserTab() const;

  // The node's line in the DOM inspector's tree: name, " : ", the quoted value.
  virtual QString DOMInspectorString() const;
  // Appends the inspector's name and value rows; each class adds its own after those
  // of its base.
  virtual void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;

  virtual bool IsAttribute() const { return false; }
  // One test per tag; each element class answers true to its own alone.
#define QUILL_TAG_TEST(Number, Word, Name) \
  virtual bool Is_##Word##_TAG() const { return false; }
  QUILL_HTML_TAGS(QUILL_TAG_TEST)
#undef QUILL_TAG_TEST
  virtual bool Is_AUTO_TAG() const { return false; }
  virtual bool IsGenericBlockElement() const { return false; }
  virtual bool IsInlineBlockElement() const { return false; }

  // Resets of the layout state (the passes; their Subtree operations below).
  // Prepares a new rule selection.
  void ResetConfig_SelectRulesReRun();
  // Prepares the second pass of a double-pass box.
  void SetDefaultValues2ndPass(bool ResetValues);
  // Prepares a new layout after the view changed its size.
  void SetDefaultValuesFormResize(bool ResetValues);
  // Prepares a new layout after the estimated minimum widths changed.
  void ResetConfig_EstimatedMinWidthReRun();

  // The style stages (their Subtree operations below). Each catches what its work on
  // one node throws, logs it and goes on with the next node (uStageGuard.h).
  // Rule selection; the cursor is the last in-line positioned node met before this
  // one in its formatting context, passed on along the siblings.
  void SelectRules(TNodeExt*& TempPrevInlinePosNode);
  // Computed and used values in document order, parents before children.
  void CalculateAllStyles();
  // Places the background images that have arrived.
  void CalculateBackgroundPosition();
  // The two passes of the conversion to RTF: the font and colour tables, then the
  // text.
  void ConvertToRTF(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim);
  void GetRTFFontColorInfo(TRTFConversionInfo& aRTFConversionInfo);

  // Generated boxes (uGeneratedBoxes.cpp): the box of the ::before (::after) records
  // of SelectedRulesList, made as the first (last) child of this node with its own
  // specified values and its content (a text, or an image requested through the
  // document's central service). DestroyAutoNodes frees every generated box below
  // this node. GeneratePrintAutoBeforeNode makes the printed message header lines
  // (from the document's message fields) as this node's first, inline generated box.
  void GenerateAutoBeforeNode(const TFastList<TSelectedRule>& SelectedRulesList);
  void GenerateAutoAfterNode(const TFastList<TSelectedRule>& SelectedRulesList);
  void GeneratePrintAutoBeforeNode();
  void DestroyAutoNodes();
  // The layout state of this node alone, for a complete new layout; nothing in TNode.
  virtual void ResetConfig() {}

  // The layout node's walks (uNodeWalks.cpp). Each runs the node's step of the walk
  // on this node and then on every following sibling; a layout node's step enters its
  // children where the walk's guard lets it (their Subtree operations below). Only
  // the child lists recurse, so the depth follows the nesting, never a list's length.
  void HandlePositionedNode();
  void SetReprocessChildren(bool& aNeedsReprocessing, bool& aNeedsRefresh);
  void ReprocessChildren();
  void ResetSelection(qint32 aDocID);
  void ResetSubDocSelection();
  void SetSelection(const TSetSelectionParams& TempParams);
  void GetSelection(QString& aRsltSelText);
  void SetImgResourcesProcessed();
  void SetAllClippingRect();
  void PrintAllSubDocuments();
  void ResetPrintAllSubDocuments();
  void SendSubDocChangedSize();
  void GetAllText(QString& aRsltText);
  // The text of the rendered text nodes, without line breaks, each node's start in
  // it recorded in aTextNodeSelList (which owns what it is given).
  void GetAllTextExt(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList);
  void CollectFormDataSet(TFormDataSetList& aFormDataSetList, qint32 aButtonID);
  void UncheckRadioButtons(const QString& aName, qint32 aID);
  void UnFocusControl(qint32 aID);
  void ResetControls();
  void CountTableElements();
  void SetEstimatedMinWidths();
  void ReadExtraAttributes();
  void UnClick();
  void UnHotNodes(qint32 aID);
  void UnSelectNodes();
  void GetMaxResourceRect(qint32 aRscID, TRect& aRect);
  void SetFrameIndex();
  void CreateMissingTableElements();
  // Numbers the nodes in document order, display none subtrees included: each takes
  // NodeID, which then grows by one.
  void SetInternalID(qint32& NodeID);
  // The layout pass and its preparation.
  void CalculateNodeBox(bool Recalc);
  void SetIgnoredSpacesCollapseThrough();
  void SetAllIgnoredSpaces(bool aCollapseWhiteSpace);
  // The white-space clean-up after rule selection: text loses line breaks and tabs
  // by the white-space mode (a keyword code) its element hands down.
  void RemoveAllCRLFTAB(quint8 aWhiteSpace);
  // The searches: the first match of the walk, children before the next sibling;
  // nullptr (false) when nothing matches.
  TNode* SearchNodeExt(const TSearchNodeExtParams& TempParams);
  TNode* SearchSelectNode(qint32 aInternalID);
  TNode* SearchSubDocument(qint32 aDocID);
  TNode* SearchSubDocumentNode(qint32 aDocID);
  TNode* SearchSubDocumentTarget(const QString& aTarget);
  TNode* SearchAnchorNode(const QString& aAnchor);
  [[nodiscard]] bool SearchPageBreak(TSearchPageBreakParams& TempParams);
  [[nodiscard]] bool SearchFixedPageBreak(TSearchPageBreakParams& TempParams);

  // Counts the node, its subtree and its following siblings with their subtrees, in
  // document order, without recursion; attribute nodes are not visited.
  void FillStatisticsInfo(TStatisticsRecord& TempStatistics);
  // This node's share of the counting: NumberOfNodes in TNode.
  virtual void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics);

 protected:
  virtual void ResetConfig_SelectRulesReRunSubtree() {}
  virtual void SetDefaultValues2ndPassSubtree(bool ResetValues) { Q_UNUSED(ResetValues); }
  virtual void SetDefaultValuesFormResizeSubtree(bool ResetValues) { Q_UNUSED(ResetValues); }
  virtual void ResetConfig_EstimatedMinWidthReRunSubtree() {}
  virtual void SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) { Q_UNUSED(TempPrevInlinePosNode); }
  virtual void CalculateAllStylesSubtree() {}
  virtual void CalculateBackgroundPositionSubtree() {}
  virtual void ConvertToRTFSubtree(TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim) {
    Q_UNUSED(aRTFConversionInfo);
    Q_UNUSED(aFontDim);
  }
  virtual void GetRTFFontColorInfoSubtree(TRTFConversionInfo& aRTFConversionInfo) { Q_UNUSED(aRTFConversionInfo); }

  // The steps of the layout node's walks, for this node alone (uNodeWalks.cpp).
  virtual void HandlePositionedNodeSubtree() {}
  virtual void SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh);
  virtual void ReprocessChildrenSubtree() {}
  virtual void ResetSelectionSubtree(qint32 aDocID);
  virtual void ResetSubDocSelectionSubtree() {}
  virtual void SetSelectionSubtree(const TSetSelectionParams& TempParams);
  virtual void GetSelectionSubtree(QString& aRsltSelText);
  virtual void SetImgResourcesProcessedSubtree() {}
  virtual void SetAllClippingRectSubtree() {}
  virtual void PrintAllSubDocumentsSubtree() {}
  virtual void ResetPrintAllSubDocumentsSubtree() {}
  virtual void SendSubDocChangedSizeSubtree() {}
  virtual void GetAllTextSubtree(QString& aRsltText);
  virtual void GetAllTextExtSubtree(QString& aRsltText, TFastList<TTextNodeSelListItem>& aTextNodeSelList);
  virtual void CollectFormDataSetSubtree(TFormDataSetList& aFormDataSetList, qint32 aButtonID);
  virtual void UncheckRadioButtonsSubtree(const QString& aName, qint32 aID);
  virtual void UnFocusControlSubtree(qint32 aID);
  virtual void ResetControlsSubtree() {}
  virtual void CountTableElementsSubtree() {}
  virtual void SetEstimatedMinWidthsSubtree() {}
  virtual void ReadExtraAttributesSubtree() {}
  virtual void UnClickSubtree() {}
  virtual void UnHotNodesSubtree(qint32 aID);
  virtual void UnSelectNodesSubtree() {}
  virtual void GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect);
  virtual void SetFrameIndexSubtree() {}
  // Answers the node the walk goes on with: a box the repair wrapped the node in.
  virtual TNode* CreateMissingTableElementsSubtree() { return this; }
  virtual void SetInternalIDSubtree(qint32& NodeID);
  virtual void CalculateNodeBoxSubtree(bool Recalc);
  virtual void SetIgnoredSpacesCollapseThroughSubtree() {}
  virtual void SetAllIgnoredSpacesSubtree(bool aCollapseWhiteSpace);
  virtual void RemoveAllCRLFTABSubtree(quint8 aWhiteSpace) { Q_UNUSED(aWhiteSpace); }
  virtual TNode* SearchNodeExtSubtree(const TSearchNodeExtParams& TempParams);
  virtual TNode* SearchSelectNodeSubtree(qint32 aInternalID);
  virtual TNode* SearchSubDocumentSubtree(qint32 aDocID);
  virtual TNode* SearchSubDocumentNodeSubtree(qint32 aDocID);
  virtual TNode* SearchSubDocumentTargetSubtree(const QString& aTarget);
  virtual TNode* SearchAnchorNodeSubtree(const QString& aAnchor);
  virtual bool SearchPageBreakSubtree(TSearchPageBreakParams& TempParams);
  virtual bool SearchFixedPageBreakSubtree(TSearchPageBreakParams& TempParams);

  // Told by the attribute map just before it frees one of its nodes, so that no
  // reference to the node outlives it.
  virtual void AttributeNodeRemoved(TAttr* aNode) { Q_UNUSED(aNode); }

  // For the constructors and destructors of the classes that have a kind.
  void MarkKind(TNodeKind aKind, bool aValue) { FKinds = static_cast<quint8>(aValue ? FKinds | aKind : FKinds & ~aKind); }

  QString FNodeName;
  QString FNodeValue;
  // Made and freed by the elements; nullptr for every other kind of node.
  std::unique_ptr<TNamedNodeMap> FAttributes;

 private:
  friend class TNamedNodeMap;

  TNode* FOwnerDocument;
  TNode* FPreviousSibling = nullptr;
  TNode* FNextSibling = nullptr;
  TNode* FParentNode = nullptr;
  TNode* FFirstChild = nullptr;
  TNode* FLastChild = nullptr;
  quint8 FKinds = 0;
};

// The node as a T (a class with a kind, T::kKind), or nullptr when it is none or
// nullptr: dynamic_cast's answer for these classes.
template <class T>
T* NodeAs(TNode* aNode) {
  return aNode != nullptr && aNode->IsKind(T::kKind) ? static_cast<T*>(aNode) : nullptr;
}
template <class T>
const T* NodeAs(const TNode* aNode) {
  return aNode != nullptr && aNode->IsKind(T::kKind) ? static_cast<const T*>(aNode) : nullptr;
}

// The attributes of one element in the order they were added. The nodes are chained
// through their own sibling links; each one's parent is the owning element. The map
// owns its nodes and frees them when they are removed or the map goes.
class TNamedNodeMap : public TArenaAllocated {
 public:
  explicit TNamedNodeMap(TNode* aOwnerNode) : FOwnerNode(aOwnerNode) {}
  ~TNamedNodeMap();
  TNamedNodeMap(const TNamedNodeMap&) = delete;
  TNamedNodeMap& operator=(const TNamedNodeMap&) = delete;

  TNode* ownerNode() const { return FOwnerNode; }
  TAttr* firstNode() const { return FFirstNode; }
  TAttr* lastNode() const { return FLastNode; }
  // The attribute after aNode in map order, or nullptr.
  static TAttr* nextNode(const TAttr* aNode);

  // The first node, in map order, whose name equals aName exactly; nullptr when none.
  TAttr* getNamedItem(QStringView name) const;
  // The first node of that attribute number; nullptr when none.
  TAttr* getByTagNumber(qint32 TagNmbr) const;
  // Replaces and adds: an attribute of the same number (for the numbers 0 and 255 of
  // names the tables do not know: of the same name) is removed and freed, then the
  // new node goes to the end.
  void setNamedItem(std::unique_ptr<TAttr> arg);
  // Removes and frees the first node of that name, if any.
  void removeNamedItem(QStringView name);
  // Links the node at the end; no check for duplicates.
  void addNode(std::unique_ptr<TAttr> TempNode);
  // Unlinks and frees a node of this map and sets the variable to nullptr.
  void removeNode(TAttr*& TempNode);
  bool hasNodes() const { return FFirstNode != nullptr; }
  // Counted by walking the chain.
  int length() const;

 private:
  TNode* FOwnerNode;
  TAttr* FFirstNode = nullptr;
  TAttr* FLastNode = nullptr;
};
