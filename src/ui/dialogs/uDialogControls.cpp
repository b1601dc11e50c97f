/*
 * Builds dialog controls that the form owns and a given parent displays, so callers get plain
 * pointers they must not delete. Position comes mostly from alignment: edits and buttons dock to
 * an edge of their parent, while labels sit at fixed coordinates. Sizes are taken as given, and
 * scaling for the screen is left to the caller.
 */
#include "ui/dialogs/uDialogControls.h"

namespace {

// A negative height measures the characters without the internal leading; 11 pixels at 96 dots per
// inch is 11 * 72 / 96 = 8.25 points.
constexpr int kFontHeight = -11;

}  // namespace

TFont DialogFont() {
  TFont Font;
  Font.SetName(QStringLiteral("Tahoma"));
  Font.SetHeight(kFontHeight);
  Font.SetColor(clWindowText);
  return Font;
}

TPanel* MakeDialogPanel(TCustomForm& aForm, TWinControl& aParent, TAlign aAlign, int aHeight,
                        const TPadding& aPadding) {
  auto* Panel = TComponent::CreateOwned<TPanel>(aForm);
  Panel->SetParent(&aParent);
  Panel->SetShowCaption(false);
  Panel->SetParentColor(true);
  Panel->SetHeight(aHeight);
  Panel->SetAlign(aAlign);
  Panel->SetPadding(aPadding);
  return Panel;
}

TLabel* MakeDialogLabel(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop) {
  auto* Label = TComponent::CreateOwned<TLabel>(aForm);
  Label->Font().Assign(DialogFont());
  Label->SetParent(&aParent);
  Label->SetLeft(aLeft);
  Label->SetTop(aTop);
  return Label;
}

TEdit* MakeDialogEdit(TCustomForm& aForm, TWinControl& aParent, int aWidth) {
  auto* Edit = TComponent::CreateOwned<TEdit>(aForm);
  Edit->SetFont(DialogFont());
  Edit->SetParent(&aParent);
  Edit->SetWidth(aWidth);
  // Docking sets the top, height and left edge, so the field moves along when its parent is
  // widened.
  Edit->SetAlign(alRight);
  return Edit;
}

TButton* MakeDialogButton(TCustomForm& aForm, TWinControl& aParent, TAlign aAlign, int aWidth, int aHeight) {
  auto* Button = TComponent::CreateOwned<TButton>(aForm);
  Button->Font().Assign(DialogFont());
  Button->SetParent(&aParent);
  Button->SetWidth(aWidth);
  // Docking left or right overrides this height; it counts for buttons aligned otherwise.
  if (aHeight > 0) Button->SetHeight(aHeight);
  Button->SetAlign(aAlign);
  return Button;
}

TOkCancelBar MakeOkCancelBar(TCustomForm& aForm, int aHeight, const TPadding& aPadding, int aButtonWidth) {
  TOkCancelBar Bar;
  Bar.Panel = MakeDialogPanel(aForm, aForm, alBottom, aHeight, aPadding);
  // Cancel first: the right-aligned buttons line up from the right edge in the
  // order they come.
  Bar.CancelBtn = TComponent::CreateOwned<TButton>(aForm);
  Bar.CancelBtn->SetParent(Bar.Panel);
  Bar.CancelBtn->SetWidth(aButtonWidth);
  Bar.CancelBtn->SetAlign(alRight);
  Bar.CancelBtn->SetCaption(QStringLiteral("Cancel"));
  Bar.CancelBtn->SetCancel(true);
  // A nonzero modal result closes a modally shown form on a click, so the button needs no click
  // handler for that.
  Bar.CancelBtn->SetModalResult(mrCancel);
  Bar.OKBtn = TComponent::CreateOwned<TButton>(aForm);
  Bar.OKBtn->SetParent(Bar.Panel);
  Bar.OKBtn->SetWidth(aButtonWidth);
  Bar.OKBtn->SetAlign(alRight);
  // The right margin of 8 is the gap to Cancel, and it counts only because AlignWithMargins is
  // switched on next.
  Bar.OKBtn->SetMargins(TMargins{0, 0, 8, 0});
  Bar.OKBtn->SetAlignWithMargins(true);
  Bar.OKBtn->SetCaption(QStringLiteral("OK"));
  Bar.OKBtn->SetDefault(true);
  Bar.OKBtn->SetModalResult(mrOk);
  return Bar;
}

void HandleEnterEscape(QChar& aKey, const std::function<void()>& aOnEnter, const std::function<void()>& aOnEscape) {
  if (aKey == QChar(13)) {
    // The key is cleared before the callback runs, so it stays consumed however the callback ends.
    // A zero character tells the edit to ignore the press.
    aKey = QChar();
    aOnEnter();
  } else if (aKey == QChar(27)) {
    aKey = QChar();
    aOnEscape();
  }
}
