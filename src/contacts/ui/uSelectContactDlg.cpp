#include "contacts/ui/uSelectContactDlg.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "contacts/ui/uContactEnumerator.h"
#include "contacts/ui/uContactPictures.h"
#include "contacts/ui/uContactsUiLog.h"
#include "foundation/uFontStyles.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/ImgList.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kSlotSelectTheVCard = 385;
constexpr int kDefaultPictureIcon = 55;

int Px(int aValue) { return ScaleToScreen(aValue); }

}  // namespace

TSelectContactDlg::TSelectContactDlg(TComponent* AOwner) : TContactsForm(AOwner) {}

TSelectContactDlg::~TSelectContactDlg() = default;

void TSelectContactDlg::CreateObjects() {
  TContactsForm::CreateObjects();
  const auto MouseMove = [this](TObject*, TShiftState, int, int) { ControlMouseMove(); };

  FFoldersTV = TComponent::CreateOwned<TTreeViewEx>(*this);
  FFoldersTV->SetParent(this);
  FFoldersTV->SetAlign(alLeft);
  FFoldersTV->SetTabStop(false);
  FFoldersTV->SetImages(FImageList);
  FFoldersTV->SetItemHeight(Px(20));
  FFoldersTV->SetWidth(Px(200));
  FFoldersTV->OnClick = [this](TObject*) { FoldersTVClick(); };
  FFoldersTV->OnChange = [this](TObject*) { FoldersTVChange(); };
  FFoldersTV->OnMouseMove = MouseMove;
  FFoldersTV->OnCustomDrawItem = [this](TTreeView*, TTreeNode* aNode, TOwnerDrawState, bool&) {
    FoldersTVCustomDrawItem(aNode, aNode == FFoldersTV->Selected());
  };

  FGripSplitterGS = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitterGS->SetParent(this);
  FGripSplitterGS->SetDirection(sdVertical);
  FGripSplitterGS->SetBounds(FFoldersTV->Width() + 1, 0, Px(5), Height());
  FGripSplitterGS->SetDots(5);
  FGripSplitterGS->SetTabStop(false);
  FGripSplitterGS->SetBkgColor(clBtnFace);
  FGripSplitterGS->OnMouseMove = MouseMove;

  FContactEnumerator = TComponent::CreateOwned<TContactEnumerator>(*this);
  FContactEnumerator->SetParent(this);
  FContactEnumerator->SetAlign(alClient);
  FContactEnumerator->SetTabStop(false);
  FContactEnumerator->SetShowHint(true);
  FContactEnumerator->SetDownloadManager(DownloadManager());
  FContactEnumerator->OnListClick = [this](TObject*) { ContactListClick(); };
  FContactEnumerator->OnListDataGet = [this](int aIndex, QString& aName, QString& aAddress,
                                             std::unique_ptr<TBitmap>& aBitmap, bool& aHasBitmap) {
    ContactListDataGet(aIndex, aName, aAddress, aBitmap, aHasBitmap);
  };
  FContactEnumerator->OnListDataFind = [this](TWinControl*, const QString& aText) {
    return ContactListDataFind(aText);
  };
  FContactEnumerator->OnMouseMove = MouseMove;
  FContactEnumerator->AfterCreation();
}

void TSelectContactDlg::UpdateTranslation() {
  TContactsForm::UpdateTranslation();
  if (FContactEnumerator != nullptr) FContactEnumerator->UpdateTranslation();
}

void TSelectContactDlg::LoadImages() {
  TContactsForm::LoadImages();
  if (GlobalImgLibrary == nullptr || FContactEnumerator == nullptr) return;
  TBitmap Picture;
  Picture.SetPixelFormat(pf32bit);
  if (GlobalImgLibrary->LoadImage(kDefaultPictureIcon, &Picture, clWhite, false, 16, 16))
    FContactEnumerator->SetItemBitmap(Picture);
  else
    qCWarning(lcContactsUi, "select contact: the default contact picture could not be loaded");
}

int TSelectContactDlg::GetFolderContactCount(int aFolderID) {
  TCSGuard Guard(ContactsCS.get());
  TContactFolder* Folder = nullptr;
  if (!Guard || aFolderID < 0 || !SearchFolder(aFolderID, FRootFolder.get(), Folder)) return 0;
  return Folder->ContactCount();
}

void TSelectContactDlg::ContactListDataGet(int aIndex, QString& aName, QString& aAddress,
                                           std::unique_ptr<TBitmap>& aCustomBitmap, bool& aHasCustomBitmap) {
  aName.clear();
  aAddress.clear();
  aCustomBitmap.reset();
  aHasCustomBitmap = false;
  TCSGuard Guard(ContactsCS.get());
  TContactFolder* Folder = nullptr;
  if (!Guard || aIndex < 0 || !SearchFolder(SelectedFolderID(), FRootFolder.get(), Folder) ||
      aIndex >= Folder->ContactCount())
    return;
  const TVCard& Card = *Folder->Contacts()[static_cast<std::size_t>(aIndex)];
  aName = Card.PreferredFullName();
  aAddress = Card.PreferredEmail();
  if (!Card.HasPreferredPhotoBitmap()) return;
  const gfx::TImageData* Photo = Card.PreferredPhotoBitmap();
  if (Photo == nullptr || Photo->Width <= 0 || Photo->Height <= 0) return;
  aCustomBitmap = std::make_unique<TBitmap>();
  CopyImageDataToBitmap(*Photo, *aCustomBitmap);
  aHasCustomBitmap = !aCustomBitmap->Empty();
}

int TSelectContactDlg::GetSelectedRow() {
  return FContactEnumerator != nullptr ? FContactEnumerator->ListItemIndex() : -1;
}

void TSelectContactDlg::SelectedContactChanged() {
  const int Folder = SelectedFolderID();
  const int Row = SelectedRow();
  if (Folder < 0 || Row < 0) {
    FVCardID = kNoContactID;
    FFolderID = kNoContactID;
    return;
  }
  TCSGuard Guard(ContactsCS.get());
  TContactFolder* Found = nullptr;
  if (!Guard || !SearchFolder(Folder, FRootFolder.get(), Found) || Row >= Found->ContactCount()) {
    FVCardID = kNoContactID;
    FFolderID = kNoContactID;
    return;
  }
  const TVCard& Card = *Found->Contacts()[static_cast<std::size_t>(Row)];
  if (Card.ID() != FVCardID) {
    FVCardID = Card.ID();
    FFolderID = Card.ParentFolderID();
  }
}

void TSelectContactDlg::OkBtnClick() {
  if (FFrmLauncher == nullptr || FSaving || !FUpdated) return;
  FFrmLauncher->SetVCardID(FVCardID);
  FButtonClicked = true;
  FClosing = true;
  SetModalResult(mrOk);
  Close();
}

TSelectContactLauncher::~TSelectContactLauncher() = default;

QSize TSelectContactLauncher::DialogSize(const QSize& aScreen) {
  return QSize(std::max(static_cast<int>(static_cast<float>(aScreen.width()) * 0.3f), Px(800)),
               std::max(static_cast<int>(static_cast<float>(aScreen.height()) * 0.6f), Px(400)));
}

bool TSelectContactLauncher::Execute(TCustomForm* aParentForm) {
  FDialogFrm = std::make_unique<TSelectContactDlg>(aParentForm);
  FDialogFrm->AfterConstruction();
  FDialogFrm->SetFrmLauncher(this);
  FDialogFrm->UpdateTranslation();
  const QScreen* Screen = QGuiApplication::primaryScreen();
  const QSize ScreenSize = Screen != nullptr ? Screen->size() : QSize(1024, 768);
  const QSize Size = DialogSize(ScreenSize);
  FDialogFrm->SetBounds((ScreenSize.width() - Size.width()) / 2, (ScreenSize.height() - Size.height()) / 2,
                        Size.width(), Size.height());
  FDialogFrm->SetPopupParent(aParentForm);
  FDialogFrm->AfterCreation();
  FDialogFrm->SetCaption(GlobalTranslations().GetItem(kSlotSelectTheVCard));
  (void)FDialogFrm->ShowModal();
  FDialogFrm.reset();
  return true;
}
