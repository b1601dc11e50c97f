#pragma once
// The named character references of HTML 4.01, and the escaping of text for HTML.
// The parsers resolve "&name;" with it; every writer of HTML escapes outside text with
// it. An instance is read-only once built and read without a lock.
#include <QChar>
#include <QString>
#include <QStringView>
#include <array>

#include "foundation/uEntitiesListTable.h"
#include "foundation/uTableSearch.h"

struct TEntitiesSearchItem {
  qint16 number = 0;  // the code point
  QString name;       // case-sensitive
};

class TEntitiesList {
 public:
  TEntitiesList();
  TEntitiesList(const TEntitiesList&) = delete;
  TEntitiesList& operator=(const TEntitiesList&) = delete;

  int Count() const { return kEntityCount; }

  // The code point of the bare name (no "&", no ";"), case-sensitive; -1 when unknown.
  qint16 GetTagByName(QStringView aName) const;
  // The name of the reference for that code point; empty when it has none.
  QString GetNameByTag(quint16 aTag) const;
  // True and the character of the named reference; false and U+0000 when unknown.
  bool GetEntity(QStringView EntityName, QChar& aRsltChar) const;

  // Text made safe for HTML content and attribute values: printable ASCII stays
  // except & < > " and ', which become references like every other character (CR and
  // LF stay when AllowCRLF). A character beyond the BMP is one reference ("&#x1F600;");
  // only a lone surrogate half gets a reference of its own. aCleanWhiteSpace first turns
  // line breaks, tabs and form feeds into spaces and collapses runs of spaces.
  QString EscapeString(const QString& SrcString, bool aCleanWhiteSpace, bool AllowCRLF) const;
  // Escapes only non-ASCII and control characters (tab, CR and LF stay), so markup
  // already in the text passes through.
  QString EscapeText(const QString& aSrcString) const;

  // The rows, in ascending ordinal order of their names.
  const std::array<TEntitiesSearchItem, kEntityCount>& ItemList() const { return FItemList; }

 private:
  void AppendEscaped(QString& aTarget, char32_t aCodePoint) const;

  std::array<TEntitiesSearchItem, kEntityCount> FItemList;
  TNameValues FNames;  // name to code point
  // Rows in ascending code-point order, for the search by code point.
  std::array<quint8, kEntityCount> FTagIndex{};
  qint16 FUnknown = -1;
};
