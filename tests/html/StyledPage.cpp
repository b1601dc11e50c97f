/*
 * Parses and styles a page with its sheets served from the dump folder, after making the global
 * tables and CSS readers that the styling relies on.
 */
#include "StyledPage.h"

#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uStageGuard.h"
#include "uStyleDump.h"

QString StyleDumpFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/html/dumps/styles/"); }

TElement* TStyledPage::ById(const QString& aId) const { return FindElementById(*Document, aId); }

TStyledPage StylePage(const QString& aText, bool aLoose, quint32 aMedia) {
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  // LINK types are told by the MIME tables, which the central service makes.
  CreateMimeTypeLists();
  RegisterCSSReaders();
  SetStageRethrow(true);
  TStyledPage page;
  // The document gets only a raw pointer to the server, so the page owns both; Server is declared
  // first and therefore destroyed last.
  page.Server = std::make_unique<TSheetServer>(StyleDumpFolder());
  TStyleDumpOptions options;
  // The document type is put in front either way; aLoose acts through this option alone.
  options.Quirks = aLoose;
  options.Media = aMedia;
  page.Document = MakeStyledDocument(QStringLiteral("<!DOCTYPE html>") + aText, options, page.Server.get());
  return page;
}
