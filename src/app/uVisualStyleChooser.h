#pragma once
// The appearance dialog: the visual style of the whole program and the image
// set of its toolbars and menus, both taking effect at the next start (the
// caller stores the names), and the managing of image sets: a new empty set,
// renaming, deleting, importing and exporting a set as a ZIP package of PNG
// icons named 001.png to 240.png, and replacing or saving single icons. Set
// folders change at once, also when the dialog is cancelled later. The two
// built-in sets, "Fugue" and "FatCow", keep their names, icons and folders.
//
// Set names from the user must be plain folder names inside "ImgResources"
// (never "." or ".."; names from package files are cleaned first), and
// deleting a set removes only its folder, never what a symbolic link in it
// points to.
#include <QString>
#include <memory>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ListView.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TDownloadManager;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;
class TImageList;
class TImgLibrary;
class TSpeedButton;
class TVisualStyleChooserViewer;
class TVisualStylePreview;

class TVisualStyleChooser : public TChildFormEx {
 public:
  // The number of icons of a set (001 to 240).
  static constexpr int kIconCount = 240;

  explicit TVisualStyleChooser(TComponent* AOwner);
  ~TVisualStyleChooser() override;

  TVisualStyleChooserViewer* Viewer() const { return FViewer; }
  void SetViewer(TVisualStyleChooserViewer* aViewer) { FViewer = aViewer; }
  // The service object whose settings the dialog shows; set before AfterCreation.
  void SetManager(TDownloadManager* aManager) { FManager = aManager; }
  // Fills the lists and selects the stored choices.
  void AfterCreation() override;

  const QString& VisualStyleName() const { return FVisualStyleName; }
  const QString& ImageStyleName() const { return FImageStyleName; }
  // The set's folder in "ImgResources", ending in "/".
  static QString ImageSetFolder(const QString& aSetName);
  // A name the user gave, trimmed, when it is one plain folder name (cleaning
  // by SanitizeFileName leaves it as it is, and it is neither "." nor "..");
  // empty otherwise.
  static QString SafeSetName(const QString& aName);
  // Which entry of a package becomes an icon: "001.png" to "240.png" at the
  // package's root (any case of the extension, a sign allowed); the number,
  // or 0 for an entry that is not taken.
  static int PackageIconNumber(const QString& aEntryName);
  // Incremental search in the icons: digits (the first may be a sign) find
  // that number's item; anything else finds nothing (-1).
  static int FindIconItem(const QString& aText);

  // The controls, as the form's description names them.
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TGenericTabHeader* GenericTabHeader1 = nullptr;
  TGenericTabBody* GenericTabBody1 = nullptr;
  TGenericTabPage* VisualStylesTp = nullptr;
  TGenericTabPage* ImagesTp = nullptr;
  TComboBox* VisualStylesCbx = nullptr;
  TVisualStylePreview* VisualStylePreview1 = nullptr;
  TComboBox* ImagesCbx = nullptr;
  TSpeedButton* OpenPkgBtn = nullptr;
  TSpeedButton* SavePkgBtn = nullptr;
  TSpeedButton* RenamePkgBtn = nullptr;
  TSpeedButton* AddImgDirBtn = nullptr;
  TSpeedButton* RemoveImgDirBtn = nullptr;
  TSpeedButton* ImportImgBtn = nullptr;
  TSpeedButton* ExportImgBtn = nullptr;
  TListView* ImagesLv = nullptr;
  TImageList* ImageLst = nullptr;

  // The event handlers of the form.
  void OKBtnClick(TObject* aSender);
  void VisualStylesCbxChange(TObject* aSender);
  void ImagesCbxChange(TObject* aSender);
  void ImagesLvClick(TObject* aSender);
  void OpenPkgBtnClick(TObject* aSender);
  void SavePkgBtnClick(TObject* aSender);
  void RenamePkgBtnClick(TObject* aSender);
  void AddImgDirBtnClick(TObject* aSender);
  void RemoveImgDirBtnClick(TObject* aSender);
  void ImportImgBtnClick(TObject* aSender);
  void ExportImgBtnClick(TObject* aSender);

 private:
  void BuildControls();
  void BuildImagesPage();
  TSpeedButton* AddSpeedButton(TWinControl& aParent, int aLeft);
  void FormShow(TObject* aSender);
  void FormClose(TObject* aSender, TCloseAction& aAction);
  void ApplyStyleSelection();
  void FillImagesCbx();
  void SelectImageSet(QString aName);
  void ApplyImageSetSelection();
  void UpdateButtons();
  // The image list emptied but for the blank image 0.
  void ResetImageList();
  void AddBlankImage();
  // Loads icons until the list holds aCount images.
  void FillImageList(int aCount);
  void ImagesLvData(TListItem* aItem);
  QString SelectedSet() const;
  // "001" for item 0; empty without a selected icon.
  QString SelectedIconName() const;
  bool BuiltInSet(const QString& aName) const;
  // Runs a handler whose failure leaves the dialog open.
  template <class TStep>
  void Guard(const char* aWhat, TStep&& aStep);
  bool AskReplace();
  QString DownloadsDir() const;

  TVisualStyleChooserViewer* FViewer = nullptr;
  TDownloadManager* FManager = nullptr;
  QString FVisualStyleName;
  QString FImageStyleName;
  bool FUpdating = false;
  bool FDestroying = false;
  std::unique_ptr<TImgLibrary> FImgLoader;
};

class TVisualStyleChooserViewer {
 public:
  TVisualStyleChooserViewer() = default;
  TVisualStyleChooserViewer(const TVisualStyleChooserViewer&) = delete;
  TVisualStyleChooserViewer& operator=(const TVisualStyleChooserViewer&) = delete;
  ~TVisualStyleChooserViewer();

  // Shows the dialog modally for the service object's settings; true when the
  // user confirmed, with the two names set. False without a service object.
  bool Execute(TDownloadManager* aDownloadManager);

  TVisualStyleChooser* Dialog() const { return FDialog; }
  void SetDialog(TVisualStyleChooser* aDialog) { FDialog = aDialog; }
  const QString& VisualStyleName() const { return FVisualStyleName; }
  const QString& ImageStyleName() const { return FImageStyleName; }
  bool ResultOk() const { return FResultOk; }
  // The dialog's confirmation.
  void SetResult(const QString& aVisualStyleName, const QString& aImageStyleName);

 private:
  TVisualStyleChooser* FDialog = nullptr;
  QString FVisualStyleName;
  QString FImageStyleName;
  bool FResultOk = false;
};
