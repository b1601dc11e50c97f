#pragma once
// Parses a text into a fresh document the way a document loads one, for the parser
// tests.
#include <QString>
#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"

struct TParsedDocument {
  std::unique_ptr<TDocument> Document;
  // What ParseString answered.
  bool Completed = false;
};

inline TParsedDocument ParseDocument(const QString& aText) {
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  TParsedDocument parsed{std::make_unique<TDocument>(), false};
  parsed.Completed = parsed.Document->ParseString(aText);
  return parsed;
}
