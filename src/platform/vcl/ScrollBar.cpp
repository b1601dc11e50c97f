/*
 * Holds a range, a page and a position, and mirrors them into a Qt scroll bar that fills the
 * control. Changes by code to range, page or position pass through SetParams, which checks and
 * clamps them, stores them, hands them to Qt in Apply and then raises OnChange. The user's moves
 * come the other way, from Qt's valueChanged to PositionFromBar. FApplying keeps the two paths
 * apart, so that signals Qt sends during Apply are not taken for user input.
 */
#include "platform/vcl/ScrollBar.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>

#include "platform/vcl/StyleServices.h"

namespace {

// QRect's right and bottom are inclusive, TRect's exclusive, hence the added ones.
TRect ToRect(const QRect& aRect) { return TRect{aRect.left(), aRect.top(), aRect.right() + 1, aRect.bottom() + 1}; }

}  // namespace

// Qt's bar does the input; its face comes from the style services, part by part
// where Qt's style places the parts.
class TStyledScrollBarWidget final : public QScrollBar {
 public:
  TStyledScrollBarWidget(TScrollBar& aControl, QWidget* aParent) : QScrollBar(aParent), FControl(&aControl) {
    connect(this, &QScrollBar::valueChanged, this, [this](int aValue) {
      if (FControl) FControl->PositionFromBar(aValue);
    });
  }
  // The control is going: Qt frees the widget after it.
  void Detach() { FControl = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionSlider Option;
    initStyleOption(&Option);
    QImage Face(size(), QImage::Format_ARGB32_Premultiplied);
    Face.fill(Qt::transparent);
    {
      // The device context lives only in this block, so it is gone before the finished image is
      // drawn on the widget.
      gfx::TDeviceContext DC(Face);
      const bool Vertical = orientation() == Qt::Vertical;
      // A bar with a single position has nothing to scroll, so it is painted as disabled even
      // while the widget is enabled, and its thumb is left out below.
      const bool Disabled = !isEnabled() || minimum() == maximum();
      using S = TThemedScrollBar;
      auto Draw = [&](QStyle::SubControl aPart, S aNormal, S aDisabled) {
        const QRect Part = style()->subControlRect(QStyle::CC_ScrollBar, &Option, aPart, this);
        if (Part.isEmpty()) return;
        (void)StyleServices()->DrawElement(&DC, GetElementDetails(Disabled ? aDisabled : aNormal), ToRect(Part),
                                           nullptr);
      };
      // The track covers the whole bar and so has to come first; the arrows and the thumb are
      // painted over it.
      const TRect Whole{0, 0, width(), height()};
      (void)StyleServices()->DrawElement(
          &DC, GetElementDetails(Vertical ? (Disabled ? S::tsUpperTrackVertDisabled : S::tsUpperTrackVertNormal)
                                          : (Disabled ? S::tsUpperTrackHorzDisabled : S::tsUpperTrackHorzNormal)),
          Whole, nullptr);
      if (Vertical) {
        Draw(QStyle::SC_ScrollBarSubLine, S::tsArrowBtnUpNormal, S::tsArrowBtnUpDisabled);
        Draw(QStyle::SC_ScrollBarAddLine, S::tsArrowBtnDownNormal, S::tsArrowBtnDownDisabled);
      } else {
        Draw(QStyle::SC_ScrollBarSubLine, S::tsArrowBtnLeftNormal, S::tsArrowBtnLeftDisabled);
        Draw(QStyle::SC_ScrollBarAddLine, S::tsArrowBtnRightNormal, S::tsArrowBtnRightDisabled);
      }
      if (!Disabled)
        Draw(QStyle::SC_ScrollBarSlider, Vertical ? S::tsThumbBtnVertNormal : S::tsThumbBtnHorzNormal,
             Vertical ? S::tsThumbBtnVertDisabled : S::tsThumbBtnHorzDisabled);
    }
    QPainter Painter(this);
    Painter.drawImage(0, 0, Face);
  }

 private:
  // Null after Detach, which the control's destructor calls while the widget still exists; the
  // valueChanged handler checks it for that reason.
  TScrollBar* FControl;
};

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner), FBar(new TStyledScrollBarWidget(*this, Widget())) {
  FBar->setOrientation(Qt::Horizontal);
  // Focus given to the control's widget passes to the Qt bar, which handles the keys.
  Widget()->setFocusProxy(FBar);
  SetTabStop(true);
  Apply();
  FBar->show();
}

TScrollBar::~TScrollBar() { FBar->Detach(); }

QWidget* TScrollBar::BarWidget() const { return FBar; }

void TScrollBar::SetKind(TKind aValue) {
  // Without this return, setting the same kind again would swap width and height once more.
  if (FKind == aValue) return;
  FKind = aValue;
  FBar->setOrientation(aValue == TKind::Vertical ? Qt::Vertical : Qt::Horizontal);
  // The class library turns the bar's bounds round with its kind.
  SetBounds(Left(), Top(), Height(), Width());
}

// The result can be dropped: the stored range and page already fit each other, so only the
// position can change.
void TScrollBar::SetPosition(int aValue) { (void)SetParams(aValue, FMin, FMax); }

bool TScrollBar::SetPageSize(int aValue) {
  // The page may be as large as the count of values: 0 to 100 accepts 101, which leaves one
  // position.
  if (aValue < 0 || aValue > FMax - FMin + 1) return false;
  if (aValue == FPageSize) return true;
  FPageSize = aValue;
  // A larger page leaves fewer positions: the position moves in when it must.
  return SetParams(FPosition, FMin, FMax);
}

bool TScrollBar::SetParams(int aPosition, int aMin, int aMax) {
  if (aMax < aMin || FPageSize > aMax - aMin + 1) return false;
  FMin = aMin;
  FMax = aMax;
  // With a range of 0 to 100 and a page of 10 the last position is 91, so a request for 95 ends at
  // 91. Without a page the maximum itself can be reached.
  const int Last = FPageSize > 0 ? std::max(aMin, aMax - FPageSize + 1) : aMax;
  const int Position = std::clamp(aPosition, aMin, Last);
  const bool Moved = Position != FPosition;
  FPosition = Position;
  Apply();
  // Raised last, so that a handler finds the fields and the Qt bar already in agreement.
  if (Moved && OnChange) OnChange(this);
  return true;
}

void TScrollBar::SetSmallChange(int aValue) {
  FSmallChange = std::max(aValue, 1);
  Apply();
}

void TScrollBar::SetLargeChange(int aValue) {
  FLargeChange = std::max(aValue, 1);
  Apply();
}

void TScrollBar::Apply() {
  // setRange can pull Qt's old value into the new range and signal it before setValue runs.
  // Without the flag that passing value would overwrite FPosition and raise a false OnChange.
  FApplying = true;
  const int Last = FPageSize > 0 ? std::max(FMin, FMax - FPageSize + 1) : FMax;
  FBar->setRange(FMin, Last);
  FBar->setSingleStep(FSmallChange);
  // Qt's page is both the thumb's length and a click on the track.
  FBar->setPageStep(FPageSize > 0 ? FPageSize : FLargeChange);
  FBar->setValue(FPosition);
  FApplying = false;
}

void TScrollBar::PositionFromBar(int aValue) {
  if (FApplying || aValue == FPosition) return;
  FPosition = aValue;
  if (OnChange) OnChange(this);
}

void TScrollBar::Resize() {
  FBar->setGeometry(0, 0, Width(), Height());
  TWinControl::Resize();
}

void TScrollBar::WndProc(TMessage& aMessage) {
  // A new style repaints the face in its colours.
  if (aMessage.Msg == win::CM_STYLECHANGED) FBar->update();
  TWinControl::WndProc(aMessage);
}
