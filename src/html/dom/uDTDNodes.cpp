/*
 * Names the DOCTYPE declaration nodes and lists their identifiers for the inspector. GetnodeName
 * answers a fixed label per class, not the declared name that the constructor stores.
 */
#include "html/dom/uDTDNodes.h"

#include "html/dom/uHtmlText.h"

QString TElementType::GetnodeName() const { return StaticText(u"#element"); }

QString TAttList::GetnodeName() const { return StaticText(u"#attribute-list"); }

QString TEntity::GetnodeName() const { return StaticText(u"#entity"); }

void TEntity::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TNode::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Names and values are paired by position, so a row added to one list needs its value at the
  // same place in the other.
  NamesSL << QStringLiteral("PublicID") << QStringLiteral("SystemID") << QStringLiteral("NotationName");
  PropertiesSL << QuotedStr(FPublicID) << QuotedStr(FSystemID) << QuotedStr(FNotationName);
}

QString TNotation::GetnodeName() const { return StaticText(u"#notation"); }

void TNotation::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TNode::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("PublicID") << QStringLiteral("SystemID");
  PropertiesSL << QuotedStr(FPublicID) << QuotedStr(FSystemID);
}
