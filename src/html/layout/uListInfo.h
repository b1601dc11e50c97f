#pragma once
// The list information of a list item: its marker text and number, the marker's
// width and the offset an inside marker takes, and the image of its
// list-style-image once requested. The list layout fills it.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "html/css/uLayoutNumbers.h"
#include "html/layout/uNodeInfo.h"

class TImageResourceElement;

// The number of an item that has none yet.
constexpr qint32 kUnsetItemValue = static_cast<qint32>(kUnsetLength);

class TListInfo : public TNodeInfo {
 public:
  bool IsListInfo() const override { return true; }
  // The inspector's rows: "ListInfo.ItemValue", "ListInfo.ImageElement",
  // "ListInfo.x_offset", "ListInfo.IdxWidth", "ListInfo.ItemString".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const override;

  // The marker text (a number or numeral and a point).
  QString ItemString;
  // The item's number: its value attribute's, or the one its list gives it;
  // unset until the item is numbered.
  qint32 ItemValue = kUnsetItemValue;
  // The first line's offset of an inside marker; 0 outside.
  float x_offset = 0.0f;
  // The marker's width, reference units.
  float IdxWidth = 0.0f;
  // Requested through the central service; not owned.
  TImageResourceElement* ImageElement = nullptr;
};
