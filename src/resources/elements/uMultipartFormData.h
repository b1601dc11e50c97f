#pragma once
// The multipart/form-data body (RFC 7578) of a form submission.
#include <QByteArray>
#include <QString>
#include <functional>

#include "foundation/uFormDataSet.h"

class TMultiPartFormDataStream {
 public:
  // A fresh random boundary; field texts are encoded in aCodePage (UTF-8 when the
  // page is 0xFFFF or cannot be used).
  explicit TMultiPartFormDataStream(int aCodePage = 0xFFFF);

  void AddFormField(const QString& aName, const QString& aValue);
  // False when the file cannot be read; the body is then unchanged.
  [[nodiscard]] bool AddFile(const QString& aName, const QString& aFilePath);
  // A file field with no file chosen: an empty file part, as browsers send it.
  void AddEmptyFile(const QString& aName);

  const QByteArray& Boundary() const { return FBoundary; }
  // "multipart/form-data; boundary=..."
  QString RequestContentType() const;
  // The whole body with its closing delimiter.
  QByteArray Body() const;
  bool IsEmpty() const { return FParts.isEmpty(); }

 private:
  QByteArray Encode(const QString& aText) const;
  QByteArray QuotedName(const QString& aText) const;

  int FCodePage;
  QByteArray FBoundary;
  QByteArray FParts;
};

// Builds the body from the form's entries in order. A file field becomes a file
// part with the file's contents only when aIsUserPicked confirms the path and the
// file can be read: a page's script or markup must not choose which local file is
// sent. Any other file field is an empty file part, never its path as text. Every
// other entry is a plain field. False for a form without entries.
[[nodiscard]] bool BuildMultipartFormData(const TFormDataSetList& aFormDataSetList,
                            const std::function<bool(const QString&)>& aIsUserPicked,
                            TMultiPartFormDataStream& aSource);
