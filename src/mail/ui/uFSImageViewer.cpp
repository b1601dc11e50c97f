#include "mail/ui/uFSImageViewer.h"

#include <QPainter>
#include <cmath>
#include <exception>

#include "mail/ui/uMailUiLog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/StdCtrls.h"

QRect FullScreenPictureRect(int aFormWidth, int aFormHeight, int aWidth, int aHeight) {
  if (aFormWidth <= 0 || aFormHeight <= 0 || aWidth <= 0 || aHeight <= 0) return {};
  const double Screen = double(aFormWidth) / aFormHeight;
  const double Picture = double(aWidth) / aHeight;
  if (Screen > Picture) {
    const int W = static_cast<int>(std::lround(aFormHeight * Picture));
    return QRect((aFormWidth - W) / 2, 0, W, aFormHeight);
  }
  if (Screen < Picture) {
    const int H = static_cast<int>(std::lround(aFormWidth / Picture));
    return QRect(0, (aFormHeight - H) / 2, aFormWidth, H);
  }
  return QRect(0, 0, aFormWidth, aFormHeight);
}

TFullScreenForm::TFullScreenForm(TComponent* AOwner) : TCustomForm(AOwner) {
  SetPosition(poDefaultPosOnly);
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetCaption(QString());
  SetStayOnTop(true);
  SetWindowState(wsMaximized);
}

TFSImage::TFSImage(TComponent* AOwner) : TFullScreenForm(AOwner) {}

void TFSImage::AfterCreation() {
  FImage = TComponent::CreateOwned<TImage>(*this);
  FImage->SetParent(this);
  FImage->OnClick = [this](TObject*) { Close(); };
  OnClick = [this](TObject*) { Close(); };
}

void TFSImage::KeyUp(int& aKey, TShiftState) {
  aKey = 0;
  Close();
}

void TFSImage::InitializeViewer() {
  if (FFSImageViewer != nullptr) FFSImageViewer->SetFSImage(nullptr);
  FFSImageViewer = nullptr;
}

bool TFSImage::DrawCustomBitmap(const TBitmap& aBitmap) {
  if (FImage == nullptr || aBitmap.Empty()) return false;
  const QRect Place = FullScreenPictureRect(ClientWidth(), ClientHeight(), aBitmap.Width(), aBitmap.Height());
  if (Place.isEmpty()) return false;
  FImage->SetBounds(Place.x(), Place.y(), Place.width(), Place.height());
  TBitmap& Shown = FImage->Picture();
  Shown.SetPixelFormat(pf32bit);
  Shown.SetSize(Place.width(), Place.height());
  Shown.Canvas().Brush().Color = clWhite;
  Shown.Canvas().FillRect(TRect{0, 0, Place.width(), Place.height()});
  gfx::HDC DC = Shown.Canvas().Handle();
  DC->SetStretchBltMode(FHQViewer ? gfx::HALFTONE : gfx::COLORONCOLOR);
  DC->StretchBlt(0, 0, Place.width(), Place.height(), const_cast<TBitmap&>(aBitmap).Canvas().Handle(), 0, 0,
                 aBitmap.Width(), aBitmap.Height(), gfx::SRCCOPY);
  FImage->PictureChanged();
  return true;
}

TFSImageViewer::~TFSImageViewer() {
  if (FFSImage == nullptr) return;
  TFSImage* Form = std::exchange(FFSImage, nullptr);
  Form->SetFSImageViewer(nullptr);
  if (TComponent* Owner = Form->Owner()) Owner->FreeComponent(Form);
}

bool TFSImageViewer::ShowingForm() const { return FFSImage != nullptr && FFSImage->Visible(); }

bool TFSImageViewer::Execute(bool aHQViewer) {
  TComponent* Owner = Application() ? Application()->MainForm() : nullptr;
  if (Owner == nullptr) return false;
  TFSImage* Form = nullptr;
  Form = TComponent::CreateOwned<TFSImage>(*Owner);
  FFSImage = Form;
  Form->SetFSImageViewer(this);
  Form->SetColor(clWhite);
  Form->SetHQViewer(aHQViewer);
  Form->OnClose = [Form](TObject*, TCloseAction& Action) {
    Form->InitializeViewer();
    Action = caFree;
  };
  Form->AfterCreation();
  Form->Show();
  return true;
}

bool TFSImageViewer::DrawCustomBitmap(const TBitmap* aBitmap) {
  return ShowingForm() && aBitmap != nullptr && FFSImage->DrawCustomBitmap(*aBitmap);
}
