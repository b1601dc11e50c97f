#pragma once
// The message-flag icons the central service object loads for the visual style
// in use, as the e-mail tab's lists and the label editor draw them. The service
// object implements it; main thread.

class TDownloadManager;
namespace gfx {
struct TImageData;
}  // namespace gfx

class IFlagBitmaps {
 public:
  // 16 for a flag that is loaded, 0 otherwise.
  virtual int GetFlagBitmapWidth(int aIndex) const = 0;
  // The picture of a flag; nullptr for an index outside the list.
  virtual const gfx::TImageData* FlagBitmap(int aIndex) const = 0;
  virtual int FlagBitmapCount() const = 0;

 protected:
  ~IFlagBitmaps() = default;
};

// The central object as its message-flag pictures; nullptr for a null manager.
IFlagBitmaps* FlagBitmaps(TDownloadManager* aManager);
