#pragma once
// The small XML document the feed and OPML readers walk: elements with their
// qualified name (prefix kept), local name and namespace, attributes, text and
// CDATA children. It is read with QXmlStreamReader, which resolves no external
// entity and never goes to the network, and keeps its limit on entity expansion.
// Text made only of white space is dropped when the document is read.
#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QXmlStreamReader;

enum class TFeedXmlNodeKind { Element, Text, CData };

struct TFeedXmlAttribute {
  QString QualifiedName;
  QString NamespaceURI;
  QString LocalName;
  QString Value;
};

class TFeedXmlNode {
 public:
  TFeedXmlNodeKind Kind = TFeedXmlNodeKind::Element;
  QString NodeName;  // the qualified name of an element; empty for text
  QString LocalName;
  QString NamespaceURI;
  QString Value;  // the text of a text or CDATA node
  QList<TFeedXmlAttribute> Attributes;
  std::vector<std::unique_ptr<TFeedXmlNode>> Children;

  bool IsElement() const { return Kind == TFeedXmlNodeKind::Element; }
  // A missing attribute reads as "".
  QString Attribute(const QString& aQualifiedName) const;
  QString AttributeNS(const QString& aNamespaceURI, const QString& aLocalName) const;
  // The first child element whose name equals aName ignoring ASCII case.
  const TFeedXmlNode* FindChildNode(const QString& aName) const;
  // The children as XML text, in document order.
  QString ChildrenXML() const;
};

class TFeedXmlDocument {
 public:
  // Reads the document; false for text that is not well-formed XML or nests deeper
  // than kMaxFeedXmlDepth. ErrorText then says why.
  [[nodiscard]] bool LoadFromText(const QString& aText);
  // The same for bytes, whose encoding the XML declaration or a byte-order mark names.
  [[nodiscard]] bool LoadFromData(const QByteArray& aData);
  const TFeedXmlNode* DocumentElement() const { return FRoot.get(); }
  const QString& ErrorText() const { return FErrorText; }

 private:
  [[nodiscard]] bool Load(QXmlStreamReader& aReader);

  std::unique_ptr<TFeedXmlNode> FRoot;
  QString FErrorText;
};

// Feeds and OPML files are shallow; a deeper document is an attack on the stack of
// whoever walks it.
constexpr int kMaxFeedXmlDepth = 256;

bool SameTextIgnoringAsciiCase(const QString& aLeft, const QString& aRight);
