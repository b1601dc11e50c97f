#pragma once
// The settings dialog's tests: the central object with its real cache, cookie,
// bookmark and phishing-list database threads in a temporary profile, the main
// form whose module it is, a scripted dialog service, and one run of the
// dialog with a script as the user. The tests read and set what the dialog
// shows through the calls the dialog makes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "FetchManagerHarness.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "WebDialogTestSupport.h"
#include "service/manager/uContentTypeActionCalls.h"
#include "service/manager/uHTTPConfigDlgCalls.h"
#include "service/manager/uManagerThreads.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "web/common/uHTTPConfigDlg.h"

class HTTPConfigDlgFixture : public testing::Test {
 protected:
  void SetUp() override {
    Manager = &Harness.Start(true, false, false, [](TManagerFixture& aFixture) {
      aFixture.SetThreadFactory(TManagedThread::CookiesDB, {});
      aFixture.SetThreadFactory(TManagedThread::PhishTankDB, {});
      aFixture.SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
        return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
      });
    });
    ASSERT_EQ(Harness.Fixture().Status(), 0);
    Main.Form->Manager = Manager;
    Calls = CreateHTTPConfigDlgCalls(Manager);
    ContentTypes = ContentTypeActionCalls(Manager);
    Initial = StoredInfo();
  }

  THTTPConfigInfo StoredInfo() const {
    THTTPConfigInfo Info;
    QStringList Names;
    QStringList Actions;
    Calls->HTTP_GetConfigInfo(Info, Names, Actions);
    return Info;
  }

  TDMSettings& Settings() { return Harness.Fixture().Settings(); }

  // The launcher's answer after the script played the user on the dialog.
  bool Open(bool aDefaultPage, int aTabIdx, const std::function<void(THTTPConfigDlg&)>& aScript) {
    return RunDialog<THTTPConfigDlg>([&] { return Launcher.Execute(Main.Form.get(), aDefaultPage, aTabIdx); },
                                     aScript);
  }

  TFetchManagerHarness Harness;
  // The one that shows the dialog in Open.
  THTTPConfigDlgLauncher Launcher;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TDownloadManager* Manager = nullptr;
  std::unique_ptr<IHTTPConfigDlgCalls> Calls;
  IContentTypeActionCalls* ContentTypes = nullptr;
  THTTPConfigInfo Initial;
};
