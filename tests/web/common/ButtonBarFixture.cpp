/*
 * Sets up the surroundings of a navigation bar, takes them down again, and compares what the bar
 * draws with stored pictures. SetUp installs the dialog service and menu tracker, StartManager may
 * start the service object, and MakeBar builds a form with a bar on it. StartManager has to come
 * before MakeBar if the bar is to have a manager, because MakeBar passes on whatever exists at
 * that moment. Settings and AddBookmark need a started manager too.
 */
#include "web/common/ButtonBarFixture.h"

#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "foundation/uGlobalVarInitialization.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/VclTestSupport.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uThreadFactories.h"
#include "support/ImageDifference.h"

namespace {
constexpr win::DWORD kPatience = 30000;
constexpr int kAllowedPixels = 40;
}  // namespace

void ButtonBarFixture::SetUp() {
  EnsureApplication();
  // The lookup lists are global and outlast a single test, so the first test to come here creates
  // them and later ones reuse them.
  if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  SetDialogService(Dialogs);
  // Menus never open in the tests: each test looks at the items or clicks one.
  SetPopupMenuTracker([](TMenu&, win::UINT, int, int) { return true; });
}

void ButtonBarFixture::TearDown() {
  // The form goes first because it owns the bar, which was given plain pointers to Host and the
  // service object. The threads are stopped before their manager goes, and the data folders follow
  // last.
  Form.reset();
  Host.reset();
  if (Service) Service->StopAllThreads();
  Service.reset();
  Folders.reset();
  SetPopupMenuTracker(nullptr);
  SetDialogService(nullptr);
}

void ButtonBarFixture::StartManager(bool aDatabases, bool aPolicyDatabases) {
  Folders = std::make_unique<TPrivateDataFolders>();
  Service = std::make_unique<TManagerFixture>(&Owner);
  // The test threads go in first and the real ones replace some of them below; the choice has to
  // be complete before AfterCreation.
  UseTestThreads(*Service->Get(), Threads);
  if (aDatabases) {
    Service->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aOwner)));
    });
    Service->SetThreadFactory(TManagedThread::CacheDB, {});
  }
  if (aPolicyDatabases)
    for (const TManagedThread Thread : {TManagedThread::SettingsDB, TManagedThread::PhishTankDB})
      Service->SetThreadFactory(Thread, {});
  Service->AfterCreation();
  ReportMainModuleBits(*Service->Get());
  // A failure here returns from StartManager alone; the calling test goes on unless it checks for
  // it.
  ASSERT_TRUE(win::RunUntil([&] { return Service->Status() == 0; }, kPatience));
}

void ButtonBarFixture::AddBookmark(const QString& aName, const QString& aURI) {
  TBookmark Bookmark;
  Bookmark.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
  Bookmark.SetParentID(BookmarkDatabaseCalls(Manager())->Bookmark_RootBookmarkID());
  Bookmark.SetName(aName);
  Bookmark.SetURI(aURI);
  ASSERT_TRUE(BookmarkDatabaseCalls(Manager())->Bookmark_InsertBookmark(Bookmark));
}

TButtonBar& ButtonBarFixture::MakeBar(TButtonBarEngine aEngine, int aPixelsPerInch,
                                      const std::function<void(TButtonBar&)>& aBeforeCreation) {
  // Set before the form is created, so that the form is made at this resolution.
  Dialogs->PixelsPerInch = aPixelsPerInch;
  Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 820, 400);
  Host = std::make_unique<TRecordingButtonBarHost>(*Form, Form.get(), aEngine);
  Bar = TComponent::CreateOwned<TButtonBar>(*Form);
  Bar->SetParent(Form.get());
  // The height follows the resolution and the width does not: 28 pixels at 96 per inch become 42
  // at 144.
  Bar->SetBounds(0, 0, 800, MulDiv(28, aPixelsPerInch, 96));
  Bar->SetBarHost(Host.get());
  if (Service) Bar->SetDownloadManager(Service->Get());
  if (aBeforeCreation) aBeforeCreation(*Bar);
  Bar->AfterCreation();
  Form->Show();
  return *Bar;
}

TDMSettings& ButtonBarFixture::Settings() { return Service->Settings(); }

void CompareWebPicture(const QImage& aImage, const QString& aName) {
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/web/") + aName + QStringLiteral(".png");
  if (qEnvironmentVariableIsSet("QUILL_REWRITE_EXPECTED")) {
    ASSERT_TRUE(aImage.save(Path)) << Path.toStdString();
    return;
  }
  const QImage Expected(Path);
  ASSERT_FALSE(Expected.isNull()) << Path.toStdString();
  // Pixels can be compared one by one only in pictures of equal size, so a difference ends the
  // check here.
  ASSERT_EQ(aImage.size(), Expected.size()) << aName.toStdString();
  EXPECT_LE(DifferingPixels(aImage.convertToFormat(QImage::Format_RGB32),
                            Expected.convertToFormat(QImage::Format_RGB32)),
            kAllowedPixels)
      << aName.toStdString();
}

QString ButtonPlaces(const TButtonBar& aBar) {
  QStringList Places;
  for (int I = 0; I < kBarButtonCount; ++I) {
    const TSpeedButton* B = aBar.Button(static_cast<TBarButton>(I));
    // A hidden button keeps its place in the text, so the position of an entry still tells which
    // button it is.
    Places << (B->Visible() ? QStringLiteral("%1,%2").arg(B->Left()).arg(B->Width()) : QStringLiteral("-"));
  }
  return Places.join(u' ');
}
