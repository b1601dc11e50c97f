// Outside text goes through the HTML escapers into every page the program writes, and
// through the escape()-style percent escapes of data: addresses: the output must never
// let markup through and must give the text back.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/uEncodings.h"
#include "foundation/uEntitiesList.h"

namespace {
const TEntitiesList& Entities() {
  static const TEntitiesList list;
  return list;
}

// Reads the references back: "&name;" through the table, "&#xH...;" as a code point.
// False when the text holds a markup character or an "&" that starts no reference.
bool Unescape(const QString& aEscaped, QString& aText) {
  aText.clear();
  for (qsizetype i = 0; i < aEscaped.size(); ++i) {
    const QChar c = aEscaped[i];
    if (c == u'<' || c == u'>') return false;
    if (c != u'&') {
      aText += c;
      continue;
    }
    const qsizetype end = aEscaped.indexOf(u';', i);
    if (end < 0) return false;
    const QString body = aEscaped.mid(i + 1, end - i - 1);
    if (body.startsWith(QLatin1String("#x"))) {
      bool ok = false;
      const uint value = body.mid(2).toUInt(&ok, 16);
      if (!ok || value > 0x10FFFF) return false;
      if (value > 0xFFFF) {
        aText += QChar(QChar::highSurrogate(value));
        aText += QChar(QChar::lowSurrogate(value));
      } else {
        aText += QChar(static_cast<char16_t>(value));
      }
    } else {
      QChar named;
      if (!Entities().GetEntity(body, named)) return false;
      aText += named;
    }
    i = end;
  }
  return true;
}
// A lone surrogate names no character: the escapers write U+FFFD for it.
QString WithLoneSurrogatesReplaced(const QString& aText) {
  QString result = aText;
  for (qsizetype i = 0; i < result.size(); ++i) {
    if (result[i].isHighSurrogate() && i + 1 < result.size() && result[i + 1].isLowSurrogate()) {
      ++i;
    } else if (result[i].isSurrogate()) {
      result[i] = QChar(QChar::ReplacementCharacter);
    }
  }
  return result;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QString units(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
  for (const QString& text : {QString::fromUtf8(bytes), units}) {
    const QString escaped = Entities().EscapeString(text, false, false);
    QString back;
    if (!Unescape(escaped, back) || back != WithLoneSurrogatesReplaced(text)) std::abort();
    if (escaped.contains(u'"') || escaped.contains(u'\'')) std::abort();
    (void)Entities().EscapeString(text, true, true);
    // Markup passes EscapeText on purpose; what it writes is plain ASCII all the same.
    for (const QChar c : Entities().EscapeText(text)) {
      const char16_t unit = c.unicode();
      if ((unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r') || unit > 0x7E) std::abort();
    }

    // The escape() form comes back whole, except the zero code units it cannot carry.
    QString withoutZeros = text;
    withoutZeros.remove(QChar(u'\0'));
    if (PercentUnescape(PercentEscape(text)) != withoutZeros) std::abort();
    (void)PercentUnescape(text);
  }
  return 0;
}
