// Recognising and decoding the picture of an image element: the decoder of each
// format, the disposal methods of an animated GIF and the compositing of its
// frames. Every size is checked against the decoder's limits before pixels are
// allocated; a picture beyond them fails as a broken one does.
#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

#include "html/document/uGIFParser.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uLibWebP.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/gfx/Icons.h"

namespace {

bool Starts(const quint8* aBytes, int aAt, std::initializer_list<quint8> aExpected) {
  int i = aAt;
  for (const quint8 Byte : aExpected)
    if (aBytes[i++] != Byte) return false;
  return true;
}

// The extension as a file path's: after the last backslash or colon, from the
// last dot; empty when no dot follows them.
QString ExtensionOf(const QString& aURI) {
  const qsizetype At = std::max({aURI.lastIndexOf(QLatin1Char('.')), aURI.lastIndexOf(QLatin1Char('\\')),
                                 aURI.lastIndexOf(QLatin1Char(':'))});
  if (At < 0 || aURI.at(At) != QLatin1Char('.')) return QString();
  return aURI.mid(At).toLower();
}

bool WithinSizeLimits(qint64 aWidth, qint64 aHeight) {
  return aWidth > 0 && aHeight > 0 && aWidth <= gfx::kMaxImageDimension && aHeight <= gfx::kMaxImageDimension &&
         aWidth * aHeight <= gfx::kMaxImagePixels;
}

}  // namespace

quint32 RecognizeImageFileType(const QByteArray& aData, const TContentType* aContentType, const QString& aURI) {
  quint8 B[12] = {};
  std::memcpy(B, aData.constData(), static_cast<size_t>(std::min<qsizetype>(aData.size(), 12)));
  if (Starts(B, 0, {'G', 'I', 'F'})) return IMAGE_FILE_GIF;
  if (Starts(B, 1, {'P', 'N', 'G'})) return IMAGE_FILE_PNG;
  if (Starts(B, 6, {'J', 'F', 'I', 'F', 0})) return IMAGE_FILE_JPEG;
  if (Starts(B, 6, {'E', 'x', 'i', 'f', 0, 0})) return IMAGE_FILE_JPEG;
  if (Starts(B, 0, {0xFF, 0xD8, 0xFF, 0xDB})) return IMAGE_FILE_JPEG;
  if (Starts(B, 0, {0xFF, 0xD8, 0xFF, 0xEE})) return IMAGE_FILE_JPEG;
  if (Starts(B, 0, {'B', 'M'})) return IMAGE_FILE_BMP;
  if (Starts(B, 0, {'R', 'I', 'F', 'F'}) && Starts(B, 8, {'W', 'E', 'B', 'P'})) return IMAGE_FILE_WEBP;
  if (Starts(B, 0, {0, 0, 1, 0})) return IMAGE_FILE_ICO;
  if (aContentType != nullptr) {
    if (aContentType->JPEGMIMEType()) return IMAGE_FILE_JPEG;
    if (aContentType->PNGMIMEType()) return IMAGE_FILE_PNG;
    if (aContentType->BMPMIMEType()) return IMAGE_FILE_BMP;
    if (aContentType->ICOMIMEType()) return IMAGE_FILE_ICO;
    if (aContentType->GIFMIMEType()) return IMAGE_FILE_GIF;
    if (aContentType->WEBPMIMEType()) return IMAGE_FILE_WEBP;
  }
  const QString Extension = ExtensionOf(aURI);
  if (Extension == u".jpg" || Extension == u".jpeg" || Extension == u".jpe" || Extension == u".jfif" ||
      Extension == u".jif")
    return IMAGE_FILE_JPEG;
  if (Extension == u".png") return IMAGE_FILE_PNG;
  if (Extension == u".gif") return IMAGE_FILE_GIF;
  if (Extension == u".bmp") return IMAGE_FILE_BMP;
  if (Extension == u".ico") return IMAGE_FILE_ICO;
  if (Extension == u".webp") return IMAGE_FILE_WEBP;
  return IMAGE_FILE_UNKNOWN;
}

bool TImageResourceElement::Decode(TDecoded& aResult) {
  if (Stopping()) return false;
  const QByteArray Data = RawData();
  quint32 Type;
  {
    TCSGuard Guard(&ContentTypeCS);
    if (!Guard) return false;
    Type = RecognizeImageFileType(Data, ContentTypeObject(), URI() != nullptr ? URI()->URI() : QString());
  }
  FFileType.store(Type);
  switch (Type) {
    case IMAGE_FILE_WEBP: return DecodeWebP(Data, aResult);
    case IMAGE_FILE_GIF:
    case IMAGE_FILE_PNG: return DecodeWithCodec(Data, aResult);
    case IMAGE_FILE_JPEG: return FUseGDIPlus ? DecodeWithCodec(Data, aResult) : DecodeJPEG(Data, aResult);
    case IMAGE_FILE_BMP: return FUseGDIPlus ? DecodeWithCodec(Data, aResult) : DecodeBMP(Data, aResult);
    case IMAGE_FILE_ICO: return FUseGDIPlus ? DecodeWithCodec(Data, aResult) : DecodeICO(Data, aResult);
    default: return false;
  }
}

bool TImageResourceElement::AddFrame(TDecoded& aResult, int aWidth, int aHeight, bool aCleared) {
  auto Frame = std::make_unique<TImageFrame>();
  if (!(aCleared ? Frame->CreateBitmap(aWidth, aHeight) : Frame->AllocateBitmap(aWidth, aHeight))) return false;
  aResult.Frames.push_back(std::move(Frame));
  aResult.Width = aWidth;
  aResult.Height = aHeight;
  return true;
}

bool TImageResourceElement::DecodeWithCodec(const QByteArray& aData, TDecoded& aResult) {
  std::unique_ptr<gfx::TCodecImage> Picture = gfx::DecodeCodecImage(aData);
  if (!Picture) return false;
  const int W = Picture->Width();
  const int H = Picture->Height();
  const int Announced = Picture->FrameCount();
  if (!WithinSizeLimits(W, H) || Announced <= 0 || qint64(Announced) * W * H * 4 > gfx::kMaxImageBytes) return false;
  // One count of hundredths of a second per frame, read only as far as the
  // property holds values: missing ones count as 0 (the shortest delay).
  std::vector<quint32> Delays(static_cast<std::size_t>(Announced), 0);
  const QByteArray& Property = Picture->FrameDelays();
  const qsizetype Given = std::min<qsizetype>(Announced, Property.size() / 4);
  for (qsizetype i = 0; i < Given; ++i) {
    const quint64 Value = qFromLittleEndian<quint32>(Property.constData() + i * 4);
    Delays[static_cast<std::size_t>(i)] =
        static_cast<quint32>(std::min<quint64>(Value * 10, std::numeric_limits<quint32>::max()));
  }
  std::vector<int> Kept;
  for (int i = 0; i < Announced; ++i) {
    // A frame that cannot be selected or read is left out, with its delay and
    // disposal method, rather than shown black.
    if (!Picture->SelectActiveFrame(i)) continue;
    auto Frame = std::make_unique<TImageFrame>();
    // Every pixel is written by the copy, or the frame is left out.
    if (!Frame->AllocateBitmap(W, H) || !Frame->CopyBufferBits(Picture.get(), Picture->PixelFormat(), W, H)) continue;
    aResult.Frames.push_back(std::move(Frame));
    aResult.Delays.push_back(Delays[static_cast<std::size_t>(i)]);
    aResult.Areas.push_back(Picture->FrameArea(i));
    Kept.push_back(i);
  }
  if (aResult.Frames.empty()) return false;
  aResult.Width = W;
  aResult.Height = H;
  if (Announced > 1) ReadDisposalMethods(aData, aResult, Announced, Kept);
  CompositeFrames(aResult);
  return true;
}

void TImageResourceElement::ReadDisposalMethods(const QByteArray& aData, TDecoded& aResult, int aAnnounced,
                                                const std::vector<int>& aKept) {
  QBuffer Stream;
  Stream.setData(aData);
  TGIFParser Parser;
  if (!Stream.open(QIODevice::ReadOnly) || !Parser.Parse(&Stream)) return;
  std::vector<quint8> Methods(static_cast<std::size_t>(aAnnounced), 0);
  if (!Parser.CopyDisposalMethod(Methods)) return;
  for (const int Index : aKept) aResult.DispMethods.push_back(Methods[static_cast<std::size_t>(Index)]);
}

namespace {

void ClearArea(TImageFrame& aFrame, const TRect& aArea) {
  const int Left = std::max(aArea.Left, 0);
  const int Right = std::min(aArea.Right, aFrame.Width());
  if (Right <= Left) return;
  for (int Y = std::max(aArea.Top, 0); Y < std::min(aArea.Bottom, aFrame.Height()); ++Y)
    std::memset(aFrame.BufferBits() + qsizetype(Y) * aFrame.Width() + Left, 0, std::size_t(Right - Left) * 4);
}

}  // namespace

// Frame k is drawn onto what frame k - 1 leaves by its disposal method: 0, 1 (and
// the undefined 4 to 7) leave the composite as it is, 2 clears the place frame
// k - 1 drew, 3 brings back what was there before frame k - 1.
// Each frame's transparency is counted once, when it holds its last pixels: the
// first before the next canvas starts from it, each canvas as it is made, and
// the frames left as decoded (all of a still picture) where compositing stops.
// Drawing a decoded frame onto its canvas reads only its pixels and its kind of
// transparency, which the count does not change but for a frame with no clear
// pixel, drawn alike either way.
void TImageResourceElement::CompositeFrames(TDecoded& aResult) {
  TImageFrameList& Frames = aResult.Frames;
  if (Frames.empty()) return;
  Frames.front()->UpdateGDI();
  std::size_t k = 1;
  // What frame k - 1 was drawn onto, kept only when its disposal method asks for
  // it; nullptr stands for the empty screen.
  std::unique_ptr<TImageFrame> Before;
  const bool Composite = aResult.DispMethods.size() == Frames.size() && aResult.Areas.size() == Frames.size();
  for (; Composite && k < Frames.size(); ++k) {
    const TImageFrame& Previous = *Frames[k - 1];
    const TImageFrame& Current = *Frames[k];
    if (Previous.Width() != Current.Width() || Previous.Height() != Current.Height()) break;
    const quint8 Disposal = aResult.DispMethods[k - 1];
    auto Canvas = std::make_unique<TImageFrame>();
    if (Disposal == 3 && Before) {
      if (!Canvas->CopyFromImageFrame(Before.get())) break;
    } else if (Disposal == 3) {
      if (!Canvas->CreateBitmap(Current.Width(), Current.Height())) break;
      Canvas->SetTransparency(IMAGE_TRANSPARENCY_ALPHA);
    } else {
      if (!Canvas->CopyFromImageFrame(&Previous)) break;
      if (Disposal == 2) {
        ClearArea(*Canvas, aResult.Areas[k - 1]);
        Canvas->SetTransparency(IMAGE_TRANSPARENCY_ALPHA);
      }
    }
    Before.reset();
    if (aResult.DispMethods[k] == 3) {
      Before = std::make_unique<TImageFrame>();
      if (!Before->CopyFromImageFrame(Canvas.get())) Before.reset();
    }
    Canvas->MergeImageFrame(&Current);
    Canvas->UpdateGDI();
    Frames[k] = std::move(Canvas);
  }
  for (; k < Frames.size(); ++k) Frames[k]->UpdateGDI();
}

bool TImageResourceElement::DecodeWebP(const QByteArray& aData, TDecoded& aResult) {
  const TWebPEntryPoints& Api = WebP();
  if (Api.WebPGetInfo == nullptr || Api.WebPDecodeBGRAInto == nullptr || aData.isEmpty()) return false;
  const auto* Bytes = reinterpret_cast<const uint8_t*>(aData.constData());
  const auto Size = static_cast<size_t>(aData.size());
  int W = 0;
  int H = 0;
  // The size the header announces is checked before the output is made.
  if (Api.WebPGetInfo(Bytes, Size, &W, &H) == 0 || !WithinSizeLimits(W, H)) return false;
  // Decoded straight into the frame's pixels, premultiplied there.
  if (!AddFrame(aResult, W, H)) return false;
  TImageFrame& Frame = *aResult.Frames.back();
  if (Api.WebPDecodeBGRAInto(Bytes, Size, reinterpret_cast<uint8_t*>(Frame.BufferBits()), Frame.BufferSize(),
                             W * 4) == nullptr) {
    aResult.Frames.clear();
    return DecodeWebPAnimation(aData, W, H, aResult);
  }
  Frame.PreMultiplyBitmap();
  Frame.SetTransparency(IMAGE_TRANSPARENCY_ALPHA);
  aResult.Delays.push_back(0);
  return true;
}

// The still-picture entry point refuses animations; their frames come whole, each
// already laid over the ones before, from the library's animation decoder.
bool TImageResourceElement::DecodeWebPAnimation(const QByteArray& aData, int aWidth, int aHeight,
                                                TDecoded& aResult) {
  const TWebPAnimEntryPoints& Api = WebPAnim();
  if (Api.WebPAnimDecoderNewInternal == nullptr) return false;
  WebPAnimDecoderOptions Options;
  if (Api.WebPAnimDecoderOptionsInitInternal(&Options, WEBP_DEMUX_ABI_VERSION) == 0) return false;
  Options.color_mode = MODE_BGRA;
  Options.use_threads = 0;
  const WebPData Data{reinterpret_cast<const uint8_t*>(aData.constData()), static_cast<size_t>(aData.size())};
  const std::unique_ptr<WebPAnimDecoder, decltype(Api.WebPAnimDecoderDelete)> Decoder(
      Api.WebPAnimDecoderNewInternal(&Data, &Options, WEBP_DEMUX_ABI_VERSION), Api.WebPAnimDecoderDelete);
  WebPAnimInfo Info;
  if (!Decoder || Api.WebPAnimDecoderGetInfo(Decoder.get(), &Info) == 0) return false;
  if (static_cast<int>(Info.canvas_width) != aWidth || static_cast<int>(Info.canvas_height) != aHeight ||
      Info.frame_count == 0 || Info.frame_count > static_cast<quint32>(gfx::kMaxImageFrames) ||
      qint64(Info.frame_count) * aWidth * aHeight * 4 > gfx::kMaxImageBytes)
    return false;
  int Before = 0;
  uint8_t* Canvas = nullptr;
  int Timestamp = 0;
  while (Api.WebPAnimDecoderGetNext(Decoder.get(), &Canvas, &Timestamp) != 0) {
    if (!AddFrame(aResult, aWidth, aHeight)) return false;
    aResult.Frames.back()->LoadFromBuffer(Canvas, IMAGE_ALPHA_STRAIGHT, false, clNone);
    aResult.Delays.push_back(static_cast<quint32>(std::max(Timestamp - Before, 0)));
    Before = Timestamp;
  }
  return !aResult.Frames.empty();
}

bool TImageResourceElement::DecodeJPEG(const QByteArray& aData, TDecoded& aResult) {
  // libjpeg writes straight into the frame's pixels.
  const bool Decoded = gfx::DecodeJPEG(aData, [&aResult](int aWidth, int aHeight) -> quint32* {
    return AddFrame(aResult, aWidth, aHeight) ? aResult.Frames.back()->BufferBits() : nullptr;
  });
  if (!Decoded) {
    aResult.Frames.clear();
    return false;
  }
  TImageFrame& Frame = *aResult.Frames.back();
  Frame.SetTransparency(IMAGE_TRANSPARENCY_NONE);
  Frame.UpdateGDI();
  aResult.Delays.push_back(0);
  return true;
}

bool TImageResourceElement::DecodeBMP(const QByteArray& aData, TDecoded& aResult) {
  // Decoded as a bitmap loads a BMP file (its alpha byte kept but not used),
  // without the bitmap between: the pixels go into the frame at once.
  if (!aData.startsWith("BM")) return false;
  // Opaque pixels: the rows a broken file leaves out stay as the bitmap starts.
  const bool Decoded = gfx::DecodeImage(aData, [&aResult](int aWidth, int aHeight) -> quint32* {
    return AddFrame(aResult, aWidth, aHeight, false) ? aResult.Frames.back()->BufferBits() : nullptr;
  });
  if (!Decoded) {
    aResult.Frames.clear();
    return false;
  }
  TImageFrame& Frame = *aResult.Frames.back();
  Frame.SetTransparency(IMAGE_TRANSPARENCY_NONE);
  Frame.UpdateGDI();
  aResult.Delays.push_back(0);
  return true;
}

bool TImageResourceElement::DecodeICO(const QByteArray& aData, TDecoded& aResult) {
  const gfx::HICON Icon = gfx::LoadIconFromData(aData);
  if (!Icon || Icon->Width() <= 0 || Icon->Height() <= 0 || !AddFrame(aResult, Icon->Width(), Icon->Height()))
    return false;
  TImageFrame& Frame = *aResult.Frames.back();
  const int W = Frame.Width();
  const int H = Frame.Height();
  const auto Memory = gfx::CreateCompatibleDC(nullptr);
  Memory->SelectObject(Frame.Bitmap());
  gfx::DrawIconEx(Memory.get(), 0, 0, Icon, W, H, 0, nullptr, gfx::DI_IMAGE);
  const gfx::HBITMAP Mask = gfx::CreateDIBSection(W, H);
  if (!Mask) return false;
  Memory->SelectObject(Mask);
  gfx::DrawIconEx(Memory.get(), 0, 0, Icon, W, H, 0, nullptr, gfx::DI_MASK);
  const quint32* MaskBits = Mask->Bits();
  quint32* Bits = Frame.BufferBits();
  for (qsizetype i = 0; i < qsizetype(W) * H; ++i)
    if ((MaskBits[i] & 0xFFFFFFu) == 0xFFFFFFu) Bits[i] &= 0x00FFFFFFu;
  Frame.PreMultiplyBitmap();
  Frame.SetTransparency(IMAGE_TRANSPARENCY_ALPHA);
  Frame.UpdateGDI();
  aResult.Delays.push_back(0);
  return true;
}
