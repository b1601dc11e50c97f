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

class TListInfo : public TNodeInfo {
 public:
  bool IsListInfo() const { return true; }
  // The inspector's rows: "ListInfo.ItemValue", "ListInfo.ImageElement",
  // "ListInfo.x_offset", "ListInfo.IdxWidth", "ListInfo.ItemString".
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const;

  // The marker text (a number or numeral and a point).
  QString ItemString;
  // Unset until the item is numbered.
  qint32 ItemValue = static_cast<qint32>(kUnsetLength);
  // The first line's offset of an inside marker; 0 outside.
  float x_offset = 0.0f;
  // The marker's width, reference units.
  float IdxWidth = 0.0f;
  // Requested through the central service; not owned.
  TImageResourceElement* ImageElement = nullptr;
};
