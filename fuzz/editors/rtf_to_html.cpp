// Reads, processes and converts any bytes as RTF, both as a page and as the signature
// div, and checks that every element the writer opens is closed in order.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "editors/rtf/uRTFDocument.h"

namespace {
void CheckNesting(const QString& aHTML) {
  std::vector<QString> open;
  qsizetype pos = 0;
  while ((pos = aHTML.indexOf(u'<', pos)) >= 0) {
    qsizetype end = pos + 1;
    QChar quote;
    for (; end < aHTML.size(); ++end) {
      const QChar c = aHTML.at(end);
      if (!quote.isNull()) {
        if (c == quote) quote = QChar();
      } else if (c == u'\'' || c == u'"') {
        quote = c;
      } else if (c == u'>') {
        break;
      }
    }
    if (end >= aHTML.size()) std::abort();
    const QString tag = aHTML.mid(pos + 1, end - pos - 1).section(u' ', 0, 0);
    static const QStringList checked = {"ul", "li", "div", "font", "b", "i", "u", "s"};
    if (tag.startsWith(u'/')) {
      if (checked.contains(tag.mid(1))) {
        if (open.empty() || open.back() != tag.mid(1)) std::abort();
        open.pop_back();
      }
    } else if (checked.contains(tag)) {
      open.push_back(tag);
    }
    pos = end + 1;
  }
  if (!open.empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TRTFDocument document;
  (void)document.ParseString(QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  document.ProcessDoc();
  CheckNesting(document.GetAsHTMLString());
  CheckNesting(document.GetAsHeadlessHTMLString());
  (void)document.AsString();
  (void)document.AsRTFString();
  return 0;
}
