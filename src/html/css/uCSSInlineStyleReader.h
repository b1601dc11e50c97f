#pragma once
// The style engine's side of reading style attributes: the clean-up of the text and
// the declaration reader, behind the interface the elements call. One instance
// serves the process; it keeps no state, so every engine thread may use it.
#include "html/layout/uInlineStyleReader.h"

class TCSSInlineStyleReader : public TInlineStyleReader {
 public:
  QString NormalizeCSSText(const QString& aText) const override;
  // aOwnerDocument: the document of the element (its mode, colours and fonts); any
  // other node, or nullptr, reads the text as in a strict document without fonts.
  void ReadProperties(TInlineStyle& aInlineStyle, const QString& aText, const TURI* aBaseURI, qint32 aScore,
                      TNode* aOwnerDocument) override;
};

// Registers the process's reader of style attributes; called at start-up, before
// any document is parsed (RegisterHtmlGlobalLists does).
void RegisterCSSReaders();
