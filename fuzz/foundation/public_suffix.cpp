// A public-suffix list file of any content (the downloaded list is outside data), read
// and then asked about names built from what it held: never a crash, overrun or hang.
#include <unistd.h>

#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "foundation/uPublicSuffixList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static const QString path = QStringLiteral("/tmp/quill-fuzz-psl-%1.dat").arg(::getpid());
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(aData), static_cast<qint64>(aSize));
  }
  TPublicSuffixList list;
  list.LoadRules(path);
  if (list.Rules() == nullptr) return 0;
  for (int i = 0; i < list.Rules()->Count() && i < 64; ++i) {
    const QString& name = (*list.Rules())[i]->domain;
    (void)list.CheckDomain(name);
    (void)list.CheckDomain(QStringLiteral("a.") + name);
    (void)list.CheckDomain(name.toUpper());
    (void)list.CheckDomain(QStringLiteral(".") + name);
  }
  (void)list.CheckDomain(QString());
  return 0;
}
