#pragma once
// The root of the declaration-list classes: it owns the list of declarations and
// writes it out as CSS text for the DOM inspector. The reader and the manager of
// declaration lists derive from it.
#include <QStringList>

#include "foundation/uFastList.h"
#include "html/css/uCSSStyleProperty.h"

class TDocument;

// A font index as the inspector writes it: the document's default font for 0 (and
// below), entry n - 1 of its font-name list for n, in single quotes with inner ones
// doubled; '' without a document or for an index past the list.
QString FontIndexToQuotedName(qint32 aFontIndex, const TDocument* aDocument);

class TCSSStylePropertiesDebugger : public TArenaAllocated {
 public:
  TCSSStylePropertiesDebugger() = default;
  // Frees every declaration, from the last to the first.
  virtual ~TCSSStylePropertiesDebugger();
  TCSSStylePropertiesDebugger(const TCSSStylePropertiesDebugger&) = delete;
  TCSSStylePropertiesDebugger& operator=(const TCSSStylePropertiesDebugger&) = delete;

  // Appends, in list order, one line per declaration to each list: the property's
  // name, and its value as CSS text ("inherit" for an inherit declaration) followed
  // by " !important" when it is important. A declaration of a property that is not
  // stored as such gives an empty line in both. The document gives the font names
  // of font indexes; without one, fonts are written as ''. Neither list is cleared.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocumentOgj) const;

  // Owned.
  TFastList<TCSSStyleProperty> PropList;
};
