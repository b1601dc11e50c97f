#pragma once
// The resource element that downloads one style sheet. When its download is
// processed it hands the text to every document that waits for it, which parses it
// into each of its sources that asked for it, and then tells the documents' engine
// threads that the sheet is done.
#include <QString>

#include "resources/elements/uTextResourceElement.h"

class TStyleResourceElement : public TTextResourceElement {
 public:
  using TTextResourceElement::TTextResourceElement;

  bool IsText() const override { return false; }
  bool IsStyle() const override { return true; }
  qint32 ResourceType() const override { return 3; }
  QString DefaultExtension() const override { return QStringLiteral(".css"); }
  // The host of the base address, "_" and the word for style sheets; the word alone
  // without a host.
  QString GetDefaultFileName() const override;
  // No type, or a style-sheet type.
  bool GetIsExpectedContentType() const override;
  // On the thread that processes finished downloads: an acceptable, decodable text
  // goes to the waiting documents, then the status is completed; anything else ends
  // in a processing error. Either way the owners are told.
  void ProcessElement() override;
  // EW_STYLE_FINISHED_MSG to the engine thread of every document owner, with the
  // error flag; nothing while the element is stopping.
  void OwnerSetCompleted() override;

 protected:
  // A pending sheet counts as a style of the document.
  void CountAsPending(IResourceDocument* aDocument) override;

 private:
  void StylePostProcessOwners();
};

// The maker that the central service object uses for the style-sheet kind.
std::unique_ptr<TResourceElement> CreateStyleResourceElement(quint32 aID);
