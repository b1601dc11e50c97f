/*
 * Owns the properties of a card and finds them by position, identifier or code. Properties enter
 * through AddProperty or AddEmptyProperty, the latter using the virtual CreateProperty so that a
 * derived card chooses the class. DeleteProperty only empties and marks an entry, while
 * RemovePropertyAt and DestroyProperties free the objects, after which pointers handed out earlier
 * are invalid. Language questions go to a table made on first use.
 */
#include "contacts/uVCardPropertyOwner.h"

#include "contacts/uVCardProperty.h"
#include "i18n/uLanguageCodes.h"

TVCardPropertyOwner::TVCardPropertyOwner()
    : FPropertiesList(std::make_unique<std::vector<std::unique_ptr<TVCardProperty>>>()) {}

// Defined here because the header only declares the property and language classes, and the
// unique_ptr members need the complete types to delete them.
TVCardPropertyOwner::~TVCardPropertyOwner() = default;

int TVCardPropertyOwner::PropertyCount() const {
  return FPropertiesList != nullptr ? static_cast<int>(FPropertiesList->size()) : 0;
}

TVCardProperty* TVCardPropertyOwner::PropertyItem(int aIndex) const {
  if (aIndex < 0 || aIndex >= PropertyCount()) return nullptr;
  return (*FPropertiesList)[aIndex].get();
}

bool TVCardPropertyOwner::AddProperty(std::unique_ptr<TVCardProperty> aProperty) {
  if (aProperty == nullptr) return false;
  if (FPropertiesList == nullptr) FPropertiesList = std::make_unique<std::vector<std::unique_ptr<TVCardProperty>>>();
  FPropertiesList->push_back(std::move(aProperty));
  return true;
}

qint32 TVCardPropertyOwner::AddEmptyProperty(qint32 aCode) {
  // Unlike AddProperty, this does not make a new list after DestroyProperties; it returns before a
  // property is created.
  if (FPropertiesList == nullptr) return -1;
  std::unique_ptr<TVCardProperty> property = CreateProperty(aCode);
  if (property == nullptr) return -1;
  // The identifier is read before the move, which leaves the local pointer null.
  const qint32 id = property->ID();
  FPropertiesList->push_back(std::move(property));
  return id;
}

bool TVCardPropertyOwner::DeleteProperty(qint32 aID) {
  TVCardProperty* property = nullptr;
  if (!SearchProperty(aID, property)) return false;
  property->Initialize();
  // The mark is set last, so nothing that Initialize resets can undo it.
  property->SetDeleted(true);
  return true;
}

bool TVCardPropertyOwner::RemovePropertyAt(int aIndex) {
  if (aIndex < 0 || aIndex >= PropertyCount()) return false;
  // Later properties move down by one index, so a loop that removes while counting upwards would
  // skip the next one.
  FPropertiesList->erase(FPropertiesList->begin() + aIndex);
  return true;
}

bool TVCardPropertyOwner::DestroyProperties() {
  // FIDGenerator is left alone, so properties added afterwards continue the numbering.
  FPropertiesList.reset();
  return true;
}

bool TVCardPropertyOwner::SearchProperty(qint32 aID, TVCardProperty*& aProperty) const {
  aProperty = nullptr;
  if (aID < 0) return false;
  // Searching from the end makes the most recently added match win when several share the
  // identifier.
  for (int i = PropertyCount() - 1; i >= 0; --i) {
    if ((*FPropertiesList)[i]->ID() == aID) {
      aProperty = (*FPropertiesList)[i].get();
      return true;
    }
  }
  return false;
}

bool TVCardPropertyOwner::SearchPropertyCode(qint32 aCode, TVCardProperty*& aProperty) const {
  aProperty = nullptr;
  for (int i = PropertyCount() - 1; i >= 0; --i) {
    if ((*FPropertiesList)[i]->NameCode() == aCode) {
      aProperty = (*FPropertiesList)[i].get();
      return true;
    }
  }
  return false;
}

int TVCardPropertyOwner::CountProperties(qint32 aCode) const {
  int count = 0;
  for (int i = 0; i < PropertyCount(); ++i) {
    if ((*FPropertiesList)[i]->NameCode() == aCode) ++count;
  }
  return count;
}

// A code without a name, such as 51, still gives a property, with its name and code left as the
// constructor set them.
std::unique_ptr<TVCardProperty> TVCardPropertyOwner::CreateProperty(qint32 aCode) {
  auto property = std::make_unique<TVCardProperty>(this);
  const QString name = TVCardPropertyList().GetNameByValue(aCode);
  if (!name.isEmpty()) {
    property->SetName(name);
    property->SetNameCode(aCode);
  }
  return property;
}

// The table stays with this owner once made, so the reference is valid as long as the owner lives.
const TLanguageCodeList& TVCardPropertyOwner::Languages() const {
  if (FLanguageCodeList == nullptr) FLanguageCodeList = std::make_unique<TLanguageCodeList>();
  return *FLanguageCodeList;
}

qint32 TVCardPropertyOwner::SearchLanguage(const QString& aLangStr) const {
  return Languages().SearchLanguageCode(aLangStr, true);
}

QString TVCardPropertyOwner::GetLanguageCode(qint32 aIndex) const { return Languages().GetLanguageCode(aIndex); }

QString TVCardPropertyOwner::GetLanguageDesc(qint32 aIndex) const { return Languages().GetDescription(aIndex); }

bool TVCardPropertyOwner::GetAllLanguageDescriptions(QStringList* aDescriptions) const {
  return Languages().GetAllLanguageDescriptions(aDescriptions);
}
