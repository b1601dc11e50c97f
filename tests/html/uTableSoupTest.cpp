// Random markup dense with table tags and odd span, border and padding values goes
// through the preparation; every table's grid must then hold its cells: each
// placed cell inside the grid, spans of at least one, the lists sized to the grid.
#include <gtest/gtest.h>

#include <QString>

#include "BoxFont.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/dom/uStageGuard.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"
#include "uLayoutDump.h"
#include "uTagSoup.h"

namespace {

// Every element below aRoot in document order.
template <class Visit>
void ForEachElement(TNode& aRoot, const Visit& aVisit) {
  TNode* node = aRoot.firstChild();
  while (node != nullptr) {
    if (auto* const element = dynamic_cast<TElement*>(node)) aVisit(*element);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
}

// Shown and inside boxes whose children the layout enters (not inside a SELECT or a
// TEXTAREA, say): the preparation reaches it.
bool IsLaidOut(const TElement& aElement) {
  if (aElement.Style->FSp_Ignore) return false;
  for (const TNode* node = aElement.parentNode(); node != nullptr; node = node->parentNode()) {
    const auto* const ancestor = dynamic_cast<const TNodeExt*>(node);
    if (ancestor != nullptr && node->IsHandledNode() && (ancestor->Style->FSp_Ignore || !ancestor->HandledChildren()))
      return false;
  }
  return true;
}

// The grid faults of one table as text; empty when it is sound.
QString GridFaults(TElement& aTable, const TTableInfo& aInfo) {
  QString faults;
  if (aInfo.ColCount < 0 || aInfo.RowCount < 0) faults += QStringLiteral("negative counts; ");
  if (!aInfo.TableColumnInfo.isEmpty() && aInfo.TableColumnInfo.size() != aInfo.ColCount)
    faults += QStringLiteral("column elements not one per column; ");
  if (IsLaidOut(aTable) && aTable.Style->FCo_IsTable &&
      (aInfo.ColWidthLst.size() != aInfo.ColCount || aInfo.RowTypeLst.size() != aInfo.RowCount))
    faults += QStringLiteral("lists not sized to the grid; ");
  ForEachElement(aTable, [&](TElement& aElement) {
    const auto* const cell = dynamic_cast<const TTableCellInfo*>(aElement.NodeInfo.get());
    if (cell == nullptr || cell->RowIndex < 0 || cell->ColIndex < 0) return;
    // Only the cells of this table's own rows.
    TNode* row = aElement.parentNode();
    TNode* owner = row != nullptr ? row->parentNode() : nullptr;
    if (owner != &aTable && (owner == nullptr || owner->parentNode() != &aTable)) return;
    if (cell->colspan < 1 || cell->rowspan < 1) faults += QStringLiteral("span below one; ");
    if (cell->ColIndex + cell->colspan > aInfo.ColCount) faults += QStringLiteral("cell beyond the columns; ");
    if (cell->RowIndex + cell->rowspan > aInfo.RowCount) faults += QStringLiteral("cell beyond the rows; ");
  });
  return faults;
}

TEST(TableSoup, TableDenseTagSoupBuildsSoundGrids) {
  EnsureBoxFont();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  RegisterCSSReaders();
  SetStageRethrow(true);
  qint64 tables = 0;
  for (quint64 seed = 1; seed <= 10000; ++seed) {
    const std::unique_ptr<TDocument> document =
        MakePreparedDocument(MakeTableTagSoup(seed, seed % 500 == 0 ? 20000 : 600), TLayoutDumpOptions());
    ForEachElement(*document, [&](TElement& aElement) {
      const auto* const info = dynamic_cast<const TTableInfo*>(aElement.NodeInfo.get());
      if (info == nullptr) return;
      ++tables;
      const QString faults = GridFaults(aElement, *info);
      EXPECT_TRUE(faults.isEmpty()) << "seed " << seed << ": " << faults.toStdString();
    });
  }
  SetStageRethrow(false);
  // The soup makes tables on most pages.
  EXPECT_GT(tables, 10000);
}

}  // namespace
