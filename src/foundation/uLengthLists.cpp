/*
 * Converts between a comma-separated text and an array of typed lengths, one entry per item in the
 * same order, so an item that cannot be read still keeps its place.
 */
#include "foundation/uLengthLists.h"

#include <QStringList>

TDoubleTypeStyleArray ParseLengthList(const QString& aText) {
  TDoubleTypeStyleArray Result;
  const QStringList Items = aText.split(u',');
  Result.reserve(Items.size());
  for (const QString& Item : Items) {
    TDoubleTypeStyle Entry;
    ParseFramesetLength(Item.trimmed(), Entry.ValueType, Entry.Value);
    Result.append(Entry);
  }
  return Result;
}

QString LengthListToStr(const TDoubleTypeStyleArray& aList) {
  QStringList Texts;
  Texts.reserve(aList.size());
  for (const TDoubleTypeStyle& Entry : aList) Texts.append(CSSLengthToStr(Entry.ValueType, Entry.Value));
  return Texts.join(u',');
}
