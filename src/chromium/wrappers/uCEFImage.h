/*
 * Declares an abstract picture interface and the class that binds it to a cef_image_t of the
 * runtime. Callers hold a picture as TRefPtr<ICefImage>, taken from New for an empty one or from
 * UnWrap for a structure they already have. Bitmaps go in as raw pixels, PNG or JPEG under a scale
 * factor, and a scale factor also selects what is queried, removed or exported. Inside the class,
 * S() gives the base's untyped data its structure type.
 */
#pragma once
// The runtime's image: one picture held as bitmaps at several scale factors.
#include <cstddef>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"

class ICefImage : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsEmpty() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefImage>& aThat) = 0;
  // Raw pixels do not describe themselves, so size, colour layout, alpha kind and byte count must
  // agree with the buffer: at four bytes a pixel, 10 by 20 pixels take 800 bytes.
  [[nodiscard]] virtual bool AddBitmap(float aScaleFactor, int aPixelWidth, int aPixelHeight,
                                       cef_color_type_t aColorType, cef_alpha_type_t aAlphaType,
                                       const void* aPixelData, std::size_t aPixelDataSize) = 0;
  [[nodiscard]] virtual bool AddPng(float aScaleFactor, const void* aPngData, std::size_t aPngDataSize) = 0;
  [[nodiscard]] virtual bool AddJpeg(float aScaleFactor, const void* aJpegData, std::size_t aJpegDataSize) = 0;
  // In density-independent pixels.
  [[nodiscard]] virtual std::size_t GetWidth() = 0;
  [[nodiscard]] virtual std::size_t GetHeight() = 0;
  [[nodiscard]] virtual bool HasRepresentation(float aScaleFactor) = 0;
  [[nodiscard]] virtual bool RemoveRepresentation(float aScaleFactor) = 0;
  // The bitmap found may have another scale than the one asked for; aActualScaleFactor tells
  // which, and the pixel size belongs to that bitmap.
  [[nodiscard]] virtual bool GetRepresentationInfo(float aScaleFactor, float& aActualScaleFactor, int& aPixelWidth,
                                                   int& aPixelHeight) = 0;
  // Null when the runtime gives no value.
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetAsBitmap(float aScaleFactor, cef_color_type_t aColorType,
                                                             cef_alpha_type_t aAlphaType, int& aPixelWidth,
                                                             int& aPixelHeight) = 0;
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetAsPng(float aScaleFactor, bool aWithTransparency,
                                                          int& aPixelWidth, int& aPixelHeight) = 0;
  // JPEG has no alpha channel, hence a quality here where GetAsPng takes a transparency choice.
  [[nodiscard]] virtual TRefPtr<ICefBinaryValue> GetAsJpeg(float aScaleFactor, int aQuality, int& aPixelWidth,
                                                           int& aPixelHeight) = 0;

 protected:
  // Protected and not virtual: nobody can delete a picture through the interface, so its life ends
  // only by releasing references.
  ~ICefImage() = default;
};

// The interface is a virtual base, so its counting base and that of TCefBaseRefCountedRef are one
// and the object has a single count.
class TCefImageRef : public TCefBaseRefCountedRef, public virtual ICefImage {
 public:
  explicit TCefImageRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsEmpty() override;
  bool IsSame(const TRefPtr<ICefImage>& aThat) override;
  bool AddBitmap(float aScaleFactor, int aPixelWidth, int aPixelHeight, cef_color_type_t aColorType,
                 cef_alpha_type_t aAlphaType, const void* aPixelData, std::size_t aPixelDataSize) override;
  bool AddPng(float aScaleFactor, const void* aPngData, std::size_t aPngDataSize) override;
  bool AddJpeg(float aScaleFactor, const void* aJpegData, std::size_t aJpegDataSize) override;
  std::size_t GetWidth() override;
  std::size_t GetHeight() override;
  bool HasRepresentation(float aScaleFactor) override;
  bool RemoveRepresentation(float aScaleFactor) override;
  bool GetRepresentationInfo(float aScaleFactor, float& aActualScaleFactor, int& aPixelWidth,
                             int& aPixelHeight) override;
  TRefPtr<ICefBinaryValue> GetAsBitmap(float aScaleFactor, cef_color_type_t aColorType, cef_alpha_type_t aAlphaType,
                                       int& aPixelWidth, int& aPixelHeight) override;
  TRefPtr<ICefBinaryValue> GetAsPng(float aScaleFactor, bool aWithTransparency, int& aPixelWidth,
                                    int& aPixelHeight) override;
  TRefPtr<ICefBinaryValue> GetAsJpeg(float aScaleFactor, int aQuality, int& aPixelWidth, int& aPixelHeight) override;

  // aData must point to a cef_image_t: the untyped parameter lets the compiler check nothing, and
  // S() relies on it.
  [[nodiscard]] static TRefPtr<ICefImage> UnWrap(void* aData);
  // A new empty image; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefImage> New();

 private:
  [[nodiscard]] cef_image_t* S() const { return Data<cef_image_t>(); }
};
