#pragma once
// The image viewer's worker: it keeps the picture in an image resource element
// (which decodes it and runs its animation), renders the current frame in the
// current quarter turn and hands it to the panel. It renders one picture ahead
// of the panel at most: frames come faster than the panel takes them are
// dropped, not queued.
#include <QByteArray>
#include <QString>
#include <memory>

#include "mail/uViewerPanelThread.h"
#include "platform/gfx/Bitmap.h"

class TImageResourceElement;

class TImageViewerPanelThread final : public TViewerPanelThread {
 public:
  explicit TImageViewerPanelThread(IWinControlTarget* aControl);
  ~TImageViewerPanelThread() override;

  // The bytes and the media type to decode.
  [[nodiscard]] bool LoadFromStream(const QByteArray& aStream, const QString& aContentType);
  // The bytes as received.
  [[nodiscard]] bool SaveToStream(QByteArray& aStream);
  // The last rendered picture over white, once; false when it was taken.
  [[nodiscard]] bool CopyBitmap(TBitmap& aDstBitmap);
  // The current frame as decoded, unturned (for printing).
  [[nodiscard]] bool CopyFrame(TBitmap& aDstBitmap);

 protected:
  void CreateResources() override;
  void FreeResources() override;
  bool ProcessResource() override;
  void HandleThreadMessage(const win::MSG& aMsg) override;

 private:
  // Under ResourceCS.
  bool Render();

  std::unique_ptr<TImageResourceElement> FImageRsc;
  std::unique_ptr<TBitmap> FBitmap;
  bool FCopied = true;
  int FImgRotation = 0;
  // Transparency of the rendered frame: 0 opaque, 1 colour key, 2 alpha.
  int FTransparency = 0;
  TColor FTransparentColor = clNone;
};

// Composes a rendered picture over white into aDst: an opaque one pixel for
// pixel, a colour-keyed one without its key colour, one with premultiplied
// alpha blended.
void CopyOverWhite(const TBitmap& aSrc, int aTransparency, TColor aTransparentColor, TBitmap& aDst);
