#include "app/uSpeedDialPanel.h"

#include <QFile>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "app/uAppLog.h"
#include "app/uGuardedSteps.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpeedDialCalls.h"
#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uURIChecks.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "service/manager/uSpeedDialItem.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// The picture of a tile whose own picture is missing.
constexpr int kWebpageIcon = 29;
constexpr int kWebpageIconWidth = 256;
constexpr int kWebpageIconHeight = 193;
// A tile is always 5 wide for 4 high.
constexpr float kTileRatio = 1.25F;

// Adds 0.5 (subtracts it below 0) in single precision and drops the fraction.
int Nearest(float aValue) { return static_cast<int>(aValue < 0 ? aValue - 0.5F : aValue + 0.5F); }

constexpr TGuardedSteps Guarded{"speed dial"};

QColor OpaqueColor(TColor aColor) {
  const TColor RGB = ColorToRGB(aColor);
  return QColor(static_cast<int>(RGB & 0xFF), static_cast<int>((RGB >> 8) & 0xFF), static_cast<int>((RGB >> 16) & 0xFF));
}

// A tile dragged across the dial, its picture following the pointer with the
// point where it was taken under it.
class TSpeedDialDragObject final : public TDragControlObject {
 public:
  TSpeedDialDragObject(TSpeedDialPanel* aPanel, std::unique_ptr<TDragImageList> aImages)
      : TDragControlObject(aPanel), FImages(std::move(aImages)) {}
  TDragImageList* GetDragImages() override { return FImages.get(); }

 private:
  std::unique_ptr<TDragImageList> FImages;
};

}  // namespace

TSpeedDialPanel::TSpeedDialPanel(TComponent* AOwner)
    : TBackBufferPanel(AOwner), FBkgColor(clNone), FPanelColor(clWhite) {
  AssignDragEvents();
}

TSpeedDialPanel::~TSpeedDialPanel() { ForgetDragControl(this); }

void TSpeedDialPanel::AfterCreation() {
  Guarded("making the menu and the tiles", [this] { CreatePopupMenu(); });
  Guarded("loading the web-page picture", [this] {
    if (GlobalImgLibrary == nullptr) return;
    TBitmap Picture;
    if (!GlobalImgLibrary->LoadImage(kWebpageIcon, &Picture, FPanelColor, false, kWebpageIconWidth, kWebpageIconHeight))
      return;
    gfx::TImageData Pixels;
    if (!Pixels.Resize(Picture.Width(), Picture.Height())) return;
    for (int Y = 0; Y < Pixels.Height; ++Y)
      if (const std::uint32_t* Row = Picture.ScanLine(Y))
        for (int X = 0; X < Pixels.Width; ++X) Pixels.SetPixel(X, Y, Row[X]);
    FWebpageSpeedDialBtn = std::move(Pixels);
  });
}

void TSpeedDialPanel::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  TColor Panel = clWhite;
  if (FDownloadManager != nullptr && !ManagerSettings(FDownloadManager)->DefaultStyle() && AreStylesEnabled()) {
    Panel = TCustomUxTheme::GetPanelBkgColor();
    if (Panel == clNone) Panel = clWhite;
  }
  FPanelColor = Panel;
}

QString TSpeedDialPanel::ParentFontName() const {
  if (const auto* Contents = dynamic_cast<const TTabContentsPanel*>(Parent()))
    return Contents->Widget()->font().family();
  return QStringLiteral("Arial");
}

TGDISpeedDialItem* TSpeedDialPanel::Item(int aIndex) const {
  if (aIndex < 0 || aIndex >= ItemCount()) return nullptr;
  return FSpeedDialBtnArray[static_cast<size_t>(aIndex)].get();
}

// --- Tile size and layout

void TSpeedDialPanel::CalcItemSize() {
  if (FDownloadManager == nullptr) return;
  const int Ppi = GetScreenPixelsPerInch();
  const float P = static_cast<float>(Ppi);
  switch (ManagerSettings(FDownloadManager)->SpeedDialItemSize()) {
    case 0:
      FItemWidth = Nearest(250.0F * P / 192.0F);
      FItemHeight = Nearest(200.0F * P / 192.0F);
      FItemRadius = Nearest(15.0F * P / 192.0F);
      break;
    case 1:
      FItemWidth = Nearest(500.0F * P / 288.0F);
      FItemHeight = Nearest(400.0F * P / 288.0F);
      FItemRadius = Nearest(30.0F * P / 288.0F);
      break;
    case 2:
      FItemWidth = MulDiv(250, Ppi, 96);
      FItemHeight = MulDiv(200, Ppi, 96);
      FItemRadius = MulDiv(15, Ppi, 96);
      break;
    default: CalcAutomaticItemSize(); break;
  }
}

void TSpeedDialPanel::CalcAutomaticItemSize() {
  if (FDownloadManager == nullptr) return;
  const int Gap = MulDiv(20, GetScreenPixelsPerInch(), 96);
  const int Cols = ManagerSettings(FDownloadManager)->SpeedDialCols();
  const int Rows = ManagerSettings(FDownloadManager)->SpeedDialRows();
  const int FreeWidth = Width() - Gap * (Cols + 1);
  const int FreeHeight = Height() - Gap * (Rows + 1);
  if (FreeWidth <= 0 || FreeHeight <= 0) return;
  float W = static_cast<float>(FreeWidth) / static_cast<float>(Cols + 2);
  float H = static_cast<float>(FreeHeight) / static_cast<float>(Rows + 2);
  if (W / H < kTileRatio)
    H = W / kTileRatio;
  else if (W / H > kTileRatio)
    W = kTileRatio * H;
  FItemWidth = Nearest(W);
  FItemHeight = Nearest(H);
  FItemRadius = Nearest(static_cast<float>(FItemWidth) * 0.06F);
}

void TSpeedDialPanel::CreateButtons() {
  if (FDownloadManager == nullptr) return;
  CalcItemSize();
  FSpeedDialBtnArray.clear();
  const int Cols = ManagerSettings(FDownloadManager)->SpeedDialCols();
  const int Rows = ManagerSettings(FDownloadManager)->SpeedDialRows();
  if (Cols <= 0 || Rows <= 0) return;
  const float FontSize = 11.5F * static_cast<float>(GetScreenPixelsPerInch()) / 96.0F;
  const QString FontName = ParentFontName();
  FSpeedDialBtnArray.reserve(static_cast<size_t>(Cols) * static_cast<size_t>(Rows));
  for (int I = 0; I < Rows * Cols; ++I) {
    auto Tile = std::make_unique<TGDISpeedDialItem>(MemDC());
    Tile->AfterConstruction();
    // Out of sight until the layout places it.
    Tile->SetLeft(-1000);
    Tile->SetTop(-1000);
    Tile->SetWidth(FItemWidth);
    Tile->SetHeight(FItemHeight);
    Tile->SetTag(I);
    Tile->SetAlphaValue(ManagerSettings(FDownloadManager)->SpeedDialItemAlfa());
    Tile->SetRadius(FItemRadius);
    Tile->SetFontSize(FontSize);
    Tile->SetFontName(FontName);
    Tile->SetBkgColor(static_cast<TColor>(ManagerSettings(FDownloadManager)->SpeedDialItemColor()));
    Tile->SetBkgQuality(ManagerSettings(FDownloadManager)->SpeedDialImgQuality());
    FSpeedDialBtnArray.push_back(std::move(Tile));
  }
}

void TSpeedDialPanel::UpdateItemsPosition(bool aRepaint) {
  if (FDownloadManager == nullptr || FSpeedDialBtnArray.empty()) return;
  const int Gap = MulDiv(20, GetScreenPixelsPerInch(), 96);
  const int Cols = ManagerSettings(FDownloadManager)->SpeedDialCols();
  const int Rows = ManagerSettings(FDownloadManager)->SpeedDialRows();
  // Integer division truncates toward zero: a grid wider than the panel is
  // centred with a negative offset.
  const int Left0 = Gap + (Width() - Cols * FItemWidth - Gap * (Cols + 1)) / 2;
  const int Top0 = Gap + (Height() - Rows * FItemHeight - Gap * (Rows + 1)) / 2;
  bool Moved = false;
  for (int I = 0; I < Rows; ++I)
    for (int J = 0; J < Cols; ++J) {
      TGDISpeedDialItem* Tile = Item(J + I * Cols);
      if (Tile == nullptr) continue;
      const int Left = Left0 + J * (Gap + FItemWidth);
      const int Top = Top0 + I * (Gap + FItemHeight);
      Moved = Moved || Tile->Left() != Left || Tile->Top() != Top || Tile->Width() != FItemWidth ||
              Tile->Height() != FItemHeight;
      Tile->SetWidth(FItemWidth);
      Tile->SetHeight(FItemHeight);
      Tile->SetLeft(Left);
      Tile->SetTop(Top);
    }
  if (Moved || aRepaint) PaintAndInvalidate(false);
}

// --- Tile contents

void TSpeedDialPanel::LoadItem(int aIndex) {
  TGDISpeedDialItem* Tile = Item(aIndex);
  if (Tile == nullptr) return;
  QString URI, Title;
  QByteArray Snapshot, FavIcon, CustomImg;
  qint32 UsedImg = 0;
  if (FDownloadManager == nullptr ||
      !SpeedDialCalls(FDownloadManager)
           ->GetSpeedDialInfo(Tile->Tag(), URI, Title, Snapshot, FavIcon, CustomImg, UsedImg)) {
    Tile->ClearImage();
    Tile->SetCaption(QString());
    Tile->SetHasInfo(false);
    return;
  }
  Tile->SetHasInfo(true);
  Tile->SetCaption(Title.isEmpty() ? URI : Title);
  const QByteArray& Chosen = UsedImg == TSpeedDialItem::USED_IMG_CUSTOM     ? CustomImg
                             : UsedImg == TSpeedDialItem::USED_IMG_SNAPSHOT ? Snapshot
                                                                           : FavIcon;
  // A stored picture that cannot be read shows the web-page picture as a
  // missing one does, rather than whatever the tile showed before.
  if (!Chosen.isEmpty() && AssignStreamToItem(*Tile, Chosen)) return;
  if (!FWebpageSpeedDialBtn.Empty())
    AssignBitmapToItem(*Tile, FWebpageSpeedDialBtn);
  else
    Tile->ClearImage();
}

void TSpeedDialPanel::AssignBitmapToItem(TGDISpeedDialItem& aItem, const gfx::TImageData& aBitmap) const {
  if (aBitmap.Empty()) return;
  // The tile takes a device-independent bitmap's memory: rows bottom-up.
  const qsizetype Stride = qsizetype(aBitmap.Width) * 4;
  QByteArray Buffer(Stride * aBitmap.Height, Qt::Uninitialized);
  for (int Y = 0; Y < aBitmap.Height; ++Y)
    std::copy_n(aBitmap.Pixels.constData() + qsizetype(Y) * Stride, Stride,
                Buffer.data() + qsizetype(aBitmap.Height - 1 - Y) * Stride);
  (void)aItem.AssignBitmap(aBitmap.Width, aBitmap.Height, static_cast<int>(Stride), gfx::PixelFormat32bppARGB,
                           &Buffer);
}

bool TSpeedDialPanel::AssignStreamToItem(TGDISpeedDialItem& aItem, const QByteArray& aStream) const {
  gfx::TImageData Pixels;
  if (aStream.isEmpty() || !gfx::DecodeImage(aStream, Pixels)) return false;
  AssignBitmapToItem(aItem, Pixels);
  return true;
}

// --- Background

void TSpeedDialPanel::DestroyBackgroundImage() {
  FImage = QImage();
  FStream.clear();
}

void TSpeedDialPanel::LoadBackgroundSettings() {
  if (FDownloadManager == nullptr) return;
  DestroyBackgroundImage();
  FBkgColor = static_cast<TColor>(ManagerSettings(FDownloadManager)->SpeedDialBkgColor());
  FStretch = ManagerSettings(FDownloadManager)->SpeedDialBkgStretch();
  FProportional = ManagerSettings(FDownloadManager)->SpeedDialBkgProportional();
  FCenter = ManagerSettings(FDownloadManager)->SpeedDialBkgCenter();
  switch (ManagerSettings(FDownloadManager)->SpeedDialBkgType()) {
    case 0: FBkgColor = clNone; break;
    case 2: LoadBackgroundImage(); break;
    default: break;
  }
}

void TSpeedDialPanel::LoadBackgroundImage() {
  const QString FileName = ManagerSettings(FDownloadManager)->SpeedDialBkgImage();
  if (FileName.isEmpty()) return;
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly)) return;
  FStream = File.readAll();
  gfx::TImageData Pixels;
  if (!gfx::DecodeImage(FStream, Pixels)) {
    FStream.clear();
    return;
  }
  FImage = QImage(Pixels.Width, Pixels.Height, QImage::Format_ARGB32);
  for (int Y = 0; Y < Pixels.Height; ++Y)
    std::copy_n(Pixels.Pixels.constData() + qsizetype(Y) * Pixels.Width * 4, Pixels.Width * 4, FImage.scanLine(Y));
}

// --- Painting

void TSpeedDialPanel::PaintBuffer() {
  if (MemDC() == nullptr) return;
  Guarded("painting the page", [this] {
    (void)MemDC()->PaintWithQPainter([this](QPainter& P) {
      const QRect Client(0, 0, Width(), Height());
      if (FBkgColor == clNone) {
        if (FPanelColor != clNone) P.fillRect(Client, OpaqueColor(FPanelColor));
      } else {
        P.fillRect(Client, OpaqueColor(FBkgColor));
      }
      DrawBackgroundImage(P);
    });
    for (size_t I = 0; I < FSpeedDialBtnArray.size(); ++I)
      FSpeedDialBtnArray[I]->Paint(static_cast<int>(I) == FHightlightedItem);
  });
}

void TSpeedDialPanel::DrawBackgroundImage(QPainter& aPainter) {
  if (FImage.isNull() || Width() <= 0 || Height() <= 0 || FDownloadManager == nullptr) return;
  switch (ManagerSettings(FDownloadManager)->SpeedDialImgQuality()) {
    case 0: aPainter.setRenderHint(QPainter::SmoothPixmapTransform, false); break;
    case 2:
    case 3:
      aPainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
      aPainter.setRenderHint(QPainter::Antialiasing, true);
      break;
    default: aPainter.setRenderHint(QPainter::SmoothPixmapTransform, true); break;
  }
  const qreal W = Width(), H = Height();
  const qreal PW = FImage.width(), PH = FImage.height();
  QRectF Target;
  if (FProportional) {
    const qreal Panel = W / H, Picture = PW / PH;
    if (Panel > Picture)
      Target.setSize({Picture * H, H});
    else if (Panel < Picture)
      Target.setSize({W, W / Picture});
    else
      Target.setSize({W, H});
    if (FCenter) Target.moveTo((W - Target.width()) / 2, (H - Target.height()) / 2);
  } else if (FStretch) {
    Target = QRectF(0, 0, W, H);
  } else {
    Target = QRectF(0, 0, PW, PH);
    if (FCenter) Target.moveTo((W - PW) / 2, (H - PH) / 2);
  }
  aPainter.drawImage(Target, FImage);
}

void TSpeedDialPanel::PaintAndInvalidate(bool aRefreshNow) {
  PaintBuffer();
  if (aRefreshNow)
    Repaint();
  else
    Invalidate();
}

// --- Showing

void TSpeedDialPanel::RefreshSpeedDial() {
  if (FDownloadManager != nullptr) {
    Guarded("refreshing", [this] {
      LoadBackgroundSettings();
      CreateButtons();
      for (int I = 0; I < ItemCount(); ++I) LoadItem(I);
      UpdateItemsPosition(false);
    });
  }
  Invalidate();
}

void TSpeedDialPanel::ShowSpeedDial() {
  if (FDownloadManager != nullptr) {
    Guarded("showing", [this] {
      if (ManagerSettings(FDownloadManager)->SpeedDialItemSize() == 3) CalcAutomaticItemSize();
      LoadBackgroundSettings();
      for (int I = 0; I < ItemCount(); ++I) LoadItem(I);
      UpdateItemsPosition(true);
    });
  }
  Invalidate();
}

void TSpeedDialPanel::HideSpeedDial() { DestroyBackgroundImage(); }

// --- Hit tests, highlight, hint, cursor

int TSpeedDialPanel::FindItem(const TPoint& aPoint) const {
  for (size_t I = 0; I < FSpeedDialBtnArray.size(); ++I)
    if (FSpeedDialBtnArray[I]->PointInControl(aPoint)) return static_cast<int>(I);
  return -1;
}

bool TSpeedDialPanel::ItemHasInfo(int aPosition) const {
  const TGDISpeedDialItem* Tile = Item(aPosition);
  return Tile != nullptr && Tile->HasInfo();
}

bool TSpeedDialPanel::UpdateHightlightedItem() {
  const TPoint Screen = CursorPos();
  const QPoint Local = Widget()->mapFromGlobal(QPoint(Screen.X, Screen.Y));
  return UpdateHightlightedItem(Local.x(), Local.y());
}

bool TSpeedDialPanel::UpdateHightlightedItem(int X, int Y) { return UpdateHightlightedItem(TPoint{X, Y}); }

bool TSpeedDialPanel::UpdateHightlightedItem(const TPoint& aPoint) {
  const int Found = FindItem(aPoint);
  if (Found == FHightlightedItem) return false;
  FHightlightedItem = Found;
  return true;
}

void TSpeedDialPanel::UpdateHint() {
  if (ItemHasInfo(FHightlightedItem)) {
    SetHint(Item(FHightlightedItem)->Caption());
    SetShowHint(true);
  } else {
    SetShowHint(false);
  }
}

void TSpeedDialPanel::UpdateCursor() {
  if (FDraggingItems) return;
  Widget()->setCursor(FHightlightedItem >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TSpeedDialPanel::UpdateDraggedItemIndex() {
  const TPoint Screen = CursorPos();
  const QPoint Local = Widget()->mapFromGlobal(QPoint(Screen.X, Screen.Y));
  UpdateDraggedItemIndex(Local.x(), Local.y());
}

void TSpeedDialPanel::UpdateDraggedItemIndex(int X, int Y) { UpdateDraggedItemIndex(TPoint{X, Y}); }

void TSpeedDialPanel::UpdateDraggedItemIndex(const TPoint& aPoint) {
  FDraggedItemIdx = FindItem(aPoint);
  FDraggingItems = FDraggedItemIdx >= 0;
}

void TSpeedDialPanel::ResetDraggedItem() {
  FDraggedItemIdx = -1;
  FDraggingItems = false;
  if (UpdateHightlightedItem()) {
    UpdateHint();
    PaintAndInvalidate(false);
  }
  UpdateCursor();
}

// --- Window behaviour

void TSpeedDialPanel::Resize() {
  // The back buffer was made at the largest size a window can have, so the
  // base class's growing step is not needed.
  if (FDownloadManager != nullptr && ManagerSettings(FDownloadManager)->SpeedDialItemSize() == 3)
    CalcAutomaticItemSize();
  UpdateItemsPosition(false);
}

void TSpeedDialPanel::MouseEnter() {
  TBackBufferPanel::MouseEnter();
  if (UpdateHightlightedItem()) {
    UpdateHint();
    PaintAndInvalidate(false);
  }
}

void TSpeedDialPanel::MouseLeave() {
  TBackBufferPanel::MouseLeave();
  if (UpdateHightlightedItem()) {
    UpdateHint();
    PaintAndInvalidate(false);
  }
}

void TSpeedDialPanel::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseDown(aButton, aShift, aX, aY);
  // Every left press is a drag at once; a click is a drag that ends on the
  // tile where it began.
  if (aButton == mbLeft) BeginDrag(*this, true, -1);
}

void TSpeedDialPanel::MouseMove(TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseMove(aShift, aX, aY);
  if (UpdateHightlightedItem(aX, aY)) {
    UpdateHint();
    PaintAndInvalidate(true);
  }
  UpdateCursor();
}

void TSpeedDialPanel::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  TBackBufferPanel::MouseUp(aButton, aShift, aX, aY);
  if (aButton == mbRight) {
    FSelectedItem = FindItem(TPoint{aX, aY});
    if (FPopupMenu != nullptr) {
      const TPoint Screen = CursorPos();
      FPopupMenu->Popup(Screen.X, Screen.Y);
    }
  } else if (aButton == mbMiddle) {
    FSelectedItem = FindItem(TPoint{aX, aY});
    if (ItemHasInfo(FSelectedItem)) RaiseItemEvent(OnOpenNewTab);
  }
}

// --- Menu

TMenuItem* TSpeedDialPanel::AddMenuItem(const QString& aCaption, const TNotifyEvent& aOnClick) {
  auto Entry = std::make_unique<TMenuItem>(nullptr);
  Entry->SetCaption(aCaption);
  Entry->OnClick = aOnClick;
  return FPopupMenu->Items().Add(std::move(Entry));
}

void TSpeedDialPanel::CreatePopupMenu() {
  const TTranslationsEx& T = GlobalTranslations();
  const auto Raise = [this](const TOnSpeedDialItemEvent TSpeedDialPanel::*aEvent) {
    return [this, aEvent](TObject*) { RaiseItemEvent(this->*aEvent); };
  };
  FPopupMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  FPopupMenu->OnPopup = [this](TObject*) { PopupMenuPopup(); };
  FOpenMI = AddMenuItem(T.GetItem(1659), Raise(&TSpeedDialPanel::OnOpen));
  FOpenNewTabMI = AddMenuItem(T.GetItem(650), Raise(&TSpeedDialPanel::OnOpenNewTab));
  FOpenIncognitoTabMI = AddMenuItem(T.GetItem(1623), Raise(&TSpeedDialPanel::OnOpenIncognitoTab));
  FHyphen1MI = AddMenuItem(QStringLiteral("-"), nullptr);
  FEditMI = AddMenuItem(T.GetItem(1740), Raise(&TSpeedDialPanel::OnEdit));
  FAddMI = AddMenuItem(T.GetItem(1181), Raise(&TSpeedDialPanel::OnAdd));
  FHyphen2MI = AddMenuItem(QStringLiteral("-"), nullptr);
  FDeleteMI = AddMenuItem(T.GetItem(665), Raise(&TSpeedDialPanel::OnDelete));
  FHyphen3MI = AddMenuItem(QStringLiteral("-"), nullptr);
  FUseFavIconMI = AddMenuItem(T.GetItem(1880), Raise(&TSpeedDialPanel::OnUseFavIcon));
  FUseFavIconMI->SetRadioItem(true);
  FUseCustomImgMI = AddMenuItem(T.GetItem(1881), Raise(&TSpeedDialPanel::OnUseCustomImg));
  FUseCustomImgMI->SetRadioItem(true);
  FSelectCustomImgMI = AddMenuItem(T.GetItem(1882) + QStringLiteral("..."), Raise(&TSpeedDialPanel::OnSelectCustomImg));
  FHyphen4MI = AddMenuItem(QStringLiteral("-"), nullptr);
  FConfigurationMI = AddMenuItem(T.GetItem(116), [this](TObject*) {
    if (OnConfiguration) OnConfiguration(this);
  });
  FBookmarksMgrMI = AddMenuItem(T.GetItem(165), [this](TObject*) {
    if (OnBookmarksMgr) OnBookmarksMgr(this);
  });
  CreateButtons();
}

void TSpeedDialPanel::UpdateTranslation() {
  const TTranslationsEx& T = GlobalTranslations();
  // Add and the three picture entries keep the language they were made in.
  const std::pair<TMenuItem*, int> Entries[] = {{FOpenMI, 1659}, {FOpenNewTabMI, 650},  {FOpenIncognitoTabMI, 1623},
                                                {FEditMI, 1740}, {FDeleteMI, 665},      {FConfigurationMI, 116},
                                                {FBookmarksMgrMI, 165}};
  for (const auto& [Entry, Slot] : Entries)
    if (Entry != nullptr) Entry->SetCaption(T.GetItem(Slot));
}

void TSpeedDialPanel::PopupMenuPopup() {
  // A menu whose making failed midway lacks its later entries.
  const auto Show = [](TMenuItem* aEntry, bool aVisible) {
    if (aEntry != nullptr) aEntry->SetVisible(aVisible);
  };
  Show(FConfigurationMI, true);
  Show(FBookmarksMgrMI, true);
  TMenuItem* const Others[] = {FOpenMI,   FOpenNewTabMI, FOpenIncognitoTabMI, FHyphen1MI,     FEditMI,
                               FAddMI,    FHyphen2MI,    FDeleteMI,           FHyphen3MI,     FUseFavIconMI,
                               FUseCustomImgMI, FSelectCustomImgMI, FHyphen4MI};
  if (FSelectedItem < 0) {
    for (TMenuItem* Entry : Others) Show(Entry, false);
    return;
  }
  if (!ItemHasInfo(FSelectedItem)) {
    for (TMenuItem* Entry : Others) Show(Entry, Entry == FAddMI || Entry == FHyphen3MI);
    return;
  }
  for (TMenuItem* Entry : Others) Show(Entry, Entry != FAddMI);
  qint32 UsedImg = -1;
  if (FDownloadManager == nullptr || !SpeedDialCalls(FDownloadManager)->GetSpeedDialInfo(FSelectedItem, UsedImg))
    UsedImg = -1;
  if (FUseFavIconMI != nullptr) FUseFavIconMI->SetChecked(UsedImg == TSpeedDialItem::USED_IMG_FAVICON);
  if (FUseCustomImgMI != nullptr) FUseCustomImgMI->SetChecked(UsedImg == TSpeedDialItem::USED_IMG_CUSTOM);
}

void TSpeedDialPanel::RaiseItemEvent(const TOnSpeedDialItemEvent& aEvent) {
  if (aEvent) aEvent(this, FSelectedItem);
}

// --- Dialogs

void TSpeedDialPanel::ShowAddBookmarkDlg(int aPosition) {
  if (aPosition < 0 || FDownloadManager == nullptr) return;
  Guarded("adding a tile", [&] {
    (void)RunBookmarkDlg(344, QString(), QString(), [&](const QString& aURI, const QString& aTitle) {
      return SpeedDialCalls(FDownloadManager)->AddSpeedDialInfo(aPosition, aURI, aTitle);
    });
  });
}

void TSpeedDialPanel::ShowEditBookmarkDlg(int aPosition) {
  if (aPosition < 0 || FDownloadManager == nullptr) return;
  Guarded("editing a tile", [&] {
    QString URI, Title;
    if (!SpeedDialCalls(FDownloadManager)->GetSpeedDialInfo(aPosition, URI, Title)) return;
    (void)RunBookmarkDlg(345, Title, URI, [&](const QString& aNewURI, const QString& aNewTitle) {
      return SpeedDialCalls(FDownloadManager)->EditSpeedDialInfo(aPosition, aNewURI, aNewTitle);
    });
  });
}

bool TSpeedDialPanel::RunBookmarkDlg(int aCaptionSlot, const QString& aTitle, const QString& aURI,
                                     const std::function<bool(const QString&, const QString&)>& aStore) {
  const TTranslationsEx& T = GlobalTranslations();
  TDoubleInputBoxViewer Dialog;
  Dialog.SetLabel1(T.GetItem(113));
  Dialog.SetLabel2(T.GetItem(119));
  Dialog.SetText1(aTitle);
  Dialog.SetText2(aURI);
  Dialog.SetFormCaption(T.GetItem(aCaptionSlot));
  Dialog.SetErrorMsg(T.GetItem(34));
  Dialog.SetMinLength1(0);
  Dialog.SetMinLength2(0);
  TCustomForm* Form = GetParentForm(this);
  if (!Dialog.Execute(Form)) return false;
  if (!IsFullURI(Dialog.ResultStr2())) {
    ShowErrorMessage(Form != nullptr ? Form->Handle() : 0, T.GetItem(aCaptionSlot), T.GetItem(1809));
    return false;
  }
  if (!aStore(Dialog.ResultStr2(), Dialog.ResultStr1())) return false;
  RequestRefresh();
  return true;
}

void TSpeedDialPanel::RequestRefresh() {
  if (auto* Host = dynamic_cast<ISpeedDialHost*>(Parent())) Host->RequestSpeedDialRefresh();
}

// --- Drag and drop of tiles

void TSpeedDialPanel::AssignDragEvents() {
  TDragEvents& Events = DragEvents();
  Events.OnStartDrag = [this](TObject*, TDragObject*& aDragObject) {
    UpdateDraggedItemIndex();
    const TGDISpeedDialItem* Tile = Item(FDraggedItemIdx);
    if (Tile == nullptr || MemDC() == nullptr) return;
    Guarded("making the drag picture", [&] {
      // The tile as it is painted now, taken from the back buffer.
      TBitmap Picture;
      Picture.SetPixelFormat(pf32bit);
      Picture.SetSize(Tile->Width(), Tile->Height());
      Picture.Canvas().Handle()->BitBlt(0, 0, Tile->Width(), Tile->Height(), MemDC(), Tile->Left(), Tile->Top(),
                                        gfx::SRCCOPY);
      auto Images = std::make_unique<TDragImageList>(nullptr);
      if (Images->AddMasked(Picture, clNone) < 0) return;
      const TPoint Screen = CursorPos();
      const QPoint Local = Widget()->mapFromGlobal(QPoint(Screen.X, Screen.Y));
      Images->SetDragHotspot(TPoint{Local.x() - Tile->Left(), Local.y() - Tile->Top()});
      FDragObject = std::make_unique<TSpeedDialDragObject>(this, std::move(Images));
      aDragObject = FDragObject.get();
    });
  };
  Events.OnDragOver = [this](TObject*, TObject* aSource, int X, int Y, TDragState, bool& aAccept) {
    DragOver(aSource, X, Y, aAccept);
  };
  Events.OnDragDrop = [this](TObject*, TObject* aSource, int X, int Y) { DragDrop(aSource, X, Y); };
  Events.OnEndDrag = [this](TObject*, TObject*, int, int) {
    ResetDraggedItem();
    FDragObject.reset();
  };
}

void TSpeedDialPanel::DragOver(TObject* aSource, int X, int Y, bool& aAccept) {
  if (UpdateHightlightedItem(X, Y)) PaintAndInvalidate(false);
  const auto* Source = dynamic_cast<TDragControlObject*>(aSource);
  aAccept = FDraggingItems && Source != nullptr && dynamic_cast<TSpeedDialPanel*>(Source->Control()) != nullptr;
}

void TSpeedDialPanel::DragDrop(TObject*, int X, int Y) {
  if (FDraggedItemIdx < 0) return;
  Guarded("a drop", [&] {
    UpdateHightlightedItem(X, Y);
    if (FHightlightedItem < 0) return;
    if (FHightlightedItem == FDraggedItemIdx) {
      // A click: the tile opens in this tab, or an empty one asks for its page.
      FSelectedItem = FHightlightedItem;
      if (ItemHasInfo(FSelectedItem))
        RaiseItemEvent(OnOpen);
      else
        ShowAddBookmarkDlg(FSelectedItem);
      return;
    }
    if (FDownloadManager != nullptr &&
        SpeedDialCalls(FDownloadManager)->SetSpeedDialPosition(FDraggedItemIdx, FHightlightedItem))
      RequestRefresh();
  });
  ResetDraggedItem();
}
