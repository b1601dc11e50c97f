#pragma once
// A media type as the program keeps it for every resource, part and document: the
// top-level type and the subtype, each as a table id and as text. Ids come from the
// media-type tables (9998 none, 9999 unknown) and are what the classification
// questions test. The value carries no parameters: a caller splits them off first.
// The global media-type tables must exist before a setter runs. No lock: an owner
// that shares a value guards it.
#include <QString>

#include "foundation/uMimeTypeList.h"

class TContentType {
 public:
  TContentType() = default;
  TContentType(const TContentType&) = delete;
  TContentType& operator=(const TContentType&) = delete;
  virtual ~TContentType() = default;

  // No media type: empty texts, both ids 9998.
  void Initialize();

  const QString& MimeSubTypeStr() const { return FMimeSubTypeStr; }
  const QString& MimeTypeStr() const { return FMimeTypeStr; }
  qint32 MimeSubType() const { return FMimeSubType; }
  qint32 MimeType() const { return FMimeType; }
  // Lower-cases the text (A to Z only) and looks it up; the subtype is left alone.
  void SetMimeTypeStr(const QString& Value);
  // Lower-cases the text and looks it up under the current type.
  void SetMimeSubTypeStr(const QString& Value);
  // A new type id takes its name and looks the subtype text up again under it.
  void SetMimeType(qint32 Value);
  // A new subtype id takes its name under the current type; 9999 keeps the text.
  void SetMimeSubType(qint32 Value);

  // "type/subtype"; empty without a type, the type alone without a subtype.
  QString AsString() const;
  // Splits at the first "/" into type and subtype, nothing trimmed.
  void SetAsString(const QString& Value);

  // Stores both ids unchanged and takes the texts as given, filling an empty one from
  // the tables; nothing is lower-cased or checked against the tables. For rebuilding
  // stored values, which are trusted.
  void SetAllInfo(const QString& aMimeTypeStr, const QString& aMimeSubTypeStr, qint32 aMimeType,
                  qint32 aMimeSubType);
  // Copies the four fields; false for a missing source.
  virtual bool CopyFromContentType(const TContentType* aSrcContenType);

  // The file extension of the media type with its dot (".jpg"); empty when none.
  QString DefaultExtension() const;

  bool NoneMIMEType() const;
  bool ApplicationMIMEType() const;
  bool AudioMIMEType() const;
  bool ExampleMIMEType() const;
  bool MessageMIMEType() const;
  bool ModelMIMEType() const;
  bool MultipartMIMEType() const;
  bool TextMIMEType() const;
  bool VideoMIMEType() const;
  bool JPEGMIMEType() const;
  bool PNGMIMEType() const;
  bool GIFMIMEType() const;
  bool WEBPMIMEType() const;
  bool BMPMIMEType() const;
  bool ICOMIMEType() const;
  // The image formats the program decodes, not every image type.
  bool ImageMIMEType() const;
  bool vCardMIMEType() const;
  bool RFC822MIMEType() const;
  bool DeliveryStatusMIMEType() const;
  bool OctetStreamMIMEType() const;
  bool RSSFeedMIMEType() const;
  bool RDFFeedMIMEType() const;
  bool AtomFeedMIMEType() const;
  bool FeedMIMEType() const;
  bool JSONMIMEType() const;
  bool PDFMIMEType() const;
  bool URLMIMEType() const;
  bool HTMLMIMEType() const;
  // Also true without a media type, which is how an unlabelled document is taken.
  bool XHTMLMIMEType() const;
  bool XMLMIMEType() const;
  bool StyleMIMEType() const;
  bool PlainTextMIMEType() const;
  bool JavascriptMIMEType() const;
  bool RichTextFormatMIMEType() const;
  bool M3UPlaylistMIMEType() const;
  bool PLSPlaylistMIMEType() const;
  bool XSPFPlaylistMIMEType() const;
  bool WPLPlaylistMIMEType() const;
  bool PlaylistMIMEType() const;

 private:
  bool Is(qint32 aMimeType, qint32 aMimeSubType) const { return FMimeType == aMimeType && FMimeSubType == aMimeSubType; }
  // Type 0 with an unknown subtype of exactly that text.
  bool IsUnknownApplication(const char* aSubTypeStr) const;

  QString FMimeSubTypeStr;
  QString FMimeTypeStr;
  qint32 FMimeSubType = kMimeIdNone;
  qint32 FMimeType = kMimeIdNone;
};

// What the user chose to do with a media type.
constexpr qint32 kContentTypeActionDefault = 0;  // the viewer that asked handles it
constexpr qint32 kContentTypeActionSave = 1;
constexpr qint32 kContentTypeActionOpen = 2;  // downloaded, then opened
constexpr qint32 kContentTypeActionMediaPlayer = 3;

// A media type with the action the user chose for it; an entry of the content-type
// action list.
class TContentTypeAction : public TContentType {
 public:
  qint32 Action() const { return FAction; }
  void SetAction(qint32 aValue) { FAction = aValue; }
  // The action's display text in the current language; any unknown action reads as
  // the default one.
  QString ActionStr() const;
  // Copies the type, then the action when the source is an action too; false (with
  // the type copied) from a plain content type.
  bool CopyFromContentType(const TContentType* aSrcContenType) override;

 private:
  qint32 FAction = kContentTypeActionDefault;
};
