#pragma once
// What the picture fuzzers share: bytes decoded as an image element would decode a
// fetched picture of one kind, then drawn, tiled and turned, with the element's
// promises checked on the way.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uLibWebP.h"
#include "platform/gfx/DeviceContext.h"

namespace image_fuzzing {

inline void Check(bool aHolds) {
  if (!aHolds) std::abort();
}

inline void Prepare() {
  static const bool Ready = [] {
    CreateMimeTypeLists();
    (void)LoadWebPLibrary();
    return true;
  }();
  (void)Ready;
}

// Decodes the bytes as a picture served with aContentType, through the platform's
// decoder or the direct ones.
inline void DecodeAs(const uint8_t* aData, size_t aSize, const char* aContentType, bool aUseGDIPlus) {
  Prepare();
  TImageResourceElement Element(1, aUseGDIPlus);
  Element.SetContentType(QString::fromLatin1(aContentType));
  (void)Element.CopyFromBuffer(QByteArray(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize)));
  if (!Element.ProcessElementNoInc()) {
    Check(Element.Status() == RES_STATUS_PROCESSING_ERROR && !Element.HasContents && Element.Width() == 0 &&
          Element.ImageFrameList() == nullptr);
    return;
  }
  const TImageFrameList* Frames = Element.ImageFrameList();
  Check(Element.Status() == RES_STATUS_OK && Frames != nullptr && !Frames->empty());
  Check(Element.FrameCount() == Frames->size());
  Check(Element.GetFrameDelay() >= kMinFrameDelay && Element.GetFrameDelay() <= kMaxFrameDelay);
  for (const auto& Frame : *Frames) {
    Check(Frame->Width() == Element.Width() && Frame->Height() == Element.Height());
    // Colours are premultiplied: none above its alpha.
    if (Frame->TransparencyType() == IMAGE_TRANSPARENCY_ALPHA)
      for (qsizetype i = 0; i < qsizetype(Frame->Width()) * Frame->Height(); ++i) {
        const quint32 P = Frame->BufferBits()[i];
        const quint32 A = P >> 24;
        Check(((P >> 16) & 0xFF) <= A && ((P >> 8) & 0xFF) <= A && (P & 0xFF) <= A);
      }
  }
  QImage Page(64, 48, QImage::Format_RGB32);
  Page.fill(0xFFFFFFFFu);
  gfx::TDeviceContext DC(Page);
  Element.DrawImage(&DC, TRect{-3, -2, 70, 20}, TRect{0, 0, 63, 47}, true, 1.5f);
  Element.FitImageOnRect(&DC, TRect{0, 0, 63, 47});
  TPoint Offset{-5, 7};
  Element.TileBitmap(&DC, Page.bytesPerLine(), Page.height(), Page.bits(), TRect{-10, -10, 100, 100}, 1.0f, Offset);
  std::unique_ptr<TBitmap> Turned;
  Element.Rotate90ToBitmap(Turned);
  Check(Turned && Turned->Width() == Element.Height() && Turned->Height() == Element.Width());
}

}  // namespace image_fuzzing
