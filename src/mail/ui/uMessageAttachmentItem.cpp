/*
 * Works out an attachment's name, extension and media type from a message part, filling gaps in
 * one from the others. The order in the constructor matters: the extension comes first, then the
 * name made from it, and last the media type.
 */
#include "mail/ui/uMessageAttachmentItem.h"

#include <QIODevice>

#include "foundation/uContentType.h"
#include "foundation/uFileExtensions.h"
#include "i18n/uTranslations.h"
#include "platform/mime/MimeMessage.h"

namespace {

constexpr int kFileSlot = 2;

QString BareMediaType(const QString& aContentType) { return aContentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower(); }

QString ExtensionOf(const QString& aName) {
  const qsizetype Slash = std::max(aName.lastIndexOf(QLatin1Char('/')), aName.lastIndexOf(QLatin1Char('\\')));
  const qsizetype Dot = aName.lastIndexOf(QLatin1Char('.'));
  // A dot counts only after at least one character of the name: "a/b.TXT" gives ".txt", while
  // ".profile" gives an empty string.
  return Dot > Slash + 1 ? aName.mid(Dot).toLower() : QString();
}

}  // namespace

TMessageAttachmentItem::TMessageAttachmentItem(const mime::TMimePart& aPart, int aPosition)
    : FContentID(aPart.ContentID), FData(aPart.Data) {
  FMediaType = BareMediaType(aPart.ContentType);
  FExtension = ExtensionOf(aPart.FileName);
  if (FExtension.isEmpty() && !FMediaType.isEmpty()) {
    TContentType Type;
    Type.SetAsString(FMediaType);
    FExtension = Type.DefaultExtension();
  }
  if (FExtension.isEmpty()) FExtension = QStringLiteral(".bin");
  FName = !aPart.FileName.isEmpty()
              ? aPart.FileName
              : GlobalTranslations().GetItem(kFileSlot) + QString::number(aPosition + 1) + FExtension;
  // Runs after the extension is settled, as it looks the type up from it.
  if (FMediaType.isEmpty() || FMediaType == QLatin1String("application/octet-stream"))
    FMediaType = GetMimeTypeFromExtension(FExtension, QString()).toLower();
}

bool TMessageAttachmentItem::SaveToStream(QIODevice& aStream) { return aStream.write(FData) == FData.size(); }
