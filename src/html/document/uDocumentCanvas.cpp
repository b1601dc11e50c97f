// The document's text state on its drawing surface: the font of an index, the
// canvas state put back before painting, the link strip at the bottom of the view
// port, the view port's own bars and the default character metrics.
#include <QGuiApplication>
#include <QLoggingCategory>

#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlLog.h"
#include "html/layout/uScrollBarInfo.h"
#include "platform/gfx/GdiObjects.h"

namespace {

// The link strip's character height, device pixels.
constexpr int kLinkInfoFontHeight = 10;
// The default character metrics are those of the icon font at this character
// height, device pixels.
constexpr int kDefaultCharFontHeight = 13;
// The face the system's icon titles use; the drawing layer maps it to its Linux
// family.
const QString kIconFontFace = QStringLiteral("Segoe UI");
constexpr gfx::COLORREF kBlack = 0x000000;
constexpr gfx::COLORREF kWhite = 0xFFFFFF;

gfx::HFONT MakeFont(const QString& aFace, int aCharacterHeight) {
  gfx::LOGFONTW logFont;
  logFont.lfHeight = -aCharacterHeight;
  logFont.lfWeight = gfx::FW_NORMAL;
  logFont.lfCharSet = gfx::DEFAULT_CHARSET;
  gfx::SetFaceName(logFont, aFace);
  return gfx::CreateFontIndirectW(logFont);
}

// The link strip's text state on aDC for as long as it lives: opaque black on
// white, no extra spacing, the dialog font; then what the DC held before.
class TLinkInfoTextState {
 public:
  TLinkInfoTextState(gfx::TDeviceContext& aDC, const QString& aFace)
      : FDC(aDC), FFont(MakeFont(aFace, kLinkInfoFontHeight)) {
    FBkMode = FDC.SetBkMode(gfx::OPAQUE);
    FTextColor = FDC.SetTextColor(kBlack);
    FBkColor = FDC.SetBkColor(kWhite);
    FExtra = FDC.SetTextCharacterExtra(0);
    if (FFont) FOldFont = FDC.SelectObject(FFont);
  }
  ~TLinkInfoTextState() {
    if (FOldFont) FDC.SelectObject(FOldFont);
    FDC.SetTextCharacterExtra(FExtra);
    FDC.SetBkColor(FBkColor);
    FDC.SetTextColor(FTextColor);
    FDC.SetBkMode(FBkMode);
  }
  TLinkInfoTextState(const TLinkInfoTextState&) = delete;
  TLinkInfoTextState& operator=(const TLinkInfoTextState&) = delete;
  bool HasFont() const { return static_cast<bool>(FFont); }

 private:
  gfx::TDeviceContext& FDC;
  gfx::HFONT FFont;
  gfx::HFONT FOldFont;
  int FBkMode = 0;
  gfx::COLORREF FTextColor = 0;
  gfx::COLORREF FBkColor = 0;
  int FExtra = 0;
};

}  // namespace

void TDocument::GetFontFamily(qint32 aFontIdx, QString& aFamily) const {
  aFamily = aFontIdx >= 0 && aFontIdx < FontNameList.Count() ? FontNameList[aFontIdx] : DefaultFont;
}

void TDocument::UpdateCanvas() {
  if (!DrawingBitmap) return;
  TCanvasStatus wanted = DrawingBitmap->CanvasStatus;
  // Nothing was drawn with a font yet: there is no state to put back.
  if (wanted.FontSize < 0) return;
  wanted.LetterSpacing = static_cast<float>(RoundToInteger(wanted.LetterSpacing));
  QString family;
  GetFontFamily(wanted.FontNameIdx, family);
  if (!DrawingBitmap->SelectFontIntoDC(wanted, family))
    qCWarning(lcHtml).noquote() << "the canvas font" << family << "could not be selected";
}

TRect TDocument::MeasureLinkInfo(const QString& aText) {
  const qint32 bar = FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz()
                         ? RoundToInteger(static_cast<float>(ScrollBarControlData_modf.Size.height()))
                         : 0;
  gfx::SIZE extent;
  if (gfx::TDeviceContext* const dc = MeasuringBitmap3().MemDC()) {
    const TLinkInfoTextState state(*dc, ShelldlgFont);
    if (!state.HasFont() || !dc->GetTextExtentPoint32W(aText, extent)) extent = gfx::SIZE{};
  }
  return TRect{0, FViewPortHeight_orig - extent.cy - bar, extent.cx, FViewPortHeight_orig - 1 - bar};
}

void TDocument::DrawLinkInfo(const QString& aText, const TRect& aRect) {
  gfx::TDeviceContext* const dc = GetMemDC();
  if (dc == nullptr || aText.isEmpty()) return;
  const TLinkInfoTextState state(*dc, ShelldlgFont);
  (void)dc->ExtTextOutW(aRect.Left, aRect.Top, 0, &aRect, aText, nullptr);
}

void TDocument::DrawDocScrollBars() {
  gfx::TDeviceContext* const dc = GetMemDC();
  if (dc == nullptr || !FScrollBarInfo || !FScrollBarInfo->HasScrollBars()) return;
  // A frame's corner is its parent's business.
  FScrollBarInfo->DrawScrollBars(dc, TRect{}, false, GetParentDocumentDocID() == 0);
}

void TDocument::MeasureDefaultCharMetrics() {
  // Fonts exist only with the GUI application (documents of the service tests have
  // none).
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  gfx::TDeviceContext* const dc = MeasuringBitmap3().MemDC();
  if (dc == nullptr) return;
  const gfx::HFONT font = MakeFont(kIconFontFace, kDefaultCharFontHeight);
  if (!font) return;
  const gfx::HFONT previous = dc->SelectObject(font);
  gfx::TEXTMETRICW metrics;
  const bool measured = dc->GetTextMetricsW(metrics);
  if (previous) dc->SelectObject(previous);
  if (!measured) return;
  const int half = metrics.tmExternalLeading / 2;
  DefaultCharAscent = metrics.tmAscent + half;
  DefaultCharDescent = metrics.tmExternalLeading + metrics.tmDescent - half;
  DefaultCharWidth = metrics.tmAveCharWidth;
  DefaultCharHeight = metrics.tmHeight + metrics.tmExternalLeading;
}
