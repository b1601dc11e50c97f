#pragma once
// Attribute nodes. Every attribute written in a start tag becomes a node in its
// element's attribute map. The engine knows 148 attributes, each with a fixed number
// (1 to 148) and a class of its own that answers its name and number as constants,
// so a typed attribute node is as small as a plain one. An attribute that its
// element's per-tag list does not hold becomes a plain TAttr of number 0 that
// carries its (lower-cased) name.
//
// The 148 classes share one template; each keeps its name as an alias
// (TABBR_Attr for "abbr", TACCEPTCHARSET_Attr for "accept-charset", ...).
#include <QString>
#include <QStringView>
#include <array>
#include <memory>

#include "html/dom/uHtmlAttribNames.h"
#include "html/dom/uHtmlText.h"
#include "html/dom/uNode.h"

constexpr qint32 kAttrClass = 26;
constexpr qint32 kAttrDir = 48;
constexpr qint32 kAttrHref = 62;
constexpr qint32 kAttrId = 66;
constexpr qint32 kAttrLang = 69;
constexpr qint32 kAttrStyle = 130;
constexpr qint32 kAttrTitle = 135;

class TAttr : public TNode {
 public:
  // A plain attribute node (number 0) named aQualifiedName.
  TAttr(TNode* aOwnerDocument, const QString& aQualifiedName) : TNode(aOwnerDocument, aQualifiedName) {}

  QString name() const { return GetnodeName(); }
  // Empty when no "=" followed the name in the start tag.
  const QString& value() const { return FNodeValue; }
  void setValue(const QString& aValue) { FNodeValue = aValue; }
  // The element whose attribute map holds the node.
  TNode* ownerNode() const { return parentNode(); }
  qint32 TagNumber() const { return GetTagNumber(); }
  bool IsClassAttr() const { return GetIsClassAttr(); }
  bool IsIDAttr() const { return GetIsIDAttr(); }

  quint8 GetnodeType() const override { return ATTRIBUTE_NODE; }
  bool IsAttribute() const override { return true; }
  void FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) override;

  virtual qint32 GetTagNumber() const { return 0; }
  virtual bool GetIsClassAttr() const { return false; }
  virtual bool GetIsIDAttr() const { return false; }
};

// The attribute of number N: its name and number come from the class, "class" and
// "id" say so.
template <qint32 N>
class TTypedAttr final : public TAttr {
  static_assert(N >= 1 && N <= kAttributeCount);

 public:
  explicit TTypedAttr(TNode* aOwnerDocument) : TAttr(aOwnerDocument, QString()) {}

  QString GetnodeName() const override { return StaticText(kAttributeNames[N]); }
  qint32 GetTagNumber() const override { return N; }
  bool GetIsClassAttr() const override { return N == kAttrClass; }
  bool GetIsIDAttr() const override { return N == kAttrId; }
};

#define QUILL_ATTRIBUTE_CLASS(Number, Word, Name) using T##Word##_Attr = TTypedAttr<Number>;
QUILL_HTML_ATTRIBUTES(QUILL_ATTRIBUTE_CLASS)
#undef QUILL_ATTRIBUTE_CLASS

// The node that a start tag's attribute becomes: the class of aNumber for 1 to 148,
// else a plain node named aName.
std::unique_ptr<TAttr> CreateAttributeNode(TNode* aOwnerDocument, qint32 aNumber, const QString& aName);
