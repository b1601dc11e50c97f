// The inspector window's controls, built in code from its description: pages of
// trees and grids, the chosen node's details at the right of the node tree, the
// box model as nested panels, and the column widths that follow their pages.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "html/panel/uDOMInspector.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uStringGridEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// Sizes are given for 96 dots per inch. CreateControls rescales the finished controls once at its
// end, so a value entered here must not be scaled already.
constexpr int kClientWidth = 1061;
constexpr int kClientHeight = 865;
constexpr int kSidePanelWidth = 366;
constexpr int kNodeNameHeight = 16;
constexpr int kSpacerHeight = 5;
// A negative font height asks for the height of the characters themselves, without the leading
// above them. It has to stay below kGridRowHeight, or the text is cut off.
constexpr int kGridFontHeight = -9;
constexpr int kGridRowHeight = 13;
// Only a starting width: ApplyTwoColumnRule replaces it when the page is resized. The statistics
// grid has no such handler and keeps its kTreeGridColWidth.
constexpr int kDetailColWidth = 157;
constexpr int kTreeGridColWidth = 172;
constexpr int kImageColWidth = 515;
constexpr int kImageRowHeight = 50;
constexpr int kResourceColWidth = 1000;
constexpr int kBoxLabelSize = 35;
constexpr int kSearchButtonSide = 22;
// The box model's fills: margin, border, padding, content.
constexpr TColor kMarginColor = 0x00E2E7E9;  // red 233, green 231, blue 226
constexpr TColor kBorderColor = clSilver;
constexpr TColor kPaddingColor = clBtnFace;
constexpr TColor kContentColor = clWhite;

// A new page goes to the end of its control, so the order of the calls is the order of the tabs.
// The owner frees the page; the returned pointer is only borrowed.
TTabSheet* AddPage(TComponent& aOwner, TPageControl& aControl, const QString& aCaption) {
  TTabSheet* page = TComponent::CreateOwned<TTabSheet>(aOwner);
  page->SetPageControl(&aControl);
  page->SetCaption(aCaption);
  return page;
}

// The "Images" grid draws its text as any grid does, then the row's image over
// column 0.
class TImageStringGrid : public TStringGridEx {
 public:
  using TStringGridEx::TStringGridEx;
  // Called for each cell drawn, not just those in column 0, so the handler must pick its own
  // column. While it is empty the grid draws text alone.
  std::function<void(gfx::HDC aDC, int ACol, int ARow, const TRect& Rect)> OnDrawImage;

 protected:
  // The base class goes first because it paints the cell's background and text, which would
  // otherwise cover the image.
  void DrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    TStringGridEx::DrawCell(aDC, ACol, ARow, ARect, AState);
    if (OnDrawImage) OnDrawImage(aDC, ACol, ARow, ARect);
  }
};

// The caption is off by default here; a panel that has to show text must turn it on again, as
// NodeNamePanel does.
TPanel* AddPanel(TComponent& aOwner, TWinControl& aParent, TAlign aAlign, TColor aColor) {
  TPanel* panel = TComponent::CreateOwned<TPanel>(aOwner);
  panel->SetParent(&aParent);
  panel->SetShowCaption(false);
  panel->SetColor(aColor);
  panel->SetAlign(aAlign);
  return panel;
}

}  // namespace

// Builds the whole control tree once, from the outside in: a parent has to exist before its
// children, and a grid before the resize handler that uses it. Scaling comes last, so that it
// reaches all the controls made above it.
void TDOMInspector::CreateControls() {
  SetCaption(QStringLiteral("DOM Inspector"));
  SetColor(clBtnFace);
  SetPosition(poScreenCenter);
  // The designed size, but never larger than the screen's free area: a window taller
  // than the screen hides its own bottom grids and cannot be moved up.
  int width = kClientWidth;
  int height = kClientHeight;
  // Without a screen the designed size stands. With a free area of 1366 by 728, the width stays
  // 1061 and the height drops from 865 to 728.
  if (const QScreen* const screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    width = std::min(width, free.width());
    height = std::min(height, free.height());
  }
  // The zero corner is no final place: poScreenCenter centres the window when it is shown.
  SetBounds(0, 0, width, height);

  PageControl1 = TComponent::CreateOwned<TPageControl>(*this);
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);

  TTabSheet* html = AddPage(*this, *PageControl1, QStringLiteral("HTML"));
  // Has to come before CreateDetailPages, which puts its controls into Panel3, and before
  // CreateTreePage, whose splitter lies against this panel.
  Panel3 = AddPanel(*this, *html, alRight, clBtnFace);
  Panel3->SetWidth(kSidePanelWidth);
  CreateDetailPages(*html);
  TreeView1 = CreateTreePage(*html, clBtnFace);

  TTabSheet* ruleSearch = AddPage(*this, *PageControl1, QStringLiteral("CSS (Rule Search Tree)"));
  Panel1 = AddPanel(*this, *ruleSearch, alRight, clBtnFace);
  Panel1->SetWidth(kSidePanelWidth);
  RuleSearchStringGrid = CreateGrid(*Panel1, QStringLiteral("RuleSearchStringGrid"), 2, kTreeGridColWidth);
  TreeView2 = CreateTreePage(*ruleSearch, clSilver);

  TTabSheet* rulePath = AddPage(*this, *PageControl1, QStringLiteral("CSS (Rule Path Tree)"));
  Panel2 = AddPanel(*this, *rulePath, alRight, clBtnFace);
  Panel2->SetWidth(kSidePanelWidth);
  RulePathStringGrid = CreateGrid(*Panel2, QStringLiteral("RulePathStringGrid"), 2, kTreeGridColWidth);
  TreeView3 = CreateTreePage(*rulePath, clSilver);
  // Both grids follow their panels (the description sized only the first); the
  // statistics keep their narrow columns, names and counts side by side.
  Panel1->OnResize = [this](TObject*) { ApplyTwoColumnRule(*RuleSearchStringGrid, Panel1->Width()); };
  // The handler reads the grid's member when it runs, so the grid is assigned before the handler
  // is installed.
  Panel2->OnResize = [this](TObject*) { ApplyTwoColumnRule(*RulePathStringGrid, Panel2->Width()); };

  TTabSheet* statistics = AddPage(*this, *PageControl1, QStringLiteral("Statistics"));
  StatisticsGrid = CreateGrid(*statistics, QStringLiteral("StatisticsGrid"), 2, kTreeGridColWidth);

  TTabSheet* images = AddPage(*this, *PageControl1, QStringLiteral("Images"));
  // Made here and not by CreateGrid because it needs its own class for the drawing hook; SetUpGrid
  // still gives it the common settings.
  auto* imageGrid = TComponent::CreateOwned<TImageStringGrid>(*this);
  imageGrid->SetParent(images);
  SetUpGrid(*imageGrid, QStringLiteral("ImageStringGrid"), 2, kImageColWidth);
  // Must follow SetUpGrid, which sets the text row height of 13 and would undo the 50 the images
  // need.
  imageGrid->SetDefaultRowHeight(kImageRowHeight);
  imageGrid->OnDrawImage = [this](gfx::HDC aDC, int ACol, int ARow, const TRect& Rect) {
    ImageStringGridDrawCell(aDC, ACol, ARow, Rect);
  };
  ImageStringGrid = imageGrid;
  images->OnResize = [this, images](TObject*) { ApplyTwoColumnRule(*ImageStringGrid, images->Width()); };

  TTabSheet* resources = AddPage(*this, *PageControl1, QStringLiteral("Resources"));
  ResourceStringGrid = CreateGrid(*resources, QStringLiteral("ResourceStringGrid"), 1, kResourceColWidth);
  ResourceStringGrid->OnKeyDown = [this](TObject* Sender, int& Key, TShiftState Shift) {
    ResourceStringGridKeyDown(Sender, Key, Shift);
  };
  resources->OnResize = [this, resources](TObject*) {
    // One column fills the page less the scroll bar and 6 pixels: a page 1000 wide with a 17-pixel
    // bar gives 977. A page too narrow for that keeps its last width, since a column width must
    // stay positive.
    if (const int width = resources->Width() - ScrollBarButtonSize.cx - 6; width > 0)
      ResourceStringGrid->SetDefaultColWidth(width);
  };

  // The details' tabs stand in one column on the right, measured in their font
  // once the control has its handle.
  (void)PageControl2->Handle();
  PageControl2->SetTabPosition(tpRight);
  PageControl1->SetActivePageIndex(0);
  PageControl2->SetActivePageIndex(0);
  // Laid out for 96 dots per inch; the screen may have more.
  if (const int ppi = GetScreenPixelsPerInch(); ppi > 0 && ppi != 96) ChangeScale(ppi, 96, true);
}

// Expects the page's right-aligned side panel to be there already: the splitter then settles at
// that panel's left edge and resizes it, while the tree takes the space that remains.
TTreeView* TDOMInspector::CreateTreePage(TTabSheet& aPage, TColor aColor) {
  TGripSplitter* splitter = TComponent::CreateOwned<TGripSplitter>(*this);
  splitter->SetParent(&aPage);
  splitter->SetAlign(alRight);
  splitter->SetBkgColor(clBtnFace);
  TTreeViewEx* tree = TComponent::CreateOwned<TTreeViewEx>(*this);
  tree->SetParent(&aPage);
  tree->SetAlign(alClient);
  tree->SetColor(aColor);
  // Stops the user from editing node captions in place; nodes can still be selected and expanded.
  tree->SetReadOnly(true);
  return tree;
}

// Fills Panel3, not the page passed in. The name panel and the spacer take the top, and
// PageControl2 gets the rest. Its tabs appear in the order they are created below, so moving a
// block moves its tab.
void TDOMInspector::CreateDetailPages(TTabSheet&) {
  NodeNamePanel = AddPanel(*this, *Panel3, alTop, clBtnFace);
  NodeNamePanel->SetShowCaption(true);
  NodeNamePanel->SetHeight(kNodeNameHeight);
  NodeNamePanel->Font().SetStyle(fsBold);
  // No member keeps the spacer, because nothing changes it later; the window owns it and frees it.
  AddPanel(*this, *Panel3, alTop, clBtnFace)->SetHeight(kSpacerHeight);
  PageControl2 = TComponent::CreateOwned<TPageControl>(*this);
  PageControl2->SetParent(Panel3);
  PageControl2->SetAlign(alClient);

  // Makes a page with a two-column grid whose columns follow the page. The resize handler holds
  // copies of both pointers, which is sound because the window owns the page and the grid alike.
  const auto gridPage = [this](const QString& aCaption, const QString& aName) {
    TTabSheet* page = AddPage(*this, *PageControl2, aCaption);
    TStringGrid* grid = CreateGrid(*page, aName, 2, kDetailColWidth);
    page->OnResize = [this, grid, page](TObject*) { ApplyTwoColumnRule(*grid, page->Width()); };
    return grid;
  };
  NodeStringGrid = gridPage(QStringLiteral("Node"), QStringLiteral("NodeStringGrid"));
  CreateBoxPage(*AddPage(*this, *PageControl2, QStringLiteral("Box")));
  DOMStringGrid =
      gridPage(QStringLiteral("DOM"), QStringLiteral("DOMStringGrid"));
  TTabSheet* declarations = AddPage(*this, *PageControl2, QStringLiteral("Selected declarations"));
  CategoryPanelGroupEx1 = TComponent::CreateOwned<TCategoryPanelGroupEx>(*this);
  CategoryPanelGroupEx1->SetParent(declarations);
  CategoryPanelGroupEx1->SetAlign(alClient);
  SpecifiedStringGrid = gridPage(QStringLiteral("Specified"), QStringLiteral("SpecifiedStringGrid"));
  ComputedStringGrid = gridPage(QStringLiteral("Computed"), QStringLiteral("ComputedStringGrid"));
  UsedStringGrid =
      gridPage(QStringLiteral("Used"), QStringLiteral("UsedStringGrid"));
  ActualStringGrid =
      gridPage(QStringLiteral("Actual"), QStringLiteral("ActualStringGrid"));

  TTabSheet* search = AddPage(*this, *PageControl2, QStringLiteral("Search"));
  Edit1 = TComponent::CreateOwned<TEdit>(*this);
  Edit1->SetParent(search);
  // The width leaves room for three gaps of 8 and the button: 366 - 24 - 22 = 320. The button then
  // starts at 8 + 320 + 8 = 336 and ends at 358.
  Edit1->SetBounds(8, 8, kSidePanelWidth - 3 * 8 - kSearchButtonSide, kSearchButtonSide);
  // Enter in the edit field starts the same search as the button.
  Edit1->OnKeyDown = [this](TObject* Sender, int& Key, TShiftState) {
    if (Key == win::VK_RETURN) BitBtn1Click(Sender);
  };
  BitBtn1 = TComponent::CreateOwned<TSpeedButton>(*this);
  BitBtn1->SetParent(search);
  BitBtn1->SetBounds(Edit1->Left() + Edit1->Width() + 8, 8, kSearchButtonSide, kSearchButtonSide);
  BitBtn1->SetCaption(QStringLiteral(">"));
  BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
}

// Automatic sizing is switched off first, or the label would shrink to its text and the box
// model's rings would change with the values shown.
TLabel* TDOMInspector::CreateBoxLabel(TWinControl& aParent, TAlign aAlign) {
  TLabel* label = TComponent::CreateOwned<TLabel>(*this);
  label->SetParent(&aParent);
  label->SetAutoSize(false);
  label->SetAlign(aAlign);
  label->SetAlignment(taCenter);
  label->SetLayout(tlCenter);
  // Lets the colour of the panel behind show through, which is what tells margin, border, padding
  // and content apart.
  label->SetTransparent(true);
  label->SetShowHint(true);
  // Only the side that alignment leaves free is set: a top label gets a height of 35 and its width
  // from the parent. An alClient label gets neither.
  if (aAlign == alTop || aAlign == alBottom) label->SetHeight(kBoxLabelSize);
  if (aAlign == alLeft || aAlign == alRight) label->SetWidth(kBoxLabelSize);
  return label;
}

// Each ring is a panel holding four edge labels, and the next panel fills what they leave, so the
// nesting order is the box model itself. A ring takes 2 * 35 = 70 pixels of width: bevels aside, a
// margin panel 300 wide leaves 230 for the border, 160 for the padding and 90 for the content.
void TDOMInspector::CreateBoxPage(TTabSheet& aPage) {
  Coordlbl = CreateBoxLabel(aPage, alTop);
  lblExtDimension = CreateBoxLabel(aPage, alBottom);
  TPanel* margin = AddPanel(*this, aPage, alClient, kMarginColor);
  // Top and bottom labels are aligned before left and right ones, so they span the full width and
  // the side labels stand between them.
  lblMarginTop = CreateBoxLabel(*margin, alTop);
  lblMarginBottom = CreateBoxLabel(*margin, alBottom);
  lblMarginLeft = CreateBoxLabel(*margin, alLeft);
  lblMarginRight = CreateBoxLabel(*margin, alRight);
  TPanel* border = AddPanel(*this, *margin, alClient, kBorderColor);
  lblBorderTop = CreateBoxLabel(*border, alTop);
  lblBorderBottom = CreateBoxLabel(*border, alBottom);
  lblBorderLeft = CreateBoxLabel(*border, alLeft);
  lblBorderRight = CreateBoxLabel(*border, alRight);
  TPanel* padding = AddPanel(*this, *border, alClient, kPaddingColor);
  lblPaddingTop = CreateBoxLabel(*padding, alTop);
  lblPaddingBottom = CreateBoxLabel(*padding, alBottom);
  lblPaddingLeft = CreateBoxLabel(*padding, alLeft);
  lblPaddingRight = CreateBoxLabel(*padding, alRight);
  TPanel* content = AddPanel(*this, *padding, alClient, kContentColor);
  lblDimensions = CreateBoxLabel(*content, alClient);
}

TStringGrid* TDOMInspector::CreateGrid(TWinControl& aParent, const QString& aName, int aColCount, int aColWidth) {
  TStringGridEx* grid = TComponent::CreateOwned<TStringGridEx>(*this);
  grid->SetParent(&aParent);
  SetUpGrid(*grid, aName, aColCount, aColWidth);
  return grid;
}

// Shared by CreateGrid and the image grid. A grid starts with a fixed row and a fixed column;
// these go first, so that the counts set next need not leave room for them.
void TDOMInspector::SetUpGrid(TStringGrid& aGrid, const QString& aName, int aColCount, int aColWidth) {
  TStringGrid* grid = &aGrid;
  grid->SetName(aName);
  grid->SetAlign(alClient);
  grid->SetFixedRows(0);
  grid->SetFixedCols(0);
  grid->SetColCount(aColCount);
  grid->SetRowCount(0);
  grid->SetDefaultColWidth(aColWidth);
  grid->SetDefaultRowHeight(kGridRowHeight);
  grid->Font().SetHeight(kGridFontHeight);
}

// Splits the width, less the scroll bar and 6 pixels, into two equal columns. With a 17-pixel bar,
// 366 gives 343 / 2 = 171, the odd pixel being dropped. At 24 or less the result is not positive,
// and the grid keeps its former width.
void TDOMInspector::ApplyTwoColumnRule(TStringGrid& aGrid, int aWidth) {
  const int width = (aWidth - ScrollBarButtonSize.cx - 6) / 2;
  if (width > 0) aGrid.SetDefaultColWidth(width);
}
