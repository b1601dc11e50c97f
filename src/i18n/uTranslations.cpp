#include "i18n/uTranslations.h"

#include <QFileInfo>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/uNumberConversions.h"
#include "i18n/uTranslationFile.h"

// ---- TTranslations ----

void TTranslations::SetLangName(const QString& aValue) { FName = aValue; }
void TTranslations::SetLangID(int aValue) { FLangID = aValue; }
void TTranslations::SetLangCode(int aValue) { FLangCode = aValue; }
void TTranslations::SetLangSubCode(int aValue) { FLangSubCode = aValue; }

void TTranslations::SetItem(int Index, const QString& aItem) {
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
  try {
    FName = aSrcTrans->LangName();
    FLangID = aSrcTrans->LangID();
    FLangCode = aSrcTrans->LangCode();
    FLangSubCode = aSrcTrans->LangSubCode();
  } catch (...) {
    return;
  }
  CopyFromTranslations(aSrcTrans);
}

void TTranslations::CopyFromTranslations(const TTranslations* aSrcTrans) {
  if (aSrcTrans == nullptr) return;
  try {
    for (int slot = 0; slot < kTranslationSlotCount; ++slot) FList[slot] = aSrcTrans->GetItem(slot);
  } catch (...) {
    // The slots copied so far keep their new texts.
  }
}

int TTranslations::SearchItem(const QString& aString) const {
  for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
    if (FList[slot] == aString) return slot;
  }
  return -1;
}

bool TTranslations::LoadFromFile(const QString& aFilePath) {
  std::vector<TLanguageFileLine> lines;
  try {
    if (!ReadLanguageFile(aFilePath, lines)) return false;
  } catch (...) {
    return false;
  }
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
        FList[line.Slot] = std::move(line.Value);
        break;
    }
  }
  return true;
}

bool TTranslations::SaveToFile(const QString& aFilePath) const {
  try {
    return WriteLanguageFile(aFilePath, FormatLanguageFile(FName, FLangCode, FLangSubCode, FList));
  } catch (...) {
    return false;
  }
}

// ---- TTranslationsEx ----

template <class R, class F>
R TTranslationsEx::Locked(R aFallback, F&& aWork) const {
  TCSGuard guard(&ListCS);
  if (!guard) return aFallback;
  try {
    return aWork();
  } catch (...) {
    return aFallback;
  }
}

template <class F>
void TTranslationsEx::Locked(F&& aWork) {
  TCSGuard guard(&ListCS);
  if (!guard) return;
  try {
    aWork();
  } catch (...) {
    // The fallback of a writer is no change beyond what was done before the error.
  }
}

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
  if (dynamic_cast<const TTranslationsEx*>(aSrcTrans) != nullptr) {
    try {
      snapshot = std::make_unique<TTranslations>();
    } catch (...) {
      return;
    }
    snapshot->LoadFromTranslations(aSrcTrans);
    aSrcTrans = snapshot.get();
  }
  Locked([&] { TTranslations::LoadFromTranslations(aSrcTrans); });
}

bool TTranslationsEx::LoadFromFile(const QString& aFilePath) {
  return Locked(false, [&] { return TTranslations::LoadFromFile(aFilePath); });
}

bool TTranslationsEx::SaveToFile(const QString& aFilePath) const {
  return Locked(false, [&] { return TTranslations::SaveToFile(aFilePath); });
}

void TTranslationsEx::DefaultEnglishValues() { LoadBuiltIn(9, DefaultEnglishTexts); }
void TTranslationsEx::DefaultSpanishValues() { LoadBuiltIn(10, DefaultSpanishTexts); }
void TTranslationsEx::DefaultFrenchValues() { LoadBuiltIn(12, DefaultFrenchTexts); }

void TTranslationsEx::LoadBuiltIn(int aLangCode, const char* const (&aTexts)[kTranslationSlotCount]) {
  Locked([&] {
    TTranslations::SetLangCode(aLangCode);
    for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
      TTranslations::SetItem(slot, aTexts[slot] != nullptr ? QString::fromUtf8(aTexts[slot]) : QString());
    }
  });
}

TTranslationsEx& GlobalTranslations() {
  static TTranslationsEx instance;
  return instance;
}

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
  try {
    // The count is taken once: copying a list into itself appends each item once.
    const int count = aSrcList->Count();
    for (int i = 0; i < count; ++i) {
      auto copy = std::make_unique<TTranslations>();
      copy->LoadFromTranslations((*aSrcList)[i]);
      Append(*this, std::move(copy));
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool TTranslationList::DeleteAndFreeTranslation(int aIdx) {
  if (aIdx < 0 || aIdx >= Count()) return false;
  try {
    const std::unique_ptr<TTranslations> item(std::exchange((*this)[aIdx], nullptr));
    Delete(aIdx);
    return true;
  } catch (...) {
    return false;
  }
}

int TTranslationList::SearchTranslation(int aCode, int aSubCode) const {
  try {
    for (int i = 0; i < Count(); ++i) {
      const TTranslations* item = (*this)[i];
      if (item != nullptr && item->LangCode() == aCode && item->LangSubCode() == aSubCode) return i;
    }
  } catch (...) {
  }
  return -1;
}

int TTranslationList::SearchTranslation(const QString& aName) const {
  try {
    for (int i = 0; i < Count(); ++i) {
      const TTranslations* item = (*this)[i];
      if (item != nullptr && item->LangName() == aName) return i;
    }
  } catch (...) {
  }
  return -1;
}

int TTranslationList::CreateTranslation(int aSrcIdx, int aNewCode, int aNewSubCode, const QString& aNewName) {
  if (aSrcIdx < 0 || aSrcIdx >= Count() || (*this)[aSrcIdx] == nullptr) return -1;
  try {
    auto created = std::make_unique<TTranslations>();
    created->SetLangName(aNewName);
    created->SetLangCode(aNewCode);
    created->SetLangSubCode(aNewSubCode);
    created->CopyFromTranslations((*this)[aSrcIdx]);
    return Append(*this, std::move(created));
  } catch (...) {
    return -1;
  }
}

bool TTranslationList::ExportTranslation(int aIdx, const QString& aFileName) const {
  if (aIdx < 0 || aIdx >= Count() || (*this)[aIdx] == nullptr) return false;
  try {
    return (*this)[aIdx]->SaveToFile(aFileName);
  } catch (...) {
    return false;
  }
}

bool TTranslationList::ImportTranslation(const QString& aFileName) {
  // isFile follows a symbolic link to the file it points to.
  if (aFileName.isEmpty() || !QFileInfo(aFileName).isFile()) return false;
  try {
    auto imported = std::make_unique<TTranslations>();
    if (!imported->LoadFromFile(aFileName) || !HasAnyText(*imported)) return false;
    Append(*this, std::move(imported));
    return true;
  } catch (...) {
    return false;
  }
}
