/*
 * Translates both ways between media types and file extensions. One direction turns a numeric
 * top-level type into a pair of constant tables and scans them, by subtype id first and by subtype
 * text only for an unknown subtype. The other asks the registry and falls back to a hash that is
 * made from the built-in table on first use and shared by later calls.
 */
#include "foundation/uFileExtensions.h"

#include <QHash>
#include <algorithm>
#include <span>

#include "foundation/uAsciiCase.h"
#include "foundation/uFileExtensionsTable.h"
#include "foundation/uMimeTypeList.h"
#include "platform/win/Registry.h"

namespace {
const QString kContentTypeValue = QStringLiteral("Content Type");

struct TExtensionsOfType {
  std::span<const TExtensionById> byId;
  std::span<const TExtensionByText> byText;
};

// A top-level type without a case gets two empty spans, so both searches end without a hit and the
// extension comes out empty.
TExtensionsOfType ExtensionsOfType(qint32 aMimeType) {
  switch (aMimeType) {
    case 0:
      return {kExtensionsByApplicationId, kExtensionsByApplicationText};
    case 1:
      return {kExtensionsByAudioId, kExtensionsByAudioText};
    case 3:
      return {kExtensionsByImageId, kExtensionsByImageText};
    case 4:
      return {kExtensionsByMessageId, {}};
    case 7:
      return {kExtensionsByTextId, kExtensionsByTextText};
    case 8:
      return {kExtensionsByVideoId, kExtensionsByVideoText};
    default:
      return {};
  }
}
// The table's media type of each extension under the extension with its ASCII
// letters in lower case, made once: the first row of an extension that the table
// has twice counts, as a search from the top finds it.
const QHash<QString, QString>& MediaTypesByExtension() {
  static const QHash<QString, QString> Types = [] {
    QHash<QString, QString> Made;
    Made.reserve(kMediaTypesOfExtensionsCount);
    for (const TMediaTypeOfExtension& row : kMediaTypesOfExtensions) {
      const QString Extension = AsciiLowerCase(QString::fromLatin1(row.extension));
      // insert would replace an earlier value, so the check is what keeps the first row.
      if (!Made.contains(Extension)) Made.insert(Extension, QString::fromLatin1(row.mediaType));
    }
    return Made;
  }();
  return Types;
}

bool HasAsciiUpperCase(QStringView aText) {
  return std::any_of(aText.begin(), aText.end(), [](QChar aChar) { return aChar >= u'A' && aChar <= u'Z'; });
}
}  // namespace

QString MediaTypeExtension(qint32 aMimeType, qint32 aMimeSubType, const QString& aMimeSubTypeStr) {
  const TExtensionsOfType extensions = ExtensionsOfType(aMimeType);
  for (const TExtensionById& row : extensions.byId) {
    if (row.subtype == aMimeSubType) return QString::fromLatin1(row.extension);
  }
  // A known subtype without a row ends here; its text is not tried, even if a text row would
  // match.
  if (aMimeSubType != kMimeIdUnknown) return {};
  for (const TExtensionByText& row : extensions.byText) {
    if (SameTextAscii(aMimeSubTypeStr, QString::fromLatin1(row.subtype))) {
      return QString::fromLatin1(row.extension);
    }
  }
  return {};
}

QString GetMimeTypeFromExtension(const QString& aExtension, const QString& aDefault) {
  {
    win::TRegistryKey key;
    if (key.OpenKeyReadOnly(win::HKEY_CLASSES_ROOT, aExtension) && key.ValueExists(kContentTypeValue)) {
      QString registered;
      if (!key.ReadString(kContentTypeValue, registered)) return aDefault;
      // An empty value counts as no answer and goes on to the table.
      if (!registered.isEmpty()) return registered;
    }
  }
  const QHash<QString, QString>& Types = MediaTypesByExtension();
  // Folding is skipped when there is nothing to fold; ".PDF" becomes ".pdf" and finds
  // application/pdf.
  const auto Found = Types.constFind(HasAsciiUpperCase(aExtension) ? AsciiLowerCase(aExtension) : aExtension);
  return Found != Types.cend() ? *Found : aDefault;
}
