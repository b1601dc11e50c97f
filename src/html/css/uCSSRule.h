#pragma once
// One rule of a style sheet: its media set, its comma-separated selector chains in
// source order and its declarations.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "foundation/uFastList.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uCSSStylePropertiesManager.h"
#include "html/dom/uNodeArena.h"

class TDocument;

class TCSSRule : public TArenaAllocated {
 public:
  explicit TCSSRule(quint32 aMediaType) : FMediaType(aMediaType) {}
  TCSSRule(const TCSSRule&) = delete;
  TCSSRule& operator=(const TCSSRule&) = delete;

  quint32 MediaType() const { return FMediaType; }
  // The chains joined by ", ", then " (media)" when the media set has a text.
  QString AsString() const;
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocument) const {
    Properties.GetAllPropertiesAsText(NamesSL, PropertiesSL, aDocument);
  }

  TFastObjectList<TCSSSelectorSet> SelectorSetList;
  TCSSStylePropertiesManager Properties;

 private:
  quint32 FMediaType;
};

// The media set of a nested at-rule with the set aInner inside a source of the set
// aOuter: the other set where one is kMediaInitial, else their intersection (0 applies
// to no medium). kMediaInitial is the set of no media given.
quint32 CombineMediaTypes(quint32 aOuter, quint32 aInner);
