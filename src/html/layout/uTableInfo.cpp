/*
 * Lists the fields of the table records as texts, and keeps two pieces of the table's layout
 * state. Each listing adds names to one list and values to the other, so the two must gain the
 * same number of entries in the same order for a name and its value to share an index.
 */
#include "html/layout/uTableInfo.h"

#include "foundation/uLocaleFormats.h"

namespace {
QString BoolText(bool aValue) { return aValue ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

// The lines of the base class go in first, and both lists are appended to, not cleared, so a
// caller can collect several records in them.
void TTableInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TTableArray::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("ColElementsCnt") << QStringLiteral("BorderTop") << QStringLiteral("BorderHeight")
          << QStringLiteral("HasPercWidths") << QStringLiteral("OmitFirstPass");
  PropertiesSL << QString::number(ColElementsCnt) << FloatToLocaleStr(BorderTop) << FloatToLocaleStr(BorderHeight)
               << BoolText(HasPercWidths) << BoolText(OmitFirstPass);
}

// HasPercWidths and FitRounds are left as they are. OmitFirstPass is cleared here and set again
// when RelayoutTableWithStoredWidths succeeds.
void TTableInfo::Initialize2ndPass() {
  BorderTop = 0.0f;
  BorderHeight = 0.0f;
  OmitFirstPass = false;
}

void TTableInfo::SetHasPercWidths() {
  if (CountPercWidthColumns() > 0) HasPercWidths = true;
}

void TTableRowInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  NamesSL << QStringLiteral("RowIndex");
  PropertiesSL << QString::number(RowIndex);
}

void TTableSectionInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  NamesSL << QStringLiteral("RowIndex") << QStringLiteral("RowCount");
  PropertiesSL << QString::number(RowIndex) << QString::number(RowCount);
}

// HideBorder is a field of the cell too, but it is not listed.
void TTableCellInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  NamesSL << QStringLiteral("colspan") << QStringLiteral("rowspan") << QStringLiteral("RowIndex")
          << QStringLiteral("RowSectionIndex") << QStringLiteral("ColIndex") << QStringLiteral("ColSpanZero")
          << QStringLiteral("RowSpanZero") << QStringLiteral("SameWidth");
  PropertiesSL << QString::number(colspan) << QString::number(rowspan) << QString::number(RowIndex)
               << QString::number(RowSectionIndex) << QString::number(ColIndex) << BoolText(ColSpanZero)
               << BoolText(RowSpanZero) << BoolText(SameWidth);
}

void TTableColInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  NamesSL << QStringLiteral("span") << QStringLiteral("StartColIdx");
  PropertiesSL << QString::number(span) << QString::number(StartColIdx);
}
