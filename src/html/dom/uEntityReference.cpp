/*
 * Adds the reference's own entry to the property listing and its own count to the node statistics,
 * each after the inherited part has run.
 */
#include "html/dom/uEntityReference.h"

#include "html/dom/uStatisticsRecord.h"

void TEntityReference::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TNodeExt::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("IsNBSP");
  PropertiesSL << BooleanToStr(IsNBSP());
}

void TEntityReference::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TNodeExt::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_EntityReferenceNode;
}
