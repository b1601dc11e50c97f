// Reads any bytes as a suggestion service's answer, as UTF-8 text the way a
// decoded answer arrives, and checks what a successful read promises: at least
// one suggestion appended, none of them empty.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "resources/elements/uAQResourceElement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QStringList read{QStringLiteral("kept")};
  const bool ok = ReadSuggestionsXML(text, read);
  if (read.isEmpty() || read.first() != QStringLiteral("kept")) std::abort();
  if (ok != (read.size() > 1)) std::abort();
  for (qsizetype i = 1; i < read.size(); ++i)
    if (read.at(i).isEmpty()) std::abort();
  return 0;
}
