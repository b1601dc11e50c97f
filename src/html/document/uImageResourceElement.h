#pragma once
// The image kind of resource element. Once the bytes are there, it recognises the
// format, decodes the picture into frames with a delay each, composites the frames
// of an animated GIF by their disposal methods, tells its owners that it is
// complete and runs the animation of a picture of several frames on a timer
// thread of its own, asking the owners to repaint at every frame. Owners draw the
// current frame through it or copy it into bitmaps. Every picture the program
// shows goes through this class: page images and backgrounds, favicons, contact
// photos, thumbnails.
//
// Threads: decoding runs on whichever thread processes the element; drawing on
// the engine or main thread, without a lock, reading the current index as it is;
// the animation tick on the timer thread, which changes only the current index and
// posts. Frames are not changed after decoding.
//
// Lock order: StatusCS, then OwnerInfoListCS (the base's), then AniStatusCS, then
// the timer thread's own locks.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "foundation/uEventThread.h"
#include "html/document/uImageFrame.h"
#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"

class QIODevice;

constexpr quint32 IMAGE_FILE_UNKNOWN = 0;
constexpr quint32 IMAGE_FILE_GIF = 1;
constexpr quint32 IMAGE_FILE_PNG = 2;
constexpr quint32 IMAGE_FILE_JPEG = 3;
constexpr quint32 IMAGE_FILE_BMP = 4;
constexpr quint32 IMAGE_FILE_ICO = 5;
constexpr quint32 IMAGE_FILE_WEBP = 6;

// Frame delays are kept within these (milliseconds): no animation runs faster
// than about 33 frames a second, and none stands still for more than 10 s.
constexpr quint32 kMinFrameDelay = 30;
constexpr quint32 kMaxFrameDelay = 10000;

// The format of picture bytes: by their signature, else the content type, else
// the extension of the address (compared in lower case; an address whose last
// segment carries a query has none). aContentType may be nullptr.
quint32 RecognizeImageFileType(const QByteArray& aData, const TContentType* aContentType, const QString& aURI);

using TImageFrameList = std::vector<std::unique_ptr<TImageFrame>>;

class TImageResourceElement : public TResourceElement, public IImageResourceKind {
 public:
  TImageResourceElement(quint32 aID, bool aUseGDIPlus);
  // Stops and frees the timer thread first, then the frames.
  ~TImageResourceElement() override;

  bool IsImage() const override { return true; }
  bool IsFavIcon() const override { return FIsFavIcon.load(); }
  qint32 ResourceType() const override { return 1; }
  QString DefaultExtension() const override;
  // The base address's host, "_" and "Image"; "Image" alone without a host.
  QString GetDefaultFileName() const override;
  // A favicon is stored in the disk cache even when the answer says not to.
  bool AlwaysStore() const override { return IsFavIcon(); }
  void SetIsFavIcon(bool aValue) override { FIsFavIcon.store(aValue); }
  void OwnerSendRepaint() override;
  // A content type that is none at all or an image type.
  bool GetIsExpectedContentType() const override;
  void DoOwnerAdded() override { StartAnimation(); }
  void DoOwnersEmpty() override { StopAnimation(); }
  void OwnerSetCompleted() override;
  // Decodes, then tells the owners and starts the animation, whatever happened.
  void ProcessElement() override;
  QString GetInfoString() override;
  [[nodiscard]] bool CopyResource(TResourceElement* aSrcResource) override;

  // Decodes without telling anyone: status 3 and contents on success; status 6,
  // no frames and every field as on creation on failure.
  [[nodiscard]] bool ProcessElementNoInc();
  // The same without the content-type test and the owners' tick counts: for
  // favicon bytes kept without a content type.
  [[nodiscard]] bool ProcessElementFavIcon();
  // Starts or resumes the animation of a complete picture of several frames.
  void StartAnimation() override;
  // The current frame stays.
  void StopAnimation();
  // False clears the flag; true changes nothing (once used in the foreground, an
  // image stays so).
  void SetIsBackground(bool aValue) override;

  // Drawing the current frame; nothing without one.
  void DrawImage(gfx::HDC aDestHDC, const TRect& aDestRect, const TRect& aClipRect, bool aIsClipped, float aRatio);
  void FitImageOnRect(gfx::HDC aDestHDC, const TRect& aDestRect) override;
  void TileBitmap(gfx::HDC DestHDC, int DestScanlineSize, int DestBitmapHeight, quint8* DestBufferBits,
                  const TRect& RectDest, float aRatio, TPoint& Offset);
  float GetAspectRatio() const;
  void SaveToBitmap(TBitmap* aBitmap);
  void SaveBufferBitsToStream(QIODevice* aStream);
  void VerticalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap);
  void HorizontalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap);
  void Rotate0ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap);
  void Rotate90ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap);
  void Rotate180ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap);
  void Rotate270ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap);

  quint32 FileType() const { return FFileType.load(); }
  int Width() const { return FWidth.load(); }
  int Height() const { return FHeight.load(); }
  int ImageIdx() const { return FImageIdx.load(); }
  bool IsBackground() const { return FIsBackground.load(); }
  bool UseGDIPlus() const { return FUseGDIPlus; }
  // The frames kept from the decode.
  quint32 FrameCount() const { return FFrameCount.load(); }
  // The current frame's delay, within 30 to 10000 ms; 30 without one.
  quint32 GetFrameDelay() const;
  // The current frame's GIF disposal method; 0 without one.
  quint8 GetDispMethod() const;
  bool CreateTimer() const { return FCreateTimer.load(); }
  void SetCreateTimer(bool aValue) { FCreateTimer.store(aValue); }
  // For the owners' descriptions and tests: the frames, the animation state and
  // whether a timer thread was made.
  const TImageFrameList* ImageFrameList() const { return FImageFrameList.get(); }
  bool Animating();
  bool HasTimer();

 protected:
  void CountAsPending(IResourceDocument* aDocument) override;

 private:
  // What one decode yields, handed over whole.
  struct TDecoded {
    TImageFrameList Frames;
    std::vector<quint32> Delays;
    std::vector<quint8> DispMethods;
    std::vector<TRect> Areas;  // where each GIF frame draws
    int Width = 0;
    int Height = 0;
  };

  bool Process(bool aCheckContentType, bool aStampOwners);
  bool Decode(TDecoded& aResult);
  bool DecodeWithCodec(const QByteArray& aData, TDecoded& aResult);
  bool DecodeWebP(const QByteArray& aData, TDecoded& aResult);
  bool DecodeWebPAnimation(const QByteArray& aData, int aWidth, int aHeight, TDecoded& aResult);
  bool DecodeJPEG(const QByteArray& aData, TDecoded& aResult);
  bool DecodeBMP(const QByteArray& aData, TDecoded& aResult);
  bool DecodeICO(const QByteArray& aData, TDecoded& aResult);
  // A new frame for the decoder to write; its pixels clear, or with aCleared false
  // opaque black as its bitmap is made (for a decoder that writes them over).
  static bool AddFrame(TDecoded& aResult, int aWidth, int aHeight, bool aCleared = true);
  static void ReadDisposalMethods(const QByteArray& aData, TDecoded& aResult, int aAnnounced,
                                  const std::vector<int>& aKept);
  static void CompositeFrames(TDecoded& aResult);
  void ResetContents();
  // The frame at the current index; nullptr without one.
  TImageFrame* CurrentFrame() const;
  void Tick();

  // Guards FAniStatus, FTimer, and the start and stop of the timer.
  mutable TCriticalSectionWrapper AniStatusCS;
  quint8 FAniStatus = 0;  // under AniStatusCS
  std::unique_ptr<TImageFrameList> FImageFrameList;
  std::atomic<int> FImageIdx{0};
  // Written by the decode, read by descriptions and drawing on other threads.
  std::atomic<quint32> FFileType{IMAGE_FILE_UNKNOWN};
  std::atomic<int> FHeight{0};
  std::atomic<int> FWidth{0};
  std::atomic<quint32> FFrameCount{0};
  std::vector<quint32> FFrameDelayArray;
  std::vector<quint8> FDispMethodArray;
  std::unique_ptr<TEventThread> FTimer;  // under AniStatusCS
  const bool FUseGDIPlus;
  std::atomic<bool> FIsBackground{true};
  std::atomic<bool> FIsFavIcon{false};
  std::atomic<bool> FCreateTimer{true};
};
