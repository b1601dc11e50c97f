#pragma once
// The central service object's table of languages (their Windows codes, tags
// and descriptions) as the editors and the contact windows read it. The service
// object implements it; any thread.
#include <QString>
#include <QStringList>

class TDownloadManager;

class ILanguageTable {
 public:
  // The index of the entry with these Windows codes (sub-code -1: the first of
  // the primary language), or of the tag ("_" read as "-", case ignored); -1 when
  // none, 0 without the table.
  virtual int SearchLanguage(int aLangCode, int aSubLangCode) = 0;
  virtual int SearchLanguage(const QString& aLangStr) = 0;
  // Empty outside the table.
  virtual QString GetLanguageDescription(int aIndex) = 0;
  // Appends the 229 descriptions in table order.
  virtual bool GetAllLanguageDescriptions(QStringList& aDescriptions) = 0;

 protected:
  ~ILanguageTable() = default;
};

// The central object as its table of languages; nullptr for a null manager.
ILanguageTable* LanguageTable(TDownloadManager* aManager);
