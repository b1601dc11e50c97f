#pragma once
// The fixed table of the languages the program can name: English name, language
// tag, Windows language identifiers and whether a spell-checking dictionary is
// offered. Entry 0 stands for every language. Each user owns its instance; nothing
// here locks.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

constexpr int kLanguageCodeCount = 229;

struct TLanguageInfo {
  QString Description;
  QString LanguageCode;
  quint16 WinLangCode = 0;
  quint16 WinLangSubCode = 0;
  bool HasBDIC = false;
};

using TLangCodeItemArray = std::array<TLanguageInfo, kLanguageCodeCount>;

// One row of the built-in table; entry 0's description is empty there.
struct TLanguageCodeRow {
  const char16_t* Description;
  const char16_t* LanguageCode;
  quint16 WinLangCode;
  quint16 WinLangSubCode;
  bool HasBDIC;
};
extern const TLanguageCodeRow LanguageCodeRows[kLanguageCodeCount];

class TLanguageCodeList {
 public:
  // Entry 0 takes the current text of translation slot 1013 ("All").
  TLanguageCodeList();

  // The first entry with the primary code and, unless aWinLangSubCode is -1, the
  // sub-code; -1 when none. Duplicates exist: the first one wins.
  int SearchWinLangCode(int aWinLangCode, int aWinLangSubCode) const;
  // The first entry whose tag equals the argument, ignoring the case of ASCII
  // letters; with aReplaceUnderscore "_" counts as "-". -1 when none.
  int SearchLanguageCode(const QString& aLanguageCode, bool aReplaceUnderscore) const;
  // The first entry whose description equals the argument, ignoring the case of
  // ASCII letters only; -1 when none.
  int SearchDescription(const QString& aDescription) const;
  // Empty outside 0 to 228.
  QString GetDescription(int idx) const;
  QString GetLanguageCode(int idx) const;
  // A copy of the entry; of entry 0 outside 0 to 228.
  TLanguageInfo GetItem(int idx) const;
  // Appends the 229 descriptions in table order; false for a null list.
  bool GetAllLanguageDescriptions(QStringList* aDescriptions) const;
  // Entry 0 takes the text of slot 1013 again, after a change of language.
  void UpdateTranslation();

 private:
  TLangCodeItemArray FItems;
};
