#include "html/layout/uHTMLScrollBar.h"

#include "html/document/uDocument.h"
#include "html/layout/uNodeExt.h"

bool THTMLScrollBar::GetUseThemes() const {
  const TNode* const documentNode = FOwner == nullptr ? nullptr
                                    : FOwner->GetnodeType() == DOCUMENT_NODE ? FOwner
                                                                             : FOwner->ownerDocument();
  const auto* const document = NodeAs<const TDocument>(documentNode);
  return document != nullptr && document->FUseThemes;
}

void THTMLScrollBar::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  const QString prefix =
      Kind() == sbVertical ? QStringLiteral("VerticalScrollBar.") : QStringLiteral("HorizontalScrollBar.");
  const struct {
    const char* Name;
    double Value;
  } numbers[] = {{"FPosition", Position()},       {"FMaxPos", MaxPos()},
                 {"FWidth", Width()},             {"FHeight", Height()},
                 {"FSmallChange", SmallChange()}, {"FLargeChange", LargeChange()},
                 {"FButtonHeight", ButtonHeight()}, {"FButtonWidth", ButtonWidth()},
                 {"FThumbHeight", ThumbHeight()}, {"FThumbWidth", ThumbWidth()},
                 {"FThumbOffset", ThumbOffset()}, {"FThumbRatio", ThumbRatio()},
                 {"FButtonSize.cx", ButtonSize().width()}, {"FButtonSize.cy", ButtonSize().height()}};
  for (const auto& number : numbers) {
    NamesSL.append(prefix + QString::fromLatin1(number.Name));
    PropertiesSL.append(QString::number(number.Value));
  }
  NamesSL.append(prefix + QStringLiteral("FEnabled"));
  PropertiesSL.append(Enabled() ? QStringLiteral("True") : QStringLiteral("False"));
}
