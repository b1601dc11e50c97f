#pragma once
// A speed dial page without tiles for the web panel's tests: a plain panel that
// records what the web panel asks of it ("ShowSpeedDial", "ShowAddBookmarkDlg 2",
// ...) and keeps the events the panel gave it, so a test raises them itself.
#include <QStringList>

#include "web/common/uWebSpeedDial.h"

class TPanel;

class TRecordingSpeedDial final : public IWebSpeedDial {
 public:
  TRecordingSpeedDial(TPanel& aPage, const TWebSpeedDialEvents& aEvents) : Page(aPage), Events(aEvents) {}
  // Every web panel made while it is installed gets one; Last() is the newest.
  static void Install();
  static void Uninstall();
  static TRecordingSpeedDial* Last();

  TWinControl& Control() override;
  void ShowSpeedDial() override { Calls << QStringLiteral("ShowSpeedDial"); }
  void HideSpeedDial() override { Calls << QStringLiteral("HideSpeedDial"); }
  void RefreshSpeedDial() override { Calls << QStringLiteral("RefreshSpeedDial"); }
  void UpdateTranslation() override { Calls << QStringLiteral("UpdateTranslation"); }
  void ShowAddBookmarkDlg(int aPosition) override { Calls << QStringLiteral("ShowAddBookmarkDlg %1").arg(aPosition); }
  void ShowEditBookmarkDlg(int aPosition) override { Calls << QStringLiteral("ShowEditBookmarkDlg %1").arg(aPosition); }

  TPanel& Page;
  TWebSpeedDialEvents Events;
  QStringList Calls;
};
