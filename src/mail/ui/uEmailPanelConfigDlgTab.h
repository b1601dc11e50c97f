#pragma once
// The e-mail tab as its options dialog reaches it. The dialog's copies return
// whether the tab's lock was taken, where the coordinator's do not, so the two
// views are two objects.
#include "mail/ui/uEmailConfigDlg.h"
#include "mail/ui/uEmailPanel.h"

class TEmailPanelConfigDlgTab final : public IEmailConfigDlgTab {
 public:
  explicit TEmailPanelConfigDlgTab(TEmailPanel& aPanel) : FPanel(aPanel) {}
  ~TEmailPanelConfigDlgTab() = default;

  bool CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aList) override {
    return FPanel.State().CopyToEmailConfigList(aList);
  }
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) override {
    return FPanel.State().CopyToSignatureInfoArray(aSignatures);
  }
  bool CopyFromEmailConfigList(const TFastObjectList<TEmailConfig>& aList) override {
    return FPanel.State().CopyFromEmailConfigList(&aList);
  }
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) override {
    return FPanel.State().CopyFromSignatureInfoArray(aSignatures);
  }
  void SaveSignatures() override { FPanel.SaveSignatures(); }
  void SaveAccounts() override { FPanel.SaveAccounts(); }

 private:
  TEmailPanel& FPanel;
};
