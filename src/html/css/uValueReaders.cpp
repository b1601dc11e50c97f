/*
 * Turns image and INPUT type text into small result codes by matching fixed words, ASCII case
 * ignored.
 */
#include "html/css/uValueReaders.h"

#include <QStringView>

#include "foundation/uAsciiCase.h"
#include "foundation/uTextHelpers.h"
#include "html/dom/uHtmlText.h"

void ParseNoneOrURL(QString& aValue, QString& aURL, quint8& aResult) {
  aResult = 0;
  aValue = TrimText(aValue);
  aURL.clear();
  if (SameTextAscii(aValue, u"none")) {
    aResult = 1;
    return;
  }
  if (!SameTextAscii(QStringView(aValue).left(4), u"url(")) return;
  aValue.remove(0, 4);
  // The parenthesis has to go before the quotes, which are outermost only then: url("a.png") ends
  // as a.png.
  if (aValue.endsWith(u')')) aValue.chop(1);
  const QString address = RemoveQuotes(TrimText(aValue));
  // An empty address, as in "url()", keeps aResult 0, though aValue has already lost its "url(".
  if (address.isEmpty()) return;
  aURL = address;
  aResult = 2;
}

qint32 ParseInputType(const QString& aText) {
  static constexpr QStringView kTypes[] = {u"text",  u"password", u"checkbox", u"radio", u"submit",
                                           u"reset", u"file",     u"hidden",   u"image", u"button"};
  const QString text = AsciiLowerCase(aText);
  for (qint32 i = 0; i < static_cast<qint32>(std::size(kTypes)); ++i) {
    if (text == kTypes[i]) return i + 1;
  }
  return 0;
}
