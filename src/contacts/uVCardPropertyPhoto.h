#pragma once
// A picture of the contact: always an address, mostly an inline data: address that
// holds the whole picture in the value text. The decoded picture (the bitmap the
// contact lists show and the contacts database stores as BMP bytes) travels beside the
// text, never in it. Nothing here fetches the picture behind an address.
#include <memory>

#include "contacts/uVCardPropertyURI.h"
#include "platform/gfx/ImageCodec.h"

class QIODevice;

// An inline picture is decoded only below these: a received card must not make the
// program decode a multi-megabyte picture or allocate a decompression bomb's pixels.
// The editor keeps the pictures it takes in far smaller still.
constexpr qsizetype kVCardMaxInlinePictureChars = 1024 * 1024;
constexpr int kVCardMaxInlinePictureSide = 4096;
// The translation slot shown when a picture is refused: "There was an error
// processing the image."
constexpr int kVCardPictureErrorSlot = 1303;

class TVCardPropertyPhoto : public TVCardPropertyURI {
 public:
  explicit TVCardPropertyPhoto(TVCardPropertyOwner* aOwner) : TVCardPropertyURI(aOwner, VCARD_PROP_PHOTO, true) {}
  ~TVCardPropertyPhoto() override;

  // nullptr when none is held.
  const gfx::TImageData* Bitmap() const { return FBitmap.get(); }
  // Holds a copy of a picture that is not empty; none otherwise.
  void SetBitmap(const gfx::TImageData* aBitmap);
  // A picture is held and has pixels.
  bool HasBitmap() const { return FBitmap != nullptr && !FBitmap->Empty(); }
  // The picture from the stream's position on (the BMP bytes the contacts database
  // keeps; any picture format reads). An empty stream leaves none; one that does not
  // decode leaves an empty picture, so HasBitmap is false.
  void LoadBitmapFromStream(QIODevice* aStream);
  // Decodes an inline data: address into the held picture. False, holding none, for a
  // text value, another kind of address, one longer than kVCardMaxInlinePictureChars
  // (refused before anything is decoded), a picture wider or higher than
  // kVCardMaxInlinePictureSide (refused before its pixels are), or bytes that are no
  // picture; the caller then shows the text of kVCardPictureErrorSlot.
  [[nodiscard]] bool LoadBitmapFromDataURI();

  // Only data: and cid: pictures: a page showing a card must not fetch an address
  // that a received card chose.
  bool HasHTML() const override;
  // "<img src='address'>", the address HTML-escaped (& < > " ').
  QString AsHTMLString() const override;
  void Initialize() override;
  bool CopyToProperty(TVCardProperty* aProperty) const override;

 protected:
  TVCardPropertyPhoto(TVCardPropertyOwner* aOwner, qint32 aCode) : TVCardPropertyURI(aOwner, aCode, true) {}

 private:
  std::unique_ptr<gfx::TImageData> FBitmap;
};
