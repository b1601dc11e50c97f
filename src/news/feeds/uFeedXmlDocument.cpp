/*
 * Turns XML text into a tree of nodes and writes parts of that tree back as XML. Both loaders end
 * in Load, which pulls tokens from a QXmlStreamReader and keeps a stack of the open elements, so
 * that a new node is attached to the innermost one. The tree is built aside and becomes the
 * document's root once the input was read without error; a failed load leaves no root, only an
 * error text. The lookups and ChildrenXML just read the finished tree.
 */
#include "news/feeds/uFeedXmlDocument.h"

#include <QXmlStreamReader>

#include "foundation/uCharSetList.h"
#include "foundation/uXMLEncoding.h"

namespace {

// Only A to Z change, by adding 32: A (65) becomes a (97). Accented letters stay as they are,
// whatever the locale.
char16_t AsciiLower(char16_t aChar) { return (aChar >= u'A' && aChar <= u'Z') ? aChar + 32 : aChar; }

// Just the four characters XML itself counts as white space; a no-break space is content. An empty
// text yields true.
bool IsXmlWhiteSpace(const QString& aText) {
  for (const QChar C : aText)
    if (C != u' ' && C != u'\t' && C != u'\r' && C != u'\n') return false;
  return true;
}

void AppendEscaped(QString& aTarget, const QString& aText, bool aAttribute) {
  for (const QChar C : aText) {
    switch (C.unicode()) {
      case u'&': aTarget += QStringLiteral("&amp;"); break;
      case u'<': aTarget += QStringLiteral("&lt;"); break;
      // Escaping this one also keeps the sequence ]]> out of plain text, where XML does not allow
      // it.
      case u'>': aTarget += QStringLiteral("&gt;"); break;
      case u'"':
        // AppendNode puts attribute values between double quotes, so a quote would end the value
        // early; in element text it is harmless and copied.
        if (aAttribute) {
          aTarget += QStringLiteral("&quot;");
          break;
        }
        [[fallthrough]];
      default: aTarget += C;
    }
  }
}

// Depth is bounded by kMaxFeedXmlDepth when the document was read.
void AppendNode(QString& aTarget, const TFeedXmlNode& aNode) {
  switch (aNode.Kind) {
    case TFeedXmlNodeKind::Text: AppendEscaped(aTarget, aNode.Value, false); return;
    case TFeedXmlNodeKind::CData:
      aTarget += QStringLiteral("<![CDATA[") + aNode.Value + QStringLiteral("]]>");
      return;
    case TFeedXmlNodeKind::Element: break;
  }
  aTarget += u'<' + aNode.NodeName;
  for (const TFeedXmlAttribute& Attribute : aNode.Attributes) {
    aTarget += u' ' + Attribute.QualifiedName + QStringLiteral("=\"");
    AppendEscaped(aTarget, Attribute.Value, true);
    aTarget += u'"';
  }
  // An element read with separate start and end tags but nothing between them comes back as one
  // self-closing tag.
  if (aNode.Children.empty()) {
    aTarget += QStringLiteral("/>");
    return;
  }
  aTarget += u'>';
  for (const auto& Child : aNode.Children) AppendNode(aTarget, *Child);
  aTarget += QStringLiteral("</") + aNode.NodeName + u'>';
}

}  // namespace

bool SameTextIgnoringAsciiCase(const QString& aLeft, const QString& aRight) {
  // Equal lengths make every index of the loop valid in both texts.
  if (aLeft.size() != aRight.size()) return false;
  for (qsizetype I = 0; I < aLeft.size(); ++I)
    if (AsciiLower(aLeft.at(I).unicode()) != AsciiLower(aRight.at(I).unicode())) return false;
  return true;
}

// The name must match in case too, unlike in FindChildNode: xmlurl does not find xmlUrl.
QString TFeedXmlNode::Attribute(const QString& aQualifiedName) const {
  for (const TFeedXmlAttribute& Item : Attributes)
    if (Item.QualifiedName == aQualifiedName) return Item.Value;
  return {};
}

// Independent of the prefix the document chose. An attribute without a prefix has no namespace and
// is found with an empty aNamespaceURI.
QString TFeedXmlNode::AttributeNS(const QString& aNamespaceURI, const QString& aLocalName) const {
  for (const TFeedXmlAttribute& Item : Attributes)
    if (Item.NamespaceURI == aNamespaceURI && Item.LocalName == aLocalName) return Item.Value;
  return {};
}

// Searches direct children only and compares the qualified name, so a prefix is part of aName. The
// tree keeps ownership of the returned node.
const TFeedXmlNode* TFeedXmlNode::FindChildNode(const QString& aName) const {
  for (const auto& Child : Children)
    if (Child->IsElement() && SameTextIgnoringAsciiCase(Child->NodeName, aName)) return Child.get();
  return nullptr;
}

QString TFeedXmlNode::ChildrenXML() const {
  QString Result;
  for (const auto& Child : Children) AppendNode(Result, *Child);
  return Result;
}

bool TFeedXmlDocument::LoadFromText(const QString& aText) {
  QXmlStreamReader Reader(aText);
  return Load(Reader);
}

bool TFeedXmlDocument::LoadFromData(const QByteArray& aData) {
  // Decoded through the program's code pages, as the feeds themselves are, so that
  // every encoding a file declares reads the same way.
  return LoadFromText(DecodeXMLBytes(aData, kNoCodePage));
}

bool TFeedXmlDocument::Load(QXmlStreamReader& Reader) {
  // Cleared first, so that a failed reload does not leave the previous document in place.
  FRoot.reset();
  FErrorText.clear();
  std::unique_ptr<TFeedXmlNode> Root;
  // The path from the root to the innermost open element. These are plain pointers into the tree
  // that Root owns; they stay valid while the Children vectors grow, because each node has its own
  // allocation.
  std::vector<TFeedXmlNode*> Open;
  // The reader may hand one text over in pieces (around references): they are
  // joined before a text of white space only is dropped.
  QString PendingText;
  // Adds the collected text to the innermost open element as one node. The buffer is emptied even
  // when the text is dropped, or it would run into the next one.
  const auto FlushText = [&] {
    if (!PendingText.isEmpty() && !Open.empty() && !IsXmlWhiteSpace(PendingText)) {
      auto Node = std::make_unique<TFeedXmlNode>();
      Node->Kind = TFeedXmlNodeKind::Text;
      Node->Value = PendingText;
      Open.back()->Children.push_back(std::move(Node));
    }
    PendingText.clear();
  };
  while (!Reader.atEnd()) {
    const QXmlStreamReader::TokenType Token = Reader.readNext();
    // A CDATA section arrives as Characters too, but gets a node of its own in the switch below.
    if (Token == QXmlStreamReader::Characters && !Reader.isCDATA()) {
      PendingText += Reader.text();
      continue;
    }
    // Must run before the switch opens or closes an element, or the text would land under the
    // wrong parent. A comment inside a text therefore splits it into two nodes.
    FlushText();
    switch (Token) {
      case QXmlStreamReader::StartElement: {
        // Open.size() counts the ancestors of the new element: with a limit of 256, level 256
        // passes with 255 open and level 257 is refused.
        if (static_cast<int>(Open.size()) >= kMaxFeedXmlDepth) {
          FErrorText = QStringLiteral("the document nests too deep");
          return false;
        }
        auto Node = std::make_unique<TFeedXmlNode>();
        Node->NodeName = Reader.qualifiedName().toString();
        Node->LocalName = Reader.name().toString();
        Node->NamespaceURI = Reader.namespaceUri().toString();
        for (const QXmlStreamAttribute& Attribute : Reader.attributes())
          Node->Attributes.append({Attribute.qualifiedName().toString(), Attribute.namespaceUri().toString(),
                                   Attribute.name().toString(), Attribute.value().toString()});
        // The address is taken before the move below empties Node.
        TFeedXmlNode* Added = Node.get();
        if (Open.empty())
          Root = std::move(Node);
        else
          Open.back()->Children.push_back(std::move(Node));
        Open.push_back(Added);
        break;
      }
      case QXmlStreamReader::EndElement:
        if (!Open.empty()) Open.pop_back();
        break;
      // Only CDATA gets here, and it is kept even when it is blank.
      case QXmlStreamReader::Characters: {
        if (Open.empty()) break;
        auto Node = std::make_unique<TFeedXmlNode>();
        Node->Kind = TFeedXmlNodeKind::CData;
        Node->Value = Reader.text().toString();
        Open.back()->Children.push_back(std::move(Node));
        break;
      }
      default: break;  // declarations, comments, processing instructions, DTDs
    }
  }
  // atEnd() is also true after a parse error, so leaving the loop does not yet mean the document
  // was complete.
  if (Reader.hasError()) {
    FErrorText = Reader.errorString();
    return false;
  }
  if (!Root) {
    FErrorText = QStringLiteral("the document has no element");
    return false;
  }
  FRoot = std::move(Root);
  return true;
}
