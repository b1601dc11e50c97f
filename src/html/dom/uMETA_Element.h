#pragma once
// The META element: its tag, its name and its answers to the content-model tests.
#include "html/layout/uElement.h"

class TMETA_Element : public TElement {
 public:
  explicit TMETA_Element(TNode* aOwnerDocument) : TElement(aOwnerDocument) { FTagNumber = 60; }

  QString GetnodeName() const override { return StaticText(u"meta"); }
  bool Is_META_TAG() const override { return true; }
  bool EmptyNode() const override { return true; }
  bool IgnoreNode() const override { return true; }
  bool HandledChildren() const override { return false; }

  // The code page the element names through its content type or charset, 65535 for
  // none. The parser asks it once the start tag is complete. Reading those
  // attributes comes with the head elements; until then a META names none.
  virtual qint32 CodePage() const { return 65535; }
};
