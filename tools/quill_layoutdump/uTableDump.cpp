// The table form of the prepared tree: which box each node is in a table, the
// anonymous boxes the repair added, and the table information of every table
// part.
#include <QStringList>

#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uNodeInfo.h"
#include "uLayoutDump.h"

namespace {

// The first entry that matches wins, so the order of the list is a ranking. The table roles stand
// before the general block and inline ones; with "block" moved to the top, a table whose style
// also had the block bit would print as a block. A style that matches none gives "-".
QString RoleOf(const TStyle& aStyle) {
  struct TRole {
    quint64 Bits;
    const char* Name;
  };
  static constexpr TRole kRoles[] = {
      {TStyle::SpInlineTable, "inline-table"},
      {TStyle::SpTable, "table"},
      {TStyle::SpTableRowGroup, "row-group"},
      {TStyle::SpTableRow, "row"},
      {TStyle::SpTableCell, "cell"},
      {TStyle::SpTableCaption, "caption"},
      {TStyle::SpTableColumnGroup, "column-group"},
      {TStyle::SpTableColumn, "column"},
      {TStyle::SpListItem, "list-item"},
      {TStyle::SpBlockLevel, "block"},
      {TStyle::SpAtomicInline, "inline-block"},
      {TStyle::SpInlineLevel, "inline"},
  };
  for (const TRole& role : kRoles) {
    if (aStyle.Has(role.Bits)) return QString::fromLatin1(role.Name);
  }
  return QStringLiteral("-");
}

// Anonymous boxes are the only DIV elements whose style is their own.
bool IsAnonymousBox(const TNode& aNode) {
  const auto* const element = dynamic_cast<const TElement*>(&aNode);
  return element != nullptr && element->Is_DIV_TAG() && element->Style->FSelfManagedStyle;
}

// The newlines are replaced before the length is measured, so each counts as two: 24 letters stay
// whole, while 23 letters and a newline make 25 and are cut. The result has at most 27 units.
QString Shortened(const QString& aText) {
  constexpr qsizetype kShown = 24;
  QString text = aText;
  text.replace(u'\n', QStringLiteral("\\n"));
  return text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text;
}

}  // namespace

QString DumpTables(const TDocument& aDocument, const TLayoutDumpOptions& aOptions) {
  const QString mode = aDocument.IsDocModeStrict()  ? QStringLiteral("STRICT")
                       : aDocument.IsDocModeLoose() ? QStringLiteral("LOOSE")
                                                    : QStringLiteral("ALMOST");
  QString out = QStringLiteral("document %1, tables%2\n").arg(mode, aOptions.TableLayout ? QStringLiteral(" laid out") : QString());
  // Document order without recursion, with each node's depth.
  const TNode* node = aDocument.firstChild();
  int depth = 0;
  while (node != nullptr) {
    // Nodes that fail this test print nothing but are still descended into and counted in the
    // depth, so the indentation can jump by more than one level.
    if (const auto* const layoutNode = dynamic_cast<const TNodeExt*>(node);
        layoutNode != nullptr && node->IsHandledNode()) {
      const QString indent(2 * depth, u' ');
      const TStyle& style = *layoutNode->Style;
      QStringList words{QStringLiteral("node"), QString::number(layoutNode->InternalID), node->nodeName()};
      if (IsAnonymousBox(*node)) words << QStringLiteral("(anonymous)");
      if (node->nodeType() == ELEMENT_NODE) words << RoleOf(style);
      if (style.FSp_Ignore) words << QStringLiteral("hidden");
      if (layoutNode->HasStatus(TNodeExt::DOUBLEPASS)) words << QStringLiteral("DOUBLEPASS");
      const auto* const element = dynamic_cast<const TElement*>(node);
      // Shown only where an estimate was made; an unset width would print its sentinel.
      if (element != nullptr && element->CoordOrigInfo && !IsUnsetLength(element->CoordOrigInfo->EstimatedMinWidth))
        words << QStringLiteral("min") << QString::number(element->CoordOrigInfo->EstimatedMinWidth, 'g', 7);
      if (aOptions.TableLayout && !style.FSp_Ignore)
        words << QStringLiteral("at %1,%2 %3x%4")
                     .arg(QString::number(layoutNode->left, 'g', 7), QString::number(layoutNode->top, 'g', 7),
                          QString::number(layoutNode->width, 'g', 7), QString::number(layoutNode->height, 'g', 7));
      if (node->nodeType() == TEXT_NODE) words << u'"' + Shortened(node->nodeValue()) + u'"';
      out += indent + words.join(u' ') + u'\n';
      // NodeInfo can also hold list information, which has no place in the table form.
      if (element != nullptr && element->NodeInfo && !element->NodeInfo->IsListInfo()) {
        QStringList names;
        QStringList values;
        // Fills two parallel lists. value(i) gives an empty string past the end, so a name without
        // a value still prints its line.
        element->NodeInfo->GetAllPropertiesAsText(names, values);
        for (qsizetype i = 0; i < names.size(); ++i)
          out += indent + QStringLiteral("  %1: %2\n").arg(names[i], values.value(i));
      }
    }
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      ++depth;
      continue;
    }
    // After the last node this climbs through the document to null, which ends the outer loop. The
    // depth is then below 0 but is not used again.
    while (node != nullptr && node->nextSibling() == nullptr) {
      node = node->parentNode();
      --depth;
    }
    if (node != nullptr) node = node->nextSibling();
  }
  return out;
}
