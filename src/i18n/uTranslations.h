#pragma once
// Every user-visible text lives in a numbered translation slot, fetched by number
// when it is shown. A translation is one language's 2,053 slot texts with the
// language's name, settings-database id and Windows language identifiers.
#include <QString>
#include <array>
#include <climits>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastList.h"
#include "i18n/uDefaultTexts.h"

using TTranslationArray = std::array<QString, kTranslationSlotCount>;

// LangID of a translation that the settings database does not hold (yet).
constexpr int kLangIDNotStored = INT_MIN;

// One language's texts. Texts are values: getters hand out copies. A plain
// translation has no lock and is used by one thread at a time.
class TTranslations {
 public:
  TTranslations() = default;
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;
  virtual ~TTranslations() = default;

  virtual void SetLangName(const QString& aValue);
  virtual void SetLangID(int aValue);
  virtual void SetLangCode(int aValue);
  virtual void SetLangSubCode(int aValue);
  // Indexes outside 0 to 2052 are ignored.
  virtual void SetItem(int Index, const QString& aItem);
  virtual QString LangName() const;
  virtual int LangID() const;
  virtual int LangCode() const;
  virtual int LangSubCode() const;
  // Empty for an index outside 0 to 2052.
  virtual QString GetItem(int Index) const;
  // Name, id, codes, then every slot, read through the source's own getters; a
  // null source does nothing, a failing slot getter stops the copy (logged) and
  // keeps what was copied.
  virtual void LoadFromTranslations(const TTranslations* aSrcTrans);
  // Applies the language file's lines over what is held; slots and fields the
  // file does not name keep their values, the LangID is never read. False, with
  // nothing changed, when the file cannot be read or is not UTF-8.
  [[nodiscard]] virtual bool LoadFromFile(const QString& aFilePath);
  [[nodiscard]] virtual bool SaveToFile(const QString& aFilePath) const;

  // The slot texts only, through the source's getters (one lock entry per slot
  // for a locked source) into this object's slots directly, under no lock of ours.
  void CopyFromTranslations(const TTranslations* aSrcTrans);
  // The lowest slot holding exactly aString (case-sensitive), or -1; no lock.
  int SearchItem(const QString& aString) const;
  static constexpr int Count() { return kTranslationSlotCount; }

 private:
  TTranslationArray FList;
  QString FName;
  int FLangID = kLangIDNotStored;
  int FLangCode = 0;
  int FLangSubCode = 0;
};

// A translation shared between threads: every access runs under its own lock and
// falls back to the empty text, kLangIDNotStored, 0 or false when the lock is
// being torn down. A new one holds the built-in English texts.
class TTranslationsEx final : public TTranslations {
 public:
  TTranslationsEx();
  ~TTranslationsEx() override;

  void SetLangName(const QString& aValue) override;
  void SetLangID(int aValue) override;
  void SetLangCode(int aValue) override;
  void SetLangSubCode(int aValue) override;
  void SetItem(int Index, const QString& aItem) override;
  QString LangName() const override;
  int LangID() const override;
  int LangCode() const override;
  int LangSubCode() const override;
  QString GetItem(int Index) const override;
  void LoadFromTranslations(const TTranslations* aSrcTrans) override;
  [[nodiscard]] bool LoadFromFile(const QString& aFilePath) override;
  [[nodiscard]] bool SaveToFile(const QString& aFilePath) const override;

  // LangCode 9 and the built-in English texts; name, id and sub-code stay.
  void DefaultEnglishValues();
  // LangCode 10 and the built-in Spanish texts, likewise.
  void DefaultSpanishValues();
  // LangCode 12 and the built-in French texts, likewise.
  void DefaultFrenchValues();

 private:
  template <class R, class F>
  R Locked(R aFallback, F&& aWork) const;
  template <class F>
  void Locked(F&& aWork);
  void LoadBuiltIn(int aLangCode, const char* const (&aTexts)[kTranslationSlotCount]);

  mutable TCriticalSectionWrapper ListCS;
};

// The one process-wide translation every user-visible text is read from; English
// from its first use on (the first call creates it, safely from any thread). A
// change of language changes its contents, never the object.
TTranslationsEx& GlobalTranslations();
// The current language's text of one slot of that translation.
QString Tr(int aSlot);

// Several translations at once: the stored languages, or the language manager's
// working copy. It owns its items and frees them when it goes; it has no lock,
// its owner guards it. Null items may occur and are skipped by the searches.
class TTranslationList : public TFastObjectList<TTranslations> {
 public:
  TTranslationList() = default;

  // Appends a plain copy of every source item (name, id, codes, texts) after the
  // items held. False for a null source.
  bool CopyFromList(const TTranslationList* aSrcList);
  bool DeleteAndFreeTranslation(int aIdx);
  // The lowest index whose item has both codes, or -1.
  int SearchTranslation(int aCode, int aSubCode) const;
  // The lowest index whose item's name equals aName exactly, or -1.
  int SearchTranslation(const QString& aName) const;
  // Appends a new language with the source item's texts and the given name and
  // codes (not stored yet: LangID kLangIDNotStored); its index, or -1.
  int CreateTranslation(int aSrcIdx, int aNewCode, int aNewSubCode, const QString& aNewName);
  [[nodiscard]] bool ExportTranslation(int aIdx, const QString& aFileName) const;
  // Appends the file's translation as a new language; false, with the list
  // unchanged, when the name is empty, names no file, the file cannot be read or
  // it gives no slot a text (an empty file, one without a key=value line).
  [[nodiscard]] bool ImportTranslation(const QString& aFileName);
};
