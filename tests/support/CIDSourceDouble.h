#pragma once
// A message viewer as the document panel sees it: it answers the message parts a
// test gave it.
#include "html/panel/uDocPanelLinks.h"
#include "support/MessagePartsDouble.h"

class TCIDSourceDouble final : public IDocPanelCIDSource, public TMessagePartsDouble {
 public:
  bool CopyCIDToStream(const QString& aCID, QByteArray& aStream, QString& aContentType) override {
    return Copy(aCID, aStream, aContentType);
  }
};
