/*
 * Gives a web panel its speed dial: the factory registered at the end builds a panel inside the
 * web panel and returns a thin adapter through which the web panel drives it. Calls go down
 * through the adapter, while the user's actions come back through closures that drop the sender
 * and pass on the position, if there is one.
 */
#include "app/uWebSpeedDialPage.h"

#include "app/uSpeedDialPanel.h"
#include "platform/vcl/Component.h"

namespace {

// Destroying the adapter leaves the panel alive, and the adapter must not be used once the web
// panel has freed its components.
class TWebSpeedDialPage final : public IWebSpeedDial {
 public:
  explicit TWebSpeedDialPage(TSpeedDialPanel& aPage) : FPage(aPage) {}
  TWinControl& Control() override { return FPage; }
  void ShowSpeedDial() override { FPage.ShowSpeedDial(); }
  void HideSpeedDial() override { FPage.HideSpeedDial(); }
  void RefreshSpeedDial() override { FPage.RefreshSpeedDial(); }
  void UpdateTranslation() override { FPage.UpdateTranslation(); }
  void ShowAddBookmarkDlg(int aPosition) override { FPage.ShowAddBookmarkDlg(aPosition); }
  void ShowEditBookmarkDlg(int aPosition) override { FPage.ShowEditBookmarkDlg(aPosition); }

 private:
  TSpeedDialPanel& FPage;  // owned as a component by the web panel
};

// An event without a handler stays empty; a closure around an empty std::function would look
// assigned and throw std::bad_function_call when called. The closure keeps its own copy of aEvent.
TOnSpeedDialItemEvent ItemEvent(const std::function<void(int)>& aEvent) {
  if (!aEvent) return {};
  return [aEvent](TObject*, int aPosition) { aEvent(aPosition); };
}

TNotifyEvent NotifyEvent(const std::function<void()>& aEvent) {
  if (!aEvent) return {};
  return [aEvent](TObject*) { aEvent(); };
}

std::unique_ptr<IWebSpeedDial> MakeSpeedDial(TWinControl& aPanel, TDownloadManager* aManager,
                                             const TWebSpeedDialEvents& aEvents) {
  auto* Page = TComponent::CreateOwned<TSpeedDialPanel>(aPanel);
  Page->SetParent(&aPanel);
  Page->SetDownloadManager(aManager);
  Page->SetAlign(alClient);
  Page->SetDoubleBuffered(false);
  Page->SetTabStop(false);
  Page->SetVisible(false);
  Page->OnOpen = ItemEvent(aEvents.OnOpen);
  Page->OnOpenNewTab = ItemEvent(aEvents.OnOpenNewTab);
  Page->OnOpenIncognitoTab = ItemEvent(aEvents.OnOpenIncognitoTab);
  Page->OnEdit = ItemEvent(aEvents.OnEdit);
  Page->OnAdd = ItemEvent(aEvents.OnAdd);
  Page->OnDelete = ItemEvent(aEvents.OnDelete);
  Page->OnUseFavIcon = ItemEvent(aEvents.OnUseFavIcon);
  Page->OnUseCustomImg = ItemEvent(aEvents.OnUseCustomImg);
  Page->OnSelectCustomImg = ItemEvent(aEvents.OnSelectCustomImg);
  Page->OnConfiguration = NotifyEvent(aEvents.OnConfiguration);
  Page->OnBookmarksMgr = NotifyEvent(aEvents.OnBookmarksMgr);
  // Comes last, so that it finds the parent, the manager and the handlers in place.
  Page->AfterCreation();
  return std::make_unique<TWebSpeedDialPage>(*Page);
}

}  // namespace

void RegisterWebSpeedDial() { SetWebSpeedDialFactory(&MakeSpeedDial); }
