// The account tree: built from the accounts and the folder array, the kinds of
// node told by level and picture, and what a click, a key, a rename, a drop and
// the connect button do.
#include <exception>

#include "i18n/uTranslations.h"
#include "mail/uEmailMessages.h"
#include "foundation/uDisplayMetrics.h"
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/uDrawBitmaps.h"
#include "ui/uDrawFaces.h"

namespace {

using enum TEmailCfgTasks;

constexpr int kSlotRemoteFolders = 479, kSlotInbox = 475, kSlotSent = 473, kSlotDraft = 474, kSlotTemplate = 476,
              kSlotTrash = 472, kSlotArchived = 1136;

// A folder of a type the tree shows: its caption and picture; false for the
// kinds that get no node.
bool FolderNodeLook(const TEmailFolder& aFolder, bool aIMAP, QString& aCaption, int& aImage) {
  // The picture chosen here is more than decoration: IsPlainFolder, IsInside and ConnectButtonRect
  // tell the kinds of node apart by it, so a changed picture also changes what may be renamed,
  // dragged or connected.
  switch (aFolder.FldrType) {
    case EMAIL_FOLDER_USER:
      aCaption = aFolder.name;
      // An IMAP user folder named "inbox" in any case gets the inbox picture. It then fails
      // IsPlainFolder and can be neither renamed nor dragged.
      aImage = aIMAP && aFolder.name.compare(QLatin1String("INBOX"), Qt::CaseInsensitive) == 0 ? EMAIL_IMAGE_INBOX
                                                                                               : EMAIL_IMAGE_FOLDER;
      return true;
    case EMAIL_FOLDER_INBOX:
      // In an IMAP account the inbox type is the parent node of the remote folders, with the
      // remote picture that carries the connect button. In a POP3 account it is the ordinary
      // inbox.
      aCaption = Tr(aIMAP ? kSlotRemoteFolders : kSlotInbox);
      aImage = aIMAP ? EMAIL_IMAGE_REMOTE : EMAIL_IMAGE_INBOX;
      return true;
    case EMAIL_FOLDER_SENT: aCaption = Tr(kSlotSent); aImage = EMAIL_IMAGE_SENT; return true;
    case EMAIL_FOLDER_DRAFT: aCaption = Tr(kSlotDraft); aImage = EMAIL_IMAGE_DRAFT; return true;
    case EMAIL_FOLDER_TEMPLATE: aCaption = Tr(kSlotTemplate); aImage = EMAIL_IMAGE_TEMPLATE; return true;
    case EMAIL_FOLDER_TRASH: aCaption = Tr(kSlotTrash); aImage = EMAIL_IMAGE_TRASH; return true;
    case EMAIL_FOLDER_ARCHIVE: aCaption = Tr(kSlotArchived); aImage = EMAIL_IMAGE_ARCHIVE; return true;
    default: return false;
  }
}

void ExpandAll(TTreeNode* aNode) {
  aNode->SetExpanded(true);
  for (int I = 0; I < aNode->Count(); ++I) ExpandAll(aNode->Item(I));
}

// Tests the node itself before its children and returns the first match in tree order, or null
// when nothing below matches.
template <class Match>
TTreeNode* FindDepthFirst(TTreeNode* aNode, const Match& aMatch) {
  if (aNode == nullptr) return nullptr;
  if (aMatch(aNode)) return aNode;
  for (int I = 0; I < aNode->Count(); ++I)
    if (TTreeNode* Found = FindDepthFirst(aNode->Item(I), aMatch)) return Found;
  return nullptr;
}

// The number is an account id on an account node and a folder id on a folder node. The two can
// coincide, so callers check the kind of node as well. Null gives 0.
int NodeNumber(const TTreeNode* aNode) { return aNode != nullptr ? static_cast<int>(aNode->Data()) : 0; }

}  // namespace

TTreeViewEx* TEmailPanel::AccountsTV() const { return FAccountsTV; }

// --- Drawing: counts and the connect button after the rows

bool TEmailPanel::ConnectButtonRect(TTreeNode* aNode, TRect& aRect) const {
  // Only the remote-folders node has a button. Both the text and the row rectangle are needed: the
  // text's right edge places the button, the row gives its height.
  TRect Text, Row;
  if (FAccountsTV == nullptr || !IsFolderNode(aNode) || aNode->ImageIndex() != EMAIL_IMAGE_REMOTE ||
      !FAccountsTV->CustomGetItemRect(aNode, true, Text) || !FAccountsTV->CustomGetItemRect(aNode, false, Row))
    return false;
  const int Left = Text.Right + MulDiv(5, GetScreenPixelsPerInch(), 96);
  // The button is nearly square and stays inside the row. For a row from 20 to 40 it is 18 wide
  // and runs from 20 to 39.
  aRect = TRect{Left, Row.Top, Left + (Row.Bottom - Row.Top) - 2, Row.Bottom - 1};
  return true;
}

bool TEmailPanel::HitConnectButton(int X, int Y, int& aAccountID) const {
  TTreeNode* Node = FAccountsTV != nullptr ? FAccountsTV->GetNodeAt(X, Y) : nullptr;
  TRect Button;
  // The right and bottom edges lie outside the button. A null node is turned down by
  // ConnectButtonRect, so a click on empty space ends here too.
  if (!ConnectButtonRect(Node, Button) || X < Button.Left || X >= Button.Right || Y < Button.Top || Y >= Button.Bottom)
    return false;
  aAccountID = NodeNumber(GetAccountNode(Node));
  return true;
}

void TEmailPanel::AccountsTVAfterPaintItem(gfx::HDC aDC, TTreeNode* aNode, const TRect& aTextRect,
                                           const TRect& aRowRect) {
  // The button takes the place of the count: this branch returns early, so the remote-folders node
  // shows no unread number.
  if (TRect Button; ConnectButtonRect(aNode, Button)) {
    const bool Connected = FState.GetAccountConnected(NodeNumber(GetAccountNode(aNode)));
    TDownloadManager* Manager = DownloadManager();
    if (Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() && AreStylesEnabled())
      TCustomUxTheme::DrawButtonBkg(Button, aRowRect, aDC, true, false, Connected, false, false, nullptr);
    else
      static_cast<void>(DrawClassicButton(Button, aRowRect, aDC, true, false, Connected, false, false, nullptr));
    if (FConnectBitmap) {
      const int Inset = MulDiv(3, GetScreenPixelsPerInch(), 96);
      DrawBitmapAspectFit(FConnectBitmap.get(), aDC,
                          TRect{Button.Left + Inset, Button.Top + Inset, Button.Left + Inset + FConnectBitmap->Width(),
                                Button.Top + Inset + FConnectBitmap->Height()},
                          true);
    }
    return;
  }
  if (IsAccountNode(aNode)) {
    int Available = 0, Total = 0;
    // An account without a total draws nothing; with 3 available of 12 it shows "3/12".
    if (FState.GetAccountCounts(NodeNumber(aNode), Available, Total) && Total > 0)
      DrawTreeCountText(aDC, QStringLiteral("%1/%2").arg(Available).arg(Total), aTextRect, aRowRect);
    return;
  }
  if (const int Unseen = FState.GetFolderUnseen(NodeNumber(aNode)); IsFolderNode(aNode) && Unseen > 0)
    DrawTreeCountText(aDC, QStringLiteral("(%1)").arg(Unseen), aTextRect, aRowRect);
}

void TEmailPanel::DrawTreeCountText(gfx::HDC aDC, const QString& aText, const TRect& aTextRect,
                                    const TRect& aRowRect) {
  TFont Bold = FAccountsTV->Font();
  Bold.SetStyle(TFontStyles() << fsBold);
  // The clip region, font and text colour changed below belong to the shared device context, so
  // they are saved here and put back at the end for the rows painted later.
  const int Saved = aDC->SaveDC();
  // A long count is cut at the row's edge instead of running into its neighbours.
  aDC->IntersectClipRect(aRowRect.Left, aRowRect.Top, aRowRect.Right, aRowRect.Bottom);
  aDC->SelectObject(Bold.Handle());
  aDC->SetBkMode(gfx::TRANSPARENT);
  aDC->SetTextColor(ColorToRGB(Bold.Color()));
  TRect Rect{aTextRect.Right + MulDiv(10, GetScreenPixelsPerInch(), 96), aRowRect.Top, aRowRect.Right,
             aRowRect.Bottom};
  aDC->DrawTextW(aText, Rect, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
  aDC->RestoreDC(Saved);
}

// --- Node kinds

bool TEmailPanel::IsAccountNode(const TTreeNode* aNode) {
  // Level and picture must both fit. Since the account's root folder has no node of its own, level
  // 0 holds accounts and level 1 their first folders.
  return aNode != nullptr && aNode->Level() == 0 && aNode->ImageIndex() == EMAIL_IMAGE_ACCOUNT;
}

bool TEmailPanel::IsFolderNode(const TTreeNode* aNode) {
  return aNode != nullptr && aNode->Level() > 0 && aNode->ImageIndex() != EMAIL_IMAGE_ACCOUNT;
}

bool TEmailPanel::IsPlainFolder(const TTreeNode* aNode) {
  return IsFolderNode(aNode) && aNode->ImageIndex() == EMAIL_IMAGE_FOLDER;
}

// Looks at the ancestors below the account, not at the node itself. A caller that also means the
// remote-folders node has to test its picture separately, as HandleTreeClick does.
bool TEmailPanel::IsInside(const TTreeNode* aNode, int aImage) {
  if (aNode == nullptr) return false;
  for (const TTreeNode* Parent = aNode->Parent(); Parent != nullptr && !IsAccountNode(Parent); Parent = Parent->Parent())
    if (Parent->ImageIndex() == aImage) return true;
  return false;
}

TTreeNode* TEmailPanel::GetAccountNode(TTreeNode* aNode) {
  // The walk starts at the node itself, so an account node is its own account.
  for (TTreeNode* Node = aNode; Node != nullptr; Node = Node->Parent())
    if (Node->ImageIndex() == EMAIL_IMAGE_ACCOUNT) return Node;
  return nullptr;
}

TTreeNode* TEmailPanel::SelectedNode() const { return FAccountsTV != nullptr ? FAccountsTV->Selected() : nullptr; }

int TEmailPanel::SelectedAccountID() const {
  const TTreeNode* Account = GetAccountNode(SelectedNode());
  // -1 stands for no selection, which keeps it apart from the 0 that NodeNumber gives for a null
  // node; RebuildAccountTree relies on a negative value here.
  return Account != nullptr ? NodeNumber(Account) : -1;
}

int TEmailPanel::GetNodeFolderID(const TTreeNode* aNode) const {
  if (IsFolderNode(aNode)) return NodeNumber(aNode);
  // An account node stands for its hidden root folder, so a folder dropped on the account moves to
  // the top level.
  if (IsAccountNode(aNode)) return FState.GetRootFolderID(NodeNumber(aNode));
  return 0;
}

TTreeNode* TEmailPanel::FindAccountOrFolderNode(int aFolderID, int aAccountID) const {
  if (FAccountsTV == nullptr) return nullptr;
  for (int R = 0; R < FAccountsTV->Items().RootCount(); ++R) {
    TTreeNode* Account = FAccountsTV->Items().Root(R);
    // INT_MIN as the folder id asks for the account's own node. Other values search the folder
    // nodes below the given account.
    if (aFolderID == INT_MIN) {
      if (IsAccountNode(Account) && NodeNumber(Account) == aAccountID) return Account;
      continue;
    }
    if (NodeNumber(Account) != aAccountID) continue;
    if (TTreeNode* Found = FindDepthFirst(
            Account, [aFolderID](const TTreeNode* aNode) { return IsFolderNode(aNode) && NodeNumber(aNode) == aFolderID; }))
      return Found;
  }
  return nullptr;
}

// Searches across the accounts for callers that know just the folder id. Folders with a special
// picture, such as Sent or Trash, are passed over.
TTreeNode* TEmailPanel::FindPlainFolderNode(int aFolderID) const {
  if (FAccountsTV == nullptr) return nullptr;
  for (int R = 0; R < FAccountsTV->Items().RootCount(); ++R)
    if (TTreeNode* Found = FindDepthFirst(FAccountsTV->Items().Root(R), [aFolderID](const TTreeNode* aNode) {
          return IsPlainFolder(aNode) && NodeNumber(aNode) == aFolderID;
        }))
      return Found;
  return nullptr;
}

bool TEmailPanel::CanAddSubfolder(const TTreeNode* aNode) const {
  return aNode != nullptr && FState.GetFolderAttributes(NodeNumber(aNode)) != 1;
}

// --- Building the tree

bool TEmailPanel::RebuildAccountTree() {
  if (FAccountsTV == nullptr) return false;
  TEmailFolderArray Folders;
  // Both early returns come before the tree is touched, so a failed copy leaves the old nodes in
  // place and the control visible.
  if (!FState.CopyEmailFolderArray(Folders)) return false;
  // The tree is built from copies, so no state lock is held while the control is filled.
  const std::vector<TEmailAccountNode> Accounts = FState.AccountNodes();
  // Read before Clear, which removes the nodes the selection is found through. The id survives the
  // rebuild, a node pointer would not.
  const int Remembered = SelectedAccountID();
  TTreeViewEx& Tree = *FAccountsTV;
  Tree.SetVisible(false);
  Tree.Items().Clear();
  bool Result = false;
  // Without folders the tree stays empty and the result is false, even if accounts exist.
  if (!Folders.isEmpty()) {
    for (const TEmailAccountNode& Account : Accounts) {
      if (!Account.Used) continue;
      TTreeNode* Node = Tree.Items().AddChild(nullptr, Account.Caption);
      Node->SetData(Account.ID);
      Node->SetImageIndex(EMAIL_IMAGE_ACCOUNT);
      // The account's root entry has no node: its children hang from the account.
      for (auto I = Folders.size() - 1; I >= 0; --I)
        if (Folders[I].accountid == Account.ID && Folders[I].FldrType == EMAIL_FOLDER_ROOT) {
          // The folder count serves as the depth limit, because a chain of distinct folders cannot
          // be longer than the array.
          AddFolderNodes(Node, Folders[I].id, Account.IMAP, Folders, static_cast<int>(Folders.size()));
          break;
        }
    }
    Result = !Accounts.empty();
  }
  for (int R = 0; R < Tree.Items().RootCount(); ++R) ExpandAll(Tree.Items().Root(R));
  // The selection returns to the account, not to the folder that was open. If the account has gone
  // or nothing was selected, the first root is taken.
  TTreeNode* Select = Remembered >= 0 ? FindAccountOrFolderNode(INT_MIN, Remembered) : nullptr;
  if (Select == nullptr && Tree.Items().RootCount() > 0) Select = Tree.Items().Root(0);
  Tree.SetSelected(Select);
  Tree.SetVisible(true);
  Tree.Invalidate();
  return Result;
}

// Adds the children of one folder in array order, then calls itself for each node added. With root
// 10, folder 11 under 10 and folder 12 under 11, the call for 10 adds 11, and the nested call for
// 11 adds 12.
void TEmailPanel::AddFolderNodes(TTreeNode* aParentNode, int aParentFolderID, bool aIMAP,
                                 const TEmailFolderArray& aFolders, int aDepthLeft) {
  // A parent loop in a damaged folder table ends here instead of recursing for ever.
  if (aDepthLeft <= 0) return;
  for (const TEmailFolder& Folder : aFolders) {
    // The second test skips an entry that names itself as its parent, which would otherwise appear
    // inside itself at each level.
    if (Folder.parentid != aParentFolderID || Folder.id == aParentFolderID) continue;
    QString Caption;
    int Image = 0;
    // A folder without a look is skipped together with whatever lies beneath it, since the
    // recursion is not reached.
    if (!FolderNodeLook(Folder, aIMAP, Caption, Image)) continue;
    TTreeNode* Node = FAccountsTV->Items().AddChild(aParentNode, Caption);
    Node->SetData(Folder.id);
    Node->SetImageIndex(Image);
    AddFolderNodes(Node, Folder.id, aIMAP, aFolders, aDepthLeft - 1);
  }
}

void TEmailPanel::RestoreFolderName(int aFolderID) {
  QString OldName, NewName;
  // The old name is the one AccountsTVEdited stored before posting the rename. With no pending
  // rename for this folder the node keeps its text.
  if (!FState.GetRenameFolderInfo(aFolderID, OldName, NewName)) return;
  if (TTreeNode* Node = FindPlainFolderNode(aFolderID)) {
    Node->SetText(OldName);
    if (FAccountsTV != nullptr) FAccountsTV->Invalidate();
  }
}

// --- Clicks and keys

void TEmailPanel::AccountsTVMouseDown(TTreeNode* aNode, bool aConnectButton) {
  // The press is only noted here; HandleTreeClick acts on it later. Clearing the folder press
  // first keeps an earlier one from being taken for this one.
  FClickedFolderID = 0;
  FClickingFolders = false;
  if (aConnectButton) {
    FAccConnectBtnClick = true;
    return;
  }
  if (!FDraggingFolders && IsFolderNode(aNode)) {
    FClickedFolderID = NodeNumber(aNode);
    FClickingFolders = true;
  }
}

void TEmailPanel::HandleTreeClick(TTreeNode* aNode, bool aConnectButton) {
  HideFilterPanel(false);
  // A press that began on the button ends here either way. Released elsewhere it does nothing, so
  // it does not open the folder under the pointer.
  if (FAccConnectBtnClick) {
    FAccConnectBtnClick = false;
    if (aConnectButton && aNode != nullptr) ToggleConnection(NodeNumber(GetAccountNode(aNode)));
    return;
  }
  if (FClickingFolders) {
    FClickingFolders = false;
    TTreeNode* Account = GetAccountNode(aNode);
    // The folder opens only if the click ends on the node where it began. Otherwise the code below
    // drops the press and may still handle an account node.
    if (IsFolderNode(aNode) && NodeNumber(aNode) == FClickedFolderID && Account != nullptr) {
      const int Folder = NodeNumber(aNode);
      const int AccountID = NodeNumber(Account);
      const bool Remote = aNode->ImageIndex() == EMAIL_IMAGE_REMOTE || IsInside(aNode, EMAIL_IMAGE_REMOTE);
      // Headers load at once unless the account is connected, has a sync period of 0, the folder
      // is remote and the download was not yet offered. A POP3 account counts as not connected and
      // so takes this branch.
      if (!FState.GetAccountConnected(AccountID) || FState.GetAccountSyncPeriod(AccountID) != 0 || !Remote ||
          (FState.GetFolderExtraFlags(Folder) & kFolderDownloadOffered) != 0) {
        ChooseListColumn(aNode);
        static_cast<void>(LoadHeaders(Folder, false));
      } else {
        // The first opening of a remote folder without a sync period offers
        // the custom download once.
        if (CustomMsgDownload()) static_cast<void>(IncludeFolderExtraFlags(Folder, kFolderDownloadOffered));
      }
      return;
    }
    if (FMessageEnumerator != nullptr) FMessageEnumerator->SetShowFrom(true);
    FClickedFolderID = 0;
  }
  if (IsAccountNode(aNode)) {
    // An account shows no messages of its own, so the folder, the current message and the rows are
    // cleared in the state before the list and the viewer are emptied to match.
    FState.SetSelectedFolderID(0);
    FState.SetMessageID(0);
    FState.ClearHeaderArray();
    if (FMessageEnumerator != nullptr) {
      // The empty list of an account names senders again, not Sent's recipients.
      FMessageEnumerator->SetShowFrom(true);
      FMessageEnumerator->InitializeItemListIndexes();
      FMessageEnumerator->SetListCount(0);
    }
    if (FMessageViewer != nullptr) FMessageViewer->ClearMessage();
    Refresh();
  }
}

// Opens a node without the press-and-release check and without the custom download offer: a
// folder's headers are loaded straight away.
void TEmailPanel::SelectTreeNode(TTreeNode* aNode) {
  if (IsFolderNode(aNode)) {
    ChooseListColumn(aNode);
    static_cast<void>(LoadHeaders(NodeNumber(aNode), false));
    return;
  }
  if (FMessageEnumerator != nullptr) FMessageEnumerator->SetShowFrom(true);
  if (!IsAccountNode(aNode)) return;
  FState.SetSelectedFolderID(0);
  FState.SetMessageID(0);
  FState.ClearHeaderArray();
  if (FMessageEnumerator != nullptr) FMessageEnumerator->SetListCount(0);
  if (FMessageViewer != nullptr) FMessageViewer->ClearMessage();
  Refresh();
}

void TEmailPanel::ToggleConnection(int aAccountID) {
  static_cast<void>(PostAccountCommand(aAccountID, EMAIL_IMAP_TOGGLE_CONNECTION_TASK, EMAIL_IMAP_TOGGLE_MSG,
                                       static_cast<win::WPARAM>(aAccountID), 0));
}

void TEmailPanel::AccountsTVCustomDrawItem(TTreeView& aTree, const TTreeNode* aNode) const {
  TDownloadManager* Manager = TTabContentsPanel::DownloadManager();
  if (!UseThemes() || Manager == nullptr || ManagerSettings(Manager)->DefaultStyle() || !AreStylesEnabled()) return;
  // Both cases set the style, because the tree's one font serves successive items and bold would
  // otherwise carry over from the selected row.
  aTree.Font().SetStyle(aNode == aTree.Selected() ? TFontStyles(fsBold) : TFontStyles(0));
}

// --- Rename

bool TEmailPanel::CanRenameFolder(TTreeNode* aNode) const {
  // Only plain folders take a name; a remote one only while its account is connected.
  const TTreeNode* Account = GetAccountNode(aNode);
  return IsPlainFolder(aNode) && Account != nullptr &&
         (!IsInside(aNode, EMAIL_IMAGE_REMOTE) || FState.GetAccountConnected(NodeNumber(Account)));
}

void TEmailPanel::AccountsTVEditing(TTreeNode* aNode, bool& aAllowEdit) const {
  // The selected node must be a plain folder as well as the one being edited, so an edit cannot
  // start while a special folder or an account is selected.
  aAllowEdit = IsPlainFolder(SelectedNode()) && CanRenameFolder(aNode);
}

void TEmailPanel::AccountsTVEdited(TTreeNode* aNode, QString& aText) {
  // Asked again: the account may have disconnected while the user typed.
  if (!CanRenameFolder(aNode) || aText.isEmpty() || aText == aNode->Text()) {
    // Writing the old name back into the reference parameter is how a refused edit is undone.
    aText = aNode != nullptr ? aNode->Text() : aText;
    return;
  }
  const int Folder = NodeNumber(aNode);
  const int AccountID = NodeNumber(GetAccountNode(aNode));
  // Every kind of account renames: the coordinator renames a POP3 or a
  // disconnected IMAP folder in the store itself.
  if (!FState.SetRenameFolderInfo(Folder, aNode->Text(), aText)) {
    aText = aNode->Text();
    return;
  }
  // The command carries the folder and account ids but not the names, so those have to be stored
  // in the state before it is posted. If posting fails, the node goes back to its old text.
  if (!PostAccountCommand(AccountID, EMAIL_RENAME_FOLDER_TASK, EMAIL_RENAME_FOLDER_MSG,
                          static_cast<win::WPARAM>(Folder), static_cast<win::LPARAM>(AccountID)))
    aText = aNode->Text();
}

// --- Drag and drop

bool TEmailPanel::CanDropOn(bool aFromList, const TTreeNode* aNode) const {
  TTreeNode* Selected = SelectedNode();
  if (aNode == nullptr || Selected == nullptr) return false;
  const TTreeNode* TargetAccount = GetAccountNode(const_cast<TTreeNode*>(aNode));
  // Moves stay within one account: source and target must have the same account node.
  if (TargetAccount == nullptr || TargetAccount != GetAccountNode(Selected)) return false;
  // The dragged message is the current one of the selected folder. It needs another folder node as
  // its target; an account node is refused.
  if (aFromList)
    return IsFolderNode(Selected) && FState.MessageID() > 0 && IsFolderNode(aNode) &&
           NodeNumber(aNode) != NodeNumber(Selected);
  if (!IsPlainFolder(Selected) || aNode == Selected || NodeNumber(aNode) == NodeNumber(Selected)) return false;
  // A folder cannot go into its own subtree, which would cut that branch off from the root and
  // close a parent loop.
  for (const TTreeNode* Parent = aNode->Parent(); Parent != nullptr && !IsAccountNode(Parent); Parent = Parent->Parent())
    if (NodeNumber(Parent) == NodeNumber(Selected)) return false;
  // The trash is accepted before the name check, so deleting two folders of the same name one
  // after the other is possible.
  if (aNode->ImageIndex() == EMAIL_IMAGE_TRASH) return true;
  // A child of the same name refuses the drop: "Bills" cannot join another "Bills". The folder's
  // current parent is refused by the same test, as the folder itself is among its children.
  for (int I = 0; I < aNode->Count(); ++I)
    if (aNode->Item(I)->Text() == Selected->Text()) return false;
  return true;
}

void TEmailPanel::AccountsTVDragDrop(bool aFromList, TTreeNode* aNode) {
  const TTreeNode* Account = GetAccountNode(aNode);
  // The rule is checked again at the drop itself, because the selection, the message or the tree
  // may have changed since the drag began.
  if (CanDropOn(aFromList, aNode) && Account != nullptr) {
    // For an account node this is the root folder's id, or no positive number if there is none, in
    // which case nothing is posted.
    const int Target = GetNodeFolderID(aNode);
    const int AccountID = NodeNumber(Account);
    const int MessageID = FState.MessageID();
    if (Target > 0 && AccountID > 0) {
      if (aFromList && MessageID > 0)
        static_cast<void>(PostAccountCommand(AccountID, EMAIL_MOVE_TASK, EMAIL_MOVE_MESSAGE_MSG,
                                             static_cast<win::WPARAM>(MessageID), static_cast<win::LPARAM>(Target)));
      else if (!aFromList)
        static_cast<void>(PostAccountCommand(AccountID, EMAIL_MOVE_FOLDER_TASK, EMAIL_MOVE_FOLDER_MSG,
                                             static_cast<win::WPARAM>(NodeNumber(SelectedNode())),
                                             static_cast<win::LPARAM>(Target)));
    }
  }
  // The press and drag marks are reset whether or not anything was moved, so that a later click is
  // not judged by the press that started this drag.
  FClickedFolderID = 0;
  FClickingFolders = false;
  FDraggingFolders = false;
  FAccConnectBtnClick = false;
  Refresh();
}
