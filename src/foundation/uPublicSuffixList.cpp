#include "foundation/uPublicSuffixList.h"

#include <QFile>
#include <QFileInfo>

#include "foundation/uAsciiCase.h"
#include "foundation/uIDN.h"
#include "foundation/uTextHelpers.h"

namespace {
// The list is about 250 KB; a file many times that size is not the list, and reading
// it would only fill memory.
constexpr qint64 kMaxRulesFileSize = 16 * 1024 * 1024;

QString& SystemFileOverride() {
  static QString path;
  return path;
}
}  // namespace

QString SystemPublicSuffixFile() {
  const QString& path = SystemFileOverride();
  return path.isEmpty() ? QStringLiteral("/usr/share/publicsuffix/effective_tld_names.dat") : path;
}

void SetSystemPublicSuffixFile(const QString& aPath) { SystemFileOverride() = aPath; }

TPublicSuffixList::~TPublicSuffixList() { ClearRules(); }

void TPublicSuffixList::ClearRules() {
  FRules.reset();
  FSuffixes.clear();
  FWildcardBases.clear();
  FExceptions.clear();
}

void TPublicSuffixList::IndexRule(const TRuleItem& aRule) {
  const QString key = AsciiLowerCase(aRule.domain);
  if (aRule.IsException)
    FExceptions.insert(key);
  else if (aRule.HasWildcard)
    FWildcardBases.insert(key);
  else
    FSuffixes.insert(key);
}

void TPublicSuffixList::LoadRules(const QString& aFilePath) {
  // Only a regular file (or a link to one) is read: opening a FIFO or a device would
  // block start-up or read without end. Anything else counts as no file.
  const QFileInfo info(aFilePath);
  if (!info.isFile()) return;
  ClearRules();
  FRules = std::make_unique<TFastObjectList<TRuleItem>>();
  QFile file(aFilePath);
  if (info.size() > kMaxRulesFileSize || !file.open(QIODevice::ReadOnly)) return;
  // Line by line, so the memory held follows the rules kept, not the file's size.
  // No bound is given to a line (the file's size bounds it): a bound makes every
  // line reserve that much first.
  qint64 read = 0;
  while (!file.atEnd()) {
    const QByteArray rawLine = file.readLine();
    if (rawLine.isEmpty() && file.error() != QFileDevice::NoError) return;
    // The file may have grown since it was measured.
    read += rawLine.size();
    if (read > kMaxRulesFileSize) return;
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
    IndexRule(*rule);
    FRules->Add(rule.get());
    rule.release();
  }
}

bool TPublicSuffixList::CheckDomain(const QString& aDomain) const {
  if (!FRules) return true;
  const QString domain = AsciiLowerCase(aDomain);
  if (FExceptions.contains(domain)) return true;
  if (FSuffixes.contains(domain) || FWildcardBases.contains(domain)) return false;
  // A direct child of a wildcard's base: everything after the first label.
  const qsizetype dot = domain.indexOf(u'.');
  return dot < 0 || !FWildcardBases.contains(domain.mid(dot + 1));
}
