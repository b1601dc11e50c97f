/*
 * Builds a find bar out of VCL controls, spaces them on each resize and places the bar against the
 * browser's container. Build has to come first: it stores the scale function and creates the
 * controls, and until then the other methods do nothing or report null or false. The bar starts
 * hidden with no height, and Dock gives it its height, side and visibility. Clicks and text
 * changes run the holder's actions, while the key handlers and the panel's resize lead back into
 * this object.
 */
#include "web/chromium/uCEFFindBar.h"

#include <QString>
#include <algorithm>
#include <initializer_list>

#include "foundation/uBrowserRecords.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uPanelBuilders.h"

namespace {

constexpr int kBarHeight = 28;
constexpr int kGap = 6;
constexpr int kButtonTop = 3;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kCloseMargin = 3;
// Must not be 0: a speed button in group 0 is a plain push button and cannot stay down.
constexpr int kLayoutGroup = 2;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kLabelSlot = 91;
// By TCEFFindBar::TButton.
constexpr int kHintSlots[] = {1484, 1883, 1483, 1571, 1572};

}  // namespace

void TCEFFindBar::Build(TComponent& aOwner, TWinControl& aParent, std::function<int(int)> aScale, TActions aActions,
                        bool aAtTop) {
  // A second call leaves the first bar, its scale and its actions as they are.
  if (FPanel != nullptr) return;
  FScale = std::move(aScale);
  FPanel = Make<TPanel>(aOwner, &aParent);
  FPanel->SetAlign(alBottom);
  FPanel->SetShowCaption(false);
  FPanel->SetParentColor(true);
  FPanel->SetTabStop(false);
  FPanel->SetTabOrder(0);
  FPanel->SetDoubleBuffered(true);
  FPanel->SetHeight(0);
  FPanel->SetVisible(false);

  FLabel = Make<TLabel>(aOwner, FPanel);
  FLabel->SetAutoSize(true);
  FLabel->SetLeft(FScale(kGap));
  FLabel->SetTop(FScale(kGap));

  // In the order of TButton, since the loops below index by it. The two empty places belong to the
  // layout buttons and are filled after one of them has been put down.
  TNotifyEvent Clicks[] = {std::move(aActions.Close), {}, {}, std::move(aActions.Next), std::move(aActions.Previous)};
  for (int Which = 0; Which < ButtonCount; ++Which) {
    auto* Made = Make<TSpeedButton>(aOwner, FPanel);
    Made->SetBounds(0, FScale(kButtonTop), FScale(kButtonWidth), FScale(kButtonHeight));
    Made->SetFlat(true);
    Made->SetShowHint(true);
    FButtons[Which] = Made;
  }
  // Sharing a group without allowing all up makes the two a radio pair: pressing one releases the
  // other, and pressing the one that is down leaves it down.
  for (TSpeedButton* Layout : {FButtons[LayoutTop], FButtons[LayoutBottom]}) {
    Layout->SetGroupIndex(kLayoutGroup);
    Layout->SetAllowAllUp(false);
  }
  // Put down before the clicks are wired: the layout as it stands changes nothing.
  FButtons[aAtTop ? LayoutTop : LayoutBottom]->SetDown(true);
  Clicks[LayoutTop] = std::move(aActions.LayoutTop);
  Clicks[LayoutBottom] = std::move(aActions.LayoutBottom);
  for (int Which = 0; Which < ButtonCount; ++Which) FButtons[Which]->OnClick = std::move(Clicks[Which]);

  FInfo = Make<TLabel>(aOwner, FPanel);
  FInfo->SetAutoSize(false);
  FInfo->SetAlignment(taCenter);
  FInfo->SetLayout(tlCenter);
  // As wide as two buttons and a gap, 6 + 2 * 23 = 52 before scaling. Resize moves it but keeps
  // this width.
  FInfo->SetBounds(0, FScale(kButtonTop), FScale(kGap + 2 * kButtonWidth), FScale(kButtonHeight));

  FBox = Make<TComboBox>(aOwner, FPanel);
  FBox->SetStyle(csDropDown);
  FBox->SetTabStop(true);
  FBox->SetTabOrder(0);
  FBox->SetTop(FScale(kButtonTop));
  FBox->SetHeight(FScale(kButtonHeight));
  FBox->OnChange = std::move(aActions.Changed);
  // These handlers and the panel's OnResize capture this, so the object must stay at its address
  // for as long as the controls can raise events.
  const auto KeyPress = [this](TObject*, QChar& aKey) {
    // Neither key reaches the box as a character; Escape acts on its release.
    if (aKey == QChar(kKeyEnter)) AddToHistory();
    if (aKey == QChar(kKeyEnter) || aKey == QChar(kKeyEscape)) aKey = QChar();
  };
  const auto KeyUp = [this](TObject*, int& aKey, TShiftState) {
    if (aKey == kKeyEscape) FButtons[Close]->Click();
  };
  FBox->OnKeyPress = KeyPress;
  FBox->OnKeyUp = KeyUp;
  // The typed text lives in the box's own edit, which gets the keys first.
  for (int I = 0; I < FBox->ComponentCount(); ++I) {
    if (auto* Edit = dynamic_cast<TEdit*>(FBox->Components(I))) {
      Edit->OnKeyPress = KeyPress;
      Edit->OnKeyUp = KeyUp;
    }
  }
  // The captions come before the layout because the label sizes itself to its text and Resize
  // starts the box after the label.
  Translate();
  FPanel->OnResize = [this](TObject*) { Resize(); };
  Resize();
}

TSpeedButton* TCEFFindBar::Button(int aButton) const {
  // Also null for a valid index before Build, as the array starts out empty.
  return aButton >= 0 && aButton < ButtonCount ? FButtons[aButton] : nullptr;
}

bool TCEFFindBar::Visible() const { return FPanel != nullptr && FPanel->Visible(); }

void TCEFFindBar::Resize() const {
  if (FPanel == nullptr) return;
  const int Gap = FScale(kGap);
  TSpeedButton* CloseButton = FButtons[Close];
  // At scale 1 and a panel 600 wide, close stands at 600 - 3 - 23 = 574, the layout buttons at 545
  // and 516, next at 487, previous at 458 and the result label at 458 - 6 - 52 = 400. The box then
  // ends at 394.
  CloseButton->SetLeft(FPanel->Width() - FScale(kCloseMargin) - CloseButton->Width());
  // Right to left, each a gap before the one placed last.
  TWinControl* Previous = CloseButton;
  // The local Previous hides the enumerator of the same name, hence the qualified
  // TButton::Previous.
  for (TWinControl* Control : std::initializer_list<TWinControl*>{FButtons[LayoutTop], FButtons[LayoutBottom],
                                                                   FButtons[Next], FButtons[TButton::Previous], FInfo}) {
    Control->SetLeft(Previous->Left() - Gap - Control->Width());
    Previous = Control;
  }
  const int Left = FLabel->Left() + FLabel->Width() + Gap;
  // The box takes the room left over, and on a panel too narrow for everything its width stops at
  // 0 instead of going negative.
  FBox->SetBounds(Left, FBox->Top(), std::max(0, FInfo->Left() - Gap - Left), FBox->Height());
}

void TCEFFindBar::Dock(TWinControl& aBrowser, bool aAtTop, int aLeft, int aWidth) const {
  if (FPanel == nullptr) return;
  const int Height = FScale(kBarHeight);
  const bool Shown = FPanel->Visible();
  TRect Area = aBrowser.BoundsRect();
  // A visible bar's rows are counted in, so changing sides keeps the total. With the browser at 0
  // to 572 and the bar at 572 to 600 the area is 0 to 600; at the top the bar then takes 0 to 28
  // and the browser 28 to 600.
  if (Shown) {
    const TRect Bar = FPanel->BoundsRect();
    Area.Top = std::min(Area.Top, Bar.Top);
    Area.Bottom = std::max(Area.Bottom, Bar.Bottom);
  }
  const TAlign Wanted = aAtTop ? alTop : alBottom;
  // A visible bar already on the wanted side is not moved, and aLeft and aWidth go unused then.
  if (!Shown || FPanel->Align() != Wanted) {
    const int BrowserHeight = std::max(0, Area.Bottom - Area.Top - Height);
    // Both alignments are dropped first so that the parent does not rearrange one control while
    // the other is being placed.
    FPanel->SetAlign(alNone);
    aBrowser.SetAlign(alNone);
    if (aAtTop) {
      FPanel->SetBounds(aLeft, Area.Top, aWidth, Height);
      aBrowser.SetBounds(aBrowser.Left(), Area.Top + Height, aBrowser.Width(), BrowserHeight);
    } else {
      aBrowser.SetBounds(aBrowser.Left(), Area.Top, aBrowser.Width(), BrowserHeight);
      FPanel->SetBounds(aLeft, Area.Top + BrowserHeight, aWidth, Height);
    }
    FPanel->SetAlign(Wanted);
  }
  FPanel->SetVisible(true);
  FPanel->SetEnabled(true);
  // Comes last, when the bar already holds its edge, so the browser fills only what remains.
  aBrowser.SetAlign(alClient);
}

void TCEFFindBar::Hide() const {
  if (FPanel == nullptr) return;
  // The height need not be remembered: Dock places a hidden bar afresh with its full height.
  FPanel->SetHeight(0);
  FPanel->SetVisible(false);
}

void TCEFFindBar::AddToHistory() const {
  if (FBox == nullptr) return;
  const QString Text = FBox->Text().trimmed();
  if (Text.isEmpty()) return;
  const QStringList& Items = FBox->Items();
  // After "Foo", the text " foo " adds nothing, and the first spelling stays in the list.
  if (std::none_of(Items.begin(), Items.end(),
                   [&](const QString& aItem) { return aItem.compare(Text, Qt::CaseInsensitive) == 0; }))
    (void)FBox->AddItem(Text);
}

void TCEFFindBar::ShowResult(const TCefFindResult& aResult) const {
  // The third of 17 matches reads "3 / 17".
  if (FInfo != nullptr)
    FInfo->SetCaption(QStringLiteral("%1 / %2").arg(aResult.activeMatchOrdinal).arg(aResult.count));
}

void TCEFFindBar::Translate() const {
  if (FPanel == nullptr) return;
  FLabel->SetCaption(Tr(kLabelSlot));
  for (int Which = 0; Which < ButtonCount; ++Which) FButtons[Which]->SetHint(Tr(kHintSlots[Which]));
}
