#pragma once
// The CSS property table: the engine names every property by its number, 0 to 117,
// the position of its name in ascending code-unit order. The declaration reader,
// the declaration lists and the styles exchange these numbers, never the names.
//
// The table is a compile-time constant, read from any thread without a lock; the one
// global instance (GlobalCSSPorpertiesList) exists for the foundation's table life
// cycle.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>

#include "html/css/uCSSPropertyNames.h"

struct TCSSPorpertySearchItem {
  qint32 number;
  QStringView name;  // lower case
};

constexpr int kCSSPropertyCount = 118;

// How the declarations of a property are stored: the class of their property
// object, or not at all (a shorthand is expanded into its longhands; an ignored
// property's declarations are dropped).
enum class TCSSPropertyKind : quint8 {
  Byte,
  Color,
  DoubleType,
  DoubleDoubleType,
  StringType,
  Integer,
  Shorthand,
  Ignored,
};

// The property numbers by name: kPropColor is 33.
#define QUILL_CSS_PROPERTY_NUMBER(Number, Ident, Name, Kind) constexpr quint8 kProp##Ident = Number;
QUILL_CSS_PROPERTIES(QUILL_CSS_PROPERTY_NUMBER)
#undef QUILL_CSS_PROPERTY_NUMBER

class TCSSPorpertiesList {
 public:
  TCSSPorpertiesList() = default;
  TCSSPorpertiesList(const TCSSPorpertiesList&) = delete;
  TCSSPorpertiesList& operator=(const TCSSPorpertiesList&) = delete;

  // The number of a name that is not in the table.
  static constexpr qint32 FUnknown = kCSSPropertyCount;

  // Item i holds property number i.
  static const std::array<TCSSPorpertySearchItem, kCSSPropertyCount>& ItemList();
  // Exact: no trimming and no case folding (the reader lower-cases first).
  static qint32 GetPropertyByName(QStringView aName);
  // The name of a property number; the empty text for any other number.
  static QString PropertyName(int aPropertyNumber);
  // Ignored for a number outside the table.
  static TCSSPropertyKind PropertyKind(int aPropertyNumber);
};
