#pragma once
// The image viewer's full-screen view: a borderless, maximised, always-on-top
// form showing one picture fitted to the screen, scaled up or down. Any key
// released or any click closes it. The launcher belongs to the image viewer
// tab, makes the form on demand, forwards each new picture and forgets the
// form when it closes.
//
// Main thread only.
#include <QRect>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Forms.h"

class TImage;
class TFSImageViewer;

class TFullScreenForm : public TCustomForm {
 public:
  explicit TFullScreenForm(TComponent* AOwner);
};

class TFSImage final : public TFullScreenForm {
 public:
  explicit TFSImage(TComponent* AOwner);

  void AfterCreation();
  TFSImageViewer* FSImageViewer() const { return FFSImageViewer; }
  void SetFSImageViewer(TFSImageViewer* aValue) { FFSImageViewer = aValue; }
  bool HQViewer() const { return FHQViewer; }
  void SetHQViewer(bool aValue) { FHQViewer = aValue; }
  // Clears the launcher's link to this form.
  void InitializeViewer();
  bool DrawCustomBitmap(const TBitmap& aBitmap);
  TImage* Picture() const { return FImage; }

 protected:
  // Releasing any key closes the view; the key goes no further.
  void KeyUp(int& aKey, TShiftState aShift) override;

 private:
  TImage* FImage = nullptr;
  TFSImageViewer* FFSImageViewer = nullptr;
  bool FHQViewer = true;
};

class TFSImageViewer {
 public:
  TFSImageViewer() = default;
  TFSImageViewer(const TFSImageViewer&) = delete;
  TFSImageViewer& operator=(const TFSImageViewer&) = delete;
  // Frees a form that still shows.
  ~TFSImageViewer();

  [[nodiscard]] bool Execute(bool aHQViewer);
  bool DrawCustomBitmap(const TBitmap* aBitmap);
  TFSImage* FSImage() const { return FFSImage; }
  void SetFSImage(TFSImage* aValue) { FFSImage = aValue; }
  bool ShowingForm() const;

 private:
  TFSImage* FFSImage = nullptr;  // owned by the main form while it shows
};

// Where a picture of aWidth x aHeight goes on a form of aFormWidth x aFormHeight:
// as large as fits, keeping its aspect, centred along the other axis.
QRect FullScreenPictureRect(int aFormWidth, int aFormHeight, int aWidth, int aHeight);
