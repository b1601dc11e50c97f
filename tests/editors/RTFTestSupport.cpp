/*
 * Turns RTF into the HTML and plain text that tests compare, and checks such HTML by scanning it
 * as a string. ConvertRTF takes one document through parsing and processing before it reads the
 * three results. TagNestingError and HTMLText need no document, so they accept a whole page as
 * well as a fragment.
 */
#include "RTFTestSupport.h"

#include <QRegularExpression>
#include <QStringList>

#include "editors/rtf/uRTFDocument.h"
#include "foundation/uEntitiesList.h"

TRTFConversion ConvertRTF(const QString& aRTF) {
  TRTFConversion result;
  TRTFDocument document;
  // A failed parse is only recorded; the outputs are still produced, so a test can look at both.
  result.Parsed = document.ParseString(aRTF);
  document.ProcessDoc();
  result.HTML = document.GetAsHTMLString();
  result.Headless = document.GetAsHeadlessHTMLString();
  result.Text = document.AsString();
  return result;
}

QString PageOpening(const QString& aFace, int aPixels) {
  return QStringLiteral("<html><body style='margin : 0px; padding : 0px; font-family : \"%1\"; font-size : %2px'>")
      .arg(aFace)
      .arg(aPixels);
}

QString TagNestingError(const QString& aHTML) {
  static const QStringList checked = {"ul", "li", "div", "font", "b", "i", "u", "s", "table", "tr", "td"};
  QStringList open;
  qsizetype pos = 0;
  while ((pos = aHTML.indexOf(u'<', pos)) >= 0) {
    // A tag ends at the first ">" outside a quoted attribute value.
    qsizetype end = pos + 1;
    // A null character means outside quotes; otherwise it holds the quote mark that must come
    // again to end the value.
    QChar quote;
    while (end < aHTML.size()) {
      const QChar c = aHTML.at(end);
      if (!quote.isNull()) {
        if (c == quote) quote = QChar();
      } else if (c == u'\'' || c == u'"') {
        quote = c;
      } else if (c == u'>') {
        break;
      }
      ++end;
    }
    if (end >= aHTML.size()) return QStringLiteral("unterminated tag at %1").arg(pos);
    const QString tag = aHTML.mid(pos + 1, end - pos - 1);
    const bool closing = tag.startsWith(u'/');
    // For "</DIV>" the slash is cut and "div" remains; for "<font size=2>" the part before the
    // first space counts.
    const QString name = (closing ? tag.mid(1) : tag).section(u' ', 0, 0).toLower();
    if (checked.contains(name)) {
      if (!closing) {
        open.append(name);
      } else if (open.isEmpty() || open.last() != name) {
        return QStringLiteral("</%1> at %2 while open: %3").arg(name).arg(pos).arg(open.join(u','));
      } else {
        open.removeLast();
      }
    }
    pos = end + 1;
  }
  return open.isEmpty() ? QString() : QStringLiteral("left open: ") + open.join(u',');
}

QString HTMLText(const QString& aHTML) {
  static const TEntitiesList entities;
  QString text = aHTML;
  // Line breaks and the ends of blocks (items, lists, aligned paragraphs) part words.
  text.replace(QRegularExpression(QStringLiteral("<br>|</li>|</ul>|</div>")), QStringLiteral("\n"));
  // Tags go before references are resolved, or the "<" made from "&lt;" would be taken for a tag.
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An "&" with no ";" after it is copied as it stands.
    const qsizetype end = text.at(i) == u'&' ? text.indexOf(u';', i) : -1;
    if (end < 0) {
      result += text.at(i);
      continue;
    }
    const QString name = text.mid(i + 1, end - i - 1);
    QChar c;
    if (name.startsWith(u"#x")) {
      // "&#x41;" leaves "41", read as hexadecimal: the letter A.
      result += QChar(static_cast<char16_t>(name.mid(2).toUInt(nullptr, 16)));
    } else if (entities.GetEntity(name, c)) {
      result += c;
    } else {
      result += text.mid(i, end - i + 1);
    }
    i = end;
  }
  return result;
}

QString NormalisedSpace(const QString& aText) { return aText.simplified(); }
