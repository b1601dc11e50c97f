/*
 * Writes a parsed document as indented text, two blanks for each level. DumpDocument puts the mode
 * first, then the DOCTYPE chain, then the tree. For each of these DumpSubtree walks the nodes,
 * NodeLine describes one node by its type, and DumpInlineStyle adds the style declarations below
 * an element. Text and attribute values pass through DumpQuoted, so a line break in them does not
 * split a line of the dump.
 */
#include "uHtmlTreeDump.h"

#include <QStringList>

#include "html/css/uInlineStyle.h"
#include "html/document/uDocument.h"
#include "html/dom/uAttr.h"
#include "html/dom/uDTDNodes.h"
#include "html/dom/uDocumentProcessor.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uProcessingInstruction.h"

namespace {
// A value other than the two named modes prints as ALMOST.
QString ModeName(quint8 aMode) {
  switch (aMode) {
    case DOC_MODE_STRICT:
      return QStringLiteral("STRICT");
    case DOC_MODE_LOOSE:
      return QStringLiteral("LOOSE");
    default:
      return QStringLiteral("ALMOST");
  }
}

// The name a node was made with (the inspector's first row), which nodeName hides
// for the document type and the declarations.
QString StoredName(const TNode& aNode) {
  QStringList names;
  QStringList values;
  aNode.GetAllPropertiesAsText(names, values);
  // The first value is the name in single quotes, with quotes inside it doubled. Cutting one
  // character from each end and halving the doubled quotes turns 'a''b' into a'b. An empty list
  // gives an empty name.
  QString quoted = values.value(0);
  quoted = quoted.mid(1, quoted.size() - 2);
  return quoted.replace(QStringLiteral("''"), QStringLiteral("'"));
}

QString Field(const char* aName, const QString& aValue) {
  return QLatin1Char(' ') + QLatin1String(aName) + QLatin1Char('=') + DumpQuoted(aValue);
}

// The casts below are static and rely on nodeType agreeing with the node's class. A new node type
// needs a case of its own, or just its number and name are printed.
QString NodeLine(const TNode& aNode) {
  QString line = QString::number(aNode.nodeType()) + QLatin1Char(' ') + aNode.nodeName();
  switch (aNode.nodeType()) {
    case ELEMENT_NODE: {
      const auto& element = static_cast<const TElement&>(aNode);
      // The number is shown when it lies outside 1 to 100: an element numbered 101 gets "
      // tag=101", one numbered 57 gets nothing.
      if (element.TagNumber() < 1 || element.TagNumber() > 100)
        line += QStringLiteral(" tag=%1").arg(element.TagNumber());
      line += QStringLiteral(" [%1]").arg(element.InternalID);
      if (const TNamedNodeMap* const map = element.attributes()) {
        for (const TAttr* attribute = map->firstNode(); attribute != nullptr;
             attribute = TNamedNodeMap::nextNode(attribute)) {
          // An attribute prints as name#number="value". The number 0 marks a name that was not
          // recognised, which the next line points out.
          line += QLatin1Char(' ') + attribute->name() + QLatin1Char('#') + QString::number(attribute->TagNumber()) +
                  QLatin1Char('=') + DumpQuoted(attribute->value());
          if (attribute->TagNumber() == 0) line += QStringLiteral(" (unknown!)");
        }
      }
      break;
    }
    case TEXT_NODE:
    case CDATA_SECTION_NODE:
    case COMMENT_NODE:
      line += QLatin1Char(' ') + DumpQuoted(aNode.nodeValue());
      break;
    case ENTITY_REFERENCE_NODE: {
      const auto& reference = static_cast<const TEntityReference&>(aNode);
      line += QStringLiteral(" =%1").arg(reference.EntRefNumber());
      if (reference.IsNBSP()) line += QStringLiteral(" nbsp");
      break;
    }
    case PROCESSING_INSTRUCTION_NODE: {
      const auto& instruction = static_cast<const TProcessingInstruction&>(aNode);
      line += Field("target", instruction.target()) + Field("data", instruction.data());
      break;
    }
    case DOCUMENT_TYPE_NODE: {
      const auto& doctype = static_cast<const TDocumentType&>(aNode);
      line += Field("name", StoredName(doctype)) + Field("subtype", doctype.SubType());
      if (doctype.HasPublicID()) line += Field("public", doctype.PublicId());
      if (doctype.HasSystemID()) line += Field("system", doctype.SystemId());
      if (doctype.HasDocTypeInternalSubset()) line += QStringLiteral(" internal-subset");
      break;
    }
    case ELEMENT_TYPE_NODE:
    case ATTRIBUTE_LIST_NODE:
      line += Field("name", StoredName(aNode)) + Field("value", aNode.nodeValue());
      break;
    case ENTITY_NODE: {
      const auto& entity = static_cast<const TEntity&>(aNode);
      // Both identifiers are printed even when they are empty, unlike those of the document type
      // above.
      line +=
          Field("name", StoredName(entity)) + Field("public", entity.PublicID()) + Field("system", entity.SystemID());
      break;
    }
    case NOTATION_NODE: {
      const auto& notation = static_cast<const TNotation&>(aNode);
      line += Field("name", StoredName(notation)) + Field("public", notation.PublicID()) +
              Field("system", notation.SystemID());
      break;
    }
    default:
      break;
  }
  return line;
}

// The declarations of an element's style attribute, one line each below the element.
void DumpInlineStyle(const TNode& aNode, int aDepth, QString& aResult) {
  // The node type is tested before the cast, so other nodes give null and leave without output.
  const auto* element = aNode.nodeType() == ELEMENT_NODE ? static_cast<const TElement*>(&aNode) : nullptr;
  if (element == nullptr || !element->InlineStyle) return;
  QStringList names;
  QStringList values;
  element->InlineStyle->GetAllPropertiesAsText(names, values, dynamic_cast<const TDocument*>(aNode.ownerDocument()));
  // Names and values are parallel lists: the value at i belongs to the name at i, so the two must
  // be equally long.
  for (qsizetype i = 0; i < names.size(); ++i) {
    aResult += QString(2 * aDepth, QLatin1Char(' ')) + QStringLiteral("style ") + names[i] + QLatin1Char(':');
    // An empty value leaves no trailing blank after the colon.
    if (!values[i].isEmpty()) aResult += QLatin1Char(' ') + values[i];
    aResult += QLatin1Char('\n');
  }
}

// The node and its subtree, without recursion: declarations nest as deep as the text.
void DumpSubtree(const TNode& aRoot, int aDepth, QString& aResult) {
  const TNode* node = &aRoot;
  int depth = aDepth;
  while (node != nullptr) {
    aResult += QString(2 * depth, QLatin1Char(' ')) + NodeLine(*node) + QLatin1Char('\n');
    // Style lines take the depth of the element's children and come before them.
    DumpInlineStyle(*node, depth + 1, aResult);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      ++depth;
      continue;
    }
    // Each step up takes back one level of depth. After the last grandchild at depth 2, one step
    // leads to its parent at depth 1, whose next sibling is then printed at depth 1.
    while (node != &aRoot && node->nextSibling() == nullptr) {
      node = node->parentNode();
      --depth;
    }
    // Ends at aRoot without going on to its siblings, which DumpDocument visits itself for the
    // DOCTYPE chain.
    node = node == &aRoot ? nullptr : node->nextSibling();
  }
}
}  // namespace

QString DumpQuoted(const QString& aText) {
  QString result;
  // Room for the text and its two quotes; escapes make the string grow further.
  result.reserve(aText.size() + 2);
  result += QLatin1Char('"');
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const char16_t c = aText[i].unicode();
    const bool paired = (QChar::isHighSurrogate(c) && i + 1 < aText.size() && aText[i + 1].isLowSurrogate()) ||
                        (QChar::isLowSurrogate(c) && i > 0 && aText[i - 1].isHighSurrogate());
    // The backslash is escaped too, so a backslash followed by n in the text prints as \\n and
    // stays distinct from a line break, printed as \n.
    if (c == u'\\' || c == u'"') {
      result += QLatin1Char('\\');
      result += QChar(c);
    } else if (c == u'\n') {
      result += QStringLiteral("\\n");
    } else if (c == u'\r') {
      result += QStringLiteral("\\r");
    } else if (c == u'\t') {
      result += QStringLiteral("\\t");
    } else if (c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0xFEFF || (QChar::isSurrogate(c) && !paired)) {
      result += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    } else {
      result += QChar(c);
    }
  }
  result += QLatin1Char('"');
  return result;
}

QString DumpDocument(const TDocumentProcessor& aDocument, bool aRestartRequested) {
  QString result;
  // The flag comes from the caller, as the document itself is not asked whether its parsing was
  // completed.
  if (aRestartRequested) result += QStringLiteral("restart requested\n");
  result += QStringLiteral("mode ") + ModeName(aDocument.DocMode()) + QLatin1Char('\n');
  for (const TNode* doctype = aDocument.doctype(); doctype != nullptr; doctype = doctype->nextSibling())
    DumpSubtree(*doctype, 0, result);
  DumpSubtree(aDocument, 0, result);
  return result;
}
