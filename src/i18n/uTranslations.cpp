/*
 * Holds the texts of a user-interface language by slot number, loads and saves them and keeps
 * several languages in a list. TTranslations does the work without a lock. TTranslationsEx runs
 * the same methods under its lock ListCS, calling the base versions by their qualified names. Tr
 * reads from the one global TTranslationsEx, which starts with the English texts. TTranslationList
 * owns plain TTranslations objects, each filled completely before it is appended.
 */
#include "i18n/uTranslations.h"

#include <QFileInfo>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/uNumberConversions.h"
#include "foundation/uFoundationLog.h"
#include "i18n/uTranslationFile.h"
#include "platform/win/PlatformLog.h"

// ---- TTranslations ----

void TTranslations::SetLangName(const QString& aValue) { FName = aValue; }
void TTranslations::SetLangID(int aValue) { FLangID = aValue; }
void TTranslations::SetLangCode(int aValue) { FLangCode = aValue; }
void TTranslations::SetLangSubCode(int aValue) { FLangSubCode = aValue; }

void TTranslations::SetItem(int Index, const QString& aItem) {
  // Slots run from 0 to 2052; an index outside them is ignored here and reads as an empty text in
  // GetItem.
  if (Index >= 0 && Index < kTranslationSlotCount) FList[Index] = aItem;
}

QString TTranslations::LangName() const { return FName; }
int TTranslations::LangID() const { return FLangID; }
int TTranslations::LangCode() const { return FLangCode; }
int TTranslations::LangSubCode() const { return FLangSubCode; }

QString TTranslations::GetItem(int Index) const {
  if (Index < 0 || Index >= kTranslationSlotCount) return {};
  return FList[Index];
}

void TTranslations::LoadFromTranslations(const TTranslations* aSrcTrans) {
  if (aSrcTrans == nullptr) return;
  // The source is read through its getters and not its fields, so that a descendant's versions
  // run, such as the locking ones of TTranslationsEx.
  FName = aSrcTrans->LangName();
  FLangID = aSrcTrans->LangID();
  FLangCode = aSrcTrans->LangCode();
  FLangSubCode = aSrcTrans->LangSubCode();
  CopyFromTranslations(aSrcTrans);
}

// Copies the texts only. Name, ID and codes stay, which CreateTranslation relies on: it sets the
// new ones first and then takes the texts of another language.
void TTranslations::CopyFromTranslations(const TTranslations* aSrcTrans) {
  if (aSrcTrans == nullptr) return;
  // The source's getters are a descendant's code, which may fail: the slots copied
  // so far keep their new texts.
  try {
    for (int slot = 0; slot < kTranslationSlotCount; ++slot) FList[slot] = aSrcTrans->GetItem(slot);
  } catch (...) {
    qCWarning(lcFoundation).noquote() << "copying a translation stopped:" << CurrentExceptionText();
  }
}

int TTranslations::SearchItem(const QString& aString) const {
  for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
    // The comparison is exact, including case. Where several slots share a text the lowest wins,
    // and an empty text finds the first blank slot.
    if (FList[slot] == aString) return slot;
  }
  return -1;
}

bool TTranslations::LoadFromFile(const QString& aFilePath) {
  std::vector<TLanguageFileLine> lines;
  if (!ReadLanguageFile(aFilePath, lines)) return false;
  // The lines are applied in file order over what is already here: a slot the file does not name
  // keeps its text, and the later of two lines for one slot wins. FLangID is not part of the file
  // and stays. A file that cannot be read changes nothing.
  for (TLanguageFileLine& line : lines) {
    switch (line.Key) {
      case TLanguageFileKey::LangName:
        FName = std::move(line.Value);
        break;
      case TLanguageFileKey::LangCode:
        FLangCode = SafeStrToInt(line.Value);
        break;
      case TLanguageFileKey::LangSubCode:
        FLangSubCode = SafeStrToInt(line.Value);
        break;
      case TLanguageFileKey::Slot:
        // ParseLine lets only slots 0 to 2052 through, so the index needs no test.
        FList[line.Slot] = std::move(line.Value);
        break;
    }
  }
  return true;
}

bool TTranslations::SaveToFile(const QString& aFilePath) const {
  return WriteLanguageFile(aFilePath, FormatLanguageFile(FName, FLangCode, FLangSubCode, FList));
}

// ---- TTranslationsEx ----

template <class R, class F>
R TTranslationsEx::Locked(R aFallback, F&& aWork) const {
  TCSGuard guard(&ListCS);
  // Without the lock the work is not run and the caller gets the fallback. The result is built
  // before the guard goes, so a text is copied while the lock is still held. The work passed in
  // should call TTranslations methods by qualified name, as a plain virtual call would enter
  // Locked again.
  return guard ? aWork() : aFallback;
}

template <class F>
void TTranslationsEx::Locked(F&& aWork) {
  TCSGuard guard(&ListCS);
  // This form has no result to give, so a change is dropped without notice when the lock is not
  // obtained.
  if (guard) aWork();
}

// Filling in English here means that Tr has texts to give before any language is loaded.
TTranslationsEx::TTranslationsEx() { DefaultEnglishValues(); }

TTranslationsEx::~TTranslationsEx() { ListCS.MarkDestroyed(); }

void TTranslationsEx::SetLangName(const QString& aValue) {
  Locked([&] { TTranslations::SetLangName(aValue); });
}
void TTranslationsEx::SetLangID(int aValue) {
  Locked([&] { TTranslations::SetLangID(aValue); });
}
void TTranslationsEx::SetLangCode(int aValue) {
  Locked([&] { TTranslations::SetLangCode(aValue); });
}
void TTranslationsEx::SetLangSubCode(int aValue) {
  Locked([&] { TTranslations::SetLangSubCode(aValue); });
}
void TTranslationsEx::SetItem(int Index, const QString& aItem) {
  Locked([&] { TTranslations::SetItem(Index, aItem); });
}

QString TTranslationsEx::LangName() const {
  return Locked(QString(), [&] { return TTranslations::LangName(); });
}
int TTranslationsEx::LangID() const {
  return Locked(kLangIDNotStored, [&] { return TTranslations::LangID(); });
}
int TTranslationsEx::LangCode() const {
  return Locked(0, [&] { return TTranslations::LangCode(); });
}
int TTranslationsEx::LangSubCode() const {
  return Locked(0, [&] { return TTranslations::LangSubCode(); });
}
QString TTranslationsEx::GetItem(int Index) const {
  return Locked(QString(), [&] { return TTranslations::GetItem(Index); });
}

void TTranslationsEx::LoadFromTranslations(const TTranslations* aSrcTrans) {
  if (aSrcTrans == nullptr) return;
  // A locked source is read first, each value under its own lock only, and only
  // then written under ours. Holding ours while taking the source's would let two
  // copies in opposite directions each wait for the other's lock for ever.
  std::unique_ptr<TTranslations> snapshot;
  // The cast also catches a copy of this object into itself. The snapshot is declared outside the
  // block because aSrcTrans points into it until the locked copy below is done. A plain
  // TTranslations has no lock and is read directly.
  if (dynamic_cast<const TTranslationsEx*>(aSrcTrans) != nullptr) {
    snapshot = std::make_unique<TTranslations>();
    snapshot->LoadFromTranslations(aSrcTrans);
    aSrcTrans = snapshot.get();
  }
  Locked([&] { TTranslations::LoadFromTranslations(aSrcTrans); });
}

bool TTranslationsEx::LoadFromFile(const QString& aFilePath) {
  // The file is read and applied under one hold of the lock. Callers of the locked getters wait
  // meanwhile and do not meet half of a new language.
  return Locked(false, [&] { return TTranslations::LoadFromFile(aFilePath); });
}

bool TTranslationsEx::SaveToFile(const QString& aFilePath) const {
  // Setters wait until the file is written, so it holds one consistent state.
  return Locked(false, [&] { return TTranslations::SaveToFile(aFilePath); });
}

void TTranslationsEx::DefaultEnglishValues() { LoadBuiltIn(9, DefaultEnglishTexts); }
void TTranslationsEx::DefaultSpanishValues() { LoadBuiltIn(10, DefaultSpanishTexts); }
void TTranslationsEx::DefaultFrenchValues() { LoadBuiltIn(12, DefaultFrenchTexts); }

// The array is taken by reference with its length, so a table of another size does not compile.
void TTranslationsEx::LoadBuiltIn(int aLangCode, const char* const (&aTexts)[kTranslationSlotCount]) {
  Locked([&] {
    TTranslations::SetLangCode(aLangCode);
    for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
      // A slot without a built-in text is emptied; skipping it would leave the previous language's
      // text there. The name, the ID and the sub-code are not touched.
      TTranslations::SetItem(slot, aTexts[slot] != nullptr ? QString::fromUtf8(aTexts[slot]) : QString());
    }
  });
}

TTranslationsEx& GlobalTranslations() {
  // Built at the first call, and C++ lets only one thread do it while others wait.
  static TTranslationsEx instance;
  return instance;
}

// Returns a copy, so the text stays valid after a change of language. A slot outside the range
// gives an empty text.
QString Tr(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// ---- TTranslationList ----

namespace {

// Add may fail only by running out of memory; the item is freed then.
int Append(TTranslationList& aList, std::unique_ptr<TTranslations> aItem) {
  const int index = aList.Add(aItem.get());
  aItem.release();
  return index;
}

// A file that names no text at all (empty, no key=value line, only the header)
// would install a language whose every text is blank: that is no language file.
bool HasAnyText(const TTranslations& aTranslation) {
  for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
    if (!aTranslation.GetItem(slot).isEmpty()) return true;
  }
  return false;
}

}  // namespace

bool TTranslationList::CopyFromList(const TTranslationList* aSrcList) {
  if (aSrcList == nullptr) return false;
  // The count is taken once: copying a list into itself appends each item once.
  const int count = aSrcList->Count();
  for (int i = 0; i < count; ++i) {
    auto copy = std::make_unique<TTranslations>();
    // A null entry in the source becomes a blank translation, so the copies keep the source's
    // order and count. Unlike TLanguageList::CopyFromList, this adds to the entries already in the
    // list.
    copy->LoadFromTranslations((*aSrcList)[i]);
    Append(*this, std::move(copy));
  }
  return true;
}

bool TTranslationList::DeleteAndFreeTranslation(int aIdx) {
  if (aIdx < 0 || aIdx >= Count()) return false;
  // The item is taken out and its place set to null before Delete runs, so the list no longer
  // refers to it. The unique_ptr frees it once, at the end of the method.
  const std::unique_ptr<TTranslations> item(std::exchange((*this)[aIdx], nullptr));
  Delete(aIdx);
  return true;
}

int TTranslationList::SearchTranslation(int aCode, int aSubCode) const {
  for (int i = 0; i < Count(); ++i) {
    const TTranslations* item = (*this)[i];
    // Both codes must match and null entries are skipped; of several matches the first wins.
    if (item != nullptr && item->LangCode() == aCode && item->LangSubCode() == aSubCode) return i;
  }
  return -1;
}

int TTranslationList::SearchTranslation(const QString& aName) const {
  for (int i = 0; i < Count(); ++i) {
    const TTranslations* item = (*this)[i];
    if (item != nullptr && item->LangName() == aName) return i;
  }
  return -1;
}

int TTranslationList::CreateTranslation(int aSrcIdx, int aNewCode, int aNewSubCode, const QString& aNewName) {
  // The index and the entry are tested before anything is created, so a refused call leaves the
  // list as it was.
  if (aSrcIdx < 0 || aSrcIdx >= Count() || (*this)[aSrcIdx] == nullptr) return -1;
  auto created = std::make_unique<TTranslations>();
  created->SetLangName(aNewName);
  created->SetLangCode(aNewCode);
  created->SetLangSubCode(aNewSubCode);
  // The texts come last and leave the name and codes set above alone. The new entry is complete
  // before the list gets it.
  created->CopyFromTranslations((*this)[aSrcIdx]);
  return Append(*this, std::move(created));
}

bool TTranslationList::ExportTranslation(int aIdx, const QString& aFileName) const {
  if (aIdx < 0 || aIdx >= Count() || (*this)[aIdx] == nullptr) return false;
  return (*this)[aIdx]->SaveToFile(aFileName);
}

bool TTranslationList::ImportTranslation(const QString& aFileName) {
  // isFile follows a symbolic link to the file it points to.
  if (aFileName.isEmpty() || !QFileInfo(aFileName).isFile()) return false;
  auto imported = std::make_unique<TTranslations>();
  // The checks run from the raw bytes to the meaning: whole lines and no zero byte, then valid
  // UTF-8 and parsing, then at least one text. The file is loaded into a new object, so a refused
  // one leaves the list unchanged.
  if (!IsWholeLanguageFile(aFileName) || !imported->LoadFromFile(aFileName) || !HasAnyText(*imported)) return false;
  Append(*this, std::move(imported));
  return true;
}
