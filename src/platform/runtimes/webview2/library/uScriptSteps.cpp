/*
 * Answers scripts from page content without running any: ContentOf builds a page's HTML from its
 * URL or title, and RunScript then matches a script's text against the scenario's answers and a
 * few fixed strings. Text results go back percent-encoded inside JSON.
 */
#include "platform/runtimes/webview2/library/uScriptSteps.h"

#include <QRegularExpression>
#include <QUrl>

namespace webview2::runtime {

namespace {

// What encodeURI leaves as it stands besides letters and digits.
constexpr char kUriKept[] = ";,/?:@&=+$-_.!~*'()#";

// The result is pure ASCII, as non-ASCII characters become UTF-8 escapes: "a b/ü" gives
// "a%20b/%C3%BC".
[[nodiscard]] QString EncodeUri(const QString& aText) {
  return QString::fromLatin1(QUrl::toPercentEncoding(aText, kUriKept));
}

[[nodiscard]] QString HtmlEscaped(const QString& aText) { return aText.toHtmlEscaped(); }

[[nodiscard]] QString BodyText(const QString& aHtml) {
  static const QRegularExpression body(
      QStringLiteral("<body[^>]*>(.*?)</body>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  // Without a body element the capture is empty, so the text is empty too.
  QString text = body.match(aHtml).captured(1);
  text.remove(tag);
  return text;
}

}  // namespace

TPageContent ContentOf(const QString& aUrl, const QString& aTitle) {
  static const QRegularExpression pageText(QStringLiteral("^data:text/html[^,]*;base64,(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
  TPageContent page{aUrl, aTitle, {}};
  // The HTML of a base64 data URL is decoded as UTF-8; any other URL gets the title document.
  if (const QRegularExpressionMatch match = pageText.match(aUrl); match.hasMatch()) {
    page.html = QString::fromUtf8(QByteArray::fromBase64(match.captured(1).toLatin1()));
  } else {
    // Escaped first, so markup in a title stays text in both places that %1 fills.
    const QString title = HtmlEscaped(aTitle);
    page.html = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1></body></html>").arg(title);
  }
  return page;
}

bool IsReloadPastTheCache(const QString& aScript) { return aScript.trimmed() == QLatin1String("location.reload(true);"); }

TScriptResult RunScript(const TBrowserAnswers& aAnswers, const QString& aScript, const TPageContent& aPage) {
  TScriptResult result;
  const QString script = aScript.trimmed();
  result.reload = IsReloadPastTheCache(script);
  // The scenario is asked first, with the untrimmed script, so its answer replaces a built-in one;
  // the reload flag set above stays either way.
  if (const auto canned = aAnswers.Script(aScript)) {
    result.error = canned->error;
    result.json = JsonText(canned->value);
  } else if (script == QLatin1String("encodeURI(document.documentElement.outerHTML);")) {
    result.json = JsonText(EncodeUri(aPage.html));
  } else if (script == QLatin1String("encodeURI(document.body.textContent);")) {
    result.json = JsonText(EncodeUri(BodyText(aPage.html)));
  }
  return result;
}

}  // namespace webview2::runtime
