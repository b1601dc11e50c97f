/*
 * Shows an attachment's bytes as read-only text and prints that text. CreateObjects builds the
 * print button and the editor; LoadFromStream then chooses the RTF reader or DecodeAttachmentText
 * by the first bytes and fills the editor. Printing works from the editor's document, not from the
 * bytes. Without a button panel or Save button the editor is not made, so the methods using it
 * later check for null.
 */
#include "mail/ui/uTextViewer.h"

#include <QPainter>
#include <QPrinter>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <exception>

#include "editors/ui/uRichEditRTF.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uPrintService.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uImgLibrary.h"

namespace {

constexpr int kButtonBarHeight = 28;
constexpr int kButtonGap = 3, kButtonTop = 3, kButtonWidth = 23, kButtonHeight = 22, kGlyphSize = 16;
constexpr int kPrintHintSlot = 1140;
constexpr int kPrintGlyph = 167;

}  // namespace

QString DecodeAttachmentText(const QByteArray& aBytes) {
  if (aBytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(aBytes.mid(3));
  if (aBytes.startsWith("\xFF\xFE") || aBytes.startsWith("\xFE\xFF")) {
    QStringDecoder Decoder(aBytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return Decoder(aBytes.mid(2));
  }
  // UTF-8 is tried first because a wrong guess shows itself: byte E9 followed by a space is not
  // valid UTF-8, so such a text is read again in the system's encoding. Plain ASCII passes here.
  QStringDecoder UTF8(QStringDecoder::Utf8);
  // Storing the result in a QString is what runs the decoding; hasError has nothing to report
  // before that.
  const QString Text = UTF8(aBytes);
  if (!UTF8.hasError()) return Text;
  QStringDecoder Local(QStringDecoder::System);
  return Local(aBytes);
}

TTextViewer::TTextViewer(TComponent* AOwner) : TAttachmentPanel(AOwner) {}

void TTextViewer::CreateObjects() {
  TAttachmentPanel::CreateObjects();
  if (FButtonPanel == nullptr || FSaveBtn == nullptr) return;
  FPrintBtn = TComponent::CreateOwned<TSpeedButton>(*this);
  FPrintBtn->SetParent(FButtonPanel);
  // Placed from Save's right edge, so Save must already have its bounds.
  FPrintBtn->SetBounds(FSaveBtn->Left() + FSaveBtn->Width() + ScaleToScreen(kButtonGap), ScaleToScreen(kButtonTop),
                       ScaleToScreen(kButtonWidth), ScaleToScreen(kButtonHeight));
  FPrintBtn->SetFlat(true);
  FPrintBtn->SetShowHint(true);
  FPrintBtn->SetHint(GlobalTranslations().GetItem(kPrintHintSlot));
  FPrintBtn->OnClick = [this](TObject*) { PrintClick(); };

  FEditor = TComponent::CreateOwned<TRichEdit>(*this);
  FEditor->SetParent(this);
  FEditor->SetAlign(alClient);
  FEditor->SetReadOnly(true);
  FEditor->SetTabStop(true);
  FEditor->SetTabOrder(0);
  // Long lines wrap at the window's width: there is no horizontal bar.
  FEditor->TextEdit()->setLineWrapMode(QTextEdit::WidgetWidth);
  FEditor->TextEdit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditor->TextEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FEditor->TextEdit()->setFrameShape(QFrame::NoFrame);
}

void TTextViewer::LoadStatusImages() {
  TAttachmentPanel::LoadStatusImages();
  if (GlobalImgLibrary != nullptr && FPrintBtn != nullptr)
    GlobalImgLibrary->LoadImage(kPrintGlyph, FPrintBtn, clBtnFace, true, ScaleToScreen(kGlyphSize),
                                ScaleToScreen(kGlyphSize));
}

void TTextViewer::UpdateTranslation() {
  TAttachmentPanel::UpdateTranslation();
  if (FPrintBtn != nullptr) FPrintBtn->SetHint(GlobalTranslations().GetItem(kPrintHintSlot));
}

void TTextViewer::SetFocusedComponent() {
  if (FEditor != nullptr && Showing() && FEditor->CanFocus()) FEditor->SetFocus();
}

bool TTextViewer::LoadFromStream(const QByteArray& aStream) {
  // When the base class refuses the bytes, the editor's text is not replaced.
  if (FEditor == nullptr || !TAttachmentPanel::LoadFromStream(aStream)) return false;
  // The mark must be the very first bytes; after a space or a byte-order mark the source is shown
  // as plain text. Latin-1 turns each byte into the character of the same value, so the RTF reader
  // gets the bytes unchanged.
  if (aStream.startsWith("{\\rtf"))
    LoadRichEditRTF(*FEditor, QString::fromLatin1(aStream));
  else
    FEditor->SetText(DecodeAttachmentText(aStream));
  return true;
}

void TTextViewer::PrintClick() {
  if (FEditor == nullptr) return;
  int Copies = 1;
  IPrintService& Service = PrintService();
  if (!Service.Execute(ParentFormHandle(), Copies)) return;
  // Turned into points below at 72 to 96: a margin of 48 pixels becomes 36 points.
  const TRect Margins = DownloadManager() != nullptr ? ManagerSettings(DownloadManager())->PrinterMargins() : TRect{};
  for (int Copy = 0; Copy < Copies; ++Copy) {
    std::unique_ptr<QPrinter> Job = Service.NewJob(FileName());
    // Copies already printed stay printed; the remaining ones are dropped.
    if (!Job) return;
    // The margins are kept in pixels at 96 dots per inch.
    Job->setPageMargins(QMarginsF(Margins.Left * 72.0 / 96.0, Margins.Top * 72.0 / 96.0,
                                  Margins.Right * 72.0 / 96.0, Margins.Bottom * 72.0 / 96.0),
                        QPageLayout::Point);
    // Each copy prints from its own clone, so printing does not touch the document on screen.
    std::unique_ptr<QTextDocument> Copied(FEditor->Document()->clone());
    Copied->print(Job.get());
  }
}
