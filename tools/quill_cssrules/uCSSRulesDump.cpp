/*
 * Loads a sheet or a page into a sample document whose style requests a TSheetServer answers from
 * the file's folder, then writes the document's rule search tree as text. A separate check walks
 * the same kind of tree and reports the first broken rule of its structure. Both walks recurse
 * through the parent nodes, and the public functions take the tree's lock once around the whole
 * walk, since the recursive helpers do not lock.
 */
#include "uCSSRulesDump.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "foundation/uURI.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "uCSSDeclDump.h"
#include "uSheetServer.h"

namespace {

// Call with the tree's lock held. Each level of sources adds two spaces to aIndent.
void DumpSource(const TDocument& aDocument, const TParentRuleSearchNode& aSource, const QString& aIndent,
                QString& aResult) {
  for (const TRuleSearchNode* child = aSource.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->GetIsParent()) {
      aResult += aIndent + child->AsString() + u'\n';
      DumpSource(aDocument, *static_cast<const TParentRuleSearchNode*>(child), aIndent + QStringLiteral("  "),
                 aResult);
      continue;
    }
    if (!child->GetIsRule()) continue;
    const TCSSRule& rule = *static_cast<const TLeafRuleSearchNode*>(child)->Rule();
    // The index is the node's place among all children of its source, so printed rule numbers can
    // jump: a rule, an import and a rule show as rule 0, the import and rule 2.
    aResult += aIndent + QStringLiteral("rule %1: ").arg(child->RuleIndex()) + rule.AsString() + u'\n';
    for (int i = 0; i < rule.SelectorSetList.Count(); ++i) {
      const TCSSSelectorSet& chain = *rule.SelectorSetList[i];
      aResult += aIndent + QStringLiteral("  chain %1: %2 (%3)%4\n")
                               .arg(i + 1)
                               .arg(chain.AsString())
                               .arg(chain.FScore)
                               .arg(chain.FHasUniversalSel ? QStringLiteral(" universal") : QString());
    }
    QStringList names;
    QStringList values;
    rule.GetAllPropertiesAsText(names, values, &aDocument);
    if (names.isEmpty()) aResult += aIndent + QStringLiteral("  (no declarations)\n");
    for (qsizetype i = 0; i < names.size(); ++i)
      aResult += aIndent + QStringLiteral("  ") + names[i] + QStringLiteral(": ") + values[i] + u'\n';
  }
}

// aPath holds the indexes from the root down to the current child, so rule 2 inside the root's
// child 1 is looked up as 1, 2. Each child appends its index and removes it when done; after a
// fault the path is left as it is, because every caller returns at once.
QString CheckSource(const TRuleSearchManager& aManager, const TParentRuleSearchNode& aSource, QList<qint32>& aPath) {
  qint32 expected = 0;
  for (const TRuleSearchNode* child = aSource.firstChild(); child != nullptr; child = child->nextSibling()) {
    // Every child uses up a number, including one that is neither a source nor a rule.
    if (child->RuleIndex() != expected++) return QStringLiteral("a child out of order");
    aPath.append(child->RuleIndex());
    if (child->GetIsParent()) {
      const auto& source = *static_cast<const TParentRuleSearchNode*>(child);
      if (source.Level() != aSource.Level() + 1 || source.ParentRule() != &aSource)
        return QStringLiteral("a source at the wrong level");
      const qint32 status = source.Status();
      if (status != kSourceIdle && status != kSourceOK && status != kSourceError)
        return QStringLiteral("a source left processing");
      const QString fault = CheckSource(aManager, source, aPath);
      if (!fault.isEmpty()) return fault;
    } else if (child->GetIsRule()) {
      const TCSSRule* rule = static_cast<const TLeafRuleSearchNode*>(child)->Rule();
      // The lookup must give the very same rule object, not merely an equal one.
      if (aManager.GetRule(std::span(aPath.constData(), aPath.size())) != rule)
        return QStringLiteral("a rule not found by its path");
      (void)rule->AsString();
    }
    aPath.removeLast();
  }
  return {};
}

}  // namespace

QString CheckRuleTree(const TDocument& aDocument) {
  const TRuleSearchManager& manager = *aDocument.RuleSearchManager();
  const TCSGuard guard(&manager.TreeLock());
  QList<qint32> path;
  // The manager is both the object that looks rules up and the root of the tree, so the path
  // starts empty.
  return CheckSource(manager, manager, path);
}

QString DumpRuleTree(const TDocument& aDocument) {
  QString result = QStringLiteral("document %1, media %2\n")
                       .arg(aDocument.IsDocModeLoose() ? QStringLiteral("LOOSE") : QStringLiteral("STRICT"))
                       .arg(MediaTypesToStr(aDocument.FMediaType));
  const TRuleSearchManager& manager = *aDocument.RuleSearchManager();
  const TCSGuard guard(&manager.TreeLock());
  DumpSource(aDocument, manager, QString(), result);
  return result;
}

QString DumpRulesOfFile(const QString& aFileName, const TRuleDumpOptions& aOptions) {
  QFile file(aFileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QFileInfo info(aFileName);
  TSheetServer server(info.absolutePath());
  TURI base;
  base.SetURI(SheetServerBase() + info.fileName());
  // Only the suffix decides, in either case: "a.HTML" is a page, while "a.htm" is read as a sheet.
  const bool page = info.suffix().compare(u"html", Qt::CaseInsensitive) == 0;
  std::unique_ptr<TDocument> document = MakeSampleDocument(!page && aOptions.Quirks);
  document->SetBaseURI(&base);
  // The server has to be in place before anything is parsed, as the sheets are requested during
  // the load.
  document->DownloadManager = &server;
  if (aOptions.Media != 0) document->FMediaType = aOptions.Media;
  if (page) {
    (void)document->ParseString(QString::fromUtf8(file.readAll()));
  } else {
    // The opened file is not read on this branch: the link gets the sheet's address, which lies
    // under the server's base.
    TLinkRuleSearchNode* const link = document->RuleSearchManager()->AddLink(kMediaInitial);
    (void)link->ImportStyleText(*document, base.URI(), true);
  }
  const QString result = DumpRuleTree(*document);
  // The document drops its pointer while the server still exists; declared after the server, it is
  // also destroyed before it.
  document->DownloadManager = nullptr;
  return result;
}
