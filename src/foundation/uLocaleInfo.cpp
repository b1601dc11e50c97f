#include "foundation/uLocaleInfo.h"

#include <unicode/uloc.h>
#include <unicode/ulocdata.h>

#include <array>
#include <string>
#include <string_view>

#include "foundation/uNumberConversions.h"
#include "foundation/uUserLocale.h"

namespace {

constexpr int kCodePageUnknown = 0xFFFF;
// ICU's locale identifiers and subtags are short; these sizes leave room to spare.
constexpr int32_t kLocaleIdSize = 160;
constexpr int32_t kSubtagSize = 16;

// The ICU locale id of a BCP 47 tag; empty when the tag names no locale.
std::string LocaleId(const QString& aTag) {
  const QByteArray Tag = aTag.trimmed().toLatin1();
  if (Tag.isEmpty()) return {};
  std::array<char, kLocaleIdSize> Id{};
  int32_t ParsedLength = 0;
  UErrorCode Status = U_ZERO_ERROR;
  uloc_forLanguageTag(Tag.constData(), Id.data(), kLocaleIdSize, &ParsedLength, &Status);
  if (U_FAILURE(Status) || ParsedLength != Tag.size() || Id[0] == '\0') return {};
  return std::string(Id.data());
}

// The id with its likely script and region added ("sr" becomes "sr_Cyrl_RS").
std::string MaximizedLocaleId(const std::string& aId) {
  std::array<char, kLocaleIdSize> Full{};
  UErrorCode Status = U_ZERO_ERROR;
  uloc_addLikelySubtags(aId.c_str(), Full.data(), kLocaleIdSize, &Status);
  if (U_FAILURE(Status)) return aId;
  return std::string(Full.data());
}

struct TSubtags {
  std::string Language;
  std::string Script;
  std::string Region;
};

TSubtags SubtagsOf(const std::string& aId) {
  std::array<char, kSubtagSize> Buf{};
  TSubtags Result;
  UErrorCode Status = U_ZERO_ERROR;
  uloc_getLanguage(aId.c_str(), Buf.data(), kSubtagSize, &Status);
  if (U_SUCCESS(Status)) Result.Language = Buf.data();
  Buf.fill('\0');
  Status = U_ZERO_ERROR;
  uloc_getScript(aId.c_str(), Buf.data(), kSubtagSize, &Status);
  if (U_SUCCESS(Status)) Result.Script = Buf.data();
  Buf.fill('\0');
  Status = U_ZERO_ERROR;
  uloc_getCountry(aId.c_str(), Buf.data(), kSubtagSize, &Status);
  if (U_SUCCESS(Status)) Result.Region = Buf.data();
  return Result;
}

// The ANSI code page Windows pairs with a language (and, for the languages written
// in more than one script, its script); 0 for the languages it serves through
// Unicode only.
int AnsiCodePageOf(const TSubtags& aFull) {
  const std::string_view Language(aFull.Language);
  const std::string_view Script(aFull.Script);

  if (Language == "sr" || Language == "bs") return Script == "Cyrl" ? 1251 : 1250;
  if (Language == "az" || Language == "uz") return Script == "Cyrl" ? 1251 : 1254;
  if (Language == "zh") return Script == "Hant" ? 950 : 936;
  if (Language == "mn") return Script == "Cyrl" ? 1251 : 0;

  struct TRow {
    std::string_view Language;
    int CodePage;
  };
  static constexpr TRow kRows[] = {
      {"af", 1252},  {"ar", 1256},  {"arn", 1252}, {"ba", 1251},  {"be", 1251},  {"bg", 1251},  {"br", 1252},
      {"ca", 1252},  {"ckb", 1256}, {"co", 1252},  {"cs", 1250},  {"cy", 1252},  {"da", 1252},  {"de", 1252},
      {"dsb", 1250}, {"el", 1253},  {"en", 1252},  {"es", 1252},  {"et", 1257},  {"eu", 1252},  {"fa", 1256},
      {"fi", 1252},  {"fil", 1252}, {"fo", 1252},  {"fr", 1252},  {"fy", 1252},  {"ga", 1252},  {"gd", 1252},
      {"gl", 1252},  {"gsw", 1252}, {"ha", 1252},  {"he", 1255},  {"hr", 1250},  {"hsb", 1250}, {"hu", 1250},
      {"id", 1252},  {"ig", 1252},  {"is", 1252},  {"it", 1252},  {"ja", 932},   {"kk", 1251},  {"kl", 1252},
      {"ko", 949},   {"ky", 1251},  {"lb", 1252},  {"lt", 1257},  {"lv", 1257},  {"mk", 1251},  {"moh", 1252},
      {"ms", 1252},  {"nb", 1252},  {"nl", 1252},  {"nn", 1252},  {"no", 1252},  {"nso", 1252}, {"oc", 1252},
      {"pl", 1250},  {"prs", 1256}, {"pt", 1252},  {"quc", 1252}, {"quz", 1252}, {"rm", 1252},  {"ro", 1250},
      {"ru", 1251},  {"rw", 1252},  {"sah", 1251}, {"sd", 1256},  {"se", 1252},  {"sk", 1250},  {"sl", 1250},
      {"sma", 1252}, {"smj", 1252}, {"smn", 1252}, {"sms", 1252}, {"sq", 1250},  {"sv", 1252},  {"sw", 1252},
      {"tg", 1251},  {"th", 874},   {"tk", 1250},  {"tn", 1252},  {"tr", 1254},  {"tt", 1251},  {"ug", 1256},
      {"uk", 1251},  {"ur", 1256},  {"vi", 1258},  {"wo", 1252},  {"xh", 1252},  {"yo", 1252},  {"zu", 1252},
  };
  for (const TRow& R : kRows) {
    if (R.Language == Language) return R.CodePage;
  }
  return 0;
}

}  // namespace

QString GetLocaleInfoText(const QString& aLocaleName, LCTYPE aItem) {
  const std::string Id = LocaleId(aLocaleName);
  if (Id.empty()) return {};
  switch (aItem) {
    case LOCALE_IDEFAULTANSICODEPAGE: return QString::number(AnsiCodePageOf(SubtagsOf(MaximizedLocaleId(Id))));
    case LOCALE_IMEASURE: {
      UErrorCode Status = U_ZERO_ERROR;
      const UMeasurementSystem System = ulocdata_getMeasurementSystem(MaximizedLocaleId(Id).c_str(), &Status);
      if (U_FAILURE(Status)) return {};
      // Windows knows only metric and U.S.; the British mix counts as metric.
      return QString::number(System == UMS_US ? 1 : 0);
    }
    default: return {};
  }
}

quint16 LocaleLanguageId(const QString& aLocaleName) {
  const std::string Id = LocaleId(aLocaleName);
  if (Id.empty()) return 0;
  const TSubtags Given = SubtagsOf(Id);
  const TSubtags Full = SubtagsOf(MaximizedLocaleId(Id));
  // ICU finds most identifiers only without a script, and the languages written in
  // two scripts only with one; a script the caller named comes first.
  std::string Candidates[4];
  int Count = 0;
  if (!Given.Script.empty()) Candidates[Count++] = Full.Language + "_" + Given.Script + "_" + Full.Region;
  Candidates[Count++] = Full.Language + "_" + Full.Region;
  Candidates[Count++] = Full.Language + "_" + Full.Script + "_" + Full.Region;
  Candidates[Count++] = Full.Language;
  quint16 LanguageOnly = 0;
  for (int I = 0; I < Count; ++I) {
    // The high half of a locale identifier is its sort order, not its language.
    const auto LangId = static_cast<quint16>(uloc_getLCID(Candidates[I].c_str()) & 0xFFFF);
    if ((LangId >> 10) != 0) return LangId;
    if (LanguageOnly == 0) LanguageOnly = LangId;
  }
  return LanguageOnly;
}

QString GetSystemLocaleInfo(LCTYPE aItem) { return GetLocaleInfoText(SystemLocaleName(), aItem); }

int GetDefaultAnsiCodePage() {
  qint32 CodePage = 0;
  if (!TryDigitsToInt(GetSystemLocaleInfo(LOCALE_IDEFAULTANSICODEPAGE), CodePage)) return kCodePageUnknown;
  return CodePage;
}

bool IsMetricSystem() {
  qint32 Measure = 0;
  if (!TryStrToInt32(GetSystemLocaleInfo(LOCALE_IMEASURE), Measure)) return true;
  return Measure == 0;
}
