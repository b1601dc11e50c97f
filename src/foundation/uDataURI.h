#pragma once
// A "data:" address (RFC 2397): parsed as any address, then its media type, base64
// flag and payload are taken out. It can also be made from bytes and a media type.
// Like TURI a plain value object without a lock.
#include <QString>
#include <memory>

#include "foundation/uContentType.h"
#include "foundation/uURI.h"

class QIODevice;

// What a data: address needs of a fetched image; the engine's image resource element
// implements it.
class IImageResourceElement {
 public:
  virtual ~IImageResourceElement() = default;
  // Copies the whole raw data into the stream from its start and leaves it at 0;
  // false without data.
  [[nodiscard]] virtual bool SaveToStream(QIODevice* aStream) = 0;
  // The extension that fits the image's content, with its dot.
  virtual QString DefaultExtension() const = 0;
};

class TDataURI : public TURI {
 public:
  TDataURI();

  // The media type as the address gives it, without its parameters, so that every
  // question asked of it sees the bare type and subtype; owned by this object.
  const TContentType& ContentType() const { return *FContentType; }
  // The media type with its parameters ("text/html;charset=utf-8").
  QString MediaType() const;
  // The value of the charset parameter; empty without one.
  QString Charset() const;
  // The payload as a byte string: one code unit per byte.
  const QString& Data() const { return FData; }
  bool Base64Enc() const { return FBase64Enc; }

  // Parses the address, then takes out media type, flag and payload: everything after
  // the first "," up to a "#", a "?" included. "%" and two hexadecimal digits is one
  // byte (zero included); any other "%" stays. A base64 payload that does not decode
  // leaves Data empty with Base64Enc set.
  void SetURI(const QString& aValue) override;
  // The bytes of the whole stream as a base64 "data:" address of that media type;
  // false for an empty stream.
  [[nodiscard]] bool LoadFromStream(QIODevice* aStream, const QString& aContentType);
  // The raw data of a fetched image, typed by its extension.
  [[nodiscard]] bool LoadImageRsc(IImageResourceElement* aResource);

 private:
  // The type and subtype to FContentType, the parameters to FParameters.
  void SetMediaType(const QString& aMediaType);

  std::unique_ptr<TContentType> FContentType;
  QString FParameters;  // ";name=value..." as written, or empty
  QString FData;
  bool FBase64Enc = false;
};
