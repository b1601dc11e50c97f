/*
 * Loads the Hunspell library at run time and checks words against dictionaries opened through it.
 * The bound entry points live in one process-wide table, and the code tests an entry for null
 * before calling it, so spelling simply stays inactive without the library. FindDictioneries lists
 * the languages on disk, SetLanguage loads or reselects one, and CheckSpelling and GetSuggestions
 * work with that selection. Words are converted to the dictionary's code page on the way in, and
 * suggestions back to text on the way out.
 */
#include "editors/uHunSpell.h"

#include "platform/win/SharedLibrary.h"

namespace {

// The single instance behind the load, free and lookup functions, created on first use.
win::TSharedLibrary<THunspellEntryPoints>& Library() {
  static win::TSharedLibrary<THunspellEntryPoints> Value;
  return Value;
}

bool BindHunspell(const win::TSymbolLookup& aLookup, THunspellEntryPoints& aTable) {
  // Every name is looked up, found or not.
  bool Complete = win::BindSymbol(aLookup, "Hunspell_create", aTable.Hunspell_create);
  // The call stands to the left of && so that it runs even when Complete is already false;
  // swapped, one missing name would leave the later entries unbound.
  Complete = win::BindSymbol(aLookup, "Hunspell_destroy", aTable.Hunspell_destroy) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_spell", aTable.Hunspell_spell) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_suggest", aTable.Hunspell_suggest) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_free_list", aTable.Hunspell_free_list) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_get_dic_encoding", aTable.Hunspell_get_dic_encoding) && Complete;
  return Complete;
}

}  // namespace

bool LoadHunspellLibrary(const char* aLibraryName) { return Library().Load(aLibraryName, BindHunspell); }

void FreeHunspellLibrary() { Library().Free(); }

bool HunspellLibraryLoaded() { return Library().Loaded(); }

const THunspellEntryPoints& Hunspell() { return Library().Table(); }

// --- Dictionaries and the checker ------------------------------------------

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

#include "foundation/uCodePages.h"

TDicInfo::TDicInfo(const QString& aLanguage) : FLanguage(aLanguage) {}

TDicInfo::~TDicInfo() {
  // The handle was made by the library, so it goes back through the library's own function.
  if (FSpell != nullptr && Hunspell().Hunspell_destroy != nullptr) Hunspell().Hunspell_destroy(FSpell);
}

void TDicInfo::Initialize(const QString& aPath) {
  // Once a handle exists a further call does nothing, so SetLanguage can try a second folder on
  // the same object.
  if (FSpell != nullptr || Hunspell().Hunspell_create == nullptr) return;
  // The library opens the files itself: it gets the names in the file
  // system's own encoding, while the existence tests use the text.
  const QString AffPath = aPath + FLanguage + QStringLiteral(".aff");
  const QString DicPath = aPath + FLanguage + QStringLiteral(".dic");
  // Initialized tests only the handle, so a folder lacking either file must be turned down before
  // the library is asked to create one.
  if (!QFileInfo(AffPath).isFile() || !QFileInfo(DicPath).isFile()) return;
  const QByteArray AffName = QFile::encodeName(AffPath);
  const QByteArray DicName = QFile::encodeName(DicPath);
  if (AffName.isEmpty() || DicName.isEmpty()) return;
  FSpell = Hunspell().Hunspell_create(AffName.constData(), DicName.constData());
}

QString TDicInfo::Encoding() const {
  if (FSpell == nullptr || Hunspell().Hunspell_get_dic_encoding == nullptr) return {};
  const char* Name = Hunspell().Hunspell_get_dic_encoding(FSpell);
  // Builds a QString of its own, so the result does not depend on the library's buffer.
  return Name != nullptr ? QString::fromLatin1(Name) : QString();
}

TSpellChecker::TSpellChecker() : FCharSetList(std::make_unique<TCharSetList>()) {}

TSpellChecker::~TSpellChecker() = default;

// FDicIdx is -1 until the first successful SetLanguage. The pointer stays valid when the array
// grows, because the vector holds unique_ptrs and the objects themselves do not move.
const TDicInfo* TSpellChecker::Selected() const {
  if (FDicIdx < 0 || FDicIdx >= static_cast<int>(FDicInfoArray.size())) return nullptr;
  const TDicInfo* Info = FDicInfoArray[static_cast<std::size_t>(FDicIdx)].get();
  return Info->Initialized() ? Info : nullptr;
}

bool TSpellChecker::Initialized() const { return Selected() != nullptr; }

QString TSpellChecker::Language() const {
  if (FDicIdx < 0 || FDicIdx >= static_cast<int>(FDicInfoArray.size())) return {};
  return FDicInfoArray[static_cast<std::size_t>(FDicIdx)]->Language();
}

bool TSpellChecker::IsUsableLanguage(const QString& aLanguage) const {
  if (aLanguage.isEmpty()) return false;
  // A listed language is accepted whatever characters it has. The pattern lets a name such as
  // "en_US" through even before FindDictioneries has run.
  if (FAvlblDics.contains(aLanguage)) return true;
  static const QRegularExpression kPlainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
  return kPlainName.match(aLanguage).hasMatch();
}

void TSpellChecker::SetLanguage(const QString& aValue) {
  // A language loaded before is only reselected; its files are not read again.
  for (int I = static_cast<int>(FDicInfoArray.size()) - 1; I >= 0; --I) {
    if (FDicInfoArray[static_cast<std::size_t>(I)]->Language() == aValue) {
      FDicIdx = I;
      return;
    }
  }
  if (!IsUsableLanguage(aValue)) return;
  auto Info = std::make_unique<TDicInfo>(aValue);
  Info->Initialize(FDicPath);
  // The profile's folder was tried first, so its dictionary wins over the system's for the same
  // language.
  if (!Info->Initialized()) Info->Initialize(FSystemDicPath);
  if (!Info->Initialized()) return;
  const QString Encoding = Info->Encoding().toLower();
  // A dictionary that reports no encoding keeps kNoCodePage.
  if (!Encoding.isEmpty()) Info->SetCodePage(FCharSetList->GetCodePageByName(Encoding));
  FDicInfoArray.push_back(std::move(Info));
  // Set only after the new entry is stored; the early returns above leave the previous selection
  // in force.
  FDicIdx = static_cast<int>(FDicInfoArray.size()) - 1;
}

bool TSpellChecker::CheckSpelling(const QString& aWord) const {
  const TDicInfo* Info = Selected();
  if (Info == nullptr || Hunspell().Hunspell_spell == nullptr) return true;
  QByteArray Bytes;
  // An empty word, or one that cannot be converted to the dictionary's code page, is reported as
  // misspelled without asking the library.
  if (!WideToBytes(aWord, Info->CodePage(), Bytes, 0) || Bytes.isEmpty()) return false;
  return Hunspell().Hunspell_spell(Info->Spell(), Bytes.constData()) != 0;
}

bool TSpellChecker::GetSuggestions(const QString& aWord, QStringList* aSuggestionsSL) const {
  const TDicInfo* Info = Selected();
  // Hunspell_free_list is required up front, because without it the array from Hunspell_suggest
  // could not be released.
  if (Info == nullptr || aSuggestionsSL == nullptr || Hunspell().Hunspell_suggest == nullptr ||
      Hunspell().Hunspell_free_list == nullptr)
    return false;
  QByteArray Bytes;
  if (!WideToBytes(aWord, Info->CodePage(), Bytes, 0) || Bytes.isEmpty()) return false;
  char** List = nullptr;
  const int Count = Hunspell().Hunspell_suggest(Info->Spell(), &List, Bytes.constData());
  if (List == nullptr) return false;
  // Cleared only once the library has returned an array, so the false returns above leave the
  // caller's list untouched.
  aSuggestionsSL->clear();
  for (int I = 0; I < Count; ++I) {
    if (List[I] == nullptr) continue;
    QString Text;
    if (MultiByteToWide(BytesToByteString(QByteArray(List[I])), Info->CodePage(), Text, 0))
      aSuggestionsSL->append(Text);
  }
  // The array and its strings belong to the library and are released with the same count; the
  // texts were converted into QStrings before this.
  Hunspell().Hunspell_free_list(Info->Spell(), &List, Count);
  return Count > 0;
}

namespace {

// The languages whose .aff and .dic are both in aFolder, appended to aList
// unless already there. Region names that Debian links to another region's
// files are left out, as the start-up seed step leaves them. False when the
// folder holds no .dic file at all.
bool ListDictionaries(const QString& aFolder, bool aSkipLinks, QStringList& aList) {
  const QFileInfoList Files =
      QDir(aFolder).entryInfoList({QStringLiteral("*.dic")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
  for (const QFileInfo& File : Files) {
    if (aSkipLinks && File.isSymLink()) continue;
    const QString Name = File.fileName();
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    // Dot is 0 for a file named just ".dic", which would give an empty language.
    if (Dot <= 0) continue;
    const QString Base = Name.left(Dot);
    // The folder is joined to the name directly, so aFolder has to end in a delimiter. The
    // contains test keeps a language found in both folders to one entry.
    if (!aList.contains(Base) && QFileInfo(aFolder + Base + QStringLiteral(".aff")).isFile()) aList.append(Base);
  }
  // Counts the .dic files, not the languages added, so a folder whose .dic files all lack an .aff
  // still returns true.
  return !Files.isEmpty();
}

}  // namespace

bool TSpellChecker::FindDictioneries() {
  QStringList Found;
  // Both folders are read before either result is tested, the profile first, so its languages lead
  // the list. Only the system folder skips links; a linked dictionary in the profile is accepted.
  const bool InProfile = ListDictionaries(FDicPath, false, Found);
  const bool InSystem = ListDictionaries(FSystemDicPath, true, Found);
  if (!InProfile && !InSystem) return false;
  // With .dic files present but none usable, Found is empty: it still replaces the old list, and
  // the result is false.
  FAvlblDics = Found;
  return !FAvlblDics.isEmpty();
}
