/*
 * Copies the built-in language table into each instance and searches it from the top by Windows
 * codes, tag or description. The searches return an index that the getters take. Only the
 * description of entry 0 depends on the user-interface language, so the owner calls
 * UpdateTranslation after a change of language.
 */
#include "i18n/uLanguageCodes.h"

#include "foundation/uTextHelpers.h"
#include "i18n/uTranslations.h"

namespace {

constexpr int kAllLanguagesSlot = 1013;

// Whole texts, equal but for the case of A to Z: no locale rules, so "Bokmål"
// matches only with the same "å".
bool SameTextAscii(const QString& aLeft, const QString& aRight) {
  // Equal lengths also keep aRight[i] inside its text in the loop.
  if (aLeft.size() != aRight.size()) return false;
  for (qsizetype i = 0; i < aLeft.size(); ++i) {
    char16_t l = aLeft[i].unicode();
    char16_t r = aRight[i].unicode();
    // Both sides are folded, so "EN-us" equals "en-US".
    if (l >= u'A' && l <= u'Z') l += u'a' - u'A';
    if (r >= u'A' && r <= u'Z') r += u'a' - u'A';
    if (l != r) return false;
  }
  return true;
}

}  // namespace

TLanguageCodeList::TLanguageCodeList() {
  for (int i = 0; i < kLanguageCodeCount; ++i) {
    const TLanguageCodeRow& row = LanguageCodeRows[i];
    FItems[i] = {QString::fromUtf16(row.Description), QString::fromUtf16(row.LanguageCode), row.WinLangCode,
                 row.WinLangSubCode, row.HasBDIC};
  }
  // This must follow the loop, which puts the table's empty description into entry 0.
  UpdateTranslation();
}

int TLanguageCodeList::SearchWinLangCode(int aWinLangCode, int aWinLangSubCode) const {
  for (int i = 0; i < kLanguageCodeCount; ++i) {
    if (FItems[i].WinLangCode == aWinLangCode &&
        (aWinLangSubCode == -1 || FItems[i].WinLangSubCode == aWinLangSubCode)) {
      return i;
    }
  }
  return -1;
}

int TLanguageCodeList::SearchLanguageCode(const QString& aLanguageCode, bool aReplaceUnderscore) const {
  QString code = aLanguageCode;
  // Works on the copy, so the caller's text stays as it is: "pt_BR" is searched as "pt-BR".
  if (aReplaceUnderscore) ReplaceChar(code, u'_', u'-');
  for (int i = 0; i < kLanguageCodeCount; ++i) {
    if (SameTextAscii(FItems[i].LanguageCode, code)) return i;
  }
  return -1;
}

int TLanguageCodeList::SearchDescription(const QString& aDescription) const {
  for (int i = 0; i < kLanguageCodeCount; ++i) {
    if (SameTextAscii(FItems[i].Description, aDescription)) return i;
  }
  return -1;
}

QString TLanguageCodeList::GetDescription(int idx) const {
  return idx >= 0 && idx < kLanguageCodeCount ? FItems[idx].Description : QString();
}

QString TLanguageCodeList::GetLanguageCode(int idx) const {
  return idx >= 0 && idx < kLanguageCodeCount ? FItems[idx].LanguageCode : QString();
}

TLanguageInfo TLanguageCodeList::GetItem(int idx) const {
  // A failed search's -1 gives entry 0 here, which stands for every language, while GetDescription
  // and GetLanguageCode give an empty text for it. Test the index first where that difference
  // matters.
  return idx >= 0 && idx < kLanguageCodeCount ? FItems[idx] : FItems[0];
}

bool TLanguageCodeList::GetAllLanguageDescriptions(QStringList* aDescriptions) const {
  if (aDescriptions == nullptr) return false;
  aDescriptions->reserve(aDescriptions->size() + kLanguageCodeCount);
  for (const TLanguageInfo& item : FItems) aDescriptions->append(item.Description);
  return true;
}

void TLanguageCodeList::UpdateTranslation() { FItems[0].Description = GlobalTranslations().GetItem(kAllLanguagesSlot); }
