#pragma once
// The labels page of the feed and the news options: a grid of the 16 label
// rules under a header row, with Edit and Delete for the selected rule.
#include <QString>
#include <functional>

#include "foundation/uMessageRecords.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Grids.h"

class TCustomForm;
class TDownloadManager;
class TLabelEditorViewer;

// The label grid: a header row, then rule r - 1 in row r, its picture last.
class TFeedLabelsGrid final : public TStringGrid {
 public:
  using TStringGrid::TStringGrid;
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }
  // The rules' picture numbers, by rule.
  TArticlesFlagsCfgArray* Rules = nullptr;

 protected:
  void DrawCell(gfx::HDC aDC, int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;

 private:
  TDownloadManager* FDownloadManager = nullptr;
};

// The grid on its page, one whole row selected at a time.
TFeedLabelsGrid* MakeLabelsGrid(TCustomForm& aForm, TWinControl& aParent, TArticlesFlagsCfgArray& aRules);
// The header texts and the rules; the reader names its own search fields.
void FillLabelsGrid(TFeedLabelsGrid& aGrid, const TArticlesFlagsCfgArray& aRules,
                    const std::function<QString(int)>& aFieldText);
// The two text columns share what the field and picture columns leave.
void SizeLabelsGridColumns(TFeedLabelsGrid& aGrid);
// The rule's index for the selected row; -1 on the header or past the rules.
int SelectedLabelRule(const TFeedLabelsGrid& aGrid);
// Edit and Delete need a selected rule.
void EnableLabelButtons(const TFeedLabelsGrid& aGrid, TSpeedButton& aEditBtn, TSpeedButton& aDeleteBtn);
// The selected rule emptied; false when none is selected.
[[nodiscard]] bool ClearSelectedLabelRule(const TFeedLabelsGrid& aGrid, TArticlesFlagsCfgArray& aRules);
// The label editor's answer into the rule.
void TakeLabelEditorAnswer(const TLabelEditorViewer& aEditor, TArticlesFlagsCfg& aRule);
