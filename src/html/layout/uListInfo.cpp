#include "html/layout/uListInfo.h"

#include "foundation/uLocaleFormats.h"
#include "html/document/uImageResourceElement.h"
#include "html/dom/uHtmlText.h"

void TListInfo::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  NamesSL << QStringLiteral("ListInfo.ItemValue");
  PropertiesSL << QString::number(ItemValue);
  NamesSL << QStringLiteral("ListInfo.ImageElement");
  PropertiesSL << (ImageElement != nullptr ? ImageElement->GetInfoString() : QString());
  NamesSL << QStringLiteral("ListInfo.x_offset");
  PropertiesSL << FloatToLocaleStr(x_offset);
  NamesSL << QStringLiteral("ListInfo.IdxWidth");
  PropertiesSL << FloatToLocaleStr(IdxWidth);
  NamesSL << QStringLiteral("ListInfo.ItemString");
  PropertiesSL << QuotedStr(ItemString);
}
