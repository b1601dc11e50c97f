#pragma once
// The editor row of a property that carries a picture (PHOTO, LOGO): the URI
// edit, a square preview and the Download, Open file, Save file and Delete
// buttons. A picture taken in (downloaded, read from a file or decoded from an
// inline value) is kept in the row's own image element; one taken from the
// network or a file also replaces the edit's text by a base64 data: address,
// so that the picture travels inline in the card.
//
// What a card names is fetched only when the user presses Download, and only
// over http, https or ftp: a received card must not make the program read a
// local file (file:) or a part of another message (cid:). Local pictures come
// in through Open file. Inline pictures are decoded only below the model's caps.
//
// Main thread only. ImageRscCS guards FImageRsc; nothing else is locked while
// it is held but the service object's image list inside CopyImageResource.
#include <QString>
#include <memory>

#include "contacts/ui/uVCardChildPanel.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "resources/elements/uResourceOwners.h"

class TBackBufferPanel;
class TImageResourceElement;
class TSpeedButton;
class TVCardPropertyPhoto;

// Pictures the row takes in from the network or a file are kept below this:
// they go inline into every copy of the card.
constexpr qint64 kMaxVCardImageBytes = 2048;

class TImageURIChildPanel : public TURIChildPanel, public IResourceVCardRow {
 public:
  TImageURIChildPanel(TComponent* AOwner, bool aShowPref, bool aShowLang, bool aShowType);
  ~TImageURIChildPanel() override;

  void AfterCreation() override;
  void Reset() override;
  void UpdateTranslation() override;

  // IResourceVCardRow: where the picture's end is posted, and the row's ID.
  win::HWND Handle() override { return TWinControl::Handle(); }
  qint32 RowID() const override { return FID; }

  bool HasImageContents();
  bool HasDataURI() const;
  // A scheme the row accepts in its edit: data (decoded here) or one it
  // fetches (http, https, ftp).
  bool HasValidURI() const;
  QString RawText() const { return FRawText; }
  void SetRawText(const QString& aValue) { FRawText = aValue; }
  int Encoding() const { return FEncoding; }
  void SetEncoding(int aValue);
  // The edit's value and its old value, then the buttons.
  void SetText(const QString& aValue);
  // 1 GIF, 2 PNG, 3 JPEG, 4 BMP, 5 ICO, 6 WebP; 0 without a picture or for
  // another kind.
  quint32 GetImageFileType();

  [[nodiscard]] bool LoadBitmapFromProperty(TVCardProperty* aProperty);
  void StoreBitmapInProperty(TVCardPropertyPhoto& aProperty);
  // Draws the picture into the preview's top-left corner, scaled down to fit
  // with its proportions kept, never enlarged; false without a picture.
  bool PaintImage();
  void ClearImage();
  void RepaintImage();
  void UpdateButtons();
  [[nodiscard]] bool LoadImageFromRawText();
  [[nodiscard]] bool LoadImageFromFile(const QString& aFileName);
  [[nodiscard]] bool TakeDownloadedImage(qint32 aID);
  [[nodiscard]] bool SaveImageToFile(const QString& aFileName);

  // The button actions.
  void DownloadBtnClick();
  void OpenFileBtnClick();
  void SaveFileBtnClick();
  void DeleteBtnClick();
  // The URI edit was left.
  void ControlExit(TObject* Sender);

  TBackBufferPanel* ImagePanel() const { return FImagePnl; }
  TSpeedButton* DownloadButton() const { return FDownloadBtn; }
  TSpeedButton* OpenFileButton() const { return FOpenFileBtn; }
  TSpeedButton* SaveFileButton() const { return FSaveFileBtn; }
  TSpeedButton* DeleteButton() const { return FDeleteBtn; }

 protected:
  void CreateControls() override;
  void CenterControlsInLines() override;
  void UpdateColors() override;
  void ResetState() override;
  void WndProc(TMessage& aMessage) override;

 private:
  void CreateImage();
  void FreeImage();
  void ImageLoaded();
  // The picture is gone: state, preview and the change reported.
  void DropImage();
  void MarkChanged();
  // The picture as a data: address; empty when it has none. Under ImageRscCS.
  [[nodiscard]] QString ImageAsDataURI();
  // The data: address into the edit, RawText and Encoding 1; false for an empty
  // one. Not under ImageRscCS (the edit's change takes the card editor's lock).
  [[nodiscard]] bool ShowDataURI(const QString& aInline);
  void StartImageDownload();
  void ErrorBox(int aTextSlot);
  bool ConfirmDlg(const QString& aTitle, const QString& aText);
  win::HWND BoxOwner() const;

  TCriticalSectionWrapper ImageRscCS;
  std::unique_ptr<TImageResourceElement> FImageRsc;  // under ImageRscCS
  TBackBufferPanel* FImagePnl = nullptr;
  TSpeedButton* FDownloadBtn = nullptr;
  TSpeedButton* FOpenFileBtn = nullptr;
  TSpeedButton* FSaveFileBtn = nullptr;
  TSpeedButton* FDeleteBtn = nullptr;
  int FEncoding = 0;
  QString FRawText;
};
