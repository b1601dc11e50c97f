#pragma once
// A page styled by the stage harness of quill_styledump: parsed into a document with
// the sample fonts of the declaration tool, its sheets served from
// tests/html/dumps/styles, and every style stage run. The CSS readers are registered
// and the stages rethrow what they catch, so a fault fails the test.
#include <QString>
#include <memory>

#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "uSheetServer.h"

struct TStyledPage {
  std::unique_ptr<TSheetServer> Server;
  std::unique_ptr<TDocument> Document;

  // The element with that id; nullptr when there is none.
  TElement* ById(const QString& aId) const;
  const TComputedStyleRecord& Computed(const QString& aId) const { return ById(aId)->Style->Computed; }
  const TUsedStyleRecord& Used(const QString& aId) const { return ById(aId)->Style->Used; }
  const TStyle& Style(const QString& aId) const { return *ById(aId)->Style; }
};

// The page is strict (a document type is put before aText) unless aLoose; aMedia 0
// keeps screen.
TStyledPage StylePage(const QString& aText, bool aLoose = false, quint32 aMedia = 0);
// The folder of the style dumps and their sheets.
QString StyleDumpFolder();
