#pragma once
// The node of a DOCTYPE declaration, which decides the document's mode, and the
// plain node of a conditional section of a DTD's internal subset. Neither is laid
// out or drawn.
#include <QString>
#include <QtGlobal>

#include "html/dom/uNode.h"

// Document modes: how closely the document follows the standards.
enum TDocMode : quint8 {
  DOC_MODE_ALMOST = 0,  // almost standards
  DOC_MODE_STRICT = 1,
  DOC_MODE_LOOSE = 2,  // quirks
};

class TDocumentType : public TNode {
 public:
  // The parts of the declaration as the tokenizer read them; the identifiers without
  // their quotes. The name stays the node's stored name (the inspector's
  // "NodeName"); the document mode is almost standards until SetDocMode runs.
  TDocumentType(TNode* aOwnerDocument, const QString& aName, const QString& aRootElement, const QString& aSubType,
                const QString& aPublicId, const QString& aSystemId, bool aHasPublicID, bool aHasSystemID);

  // Decides the document mode from the stored parts; run once the whole declaration,
  // internal subset included, has been read. It may run again and recomputes.
  void SetDocMode();

  QString GetnodeName() const override { return QStringLiteral("#document-type"); }
  quint8 GetnodeType() const override { return DOCUMENT_TYPE_NODE; }
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  QString name() const { return nodeName(); }
  const QString& PublicId() const { return FPublicID; }
  const QString& SystemId() const { return FSystemID; }
  const QString& internalSubset() const { return FInternalSubset; }
  const QString& RootName() const { return FRootElement; }
  const QString& SubType() const { return FSubType; }
  // 0 none, 1 HTML, 2 MATH, 3 SVG, 4 any other name.
  quint8 RootElementType() const { return FRootElementint; }
  // 0 none, 1 PUBLIC, 2 SYSTEM, 3 any other word.
  quint8 SubTypeType() const { return FSubTypeint; }
  quint8 DocMode() const { return FDocMode; }
  bool HasPublicID() const { return FHasPublicID; }
  bool HasSystemID() const { return FHasSystemID; }
  bool HasDocTypeInternalSubset() const { return FHasDocTypeInternalSubset; }
  void SetHasDocTypeInternalSubset(bool aValue) { FHasDocTypeInternalSubset = aValue; }

 private:
  QString FRootElement;
  QString FSubType;
  QString FPublicID;
  QString FSystemID;
  // Nothing in the engine fills it.
  QString FInternalSubset;
  quint8 FRootElementint = 0;
  quint8 FSubTypeint = 0;
  quint8 FDocMode = DOC_MODE_ALMOST;
  bool FHasPublicID;
  bool FHasSystemID;
  bool FHasDocTypeInternalSubset = false;
};

class TConditionalSection : public TNode {
 public:
  explicit TConditionalSection(TNode* aOwnerDocument) : TNode(aOwnerDocument, QString()) {}

  QString GetnodeName() const override { return QStringLiteral("#conditional-section"); }
  quint8 GetnodeType() const override { return CONDITIONAL_SECTION_NODE; }
};
