// Images: one picture at several scale factors, each representation a QImage; PNG
// and JPEG representations are decoded on arrival and encoded on request.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefValues.h"

namespace cef {
namespace {

// Bitmaps larger than a big screen's side, and encoded data beyond this size, are
// refused: they come from pages.
constexpr int CMaxSide = 16384;
constexpr size_t CMaxEncodedSize = size_t{64} * 1024 * 1024;

QImage::Format FormatOf(cef_color_type_t aColor, cef_alpha_type_t aAlpha) {
  const bool rgba = aColor == CEF_COLOR_TYPE_RGBA_8888;
  switch (aAlpha) {
    case CEF_ALPHA_TYPE_OPAQUE: return rgba ? QImage::Format_RGBX8888 : QImage::Format_RGB32;
    case CEF_ALPHA_TYPE_PREMULTIPLIED:
      return rgba ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_ARGB32_Premultiplied;
    default: return rgba ? QImage::Format_RGBA8888 : QImage::Format_ARGB32;
  }
}

cef_binary_value_t* BinaryOfBytes(const QByteArray& aBytes) {
  auto data = std::make_shared<TBinaryData>();
  data->FBytes = aBytes;
  return NewBinary(std::move(data), false);
}

struct TImageObject : TRefCounted<TImageObject, TLedgerType::Image> {
  cef_image_t FStruct{};
  std::atomic<int> FRefs{1};
  std::vector<std::pair<float, QImage>> FRepresentations;  // ascending by scale factor

  void InstallMembers() {
    FStruct.is_empty = &TThunk<&TImageObject::IsEmpty>::Callback;
    FStruct.is_same = &TThunk<&TImageObject::IsSame>::Callback;
    FStruct.add_bitmap = &TThunk<&TImageObject::AddBitmap>::Callback;
    FStruct.add_png = &TThunk<&TImageObject::AddPng>::Callback;
    FStruct.add_jpeg = &TThunk<&TImageObject::AddJpeg>::Callback;
    FStruct.get_width = &TThunk<&TImageObject::GetWidth>::Callback;
    FStruct.get_height = &TThunk<&TImageObject::GetHeight>::Callback;
    FStruct.has_representation = &TThunk<&TImageObject::HasRepresentation>::Callback;
    FStruct.remove_representation = &TThunk<&TImageObject::RemoveRepresentation>::Callback;
    FStruct.get_representation_info = &TThunk<&TImageObject::GetRepresentationInfo>::Callback;
    FStruct.get_as_bitmap = &TThunk<&TImageObject::GetAsBitmap>::Callback;
    FStruct.get_as_png = &TThunk<&TImageObject::GetAsPng>::Callback;
    FStruct.get_as_jpeg = &TThunk<&TImageObject::GetAsJpeg>::Callback;
  }

  // The representation for aScale: that scale, else the nearest larger, else the largest.
  const std::pair<float, QImage>* Nearest(float aScale) const {
    if (FRepresentations.empty()) return nullptr;
    const auto found = Lower(aScale);
    return found != FRepresentations.end() ? &*found : &FRepresentations.back();
  }
  std::vector<std::pair<float, QImage>>::const_iterator Lower(float aScale) const {
    return std::lower_bound(FRepresentations.cbegin(), FRepresentations.cend(), aScale,
                            [](const auto& aEntry, float aWanted) { return aEntry.first < aWanted; });
  }
  bool Holds(float aScale) const {
    const auto found = Lower(aScale);
    return found != FRepresentations.cend() && found->first == aScale;
  }
  static bool ValidScale(float aScale) { return std::isfinite(aScale) && aScale > 0.0f && aScale <= 16.0f; }

  int Add(float aScale, QImage aImage) {
    if (!ValidScale(aScale) || aImage.isNull() || aImage.width() > CMaxSide || aImage.height() > CMaxSide) return 0;
    const auto at = FRepresentations.begin() + (Lower(aScale) - FRepresentations.cbegin());
    if (at != FRepresentations.end() && at->first == aScale) {
      at->second = std::move(aImage);
    } else {
      FRepresentations.emplace(at, aScale, std::move(aImage));
    }
    return 1;
  }

  int IsEmpty() { return FRepresentations.empty() ? 1 : 0; }
  int IsSame(cef_image_t* aThat) {
    TAdopted that(aThat);
    return aThat == &FStruct ? 1 : 0;
  }
  int AddBitmap(float aScale, int aWidth, int aHeight, cef_color_type_t aColor, cef_alpha_type_t aAlpha,
                const void* aPixels, size_t aSize) {
    if (aPixels == nullptr || aWidth <= 0 || aHeight <= 0 || aWidth > CMaxSide || aHeight > CMaxSide) return 0;
    if (aSize < static_cast<size_t>(aWidth) * static_cast<size_t>(aHeight) * 4) return 0;
    const QImage view(static_cast<const uchar*>(aPixels), aWidth, aHeight, aWidth * 4, FormatOf(aColor, aAlpha));
    return Add(aScale, view.copy());
  }
  int AddEncoded(float aScale, const void* aData, size_t aSize, const char* aFormat) {
    if (aData == nullptr || aSize == 0 || aSize > CMaxEncodedSize) return 0;
    return Add(aScale, QImage::fromData(static_cast<const uchar*>(aData), static_cast<int>(aSize), aFormat));
  }
  int AddPng(float aScale, const void* aData, size_t aSize) { return AddEncoded(aScale, aData, aSize, "PNG"); }
  int AddJpeg(float aScale, const void* aData, size_t aSize) { return AddEncoded(aScale, aData, aSize, "JPEG"); }
  // The size in device-independent pixels, from the lowest scale held.
  size_t GetWidth() {
    if (FRepresentations.empty()) return 0;
    const auto& [scale, image] = FRepresentations.front();
    return static_cast<size_t>(std::lround(image.width() / scale));
  }
  size_t GetHeight() {
    if (FRepresentations.empty()) return 0;
    const auto& [scale, image] = FRepresentations.front();
    return static_cast<size_t>(std::lround(image.height() / scale));
  }
  int HasRepresentation(float aScale) { return Holds(aScale) ? 1 : 0; }
  int RemoveRepresentation(float aScale) {
    if (!Holds(aScale)) return 0;
    FRepresentations.erase(Lower(aScale));
    return 1;
  }
  int GetRepresentationInfo(float aScale, float* aActual, int* aWidth, int* aHeight) {
    const auto* found = Nearest(aScale);
    if (found == nullptr) return 0;
    if (aActual != nullptr) *aActual = found->first;
    if (aWidth != nullptr) *aWidth = found->second.width();
    if (aHeight != nullptr) *aHeight = found->second.height();
    return 1;
  }
  const QImage* Picked(float aScale, int* aWidth, int* aHeight) const {
    const auto* found = Nearest(aScale);
    if (found == nullptr) return nullptr;
    if (aWidth != nullptr) *aWidth = found->second.width();
    if (aHeight != nullptr) *aHeight = found->second.height();
    return &found->second;
  }
  cef_binary_value_t* GetAsBitmap(float aScale, cef_color_type_t aColor, cef_alpha_type_t aAlpha, int* aWidth,
                                  int* aHeight) {
    const QImage* image = Picked(aScale, aWidth, aHeight);
    if (image == nullptr) return nullptr;
    const QImage converted = image->convertToFormat(FormatOf(aColor, aAlpha));
    QByteArray bytes(static_cast<qsizetype>(converted.width()) * converted.height() * 4, Qt::Uninitialized);
    for (int y = 0; y < converted.height(); ++y) {
      std::memcpy(bytes.data() + static_cast<qsizetype>(y) * converted.width() * 4, converted.constScanLine(y),
                  static_cast<size_t>(converted.width()) * 4);
    }
    return BinaryOfBytes(bytes);
  }
  cef_binary_value_t* Encoded(const QImage& aImage, const char* aFormat, int aQuality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, aFormat);
    writer.setQuality(aQuality);
    if (!writer.write(aImage)) {
      qCWarning(lcRuntimeChromium) << "image not encoded as" << aFormat << writer.errorString();
      return nullptr;
    }
    return BinaryOfBytes(bytes);
  }
  cef_binary_value_t* GetAsPng(float aScale, int aWithTransparency, int* aWidth, int* aHeight) {
    const QImage* image = Picked(aScale, aWidth, aHeight);
    if (image == nullptr) return nullptr;
    return Encoded(aWithTransparency ? image->convertToFormat(QImage::Format_ARGB32)
                                     : image->convertToFormat(QImage::Format_RGB32),
                   "PNG", -1);
  }
  cef_binary_value_t* GetAsJpeg(float aScale, int aQuality, int* aWidth, int* aHeight) {
    const QImage* image = Picked(aScale, aWidth, aHeight);
    if (image == nullptr) return nullptr;
    return Encoded(image->convertToFormat(QImage::Format_RGB32), "JPEG", std::clamp(aQuality, 0, 100));
  }
};

}  // namespace
}  // namespace cef

CEF_EXPORT cef_image_t* cef_image_create(void) { return cef::TImageObject::Create(); }
