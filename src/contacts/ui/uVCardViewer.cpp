#include "contacts/ui/uVCardViewer.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <exception>

#include "contacts/uVCard.h"
#include "contacts/ui/uContactPictures.h"
#include "contacts/ui/uContactsManager.h"
#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFontStyles.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/uDrawBitmaps.h"

namespace {

constexpr int kCopySlot = 1175;
constexpr int kAddContactSlot = 1148;
constexpr int kUserIcon = 55;
constexpr int kAddContactIcon = 6;
constexpr int kCopyIcon = 48;
// Sizes at 96 dots per inch, but for the picture's height bound, which is in
// screen pixels.
constexpr int kMargin = 10;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kUserIconSide = 96;
constexpr int kMaxPictureHeight = 100;

int S(int aValue) { return ScaleToScreen(aValue); }

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

TVCardViewer::TVCardViewer(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TVCardViewer::~TVCardViewer() = default;

void TVCardViewer::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  VCardCS = std::make_unique<TCriticalSectionWrapper>();
  FUserIcon = std::make_unique<TBitmap>();
  FUserIcon->SetPixelFormat(pf32bit);

  FInfoPnl = TComponent::CreateOwned<TPanel>(*this);
  FInfoPnl->SetParent(this);
  FInfoPnl->SetAlign(alClient);
  FInfoPnl->SetColor(clWhite);
  FInfoPnl->SetPadding(TPadding{S(kMargin), S(kMargin), S(kMargin), 0});
  FInfoPnl->SetShowCaption(false);
  FInfoPnl->SetTabStop(false);
  FInfoPnl->SetTabOrder(0);
  FInfoPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  // The panel takes its new size after the viewer's own resize.
  FInfoPnl->OnResize = [this](TObject*) { ArrangeControls(); };

  FImage = TComponent::CreateOwned<TImage>(*this);
  FImage->SetParent(FInfoPnl);
  FImage->SetTransparent(true);
  FImage->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };

  const auto AddLabel = [this](bool aBold) {
    auto* Label = TComponent::CreateOwned<TLabel>(*this);
    Label->SetParent(FInfoPnl);
    Label->SetAutoSize(false);
    if (aBold) Label->Font().SetStyle(TFontStyles(fsBold));
    return Label;
  };
  FFullNameLbl = AddLabel(true);
  FEmailLbl = AddLabel(false);
  FTelephoneLbl = AddLabel(false);

  const auto AddButton = [this](int aSlot, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FInfoPnl);
    Button->SetBounds(0, 0, S(kButtonWidth), S(kButtonHeight));
    Button->SetFlat(true);
    Button->SetVisible(false);
    Button->SetHint(Slot(aSlot));
    Button->SetShowHint(true);
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  FCopyBtn = AddButton(kCopySlot, [this] { CopyBtnClick(); });
  FAddContactBtn = AddButton(kAddContactSlot, [this] { AddContactBtnClick(); });
  ArrangeControls();
}

void TVCardViewer::DestroyObjects() {
  {
    const TCSGuard Guard(VCardCS.get());
    FVCard.reset();
  }
  VCardCS.reset();
  FUserIcon.reset();
  TTabContentsPanel::DestroyObjects();
}

void TVCardViewer::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  TColor ButtonBkg = clBtnFace;
  FImageBkg = clWhite;
  if (DownloadManager() != nullptr && !ManagerSettings(DownloadManager())->DefaultStyle() && AreStylesEnabled()) {
    if (const TColor Styled = TCustomUxTheme::GetToolBtnBkgColor(); Styled != clNone) ButtonBkg = Styled;
    if (const TColor Styled = TCustomUxTheme::GetPanelBkgColor(); Styled != clNone) FImageBkg = Styled;
  }
  if (GlobalImgLibrary == nullptr) return;
  if (FUserIcon) (void)GlobalImgLibrary->LoadImage(kUserIcon, FUserIcon.get(), FImageBkg, false, S(kUserIconSide),
                                                   S(kUserIconSide));
  if (FAddContactBtn) (void)GlobalImgLibrary->LoadImage(kAddContactIcon, FAddContactBtn, ButtonBkg, true, S(16), S(16));
  if (FCopyBtn) (void)GlobalImgLibrary->LoadImage(kCopyIcon, FCopyBtn, ButtonBkg, false, S(16), S(16));
}

void TVCardViewer::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  if (FCopyBtn) FCopyBtn->SetHint(Slot(kCopySlot));
  if (FAddContactBtn) FAddContactBtn->SetHint(Slot(kAddContactSlot));
}

// --- Layout

void TVCardViewer::ArrangeImage() {
  const int Side = std::max(0, std::min(FInfoPnl->Height() - S(kMargin), kMaxPictureHeight));
  FImage->SetBounds(S(kMargin), S(kMargin), Side, Side);
}

void TVCardViewer::ArrangeControls() {
  if (FInfoPnl == nullptr || FImage == nullptr || FFullNameLbl == nullptr || FEmailLbl == nullptr ||
      FTelephoneLbl == nullptr || FCopyBtn == nullptr || FAddContactBtn == nullptr)
    return;
  ArrangeImage();
  const int Left = FImage->Left() + FImage->Width() + S(kMargin);
  const int Width = std::max(0, FInfoPnl->Width() - S(kMargin) - Left);
  FFullNameLbl->SetBounds(Left, FImage->Top(), Width, FFullNameLbl->Height());
  FEmailLbl->SetBounds(Left, FFullNameLbl->Top() + FFullNameLbl->Height() + S(kMargin), Width, FEmailLbl->Height());
  FTelephoneLbl->SetBounds(Left, FEmailLbl->Top() + FEmailLbl->Height() + S(kMargin), Width,
                           FTelephoneLbl->Height());
  FCopyBtn->SetBounds(Left, FTelephoneLbl->Top() + FTelephoneLbl->Height() + S(kMargin), FCopyBtn->Width(),
                      FCopyBtn->Height());
  FAddContactBtn->SetBounds(FCopyBtn->Left() + FCopyBtn->Width() + S(kMargin), FCopyBtn->Top(),
                            FAddContactBtn->Width(), FAddContactBtn->Height());
}

// --- Showing

void TVCardViewer::ClearUserImage() {
  TBitmap& Picture = FImage->Picture();
  Picture.Canvas().Brush().Color = FImageBkg;
  Picture.Canvas().Brush().Style = bsSolid;
  Picture.Canvas().FillRect(TRect{0, 0, Picture.Width(), Picture.Height()});
}

void TVCardViewer::SetUserImage(const TBitmap* aBitmap) {
  if (FImage == nullptr) return;
  TBitmap& Picture = FImage->Picture();
  if (Picture.Width() != FImage->Width() || Picture.Height() != FImage->Height()) {
    Picture.SetPixelFormat(pf32bit);
    Picture.SetSize(FImage->Width(), FImage->Height());
  }
  ClearUserImage();
  // The picture shows through where it left the background, never elsewhere.
  Picture.SetTransparentColor(FImageBkg);
  if (aBitmap != nullptr && !aBitmap->Empty())
    DrawBitmapAspectFit(const_cast<TBitmap*>(aBitmap), Picture.Canvas().Handle(),
                        TRect{0, 0, Picture.Width() - 1, Picture.Height() - 1}, false);
  FImage->PictureChanged();
}

void TVCardViewer::ShowVCardInfo() {
  // Callers hold VCardCS.
  if (FVCard == nullptr) return;
  if (const gfx::TImageData* Photo = FVCard->PreferredPhotoBitmap(); Photo != nullptr && !Photo->Empty()) {
    TBitmap Bitmap;
    CopyImageDataToBitmap(*Photo, Bitmap);
    SetUserImage(&Bitmap);
  } else {
    SetUserImage(FUserIcon.get());
  }
  if (FFullNameLbl) FFullNameLbl->SetCaption(FVCard->PreferredFullName());
  if (FEmailLbl) FEmailLbl->SetCaption(FVCard->PreferredEmail());
  if (FTelephoneLbl) FTelephoneLbl->SetCaption(FVCard->PreferredTelephone());
}

void TVCardViewer::ResetInfo() {
  SetUserImage(nullptr);
  if (FFullNameLbl) FFullNameLbl->SetCaption(QString());
  if (FEmailLbl) FEmailLbl->SetCaption(QString());
  if (FTelephoneLbl) FTelephoneLbl->SetCaption(QString());
}

QString TVCardViewer::UserFullName() const { return FFullNameLbl ? FFullNameLbl->Caption() : QString(); }
QString TVCardViewer::UserEmail() const { return FEmailLbl ? FEmailLbl->Caption() : QString(); }
QString TVCardViewer::UserTelephone() const { return FTelephoneLbl ? FTelephoneLbl->Caption() : QString(); }

bool TVCardViewer::VisibleButtons() const { return FAddContactBtn != nullptr && FAddContactBtn->Visible(); }

void TVCardViewer::SetVisibleButtons(bool aValue) {
  if (FAddContactBtn) FAddContactBtn->SetVisible(aValue);
  if (FCopyBtn) FCopyBtn->SetVisible(aValue);
}

// --- Loading

bool TVCardViewer::LoadFromVCard(const TVCard* aSrcVCard) {
  const TCSGuard Guard(VCardCS.get());
  if (!Guard) return false;
  FVCard.reset();
  if (aSrcVCard == nullptr) {
    ResetInfo();
    return false;
  }
  FVCard = std::make_unique<TVCard>();
  if (!aSrcVCard->CopyToVCard(FVCard.get())) {
    ResetInfo();
    return false;
  }
  ShowVCardInfo();
  return true;
}

bool TVCardViewer::LoadFromStream(const QByteArray& aStream) {
  const TCSGuard Guard(VCardCS.get());
  if (!Guard) return false;
  FVCard = std::make_unique<TVCard>();
  QByteArray Bytes = aStream;
  QBuffer Stream(&Bytes);
  if (!Stream.open(QIODevice::ReadOnly) || !FVCard->LoadFromStream(&Stream)) {
    ResetInfo();
    return false;
  }
  ShowVCardInfo();
  return true;
}

bool TVCardViewer::CopyToVCard(TVCard* aVCard) {
  const TCSGuard Guard(VCardCS.get());
  return Guard && FVCard != nullptr && aVCard != nullptr && FVCard->CopyToVCard(aVCard);
}

void TVCardViewer::CopyBtnClick() {
  const TCSGuard Guard(VCardCS.get());
  if (!Guard || FVCard == nullptr) return;
  QStringList Lines;
  if (!FVCard->SaveToStrings(&Lines)) return;
  QString Text;
  for (const QString& Line : Lines) Text += Line + QStringLiteral("\r\n");
  if (QClipboard* Clipboard = QGuiApplication::clipboard()) Clipboard->setText(Text);
}

void TVCardViewer::AddContactBtnClick() {
  TVCard Copy;
  if (!CopyToVCard(&Copy)) return;
  TContactsManagerLauncher Launcher;
  (void)Launcher.Execute(GetParentForm(this), Copy);
}
