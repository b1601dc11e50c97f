// The inspector window: the copies the engine threads hand over, the request
// chain that one refresh runs through every view, and the user's choices.
#include "html/panel/uDOMInspector.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <algorithm>
#include <exception>
#include <functional>

#include "foundation/uFileNames.h"
#include "html/document/uInspectorNodeDetails.h"
#include "html/document/uInspectorTreeItem.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/SpecialFolders.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uStringGridEx.h"

// Shows an inspected document by asking its engine thread for one view at a time and filling the
// controls when the answering message arrives. Trees and node details reach the window through
// copy methods that store them under a lock, and the message handler then reads them on the main
// thread; grid lists are fetched from the panel instead. A user's choice takes the opposite path:
// the selected node or tree path is stored first, then the request is sent, and the engine thread
// picks the choice up. Panel and document id must be set before the first request, or nothing is
// sent or shown.
Q_DECLARE_LOGGING_CATEGORY(lcDocPanel)

namespace {

constexpr int kRulePanelColWidth = 141;
// The virtual key codes of the function keys are consecutive, so F12 is eleven after F1: 0x70 + 11
// = 0x7B.
constexpr int kVkF12 = win::VK_F1 + 11;

// Empties the first row's two cells before dropping the rows. The image page draws a picture for a
// row whose column 1 has text, so old text left in row 0 would still count as an image there.
void ClearGrid(TStringGrid& aGrid) {
  aGrid.SetCells(0, 0, QString());
  aGrid.SetCells(1, 0, QString());
  aGrid.SetRowCount(0);
}

// Blanks the texts but keeps the row count, unlike ClearGrid; a later FillGrid sets the count
// anew.
void ClearGridCells(TStringGrid& aGrid) {
  for (int row = 0; row < aGrid.RowCount(); ++row)
    for (int col = 0; col < aGrid.ColCount(); ++col) aGrid.SetCells(col, row, QString());
}

// The names decide the number of rows: with three names and two values the third row gets an empty
// value, and values beyond the last name are dropped.
void FillGrid(TStringGrid& aGrid, const QStringList& aNames, const QStringList& aValues) {
  if (aNames.isEmpty()) {
    ClearGrid(aGrid);
    return;
  }
  aGrid.SetRowCount(static_cast<int>(aNames.size()));
  for (int row = 0; row < aNames.size(); ++row) {
    aGrid.SetCells(0, row, aNames[row]);
    aGrid.SetCells(1, row, row < aValues.size() ? aValues[row] : QString());
  }
}

// Top-level nodes have no parent, so their siblings are counted among the tree's roots. The result
// is 0-based, or -1 when the node is not found.
int IndexAmongSiblings(TTreeView& aTree, const TTreeNode& aNode) {
  const TTreeNode* parent = aNode.Parent();
  const int count = parent != nullptr ? parent->Count() : aTree.Items().RootCount();
  for (int i = 0; i < count; ++i)
    if ((parent != nullptr ? parent->Item(i) : aTree.Items().Root(i)) == &aNode) return i;
  return -1;
}

// For the last sibling this asks for an index one past the end. SearchTree's loop stops on null,
// so Item and Root have to answer such an index with null.
TTreeNode* NextSibling(TTreeView& aTree, const TTreeNode& aNode) {
  const int index = IndexAmongSiblings(aTree, aNode);
  if (const TTreeNode* parent = aNode.Parent()) return parent->Item(index + 1);
  return aTree.Items().Root(index + 1);
}

using TNodeMatch = std::function<bool(const TTreeNode&)>;

// The first node of aNode's subtree, aNode first and depth first, that matches.
TTreeNode* SearchSubtree(TTreeNode* aNode, const TNodeMatch& aMatch) {
  // An explicit stack instead of recursion, so a deeply nested document cannot exhaust the call
  // stack. aNode must not be null.
  std::vector<TTreeNode*> pending{aNode};
  while (!pending.empty()) {
    TTreeNode* node = pending.back();
    pending.pop_back();
    if (aMatch(*node)) return node;
    // Pushed last to first, so that the first child is popped next: children A, B, C go in as C,
    // B, A, and A's whole subtree is tested before B.
    for (int i = node->Count() - 1; i >= 0; --i) pending.push_back(node->Item(i));
  }
  return nullptr;
}

// The search of the inspector: the start node with its descendants, then its
// following siblings with theirs; it never climbs to the start node's ancestors.
TTreeNode* SearchTree(TTreeView& aTree, TTreeNode* aStart, const TNodeMatch& aMatch) {
  // A null start, as in an empty tree, skips the loop and gives null.
  for (TTreeNode* node = aStart; node != nullptr; node = NextSibling(aTree, *node))
    if (TTreeNode* found = SearchSubtree(node, aMatch)) return found;
  return nullptr;
}

// Children are pushed whether or not their parent was expanded, so one call opens the whole
// subtree. The order of the visits does not matter here.
void ExpandAll(TTreeNode* aNode) {
  std::vector<TTreeNode*> pending{aNode};
  while (!pending.empty()) {
    TTreeNode* node = pending.back();
    pending.pop_back();
    if (node->HasChildren()) node->SetExpanded(true);
    for (int i = 0; i < node->Count(); ++i) pending.push_back(node->Item(i));
  }
}

}  // namespace

TDOMInspector::TDOMInspector(TComponent* AOwner) : TChildFormEx(AOwner) {
  // Has to come first: the click handlers below are attached to the tree views that this call
  // creates.
  CreateControls();
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  ScrollBarButtonSize = ScrollBarSize();
  TreeView1->OnClick = [this](TObject* Sender) { TreeView1Click(Sender); };
  TreeView2->OnClick = [this](TObject* Sender) { TreeView2Click(Sender); };
  TreeView3->OnClick = [this](TObject* Sender) { TreeView3Click(Sender); };
}

namespace {
// The resize handlers of the panels and pages reach this form's grids: the base
// class frees the children after this form's own part is gone, and a child resized
// on its way out must not run one of them.
void DropResizeHandlers(TWinControl& aControl) {
  for (int i = 0; i < aControl.ControlCount(); ++i) {
    TWinControl* Child = aControl.Controls(i);
    if (Child == nullptr) continue;
    // Cleared before descending, so a control has lost its handler before its own children are
    // visited.
    Child->OnResize = nullptr;
    DropResizeHandlers(*Child);
  }
}
}  // namespace

TDOMInspector::~TDOMInspector() {
  DropResizeHandlers(*this);
  // The loop above covers only the children, so the form's own handler is dropped separately.
  OnResize = nullptr;
  // The launcher let the window go under its hand-over lock before freeing it, so
  // no engine thread is inside these locks any more.
  PathCS.MarkDestroyed();
  InspectorTreeCS.MarkDestroyed();
  NodeInfoCS.MarkDestroyed();
}

TCategoryPanel* TDOMInspector::RulePanel(int aIndex) const {
  if (aIndex < 0 || aIndex >= RulePanelCount()) return nullptr;
  return FRulePanels[static_cast<std::size_t>(aIndex)];
}

// Starts the chain that WndProc carries on: each answer shows its view and asks for the next one,
// ending with the details of the selected node.
void TDOMInspector::UpdateAllData() { SendInspectorRequest(INSPECT_HTML_TREE); }

// Without a panel the request is dropped silently, and a running chain stops there because no
// answer will come.
void TDOMInspector::SendInspectorRequest(int aRequest) {
  if (FHTMLDocPanelObj != nullptr) FHTMLDocPanelObj->SendInspectorRequest(FDocID, aRequest);
}

// --- The hand-overs

bool TDOMInspector::CopyTree(const TInspectorTreeItem& aSrcRootTreeItem) {
  // Runs on the engine thread. The one stored tree serves all three tree views, which is why the
  // next tree is requested only after FillTreeView has read this one.
  const TCSGuard guard(&InspectorTreeCS);
  if (!guard) return false;
  FRootTreeItem = aSrcRootTreeItem.CopyTree();
  return FRootTreeItem != nullptr;
}

bool TDOMInspector::CopyPathArray(QList<qint32>& aNewPath) {
  const TCSGuard guard(&PathCS);
  // An empty path means that no choice is waiting, so the engine thread gets false and leaves
  // aNewPath as it was.
  if (!guard || FPath.empty()) return false;
  // Each path is handed out once. The clear after the move makes FPath certainly empty, so a
  // second call before a new choice returns false.
  aNewPath = std::move(FPath);
  FPath.clear();
  return true;
}

bool TDOMInspector::CopyNodeInfo(const TInspectorNodeDetails& aInfo) {
  const TCSGuard guard(&NodeInfoCS);
  if (!guard) return false;
  // A fresh object for each node, so nothing of the previously shown node can remain in the lists.
  FNodeInfo = std::make_unique<TInspectorNodeDetails>();
  return FNodeInfo->CopyInfo(&aInfo);
}

void TDOMInspector::SetSelectedNodeData(qint32 aInternalID, qint32 aLineID, float aLeft) {
  // The three fields are written under one lock, so CopySelectedData can never return the id of
  // one node with the line or offset of another.
  const TCSGuard guard(&InspectorTreeCS);
  if (!guard) return;
  FSelectedData = TTreeNodeData{aInternalID, aLineID, aLeft};
}

bool TDOMInspector::CopySelectedData(qint32& aInternalID, qint32& aLineID, float& aLeft) {
  const TCSGuard guard(&InspectorTreeCS);
  if (!guard) return false;
  aInternalID = FSelectedData.InternalID;
  aLineID = FSelectedData.LineID;
  aLeft = FSelectedData.Left;
  return true;
}

// --- The replies

void TDOMInspector::WndProc(TMessage& aMessage) {
  // The engine thread puts the id of the answered document in WParam. The fill methods compare it
  // with FDocID, since the window may have been pointed at another document in the meantime.
  const auto docID = static_cast<qint32>(aMessage.WParam);
  switch (aMessage.Msg) {
    case DI_HTML_TREE_MSG:
      FillTreeView(*TreeView1, docID, true);
      // Done as soon as the new nodes exist, because refilling the view discarded the old
      // selection. The details are requested only at the end of the chain, after the statistics.
      ShowSelectNode();
      SendInspectorRequest(INSPECT_RESOURCES);
      return;
    case DI_RESOURCES_MSG:
      FillGridFromDocument(*ResourceStringGrid, docID, 0, -1, true);
      SendInspectorRequest(INSPECT_IMAGES);
      return;
    case DI_IMAGES_MSG:
      // Names go to column 1, since column 0 is painted with the picture itself.
      FillGridFromDocument(*ImageStringGrid, docID, 1, -1, true);
      SendInspectorRequest(INSPECT_RULE_PATH_TREE);
      return;
    case DI_RULE_PATH_TREE_MSG:
      FillTreeView(*TreeView3, docID, false);
      SendInspectorRequest(INSPECT_RULE_SEARCH_TREE);
      return;
    case DI_RULE_SEARCH_TREE_MSG:
      FillTreeView(*TreeView2, docID, false);
      SendInspectorRequest(INSPECT_STATISTICS);
      return;
    case DI_STATISTICS_MSG:
      FillGridFromDocument(*StatisticsGrid, docID, 0, 1, false);
      (void)RequestSelectedNodeDetails();
      return;
    case DI_RULE_PATH_DETAILS_MSG:
      FillGridFromDocument(*RulePathStringGrid, docID, 0, 1, false);
      return;
    case DI_RULE_SEARCH_DETAILS_MSG:
      FillGridFromDocument(*RuleSearchStringGrid, docID, 0, 1, false);
      return;
    case DI_NODE_DETAILS_MSG:
      ShowNodeInfo();
      return;
    default:
      TChildFormEx::WndProc(aMessage);
  }
}

// Rebuilds a view from the stored tree under the lock, so the engine thread cannot replace the
// tree during the walk. An answer for another document, or a missing tree, leaves the view as it
// was. Only the HTML tree gets node data, because only its nodes are looked up by identity.
void TDOMInspector::FillTreeView(TTreeView& aView, qint32 aDocID, bool aWithNodeData) {
  const TCSGuard guard(&InspectorTreeCS);
  if (!guard || aDocID != FDocID || !FRootTreeItem) return;
  aView.Items().Clear();
  TTreeNode* root = aView.Items().AddChild(nullptr, FRootTreeItem->Caption());
  if (aWithNodeData) AttachNodeData(*root, *FRootTreeItem);
  // Depth first, each item the last child of its parent's node.
  std::vector<std::pair<TTreeNode*, const TInspectorTreeItem*>> pending;
  for (const TInspectorTreeItem* child = FRootTreeItem->FirstChild(); child != nullptr; child = child->NextSibling())
    pending.emplace_back(root, child);
  // The stack is popped from its end, so the children are reversed to come out in document order.
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    // Copied by value, because pop_back destroys the element on the next line.
    const auto [parent, item] = pending.back();
    pending.pop_back();
    TTreeNode* node = aView.Items().AddChild(parent, item->Caption());
    if (aWithNodeData) AttachNodeData(*node, *item);
    // Marks where this item's children begin, so that only they are reversed and the waiting items
    // keep their order. With B waiting and children a1, a2 pushed, the stack B, a1, a2 becomes B,
    // a2, a1: a1 is added next, then a2, then B.
    const std::size_t first = pending.size();
    for (const TInspectorTreeItem* child = item->FirstChild(); child != nullptr; child = child->NextSibling())
      pending.emplace_back(node, child);
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
  ExpandAll(root);
  aView.Invalidate();
}

// The tree node carries only a raw address, while FDataList owns the object. Since the list holds
// pointers, its growth does not move the objects, and the addresses stored in the nodes stay
// valid.
void TDOMInspector::AttachNodeData(TTreeNode& aNode, const TInspectorTreeItem& aItem) {
  auto data = std::make_unique<TTreeNodeData>(TTreeNodeData{aItem.InternalID(), aItem.LineID(), aItem.Left()});
  aNode.SetData(reinterpret_cast<std::intptr_t>(data.get()));
  FDataList.push_back(std::move(data));
}

void TDOMInspector::FillGridFromDocument(TStringGrid& aGrid, qint32 aDocID, int aNamesCol, int aValuesCol,
                                         bool aNumbered) {
  // A column of -1 is left untouched. Unlike FillTreeView, an answer for another document clears
  // the grid, as does an empty result.
  QStringList names;
  QStringList values;
  if (aDocID != FDocID || FHTMLDocPanelObj == nullptr ||
      !FHTMLDocPanelObj->CopyInspectorResults(FDocID, names, values) || names.isEmpty()) {
    ClearGrid(aGrid);
    return;
  }
  aGrid.SetRowCount(static_cast<int>(names.size()));
  for (int row = 0; row < names.size(); ++row) {
    // Numbering starts at 0: the first name "a.png" becomes "0 - a.png". On the image page this
    // number equals the row index by which the picture is looked up.
    const QString prefix = aNumbered ? QString::number(row) + QStringLiteral(" - ") : QString();
    if (aNamesCol >= 0) aGrid.SetCells(aNamesCol, row, prefix + names[row]);
    if (aValuesCol >= 0) aGrid.SetCells(aValuesCol, row, prefix + (row < values.size() ? values[row] : QString()));
  }
  aGrid.Invalidate();
}

// --- The chosen node's details

void TDOMInspector::ClearNodeInfo() {
  // Serves two callers: ShowNodeInfo before it fills in a new node, and a click on the HTML tree
  // that selects nothing with details.
  NodeNamePanel->SetCaption(QString());
  for (TLabel* label : {Coordlbl, lblMarginLeft, lblMarginTop, lblMarginRight, lblMarginBottom, lblBorderLeft,
                        lblBorderTop, lblBorderRight, lblBorderBottom, lblPaddingLeft, lblPaddingTop,
                        lblPaddingRight, lblPaddingBottom, lblDimensions, lblExtDimension}) {
    label->SetCaption(QString());
    label->SetHint(QString());
  }
  for (TStringGrid* grid : {DOMStringGrid, SpecifiedStringGrid, ComputedStringGrid, UsedStringGrid, ActualStringGrid,
                            NodeStringGrid})
    ClearGridCells(*grid);
  RemoveRulePanels();
}

void TDOMInspector::ShowNodeInfo() {
  // Held until the end of the method, because info below refers to the stored object, which
  // CopyNodeInfo would otherwise replace in the middle of the fill.
  const TCSGuard guard(&NodeInfoCS);
  if (!guard || !FNodeInfo) return;
  // Also removes the rule panels of the previous node; ShowSelectedDeclarations only adds panels
  // and would otherwise append to the old ones.
  ClearNodeInfo();
  const TInspectorNodeDetails& info = *FNodeInfo;
  FillGrid(*SpecifiedStringGrid, info.SpecifiedNamesSL, info.SpecifiedValuesSL);
  FillGrid(*ComputedStringGrid, info.ComputedNamesSL, info.ComputedValuesSL);
  FillGrid(*UsedStringGrid, info.UsedNamesSL, info.UsedValuesSL);
  FillGrid(*ActualStringGrid, info.ActualNamesSL, info.ActualValuesSL);
  FillGrid(*NodeStringGrid, info.NodeNamesSL, info.NodeValuesSL);
  FillGrid(*DOMStringGrid, info.AttribNamesSL, info.AttribValuesSL);
  NodeNamePanel->SetCaption(info.NodeNamePanelCaption);
  const std::pair<TLabel*, QString> captions[] = {
      {Coordlbl, info.CoordCaption},
      {lblMarginLeft, info.MarginLeftCaption},
      {lblMarginTop, info.MarginTopCaption},
      {lblMarginRight, info.MarginRightCaption},
      {lblMarginBottom, info.MarginBottomCaption},
      {lblBorderLeft, info.BorderLeftCaption},
      {lblBorderTop, info.BorderTopCaption},
      {lblBorderRight, info.BorderRightCaption},
      {lblBorderBottom, info.BorderBottomCaption},
      {lblPaddingLeft, info.PaddingLeftCaption},
      {lblPaddingTop, info.PaddingTopCaption},
      {lblPaddingRight, info.PaddingRightCaption},
      {lblPaddingBottom, info.PaddingBottomCaption},
      {lblDimensions, info.DimensionsCaption},
      {lblExtDimension, info.ExtDimensionCaption},
  };
  for (const auto& [label, caption] : captions) {
    label->SetCaption(caption);
    label->SetHint(caption);
  }
  ShowSelectedDeclarations();
}

// Needs the caller to hold NodeInfoCS and to have checked FNodeInfo, as it does neither itself.
// The group is hidden while the panels are added and shown again at the end.
void TDOMInspector::ShowSelectedDeclarations() {
  CategoryPanelGroupEx1->SetVisible(false);
  const TInspectorNodeDetails& info = *FNodeInfo;
  if (!info.InlineNamesSL.isEmpty()) {
    TStringGrid* grid = AddRulePanel(QStringLiteral("Inline style"), static_cast<int>(info.InlineNamesSL.size()));
    FillGrid(*grid, info.InlineNamesSL, info.InlineValuesSL);
  }
  for (const std::unique_ptr<TRuleInfo>& rule : info.Rules) {
    // Empty entries are skipped, but a rule without declarations still gets a panel with its
    // caption.
    if (!rule) continue;
    TStringGrid* grid = AddRulePanel(rule->Caption, static_cast<int>(rule->NamesSL.size()));
    FillGrid(*grid, rule->NamesSL, rule->ValuesSL);
  }
  CategoryPanelGroupEx1->SetVisible(true);
}

// The window owns the panel and the panel owns the grid, so the returned pointer is valid only
// until RemoveRulePanels frees the panel.
TStringGrid* TDOMInspector::AddRulePanel(const QString& aCaption, int aLines) {
  auto* panel = TComponent::CreateOwned<TCategoryPanelEx>(*this);
  panel->SetCaption(aCaption);
  TStringGridEx* grid = TComponent::CreateOwned<TStringGridEx>(*panel);
  grid->SetParent(panel);
  SetUpGrid(*grid, QString(), 2, kRulePanelColWidth);
  // Set before the panel joins its group, so a resize caused by joining already adjusts the
  // columns. The captured grid lives as long as the panel that holds this handler.
  panel->OnResize = [this, grid, panel](TObject*) { ApplyTwoColumnRule(*grid, panel->Width()); };
  CategoryPanelGroupEx1->AddPanel(panel);
  // Uses the row height that SetUpGrid has set. With rows 13 high, three lines take (13 + 1) * 3 =
  // 42, plus 6 and the header height; zero lines count as one.
  panel->SetExpandedHeight((grid->DefaultRowHeight() + 1) * std::max(aLines, 1) + panel->HeaderHeight() + 6);
  FRulePanels.push_back(panel);
  return grid;
}

void TDOMInspector::RemoveRulePanels() {
  // Remembers the visibility instead of forcing it on at the end, so a group that was hidden stays
  // hidden.
  const bool visible = CategoryPanelGroupEx1->Visible();
  CategoryPanelGroupEx1->SetVisible(false);
  while (!FRulePanels.empty()) {
    TCategoryPanel* panel = FRulePanels.back();
    // Taken off the list and out of its group before it is freed, so neither RulePanel nor the
    // group can still reach a freed panel.
    FRulePanels.pop_back();
    panel->SetPanelGroup(nullptr);
    (void)FreeComponent(panel);
  }
  CategoryPanelGroupEx1->SetVisible(visible);
}

// --- The user's choices

bool TDOMInspector::RequestSelectedNodeDetails() {
  // Guards FSelectedData, which the engine thread reads. The lock stays held during the calls
  // below, so RememberSelectedNode must not take the launcher's FHandOverCS: a hand-over takes
  // that lock first and then waits for this one, which would deadlock.
  const TCSGuard guard(&InspectorTreeCS);
  if (!guard) return false;
  const TTreeNode* node = TreeView1->Selected();
  // A node without attached identity cannot be asked about; false tells the caller that no answer
  // will follow.
  if (node == nullptr || node->Data() == 0) return false;
  const TTreeNodeData data = *reinterpret_cast<const TTreeNodeData*>(node->Data());
  if (const std::shared_ptr<TDevHelper> helper = FDevHelper.lock())
    helper->RememberSelectedNode(data.InternalID, data.LineID, data.Left);
  // Stored before the request goes out, so the engine thread finds the new choice when it asks for
  // the selected node.
  FSelectedData = data;
  SendInspectorRequest(INSPECT_NODE_DETAILS);
  return true;
}

bool TDOMInspector::RequestPathDetails(TTreeNode* aNode, int aRequest) {
  const TCSGuard guard(&PathCS);
  // The root is refused because its path would be empty, which CopyPathArray takes for no choice
  // at all.
  if (!guard || aNode == nullptr || aNode->Parent() == nullptr) return false;
  QList<qint32> path;
  // Each level's position among its parent's children, the chosen item's last.
  for (const TTreeNode* node = aNode; node->Parent() != nullptr; node = node->Parent()) {
    // The climb yields the positions from the bottom up. For the first child of the root's second
    // child it collects 0, then 1; the reversal below turns that into 1, 0, to be followed from
    // the root down. The root adds no entry of its own.
    const TTreeNode* parent = node->Parent();
    int index = 0;
    while (parent->Item(index) != node) ++index;
    path.push_back(index);
  }
  std::reverse(path.begin(), path.end());
  // Both CSS trees share this one path, so a new choice replaces one that has not been fetched
  // yet.
  FPath = std::move(path);
  SendInspectorRequest(aRequest);
  return true;
}

void TDOMInspector::TreeView1Click(TObject*) {
  // When no request went out, no answer will replace the old node's details, so they are cleared
  // here.
  if (!RequestSelectedNodeDetails()) ClearNodeInfo();
}

void TDOMInspector::TreeView2Click(TObject*) {
  TTreeNode* node = TreeView2->Selected();
  // Only leaves of this tree have details; the test order keeps a branch from sending a request.
  // TreeView3 below asks for branches too, except its root.
  if (node == nullptr || node->HasChildren() || !RequestPathDetails(node, INSPECT_RULE_SEARCH_DETAILS))
    ClearGrid(*RuleSearchStringGrid);
}

void TDOMInspector::TreeView3Click(TObject*) {
  if (!RequestPathDetails(TreeView3->Selected(), INSPECT_RULE_PATH_DETAILS)) ClearGrid(*RulePathStringGrid);
}

void TDOMInspector::ShowSelectNode() {
  const TCSGuard guard(&InspectorTreeCS);
  if (!guard) return;
  // The search starts at the first top-level node and so covers the whole tree. Id, line and left
  // offset must all be equal; if no node matches, the selection is left alone.
  const TTreeNodeData wanted = FSelectedData;
  TTreeNode* found = SearchTree(*TreeView1, TreeView1->Items().GetFirstNode(), [&wanted](const TTreeNode& aNode) {
    const auto* data = reinterpret_cast<const TTreeNodeData*>(aNode.Data());
    return data != nullptr && data->InternalID == wanted.InternalID && data->LineID == wanted.LineID &&
           data->Left == wanted.Left;
  });
  if (found == nullptr) return;
  TreeView1->SetSelected(found);
  FocusTreeView();
}

void TDOMInspector::BitBtn1Click(TObject*) {
  const QString text = Edit1->Text();
  if (text.isEmpty()) return;
  // The search goes on from the selected node, so earlier siblings and ancestors are not found
  // unless the user selects a node higher up first.
  TTreeNode* start = TreeView1->Selected() != nullptr ? TreeView1->Selected() : TreeView1->Items().GetFirstNode();
  if (start == nullptr) return;
  TTreeNode* found =
      SearchTree(*TreeView1, start, [&text](const TTreeNode& aNode) { return aNode.Text().contains(text, Qt::CaseSensitive); });
  if (found == nullptr) {
    // Without a match the start node ends up selected, and no details are requested for it.
    TreeView1->SetSelected(start);
    return;
  }
  TreeView1->SetSelected(found);
  FocusTreeView();
  (void)RequestSelectedNodeDetails();
}

// On a hidden window the callers still change the selection; only the focus move is skipped.
void TDOMInspector::FocusTreeView() {
  if (Showing() && TreeView1->CanFocus()) TreeView1->SetFocus();
}

void TDOMInspector::ImageStringGridDrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& Rect) {
  // Text in column 1 marks a row that stands for an image, so a cleared grid draws nothing.
  if (ACol != 0 || ImageStringGrid->Cells(1, ARow).isEmpty() || FImageSource == nullptr) return;
  FImageSource->FitImageOnRect(ARow, aDC, Rect);
}

void TDOMInspector::ResourceStringGridKeyDown(TObject* Sender, int& Key, TShiftState) {
  // The result can be ignored, because SaveGridToFile reports a failure to the user itself. A
  // sender that is not a grid gives null and the key does nothing.
  auto* grid = dynamic_cast<TStringGrid*>(Sender);
  if (Key == kVkF12 && grid != nullptr) (void)SaveGridToFile(*grid);
}

QString TDOMInspector::SaveGridToFile(TStringGrid& aGrid) {
  const QString folder = win::SystemFolders()->DownloadsFolder();
  // The grid's name is ours, but it goes through the same cleaning as any name.
  const QString name = SanitizeFileName(aGrid.Name() + QStringLiteral(".txt"));
  // Stays empty as long as nothing went wrong; the end of the method decides between success and
  // the error message by this text alone.
  QString failure;
  QString path;
  if (folder.isEmpty() || !QDir(folder).exists()) {
    failure = QStringLiteral("There is no downloads folder to save to.");
  } else if (name.isEmpty()) {
    failure = QStringLiteral("The grid has no name to save under.");
  } else {
    // A unique name, so saving the same grid again does not overwrite the earlier file.
    path = GetUniqueFileName(QDir(folder).filePath(name));
    QByteArray text;
    for (int row = 0; row < aGrid.RowCount(); ++row) {
      for (int col = 0; col < aGrid.ColCount(); ++col) text += aGrid.Cells(col, row).toUtf8() + '\t';
      text += '\n';
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed or
    // short write leaves no partial file under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
      failure = file.errorString();
  }
  if (failure.isEmpty()) return path;
  qCWarning(lcDocPanel) << "the inspector could not save" << aGrid.Name() << ":" << failure;
  ShowErrorMsg(QStringLiteral("DOM Inspector"), failure);
  return QString();
}

void TDOMInspector::FormCloseQuery(TObject*, bool& CanClose) {
  if (FHTMLDocPanelObj != nullptr) FHTMLDocPanelObj->DeselectNode();
  // Locking the weak pointer keeps the launcher alive during the call, and skips the call when the
  // launcher is already gone.
  if (const std::shared_ptr<TDevHelper> helper = FDevHelper.lock()) helper->WindowClosing();
  CanClose = true;
}

void TDOMInspector::FormClose(TObject*, TCloseAction& Action) {
  // The launcher owns the window and frees it once this close is over.
  Action = caHide;
  // Comes last, because it hands the window back to the launcher to be freed. The action above is
  // caHide since caFree would have the form free itself as well, a second time.
  if (const std::shared_ptr<TDevHelper> helper = FDevHelper.lock()) helper->WindowClosed();
}
