#pragma once
// The DOM inspector: a modeless tool window that shows what the engine made of
// one document of a document panel (its node tree with the chosen node's
// details, the two CSS trees, statistics, the program's images and resources),
// and its launcher, one per panel. The window computes nothing: it asks the
// document's engine thread one request at a time and shows the answers, which
// arrive as posted messages; trees, node details and paths cross from the
// engine thread through the launcher under the locks below.
//
// Lifetime: the panel holds the launcher through a shared pointer and an engine
// thread copies that pointer before it hands anything over, so a launcher that
// the panel lets go lives until the hand-over is done. The launcher owns the
// window and holds FHandOverCS across every hand-over, and the window leaves the
// launcher under that same lock before it is freed, so no engine thread ever
// reaches a freed window. Lock order: the launcher's FHandOverCS, then one of the
// window's three locks; the window's locks are never nested.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "html/document/uDocumentInspector.h"
#include "html/panel/uDOMInspectorLinks.h"
#include "html/panel/uDocPanelLinks.h"
#include "ui/dialogs/uChildForm.h"

class TCategoryPanel;
class TCategoryPanelGroupEx;
class TEdit;
class TGripSplitter;
class TInspectorNodeDetails;
class TInspectorTreeItem;
class TLabel;
class TPageControl;
class TPanel;
class TSpeedButton;
class TStringGrid;
class TTabSheet;
class TTreeNode;
class TTreeView;
class TDevHelper;

// The id of no document.
constexpr qint32 kNoInspectedDocID = static_cast<qint32>(0x80000000u);

// The identity of a laid-out node: what a node of the HTML tree view carries,
// and the window's record of the chosen node.
struct TTreeNodeData {
  qint32 InternalID = -2;
  qint32 LineID = 0;
  float Left = 0.0F;
};

class TDOMInspector : public TChildFormEx {
 public:
  explicit TDOMInspector(TComponent* AOwner);
  ~TDOMInspector() override;

  IDOMInspectorPanel* HTMLDocPanelObj() const { return FHTMLDocPanelObj; }
  void SetHTMLDocPanelObj(IDOMInspectorPanel* aValue) { FHTMLDocPanelObj = aValue; }
  IDOMInspectorImages* ImageSource() const { return FImageSource; }
  void SetImageSource(IDOMInspectorImages* aValue) { FImageSource = aValue; }
  std::weak_ptr<TDevHelper> DevHelper() const { return FDevHelper; }
  void SetDevHelper(std::weak_ptr<TDevHelper> aValue) { FDevHelper = std::move(aValue); }
  qint32 DocID() const { return FDocID; }
  void SetDocID(qint32 aValue) { FDocID = aValue; }

  // Sends the first request; the answers chain through every view.
  void UpdateAllData();
  // --- Called on the engine thread through the launcher.
  [[nodiscard]] bool CopyTree(const TInspectorTreeItem& aSrcRootTreeItem);
  [[nodiscard]] bool CopyPathArray(QList<qint32>& aNewPath);
  [[nodiscard]] bool CopyNodeInfo(const TInspectorNodeDetails& aInfo);
  void SetSelectedNodeData(qint32 aInternalID, qint32 aLineID, float aLeft);
  [[nodiscard]] bool CopySelectedData(qint32& aInternalID, qint32& aLineID, float& aLeft);
  // --- Main thread.
  void ShowSelectNode();
  // The reply messages, as the engine threads post them.
  void WndProc(TMessage& aMessage) override;

  // --- The event handlers (public so that a user's action can be replayed).
  void TreeView1Click(TObject* Sender);
  void TreeView2Click(TObject* Sender);
  void TreeView3Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void ResourceStringGridKeyDown(TObject* Sender, int& Key, TShiftState Shift);
  // Writes the grid, a tab after every cell and one line per row, in UTF-8 into
  // the downloads folder under the grid's name; the written path, or an empty
  // text after telling the user why nothing was written.
  QString SaveGridToFile(TStringGrid& aGrid);

  // --- The controls, by the names the window's description gives them.
  TPageControl* PageControl1 = nullptr;
  TTreeView* TreeView1 = nullptr;
  TTreeView* TreeView2 = nullptr;
  TTreeView* TreeView3 = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel3 = nullptr;
  TPanel* NodeNamePanel = nullptr;
  TPageControl* PageControl2 = nullptr;
  TStringGrid* NodeStringGrid = nullptr;
  TStringGrid* DOMStringGrid = nullptr;
  TStringGrid* SpecifiedStringGrid = nullptr;
  TStringGrid* ComputedStringGrid = nullptr;
  TStringGrid* UsedStringGrid = nullptr;
  TStringGrid* ActualStringGrid = nullptr;
  TStringGrid* RuleSearchStringGrid = nullptr;
  TStringGrid* RulePathStringGrid = nullptr;
  TStringGrid* StatisticsGrid = nullptr;
  TStringGrid* ImageStringGrid = nullptr;
  TStringGrid* ResourceStringGrid = nullptr;
  TCategoryPanelGroupEx* CategoryPanelGroupEx1 = nullptr;
  TLabel* Coordlbl = nullptr;
  TLabel* lblExtDimension = nullptr;
  TLabel* lblDimensions = nullptr;
  TLabel* lblMarginLeft = nullptr;
  TLabel* lblMarginTop = nullptr;
  TLabel* lblMarginRight = nullptr;
  TLabel* lblMarginBottom = nullptr;
  TLabel* lblBorderLeft = nullptr;
  TLabel* lblBorderTop = nullptr;
  TLabel* lblBorderRight = nullptr;
  TLabel* lblBorderBottom = nullptr;
  TLabel* lblPaddingLeft = nullptr;
  TLabel* lblPaddingTop = nullptr;
  TLabel* lblPaddingRight = nullptr;
  TLabel* lblPaddingBottom = nullptr;
  TEdit* Edit1 = nullptr;
  TSpeedButton* BitBtn1 = nullptr;

  // The panels of "Selected declarations", in order.
  int RulePanelCount() const { return static_cast<int>(FRulePanels.size()); }
  TCategoryPanel* RulePanel(int aIndex) const;

 private:
  // Building the controls (uDOMInspectorLayout.cpp).
  void CreateControls();
  void CreateDetailPages(TTabSheet& aPage);
  void CreateBoxPage(TTabSheet& aPage);
  TTreeView* CreateTreePage(TTabSheet& aPage, TColor aColor);
  TStringGrid* CreateGrid(TWinControl& aParent, const QString& aName, int aColCount, int aColWidth);
  // Every grid of the window: no fixed rows or columns, rows 13 high, the small font.
  static void SetUpGrid(TStringGrid& aGrid, const QString& aName, int aColCount, int aColWidth);
  TLabel* CreateBoxLabel(TWinControl& aParent, TAlign aAlign);
  void ApplyTwoColumnRule(TStringGrid& aGrid, int aWidth);

  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SendInspectorRequest(int aRequest);
  void FillTreeView(TTreeView& aView, qint32 aDocID, bool aWithNodeData);
  void AddTreeNodes(TTreeView& aView, TTreeNode* aParentNode, const TInspectorTreeItem& aItem, bool aWithNodeData);
  void AttachNodeData(TTreeNode& aNode, const TInspectorTreeItem& aItem);
  void FillGridFromDocument(TStringGrid& aGrid, qint32 aDocID, int aNamesCol, int aValuesCol, bool aNumbered);
  void ShowNodeInfo();
  void ClearNodeInfo();
  void ShowSelectedDeclarations();
  TStringGrid* AddRulePanel(const QString& aCaption, int aLines);
  void RemoveRulePanels();
  [[nodiscard]] bool RequestSelectedNodeDetails();
  [[nodiscard]] bool RequestPathDetails(TTreeNode* aNode, int aRequest);
  void FocusTreeView();
  // Column 0 of the "Images" page: the image of the row's index, fitted.
  void ImageStringGridDrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& Rect);

  IDOMInspectorPanel* FHTMLDocPanelObj = nullptr;  // the panel outlives the window
  IDOMInspectorImages* FImageSource = nullptr;     // the manager outlives the window
  std::weak_ptr<TDevHelper> FDevHelper;
  qint32 FDocID = kNoInspectedDocID;
  TSize ScrollBarButtonSize;
  // Every identity attached to a node of TreeView1; the nodes point into it.
  std::vector<std::unique_ptr<TTreeNodeData>> FDataList;
  std::vector<TCategoryPanel*> FRulePanels;  // owned by the window as components

  // Guards FPath.
  TCriticalSectionWrapper PathCS;
  QList<qint32> FPath;
  // Guards FRootTreeItem and FSelectedData.
  TCriticalSectionWrapper InspectorTreeCS;
  std::unique_ptr<TInspectorTreeItem> FRootTreeItem;
  TTreeNodeData FSelectedData;
  // Guards FNodeInfo.
  TCriticalSectionWrapper NodeInfoCS;
  std::unique_ptr<TInspectorNodeDetails> FNodeInfo;
};

// The launcher: one per document panel. It opens, re-targets and closes the
// window, and engine threads hand trees, details and paths to the window and
// fetch the chosen node through it.
class TDevHelper : public IDocPanelDevHelper,
                   public IDocumentInspectorReceiver,
                   public std::enable_shared_from_this<TDevHelper> {
 public:
  explicit TDevHelper(IDOMInspectorPanel* aHTMLDocPanelObj);
  ~TDevHelper() override;
  TDevHelper(const TDevHelper&) = delete;
  TDevHelper& operator=(const TDevHelper&) = delete;

  IDOMInspectorPanel* HTMLDocPanelObj() const { return FHTMLDocPanelObj; }
  IDOMInspectorImages* DownloadManager() const { return FDownloadManager; }
  void SetDownloadManager(IDOMInspectorImages* aValue) { FDownloadManager = aValue; }
  qint32 DocID() const { return FDocID; }
  bool FormIsShowing() const { return FFormIsShowing.load(); }
  // The window while there is one (main thread).
  TDOMInspector* DOMInspector() const { return FDOMInspector.get(); }

  // --- IDocPanelDevHelper (main thread)
  void SetSelectedNodeData(qint32 aInternalID, qint32 aLineID, float aLeft) override;
  void SetDocID(qint32 aValue) override;
  bool FormShowing() override { return FormIsShowing(); }
  void DestroyForm() override;

  [[nodiscard]] bool Execute();

  // --- IDocumentInspectorReceiver (engine threads): false unless a window is
  // showing; the reply goes to any window that has a handle.
  [[nodiscard]] bool CopyTree(const TInspectorTreeItem& aSrcRootTreeItem) override;
  [[nodiscard]] bool CopyNodeInfo(const TInspectorNodeDetails& aInfo) override;
  [[nodiscard]] bool CopyPathArray(QList<qint32>& aPathArray) override;
  [[nodiscard]] bool CopySelectedData(qint32& aInternalID, qint32& aLineID, float& aLeft) override;
  [[nodiscard]] bool PostInspectorMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) override;

  // --- From the window (main thread).
  void WindowClosing();
  // The window was closed by the user: it is freed once its close is over.
  void WindowClosed();
  void RememberSelectedNode(qint32 aInternalID, qint32 aLineID, float aLeft);

 private:
  // Takes the window out of reach of the engine threads; the caller frees it.
  std::unique_ptr<TDOMInspector> DetachForm();

  IDOMInspectorPanel* FHTMLDocPanelObj;
  IDOMInspectorImages* FDownloadManager = nullptr;
  qint32 FDocID = kNoInspectedDocID;
  qint32 FInternalID = -2;
  qint32 FLineID = 0;
  float FLeft = 0.0F;
  std::atomic<bool> FFormIsShowing{false};
  // Guards FDOMInspector against the engine threads; held across each hand-over.
  mutable TCriticalSectionWrapper FHandOverCS;
  std::unique_ptr<TDOMInspector> FDOMInspector;
};
