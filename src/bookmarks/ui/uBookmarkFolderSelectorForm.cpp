/*
 * Lets the user pick a folder for a web bookmark and edit its name and address. The launcher
 * builds the window, gives it a copy of the bookmark and runs it modally, while a worker thread
 * started by CreateThread serves the window. FBookmark is shared state under InfoCS: the methods
 * here copy values out or write them in under that lock and touch the controls outside it.
 * AddFolderNodes turns the flat folder list into the tree.
 */
#include "bookmarks/ui/uBookmarkFolderSelectorForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "bookmarks/uBookmarkFolderSelectorThread.h"
#include "bookmarks/ui/uBookmarkServiceLink.h"
#include "i18n/uTranslations.h"
#include "ui/controls/uTreeViewEx.h"

namespace {
constexpr int kSlotSelectFolder = 364;
}  // namespace

TBookmarkFolderSelectorForm::TBookmarkFolderSelectorForm(TComponent* AOwner)
    : TCommonBookmarkFolderSelectorForm(AOwner) {}

TBookmarkFolderSelectorForm::~TBookmarkFolderSelectorForm() {
  // The worker reads this window and the link: it stops first.
  if (FThread) {
    FThreadID = 0;
    FThread->StopAndWait();
    FThread.reset();
  }
}

void TBookmarkFolderSelectorForm::CreateThread() {
  if (FThread || DownloadManager() == nullptr) return;
  // The worker gets a plain pointer to the link, so the link exists before the thread and is
  // released after it.
  FServiceLink = std::make_unique<TBookmarkServiceLink>(*DownloadManager());
  FThread = std::make_unique<TBookmarkFolderSelectorThread>(FServiceLink.get(), this, this, Handle());
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

void TBookmarkFolderSelectorForm::CreateBookmark() {
  // An existing bookmark is kept, so a repeated call does not lose its data.
  if (!FBookmark) FBookmark = std::make_unique<TBookmark>();
}

bool TBookmarkFolderSelectorForm::CopyItem(TBookmark& aBookmark) {
  TCSGuard Guard(InfoCS.get());
  if (!Guard || !FBookmark) return false;
  aBookmark.CopyBookmark(FBookmark.get());
  return true;
}

void TBookmarkFolderSelectorForm::ShowBookmarkInfo() {
  QString Name;
  QString URI;
  {
    // The values are copied out under InfoCS and shown after its release, so nothing the edits set
    // off runs with the lock held.
    TCSGuard Guard(InfoCS.get());
    const auto* Web = Guard ? dynamic_cast<const TBookmark*>(FBookmark.get()) : nullptr;
    if (Web == nullptr) return;
    Name = Web->Name();
    URI = Web->URI();
  }
  FNameEdt->SetText(Name);
  FURIEdt->SetText(URI);
}

// Adds the folders whose parent is aParentID, in list order, and calls itself for the children of
// each. With folder 5 under 1 and folder 7 under 5, a call for 1 adds 5, and the nested call for 5
// adds 7 below it. Nested calls search from index 0, because a child may stand before its parent
// in the list.
void TBookmarkFolderSelectorForm::AddFolderNodes(TTreeNode* aParentNode, int aParentID, int aFirstIndex) {
  for (int i = aFirstIndex; i < FFolderList.Count(); ++i) {
    const TCommonBookmark* Folder = FFolderList[i];
    if (Folder == nullptr || Folder->ParentID() != aParentID) continue;
    TTreeNode* Node = FFoldersTV->Items().AddChild(aParentNode, Folder->Name());
    // The node carries the folder's id, since names need not be unique.
    Node->SetData(Folder->ID());
    Node->SetImageIndex(0);
    // A folder's own id never names an ancestor, so the walk ends.
    if (Folder->ID() != aParentID) AddFolderNodes(Node, Folder->ID(), 0);
  }
}

bool TBookmarkFolderSelectorForm::GetFolderInfo() {
  TCSGuard Guard(InfoCS.get());
  const auto* Web = Guard ? dynamic_cast<const TBookmark*>(FBookmark.get()) : nullptr;
  // Answers whether there is a web bookmark with an address; a failed lock counts as no.
  return Web != nullptr && !Web->URI().isEmpty();
}

void TBookmarkFolderSelectorForm::SaveBookmarkInfo() {
  {
    TCSGuard Guard(InfoCS.get());
    auto* Web = Guard ? dynamic_cast<TBookmark*>(FBookmark.get()) : nullptr;
    if (Web != nullptr) Web->SetURI(FURIEdt->Text());
  }
  if (FUpdated)
    UpdateControls();
  else
    FOkBtn->SetEnabled(false);
}

bool TBookmarkFolderSelectorLauncher::Execute(TCustomForm* aParentForm, const TBookmark& aBookmark) {
  auto Form = std::make_unique<TBookmarkFolderSelectorForm>(aParentForm);
  Form->AfterConstruction();
  FDialogFrm = Form.get();
  Form->SetFrmLauncher(this);
  const QScreen* Screen = QGuiApplication::primaryScreen();
  const QSize ScreenSize = Screen != nullptr ? Screen->size() : QSize(1024, 768);
  // A share of the screen with a scaled lower limit: 1920 x 1080 gives 576 x 648, placed at 672,
  // 216.
  const int W = std::max(static_cast<int>(static_cast<float>(ScreenSize.width()) * 0.3f), ScaleToScreen(200));
  const int H = std::max(static_cast<int>(static_cast<float>(ScreenSize.height()) * 0.6f), ScaleToScreen(400));
  Form->SetBounds((ScreenSize.width() - W) / 2, (ScreenSize.height() - H) / 2, W, H);
  Form->SetBookmark(aBookmark);
  Form->SetPopupParent(aParentForm);
  Form->SetCaption(GlobalTranslations().GetItem(kSlotSelectFolder));
  Form->AfterCreation();
  const bool Result = Form->ShowModal() == mrOk;
  // The form is destroyed on return, so the launcher must not keep its pointer.
  FDialogFrm = nullptr;
  return Result;
}
