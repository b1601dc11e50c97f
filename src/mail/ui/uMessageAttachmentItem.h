#pragma once
// One attachment of the shown message as the attachment row and the attachment
// pages take it: the name it is listed and saved under (the part's own file
// name, or "File<n>" with the extension of its media type), its extension, its
// media type and its bytes. The viewer keeps the items as long as their rows.
#include <QByteArray>
#include <QString>

#include "ui/controls/uAttachmentPart.h"

namespace mime {
struct TMimePart;
}

class TMessageAttachmentItem final : public IAttachmentPart {
 public:
  // aPosition counts the message's parts from 0.
  TMessageAttachmentItem(const mime::TMimePart& aPart, int aPosition);

  QString FileName() const override { return FName; }
  QString ContentID() const override { return FContentID; }
  bool SaveToStream(QIODevice& aStream) override;

  const QString& Extension() const { return FExtension; }
  // Without parameters, lower case; from the extension when the part had none
  // or only application/octet-stream.
  const QString& MediaType() const { return FMediaType; }
  const QByteArray& Data() const { return FData; }

 private:
  QString FName;
  QString FExtension;
  QString FMediaType;
  QString FContentID;
  QByteArray FData;
};
