/*
 * Implements the DOM text operations on the node's value. Inserting and deleting are replacements
 * with an empty range or an empty text, and reading and replacing share one clamp, so they treat
 * bad offsets alike.
 */
#include "html/dom/uCharacterData.h"

#include <algorithm>

namespace {
// The part [start, start + count) of a text of aLength units, clamped to it.
struct TRange {
  qsizetype start;
  qsizetype count;
};

// For 5 units, offset 3 and count 10 give start 3, count 2; offset -2 and count 3 give start 0 and
// still count 3.
TRange Clamp(qsizetype aLength, qint32 aOffset, qint32 aCount) {
  const qsizetype start = std::clamp<qsizetype>(aOffset, 0, aLength);
  const qsizetype count = std::clamp<qsizetype>(aCount, 0, aLength - start);
  return {start, count};
}
}  // namespace

TCharacterData::TCharacterData(TNode* aOwnerDocument, const QString& aData) : TNodeExt(aOwnerDocument, QString()) {
  MarkKind(kKind, true);
  setNodeValue(aData);
}

TCharacterData::~TCharacterData() { MarkKind(kKind, false); }

QString TCharacterData::substringData(qint32 offset, qint32 count) const {
  const TRange range = Clamp(nodeValue().size(), offset, count);
  return nodeValue().mid(range.start, range.count);
}

void TCharacterData::appendData(const QString& arg) { setNodeValue(nodeValue() + arg); }

void TCharacterData::insertData(qint32 offset, const QString& arg) { replaceData(offset, 0, arg); }

void TCharacterData::deleteData(qint32 offset, qint32 count) { replaceData(offset, count, QString()); }

void TCharacterData::replaceData(qint32 offset, qint32 count, const QString& arg) {
  const TRange range = Clamp(nodeValue().size(), offset, count);
  // The edit works on a copy, so the value changes once, through setNodeValue.
  QString text = nodeValue();
  text.replace(range.start, range.count, arg);
  setNodeValue(text);
}
