// The dialog's texts in the chosen language; refilled lists keep their choice.
#include <initializer_list>

#include "i18n/uTranslations.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/trident/uTridentConfigDlg.h"

namespace {

// One slot shared by the user agent list, the image quality list and the default background
// button, so another number changes all three.
constexpr int kSlotDefault = 873;
// "These tabs go through the proxy of the Chromium tabs: ..."
constexpr int kSlotProxyOfChromiumTabs = 2048;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }
QString Padded(int aSlot) { return QLatin1Char(' ') + T(aSlot) + QLatin1Char(' '); }

// The order of the slots is the order of the items, and the settings store some of these lists as
// a bare item index. Moving, inserting or dropping a slot therefore changes what an already stored
// number means.
void FillSlots(TComboBox& aCombo, std::initializer_list<int> aSlots) {
  // Read before ClearItems, since the selection goes with the items.
  const int Kept = aCombo.ItemIndex();
  aCombo.BeginItemsUpdate();
  aCombo.ClearItems();
  for (int Slot : aSlots) aCombo.AddItem(T(Slot));
  aCombo.EndItemsUpdate();
  // The choice returns by position, not by text: item 2 stays item 2 in the new language. A list
  // without a selection has -1 here and stays so.
  aCombo.SetItemIndex(Kept);
}

}  // namespace

// Has to run before LoadValues, which checks stored indexes against the item counts: with
// PopupBlockerCb still empty, a stored 1 would end up as no selection.
void TTridentConfigDlg::UpdateTranslation() {
  SetCaption(T(1024));
  OKBtn->SetCaption(T(187));
  CancelBtn->SetCaption(T(186));

  GeneralTp->SetTabCaption(T(780));
  HomePageLbl->SetCaption(T(871));
  SearchEngineLbl->SetCaption(T(1343));
  RenderingEngLbl->SetCaption(T(1491));
  PopupBlockerLbl->SetCaption(T(1575));
  FillSlots(*PopupBlockerCb, {1576, 1577, 1578});
  EnableSearchSuggestionServiceChk->SetCaption(T(1587));
  KeepTrayBarIconRunningChk->SetCaption(T(2019));
  DefaultProgramsBtn->SetCaption(T(1255));
  SPADBtn->SetCaption(T(1254));

  NetworkTp->SetTabCaption(T(865));
  HTTPGbx->SetCaption(T(642));
  SendDoNotTrackChk->SetCaption(T(891));
  UseragentGbx->SetCaption(T(892));
  FillSlots(*UserAgentCmb, {kSlotDefault, 1046});
  ProxyGbx->SetCaption(T(855));
  UseProxySettingsChk->SetCaption(T(894));
  ProxyServerLbl->SetCaption(T(90));
  ProxyPortLbl->SetCaption(T(793));
  ProxyUsernameLbl->SetCaption(T(802));
  ProxyPasswordLbl->SetCaption(T(803));
  ProxyEngineLbl->SetCaption(T(kSlotProxyOfChromiumTabs));

  DataBaseTp->SetTabCaption(T(782));
  BookmarksCheckBtn->SetCaption(T(948));
  PhishtankCheckBtn->SetCaption(T(1370));

  SecurityTp->SetTabCaption(T(1346));
  MaxHistoryLongevityLbl->SetCaption(T(897));
  // Twelve items, so a stored longevity from 0 to 11 can be shown.
  FillSlots(*MaxHistoryLongevityCb, {111, 901, 902, 903, 904, 905, 906, 907, 908, 909, 910, 911});
  ClearBrowsingHistoryBtn->SetHint(T(900));
  PhishingGbx->SetCaption(T(1347));
  PhishTankChk->SetCaption(T(1348));

  TabsTp->SetTabCaption(T(1640));
  OnStartupGrp->SetCaption(Padded(1636));
  NewTabRbtn->SetCaption(T(1631));
  LeftOffRbtn->SetCaption(T(1637));
  SetOfPagesRbtn->SetCaption(T(1638));
  AddStartupBtn->SetHint(T(1641));
  RemoveStartupBtn->SetHint(T(1642));
  EditStartupBtn->SetHint(T(1643));
  NewTabGrp->SetCaption(Padded(1631));
  int Item = 0;
  // Button 0 gets slot 871, button 1 slot 1629 and button 2 slot 1630. LoadValues and SaveValues
  // map these positions to setting values, so the order here must match theirs.
  for (int Slot : {871, 1629, 1630}) NewTabItemRbtns[Item++]->SetCaption(T(Slot));
  CloseAppWithoutQuestionsChk->SetCaption(T(1792));

  SpeedDialTp->SetTabCaption(T(1630));
  BackgroundGbx->SetCaption(Padded(1802));
  DefaultBkgRbtn->SetCaption(T(kSlotDefault));
  ColorBkgRbt->SetCaption(T(786));
  ImageBkgRbtn->SetCaption(T(954));
  StretchBkgImgChk->SetCaption(T(1803));
  ProportionalBkgImgChk->SetCaption(T(1804));
  CenterBkgImgChk->SetCaption(T(1805));
  EntryGbx->SetCaption(Padded(1633));
  EntriesColorLbl->SetCaption(T(786));
  EntriesColumnsLbl->SetCaption(T(1800));
  EntriesRowsLbl->SetCaption(T(1801));
  TransparencyLbl->SetCaption(T(1806));
  SizeLbl->SetCaption(T(123));
  FillSlots(*SizeCbx, {1814, 1815, 1816, 1803});
  ImgQualityLbl->SetCaption(T(1810));
  FillSlots(*ImgQualityCbx, {1811, kSlotDefault, 1812, 1813});

  LinksTp->SetTabCaption(T(1981));
  AddProtocolBtn->SetHint(T(1209));
  RemoveProtocolBtn->SetHint(T(1210));
  EditProtocolBtn->SetHint(T(1211));
}
