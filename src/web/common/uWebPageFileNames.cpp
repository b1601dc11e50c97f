/*
 * Completes file names with the extension a saved page, shortcut or picture needs.
 */
#include "web/common/uWebPageFileNames.h"

#include <QFileInfo>
#include <initializer_list>

#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"

namespace {
constexpr int kSlotDocument = 204;  // "Document"

bool HasExtension(const QString& aFileName, std::initializer_list<const char*> aExtensions) {
  // Only the part after the last dot counts: "page.HTML" is kept, while "v1.2" has the suffix "2"
  // and becomes "v1.2.htm".
  const QString Suffix = QFileInfo(aFileName).suffix().toLower();
  for (const char* Extension : aExtensions)
    if (Suffix == QLatin1StringView(Extension)) return true;
  return false;
}
}  // namespace

QString WebPageFileName(const QString& aFileName) {
  return HasExtension(aFileName, {"htm", "html"}) ? aFileName : aFileName + QStringLiteral(".htm");
}

QString ShortcutFileName(const QString& aFileName) {
  return HasExtension(aFileName, {"url"}) ? aFileName : aFileName + QStringLiteral(".url");
}

QString PagePictureFileName(const QString& aTitle) {
  // The fallback and ".png" go in before the cleaning, so SanitizeFileName sees the whole name.
  return SanitizeFileName((aTitle.isEmpty() ? Tr(kSlotDocument) : aTitle) + QStringLiteral(".png"));
}
