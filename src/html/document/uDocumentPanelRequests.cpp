// What a document asks of the panel that shows it (the inspector, the find box, a
// file for an upload, the page source, whether the view port changed size), the
// native controls' metrics it measures its form controls with, and the stop of its
// resource timer.
#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <cstdint>
#include <cstring>

#include "foundation/uEventThread.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/layout/uNodeExt.h"

namespace {

// Padding (left and right, top and bottom) and border of a control, by whether it
// takes the visual style's look.
struct TControlFrame {
  qint32 Horizontal;
  qint32 Vertical;
  qint32 Border;
};

void SetFrame(TControlDataF& aData, const TControlFrame& aFrame) {
  aData.Padding = TControlPadding{aFrame.Horizontal, aFrame.Horizontal, aFrame.Vertical, aFrame.Vertical};
  aData.Border = aFrame.Border;
}

void TakeSize(TControlDataF& aData, const TSize& aSize) {
  aData.Size = QSizeF(aSize.cx, aSize.cy);
}

// The owner's icon, as a 32-bit bitmap the button painters draw from.
void TakeFileIcon(const QImage& aIcon, TBitmap& aBitmap) {
  const QImage icon = aIcon.convertToFormat(QImage::Format_ARGB32);
  if (icon.isNull()) return;
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(icon.width(), icon.height());
  const auto rowBytes = static_cast<std::size_t>(icon.width()) * sizeof(std::uint32_t);
  for (int y = 0; y < icon.height(); ++y)
    if (std::uint32_t* const row = aBitmap.ScanLine(y)) std::memcpy(row, icon.constScanLine(y), rowBytes);
}

// The device-pixel record of aRefr at aRatio; at 1 only the size is rounded.
TControlDataF DeviceRecord(const TControlDataF& aRefr, float aRatio) {
  const auto scaled = [aRatio](double aValue) {
    return static_cast<qint32>(RoundToInteger(static_cast<float>(aValue) * aRatio));
  };
  TControlDataF device;
  device.Size = QSizeF(scaled(aRefr.Size.width()), scaled(aRefr.Size.height()));
  if (aRatio == 1.0f) {
    device.Padding = aRefr.Padding;
    device.Border = aRefr.Border;
  } else {
    device.Padding = TControlPadding{scaled(aRefr.Padding.cxLeftWidth), scaled(aRefr.Padding.cxRightWidth),
                                     scaled(aRefr.Padding.cyTopHeight), scaled(aRefr.Padding.cyBottomHeight)};
    device.Border = scaled(aRefr.Border);
  }
  return device;
}

// Horizontal wheel steps: the system has no setting for them here.
constexpr quint32 kWheelChars = 3;

}  // namespace

bool TDocument::ShowDevHelper(TNodeExt* aSelectedNode) {
  if (FComponentObject == nullptr || aSelectedNode == nullptr) return false;
  SelectNode(aSelectedNode);
  return FComponentObject->ShowDevHelper(FDocID, aSelectedNode->InternalID, aSelectedNode->lineID,
                                         aSelectedNode->left);
}

void TDocument::ShowSearchInputBox() {
  if (FComponentObject != nullptr) (void)FComponentObject->ShowSearchInputBox();
}

bool TDocument::SelectFile(QString& aRsltFile) {
  aRsltFile.clear();
  return FComponentObject != nullptr && FComponentObject->SelectFile(aRsltFile);
}

bool TDocument::ShowsMessagePart() const {
  return FURI.isEmpty() || FURI.startsWith(QStringLiteral("cid:"), Qt::CaseInsensitive);
}

bool TDocument::CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) {
  // A web page, or a page framed in a message, must not read the message's parts.
  if (FComponentObject == nullptr || !ShowsMessagePart()) return false;
  return FComponentObject->CopyCIDToStream(aCID, aStream, aContentType);
}

void TDocument::SetCompHTMLSource(const QString& aLines) {
  if (FComponentObject == nullptr || !FComponentObject->SetHTMLSource(aLines)) return;
  (void)SendCompMessage(DOC_HTML_SOURCE_MSG, 0);
}

bool TDocument::ChangedViewPortSize() const {
  if (IsPrinting() || FComponentObject == nullptr) return false;
  const TSize size = FComponentObject->ControlSize();
  return size.cy != FViewPortHeight_orig || size.cx != FViewPortWidth_orig;
}

bool TDocument::StopTimer() {
  const std::lock_guard lock(FTimerThreadsLock);
  return FTimerThread && FTimerThread->StopTimer();
}

void TDocument::InitializeControlData() {
  if (FComponentObject != nullptr) {
    TSize size;
    if (FComponentObject->CopyScrollBarSize(size)) TakeSize(ScrollBarControlData_refr, size);
    if (FComponentObject->CopyCheckBoxSize(size)) TakeSize(CheckBoxControlData_refr, size);
    if (FComponentObject->CopyRadioButtonSize(size)) TakeSize(RadioButtonControlData_refr, size);
    QImage icon;
    if (FComponentObject->CopyFileIcon(icon)) TakeFileIcon(icon, FFileIcon);
  }
  SetFrame(ButtonControlData_refr, FUseThemes ? TControlFrame{6, 0, 3} : TControlFrame{6, 1, 2});
  SetFrame(EditBoxControlData_refr, FUseThemes ? TControlFrame{2, 2, 1} : TControlFrame{0, 1, 2});
  SetFrame(ListBoxControlData_refr, FUseThemes ? TControlFrame{1, 1, 1} : TControlFrame{0, 0, 2});
  SetFrame(ComboBoxControlData_refr, FUseThemes ? TControlFrame{1, 1, 0} : TControlFrame{0, 0, 2});
  if (FScreenPPIRatio != 1.0f && FScreenPPIRatio != 0.0f)
    for (TControlDataF* data : {&ScrollBarControlData_refr, &CheckBoxControlData_refr, &RadioButtonControlData_refr,
                                &ButtonControlData_refr, &EditBoxControlData_refr, &ListBoxControlData_refr,
                                &ComboBoxControlData_refr})
      data->Size /= FScreenPPIRatio;
  UpdateControlData();
  if (const auto* const application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    const int lines = application->styleHints()->wheelScrollLines();
    if (lines > 0) FVertWheelLines = static_cast<quint32>(lines);
  }
  FHorzWheelChars = kWheelChars;
}

void TDocument::UpdateControlData() {
  ScrollBarControlData_modf = DeviceRecord(ScrollBarControlData_refr, FPPIRatio);
  CheckBoxControlData_modf = DeviceRecord(CheckBoxControlData_refr, FPPIRatio);
  RadioButtonControlData_modf = DeviceRecord(RadioButtonControlData_refr, FPPIRatio);
}
