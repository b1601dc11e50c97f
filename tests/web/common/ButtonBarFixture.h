#pragma once
// What the navigation bar's tests share: a form of the screen's size at 96 or
// 144 pixels per inch (through the tests' dialog service), a running service
// object with test threads (and, when asked, the real bookmarks and history
// databases on a temporary data folder), and a bar made as the web panel makes
// it, over a recording host of the chosen engine.
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <memory>
#include <ostream>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "platform/vcl/Forms.h"
#include "service/settings/uDMSettings.h"
#include "support/manager/ManagerFixture.h"
#include "support/web/RecordingButtonBarHost.h"
#include "web/common/uButtonBar.h"

class ButtonBarFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The service object through its start-up; aDatabases adds bookmarks.db and
  // cache.db with their real threads, aPolicyDatabases the settings and phishing
  // databases' threads (the protocol rules and the phishing list go through them).
  void StartManager(bool aDatabases = false, bool aPolicyDatabases = false);
  // A bar 800 pixels wide in a shown form; the manager (when started) and the
  // host are set before AfterCreation, as the web panel sets them.
  TButtonBar& MakeBar(TButtonBarEngine aEngine = TButtonBarEngine::Chromium, int aPixelsPerInch = 96,
                      const std::function<void(TButtonBar&)>& aBeforeCreation = {});
  TDMSettings& Settings();
  // A bookmark under the root of the started service object's bookmarks.db.
  void AddBookmark(const QString& aName, const QString& aURI);
  // The service object once started; nullptr before.
  TDownloadManager* Manager() const { return Service ? Service->Get() : nullptr; }

  std::shared_ptr<TTestDialogService> Dialogs = std::make_shared<TTestDialogService>();
  std::unique_ptr<TPrivateDataFolders> Folders;
  TMainModuleDouble Owner;
  std::shared_ptr<TThreadLog> Threads = std::make_shared<TThreadLog>();
  std::unique_ptr<TManagerFixture> Service;
  std::unique_ptr<TCustomForm> Form;
  std::unique_ptr<TRecordingButtonBarHost> Host;
  TButtonBar* Bar = nullptr;
};

// Lists of texts read as texts in the failures.
inline void PrintTo(const QString& aText, std::ostream* aStream) { *aStream << '"' << aText.toStdString() << '"'; }

// The picture against docs/web/<aName>.png (QUILL_REWRITE_EXPECTED=1 writes it anew:
// look at it then); font smoothing may move a few pixels, a changed control many.
void CompareWebPicture(const QImage& aImage, const QString& aName);

// "x,w" of each visible button in bar order, "-" for a hidden one.
QString ButtonPlaces(const TButtonBar& aBar);
