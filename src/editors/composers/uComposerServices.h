#pragma once
// What the composers ask of windows and devices they do not own: the contact
// selection dialog that picks the card to attach, and a scanner. The program
// installs the contacts window's picker; no scanner service is installed on
// this platform, so the scan button stays hidden. Tests install fakes.
//
// Main thread only.
#include <QByteArray>
#include <QString>

class TCustomForm;

class IComposerContactPicker {
 public:
  virtual ~IComposerContactPicker() = default;
  // Shows the contact selection dialog over aParentForm; true when confirmed
  // with a contact, whose id is then aVCardID.
  virtual bool Execute(TCustomForm* aParentForm, int& aVCardID) = 0;
};

class IImageAcquisitionService {
 public:
  virtual ~IImageAcquisitionService() = default;
  // One scanned image as JPEG bytes; false with an empty aError when the user
  // cancelled, false with the failure's text otherwise.
  virtual bool AcquireImage(QByteArray& aJPEGData, QString& aError) = 0;
};

// The contact picker is the contacts window's own. The image service as
// installed; nullptr removes it. Not owned.
IComposerContactPicker* ComposerContactPicker();
void SetImageAcquisitionService(IImageAcquisitionService* aService);
IImageAcquisitionService* ImageAcquisitionService();
