/*
 * Turns CSS declarations into indented text along two routes: one reads blocks handed in as
 * strings, in a document made for them, the other walks a page that is already parsed. Each block
 * is read into a fresh TCSSStylePropertiesManager, whose properties come back as two parallel
 * lists, names and values, that are joined line by line. Blocks given as strings are normalized
 * here and read against a fixed base address, while a page's blocks come normalized from
 * DeclarationBlocksOfSheet and are read without one.
 */
#include "uCSSDeclDump.h"

#include "foundation/uURI.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSStylePropertiesManager.h"
#include "html/css/uInlineStyle.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "uStyleBlocks.h"

namespace {
// The local static is built on the first call and lives until the program exits, so the address of
// the returned reference stays valid for every reader it is passed to.
const TURI& SampleBaseURI() {
  struct TSampleBase {
    TSampleBase() { URI.SetURI(QStringLiteral("http://quill.test/styles/page.html")); }
    TURI URI;
  };
  static const TSampleBase base;
  return base.URI;
}

// Text in double quotes with C-style escapes for backslash, quote and controls.
QString Quoted(const QString& aText) {
  QString result = QStringLiteral("\"");
  for (const QChar c : aText) {
    if (c == u'\\' || c == u'"') {
      result += QLatin1Char('\\');
      result += c;
    } else if (c.unicode() < 0x20) {
      result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    } else {
      result += c;
    }
  }
  return result + QLatin1Char('"');
}

// aValues is indexed by the positions of aNames and must be at least as long. An empty value gives
// "name:" with no space after the colon.
QString Lines(const QStringList& aNames, const QStringList& aValues, const QString& aIndent) {
  QString result;
  for (qsizetype i = 0; i < aNames.size(); ++i) {
    result += aIndent + aNames[i] + QLatin1Char(':');
    if (!aValues[i].isEmpty()) result += QLatin1Char(' ') + aValues[i];
    result += QLatin1Char('\n');
  }
  return result;
}

// A list that holds nothing still gives one line, so a block that yielded no declarations shows as
// such instead of vanishing from the text.
QString DeclarationLines(const TCSSStylePropertiesManager& aList, const TDocument* aDocument, const QString& aIndent) {
  QStringList names;
  QStringList values;
  aList.GetAllPropertiesAsText(names, values, aDocument);
  return names.isEmpty() ? aIndent + QStringLiteral("(no declarations)\n") : Lines(names, values, aIndent);
}

// Joins the node values of the direct children only; deeper descendants are not visited.
QString TextOfChildren(const TNode& aNode) {
  QString text;
  for (const TNode* child = aNode.firstChild(); child != nullptr; child = child->nextSibling())
    text += child->nodeValue();
  return text;
}
}  // namespace

void SetSampleFonts(TDocument& aDocument) {
  for (const char* name :
       {"Verdana", "Times New Roman", "O'Neil Script", "DejaVu Serif", "DejaVu Sans", "Courier New", "Arial"})
    aDocument.FontNameList.Add(QString::fromUtf8(name));
  // The names go in unsorted, Verdana first; the list has its promised order only after this call.
  aDocument.FontNameList.Sort();
  aDocument.DefaultFont = QStringLiteral("Times New Roman");
  aDocument.SerifFamilyFont = QStringLiteral("Times New Roman");
  aDocument.SansserifFamilyFont = QStringLiteral("Arial");
  aDocument.MonospaceFamilyFont = QStringLiteral("Courier New");
  aDocument.CursiveFamilyFont = QStringLiteral("O'Neil Script");
  aDocument.ShelldlgFont = QStringLiteral("DejaVu Sans");
  aDocument.Shelldlg2Font = QStringLiteral("DejaVu Sans");
}

std::unique_ptr<TDocument> MakeSampleDocument(bool aLoose) {
  auto document = std::make_unique<TDocument>();
  // The mode comes from the document type, as for any page.
  (void)document->ParseString(aLoose ? QString() : QStringLiteral("<!DOCTYPE html>"));
  SetSampleFonts(*document);
  return document;
}

QString DumpDeclarationBlocks(const QStringList& aBlocks, bool aLoose, qint32 aScore) {
  const std::unique_ptr<TDocument> document = MakeSampleDocument(aLoose);
  QString result =
      QStringLiteral("mode %1, score %2\n").arg(aLoose ? QLatin1String("LOOSE") : QLatin1String("STRICT")).arg(aScore);
  TSpecifiedStyleData specified;
  for (qsizetype i = 0; i < aBlocks.size(); ++i) {
    TCSSStylePropertiesManager list;
    // The reader gets the normalized text, while the heading below quotes the block as it was
    // given. Every block has the same aScore, so the score ranks none of them above another.
    list.ReadProperties(NormalizeCSSText(aBlocks[i]), &SampleBaseURI(), aScore, document.get());
    result += QStringLiteral("block %1 ").arg(i + 1) + Quoted(aBlocks[i]) + QLatin1Char('\n');
    result += DeclarationLines(list, document.get(), QStringLiteral("  "));
    specified.MergeProperties(list);
  }
  QStringList names;
  QStringList values;
  specified.GetAllPropertiesAsText(names, values, document.get());
  // Lines is used directly, so an empty result leaves "specified" standing alone, without the "(no
  // declarations)" line.
  result += QStringLiteral("specified\n") + Lines(names, values, QStringLiteral("  "));
  return result;
}

QString DumpInlineStyle(const TElement& aElement, const TDocument* aDocument, const QString& aIndent) {
  // An element without the attribute and one whose attribute yields no declarations both give an
  // empty text; DumpPageDeclarations tells them apart by its own "style" heading.
  if (!aElement.InlineStyle) return {};
  QStringList names;
  QStringList values;
  aElement.InlineStyle->GetAllPropertiesAsText(names, values, aDocument);
  return Lines(names, values, aIndent);
}

QString DumpPageDeclarations(const TDocument& aDocument) {
  QString result;
  int attributes = 0;
  int attributeDeclarations = 0;
  int blocks = 0;
  int blockDeclarations = 0;
  // The walk is in document order and uses the tree's own links instead of recursion, so deep
  // nesting costs no stack.
  const TNode* node = &aDocument;
  while (node != nullptr) {
    if (const auto* element = dynamic_cast<const TElement*>(node)) {
      const QString head = element->nodeName() + QStringLiteral(" [%1]").arg(element->InternalID);
      if (element->InlineStyle) {
        ++attributes;
        attributeDeclarations += element->InlineStyle->Properties->PropList.Count();
        result += head + QStringLiteral(" style\n") + DumpInlineStyle(*element, &aDocument, QStringLiteral("  "));
      }
      if (element->Is_STYLE_TAG()) {
        for (const QString& block : DeclarationBlocksOfSheet(TextOfChildren(*element))) {
          TCSSStylePropertiesManager list;
          // Pages are read without their address: url() values stay as written.
          list.ReadProperties(block, nullptr, 0, &aDocument);
          ++blocks;
          // Counts what the list holds after reading, not what was written: "color: red; COLOR:
          // Blue" leaves a single declaration.
          blockDeclarations += list.PropList.Count();
          result += head + QStringLiteral(" block ") + Quoted(TrimText(block)) + QLatin1Char('\n') +
                    DeclarationLines(list, &aDocument, QStringLiteral("  "));
        }
      }
    }
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != &aDocument && node->nextSibling() == nullptr) node = node->parentNode();
    // The climb above stopped at the nearest node with a next sibling, or at the document, which
    // ends the walk. With a STYLE last in HEAD, it climbs to HEAD and goes on to BODY.
    node = node == &aDocument ? nullptr : node->nextSibling();
  }
  result += QStringLiteral("%1 style attributes with %2 declarations, %3 STYLE blocks with %4 declarations\n")
                .arg(attributes)
                .arg(attributeDeclarations)
                .arg(blocks)
                .arg(blockDeclarations);
  return result;
}
