#pragma once
// The image attachment page's panel: one picture handed over as bytes with its
// media type, zoomed by a slider (0.1 % to 300 %, fitted to the box when it
// arrives), turned in quarter turns, saved as received, printed unturned and
// shown full screen. Decoding, turning and animation run on its worker thread.
//
// Main thread only.
#include <QByteArray>
#include <QString>
#include <memory>

#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "mail/ui/uAttachmentPageLinks.h"
#include "platform/gfx/Bitmap.h"

class TBlueTrackBar;
class TFSImageViewer;
class TImage;
class TImageViewerPanelThread;
class TPanel;
class TScrollBox;
class TSpeedButton;

class TImageViewerPanel final : public TTabContentsPanel, public IImageAttachmentPanel, public IImageViewerPanel {
 public:
  explicit TImageViewerPanel(TComponent* AOwner);
  ~TImageViewerPanel() override;

  bool LoadFromStream(const QByteArray& aStream, const QString& aContentType) override;
  void SetFileName(const QString& aFileName) override { FFileName = aFileName; }
  const QString& FileName() const { return FFileName; }
  // The bytes as received.
  [[nodiscard]] bool SaveToStream(QByteArray& aStream);

  // The buttons.
  void SaveClick();
  void PrintClick();
  void FullScreenClick();
  void Rotate(bool aRight);

  // The zoom in thousandths (slider position) and what is shown.
  int Zoom() const;
  void SetZoom(int aValue);
  int ImgWidth() const { return FImgWidth; }
  int ImgHeight() const { return FImgHeight; }
  const TBitmap* Bitmap() const { return FBitmap.get(); }
  TImage* Picture() const { return FImage; }
  TScrollBox* ScrollBox() const { return FScrollBox; }
  TFSImageViewer* FullScreenViewer() const { return FFullScreenViewer.get(); }
  // A picture arrived and was drawn (for the owner's tests).
  int ShownPictures() const { return FShownPictures; }

  void UpdateTranslation() override;
  void SetFocusedComponent() override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void ThreadReady();
  void PictureDecoded(bool aDecoded);
  void NewPicture();
  void ZoomChange();
  void DrawPicture();
  void DestroyThread();

  std::unique_ptr<TFSImageViewer> FFullScreenViewer;
  QString FContentType;
  QByteArray FStream;
  std::unique_ptr<TImageViewerPanelThread> FThread;
  TScrollBox* FScrollBox = nullptr;
  TImage* FImage = nullptr;
  std::unique_ptr<TBitmap> FBitmap;
  TPanel* FImagePanel = nullptr;
  TPanel* FButtonPanel = nullptr;
  TSpeedButton* FSaveBtn = nullptr;
  TSpeedButton* FPrintBtn = nullptr;
  TSpeedButton* FFullScreenBtn = nullptr;
  TSpeedButton* FRotateLeftBtn = nullptr;
  TSpeedButton* FRotateRightBtn = nullptr;
  TBlueTrackBar* FZoomTb = nullptr;
  QString FFileName;
  int FImgWidth = 0;
  int FImgHeight = 0;
  int FShownPictures = 0;
};

// The zoom that fits a picture into a box: per axis round(box / picture x 1000),
// the smaller of the two; 1000 when an extent is below 1.
int FitZoom(int aBoxWidth, int aBoxHeight, int aImgWidth, int aImgHeight);
// Where a printed picture goes in the area below the title: at its printed
// size when it fits both ways, else fitted keeping its aspect, at the top left.
TRect ImagePrintRect(const TRect& aArea, int aImgWidth, int aImgHeight);
