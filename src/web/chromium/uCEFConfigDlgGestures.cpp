// The 34 rows of the Gestures page, one per standard gesture: a button with the
// gesture's picture that plays it in the preview, its name and its action.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/StandardGestures.h"
#include "ui/controls/uImgLibrary.h"
#include "web/chromium/uCEFConfigDlg.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uGesturePoints.h"

namespace {

// Number of entries each action combo gets. They are added as empty strings, so a text must be
// supplied for each of these rows later.
constexpr int kActionCount = 12;
// Has the same colour as the corner pixel set in LoadGestureButtonGlyph, which lets resource
// pictures and drawn ones share one transparent colour.
constexpr TColor kGlyphTransparent = static_cast<TColor>(0xFEFEFE);

// Converts a size designed for 96 pixels per inch, rounding down: at 144, Scaled(45) is 45 * 144 /
// 96 = 67.
int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

}  // namespace

void TCEFConfigDlg::CreateGestureActionRows() {
  // A failure leaves the rows built so far.
  int Top = 0;
  // Counts from 1 because N is also the gesture's number: it goes into the control names, the
  // picture lookup and the tag that GestureBtnClick reads back.
  for (int N = 1; N <= kStandardGestureCount; ++N) {
    const QString Number = QString::number(N);
    auto* Row = TComponent::CreateOwned<TPanel>(*this);
    Row->SetName(QStringLiteral("ActionPnl") + Number);
    Row->SetTag(N);
    Row->SetParent(ActionsSbx);
    Row->SetShowCaption(false);
    // Each row starts below the previous one, so the top-aligned rows keep gesture order instead
    // of stacking at the same position.
    Row->SetBounds(0, Top, Scaled(430), Scaled(50));
    // The bottom padding is the gap between rows: at 96 pixels per inch, 50 minus 5 leaves the 45
    // that the button needs.
    Row->SetPadding(TPadding{0, 0, 0, Scaled(5)});
    Row->SetAlign(alTop);

    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetName(QStringLiteral("ActionBtn") + Number);
    Button->SetTag(N);
    Button->SetParent(Row);
    Button->SetBounds(0, 0, Scaled(45), Scaled(45));
    Button->SetAlign(alLeft);
    LoadGestureButtonGlyph(*Button, N);
    Button->OnClick = [this](TObject* Sender) { GestureBtnClick(Sender); };

    auto* NamePanel = TComponent::CreateOwned<TPanel>(*this);
    NamePanel->SetName(QStringLiteral("ActionNamePnl") + Number);
    NamePanel->SetTag(N);
    NamePanel->SetParent(Row);
    NamePanel->SetShowCaption(false);
    NamePanel->SetBounds(Scaled(45), 0, Scaled(385), Scaled(45));
    NamePanel->SetAlign(alClient);
    const int ComboHeight = Scaled(21);
    // Centres the combo vertically. With a height of 45 and a combo of 21, 24 is left over and
    // each side gets 12; an odd remainder goes to the bottom.
    const int PadTop = (NamePanel->Height() - ComboHeight) / 2;
    // The scroll bar's width is added on the right so that it does not cover the combos.
    NamePanel->SetPadding(TPadding{Scaled(12), PadTop, Scaled(12) + FScrollBarSize.cx,
                                   NamePanel->Height() - ComboHeight - PadTop});

    auto* Combo = TComponent::CreateOwned<TComboBox>(*this);
    Combo->SetName(QStringLiteral("ActionTaskCb") + Number);
    Combo->SetTag(N);
    Combo->SetParent(NamePanel);
    Combo->SetStyle(csDropDownList);
    Combo->SetBounds(Scaled(178), Scaled(12), Scaled(195), ComboHeight);
    Combo->SetAlign(alRight);
    Combo->SetTabStop(true);
    Combo->BeginItemsUpdate();
    Combo->ClearItems();
    // Empty placeholders make the rows exist now, so an action can be selected by index before the
    // texts are set.
    for (int Action = 0; Action < kActionCount; ++Action) Combo->AddItem(QString());
    Combo->EndItemsUpdate();
    Combo->SetItemIndex(0);

    auto* Name = TComponent::CreateOwned<TLabel>(*this);
    Name->SetName(QStringLiteral("ActionNameLbl") + Number);
    Name->SetTag(N);
    Name->SetParent(NamePanel);
    Name->SetAutoSize(false);
    Name->SetLayout(tlCenter);
    Name->SetAlign(alClient);
    Top += Row->Height();
  }
}

void TCEFConfigDlg::LoadGestureButtonGlyph(TSpeedButton& aButton, int aGesture) {
  // A picture from the resources is preferred; when there is no library or no such image, the code
  // below draws one from the gesture's points.
  if (GlobalImgLibrary != nullptr &&
      GlobalImgLibrary->LoadResourceImage(QStringLiteral("GESTURE%1BITMAP").arg(aGesture), &aButton.Glyph(),
                                          kGlyphTransparent)) {
    // The image was loaded straight into the button's own glyph, so the button has to be told that
    // it changed.
    aButton.GlyphChanged();
    return;
  }
  const int Border = Scaled(4);
  // Leaves a border on both sides: a 45-pixel button with a border of 4 gets a 37-pixel picture.
  const int Side = aButton.Width() - 2 * Border;
  if (Side <= 0) return;
  TBitmap Picture;
  Picture.SetPixelFormat(pf32bit);
  Picture.SetSize(Side, Side);
  if (!DrawGestureBitmap(Picture, aGesture)) return;
  // The bottom-left pixel names the glyph's transparent colour.
  Picture.ScanLine(Side - 1)[0] = 0xFFFEFEFE;
  aButton.SetGlyph(Picture);
}

// Draws at roughly four times the final size and shrinks the result for smooth edges. For a
// 37-pixel target at 96 pixels per inch, Margin is 16, Side is 148 - 32 = 116, the path fits into
// 84 and the pen is 116 / 12 = 9 wide.
bool TCEFConfigDlg::DrawGestureBitmap(TBitmap& aTarget, int aGesture) {
  const int Margin = 4 * Scaled(4);
  const int Side = 4 * aTarget.Width() - 2 * Margin;
  // Rejects an unknown gesture, and a target so small that the margins would leave no room for the
  // path.
  if (!IsStandardGestureID(aGesture) || Side <= 2 * Margin) return false;
  std::vector<TPoint> Points;
  if (!ScaleGesturePoints(StandardGesturePoints(aGesture), Side - 2 * Margin, Points)) return false;
  QImage Large(Side, Side, QImage::Format_ARGB32);
  Large.fill(Qt::white);
  {
    // The enclosing block ends the painter before the image is read for scaling.
    QPainter Painter(&Large);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Qt::black, Side / 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygon Path;
    // The points are scaled to the area inside the margins, so each is shifted by one margin to
    // centre the path.
    for (const TPoint& Point : Points) Path << QPoint(Point.X + Margin, Point.Y + Margin);
    Painter.drawPolyline(Path);
  }
  const QImage Small =
      Large.scaled(aTarget.Width(), aTarget.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_ARGB32);
  // Copied line by line because the two bitmaps need not have the same line length in memory. The
  // conversion above guarantees that each source pixel is 32 bits.
  for (int Y = 0; Y < aTarget.Height(); ++Y) {
    const auto* Source = reinterpret_cast<const std::uint32_t*>(Small.constScanLine(Y));
    std::copy(Source, Source + aTarget.Width(), aTarget.ScanLine(Y));
  }
  return true;
}

void TCEFConfigDlg::GestureBtnClick(TObject* Sender) {
  auto* Button = dynamic_cast<TSpeedButton*>(Sender);
  if (Button == nullptr) return;
  // The tag set in CreateGestureActionRows is the gesture's number, narrowed here to 16 bits and
  // then checked before it is used to look up points.
  const int Gesture = static_cast<qint16>(Button->Tag());
  if (Gesture <= 0 || !IsStandardGestureID(Gesture)) return;
  // The preview needs its points before the animation starts, so these two calls keep this order.
  GesturePreview1->SetGesture(Gesture, StandardGesturePoints(Gesture));
  GesturePreview1->StartAnimation();
}
