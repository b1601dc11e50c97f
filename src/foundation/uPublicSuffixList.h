#pragma once
// The rules of the public suffix list ("effective_tld_names.dat", the format of the
// Public Suffix List project), which keep a cookie from being set for a suffix such
// as a top-level domain. The process-wide instance is read once at start-up and then
// only read, from any thread, without a lock.
#include <QSet>
#include <QString>

#include "foundation/uFastList.h"

// One rule: its name in ASCII form without "!" or "*.", and how it began.
struct TRuleItem {
  QString domain;
  qint32 dots = 0;  // the number of "." in domain
  bool HasWildcard = false;  // the rule began with "*."
  bool IsException = false;  // the rule began with "!"
};

class TPublicSuffixList {
 public:
  TPublicSuffixList() = default;
  TPublicSuffixList(const TPublicSuffixList&) = delete;
  TPublicSuffixList& operator=(const TPublicSuffixList&) = delete;
  ~TPublicSuffixList();

  // Replaces the rules by those of the file when the file exists; a missing file, or
  // anything but a regular file, leaves the rules as they were. A file over 16 MiB is
  // not read and leaves no rules. Reads UTF-8 lines; empty lines and "//" comments are
  // skipped, as is a rule without an ASCII form. Nothing is reported: a read that fails
  // part-way keeps the rules read before it.
  void LoadRules(const QString& aFilePath);
  // Frees every rule and the rule list.
  void ClearRules();

  // Whether a cookie may be set for aDomain: false when the domain is a listed suffix
  // (a normal rule, or the base of a wildcard rule) or a direct child of a wildcard
  // suffix, unless an exception rule names it. True without rules. Rules are compared
  // in ASCII, letter case ignored: a domain in Unicode form matches no "xn--" rule, so
  // callers hand over the ASCII form. No label is implied beyond the list ("*" is no
  // rule here). Costs a few hash look-ups, whatever the number of rules.
  bool CheckDomain(const QString& aDomain) const;

  // The rules in file order; nullptr until a file has been loaded.
  const TFastList<TRuleItem>* Rules() const { return FRules.get(); }

 private:
  void IndexRule(const TRuleItem& aRule);

  std::unique_ptr<TFastObjectList<TRuleItem>> FRules;
  // The rules' names in ASCII lower case, by how they began: the order of the file
  // decides nothing (an exception wins wherever it stands).
  QSet<QString> FSuffixes;
  QSet<QString> FWildcardBases;
  QSet<QString> FExceptions;
};

// The list Debian's publicsuffix package installs: read at start-up when the data
// folder holds no list of its own (before the first download, or after a broken one).
QString SystemPublicSuffixFile();
// Points the start-up at another system list; an empty text restores the default.
// For tests only.
void SetSystemPublicSuffixFile(const QString& aPath);
