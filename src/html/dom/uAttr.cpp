/*
 * Turns an attribute number into a node: a table of function pointers, one per known number, picks
 * the typed class, and any number outside the table gives a plain node with the name passed in.
 */
#include "html/dom/uAttr.h"

#include "html/dom/uStatisticsRecord.h"

namespace {
using TAttrFactory = std::unique_ptr<TAttr> (*)(TNode*);

template <qint32 N>
std::unique_ptr<TAttr> MakeTypedAttr(TNode* aOwnerDocument) {
  return std::make_unique<TTypedAttr<N>>(aOwnerDocument);
}

// Slot 0 is null so that an attribute's number is its index, which holds only while the attribute
// list runs upwards from 1 without gaps.
constexpr std::array<TAttrFactory, kAttributeCount + 1> kFactories{{nullptr,
#define QUILL_ATTRIBUTE_FACTORY(Number, Word, Name) &MakeTypedAttr<Number>,
                                                                    QUILL_HTML_ATTRIBUTES(QUILL_ATTRIBUTE_FACTORY)
#undef QUILL_ATTRIBUTE_FACTORY
}};
}  // namespace

void TAttr::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TNode::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_Attribute;
}

std::unique_ptr<TAttr> CreateAttributeNode(TNode* aOwnerDocument, qint32 aNumber, const QString& aName) {
  // The lower bound keeps the null slot from being called.
  if (aNumber >= 1 && aNumber <= kAttributeCount) return kFactories[aNumber](aOwnerDocument);
  return std::make_unique<TAttr>(aOwnerDocument, aName);
}
