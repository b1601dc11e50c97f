#pragma once
// The reader of CSS declaration blocks (the inside of a rule's braces, or a style
// attribute): it cuts the block into declarations, looks their property names up,
// honours "!important" and "inherit", expands the shorthands and turns every value
// it can read into a declaration of the list it inherits, which it keeps in
// ascending property number with at most one declaration per property. A
// declaration that cannot be read is dropped alone.
//
// A later declaration of a property replaces an earlier one, except that an
// important declaration is never replaced by one that is not important: neither by
// a longhand nor by a shorthand that sets it.
//
// No state is kept between calls; a list must not be read into from two threads at
// once.
#include <QString>
#include <QtGlobal>

#include "html/css/uCSSStylePropertiesDebugger.h"

class TCSSReadContext;
class TDocument;
class TURI;

// The score of an important declaration: aScore raised by 0x3FFFFFFF, held at the
// highest score rather than wrapping into the negative.
qint32 ImportantScore(qint32 aScore);

class TCSSStylePropertiesReader : public TCSSStylePropertiesDebugger {
 public:
  // Reads the declarations of StyleInfoStr (the block without braces, comments and
  // control characters already gone: NormalizeCSSText) into the list, each with
  // NewScore, an important one with ImportantScore(NewScore). url() values resolve
  // against aBaseURI (not owned, may be nullptr). aOwnerDocument gives the mode,
  // colours and fonts; without one the block is read as in a strict document that
  // knows no fonts. May be called more than once on one list.
  void ReadProperties(const QString& StyleInfoStr, const TURI* aBaseURI, qint32 NewScore,
                      const TDocument* aOwnerDocument);

  // The index of the declaration of aPropertyNumber, by halving over the list in
  // ascending property number; -1 when there is none.
  int SearchProperty(quint8 aPropertyNumber) const;
  // As SearchProperty; InsertIdx gets where a declaration of that number belongs.
  int SearchPropertyEx(quint8 aPropertyNumber, int& InsertIdx) const;

 private:
  void ReadDeclaration(qint32 aPropertyNumber, const QString& aValue, qint32 NewScore, const TCSSReadContext& aContext);
  void ReadLonghand(quint8 aPropertyNumber, const QString& aValue, bool aImportant, qint32 aScore,
                    const TCSSReadContext& aContext);
  void ReadShorthand(quint8 aShorthand, const QString& aValue, bool aImportant, qint32 aScore,
                     const TCSSReadContext& aContext);
};
