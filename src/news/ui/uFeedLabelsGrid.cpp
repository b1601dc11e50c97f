#include "news/ui/uFeedLabelsGrid.h"

#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uLabelEditor.h"
#include "platform/vcl/Forms.h"
#include "service/ui/uFlagBitmaps.h"

namespace {

constexpr int kSlotField = 86, kSlotSearch = 91, kSlotDescription = 88, kSlotLabel = 87;
constexpr int kRules = 16;
// The field and the picture columns, at 96 dots per inch.
constexpr int kOuterColumn = 70;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

void TFeedLabelsGrid::DrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  TStringGrid::DrawCell(aDC, ACol, ARow, ARect, AState);
  if (ACol != 3 || ARow < 1 || ARow > kRules || Rules == nullptr || FDownloadManager == nullptr) return;
  const int Image = (*Rules)[size_t(ARow - 1)].ImageIdx;
  if (Image >= 0) DrawFlagBitmap(*FDownloadManager, Image, aDC, ARect);
}

TFeedLabelsGrid* MakeLabelsGrid(TCustomForm& aForm, TWinControl& aParent, TArticlesFlagsCfgArray& aRules) {
  auto* Grid = TComponent::CreateOwned<TFeedLabelsGrid>(aForm);
  Grid->SetParent(&aParent);
  Grid->SetColCount(4);
  Grid->SetRowCount(kRules + 1);
  Grid->SetFixedCols(0);
  Grid->SetFixedRows(1);
  Grid->SetOptions(Grid->Options() | goRowSelect);
  Grid->Rules = &aRules;
  return Grid;
}

void FillLabelsGrid(TFeedLabelsGrid& aGrid, const TArticlesFlagsCfgArray& aRules,
                    const std::function<QString(int)>& aFieldText) {
  aGrid.SetCells(0, 0, T(kSlotField));
  aGrid.SetCells(1, 0, T(kSlotSearch));
  aGrid.SetCells(2, 0, T(kSlotDescription));
  aGrid.SetCells(3, 0, T(kSlotLabel));
  for (int Row = 1; Row <= kRules; ++Row) {
    const TArticlesFlagsCfg& Rule = aRules[size_t(Row - 1)];
    aGrid.SetCells(0, Row, aFieldText(Rule.Field));
    aGrid.SetCells(1, Row, Rule.SearchStr);
    aGrid.SetCells(2, Row, Rule.Description);
  }
  aGrid.Invalidate();
}

void SizeLabelsGridColumns(TFeedLabelsGrid& aGrid) {
  const int Outer = ScaleToScreen(kOuterColumn);
  const int Middle = std::max(0, aGrid.HorzGridExtent() - 2 * Outer - 1);
  aGrid.SetColWidths(0, Outer);
  aGrid.SetColWidths(1, Middle / 2);
  aGrid.SetColWidths(2, Middle - Middle / 2);
  aGrid.SetColWidths(3, Outer);
}

int SelectedLabelRule(const TFeedLabelsGrid& aGrid) {
  const int Row = aGrid.Row();
  return Row >= 1 && Row <= kRules ? Row - 1 : -1;
}

void EnableLabelButtons(const TFeedLabelsGrid& aGrid, TSpeedButton& aEditBtn, TSpeedButton& aDeleteBtn) {
  const bool Row = SelectedLabelRule(aGrid) >= 0;
  aEditBtn.SetEnabled(Row);
  aDeleteBtn.SetEnabled(Row);
}

bool ClearSelectedLabelRule(const TFeedLabelsGrid& aGrid, TArticlesFlagsCfgArray& aRules) {
  const int Rule = SelectedLabelRule(aGrid);
  if (Rule < 0) return false;
  ClearArticlesFlagsCfg(aRules[size_t(Rule)]);
  return true;
}

void TakeLabelEditorAnswer(const TLabelEditorViewer& aEditor, TArticlesFlagsCfg& aRule) {
  aRule.Field = aEditor.SearchField();
  aRule.SearchStr = aEditor.SearchText();
  aRule.ImageIdx = aEditor.ImageIdx();
  aRule.Description = aEditor.Description();
}
