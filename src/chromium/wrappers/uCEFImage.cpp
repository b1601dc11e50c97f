#include "chromium/wrappers/uCEFImage.h"

#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

bool TCefImageRef::IsEmpty() { return S()->is_empty(S()) != 0; }

bool TCefImageRef::IsSame(const TRefPtr<ICefImage>& aThat) {
  return S()->is_same(S(), CefGetData<cef_image_t>(aThat)) != 0;
}

bool TCefImageRef::AddBitmap(float aScaleFactor, int aPixelWidth, int aPixelHeight, cef_color_type_t aColorType,
                             cef_alpha_type_t aAlphaType, const void* aPixelData, std::size_t aPixelDataSize) {
  return S()->add_bitmap(S(), aScaleFactor, aPixelWidth, aPixelHeight, aColorType, aAlphaType, aPixelData,
                         aPixelDataSize) != 0;
}

bool TCefImageRef::AddPng(float aScaleFactor, const void* aPngData, std::size_t aPngDataSize) {
  return S()->add_png(S(), aScaleFactor, aPngData, aPngDataSize) != 0;
}

bool TCefImageRef::AddJpeg(float aScaleFactor, const void* aJpegData, std::size_t aJpegDataSize) {
  return S()->add_jpeg(S(), aScaleFactor, aJpegData, aJpegDataSize) != 0;
}

std::size_t TCefImageRef::GetWidth() { return S()->get_width(S()); }

std::size_t TCefImageRef::GetHeight() { return S()->get_height(S()); }

bool TCefImageRef::HasRepresentation(float aScaleFactor) { return S()->has_representation(S(), aScaleFactor) != 0; }

bool TCefImageRef::RemoveRepresentation(float aScaleFactor) {
  return S()->remove_representation(S(), aScaleFactor) != 0;
}

bool TCefImageRef::GetRepresentationInfo(float aScaleFactor, float& aActualScaleFactor, int& aPixelWidth,
                                         int& aPixelHeight) {
  return S()->get_representation_info(S(), aScaleFactor, &aActualScaleFactor, &aPixelWidth, &aPixelHeight) != 0;
}

TRefPtr<ICefBinaryValue> TCefImageRef::GetAsBitmap(float aScaleFactor, cef_color_type_t aColorType,
                                                   cef_alpha_type_t aAlphaType, int& aPixelWidth, int& aPixelHeight) {
  return TCefBinaryValueRef::UnWrap(
      S()->get_as_bitmap(S(), aScaleFactor, aColorType, aAlphaType, &aPixelWidth, &aPixelHeight));
}

TRefPtr<ICefBinaryValue> TCefImageRef::GetAsPng(float aScaleFactor, bool aWithTransparency, int& aPixelWidth,
                                                int& aPixelHeight) {
  return TCefBinaryValueRef::UnWrap(
      S()->get_as_png(S(), aScaleFactor, aWithTransparency ? 1 : 0, &aPixelWidth, &aPixelHeight));
}

TRefPtr<ICefBinaryValue> TCefImageRef::GetAsJpeg(float aScaleFactor, int aQuality, int& aPixelWidth,
                                                 int& aPixelHeight) {
  return TCefBinaryValueRef::UnWrap(S()->get_as_jpeg(S(), aScaleFactor, aQuality, &aPixelWidth, &aPixelHeight));
}

TRefPtr<ICefImage> TCefImageRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefImageRef, ICefImage>(aData);
}

TRefPtr<ICefImage> TCefImageRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_image_create());
}
