/*
 * Builds a row of buttons and a browser window inside one panel, then docks that panel beside the
 * page on request. Build must come first: it stores the scale function that MakeButton and Place
 * use, and until then Place and Translate return without effect. A button's tag ties the parts
 * together, as it sets the button's position in the row and finds its hint again when the language
 * changes. Place moves the panel and the caller's splitter as a pair.
 */
#include "web/chromium/uCEFDevToolsPanel.h"

#include <QString>

#include "chromium/component/ui/uCEFWindowParent.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uPanelBuilders.h"
#include "ui/controls/uPanelEx.h"

namespace {

constexpr int kButtonPanelHeight = 28;
constexpr int kButtonTop = 3;
constexpr int kButtonLeft = 3;
// The step exceeds the button width by 3, which is the unscaled gap between neighbours.
constexpr int kButtonStep = 26;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kSplitterSize = 5;
constexpr int kCloseTag = 100;

struct TButtonHint {
  int Tag;
  int Slot;
};
// The layouts first (their tags are the layouts), then the tools, then close.
constexpr TButtonHint kButtonHints[] = {{0, 1481}, {1, 1482}, {2, 1483}, {3, 1454},
                                        {4, 1486}, {5, 1487}, {6, 1485}, {kCloseTag, 1484}};

// A tag without a row gives slot 0.
int HintSlot(int aTag) {
  for (const TButtonHint& Hint : kButtonHints)
    if (Hint.Tag == aTag) return Hint.Slot;
  return 0;
}

}  // namespace

void TCEFDevToolsPanel::Build(TComponent& aOwner, TWinControl& aParent, std::function<int(int)> aScale,
                              TActions aActions, int aBrowserID) {
  // A second call leaves before anything is moved out of its arguments, so the first controls and
  // handlers stay.
  if (FPanel != nullptr) return;
  // Must be set before the first scaled size below; calling an empty std::function throws.
  FScale = std::move(aScale);
  FPanel = MakePanelEx(aOwner, &aParent, alBottom, clBtnFace);
  FPanel->SetEraseBkg(false);
  FButtonPanel = Make<TPanel>(aOwner, FPanel);
  FButtonPanel->SetAlign(alTop);
  FButtonPanel->SetShowCaption(false);
  FButtonPanel->SetParentColor(true);
  FButtonPanel->SetTabStop(false);
  FButtonPanel->SetHeight(FScale(kButtonPanelHeight));
  // The layout handler is copied, not moved, because all three buttons need it; only their tags
  // differ.
  for (int Layout = 0; Layout < kLayouts; ++Layout) FLayoutButtons[Layout] = MakeButton(aOwner, Layout, aActions.Layout);
  (void)MakeButton(aOwner, 3, std::move(aActions.ServerInfo));
  (void)MakeButton(aOwner, 4, std::move(aActions.Whois));
  (void)MakeButton(aOwner, 5, std::move(aActions.DNS));
  (void)MakeButton(aOwner, 6, std::move(aActions.Ping));
  FCloseButton = MakeButton(aOwner, kCloseTag, std::move(aActions.Close));
  // Close keeps to the row's right end.
  const auto KeepCloseRight = [Row = FButtonPanel, Close = FCloseButton, Scale = FScale](TObject*) {
    // With a row 400 wide, scale 1 and a button 23 wide, Left becomes 400 - 3 - 23 = 374.
    Close->SetLeft(Row->Width() - Scale(kButtonLeft) - Close->Width());
  };
  FButtonPanel->OnResize = KeepCloseRight;
  // Run once by hand, so that the button's place does not depend on a resize happening first.
  KeepCloseRight(nullptr);

  FWindow = Make<TCEFWindowParent>(aOwner, FPanel);
  FWindow->SetName(QStringLiteral("DevTools") + QString::number(aBrowserID));
  FWindow->SetAlign(alClient);
  FWindow->SetTabStop(true);
  FWindow->SetTabOrder(0);
  FPanel->SetVisible(false);
}

// Needs FButtonPanel and FScale. The tag doubles as the position: tag 4 starts at 3 + 4 * 26 = 107
// before scaling. Close, with tag 100, starts at position 0 and is moved right by Build.
TSpeedButton* TCEFDevToolsPanel::MakeButton(TComponent& aOwner, int aTag, TNotifyEvent aOnClick) const {
  auto* Button = Make<TSpeedButton>(aOwner, FButtonPanel);
  const int Position = aTag == kCloseTag ? 0 : aTag;
  Button->SetBounds(FScale(kButtonLeft + Position * kButtonStep), FScale(kButtonTop), FScale(kButtonWidth),
                    FScale(kButtonHeight));
  Button->SetFlat(true);
  Button->SetHint(Tr(HintSlot(aTag)));
  Button->SetShowHint(true);
  Button->SetTag(aTag);
  Button->OnClick = std::move(aOnClick);
  return Button;
}

bool TCEFDevToolsPanel::Visible() const { return FPanel != nullptr && FPanel->Visible(); }

// Valid layouts are 0 to 2; before Build the array holds null pointers, so the answer is null then
// too.
TSpeedButton* TCEFDevToolsPanel::LayoutButton(int aLayout) const {
  return aLayout >= 0 && aLayout < kLayouts ? FLayoutButtons[aLayout] : nullptr;
}

void TCEFDevToolsPanel::Place(int aLayout, TGripSplitter& aSplitter, int aWidth, int aHeight) const {
  if (FPanel == nullptr) return;
  // Both are hidden while they are rearranged, and an unknown layout simply leaves them so.
  FPanel->SetVisible(false);
  aSplitter.SetVisible(false);
  const int Size = FScale(kSplitterSize);
  switch (aLayout) {
    case 0:
    case 1: {
      const bool Left = aLayout == 0;
      aSplitter.SetControl(FPanel);
      // Alignment is lifted before the new size is set, since a panel still docked at the bottom
      // would have its width ruled by the parent.
      FPanel->SetAlign(alNone);
      aSplitter.SetAlign(alNone);
      FPanel->SetWidth(aWidth / 3);
      FPanel->SetAlign(Left ? alLeft : alRight);
      // Shown before the splitter is placed, because VCL alignment passes over hidden controls and
      // Left would be out of date.
      FPanel->SetVisible(true);
      aSplitter.SetDirection(sdVertical);
      aSplitter.SetWidth(Size);
      // The splitter goes to the panel's page side before it is aligned, as controls aligned to
      // one side are ordered by position. A right panel at 600 with a size of 5 puts it at 595.
      aSplitter.SetLeft(Left ? FPanel->Width() + 1 : FPanel->Left() - Size);
      aSplitter.SetAlign(Left ? alLeft : alRight);
      aSplitter.SetEnabled(true);
      aSplitter.SetVisible(true);
      break;
    }
    case 2:
      aSplitter.SetControl(FPanel);
      FPanel->SetAlign(alNone);
      aSplitter.SetAlign(alNone);
      FPanel->SetHeight(aHeight / 2);
      FPanel->SetAlign(alBottom);
      FPanel->SetVisible(true);
      aSplitter.SetDirection(sdHorizontal);
      aSplitter.SetHeight(Size);
      aSplitter.SetTop(FPanel->Top() - Size);
      aSplitter.SetAlign(alBottom);
      aSplitter.SetEnabled(true);
      aSplitter.SetVisible(true);
      break;
    default:
      aSplitter.SetEnabled(false);
      // The splitter lets go of the panel, so it no longer refers to a hidden control.
      aSplitter.SetControl(nullptr);
      break;
  }
}

// Finds each hint by the button's tag, so close is covered as well; controls in the row that are
// not speed buttons are skipped.
void TCEFDevToolsPanel::Translate() const {
  if (FButtonPanel == nullptr) return;
  for (int I = 0; I < FButtonPanel->ControlCount(); ++I)
    if (auto* Button = dynamic_cast<TSpeedButton*>(FButtonPanel->Controls(I)))
      Button->SetHint(Tr(HintSlot(static_cast<int>(Button->Tag()))));
}
