/*
 * Folds names by the server's rule and compares the folded forms, and reads that rule from
 * ISUPPORT words. No rule is kept here: the caller passes it in each time.
 */
#include "irc/ui/uChatCaseMapping.h"

QString FoldChatName(const QString& aName, TChatCaseMapping aMapping) {
  QString Folded = aName;
  for (QChar& C : Folded) {
    const ushort U = C.unicode();
    if (U >= 'A' && U <= 'Z') {
      C = QChar(U + ('a' - 'A'));
    } else if (aMapping != TChatCaseMapping::Ascii && (U == '[' || U == ']' || U == '\\')) {
      // The three characters lie 32 below their lower-case forms, as letters do: "[" (91) becomes
      // "{" (123).
      C = QChar(U + ('{' - '['));
    } else if (aMapping == TChatCaseMapping::Rfc1459 && U == '~') {
      C = QLatin1Char('^');
    }
  }
  return Folded;
}

bool SameChatName(const QString& aLeft, const QString& aRight, TChatCaseMapping aMapping) {
  // Folding never changes the length, so unequal sizes settle it without folding.
  return aLeft.size() == aRight.size() && FoldChatName(aLeft, aMapping) == FoldChatName(aRight, aMapping);
}

TChatCaseMapping CaseMappingFromISupport(const QStringList& aParameters, TChatCaseMapping aCurrent) {
  for (const QString& Token : aParameters) {
    for (const QString& Word : Token.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!Word.startsWith(QStringLiteral("CASEMAPPING="), Qt::CaseInsensitive)) continue;
      // 12 is the length of "CASEMAPPING=".
      const QString Rule = Word.mid(12).toLower();
      if (Rule == QStringLiteral("ascii")) return TChatCaseMapping::Ascii;
      if (Rule == QStringLiteral("rfc1459")) return TChatCaseMapping::Rfc1459;
      if (Rule == QStringLiteral("strict-rfc1459")) return TChatCaseMapping::StrictRfc1459;
    }
  }
  return aCurrent;
}
