/*
 * Prints how the styles of a page's nodes came about. DumpStylesOfFile reads the file and sets up
 * a sheet server, MakeStyledDocument parses the text and runs the style stages, and DumpStyles
 * writes the result. DumpStyles prints a heading, the user-agent rules if asked for, and then the
 * node tree through DumpSubtree and DumpNode. The dumping functions only read the document, so the
 * stages must have run before them.
 */
#include "uStyleDump.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "foundation/uURI.h"
#include "html/css/uCSSRule.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uRuleSearchNodes.h"
#include "html/css/uSelectionInfo.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uElement.h"
#include "uCSSDeclDump.h"
#include "uSheetServer.h"
#include "uStyleStages.h"

namespace {

// Rules for the before and after parts sit in the same list as the element's own, and this word
// tells them apart.
QString KindText(const TSelectedRule& aRecord) {
  if (aRecord.FIsBefore) return QStringLiteral("before");
  if (aRecord.FIsAfter) return QStringLiteral("after");
  return QStringLiteral("normal");
}

// Entries 0, 2 and 5 give "[0, 2, 5]"; an empty path gives "[]".
QString PathText(const TSelectedRule& aRecord) {
  QStringList entries;
  for (const qint32 entry : aRecord.RulePath) entries << QString::number(entry);
  return u'[' + entries.join(QStringLiteral(", ")) + u']';
}

// Names and values are paired by index. A missing value prints as empty, because value() answers
// an empty string beyond the end of the list.
void AppendLines(const QStringList& aNames, const QStringList& aValues, const QString& aIndent, QString& aResult) {
  for (qsizetype i = 0; i < aNames.size(); ++i)
    aResult += aIndent + aNames[i] + QStringLiteral(": ") + aValues.value(i) + u'\n';
}

// Text content is quoted so that its blanks and limits show in the dump.
QString NodeTitle(const TNodeExt& aNode) {
  if (const auto* text = dynamic_cast<const TTextNode*>(&aNode)) return QStringLiteral("#text ") + QuotedStr(text->nodeValue());
  if (aNode.nodeType() == ELEMENT_NODE) return u'<' + aNode.nodeName() + u'>';
  return aNode.nodeName();
}

void DumpNode(const TDocument& aDocument, const TNodeExt& aNode, int aDepth, const TStyleDumpOptions& aOptions,
              QString& aResult) {
  const QString indent(aDepth * 2, u' ');
  aResult += indent + QStringLiteral("node %1 ").arg(aNode.InternalID) + NodeTitle(aNode) + u'\n';
  // Only elements carry a list of selected rules; other nodes go straight to their style texts.
  if (const auto* element = dynamic_cast<const TElement*>(&aNode)) {
    const TFastList<TSelectedRule>& list = element->SelectionInfo->SelectedNodeRules;
    aResult += indent + QStringLiteral("  rules\n");
    const TRuleSearchManager& manager = *aDocument.RuleSearchManager();
    for (int i = 0; i < list.Count(); ++i) {
      const TSelectedRule& record = *list[i];
      // Hints have to be handled before the path lookup: their rule is built by the element for
      // this line and freed after it, not found through the manager.
      if (record.IsHint()) {
        // A hint as the rule it stands for, with its declarations: the sheet lists none.
        const std::unique_ptr<TCSSRule> rule = element->HintRule(record.Hint());
        aResult += indent + QStringLiteral("    %1 %2 hint %3\n").arg(KindText(record)).arg(record.Score).arg(rule->AsString());
        QStringList names;
        QStringList values;
        rule->GetAllPropertiesAsText(names, values, &aDocument);
        AppendLines(names, values, indent + QStringLiteral("      "), aResult);
        continue;
      }
      const TCSSRule* const rule = manager.GetRule(std::span(record.RulePath.constData(), record.RulePath.size()));
      // The rule's text goes in last, so a "%1" inside it cannot be taken for a marker by a later
      // arg call.
      aResult += indent + QStringLiteral("    %1 %2 %3 %4\n")
                              .arg(KindText(record))
                              .arg(record.Score)
                              .arg(PathText(record))
                              .arg(rule != nullptr ? rule->AsString() : QStringLiteral("(no rule)"));
    }
  }
  if (aOptions.RulesOnly) return;
  const TStyle& style = *aNode.Style;
  const QString lineIndent = indent + QStringLiteral("    ");
  // Pairs each heading with the TStyle method that writes its text, in the order the values are
  // derived. A further stage needs only a row here, provided its method has the same signature.
  const struct {
    const char* Title;
    void (TStyle::*Text)(QStringList&, QStringList&, const TDocument*) const;
  } stages[] = {{"specified", &TStyle::GetSpecifiedStyleAsText},
                {"computed", &TStyle::GetComputedStyleAsText},
                {"used", &TStyle::GetUsedStyleAsText},
                {"actual", &TStyle::GetActualStyleAsText}};
  for (const auto& stage : stages) {
    QStringList names;
    QStringList values;
    (style.*stage.Text)(names, values, &aDocument);
    aResult += indent + QStringLiteral("  ") + QString::fromLatin1(stage.Title) + u'\n';
    AppendLines(names, values, lineIndent, aResult);
  }
}

// Prints aNode and the siblings after it, looping over siblings and recursing into children, so
// the call depth follows the depth of the tree and not its breadth.
void DumpSubtree(const TDocument& aDocument, const TNode& aNode, int aDepth, const TStyleDumpOptions& aOptions,
                 QString& aResult) {
  for (const TNode* node = &aNode; node != nullptr; node = node->nextSibling()) {
    const auto* const handled = dynamic_cast<const TNodeExt*>(node);
    // Skipping a node here skips its whole subtree as well, unlike the number filter on the next
    // line.
    if (handled == nullptr || !handled->IsHandledNode()) continue;
    // A node left out by the filter still has its children searched, and the depth keeps counting.
    // With only node 7 asked for, at depth 3, its lines appear indented by six spaces.
    if (aOptions.Nodes.isEmpty() || aOptions.Nodes.contains(handled->InternalID)) DumpNode(aDocument, *handled, aDepth, aOptions, aResult);
    if (node->firstChild() != nullptr) DumpSubtree(aDocument, *node->firstChild(), aDepth + 1, aOptions, aResult);
  }
}

}  // namespace

// The view port printed is the harness's fixed size, not a value taken from the document.
QString DumpStyles(const TDocument& aDocument, const TStyleDumpOptions& aOptions) {
  QString result = QStringLiteral("document %1, media %2, view port %3 x %4\n")
                       .arg(aDocument.IsDocModeLoose() ? QStringLiteral("LOOSE") : QStringLiteral("STRICT"))
                       .arg(MediaTypesToStr(aDocument.FMediaType))
                       .arg(kHarnessViewPortWidth)
                       .arg(kHarnessViewPortHeight);
  if (aOptions.UARules) result += DumpUARules(aDocument);
  // DumpSubtree follows siblings by itself, so the first child is enough to reach all top-level
  // nodes.
  if (aDocument.firstChild() != nullptr) DumpSubtree(aDocument, *aDocument.firstChild(), 0, aOptions, result);
  return result;
}

QString DumpUARules(const TDocument& aDocument) {
  QString result;
  const auto* const sheet = aDocument.RuleSearchManager()->UANode();
  for (const TRuleSearchNode* child = sheet->firstChild(); child != nullptr; child = child->nextSibling()) {
    // The cast is unchecked: it relies on the children of the user-agent node being leaves of this
    // type.
    const auto* const leaf = static_cast<const TUALeafRuleSearchNode*>(child);
    result += QStringLiteral("ua %1 type %2 %3\n").arg(leaf->RuleIndex()).arg(leaf->RuleType()).arg(leaf->Rule()->AsString());
    QStringList names;
    QStringList values;
    leaf->Rule()->GetAllPropertiesAsText(names, values, &aDocument);
    AppendLines(names, values, QStringLiteral("    "), result);
  }
  return result;
}

// The document keeps aServer as a plain pointer and does not own it. The caller must keep the
// server alive while the document may still use it.
std::unique_ptr<TDocument> MakeStyledDocument(const QString& aText, const TStyleDumpOptions& aOptions,
                                              IDocumentResourceRequests* aServer) {
  auto document = std::make_unique<TDocument>();
  SetSampleFonts(*document);
  TURI base;
  // Set before parsing, so that relative sheet names in the page resolve to addresses under the
  // server's base.
  base.SetURI(SheetServerBase() + QStringLiteral("page.html"));
  document->SetBaseURI(&base);
  document->DownloadManager = aServer;
  // A media value of 0 means none was chosen and leaves the document's own.
  if (aOptions.Media != 0) document->FMediaType = aOptions.Media;
  QString text = aText;
  if (aOptions.Quirks) {
    // Matches in any letter case and up to the first ">". For "<!DOCTYPE html><p>" the text left
    // to parse is "<p>". Only the first match is removed, and a page without one is parsed
    // unchanged.
    static const QRegularExpression doctype(QStringLiteral("<!doctype[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = doctype.match(text);
    if (match.hasMatch()) text.remove(match.capturedStart(), match.capturedLength());
  }
  (void)document->ParseString(text);
  // Needs the parsed tree, and fills in the rules and styles that the dump reads.
  RunStyleStages(*document);
  return document;
}

// An empty answer means that the file could not be opened; an opened file, even an empty one,
// gives at least the heading line.
QString DumpStylesOfFile(const QString& aFileName, const TStyleDumpOptions& aOptions) {
  QFile file(aFileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Declared before the document so that it is destroyed after it. Sheets are looked for in the
  // page's own folder.
  TSheetServer server(QFileInfo(aFileName).absolutePath());
  const std::unique_ptr<TDocument> document =
      MakeStyledDocument(QString::fromUtf8(file.readAll()), aOptions, &server);
  const QString result = DumpStyles(*document, aOptions);
  // Takes the server out of the document before both go out of scope.
  document->DownloadManager = nullptr;
  return result;
}
