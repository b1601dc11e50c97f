/*
 * Keeps a UTC offset as sign, hours and minutes and mirrors it in a masked edit. The setters store
 * the fields and UpdateText writes them to the edit, whose change event brings control to
 * TimeZoneEdtChange, which parses the text back into the same fields and tells the owner. The
 * button takes an offset from the dialog and sends it down the same path. AfterCreation must build
 * the children first; until then the setters change only the fields.
 */
#include "ui/dialogs/uTimeZonePicker.h"

#include <exception>
#include <optional>

#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uTimeZonesDlgViewer.h"

namespace {

constexpr int kHintSlot = 1223;
constexpr int kIconNumber = 121;
// Sizes at 96 dots per inch, and the unscaled gap between edit and button.
constexpr int kEditWidth = 23;
constexpr int kEditHeight = 21;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kIconSize = 16;
constexpr int kEditButtonGap = 5;
// In a VCL edit mask the 1 keeps literals such as the colon in the text, where TimeZoneEdtChange
// splits it, and the last field makes a blank stand for a missing digit.
const QString kMask = QStringLiteral("!$00:00;1; ");

// A decimal number after leading blanks, and nothing else; none for blanks.
std::optional<int> ReadNumber(const QString& aText) {
  qsizetype At = 0;
  while (At < aText.size() && aText.at(At) == u' ') ++At;
  if (At == aText.size()) return std::nullopt;
  int Value = 0;
  for (; At < aText.size(); ++At) {
    // A blank after a digit fails too: " 5" gives 5, but "5 " gives none.
    if (!aText.at(At).isDigit()) return std::nullopt;
    Value = Value * 10 + aText.at(At).digitValue();
    // Stops before int can overflow: Value is at most 1000000 when multiplied, so it never passes
    // 10000009.
    if (Value > 1000000) return std::nullopt;
  }
  return Value;
}

}  // namespace

TTimeZonePicker::TTimeZonePicker(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 120, 24); }

void TTimeZonePicker::AfterCreation() {
  FBackgroundPnl = TComponent::CreateOwned<TPanelEx>(*this);
  FBackgroundPnl->SetParent(this);
  FBackgroundPnl->SetAlign(alClient);
  FBackgroundPnl->SetDoubleBuffered(true);
  FBackgroundPnl->OnResize = [this](TObject*) { LayoutChildren(); };
  if (FBkgColor != clNone) FBackgroundPnl->SetColor(FBkgColor);

  FTimeZomeEdt = TComponent::CreateOwned<TMaskEditEx>(*FBackgroundPnl);
  FTimeZomeEdt->SetParent(FBackgroundPnl);
  FTimeZomeEdt->SetBounds(0, 0, ScaleToScreen(kEditWidth), ScaleToScreen(kEditHeight));
  FTimeZomeEdt->SetEditMask(kMask);
  FTimeZomeEdt->OnChange = [this](TObject*) { TimeZoneEdtChange(); };
  FTimeZomeEdt->SetDoubleBuffered(true);
  // OnChange is already connected, so this text is read back and sets the fields to zero and
  // positive; the owner must set its first offset after AfterCreation.
  FTimeZomeEdt->SetText(QStringLiteral("+00:00"));

  FTimeZoneBtn = TComponent::CreateOwned<TSpeedButton>(*FBackgroundPnl);
  FTimeZoneBtn->SetParent(FBackgroundPnl);
  FTimeZoneBtn->SetBounds(0, 0, ScaleToScreen(kButtonWidth), ScaleToScreen(kButtonHeight));
  FTimeZoneBtn->SetFlat(true);
  FTimeZoneBtn->OnClick = [this](TObject* Sender) { TimeZoneBtnClick(Sender); };
  FTimeZoneBtn->SetShowHint(true);
  FTimeZoneBtn->SetHint(GlobalTranslations().GetItem(kHintSlot));
  LayoutChildren();
  UpdateColors();
}

void TTimeZonePicker::UpdateTranslation() {
  if (FTimeZoneBtn) FTimeZoneBtn->SetHint(GlobalTranslations().GetItem(kHintSlot));
}

void TTimeZonePicker::UpdateColors() {
  TColor Background = clWhite;
  TColor Styled = clNone;
  if (FTryUseThemes && AreStylesEnabled() &&
      StyleServices()->GetElementColor(GetElementDetails(TThemedPanel::tpPanelBackground), TElementColor::ecFillColor,
                                       Styled) &&
      Styled != clNone)
    Background = Styled;
  if (GlobalImgLibrary && FTimeZoneBtn)
    GlobalImgLibrary->LoadImage(kIconNumber, FTimeZoneBtn, Background, false, kIconSize, kIconSize);
}

void TTimeZonePicker::LayoutChildren() {
  if (FBackgroundPnl == nullptr || FTimeZomeEdt == nullptr || FTimeZoneBtn == nullptr) return;
  const int W = FBackgroundPnl->Width();
  const int H = FBackgroundPnl->Height();
  // Centred, or at the top when the panel is too low: unscaled, a 120 by 24 panel puts the 23 by
  // 22 button at 97, 1 and leaves the edit 120 - 23 - 5 = 92 wide.
  FTimeZoneBtn->SetBounds(W - FTimeZoneBtn->Width(), std::max(0, (H - FTimeZoneBtn->Height()) / 2),
                          FTimeZoneBtn->Width(), FTimeZoneBtn->Height());
  FTimeZomeEdt->SetBounds(0, std::max(0, (H - FTimeZomeEdt->Height()) / 2),
                          W - FTimeZoneBtn->Width() - kEditButtonGap, FTimeZomeEdt->Height());
}

void TTimeZonePicker::SetHours(int aValue) {
  FHours = aValue;
  UpdateText();
}

void TTimeZonePicker::SetMinutes(int aValue) {
  FMinutes = aValue;
  UpdateText();
}

void TTimeZonePicker::SetPositiveSign(bool aValue) {
  FPositiveSign = aValue;
  UpdateText();
}

void TTimeZonePicker::SetOffset(int aValue) {
  SplitUTCOffset(aValue, FHours, FMinutes, FPositiveSign);
  UpdateText();
}

int TTimeZonePicker::GetOffset() const { return JoinUTCOffset(FHours, FMinutes, FPositiveSign); }

TColor TTimeZonePicker::BkgColor() const { return FBackgroundPnl ? FBackgroundPnl->Color() : FBkgColor; }

void TTimeZonePicker::SetBkgColor(TColor aValue) {
  FBkgColor = aValue;
  if (FBackgroundPnl == nullptr) return;
  FBackgroundPnl->SetColor(aValue);
  Invalidate();
}

int TTimeZonePicker::GetMinHeight() const {
  if (FTimeZomeEdt == nullptr || FTimeZoneBtn == nullptr) return 0;
  // Uses the tops from the last layout: a button at 1 that is 22 high gives 25, an edit at 1 that
  // is 21 high gives 24, so 25 is returned.
  return std::max(FTimeZoneBtn->Top() + FTimeZoneBtn->Height() + 2, FTimeZomeEdt->Top() + FTimeZomeEdt->Height() + 2);
}

void TTimeZonePicker::UpdateText() {
  if (FTimeZomeEdt == nullptr) return;
  // Each step reads the text back, so the owner may hear of both.
  const QString Sign = FPositiveSign ? QStringLiteral("+") : QStringLiteral("-");
  FTimeZomeEdt->SetText(Sign);
  // The first step's lone sign carries no digits, so reading it back leaves FHours and FMinutes as
  // they were for this text; 5 and 30 with a plus give +05:30.
  FTimeZomeEdt->SetText(Sign + QStringLiteral("%1:%2").arg(FHours, 2, 10, QChar(u'0')).arg(FMinutes, 2, 10, QChar(u'0')));
}

void TTimeZonePicker::TimeZoneEdtChange() {
  const QString Text = FTimeZomeEdt->Text();
  if (!Text.isEmpty()) {
    const qsizetype Colon = Text.indexOf(u':');
    const QString First = Colon < 0 ? Text : Text.left(Colon);
    const QString Second = Colon < 0 ? QString() : Text.mid(Colon + 1);
    if (!First.isEmpty() && !Second.isEmpty()) {
      // For -05:30 the first part is -05, whose sign is dropped to read 5, and the second part is
      // 30.
      const std::optional<int> Hours = ReadNumber(First.mid(1));
      const std::optional<int> Minutes = ReadNumber(Second);
      // Blank or broken digits: nothing is stored and nobody hears of it.
      if (!Hours || !Minutes) return;
      FPositiveSign = First.at(0) != u'-';
      FHours = *Hours;
      FMinutes = *Minutes;
    }
  }
  if (!FInitializing && OnChange) OnChange(this);
}

void TTimeZonePicker::TimeZoneBtnClick(TObject*) {
  try {
    TTimeZonesDlgViewer Viewer;
    if (Viewer.Execute(GetParentForm(this))) {
      SetOffset(Viewer.Offset());
      // Raised even while FInitializing is true, and in addition to what the text change raised.
      if (OnChange) OnChange(this);
    }
  } catch (const std::exception& E) {
    qCWarning(lcUi) << "the time-zone dialog could not be shown:" << E.what();
  }
}
