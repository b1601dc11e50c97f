#include "web/chromium/uCEFConfigControls.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/PaintHelpers.h"

namespace {

constexpr int kRadioTop = 20;
constexpr int kRadioHeight = 20;
constexpr int kRadioLeft = 10;
constexpr int kCheckBoxSide = 13;
constexpr int kCheckMargin = 2;
constexpr int kPreviewIntervalMs = 20;

}  // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner) {}

void TRadioGroup::SetItems(const QStringList& aItems) {
  if (aItems.size() == ItemCount()) {
    for (int I = 0; I < ItemCount(); ++I) SetItemText(I, aItems[I]);
    return;
  }
  const int Kept = ItemIndex();
  // The buttons belong to the group's owner; the ones no item needs stay hidden.
  for (TRadioButton* Button : FButtons) Button->SetVisible(false);
  FButtons.clear();
  TComponent& ButtonOwner = Owner() != nullptr ? *Owner() : static_cast<TComponent&>(*this);
  for (const QString& Text : aItems) {
    auto* Button = TComponent::CreateOwned<TRadioButton>(ButtonOwner);
    Button->SetParent(this);
    Button->SetCaption(Text);
    Button->OnClick = [this](TObject*) {
      const int Now = ItemIndex();
      if (Now == FLastIndex) return;
      FLastIndex = Now;
      if (OnClick) OnClick(this);
    };
    FButtons.push_back(Button);
  }
  PlaceButtons();
  FLastIndex = -1;
  if (Kept >= 0 && Kept < ItemCount()) SetItemIndex(Kept);
}

void TRadioGroup::SetItemText(int aIndex, const QString& aText) {
  if (aIndex >= 0 && aIndex < ItemCount()) FButtons[size_t(aIndex)]->SetCaption(aText);
}

QStringList TRadioGroup::Items() const {
  QStringList Texts;
  for (const TRadioButton* Button : FButtons) Texts.append(Button->Caption());
  return Texts;
}

int TRadioGroup::ItemIndex() const {
  for (size_t I = 0; I < FButtons.size(); ++I)
    if (FButtons[I]->Checked()) return static_cast<int>(I);
  return -1;
}

void TRadioGroup::SetItemIndex(int aIndex) {
  if (aIndex < 0 || aIndex >= ItemCount()) {
    for (TRadioButton* Button : FButtons) Button->SetChecked(false);
    FLastIndex = -1;
    return;
  }
  // Checking raises the button's click, which reports a changed choice.
  FButtons[size_t(aIndex)]->SetChecked(true);
}

TRadioButton* TRadioGroup::Button(int aIndex) const {
  return aIndex >= 0 && aIndex < ItemCount() ? FButtons[size_t(aIndex)] : nullptr;
}

void TRadioGroup::Resize() {
  TGroupBox::Resize();
  PlaceButtons();
}

void TRadioGroup::PlaceButtons() {
  int Top = kRadioTop;
  for (TRadioButton* Button : FButtons) {
    Button->SetBounds(kRadioLeft, Top, std::max(Width() - 2 * kRadioLeft, 10), kRadioHeight);
    Top += kRadioHeight;
  }
}

TCheckListBox::TCheckListBox(TComponent* AOwner) : TListBox(AOwner) {}

bool TCheckListBox::Checked(int aIndex) const {
  return aIndex >= 0 && static_cast<size_t>(aIndex) < FChecks.size() && FChecks[size_t(aIndex)];
}

void TCheckListBox::SetChecked(int aIndex, bool aValue) {
  if (aIndex < 0 || aIndex >= Count()) return;
  if (FChecks.size() < static_cast<size_t>(Count())) FChecks.resize(size_t(Count()), false);
  FChecks[size_t(aIndex)] = aValue;
  Invalidate();
}

void TCheckListBox::ClearChecks() {
  FChecks.assign(size_t(Count()), false);
  Invalidate();
}

void TCheckListBox::Toggle(int aIndex) { SetChecked(aIndex, !Checked(aIndex)); }

void TCheckListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  const bool Selected = (State & odSelected) != 0;
  vclpaint::Fill(Canvas().Handle(), Rect, Selected ? clHighlight : clWindow);
  const bool Mark = Checked(Index);
  const QString Text = ItemText(Index);
  const int BoxTop = Rect.Top + std::max((Rect.Bottom - Rect.Top - kCheckBoxSide) / 2, 0);
  (void)Canvas().Handle()->PaintWithQPainter([&](QPainter& aPainter) {
    const QRect Box(Rect.Left + kCheckMargin, BoxTop, kCheckBoxSide - 1, kCheckBoxSide - 1);
    aPainter.setPen(QPen(Qt::black));
    aPainter.setBrush(Qt::white);
    aPainter.drawRect(Box);
    if (Mark) {
      aPainter.setPen(QPen(Qt::black, 2));
      aPainter.drawLine(Box.left() + 3, Box.center().y(), Box.center().x(), Box.bottom() - 3);
      aPainter.drawLine(Box.center().x(), Box.bottom() - 3, Box.right() - 2, Box.top() + 3);
    }
  });
  TRect TextRect = Rect;
  TextRect.Left += kCheckBoxSide + 2 * kCheckMargin + 2;
  vclpaint::Write(Canvas().Handle(), Text, TextRect, gfx::DT_LEFT | gfx::DT_VCENTER | gfx::DT_SINGLELINE,
                  Font(), Selected ? clHighlightText : clWindowText);
}

void TCheckListBox::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TListBox::MouseDown(aButton, aShift, aX, aY);
  if (aButton != mbLeft || aX > kCheckBoxSide + 2 * kCheckMargin) return;
  const int Row = ItemAtPos(TPoint{aX, aY});
  if (Row >= 0) Toggle(Row);
}

void TCheckListBox::KeyPress(QChar& aKey) {
  if (aKey == QChar(u' ') && ItemIndex() >= 0) {
    Toggle(ItemIndex());
    aKey = QChar(0);
    return;
  }
  TListBox::KeyPress(aKey);
}

TGesturePreview::TGesturePreview(TComponent* AOwner) : TWinControl(AOwner) {
  FTimer.setInterval(kPreviewIntervalMs);
  QObject::connect(&FTimer, &QTimer::timeout, [this] { Advance(); });
}

void TGesturePreview::SetGesture(int aGestureID, const std::vector<TPoint>& aPoints) {
  FTimer.stop();
  FGestureID = aGestureID;
  FPoints = aPoints;
  FStep = static_cast<int>(FPoints.size());
  Invalidate();
}

void TGesturePreview::StartAnimation() {
  FStep = FPoints.empty() ? 0 : 1;
  if (FPoints.size() > 1) FTimer.start();
  Invalidate();
}

void TGesturePreview::Advance() {
  if (FStep >= static_cast<int>(FPoints.size())) {
    FTimer.stop();
    return;
  }
  ++FStep;
  Invalidate();
}

void TGesturePreview::PaintWindow(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), clWhite);
  if (FStep < 2) return;
  const int Side = std::max(std::min(Width(), Height()) - 10, 1);
  const int Left = (Width() - Side) / 2;
  const int Top = (Height() - Side) / 2;
  (void)aDC->PaintWithQPainter([&](QPainter& aPainter) {
    aPainter.setRenderHint(QPainter::Antialiasing);
    aPainter.setPen(QPen(QColor(0x1E, 0x5A, 0xC8), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygon Path;
    for (int I = 0; I < FStep && I < static_cast<int>(FPoints.size()); ++I)
      Path << QPoint(Left + FPoints[size_t(I)].X * Side / 100, Top + FPoints[size_t(I)].Y * Side / 100);
    aPainter.drawPolyline(Path);
  });
}
