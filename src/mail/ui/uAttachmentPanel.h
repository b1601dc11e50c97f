#pragma once
// The base of the tab panels that show one message attachment: it keeps the
// attachment's bytes as received, offers a Save button and writes the saved
// file with the mark of where it came from (the extended attribute
// "user.xdg.origin.url" naming the message). A save never runs or opens the
// file and never makes it executable.
//
// Main thread only.
#include <QByteArray>
#include <QString>

#include "ui/pages/uTabContentsPanel.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "mail/ui/uAttachmentPageLinks.h"

class TPanel;
class TSpeedButton;

class TAttachmentPanel : public TTabContentsPanel, public ITextAttachmentPanel {
 public:
  explicit TAttachmentPanel(TComponent* AOwner);
  ~TAttachmentPanel() override;

  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& aFileName) override { FFileName = aFileName; }
  // The message the attachment came from ("mid:" address); empty for none.
  const QString& OriginURL() const { return FOriginURL; }
  void SetOriginURL(const QString& aValue) override { FOriginURL = aValue; }
  bool LoadFromStream(const QByteArray& aStream) override;
  const QByteArray& Bytes() const { return FStream; }

  // The Save button: the dialog, the question before replacing, the write.
  virtual void SaveAttachmentClick();
  // Writes the bytes to aFileName, replacing what is there (only a file, never
  // through a link); false with aError set when the file system refused.
  [[nodiscard]] bool SaveToFile(const QString& aFileName, QString& aError);

  void UpdateTranslation() override;

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;

  TPanel* FButtonPanel = nullptr;
  TSpeedButton* FSaveBtn = nullptr;

 private:
  // Guards FStream against loading, saving and freeing at once.
  TCriticalSectionWrapper StreamCS;
  QByteArray FStream;
  QString FFileName;
  QString FOriginURL;
};

// Writes aBytes to aFileName, replacing what is there (a file or link, never a
// folder, never followed), readable by others and never executable; with
// aOriginURL the extended attribute "user.xdg.origin.url" where the file system
// keeps one. False with the system's text in aError.
[[nodiscard]] bool WriteReceivedFile(const QString& aFileName, const QByteArray& aBytes, const QString& aOriginURL,
                                     QString& aError);

// The save of received bytes from a viewer's Save button: the save dialog over
// aOwner (all files, aFileName proposed, the downloads folder first), the
// question before replacing a file, the write, and an error box when the file
// system refused.
void SaveReceivedBytes(TTabContentsPanel& aPanel, win::HWND aOwner, const QString& aFileName, const QByteArray& aBytes,
                       const QString& aOriginURL);

// The name a file from a message may be proposed under: its last component
// after "/" and "\", without control and reserved characters, never "", "." or
// "..", at most 255 bytes of UTF-8.
QString SafeProposedName(const QString& aFileName);
