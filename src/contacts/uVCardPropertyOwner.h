#pragma once
// The half of a vCard that holds its properties: the owned list in reading or adding
// order, the identifiers properties take on creation (1, 2, 3 ... never reused), soft
// deletion, look-ups, and the language table that LANGUAGE parameters are read with.
// The card document builds on it and supplies the property classes.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TLanguageCodeList;
class TVCardProperty;

class TVCardPropertyOwner {
 public:
  TVCardPropertyOwner();
  TVCardPropertyOwner(const TVCardPropertyOwner&) = delete;
  TVCardPropertyOwner& operator=(const TVCardPropertyOwner&) = delete;
  virtual ~TVCardPropertyOwner();

  // The next property identifier.
  qint32 GenerateID() { return FIDGenerator++; }

  // Deleted properties included.
  int PropertyCount() const;
  // nullptr outside 0 to PropertyCount()-1.
  TVCardProperty* PropertyItem(int aIndex) const;
  // Appends (making the list again after DestroyProperties); false for nullptr.
  bool AddProperty(std::unique_ptr<TVCardProperty> aProperty);
  // An empty property of the class for the code; its identifier, or -1 without a list.
  qint32 AddEmptyProperty(qint32 aCode);
  // Empties the property of that identifier and marks it deleted; it stays in the list
  // and keeps its identifier. False when none has it.
  bool DeleteProperty(qint32 aID);
  // Frees every property and the list; until AddProperty makes a new one, nothing is
  // added.
  bool DestroyProperties();
  bool HasPropertyList() const { return FPropertiesList != nullptr; }
  // The last property with that identifier (a negative one finds nothing), or with
  // that code.
  bool SearchProperty(qint32 aID, TVCardProperty*& aProperty) const;
  bool SearchPropertyCode(qint32 aCode, TVCardProperty*& aProperty) const;
  int CountProperties(qint32 aCode) const;

  // The 229 languages: a tag is matched in any case with "_" taken as "-".
  qint32 SearchLanguage(const QString& aLangStr) const;
  QString GetLanguageCode(qint32 aIndex) const;
  QString GetLanguageDesc(qint32 aIndex) const;
  bool GetAllLanguageDescriptions(QStringList* aDescriptions) const;

 protected:
  // The property object for a code, owned by this card. The base makes a plain property
  // named after the code; the card document makes the class of each code.
  virtual std::unique_ptr<TVCardProperty> CreateProperty(qint32 aCode);
  // Frees the property at the index; false outside the list.
  bool RemovePropertyAt(int aIndex);

  qint32 FIDGenerator = 1;

 private:
  const TLanguageCodeList& Languages() const;

  std::unique_ptr<std::vector<std::unique_ptr<TVCardProperty>>> FPropertiesList;
  // Made on the first look-up: most cards never ask, and a folder holds thousands.
  mutable std::unique_ptr<TLanguageCodeList> FLanguageCodeList;
};
