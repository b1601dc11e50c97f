// The DOM inspector window and its launcher, offscreen, against a document
// double that answers the window's requests on an engine thread of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <mutex>

#include "DocPanelTestSupport.h"
#include "InspectorDocumentDouble.h"
#include "support/TestSystemFolders.h"
#include "foundation/TestDialogService.h"
#include "html/document/uInspectorTreeItem.h"
#include "html/panel/uDOMInspector.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "ui/controls/uCategoryPanelGroupEx.h"

namespace {

constexpr qint32 kDocID = 41;

TScriptedTreeItem Item(const QString& aCaption, qint32 aID, std::vector<TScriptedTreeItem> aChildren = {}) {
  return TScriptedTreeItem{aCaption, aID, aID * 10, aID / 4.0F, std::move(aChildren)};
}

TScriptedNode Node(qint32 aID, const QString& aHeading) {
  return TScriptedNode{aID, aID * 10, aID / 4.0F, aHeading, {QStringLiteral("nodeName")}, {aHeading}};
}

// The page: a document with a head and a body holding two DIVs (the second with
// a paragraph); every element has details.
TScriptedTreeItem Page() {
  return Item(QStringLiteral("#document"), 1,
              {Item(QStringLiteral("HTML"), 2,
                    {Item(QStringLiteral("HEAD"), 3, {Item(QStringLiteral("TITLE"), 4)}),
                     Item(QStringLiteral("BODY"), 5,
                          {Item(QStringLiteral("DIV id='first'"), 6),
                           Item(QStringLiteral("DIV id='second'"), 7, {Item(QStringLiteral("P"), 8)})})})});
}

std::vector<TScriptedNode> PageNodes() {
  std::vector<TScriptedNode> nodes;
  for (const auto& [id, name] : {std::pair{1, "#document"}, {2, "HTML"}, {3, "HEAD"}, {4, "TITLE"}, {5, "BODY"},
                                 {6, "DIV"}, {7, "DIV"}, {8, "P"}})
    nodes.push_back(Node(id, QStringLiteral("%1 - ID : %2").arg(QLatin1String(name)).arg(id)));
  return nodes;
}

// The central manager's images: each drawn as a square of its own colour.
class TColourImages : public IDOMInspectorImages {
 public:
  static TColor ColourOf(int aIndex) { return aIndex == 0 ? clRed : clBlue; }
  void FitImageOnRect(int aIndex, gfx::HDC aDestHDC, const TRect& aDestRect) override {
    Drawn << aIndex;
    (void)aDestHDC->FillRect(aDestRect, gfx::CreateSolidBrush(ColourOf(aIndex)));
  }
  QList<int> Drawn;
};

class TInspectorScene {
 public:
  TInspectorScene() : Document(kDocID, [this] { return Receiver(); }) {
    Previous = DialogService();
    SetDialogService(Screen);
    Document.SetPage(Page(), PageNodes());
    Document.Resources = {QStringLiteral("Image - http://127.0.0.1/a.png"), QStringLiteral("Text - http://127.0.0.1/")};
    Document.Images = {QStringLiteral("http://127.0.0.1/a.png"), QStringLiteral("http://127.0.0.1/b.gif")};
    Document.StatisticsNames = {QStringLiteral("Nodes"), QStringLiteral("Element")};
    Document.StatisticsValues = {QStringLiteral("8"), QStringLiteral("8")};
    Document.RuleSearchTree = Item(QStringLiteral("#document"), -2,
                                   {Item(QStringLiteral("user agent"), -2, {Item(QStringLiteral("p"), -2)}),
                                    Item(QStringLiteral("sheet"), -2,
                                         {Item(QStringLiteral("div"), -2), Item(QStringLiteral("div.note"), -2)}),
                                    Item(QStringLiteral("empty sheet"), -2)});
    Document.RulePathTree =
        Item(QStringLiteral("#document"), -2, {Item(QStringLiteral("div [3]"), -2, {Item(QStringLiteral("[]"), -2)})});
    Helper = std::make_shared<TDevHelper>(&Document);
    Helper->SetDownloadManager(&Images);
  }
  ~TInspectorScene() {
    Helper->DestroyForm();
    SetDialogService(Previous);
  }

  std::shared_ptr<IDocumentInspectorReceiver> Receiver() {
    const std::lock_guard lock(HelperLock);
    return Helper;
  }
  // Opens the window at a node and waits for the whole request chain.
  TDOMInspector& Open(qint32 aNodeID = 6) {
    Helper->SetSelectedNodeData(aNodeID, aNodeID * 10, aNodeID / 4.0F);
    Helper->SetDocID(kDocID);
    Settle();
    return *Helper->DOMInspector();
  }
  // Runs the engine thread's answers and the window's replies until both are quiet.
  void Settle() {
    for (int round = 0; round < 20; ++round) {
      Document.WaitIdle();
      (void)win::RunUntil([] { return false; }, 5);
      QCoreApplication::processEvents();
    }
  }
  TDOMInspector& Window() { return *Helper->DOMInspector(); }

  TTempSystemFolders Folders;
  std::shared_ptr<TTestDialogService> Screen = std::make_shared<TTestDialogService>();
  std::shared_ptr<IDialogService> Previous;
  TColourImages Images;
  TInspectorDocumentDouble Document;
  std::mutex HelperLock;
  std::shared_ptr<TDevHelper> Helper;
};

QStringList Column(TStringGrid& aGrid, int aCol) {
  QStringList cells;
  for (int row = 0; row < aGrid.RowCount(); ++row) cells << aGrid.Cells(aCol, row);
  return cells;
}

TTreeNode* FindNode(TTreeView& aTree, const QString& aCaption) {
  for (TTreeNode* node : aTree.VisibleNodes())
    if (node->Text() == aCaption) return node;
  return nullptr;
}

QStringList Captions(TTreeView& aTree) {
  QStringList captions;
  for (TTreeNode* node : aTree.VisibleNodes()) captions << QString(node->Level(), QLatin1Char(' ')) + node->Text();
  return captions;
}

}  // namespace

TEST(DOMInspector, OneRefreshRunsTheRequestChainThroughEveryView) {
  TInspectorScene scene;
  TDOMInspector& window = scene.Open();
  EXPECT_EQ(scene.Document.Requests(), QStringList({"1", "5", "6", "4", "3", "2", "9"}));

  EXPECT_EQ(Captions(*window.TreeView1),
            QStringList({"#document", " HTML", "  HEAD", "   TITLE", "  BODY", "   DIV id='first'",
                         "   DIV id='second'", "    P"}));
  ASSERT_NE(window.TreeView1->Selected(), nullptr);
  EXPECT_EQ(window.TreeView1->Selected()->Text(), QStringLiteral("DIV id='first'")) << "the node it opened at";
  EXPECT_EQ(Column(*window.ResourceStringGrid, 0),
            QStringList({"0 - Image - http://127.0.0.1/a.png", "1 - Text - http://127.0.0.1/"}));
  EXPECT_EQ(Column(*window.ImageStringGrid, 1),
            QStringList({"0 - http://127.0.0.1/a.png", "1 - http://127.0.0.1/b.gif"}));
  EXPECT_EQ(Column(*window.StatisticsGrid, 0), QStringList({"Nodes", "Element"}));
  EXPECT_EQ(Column(*window.StatisticsGrid, 1), QStringList({"8", "8"}));
  EXPECT_EQ(Captions(*window.TreeView3), QStringList({"#document", " div [3]", "  []"}));
  EXPECT_EQ(Captions(*window.TreeView2).size(), 7);

  // The details of the chosen node: heading, grids, box captions with hints,
  // and one panel each for the inline style and the rule that was found.
  EXPECT_EQ(window.NodeNamePanel->Caption(), QStringLiteral("DIV - ID : 6"));
  EXPECT_EQ(Column(*window.NodeStringGrid, 1), QStringList({"DIV - ID : 6"}));
  for (TStringGrid* grid : {window.SpecifiedStringGrid, window.ComputedStringGrid, window.UsedStringGrid,
                            window.ActualStringGrid})
    EXPECT_EQ(Column(*grid, 1), QStringList({"block"})) << grid->Name().toStdString();
  EXPECT_EQ(window.lblDimensions->Caption(), QStringLiteral("100 x 20 (100.00 x 20.00)"));
  EXPECT_EQ(window.lblDimensions->Hint(), window.lblDimensions->Caption());
  ASSERT_EQ(window.RulePanelCount(), 2) << "the empty rule entry gets no panel";
  EXPECT_EQ(window.RulePanel(0)->Caption(), QStringLiteral("Inline style"));
  EXPECT_EQ(window.RulePanel(1)->Caption(), QStringLiteral("div.note"));
  EXPECT_EQ(scene.Document.Highlighted().InternalID, 6);
}

TEST(DOMInspector, OpeningWhileOpenRetargetsTheWindowAndAnotherDocumentsReplyClearsOnlyGrids) {
  TInspectorScene scene;
  TDOMInspector* window = &scene.Open();
  ASSERT_TRUE(scene.Helper->FormShowing());
  EXPECT_FALSE(scene.Helper->Execute()) << "a showing window is not opened again";

  scene.Helper->SetSelectedNodeData(8, 80, 2.0F);
  scene.Helper->SetDocID(kDocID + 1);
  scene.Settle();
  EXPECT_EQ(scene.Helper->DOMInspector(), window) << "the same window, re-targeted";
  EXPECT_EQ(window->DocID(), kDocID + 1);
  EXPECT_EQ(scene.Document.Requests().size(), 7) << "the double answers only for its own document";

  // A late reply for the old document: the trees stay, the grid concerned clears.
  const int treeNodes = window->TreeView1->Items().Count();
  (void)win::PostMessage(window->Handle(), DI_HTML_TREE_MSG, kDocID, 0);
  (void)win::PostMessage(window->Handle(), DI_STATISTICS_MSG, kDocID, 0);
  scene.Settle();
  EXPECT_EQ(window->TreeView1->Items().Count(), treeNodes);
  EXPECT_EQ(window->StatisticsGrid->Cells(0, 0), QString());
  EXPECT_LE(window->StatisticsGrid->RowCount(), 1);
}

TEST(DOMInspector, ChoosingCSSTreeItemsSendsPathsOnlyForItemsThatHaveDetails) {
  TInspectorScene scene;
  TDOMInspector& window = scene.Open();
  struct {
    const char* Name;
    TTreeView* Tree;
    const char* Caption;
    QString Path;  // empty: no request, the grid is cleared
  } const cases[] = {
      {"the rule search tree's root", window.TreeView2, "#document", {}},
      {"a style sheet with rules", window.TreeView2, "sheet", {}},
      {"a rule", window.TreeView2, "div.note", QStringLiteral("8 [1, 1]")},
      {"a style sheet without rules", window.TreeView2, "empty sheet", QStringLiteral("8 [2]")},
      {"the rule path tree's root", window.TreeView3, "#document", {}},
      {"a rule path with children", window.TreeView3, "div [3]", QStringLiteral("7 [0]")},
      {"a rule path node", window.TreeView3, "[]", QStringLiteral("7 [0, 0]")},
  };
  for (const auto& c : cases) {
    TStringGrid& grid = c.Tree == window.TreeView2 ? *window.RuleSearchStringGrid : *window.RulePathStringGrid;
    grid.SetRowCount(1);
    grid.SetCells(0, 0, QStringLiteral("stale"));
    const int paths = scene.Document.PathRequests().size();
    c.Tree->SetSelected(FindNode(*c.Tree, QLatin1String(c.Caption)));
    if (c.Tree == window.TreeView2)
      window.TreeView2Click(c.Tree);
    else
      window.TreeView3Click(c.Tree);
    scene.Settle();
    if (c.Path.isEmpty()) {
      EXPECT_EQ(scene.Document.PathRequests().size(), paths) << c.Name;
      EXPECT_EQ(grid.Cells(0, 0), QString()) << c.Name;
    } else {
      EXPECT_EQ(scene.Document.PathRequests().value(paths), c.Path) << c.Name;
      EXPECT_EQ(grid.Cells(1, 0), c.Path) << c.Name;
    }
  }
}

TEST(DOMInspector, TheTextSearchLooksFromTheSelectedNodeDownAndOnwardButNotBack) {
  TInspectorScene scene;
  TDOMInspector& window = scene.Open();
  struct {
    const char* Name;
    const char* Start;
    const char* Text;
    const char* Selected;
    bool Requests;
  } const cases[] = {
      {"the selected node's own caption", "DIV id='second'", "DIV", "DIV id='second'", true},
      {"a descendant", "DIV id='second'", "P", "P", true},
      {"a following sibling's subtree", "HEAD", "second", "DIV id='second'", true},
      {"only before the selected node", "DIV id='second'", "TITLE", "DIV id='second'", false},
      {"only after the selected node's parent", "TITLE", "BODY", "TITLE", false},
      {"case-sensitive", "#document", "body", "#document", false},
  };
  for (const auto& c : cases) {
    window.TreeView1->SetSelected(FindNode(*window.TreeView1, QLatin1String(c.Start)));
    const int requests = scene.Document.Requests().size();
    window.Edit1->SetText(QLatin1String(c.Text));
    window.BitBtn1Click(window.BitBtn1);
    scene.Settle();
    ASSERT_NE(window.TreeView1->Selected(), nullptr) << c.Name;
    EXPECT_EQ(window.TreeView1->Selected()->Text(), QLatin1String(c.Selected)) << c.Name;
    EXPECT_EQ(scene.Document.Requests().size() > requests, c.Requests) << c.Name;
  }
}

TEST(DOMInspector, ARefreshSelectsTheNodeOfTheSameIdentityAgainOrNone) {
  TInspectorScene scene;
  TDOMInspector& window = scene.Open(7);
  ASSERT_EQ(window.TreeView1->Selected()->Text(), QStringLiteral("DIV id='second'"));

  // The same page again: the node is chosen again.
  window.UpdateAllData();
  scene.Settle();
  ASSERT_NE(window.TreeView1->Selected(), nullptr);
  EXPECT_EQ(window.TreeView1->Selected()->Text(), QStringLiteral("DIV id='second'"));

  // The node moved on its line (another left): nothing is chosen.
  TScriptedTreeItem moved = Page();
  moved.Children[0].Children[1].Children[1].Left += 1.0F;
  scene.Document.SetPage(moved, PageNodes());
  window.UpdateAllData();
  scene.Settle();
  EXPECT_EQ(window.TreeView1->Selected(), nullptr);
  EXPECT_EQ(window.NodeNamePanel->Caption(), QStringLiteral("DIV - ID : 7")) << "the details stay as they were";
}

TEST(DOMInspector, TheImagesPageDrawsEachRowsImageBesideItsNumberedLine) {
  TInspectorScene scene;
  TDOMInspector& window = scene.Open();
  window.PageControl1->SetActivePageIndex(4);
  const QImage shot = window.ImageStringGrid->Widget()->grab().toImage();
  EXPECT_TRUE(scene.Images.Drawn.contains(0));
  EXPECT_TRUE(scene.Images.Drawn.contains(1));
  const int width = window.ImageStringGrid->ColWidths(0);
  const int height = window.ImageStringGrid->DefaultRowHeight();
  for (int row = 0; row < 2; ++row) {
    const TColor colour = TColourImages::ColourOf(row);
    const QColor expected(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    EXPECT_EQ(shot.pixelColor(width / 2, row * (height + 1) + height / 2), expected) << "row " << row;
  }
}

TEST(DOMInspector, F12WritesTheResourcesGridIntoTheDownloadsFolderOrSaysWhyNot) {
  TInspectorScene scene;
  TDOMInspector& window = scene.Open();
  const QDir downloads(scene.Folders.Folders().Downloads);
  ASSERT_TRUE(QDir().mkpath(downloads.path()));
  int key = win::VK_F1 + 11;
  window.ResourceStringGridKeyDown(window.ResourceStringGrid, key, TShiftState{});
  window.ResourceStringGridKeyDown(window.ResourceStringGrid, key, TShiftState{});
  QFile first(downloads.filePath(QStringLiteral("ResourceStringGrid.txt")));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), QByteArray("0 - Image - http://127.0.0.1/a.png\t\n1 - Text - http://127.0.0.1/\t\n"));
  EXPECT_TRUE(downloads.exists(QStringLiteral("ResourceStringGrid (1).txt"))) << "an existing file is kept";
  EXPECT_TRUE(scene.Screen->Boxes.empty());

  // Without the folder nothing is written, and the user is told.
  ASSERT_TRUE(QDir(downloads).removeRecursively());
  EXPECT_TRUE(window.SaveGridToFile(*window.ResourceStringGrid).isEmpty());
  ASSERT_EQ(scene.Screen->Boxes.size(), 1U);
  EXPECT_EQ(scene.Screen->Boxes[0].Icon, TMessageBoxIcon::Error);
}

TEST(DOMInspector, ClosingTheWindowClearsTheHighlightAndFreesItLater) {
  TInspectorScene scene;
  TDOMInspector& window = scene.Open();
  ASSERT_EQ(scene.Document.Highlighted().InternalID, 6);
  window.Close();
  EXPECT_EQ(scene.Document.Highlighted().InternalID, -2);
  EXPECT_FALSE(scene.Helper->FormShowing());
  QList<qint32> path;
  EXPECT_FALSE(scene.Helper->CopyPathArray(path)) << "a closing window takes nothing";
  // Freed from the event loop once the close is over.
  ASSERT_TRUE(win::RunUntil(
      [&scene] {
        QCoreApplication::processEvents();
        return scene.Helper->DOMInspector() == nullptr;
      },
      2000));

  // Opening again makes a new window at the node chosen last.
  TDOMInspector& again = scene.Open(8);
  EXPECT_EQ(again.TreeView1->Selected()->Text(), QStringLiteral("P"));
}

TEST(DOMInspector, APanelClosesItsWindowBeforeItLetsTheLauncherGo) {
  auto scene = std::make_unique<TDocPanelScene>();
  const std::shared_ptr<IDocumentInspectorReceiver> receiver = scene->Panel->InspectorReceiver();
  ASSERT_TRUE(receiver) << "every panel makes its launcher";
  const TInspectorTreeItem tree(QStringLiteral("#document"));
  EXPECT_FALSE(receiver->CopyTree(tree)) << "no window yet";
  ASSERT_TRUE(scene->Panel->ShowDevHelper(kDocID, 6, 60, 1.5F));
  EXPECT_TRUE(receiver->CopyTree(tree));
  EXPECT_TRUE(receiver->PostInspectorMessage(DI_NODE_DETAILS_MSG, kDocID, 0));

  // A document's engine thread may still hold the launcher when its panel goes.
  scene.reset();
  EXPECT_FALSE(receiver->CopyTree(tree));
  EXPECT_FALSE(receiver->PostInspectorMessage(DI_NODE_DETAILS_MSG, kDocID, 0));
  qint32 internalID = 0;
  qint32 lineID = 0;
  float left = 0.0F;
  EXPECT_FALSE(receiver->CopySelectedData(internalID, lineID, left));
}
