#pragma once
// The document's own answer to the context menu's commands and the DOM
// inspector's requests: each goes to the document's operation of the same name.
// The document owns one and plugs it in as its commands; a creator that wants
// other answers (a test's recorder) plugs in its own instead.
#include <QString>

#include "html/document/uDocumentNeighbours.h"

class TDocument;

class TDocumentCommands final : public IDocumentCommands {
 public:
  explicit TDocumentCommands(TDocument& aDocument) : FDocument(aDocument) {}

  void SaveSource() override;
  void CopySelectedText() override;
  void ShowHTMLSource() override;
  void ShowServerInfo() override;
  void OpenFrameNewTab() override;
  void ShowSearchInputBox() override;
  void DoSearchText() override;
  void StartPrinting() override;
  QString GetFullURI(const QString& aURI) override;
  // Main thread: the clipboard lives there.
  void SetClipboardText(const QString& aText) override;
  void ShowDevHelper(TNodeExt* aNode) override;
  void InspectorRequest(qint32 aRequest) override;

 private:
  TDocument& FDocument;
};
