#pragma once
// The base of the nodes that carry text: text nodes, CDATA sections and comments.
// The text is the node's value. The DOM text operations count in UTF-16 units from
// 0; an offset or a count that reaches outside the text is clamped to it, never an
// error.
#include <QString>
#include <QtGlobal>

#include "html/layout/uNodeExt.h"

class TCharacterData : public TNodeExt {
 public:
  static constexpr TNodeKind kKind = NK_CHARACTER_DATA;

  TCharacterData(TNode* aOwnerDocument, const QString& aData);
  ~TCharacterData() override;

  const QString& data() const { return nodeValue(); }
  void setData(const QString& aValue) { setNodeValue(aValue); }
  qint32 length() const { return static_cast<qint32>(nodeValue().size()); }

  // The characters from offset on, at most count of them.
  QString substringData(qint32 offset, qint32 count) const;
  void appendData(const QString& arg);
  // replaceData(offset, 0, arg).
  void insertData(qint32 offset, const QString& arg);
  // replaceData(offset, count, empty).
  void deleteData(qint32 offset, qint32 count);
  // The characters before offset, then arg, then those from offset + count on.
  void replaceData(qint32 offset, qint32 count, const QString& arg);
};
