#pragma once
// The text attachment page's panel: the attachment as text in a read-only rich
// edit that wraps long lines, with Save and Print. An RTF text goes through the
// program's own RTF reader (objects, pictures and fields are never made or
// fetched); any other text is read by its byte-order mark, else as UTF-8, else
// in the locale's code page.
//
// Main thread only.
#include <QByteArray>
#include <QString>

#include "mail/ui/uAttachmentPanel.h"

class TRichEdit;

class TTextViewer final : public TAttachmentPanel {
 public:
  explicit TTextViewer(TComponent* AOwner);

  bool LoadFromStream(const QByteArray& aStream) override;
  // The print dialog, then one job titled FileName per copy.
  void PrintClick();
  TRichEdit* Editor() const { return FEditor; }

  void UpdateTranslation() override;
  void SetFocusedComponent() override;

 protected:
  void CreateObjects() override;
  void LoadStatusImages() override;

 private:
  TSpeedButton* FPrintBtn = nullptr;
  TRichEdit* FEditor = nullptr;
};

// The text of bytes that are not RTF: by BOM, else UTF-8, else the locale's
// code page.
QString DecodeAttachmentText(const QByteArray& aBytes);
