#pragma once
// The body of a form submission in the form's encoding: multipart/form-data (RFC
// 7578, the stream's own), application/x-www-form-urlencoded or text/plain.
#include <QByteArray>
#include <QString>
#include <functional>

#include "foundation/uFormDataSet.h"

class TMultiPartFormDataStream {
 public:
  // A fresh random boundary; field texts are encoded in aCodePage (UTF-8 when the
  // page is 0xFFFF or cannot be used). Multipart until SetEncType says otherwise.
  explicit TMultiPartFormDataStream(int aCodePage = 0xFFFF);

  // The form's enctype (type and subtype, any case): "multipart/form-data" and
  // "text/plain" as named, anything else urlencoded, as a form with an unknown
  // enctype submits. Set before the first entry.
  void SetEncType(const QString& aEncType);

  void AddFormField(const QString& aName, const QString& aValue);
  // False when the file cannot be read; the body is then unchanged. Outside
  // multipart only the file's name is sent, as a plain field.
  [[nodiscard]] bool AddFile(const QString& aName, const QString& aFilePath);
  // A file field with no file chosen: an empty file part, as browsers send it
  // (outside multipart a field with an empty value).
  void AddEmptyFile(const QString& aName);

  const QByteArray& Boundary() const { return FBoundary; }
  // "multipart/form-data; boundary=...", "application/x-www-form-urlencoded" or
  // "text/plain".
  QString RequestContentType() const;
  // The whole body: multipart with its closing delimiter, urlencoded pairs joined
  // by "&", or text/plain lines of name=value each ended by CR LF.
  QByteArray Body() const;
  bool IsEmpty() const { return FCount == 0; }

 private:
  enum class TEncoding { Multipart, UrlEncoded, TextPlain };

  QByteArray Encode(const QString& aText) const;
  QByteArray QuotedName(const QString& aText) const;
  // name=value in the urlencoded or the text/plain form.
  void AddPair(const QString& aName, const QString& aValue);

  int FCodePage;
  TEncoding FEncoding = TEncoding::Multipart;
  QByteArray FBoundary;
  QByteArray FParts;
  int FCount = 0;
};

// Builds the body from the form's entries in order. A file field becomes a file
// part with the file's contents (outside multipart, the file's name) only when
// aIsUserPicked confirms the path and the file can be read: a page's script or
// markup must not choose which local file is sent. Any other file field is an
// empty file part (an empty value), never its path as text. Every other entry is
// a plain field. False for a form without entries.
[[nodiscard]] bool BuildMultipartFormData(const TFormDataSetList& aFormDataSetList,
                            const std::function<bool(const QString&)>& aIsUserPicked,
                            TMultiPartFormDataStream& aSource);
