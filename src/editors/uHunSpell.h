#pragma once
// The binding of the Hunspell spelling library: the library is opened by name at
// run time (once, by the main module's start-up, before any other library) and
// its six C entry points are bound by name. The dictionaries and the checker
// that use them come with the spell-checker thread.
#include <hunspell/hunspell.h>

struct THunspellEntryPoints {
  decltype(&::Hunspell_create) Hunspell_create = nullptr;
  decltype(&::Hunspell_destroy) Hunspell_destroy = nullptr;
  decltype(&::Hunspell_spell) Hunspell_spell = nullptr;
  decltype(&::Hunspell_suggest) Hunspell_suggest = nullptr;
  decltype(&::Hunspell_free_list) Hunspell_free_list = nullptr;
  decltype(&::Hunspell_get_dic_encoding) Hunspell_get_dic_encoding = nullptr;
};

// Debian's build of the library.
constexpr const char* kHunspellLibraryName = "libhunspell-1.7.so.0";

// Opens the library once and binds the six entry points. False when it was
// opened before (the binding is then left alone), when it cannot be opened, or
// when a name is missing (the library then stays open, the table partly bound).
bool LoadHunspellLibrary(const char* aLibraryName = kHunspellLibraryName);
// Closes the library when it is open; also done when the process ends.
void FreeHunspellLibrary();
bool HunspellLibraryLoaded();
// The bound entry points; each is null until a load bound it.
const THunspellEntryPoints& Hunspell();

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "foundation/uCharSetList.h"

// One loaded Hunspell dictionary: the pair of files <language>.aff and
// <language>.dic in the dictionary folder.
class TDicInfo {
 public:
  explicit TDicInfo(const QString& aLanguage);
  TDicInfo(const TDicInfo&) = delete;
  TDicInfo& operator=(const TDicInfo&) = delete;
  ~TDicInfo();

  // Loads the two files from aPath (ending in a path delimiter); the outcome is
  // read from Initialized.
  void Initialize(const QString& aPath);

  bool Initialized() const { return FSpell != nullptr; }
  Hunhandle* Spell() const { return FSpell; }
  // The dictionary's character-set name as the library reports it.
  QString Encoding() const;
  qint32 CodePage() const { return FCodePage; }
  void SetCodePage(qint32 aValue) { FCodePage = aValue; }
  const QString& Language() const { return FLanguage; }

 private:
  Hunhandle* FSpell = nullptr;
  qint32 FCodePage = kNoCodePage;
  QString FLanguage;
};

// Where Debian's hunspell-* packages install their dictionaries.
inline constexpr const char* kSystemDicPath = "/usr/share/hunspell/";

// Finds the installed dictionaries, keeps every dictionary it has loaded, and
// checks words and collects suggestions with the selected one. The profile's
// folder comes first; the system's folder fills in the languages it lacks, so a
// new profile spells without copies. Used by one thread only (the spell-checker
// thread), so it holds no lock.
class TSpellChecker {
 public:
  TSpellChecker();
  TSpellChecker(const TSpellChecker&) = delete;
  TSpellChecker& operator=(const TSpellChecker&) = delete;
  ~TSpellChecker();

  const QString& DicPath() const { return FDicPath; }
  void SetDicPath(const QString& aValue) { FDicPath = aValue; }
  // The system's dictionary folder, ending in a path delimiter.
  const QString& SystemDicPath() const { return FSystemDicPath; }
  void SetSystemDicPath(const QString& aValue) { FSystemDicPath = aValue; }
  const QStringList& AvlblDics() const { return FAvlblDics; }

  bool Initialized() const;
  // The selected dictionary's language; empty when none is selected.
  QString Language() const;
  // Selects the dictionary of the language, loading it on first use; when it
  // cannot be loaded the previous selection stays.
  void SetLanguage(const QString& aValue);

  // True for a word the selected dictionary knows, and for every word when no
  // dictionary is selected: without one nothing can be called wrong.
  [[nodiscard]] bool CheckSpelling(const QString& aWord) const;
  // Replaces the list by the suggestions; true when there is at least one.
  [[nodiscard]] bool GetSuggestions(const QString& aWord, QStringList* aSuggestionsSL) const;
  // Rebuilds AvlblDics from the dictionary files in DicPath and SystemDicPath;
  // true when it holds at least one language. With no .dic file in either
  // folder the list stays as it was.
  [[nodiscard]] bool FindDictioneries();

 private:
  // A language is only ever turned into a file name when the folder listing
  // named it or it is a plain name, so it cannot reach outside the folder.
  bool IsUsableLanguage(const QString& aLanguage) const;
  const TDicInfo* Selected() const;

  std::vector<std::unique_ptr<TDicInfo>> FDicInfoArray;
  std::unique_ptr<TCharSetList> FCharSetList;
  QString FDicPath;
  QString FSystemDicPath = QString::fromLatin1(kSystemDicPath);
  int FDicIdx = -1;
  QStringList FAvlblDics;
};
