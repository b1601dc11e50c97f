#include "foundation/uPublicSuffixList.h"

#include <QFile>
#include <QFileInfo>

#include "foundation/uIDN.h"
#include "foundation/uTextHelpers.h"

TPublicSuffixList::~TPublicSuffixList() { ClearRules(); }

void TPublicSuffixList::ClearRules() {
  if (!FRules) return;
  FRules->ClearAndFree();
  FRules.reset();
}

void TPublicSuffixList::LoadRules(const QString& aFilePath) {
  try {
    const QFileInfo info(aFilePath);
    if (!info.exists() || info.isDir()) return;
    ClearRules();
    FRules = std::make_unique<TFastList<TRuleItem>>();
    QFile file(aFilePath);
    if (!file.open(QIODevice::ReadOnly)) return;
    // Line by line, so the memory held follows the rules kept, not the file's size.
    while (!file.atEnd()) {
      const QByteArray rawLine = file.readLine();
      if (rawLine.isEmpty() && file.error() != QFileDevice::NoError) return;
      QString line = QString::fromUtf8(rawLine).trimmed();
      if (line.isEmpty() || line.startsWith(QLatin1String("//"))) continue;
      auto rule = std::make_unique<TRuleItem>();
      if (line.startsWith(u'!')) {
        line.remove(0, 1);
        rule->IsException = true;
      } else if (line.startsWith(u'*')) {
        line.remove(0, 2);
        rule->HasWildcard = true;
      }
      if (line.isEmpty()) continue;
      QString ascii;
      if (!HostToASCII(line, ascii) || ascii.isEmpty()) continue;
      rule->dots = CountDots(ascii);
      rule->domain = std::move(ascii);
      FRules->Add(rule.get());
      rule.release();
    }
  } catch (...) {
    // The rules read so far stay.
  }
}
