// The rectangles the parts of a table lay their children out in: the table's
// columns area, a row group's and a row's band across it, a cell's content box
// and a caption's, and the boxes of the column elements.
#include <cmath>

#include "html/document/uDocument.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

bool IsLooseDocument(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->IsDocModeLoose();
}

// A row group's and a row's band: the parent's columns area; an open height
// except in loose documents, where the parent's height less the own edges.
void SetBandEncl(TElement& aPart) {
  const TEnclosureRecord& parent = aPart.ParentBlockEncl();
  aPart.ChildrenEncl.top = parent.top;
  aPart.ChildrenEncl.left = parent.left;
  aPart.ChildrenEncl.width = parent.width;
  // The height is floored at 0: a parent height of 100 with edges of 120 gives 0, not -20.
  aPart.ChildrenEncl.height =
      IsLooseDocument(aPart) ? std::fmax(0.0f, parent.height - VerticalExtras(aPart)) : 0.0f;
}

TElement* TableOf(const TElement& aPart) { return NodeAs<TElement>(aPart.ParentTableNode()); }

}  // namespace

void TElement::CalculateChildrenEncl_Table() {
  float w = width - HorizontalExtras(*this);
  // In the first pass the table may have no width yet, so the used width less the frame stands in
  // for it. Without this the children would be measured against a width of 0.
  if (HasStatus(FIRST_PASS) && !LayoutExceeds(width, 0.0f)) w = Style->Used.width.Value - HorizontalFrame(*this);
  ChildrenEncl.width = std::fmax(0.0f, ClampTableLength(w));
}

void TElement::CalculateChildrenEncl_TableSection() { SetBandEncl(*this); }

void TElement::CalculateChildrenEncl_TableRow() {
  // The band must be set first, because the spacing is subtracted from the width it copies from
  // the parent.
  SetBandEncl(*this);
  if (const TElement* const table = TableOf(*this)) {
    if (const TTableInfo* const info = TableInfoOf(*table)) {
      // There is a gap on both outer sides as well as between columns, hence ColCount + 1: three
      // columns with a spacing of 2 lose 8.
      const float spacing = SpacingH(*table) * static_cast<float>(info->ColCount + 1);
      ChildrenEncl.width = std::fmax(0.0f, ChildrenEncl.width - spacing);
    }
  }
  // In loose documents the row's own height replaces the remainder of the parent's height.
  if (IsLooseDocument(*this) && Style->Used.height.ValueType != kValueTypeAuto)
    ChildrenEncl.height = Style->Used.height.Value;
}

void TElement::CalculateChildrenEncl_TableCell() {
  const TEnclosureRecord& parent = ParentBlockEncl();
  const bool loose = IsLooseDocument(*this);
  const TUsedStyleRecord& u = Style->Used;
  // The cell starts its own coordinate system.
  ChildrenEncl.top = 0.0f;
  ChildrenEncl.left = 0.0f;
  // These values stand when the cell has no table; otherwise the branches below replace the width,
  // and the height where one is known.
  ChildrenEncl.width = parent.width;
  ChildrenEncl.height = loose ? std::fmax(0.0f, parent.height - VerticalExtras(*this)) : 0.0f;
  const TElement* const table = TableOf(*this);
  if (table == nullptr) return;
  const float frame = HorizontalFrame(*this);
  if (!table->HasStatus(FIRST_PASS)) {
    ChildrenEncl.width = width - frame;
    // In a loose document with a single pass, the used height counts if there is one, and
    // otherwise the height derived from the parent stays.
    if (!loose || table->HasStatus(DOUBLEPASS)) {
      ChildrenEncl.height = std::fmax(0.0f, height - VerticalFrame(*this));
    } else if (u.height.ValueType != kValueTypeAuto) {
      ChildrenEncl.height = u.height.Value;
    }
  } else {
    // In the first pass a width already given to the cell wins, then a positive used width, then
    // the parent's. With a parent of 300 and a frame of 10, an auto cell gets 290, while a used
    // width of 120 is taken whole, without subtracting the frame.
    if (LayoutExceeds(width, 0.0f)) {
      ChildrenEncl.width = width - frame;
    } else if (IsAutoLike(u.width) || !LayoutExceeds(u.width.Value, 0.0f)) {
      ChildrenEncl.width = parent.width - frame;
    } else {
      ChildrenEncl.width = u.width.Value;
    }
    if (u.height.ValueType != kValueTypeAuto) ChildrenEncl.height = u.height.Value;
  }
  // The branches above can subtract a frame larger than the width, so the floor at 0 comes last.
  ChildrenEncl.width = std::fmax(0.0f, ClampTableLength(ChildrenEncl.width));
}

void TElement::CalculateChildrenEncl_TableCaption() {
  ChildrenEncl.top = 0.0f;
  ChildrenEncl.left = 0.0f;
  ChildrenEncl.width = std::fmax(0.0f, width - HorizontalExtras(*this));
  ChildrenEncl.height = std::fmax(0.0f, height - VerticalExtras(*this));
}

void TElement::CalculateColumnElementBoxes() {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  // The column boxes are resolved against the table's ChildrenEncl less all gaps, so that
  // enclosure must be current when this runs.
  const float spacing = SpacingH(*this) * static_cast<float>(info->ColCount + 1);
  const auto size = [&](TElement& aColumn) {
    aColumn.Enclosure = ChildrenEncl;
    aColumn.Enclosure.width = std::fmax(0.0f, aColumn.Enclosure.width - spacing);
    aColumn.CalculateBox(aColumn.Enclosure.width, aColumn.Enclosure.height);
  };
  const TElement* lastColumn = nullptr;
  const TElement* lastGroup = nullptr;
  for (qint32 c = info->ColCount - 1; c >= 0; --c) {
    TElement* const column = info->ColumnElement(c);
    // An element that covers neighbouring grid columns comes up several times in a row. Comparing
    // with the last one sizes it once: if columns 3 and 2 share an element, it is sized at 3 and
    // skipped at 2.
    if (column == nullptr || column == lastColumn) continue;
    lastColumn = column;
    size(*column);
    auto* const group = NodeAs<TElement>(column->parentNode());
    if (column->Style->Has(TStyle::IsTableColumn) && group != nullptr &&
        group->Style->Has(TStyle::IsTableColumnGroup) && group != lastGroup) {
      // The group is remembered separately, since its columns differ from each other while the
      // group stays the same.
      lastGroup = group;
      size(*group);
    }
  }
}
