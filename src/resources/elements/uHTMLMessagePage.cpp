/*
 * Builds a self-contained message page as one string, with its icon embedded as a data address.
 * The icon comes from a source registered at run time and shared between threads under one lock;
 * each page fetches it anew while it is built. A missing source, an unknown message type or a
 * failed load only drops the image tag.
 */
#include "resources/elements/uHTMLMessagePage.h"

#include <mutex>

#include "foundation/uDisplayMetrics.h"

namespace {

constexpr int kIconSize = 32;
constexpr TColor kWhite = 0xFFFFFF;

// A local static is built on first use, so registering works even while other globals are still
// being initialised.
std::mutex& SourceLock() {
  static std::mutex Lock;
  return Lock;
}

// Guarded by SourceLock.
std::shared_ptr<IMessagePageIconSource>& Source() {
  static std::shared_ptr<IMessagePageIconSource> Value;
  return Value;
}

QString StyledStartTag(const char* aElement, const char* aStyle) {
  return QLatin1Char('<') + QLatin1String(aElement) + QStringLiteral(" style=\"") + QLatin1String(aStyle) +
         QStringLiteral("\">");
}

}  // namespace

// The replaced source may be destroyed here with the lock held, so its destructor must not call
// these two functions.
void RegisterMessagePageIconSource(std::shared_ptr<IMessagePageIconSource> aSource) {
  const std::lock_guard Guard(SourceLock());
  Source() = std::move(aSource);
}

// Hands out a shared pointer of its own, so a caller can go on using the source after another
// thread has replaced it.
std::shared_ptr<IMessagePageIconSource> RegisteredMessagePageIconSource() {
  const std::lock_guard Guard(SourceLock());
  return Source();
}

int MessagePageIconNumber(qint32 aMsgType) {
  switch (aMsgType) {
    case MSG_TYPE_WARNING: return 32;
    case MSG_TYPE_INFORMATION: return 132;
    case MSG_TYPE_ERROR: return 172;
    default: return 0;
  }
}

QString THTMLMessagePage::GetHTML() const {
  QString Page = QStringLiteral(
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">");
  Page += QStringLiteral("<html><head><title>") + FTitle + QStringLiteral("</title></head>");
  Page += StyledStartTag("body", "margin:0px; padding:0px; font-size:1.2em; font-family:Tahoma");
  Page += StyledStartTag("div", "width:50%; margin:200px auto 0px auto");
  Page += GetIconTag();
  Page += StyledStartTag("div", "padding:0px 40px 0px 40px");
  if (!FTitle.isEmpty()) Page += QStringLiteral("<h1>") + FTitle + QStringLiteral("</h1>");
  Page += QStringLiteral("<p>") + FText + QStringLiteral("</p></div></div>");
  Page += QStringLiteral("</body></html>");
  return Page;
}

QString THTMLMessagePage::GetIconTag() const {
  if (MessagePageIconNumber(FMsgType) == 0) return {};
  const QString Address = GetIconDataURI();
  if (Address.isEmpty()) return {};
  return QStringLiteral("<img width=\"32\" height=\"32\" style=\"float:left; margin:8px 8px 8px 0px\" src=\"") +
         Address + QStringLiteral("\" />");
}

QString THTMLMessagePage::GetIconDataURI() const {
  const std::shared_ptr<IMessagePageIconSource> Icons = RegisteredMessagePageIconSource();
  if (!Icons) return {};
  // The panel colour is asked for only when the page follows the style and styles are enabled;
  // otherwise the icon is drawn over white.
  const TColor Background = FDefaultStyle && AreStylesEnabled() ? Icons->PanelBkgColor() : kWhite;
  gfx::TImageData Icon;
  if (!Icons->LoadIcon(MessagePageIconNumber(FMsgType), Background, kIconSize, kIconSize, Icon) || Icon.Empty())
    return {};
  const QByteArray Stream = gfx::EncodeBMP32(Icon);
  return Stream.isEmpty() ? QString() : StreamToDataURI(Stream);
}

// The two bytes "BM" give "Qk0=" in base64 and end up as "Qk0%3D".
QString THTMLMessagePage::StreamToDataURI(const QByteArray& aStream) {
  // Letters, digits and "-._~" stay; everything else becomes %XX in upper case.
  return QStringLiteral("data:image/bmp;base64,") + QString::fromLatin1(aStream.toBase64().toPercentEncoding());
}
