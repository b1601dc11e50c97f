#include "html/dom/uTextNode.h"

#include <algorithm>

#include "foundation/uLocaleFormats.h"
#include "html/dom/uHtmlText.h"
#include "html/dom/uStatisticsRecord.h"

QString TTextNode::GetnodeName() const { return StaticText(u"#TextInfo"); }

void TTextNode::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TCharacterData::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("TextString") << QStringLiteral("PreCalcPartialWidth")
          << QStringLiteral("PreCalcTotalWidth") << QStringLiteral("TrimmedRight") << QStringLiteral("IsSpace")
          << QStringLiteral("LastInlineSpace") << QStringLiteral("SelStart") << QStringLiteral("SelEnd");
  PropertiesSL << QuotedStr(FTextString) << FloatToLocaleStr(FPreCalcPartialWidth)
               << FloatToLocaleStr(FPreCalcTotalWidth) << BooleanToStr(FTrimmedRight) << BooleanToStr(FIsSpace)
               << BooleanToStr(FLastInlineSpace) << QString::number(FSelStart) << QString::number(FSelEnd);
}

void TTextNode::FillStatisticsSingleNode(TStatisticsRecord& TempStatistics) {
  TCharacterData::FillStatisticsSingleNode(TempStatistics);
  ++TempStatistics.NumberOf_TextNode;
}

TTextNode* TTextNode::splitText(qint32 offset) {
  TNode* const parent = parentNode();
  if (parent == nullptr) return nullptr;
  const qsizetype at = std::clamp<qsizetype>(offset, 0, nodeValue().size());
  auto created = std::make_unique<TTextNode>(ownerDocument(), nodeValue().mid(at));
  setNodeValue(nodeValue().left(at));
  return static_cast<TTextNode*>(parent->insertBefore(std::move(created), nextSibling()));
}

void TTextNode::InitializeSelection() {
  FSelStart = -1;
  FSelEnd = -1;
}

void TTextNode::SetSelStart(qint32 aValue) { FSelStart = std::max(aValue, 1); }

void TTextNode::SetSelEnd(qint32 aValue) { FSelEnd = std::min(aValue, static_cast<qint32>(FTextString.size())); }
