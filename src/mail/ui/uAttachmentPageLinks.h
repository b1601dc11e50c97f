#pragma once
// What the message viewer hands the panels of its attachment pages: the bytes
// of one part (with its media type for a picture) and the name it came under.
// The picture and text viewers implement these; the contact card's viewer
// comes with the address book.
//
// Main thread only.
#include <QByteArray>
#include <QString>

class IImageAttachmentPanel {
 public:
  virtual ~IImageAttachmentPanel() = default;
  // True when the picture will appear once decoded.
  [[nodiscard]] virtual bool LoadFromStream(const QByteArray& aStream, const QString& aContentType) = 0;
};

class ITextAttachmentPanel {
 public:
  virtual ~ITextAttachmentPanel() = default;
  // The name proposed when saving and the print title.
  virtual void SetFileName(const QString& aFileName) = 0;
  // The message the attachment came from, marked on the saved file.
  virtual void SetOriginURL(const QString& aOriginURL) = 0;
  [[nodiscard]] virtual bool LoadFromStream(const QByteArray& aStream) = 0;
};

class IContactAttachmentPanel {
 public:
  virtual ~IContactAttachmentPanel() = default;
  // A vCard file's bytes.
  [[nodiscard]] virtual bool LoadFromStream(const QByteArray& aStream) = 0;
};
