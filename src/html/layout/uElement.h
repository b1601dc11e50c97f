#pragma once
// The element node: the base of every element class (one per tag) and of the
// document. To the layout node it adds the attribute map and the id attribute, the
// inline style, the per-element layout objects (table or list info, coordinate
// context, stacking lists, scroll bars, rule selection) and the rectangle its
// children are laid out in.
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <memory>

#include "foundation/uFastList.h"
#include "html/dom/uHtmlTagList.h"
#include "html/dom/uHtmlText.h"
#include "html/layout/uNodeExt.h"

class TAttr;
class TCoordOrigInfo;
class TImageResourceElement;
class TInlineStyle;
class TNodeInfo;
class TScrollBarInfo;
class TSelectedRule;
class TSelectionInfo;
class TStackingContextNodeList;

// The score of the declarations of a style attribute: above every selector's.
constexpr qint32 kStyleAttributeScore = 536870911;

class TElement : public TNodeExt {
 public:
  // An element of the generic class (tag number 102) named aQualifiedName; the
  // element classes pass no name and set their own tag number. The attribute map
  // and the rule-selection state exist from here on.
  explicit TElement(TNode* aOwnerDocument, const QString& aQualifiedName = QString());
  ~TElement() override;

  quint8 TagNumber() const { return FTagNumber; }
  QString tagName() const { return GetnodeName(); }

  // The DOM attribute interface; names compare exactly.
  using TNode::getAttribute;
  // The value of the named attribute; empty when there is none.
  QString getAttribute(QStringView name) const;
  TAttr* getAttributeNode(QStringView name) const;
  // Hands the node to the attribute map, which replaces an attribute of the same
  // number (number 0: of the same name) and appends the new one.
  void setAttributeNode(std::unique_ptr<TAttr> newAttr);
  // The element's id attribute node: one of its own map's nodes, or nullptr. The map
  // owns it; when the map frees it, the element forgets it.
  TAttr* IDAttribNode() const { return FCSS_ID; }
  void SetIDAttribNode(TAttr* aValue) { FCSS_ID = aValue; }

  // Attribute accessors.
  // The value of the id attribute node; empty without one.
  QString GetAttrib_ID() const;
  // The class attribute with its character references decoded.
  QString GetAttrib_CLASS() const;
  // The title attribute, trimmed.
  QString GetAttrib_TITLE() const;
  QString CSS_ID() const { return GetAttrib_ID(); }
  QString CSS_Class() const { return GetAttrib_CLASS(); }

  // White space (TAB, LF, FF, CR) becomes spaces, runs of spaces one space, the text
  // is trimmed, then every character reference (named, decimal, hexadecimal) becomes
  // its character. A name the entity table lacks stays as written; a number that is
  // 0, a surrogate or beyond U+10FFFF becomes U+FFFD; one beyond U+FFFF a surrogate
  // pair. Never fails.
  static QString DecodeCharacterReferences(const QString& aValue);
  // The decoded form of an address attribute; empty when it cannot be read.
  static QString DecodeURIAttribute(const QString& aValue);

  // Reads the style attribute into a new inline style; nothing for an empty or blank
  // attribute. The parser calls it once, right after the start tag.
  void ReadInlineStyle();
  // Builds the element's class list from a class attribute value (lower-cased in a
  // loose-mode document): one hashed name per space-separated word, duplicates kept.
  void CreateClassList(const QString& aClass);

  quint8 GetnodeType() const override { return ELEMENT_NODE; }
  bool GetIsHandledNode() const override { return true; }
  void SetParents(TNodeExt* DestNode) override;
  // The element's own table of specified displays: block-level, table parts, list
  // item, inline-block, inline table, or inline (any other code, unset included).
  void SetSpecifiedDisplayProperties(quint8 aDisplay) override;
  // The nearest previous sibling that is an element; nullptr when there is none.
  TElement* PreviousElementNode() const;

  // Reads the element's presentational attributes into its user-agent rules; the
  // element classes give it its work.
  virtual void ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) { Q_UNUSED(SelectedRulesList); }
  virtual void ReadNodeInfoAttributes() {}
  virtual quint32 GetImageWidth() const { return 0; }
  virtual bool GetFocused() const { return false; }
  virtual void SetFocused(bool aValue) { Q_UNUSED(aValue); }
  virtual QString GetTargetName() const { return {}; }
  virtual void SetImageAspectRatio() {}
  // The parser never makes an empty element the parent of following content.
  virtual bool EmptyNode() const { return false; }
  // The white-space pass does not enter an ignored element.
  virtual bool IgnoreNode() const { return false; }
  // Tables and captions: the used width and height include padding and border.
  virtual bool IsExtendedWidth() const;

  std::unique_ptr<TScrollBarInfo> FScrollBarInfo;
  float SubSupBaseLineOffset = 0.0f;
  // Not owned.
  TImageResourceElement* BG_ImageElement = nullptr;
  std::unique_ptr<TNodeInfo> NodeInfo;
  std::unique_ptr<TInlineStyle> InlineStyle;
  std::unique_ptr<TStackingContextNodeList> StackingContextList;
  std::unique_ptr<TCoordOrigInfo> CoordOrigInfo;
  std::unique_ptr<TSelectionInfo> SelectionInfo;
  TEnclosureRecord ChildrenEncl;

 protected:
  void AttributeNodeRemoved(TAttr* aNode) override;

  quint8 FTagNumber = kTagUnknown;

 private:
  TAttr* FCSS_ID = nullptr;
};
