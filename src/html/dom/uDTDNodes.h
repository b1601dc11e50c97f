#pragma once
// The declarations of a DOCTYPE's internal subset, children of the document type.
// Only the DOM inspector reads them: entities declared here resolve no reference in
// the text. The declared names are stored lower-cased in the node's name field.
#include <QString>

#include "html/dom/uNode.h"

// <!ELEMENT name content-model>
class TElementType : public TNode {
 public:
  TElementType(TNode* aOwnerDocument, const QString& aName, const QString& aContentSpec)
      : TNode(aOwnerDocument, aName) {
    setNodeValue(aContentSpec);
  }
  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return ELEMENT_TYPE_NODE; }
};

// <!ATTLIST name definitions>, the definitions as written.
class TAttList : public TNode {
 public:
  TAttList(TNode* aOwnerDocument, const QString& aName, const QString& aAttDef) : TNode(aOwnerDocument, aName) {
    setNodeValue(aAttDef);
  }
  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return ATTRIBUTE_LIST_NODE; }
};

// <!ENTITY name ...>: an external identifier, or none for an entity with a quoted
// value (which is not kept).
class TEntity : public TNode {
 public:
  TEntity(TNode* aOwnerDocument, const QString& aPublicID, const QString& aSystemID, const QString& aNotationName,
          const QString& aEntityName)
      : TNode(aOwnerDocument, aEntityName), FPublicID(aPublicID), FSystemID(aSystemID), FNotationName(aNotationName) {}

  const QString& PublicID() const { return FPublicID; }
  const QString& SystemID() const { return FSystemID; }
  const QString& NotationName() const { return FNotationName; }

  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return ENTITY_NODE; }
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

 private:
  QString FPublicID;
  QString FSystemID;
  QString FNotationName;
};

// <!NOTATION name external-identifier>
class TNotation : public TNode {
 public:
  TNotation(TNode* aOwnerDocument, const QString& aPublicID, const QString& aSystemID, const QString& aName)
      : TNode(aOwnerDocument, aName), FPublicID(aPublicID), FSystemID(aSystemID) {}

  const QString& PublicID() const { return FPublicID; }
  const QString& SystemID() const { return FSystemID; }

  QString GetnodeName() const override;
  quint8 GetnodeType() const override { return NOTATION_NODE; }
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

 private:
  QString FPublicID;
  QString FSystemID;
};
