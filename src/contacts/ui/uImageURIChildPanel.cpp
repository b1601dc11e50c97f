/*
 * Runs a card editor row that holds a picture in three forms: the address in the edit, the raw
 * text with its encoding code, and a decoded image element that feeds the preview. Taking a
 * picture in means loading a fresh element, drawing it into the preview's back buffer, repainting,
 * marking the row changed and refreshing the buttons, in that order. A download ends later, in
 * WndProc, when a window message brings its result or error. The element may be null after a reset
 * and is used under its lock, which is released before the edit's text changes.
 */
#include "contacts/ui/uImageURIChildPanel.h"

#include <QBuffer>
#include <QFileInfo>
#include <cmath>
#include <exception>

#include "contacts/uVCardPropertyPhoto.h"
#include "contacts/ui/uContactPictures.h"
#include "contacts/ui/uContactsUiLog.h"
#include "contacts/ui/uVCardEditorService.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "foundation/uDataURI.h"
#include "foundation/uDisplayMetrics.h"
#include "html/document/uImageQueries.h"
#include "html/document/uImageResourceElement.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/win/DialogService.h"
#include "resources/elements/uOwnerNotices.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uBackBufferPanel.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// The Slot values index the translated texts read through Slot(); the Icon values further down
// index the pictures of GlobalImgLibrary.
constexpr int kDownloadSlot = 1190;
constexpr int kOpenFileSlot = 1178;
constexpr int kSaveFileSlot = 1217;
constexpr int kDeleteSlot = 1169;
constexpr int kImageErrorSlot = 393;
constexpr int kDownloadErrorSlot = 384;
constexpr int kTooLargeSlot = 394;
constexpr int kImageFilesSlot = 1302;
constexpr int kAllFilesSlot = 580;
constexpr int kSavingImageSlot = 398;
constexpr int kFileExistsSlot = 399;
constexpr int kReplaceSlot = 400;
constexpr int kDownloadIcon = 56;
constexpr int kOpenFileIcon = 111;
constexpr int kSaveFileIcon = 190;
constexpr int kDeleteIcon = 50;
// Sizes at 96 dots per inch.
constexpr int kPreviewLeft = 170;
constexpr int kPreviewSide = 92;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 10;
constexpr int kImageLine = 3;
// The ENCODING codes the row keeps.
constexpr int kEncodingLink = 0;
// Both encoded forms take the same way through DownloadBtnClick: they are decoded from FRawText,
// while kEncodingLink leads to a fetch.
constexpr int kEncodingBase64 = 1;
constexpr int kEncodingQuotedPrintable = 2;

int S(int aValue) { return ScaleToScreen(aValue); }

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// The gate for what a card's address may make the program request. A scheme added here both
// enables the Download button and passes the check in StartImageDownload.
bool IsFetchedScheme(qint32 aScheme) { return aScheme == kSchemeHttp || aScheme == kSchemeHttps || aScheme == kSchemeFtp; }

qint32 SchemeOf(const QString& aText) {
  TURI URI;
  URI.SetURI(aText);
  return URI.Scheme();
}

// The image element as TDataURI reads a picture: its raw bytes and extension.
class TElementPicture final : public IImageResourceElement {
 public:
  explicit TElementPicture(TImageResourceElement& aElement) : FElement(aElement) {}
  bool SaveToStream(QIODevice* aStream) override {
    const QByteArray Data = FElement.RawData();
    if (Data.isEmpty() || aStream == nullptr || aStream->write(Data) != Data.size()) return false;
    // Rewinds, so that a reader of the same stream starts at the first byte and not behind the
    // last one written.
    return aStream->seek(0);
  }
  QString DefaultExtension() const override { return FElement.DefaultExtension(); }

 private:
  // Borrowed, so the element must outlive this adapter. ImageAsDataURI builds the adapter on its
  // stack while its caller holds the lock.
  TImageResourceElement& FElement;
};

// One line of the save dialog's filter: the translated name from Slot and the Pattern are joined,
// and Extension is what the dialog adds to a name typed without one.
struct TSaveFilter {
  quint32 FileType;
  int Slot;
  const char* Pattern;
  const char* Extension;
};
// There is no row for IMAGE_FILE_UNKNOWN; for that type SaveFileBtnClick keeps its filter for all
// files and sets no default extension.
constexpr TSaveFilter kSaveFilters[] = {
    {IMAGE_FILE_GIF, 695, "|*.gif", "gif"},  {IMAGE_FILE_PNG, 696, "|*.png", "png"},
    {IMAGE_FILE_JPEG, 697, "|*.jpg", "jpg"}, {IMAGE_FILE_BMP, 694, "|*.bmp", "bmp"},
    {IMAGE_FILE_ICO, 698, "|*.ico", "ico"},  {IMAGE_FILE_WEBP, 1808, "|*.webp", "webp"},
};

}  // namespace

TImageURIChildPanel::TImageURIChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType)
    : TURIChildPanel(AOwner, aShowPref, aShowLang, aShowType) {}

// Frees the element under its lock while that lock still exists.
TImageURIChildPanel::~TImageURIChildPanel() { FreeImage(); }

// --- Building

void TImageURIChildPanel::CreateControls() {
  // The base comes first: the code below uses the edit and the preference track bar if they are
  // there.
  TURIChildPanel::CreateControls();
  CreateImage();
  FImagePnl = TComponent::CreateOwned<TBackBufferPanel>(*this);
  FImagePnl->SetParent(this);
  FImagePnl->SetBounds(S(kPreviewLeft), GetLineTop(kImageLine), S(kPreviewSide), S(kPreviewSide));
  // Left is a running position that AddButton moves on by a button's width and a gap. At 96 dots
  // per inch the preview ends at 170 + 92 = 262, so the buttons start at 272, 305, 338 and 371.
  int Left = FImagePnl->Left() + FImagePnl->Width() + S(kButtonGap);
  const auto AddButton = [&](int aSlot, void (TImageURIChildPanel::*aClick)()) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(this);
    Button->SetBounds(Left, GetLineTop(kImageLine), S(kButtonWidth), S(kButtonHeight));
    Button->SetFlat(true);
    Button->SetHint(Slot(aSlot));
    Button->SetShowHint(true);
    // Buttons start disabled; AfterCreation calls UpdateButtons, which enables those that fit the
    // row's contents.
    Button->SetEnabled(false);
    Button->OnClick = [this, aClick](TObject*) { (this->*aClick)(); };
    Left += Button->Width() + S(kButtonGap);
    return Button;
  };
  FDownloadBtn = AddButton(kDownloadSlot, &TImageURIChildPanel::DownloadBtnClick);
  FOpenFileBtn = AddButton(kOpenFileSlot, &TImageURIChildPanel::OpenFileBtnClick);
  FSaveFileBtn = AddButton(kSaveFileSlot, &TImageURIChildPanel::SaveFileBtnClick);
  FDeleteBtn = AddButton(kDeleteSlot, &TImageURIChildPanel::DeleteBtnClick);
  // The contact list shows the photo: its changes refresh the list.
  if (PrefTrackBar()) PrefTrackBar()->SetTag(1);
  if (FTextEdt) {
    FTextEdt->SetTag(1);
    FTextEdt->OnExit = [this](TObject* Sender) { ControlExit(Sender); };
  }
  FImagePnl->TrimDC();
}

void TImageURIChildPanel::CenterControlsInLines() {
  TURIChildPanel::CenterControlsInLines();
  for (TSpeedButton* Button : {FDownloadBtn, FOpenFileBtn, FSaveFileBtn, FDeleteBtn}) CenterInLine(Button, kImageLine);
}

void TImageURIChildPanel::UpdateColors() {
  TURIChildPanel::UpdateColors();
  // Nothing to colour until the image library and the buttons exist.
  if (GlobalImgLibrary == nullptr || FDownloadBtn == nullptr) return;
  // The icons are drawn for a given background. The plain button face is used unless the download
  // manager has a non-default style, styles are enabled and the theme names a toolbar colour other
  // than clNone.
  TColor Background = clBtnFace;
  if (const TVCardPanelManager* Manager = VCardManager(); Manager != nullptr && Manager->DownloadManager() != nullptr &&
                                                          !Manager->DownloadManager()->DefaultStyle() &&
                                                          AreStylesEnabled()) {
    const TColor Styled = TCustomUxTheme::GetToolBtnBkgColor();
    if (Styled != clNone) Background = Styled;
  }
  const int Side = S(16);
  (void)GlobalImgLibrary->LoadImage(kDownloadIcon, FDownloadBtn, Background, true, Side, Side);
  (void)GlobalImgLibrary->LoadImage(kOpenFileIcon, FOpenFileBtn, Background, true, Side, Side);
  (void)GlobalImgLibrary->LoadImage(kSaveFileIcon, FSaveFileBtn, Background, true, Side, Side);
  (void)GlobalImgLibrary->LoadImage(kDeleteIcon, FDeleteBtn, Background, true, Side, Side);
}

void TImageURIChildPanel::AfterCreation() {
  TURIChildPanel::AfterCreation();
  // Needs the controls in place, since the states are derived from the edit's text and the
  // element.
  UpdateButtons();
}

void TImageURIChildPanel::UpdateTranslation() {
  TURIChildPanel::UpdateTranslation();
  if (FDownloadBtn) FDownloadBtn->SetHint(Slot(kDownloadSlot));
  if (FOpenFileBtn) FOpenFileBtn->SetHint(Slot(kOpenFileSlot));
  if (FSaveFileBtn) FSaveFileBtn->SetHint(Slot(kSaveFileSlot));
  if (FDeleteBtn) FDeleteBtn->SetHint(Slot(kDeleteSlot));
}

void TImageURIChildPanel::Reset() {
  TURIChildPanel::Reset();
  // The base's Reset does not know the preview, so its back buffer is wiped and then repainted;
  // without the repaint the old picture would stay on screen.
  ClearImage();
  RepaintImage();
  UpdateButtons();
}

void TImageURIChildPanel::ResetState() {
  TURIChildPanel::ResetState();
  // Puts the row's own picture state back to an empty link. The element is null afterwards, and
  // loaders create a new one. The preview is not touched here, so callers wipe or redraw it
  // themselves.
  FEncoding = kEncodingLink;
  FRawText.clear();
  FreeImage();
}

// --- The element

void TImageURIChildPanel::CreateImage() {
  // If the lock cannot be taken, no element is made and FImageRsc keeps its value; the other
  // methods cope with a null element.
  const TCSGuard Guard(&ImageRscCS);
  if (Guard) FImageRsc = std::make_unique<TImageResourceElement>(1, true);
}

void TImageURIChildPanel::FreeImage() {
  const TCSGuard Guard(&ImageRscCS);
  if (Guard) FImageRsc.reset();
}

bool TImageURIChildPanel::HasImageContents() {
  const TCSGuard Guard(&ImageRscCS);
  return Guard && ImageHasContents(FImageRsc.get());
}

quint32 TImageURIChildPanel::GetImageFileType() {
  const TCSGuard Guard(&ImageRscCS);
  if (!Guard || !FImageRsc) return IMAGE_FILE_UNKNOWN;
  const quint32 Type = FImageRsc->FileType();
  // Codes above the WebP one are folded into unknown, so callers see 0 to 6 and nothing else.
  return Type <= IMAGE_FILE_WEBP ? Type : IMAGE_FILE_UNKNOWN;
}

bool TImageURIChildPanel::HasDataURI() const {
  const QString Typed = Text();
  // Looks at the scheme alone: a data: address with a damaged body also counts here and fails
  // later, when it is decoded.
  return !Typed.isEmpty() && SchemeOf(Typed) == kSchemeData;
}

bool TImageURIChildPanel::HasValidURI() const {
  const QString Typed = Text();
  if (Typed.isEmpty()) return false;
  const qint32 Scheme = SchemeOf(Typed);
  // A file: or cid: address therefore leaves Download disabled, although the text itself may stay
  // in the edit.
  return Scheme == kSchemeData || IsFetchedScheme(Scheme);
}

void TImageURIChildPanel::SetEncoding(int aValue) {
  // The code is stored as given, without a range check; DownloadBtnClick ignores codes it does not
  // know.
  FEncoding = aValue;
  UpdateButtons();
}

void TImageURIChildPanel::SetText(const QString& aValue) {
  TURIChildPanel::SetText(aValue);
  UpdateButtons();
}

bool TImageURIChildPanel::LoadBitmapFromProperty(TVCardProperty* aProperty) {
  const auto* Photo = dynamic_cast<const TVCardPropertyPhoto*>(aProperty);
  // A property of another kind, or a photo without a bitmap, leaves the current element as it is.
  if (Photo == nullptr || !Photo->HasBitmap()) return false;
  const TCSGuard Guard(&ImageRscCS);
  if (!Guard) return false;
  FImageRsc = std::make_unique<TImageResourceElement>(1, true);
  // The element reads encoded files, not pixels, so the bitmap is wrapped as a BMP in memory
  // first. Bytes must outlive Stream, which reads from it without a copy.
  QByteArray Bytes = gfx::EncodeBMP32(*Photo->Bitmap());
  QBuffer Stream(&Bytes);
  if (!Stream.open(QIODevice::ReadOnly) || !FImageRsc->LoadFromStream(&Stream)) return false;
  return FImageRsc->ProcessElementNoInc();
}

void TImageURIChildPanel::StoreBitmapInProperty(TVCardPropertyPhoto& aProperty) {
  const TCSGuard Guard(&ImageRscCS);
  if (!Guard) return;
  // Without a picture the property is given a null bitmap, so that a photo removed in the row does
  // not linger in the card.
  if (!ImageHasContents(FImageRsc.get())) {
    aProperty.SetBitmap(nullptr);
    return;
  }
  const int Width = FImageRsc->Width();
  const int Height = FImageRsc->Height();
  TBitmap Bitmap;
  Bitmap.SetPixelFormat(pf32bit);
  Bitmap.SetSize(Width, Height);
  // The right and bottom edges are inclusive: a 64 by 48 picture gives 0, 0, 63, 47.
  const TRect Whole{0, 0, Width - 1, Height - 1};
  FImageRsc->DrawImage(Bitmap.Canvas().Handle(), Whole, Whole, false, 1.0f);
  gfx::TImageData Picture;
  CopyBitmapToImageData(Bitmap, Picture);
  aProperty.SetBitmap(&Picture);
}

// --- The preview

void TImageURIChildPanel::ClearImage() {
  if (FImagePnl) FImagePnl->ClearBackBuffer();
}

void TImageURIChildPanel::RepaintImage() {
  if (FImagePnl) FImagePnl->Invalidate();
}

bool TImageURIChildPanel::PaintImage() {
  const TCSGuard Guard(&ImageRscCS);
  if (!Guard || FImagePnl == nullptr) return false;
  // Wiped before the checks, so a row without a picture ends up blank even though the method
  // returns false.
  ClearImage();
  if (!ImageHasContents(FImageRsc.get()) || FImagePnl->MemDC() == nullptr) return false;
  const int W = FImageRsc->Width();
  const int H = FImageRsc->Height();
  const int BoxW = FImagePnl->Width();
  const int BoxH = FImagePnl->Height();
  int DrawnW = W;
  int DrawnH = H;
  // Scales when either side exceeds the box; smaller pictures keep their size. In a 92 by 92 box a
  // 200 by 100 picture has A = 2 and B = 1, so the width becomes 92 and the height 92 / 2 = 46. A
  // 100 by 200 one has A = 0.5 and becomes 46 by 92. Equal ratios fill the box.
  if (H > BoxH || W > BoxW) {
    const float A = static_cast<float>(W) / static_cast<float>(H);
    const float B = static_cast<float>(BoxW) / static_cast<float>(BoxH);
    DrawnW = BoxW;
    DrawnH = BoxH;
    // std::lround rounds halves away from zero.
    if (A > B)
      DrawnH = static_cast<int>(std::lround(static_cast<float>(BoxW) / A));
    else if (A < B)
      DrawnW = static_cast<int>(std::lround(static_cast<float>(BoxH) * A));
  }
  // Inclusive edges again: a drawn size of 92 by 46 becomes 0, 0, 91, 45.
  const TRect Dest{0, 0, DrawnW - 1, DrawnH - 1};
  FImageRsc->DrawImage(FImagePnl->MemDC(), Dest, Dest, false, 1.0f);
  return true;
}

void TImageURIChildPanel::UpdateButtons() {
  // Download follows the text, Save the decoded element, and Delete whatever HasChanged reports.
  // This must run after a change to any of these, or the buttons show the earlier state.
  if (FDownloadBtn) FDownloadBtn->SetEnabled(HasValidURI());
  if (FOpenFileBtn) FOpenFileBtn->SetEnabled(true);
  if (FSaveFileBtn) FSaveFileBtn->SetEnabled(HasImageContents());
  if (FDeleteBtn) FDeleteBtn->SetEnabled(HasChanged());
}

// --- Taking pictures in

void TImageURIChildPanel::MarkChanged() {
  // Both flags are set together: the row counts as edited, and the contact list that shows the
  // photo is due for a refresh.
  SetModified(true);
  SetUpdateEnumerator(true);
}

void TImageURIChildPanel::DropImage() {
  // ResetState frees the element first, so the repaint that follows has nothing left to show.
  ResetState();
  ClearImage();
  RepaintImage();
  MarkChanged();
  UpdateButtons();
}

void TImageURIChildPanel::ImageLoaded() {
  // Drawing goes to the back buffer, and the repaint then brings it to the screen. With a null
  // element PaintImage just blanks the buffer, which is how WndProc uses this method after a
  // failed download.
  PaintImage();
  RepaintImage();
  MarkChanged();
  UpdateButtons();
}

void TImageURIChildPanel::ControlExit(TObject* Sender) {
  ControlChanged(Sender);
  // The typed text becomes the raw text, and the encoding follows from it: a data: address gives
  // 1, other text gives 0. A picture already decoded stays until Download is pressed. Emptied text
  // drops the picture as well and marks the row changed.
  FRawText = Text();
  if (HasDataURI()) {
    FEncoding = kEncodingBase64;
  } else if (!FRawText.isEmpty()) {
    FEncoding = kEncodingLink;
  } else {
    ResetState();
    ClearImage();
    RepaintImage();
    MarkChanged();
  }
  UpdateButtons();
}

bool TImageURIChildPanel::LoadImageFromRawText() {
  const TCSGuard Guard(&ImageRscCS);
  if (!Guard) return false;
  // A fresh element: one that decoded a picture once keeps it.
  FImageRsc = std::make_unique<TImageResourceElement>(1, true);
  // A received card may carry any size of inline picture: nothing beyond the
  // model's caps is decoded, not even its base64.
  if (FRawText.size() > kVCardMaxInlinePictureChars) {
    ErrorBox(kVCardPictureErrorSlot);
    return false;
  }
  TDataURI Data;
  Data.SetURI(FRawText);
  QByteArray Bytes(Data.Data().size(), '\0');
  // TDataURI hands its bytes over as a string with one byte per character, so the low eight bits
  // are taken: character U+00FF becomes byte 0xFF. A text conversion such as UTF-8 would turn it
  // into two bytes.
  for (qsizetype I = 0; I < Bytes.size(); ++I) Bytes[I] = static_cast<char>(Data.Data().at(I).unicode() & 0xFF);
  int Width = 0;
  int Height = 0;
  // The size is read from the encoded bytes before the element decodes them, because a small file
  // can unpack to a huge picture. When no size can be read, the element is still tried and may
  // refuse the data itself.
  if (gfx::ReadImageSize(Bytes, Width, Height) &&
      (Width > kVCardMaxInlinePictureSide || Height > kVCardMaxInlinePictureSide)) {
    ErrorBox(kVCardPictureErrorSlot);
    return false;
  }
  QBuffer Stream(&Bytes);
  if (!Stream.open(QIODevice::ReadOnly) || !FImageRsc->LoadFromStream(&Stream)) return false;
  return FImageRsc->ProcessElementNoInc() && ImageHasContents(FImageRsc.get());
}

QString TImageURIChildPanel::ImageAsDataURI() {
  // Callers hold ImageRscCS.
  if (!ImageHasContents(FImageRsc.get())) return {};
  // The media type and the bytes come from the element's raw data, not from its pixels, so the
  // picture is not compressed again.
  TElementPicture Picture(*FImageRsc);
  TDataURI Data;
  if (!Data.LoadImageRsc(&Picture)) return {};
  // Written here rather than by the address, which would escape each "/" of the
  // base64, and readers of data: addresses that do not unescape them misread it.
  return QStringLiteral("data:%1;base64,").arg(Data.MediaType()) +
         QString::fromLatin1(Data.Data().toLatin1().toBase64());
}

bool TImageURIChildPanel::ShowDataURI(const QString& aInline) {
  // With ImageRscCS let go: the edit's change reaches the card's editor, which takes
  // its own lock.
  if (aInline.isEmpty() || FTextEdt == nullptr) return false;
  // Straight onto the control: the old text stays, so the row counts as changed.
  FTextEdt->SetText(aInline);
  // RawText and Encoding must match the edit's new text, since a later press of Download decodes
  // from them.
  FRawText = aInline;
  FEncoding = kEncodingBase64;
  return true;
}

bool TImageURIChildPanel::TakeDownloadedImage(qint32 aID) {
  // Declared outside the locked block: the text is built under the lock and handed to ShowDataURI
  // after the lock is released.
  QString Inline;
  {
    const TCSGuard Guard(&ImageRscCS);
    const TVCardPanelManager* Manager = VCardManager();
    if (!Guard || Manager == nullptr || Manager->DownloadManager() == nullptr || FTextEdt == nullptr) return false;
    // A fresh element: copying into one that holds frames would add to them.
    FImageRsc = std::make_unique<TImageResourceElement>(1, true);
    if (!Manager->DownloadManager()->CopyImageResource(aID, FImageRsc.get())) return false;
    // The limit itself is allowed: 2048 bytes pass, 2049 are refused.
    if (FImageRsc->GetRawStreamSize() > kMaxVCardImageBytes) {
      ErrorBox(kTooLargeSlot);
      return false;
    }
    // The copy may arrive already decoded; it is processed here just when it has no contents yet.
    if (!ImageHasContents(FImageRsc.get())) (void)FImageRsc->ProcessElementNoInc();
    Inline = ImageAsDataURI();
  }
  if (ShowDataURI(Inline)) return true;
  ErrorBox(kVCardPictureErrorSlot);
  return false;
}

bool TImageURIChildPanel::LoadImageFromFile(const QString& aFileName) {
  QString Inline;
  {
    const TCSGuard Guard(&ImageRscCS);
    const QFileInfo File(aFileName);
    if (!Guard || FTextEdt == nullptr || !File.isFile()) return false;
    // Checked from the file's size before reading, so a large file is not loaded merely to be
    // refused.
    if (File.size() > kMaxVCardImageBytes) {
      ErrorBox(kTooLargeSlot);
      return false;
    }
    FImageRsc = std::make_unique<TImageResourceElement>(1, true);
    // If reading or decoding fails, Inline stays empty, ShowDataURI returns false and the error
    // box below appears.
    if (FImageRsc->LoadFromFile(aFileName) && FImageRsc->ProcessElementNoInc()) Inline = ImageAsDataURI();
  }
  if (ShowDataURI(Inline)) return true;
  ErrorBox(kVCardPictureErrorSlot);
  return false;
}

bool TImageURIChildPanel::SaveImageToFile(const QString& aFileName) {
  const TCSGuard Guard(&ImageRscCS);
  return Guard && ImageHasContents(FImageRsc.get()) && FImageRsc->SaveToFile(aFileName);
}

// --- The buttons

void TImageURIChildPanel::StartImageDownload() {
  TVCardPanelManager* Manager = VCardManager();
  if (Manager == nullptr) return;
  // Only what the program may fetch on the user's behalf; a local file comes
  // through Open file.
  if (!IsFetchedScheme(SchemeOf(Text()))) return;
  // Cut as soon as it passes the bound: nothing larger is taken in anyway.
  if (!Manager->LoadImage(Text(), this, kMaxVCardImageBytes)) return;
  // Set once the manager has accepted the request. WndProc puts the status back to 0 when the end
  // of the download is reported, whether it succeeded or not.
  SetStatus(2);
}

void TImageURIChildPanel::DownloadBtnClick() {
  // A vCard 4.0 inline picture carries no ENCODING: it is decoded, never fetched.
  const int Encoding = FEncoding == kEncodingLink && HasDataURI() ? kEncodingBase64 : FEncoding;
  // The decoder reads FRawText and not the edit, so it is filled when empty. For example, a data:
  // address with Encoding 0 and no raw text is handled as 1 here, while FEncoding keeps its 0.
  if (Encoding != FEncoding && FRawText.isEmpty()) FRawText = Text();
  switch (Encoding) {
    case kEncodingLink: StartImageDownload(); break;
    case kEncodingBase64:
    case kEncodingQuotedPrintable:
      if (LoadImageFromRawText() && PaintImage()) {
        RepaintImage();
        MarkChanged();
      }
      break;
    default: return;
  }
  UpdateButtons();
}

void TImageURIChildPanel::OpenFileBtnClick() {
  {
    // A cancelled dialog, or a name that is not an existing file, leaves the row's picture and its
    // changed state alone.
    TFileDialogOptions Options;
    Options.Filter = Slot(kImageFilesSlot) + QStringLiteral("|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.ico");
    QString FileName;
    const std::shared_ptr<IDialogService> Dialogs = DialogService();
    if (Dialogs && Dialogs->ExecuteFileDialog(BoxOwner(), TFileDialogKind::Open, Options, FileName) &&
        QFileInfo(FileName).isFile()) {
      // LoadImageFromFile has already replaced the element by the time it can fail, so a failure
      // clears the state and the preview instead of showing the earlier picture.
      if (!LoadImageFromFile(FileName) || !PaintImage()) {
        ResetState();
        ClearImage();
      }
      RepaintImage();
      MarkChanged();
    }
  }
  UpdateButtons();
}

void TImageURIChildPanel::SaveFileBtnClick() {
  {
    TFileDialogOptions Options;
    Options.Filter = Slot(kAllFilesSlot) + QStringLiteral("|*.*");
    const quint32 Type = GetImageFileType();
    for (const TSaveFilter& Filter : kSaveFilters) {
      // Narrows the dialog to the picture's own format. The bytes are saved without conversion
      // choices here, so a PNG is offered as *.png alone.
      if (Filter.FileType != Type) continue;
      Options.Filter = Slot(Filter.Slot) + QLatin1String(Filter.Pattern);
      Options.DefaultExt = QLatin1String(Filter.Extension);
    }
    if (const TVCardPanelManager* Manager = VCardManager()) Options.InitialDir = Manager->DownloadsDir();
    QString FileName;
    const std::shared_ptr<IDialogService> Dialogs = DialogService();
    if (Dialogs && Dialogs->ExecuteFileDialog(BoxOwner(), TFileDialogKind::Save, Options, FileName) &&
        !FileName.isEmpty()) {
      // The question is asked just for an existing file; for a new name the first test already
      // decides.
      const bool Replace =
          !QFileInfo::exists(FileName) ||
          ConfirmDlg(Slot(kSavingImageSlot), Slot(kFileExistsSlot) + QStringLiteral("\r\n\r\n") + Slot(kReplaceSlot));
      if (Replace && !SaveImageToFile(FileName))
        qCWarning(lcContactsUi) << "a picture row could not write" << FileName;
    }
  }
  UpdateButtons();
}

void TImageURIChildPanel::DeleteBtnClick() {
  // An inline address is the picture itself: left in the edit, the deleted
  // picture would still go out with the card. A link stays.
  if (HasDataURI() && FTextEdt) FTextEdt->Clear();
  ResetState();
  ClearImage();
  RepaintImage();
  MarkChanged();
  UpdateButtons();
}

// --- The end of a download

void TImageURIChildPanel::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == RESOURCE_COMPLETED_PANEL_MSG || aMessage.Msg == RESOURCE_ERROR_PANEL_MSG) {
    try {
      if (aMessage.Msg == RESOURCE_COMPLETED_PANEL_MSG) {
        // WParam carries the resource's ID, by which the picture is copied from the download
        // manager. Success redraws the preview; failure drops the row's picture.
        if (TakeDownloadedImage(static_cast<qint32>(aMessage.WParam)))
          ImageLoaded();
        else
          DropImage();
      } else {
        // LParam tells a download cut off for its size apart from other errors, so the user gets
        // the fitting text.
        ErrorBox(aMessage.LParam == kNoticeContentTooLarge ? kTooLargeSlot : kDownloadErrorSlot);
        ResetState();
        ImageLoaded();
      }
    } catch (const std::exception& E) {
      // Caught here so that the exception does not leave the window procedure; the status below is
      // then reset in this case too.
      qCWarning(lcContactsUi) << "a picture row could not finish its download:" << E.what();
    }
    SetStatus(0);
    // Both messages end here and are not passed on to the base.
    return;
  }
  TURIChildPanel::WndProc(aMessage);
}

// --- Boxes

win::HWND TImageURIChildPanel::BoxOwner() const {
  const TCustomForm* Form = GetParentForm(this);
  // Without a parent form the handle is 0, and the box has no owner window.
  return Form != nullptr ? Form->Handle() : 0;
}

void TImageURIChildPanel::ErrorBox(int aTextSlot) {
  if (const std::shared_ptr<IDialogService> Dialogs = DialogService())
    (void)Dialogs->MessageBox(BoxOwner(), Slot(kImageErrorSlot), Slot(aTextSlot), TMessageBoxIcon::Error,
                              TMessageBoxButtons::Ok);
}

bool TImageURIChildPanel::ConfirmDlg(const QString& aTitle, const QString& aText) {
  // Without a dialog service the answer counts as No, so SaveFileBtnClick does not overwrite an
  // existing file unasked.
  const std::shared_ptr<IDialogService> Dialogs = DialogService();
  return Dialogs && Dialogs->MessageBox(BoxOwner(), aTitle, aText, TMessageBoxIcon::Question,
                                        TMessageBoxButtons::YesNo) == TMessageBoxResult::Yes;
}
