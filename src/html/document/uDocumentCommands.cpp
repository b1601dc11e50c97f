/*
 * Passes the context menu's commands and the inspector's requests on to the one document it holds
 * by reference, which must therefore outlive it. It keeps no state of its own. Where the document
 * reports that an operation was not done, the answer ends here as a log line, since these commands
 * return nothing.
 */
#include "html/document/uDocumentCommands.h"

#include <memory>

#include "html/document/uDocument.h"
#include "html/dom/uHtmlLog.h"
#include "platform/win/ClipboardService.h"

void TDocumentCommands::SaveSource() {
  // A cancelled folder choice answers false too, so this is no failure to report.
  if (!FDocument.SaveSource()) qCDebug(lcHtml) << "the source was not saved";
}

void TDocumentCommands::CopySelectedText() { FDocument.CopySelectedText(); }

void TDocumentCommands::ShowHTMLSource() { FDocument.SetCompHTMLSource(FDocument.HTMLSource()); }

void TDocumentCommands::ShowServerInfo() {
  if (!FDocument.SendServerInfoToPanel()) qCDebug(lcHtml) << "no panel took the server information";
}

void TDocumentCommands::OpenFrameNewTab() { FDocument.OpenFrameNewTab(); }

void TDocumentCommands::ShowSearchInputBox() { FDocument.ShowSearchInputBox(); }

void TDocumentCommands::DoSearchText() { FDocument.DoSearchText(); }

void TDocumentCommands::StartPrinting() { FDocument.StartPrinting(); }

QString TDocumentCommands::GetFullURI(const QString& aURI) { return FDocument.GetFullURI(aURI); }

void TDocumentCommands::SetClipboardText(const QString& aText) {
  // The shared pointer keeps the service alive for the call; without a service the text is dropped
  // and no warning is written.
  const std::shared_ptr<IClipboardService> clipboard = ClipboardService();
  if (clipboard && !clipboard->SetText(aText)) qCWarning(lcHtml) << "the link could not be copied";
}

void TDocumentCommands::ShowDevHelper(TNodeExt* aNode) {
  if (!FDocument.ShowDevHelper(aNode)) qCDebug(lcHtml) << "no panel opened the inspector";
}

void TDocumentCommands::InspectorRequest(qint32 aRequest) { FDocument.InspectorRequest(aRequest); }
