#include "chromium/wrappers/uCEFEncoders.h"

#include <QMimeDatabase>

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

QString GetMimeType(const QString& aExtension) {
  const cef_string_t extension = TextToCefString(aExtension);
  return CefUserFreeStringToText(GCefExports.cef_get_mime_type(&extension));
}

void GetExtensionsForMimeType(const QString& aMimeType, QStringList& aExtensions) {
  if (!CefLibLoaded()) return;
  cef_string_list_t list = GCefExports.cef_string_list_alloc();
  const cef_string_t mimeType = TextToCefString(aMimeType);
  GCefExports.cef_get_extensions_for_mime_type(&mimeType, list);
  const size_t count = GCefExports.cef_string_list_size(list);
  for (size_t i = 0; i < count; ++i) {
    cef_string_t value{};
    if (GCefExports.cef_string_list_value(list, i, &value) != 0) aExtensions << CefStringToTextAndClear(&value);
  }
  GCefExports.cef_string_list_free(list);
}

QString Base64Encode(const QByteArray& aBytes) {
  if (!CefLibLoaded()) return {};
  return CefUserFreeStringToText(
      GCefExports.cef_base64encode(aBytes.constData(), static_cast<size_t>(aBytes.size())));
}

QString URIEncode(const QString& aText, bool aUsePlus) {
  if (!CefLibLoaded()) return {};
  const cef_string_t text = TextToCefString(aText);
  return CefUserFreeStringToText(GCefExports.cef_uriencode(&text, aUsePlus ? 1 : 0));
}

QString GetFileTypeDescription(const QString& aExtension) {
  if (aExtension.isEmpty()) return {};
  const QString extension = aExtension.startsWith(QLatin1Char('.')) ? aExtension : QLatin1Char('.') + aExtension;
  const QMimeType type = QMimeDatabase().mimeTypeForFile(QLatin1Char('x') + extension, QMimeDatabase::MatchExtension);
  return type.isDefault() ? QString() : type.comment();
}

QString BytesToDataURI(const QByteArray& aBytes, const QString& aMimeType, const QString& aCharset) {
  QString result = QStringLiteral("data:") + aMimeType;
  if (!aCharset.isEmpty()) result += QStringLiteral(";charset=") + aCharset;
  return result + QStringLiteral(";base64,") + URIEncode(Base64Encode(aBytes), false);
}

QString TextToDataURI(const QString& aText, const QString& aMimeType) {
  if (aText.isEmpty()) return {};
  return BytesToDataURI(aText.toUtf8(), aMimeType, QStringLiteral("utf-8"));
}
