/*
 * Turns the accept filters of a file-dialog request into one line of descriptions and patterns
 * separated by bars. GetDialogFilter sends each filter through ConvertAcceptFilter, which picks a
 * conversion by the filter's form: described, extension or media type. A description comes from
 * the system's name for the file type where there is one, else from the default texts by media
 * type. The other methods keep the request's state or translate its mode.
 */
#include "chromium/component/uCEFFileDialogInfo.h"

#include "chromium/wrappers/uCEFEncoders.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

namespace {

const QString CSeparator = QStringLiteral("|");
// Begins with the bar, so it can follow a description directly.
const QString CAllFilesPattern = QStringLiteral("|*.*");

// The runtime's media type of a file extension; empty while it is not loaded.
QString RuntimeMimeTypeOfExtension(const QString& aExtension) {
  return CefLibLoaded() ? GetMimeType(aExtension) : QString();
}

}  // namespace

TCEFFileDialogInfo::~TCEFFileDialogInfo() { Clear(); }

void TCEFFileDialogInfo::Clear() {
  FMode = 0;
  FTitle.clear();
  FDefaultFilePath.clear();
  FCallback.reset();
  FAcceptFilters.clear();
}

void TCEFFileDialogInfo::SetAcceptFilters(const QStringList* aFilters) {
  if (aFilters != nullptr) FAcceptFilters = *aFilters;
}

TCEFDialogType TCEFFileDialogInfo::DialogType() const {
  switch (FMode) {
    case 1:
      return TCEFDialogType::dtOpenMultiple;
    case 2:
      return TCEFDialogType::dtOpenFolder;
    case 3:
      return TCEFDialogType::dtSave;
    // Mode 0, which Clear leaves behind, lands here together with unknown values.
    default:
      return TCEFDialogType::dtOpen;
  }
}

QString TCEFFileDialogInfo::GetDialogFilter() const {
  QStringList entries;
  for (const QString& filter : FAcceptFilters) entries << ConvertAcceptFilter(filter);
  QString result = entries.join(CSeparator);
  // The bar is added only after earlier entries: no filters give "All files|*.*", while
  // "Images|.png" gives "Images|*.png|All files|*.*".
  if (!result.isEmpty()) result += CSeparator;
  return result + DefaultAllFileDesc + CAllFilesPattern;
}

QString TCEFFileDialogInfo::ConvertAcceptFilter(const QString& aFilter) const {
  if (aFilter.isEmpty()) return {};
  // Tested before the leading dot, so a filter with a bar counts as described even when its
  // description starts with a dot.
  if (aFilter.contains(CSeparator)) return ConvertDescribedFilter(aFilter);
  if (aFilter.startsWith(QLatin1Char('.'))) return ConvertExtension(aFilter);
  return ConvertMimeType(aFilter);
}

// "Images|.png;.jpg": each dotted item becomes a pattern; without any the filter
// stays as it came.
QString TCEFFileDialogInfo::ConvertDescribedFilter(const QString& aFilter) const {
  const qsizetype bar = aFilter.indexOf(CSeparator);
  QStringList patterns;
  // The size test skips a lone ".", which would otherwise become the pattern "*.".
  for (const QString& item : aFilter.mid(bar + 1).split(QLatin1Char(';')))
    if (item.size() > 1 && item.startsWith(QLatin1Char('.'))) patterns << QLatin1Char('*') + item;
  if (patterns.isEmpty()) return aFilter;
  return aFilter.left(bar) + CSeparator + patterns.join(QLatin1Char(';'));
}

QString TCEFFileDialogInfo::ConvertExtension(const QString& aExtension) const {
  QString description = GetFileTypeDescription(aExtension);
  // While the runtime is not loaded the media type is empty, which selects the unknown-files text:
  // ".abc" then gives "Unknown files (*.abc)|*.abc".
  if (description.isEmpty()) description = GetDefaultFilterDescription(RuntimeMimeTypeOfExtension(aExtension));
  return description + QStringLiteral(" (*") + aExtension + QStringLiteral(")|*") + aExtension;
}

QString TCEFFileDialogInfo::ConvertMimeType(const QString& aMimeType) const {
  QStringList extensions;
  GetExtensionsForMimeType(aMimeType, extensions);
  // A media type without known extensions still gets an entry, one that shows every file:
  // "image/abc" gives "Image files|*.*".
  if (extensions.isEmpty()) return GetDefaultFilterDescription(aMimeType) + CAllFilesPattern;
  QStringList patterns;
  QString description;
  for (const QString& extension : extensions) {
    const bool dotted = extension.startsWith(QLatin1Char('.'));
    patterns << (dotted ? QLatin1Char('*') + extension : QStringLiteral("*.") + extension);
    // The first extension with a system description names the whole group; later ones add only
    // their patterns.
    if (description.isEmpty()) description = GetFileTypeDescription(extension);
  }
  // Without a system name the media type itself says what kind of files they are.
  if (description.isEmpty()) description = GetDefaultFilterDescription(aMimeType);
  const QString list = patterns.join(QLatin1Char(';'));
  return description + QStringLiteral(" (") + list + QStringLiteral(")|") + list;
}

QString TCEFFileDialogInfo::GetDefaultFilterDescription(const QString& aMimeType) const {
  if (aMimeType.startsWith(QStringLiteral("audio"))) return DefaultAudioFileDesc;
  if (aMimeType.startsWith(QStringLiteral("video"))) return DefaultVideoFileDesc;
  if (aMimeType.startsWith(QStringLiteral("text"))) return DefaultTextFileDesc;
  if (aMimeType.startsWith(QStringLiteral("image"))) return DefaultImageFileDesc;
  return DefaultUnknownFileDesc;
}
