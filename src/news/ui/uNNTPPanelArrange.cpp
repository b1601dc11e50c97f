// The two arrangements of header list and article view, the accordion of the
// two category panels, and the sizes the user changes. The placing steps set a
// flag of their own so that the resize handlers they cause store nothing.
#include <exception>

#include "mail/ui/uMessageEnumerator.h"
#include "news/uNewsLog.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelLayout.h"
#include "platform/vcl/Buttons.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uPanelEx.h"

namespace {

// Sets a flag for the life of a scope, also when the scope is left by a throw.
class TFlagScope {
 public:
  // The flag ends at false whatever it held before, so an inner scope on the same flag would end
  // the outer one's protection early.
  explicit TFlagScope(bool& aFlag) : FFlag(aFlag) { FFlag = true; }
  ~TFlagScope() { FFlag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  // Held by reference: the flag must outlive the scope, as the panel's own members do.
  bool& FFlag;
};

}  // namespace

// Places the panels only when the model answers true, and does not save; LayoutBtnClick adds the
// saving.
void TNNTPPanel::SetPanelArrangement(int aValue) {
  if (!FModel.SetPanelArrangement(aValue)) return;
  ArrangePanels(false);
}

// aForce skips only the test of the two flags; without a header list panel nothing is placed even
// then.
void TNNTPPanel::ArrangePanels(bool aForce) {
  if (!aForce && (FArrangingCategories || FArrangingPanels)) return;
  if (FEnumeratorPanel == nullptr) return;
  // Every size set below can fire a resize handler, which would store a half-finished layout in
  // the model as if the user had dragged it.
  const TFlagScope Arranging(FArrangingPanels);
  const TNNTPPanelLayout& Layout = FModel.Layout();
  if (FNewsgroupsPanel != nullptr) {
    FNewsgroupsPanel->SetWidth(Layout.NewsgroupsWidth);
    if (FGripSplitter1 != nullptr) {
      // Controls with the same alignment line up by position, so the splitter goes just past the
      // panel's right edge: left 0 and width 200 give 201.
      FGripSplitter1->SetLeft(FNewsgroupsPanel->Left() + FNewsgroupsPanel->Width() + 1);
      FGripSplitter1->Repaint();
    }
  }
  if (FGripSplitter2 != nullptr) {
    switch (Layout.PanelArrangement) {
      case 0:
        // The splitter leaves the alignment first so that the panel docks at the edge alone. A
        // width of 300 then puts the splitter at 301, and alLeft docks it behind the panel, not
        // before it.
        FGripSplitter2->SetAlign(alNone);
        FEnumeratorPanel->SetAlign(alLeft);
        FEnumeratorPanel->SetLeft(0);
        FEnumeratorPanel->SetWidth(Layout.EnumeratorWidth);
        FGripSplitter2->SetLeft(FEnumeratorPanel->Width() + 1);
        FGripSplitter2->SetAlign(alLeft);
        FGripSplitter2->SetDirection(sdVertical);
        FGripSplitter2->SetWidth(Scaled(5));
        FGripSplitter2->Repaint();
        break;
      case 1:
        // The same order along the vertical axis; here the stored height counts and the stored
        // width waits for arrangement 0.
        FGripSplitter2->SetAlign(alNone);
        FEnumeratorPanel->SetAlign(alTop);
        FEnumeratorPanel->SetTop(0);
        FEnumeratorPanel->SetHeight(Layout.EnumeratorHeight);
        FGripSplitter2->SetTop(FEnumeratorPanel->Height() + 1);
        FGripSplitter2->SetAlign(alTop);
        FGripSplitter2->SetDirection(sdHorizontal);
        FGripSplitter2->SetHeight(Scaled(5));
        FGripSplitter2->Repaint();
        break;
      default: break;
    }
  }
  if (FMessageEnumerator != nullptr) FMessageEnumerator->SetDateWidth(Layout.EnumeratorDateWidth);
}

void TNNTPPanel::LayoutBtnClick(TObject* Sender) {
  auto* Button = dynamic_cast<TSpeedButton*>(Sender);
  // The button's tag is its arrangement number, so a click on the one in use neither places nor
  // saves.
  if (Button == nullptr || Button->Tag() == FModel.Layout().PanelArrangement) return;
  SetPanelArrangement(static_cast<int>(Button->Tag()));
  SaveLayoutCfg();
}

void TNNTPPanel::SaveLayoutCfg() {
  if (!FModel.ConfigChanged() || DownloadManager() == nullptr) return;
  static_cast<void>(SaveNNTPPanelLayout(FModel, *ManagerSettings(DownloadManager())));
}

void TNNTPPanel::NewsgroupsPanelResize() {
  if (FArrangingPanels || FArrangingCategories || FNewsgroupsPanel == nullptr) return;
  // Stored before the category panels are checked, so the width is kept even when they are absent.
  SetNewsgroupsWidth(FNewsgroupsPanel->Width());
  if (FSubscriptionsPanel == nullptr || FAllNewsgroupsPanel == nullptr || FNewsgroupsCPG == nullptr) return;
  const TFlagScope Arranging(FArrangingCategories);
  // Relies on ExpandOnly keeping one of the two open: a folded subscriptions panel means the other
  // one is showing.
  TNNTPCategoryPanel* Open = FSubscriptionsPanel->Collapsed() ? FAllNewsgroupsPanel : FSubscriptionsPanel;
  Open->SetExpandedHeight(MaxCategoryHeight());
  Open->SetHeight(MaxCategoryHeight());
}

void TNNTPPanel::EnumeratorPanelResize() {
  if (FArrangingPanels || FArrangingCategories || FEnumeratorPanel == nullptr) return;
  // Only the size the splitter can change is kept; the other follows from the alignment. In
  // arrangement 0 a drag to 320 stores width 320 and leaves the height alone.
  if (FModel.Layout().PanelArrangement == 0)
    SetEnumeratorWidth(FEnumeratorPanel->Width());
  else if (FModel.Layout().PanelArrangement == 1)
    SetEnumeratorHeight(FEnumeratorPanel->Height());
}

void TNNTPPanel::EnumeratorDateResize() {
  if (FArrangingPanels || FArrangingCategories || FMessageEnumerator == nullptr) return;
  SetEnumeratorDateWidth(FMessageEnumerator->DateWidth());
}

int TNNTPPanel::MaxCategoryHeight() const { return FNewsgroupsCPG != nullptr ? FNewsgroupsCPG->MaxPanelHeight() : 0; }

// One panel open with the group's full height, the other folded; the handlers
// the folding and opening cause find the flag set and stay out.
void TNNTPPanel::ExpandOnly(TNNTPCategoryPanel* aOpen, TNNTPCategoryPanel* aClose) {
  // Folding and opening below call back into this method through the four handlers; without this
  // return they would undo each other's work.
  if (FArrangingCategories || FArrangingPanels) return;
  if (FSubscriptionsPanel == nullptr || FAllNewsgroupsPanel == nullptr || FNewsgroupsCPG == nullptr) return;
  const TFlagScope Arranging(FArrangingCategories);
  aClose->SetEnabledComp(false);
  aClose->Collapse();
  aOpen->SetExpandedHeight(MaxCategoryHeight());
  aOpen->Expand();
  aOpen->SetHeight(MaxCategoryHeight());
  aOpen->SetEnabledComp(true);
  FNewsgroupsCPG->ArrangePanels();
  UpdateControls();
}

void TNNTPPanel::AllNewsgroupsPanelExpand() { ExpandOnly(FAllNewsgroupsPanel, FSubscriptionsPanel); }

void TNNTPPanel::SubscriptionsPanelExpand() { ExpandOnly(FSubscriptionsPanel, FAllNewsgroupsPanel); }

// Folding a panel opens its counterpart, hence the swapped arguments: the group is never left with
// both folded.
void TNNTPPanel::AllNewsgroupsPanelCollapse() { ExpandOnly(FSubscriptionsPanel, FAllNewsgroupsPanel); }

void TNNTPPanel::SubscriptionsPanelCollapse() { ExpandOnly(FAllNewsgroupsPanel, FSubscriptionsPanel); }
