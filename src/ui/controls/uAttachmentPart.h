#pragma once
// What the attachment row asks of a message part of the mail client: its file
// name, its content id (pictures embedded in the message have one) and its
// decoded content. The mail client's attachment part implements it.
#include <QString>

class QIODevice;

class IAttachmentPart {
 public:
  virtual QString FileName() const = 0;
  virtual QString ContentID() const = 0;
  // Writes the decoded content to the stream; false when it could not.
  virtual bool SaveToStream(QIODevice& aStream) = 0;

 protected:
  ~IAttachmentPart() = default;
};
