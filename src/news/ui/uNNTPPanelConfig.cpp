// The news tab's configuration: the configuration button and its menu, the
// news options dialog, a new spell-checker language, and the label rules and
// signatures the tab keeps for its thread to read and store.
#include <exception>

#include "editors/ui/uAddDictionaryFrm.h"
#include "foundation/uStartUpFlags.h"
#include "news/uNNTPMessages.h"
#include "news/uNewsLog.h"
#include "news/ui/uNNTPConfigDlg.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpellingCalls.h"
#include "storage/messages/uMessageDBMessages.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/dialogs/uMainDataModuleLink.h"

namespace {

// Portable mode on a program folder that takes no files.
bool ReadOnlyPortable() { return PortableMode() && !DataFolderWritable(); }

}  // namespace

void TNNTPPanel::ConfigBtnClick() {
  if (ReadOnlyPortable() || FConfigMenu == nullptr) {
    ShowConfigDialog();
    return;
  }
  if (FConfigBtn == nullptr || FConfigBtn->Parent() == nullptr) return;
  const TPoint At =
      FConfigBtn->Parent()->ClientToScreen(TPoint{FConfigBtn->Left(), FConfigBtn->Top() + FConfigBtn->Height()});
  FConfigMenu->PopupEx(At.X, At.Y);
}

void TNNTPPanel::AddSpellChkLangMIClick() {
  if (ReadOnlyPortable()) return;
  TAddDictionaryFrmViewer Viewer;
  if (Viewer.Execute(GetParentForm(this)) && DownloadManager() != nullptr)
    static_cast<void>(SpellingCalls(DownloadManager())->SpellChecker_FindDictionaries(Handle()));
}

void TNNTPPanel::ShowConfigDialog() {
  TDownloadManager* const Manager = DownloadManager();
  if (Manager == nullptr) return;
  TNNTPConfigDlgViewer Viewer;
  Viewer.SetConfig(ManagerSettings(Manager)->NNTPConfig());
  Viewer.SetPanelArrangement(ManagerSettings(Manager)->NNTPPanelArrangement());
  Viewer.SetReplyOptions(ManagerSettings(Manager)->NNTPReplyOptions());
  Viewer.SetDefaultFont(ManagerSettings(Manager)->DefaultViewerFont());
  Viewer.SetAskOpenLink(ManagerSettings(Manager)->AskOpenLink());
  Viewer.SetLoadExternalLinks(ManagerSettings(Manager)->LoadExternalLinks());
  Viewer.SetHQImageViewer(ManagerSettings(Manager)->HQImageViewer());
  TSignatureInfoArray Signatures;
  if (CopyToSignatureInfoArray(Signatures)) static_cast<void>(Viewer.CopyFromSignatureInfoArray(Signatures));
  TArticlesFlagsCfgArray Rules{};
  if (CopyToArticlesFlagsCfgArray(Rules)) Viewer.CopyFromArticlesFlagsCfgArray(Rules);
  if (!Viewer.Execute(GetParentForm(this))) return;
  ManagerSettings(Manager)->SetNNTPConfig(Viewer.Config());
  // Both sets go to the store even when unchanged: the dialog has no notion
  // of an untouched list, and a store of the same rows is harmless.
  if (CopyFromSignatureInfoArray(Viewer.SignatureInfoArray())) SaveSignatures();
  if (CopyFromArticlesFlagsCfgArray(Viewer.ArtFlags())) SaveArtFlags();
  if (ManagerSettings(Manager)->NNTPPanelArrangement() != PanelArrangement()) SetPanelArrangement(ManagerSettings(Manager)->NNTPPanelArrangement());
  auto* Module = dynamic_cast<IMainDataModuleForm*>(Application() ? Application()->MainForm() : nullptr);
  if (Module != nullptr && Module->MainDataModule() != nullptr)
    Module->MainDataModule()->UpdateAllCfg();
  else
    UpdateCfg();
}

void TNNTPPanel::LoadArtFlags() { PostCommand(NNTP_TASK_LOAD_ARTFLAGS, NNTP_LOAD_ARTFLAGS_MSG); }

void TNNTPPanel::SaveArtFlags() {
  PostCommand(NNTP_TASK_SAVE_ARTFLAGS, NNTP_SAVE_ARTFLAGS_MSG);
  RefreshSequence();
}

void TNNTPPanel::LoadSignatures() { PostCommand(NNTP_TASK_LOAD_SIGNATURES, SIGNATURES_LOAD_MSG); }

void TNNTPPanel::SaveSignatures() {
  PostCommand(NNTP_TASK_SAVE_SIGNATURES, SIGNATURES_SAVE_MSG);
  RefreshSequence();
}

void TNNTPPanel::ClearSignatures() {
  const TCSGuard Guard(SignatureInfoArrayCS.get());
  if (Guard) FSignatureInfoArray.clear();
}
