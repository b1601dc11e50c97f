/*
 * Derives two defaults from a Windows language identifier by looking its parts up in the language
 * code table: the Accept-Language list and the spell checker's dictionary name. Both functions
 * split the identifier the same way and keep no state.
 */
#include "service/manager/uLanguageDefaults.h"

#include <QFileInfo>

#include "i18n/uLanguageCodes.h"

namespace {

constexpr int kLangCatalan = 3;
constexpr int kLangBasque = 45;
constexpr int kLangGalician = 86;
constexpr int kLangSpanish = 10;

// For 0x0403 the low 10 bits give primary language 3 and the remaining bits give sub-language 1.
int PrimaryOf(quint16 aLanguage) { return aLanguage & 0x3FF; }
int SubOf(quint16 aLanguage) { return aLanguage >> 10; }

}  // namespace

QString BuildAcceptLanguageList(const TLanguageCodeList& aCodes, quint16 aUILanguage) {
  const int P = PrimaryOf(aUILanguage);
  const int S = SubOf(aUILanguage);
  QString List;
  const auto Append = [&](int aIndex) {
    if (aIndex < 0) return false;
    List += aCodes.GetLanguageCode(aIndex) + QLatin1Char(',');
    return true;
  };
  bool Found = Append(aCodes.SearchWinLangCode(P, S));
  // Append stands before Found so that the neutral tag is added even after an exact match. With S
  // at 0 this search would repeat the first one and list the tag twice.
  if (S != 0) Found = Append(aCodes.SearchWinLangCode(P, 0)) || Found;
  if (!Found) Append(aCodes.SearchWinLangCode(P, -1));
  if (P == kLangCatalan || P == kLangBasque || P == kLangGalician) Append(aCodes.SearchWinLangCode(kLangSpanish, 0));
  if (P != 0) List += aCodes.GetLanguageCode(aCodes.SearchWinLangCode(0, 0));
  // For identifier 0 the first search has already added the wildcard with a comma, which is
  // removed here.
  if (List.endsWith(QLatin1Char(','))) List.chop(1);
  return List;
}

QString GetDefaultDicLanguage(const TLanguageCodeList& aCodes, quint16 aUILanguage, const QString& aDicPath) {
  const int Index = aCodes.SearchWinLangCode(PrimaryOf(aUILanguage), SubOf(aUILanguage));
  if (Index >= 0) {
    const QString Candidate = aCodes.GetLanguageCode(Index).replace(QLatin1Char('-'), QLatin1Char('_'));
    // Both files must be present, since a dictionary needs its affix rules as well as its word
    // list.
    if (!Candidate.isEmpty() && QFileInfo::exists(aDicPath + Candidate + QStringLiteral(".aff")) &&
        QFileInfo::exists(aDicPath + Candidate + QStringLiteral(".dic")))
      return Candidate;
  }
  return QStringLiteral("en_US");
}
