// Background images: where a tiled image paints, and saving one where the user keeps
// downloads (through a double of the service's requests and of the dialog service).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ImageTestSupport.h"
#include "RenderedPage.h"
#include "foundation/TestDialogService.h"
#include "html/document/uImageResourceElement.h"
#include "resources/elements/uDocumentResourceRequests.h"

namespace {
class TDownloadsDouble : public IDocumentResourceRequests {
 public:
  bool LoadStyle(const TURI*, const TURI*, IResourceDocument*, quint8, TResourceElement*& aStyleElement) override {
    aStyleElement = nullptr;
    return false;
  }
  QString SaveFolder() const override { return Folder; }
  bool AskForSaveFolder() const override { return Ask; }
  QString Folder;
  bool Ask = false;
};

// A 20 x 10 box at (10, 10) showing the grey test picture.
struct TImageBox {
  explicit TImageBox(const char* aRepeat)
      : Page(QStringLiteral("<div id=box style='position:absolute; left:10px; top:10px; width:20px; height:10px; "
                            "background-repeat:%1'></div>")
                 .arg(QLatin1String(aRepeat))),
        Image(ImageElementOfFile(QStringLiteral("grey.png"), true)) {
    Box = Page.ById(QStringLiteral("box"));
    Box->BG_ImageElement = Image.get();
    Image->HasContents = true;
  }
  ~TImageBox() { Box->BG_ImageElement = nullptr; }
  TRenderedPage Page;
  std::shared_ptr<TImageResourceElement> Image;
  TElement* Box = nullptr;
};
}  // namespace

// A repeat-x band placed below the box paints nothing; placed inside it, it paints.
TEST(BackgroundImage, RepeatXBelowTheBoxPaintsNothing) {
  TImageBox below("repeat-x");
  ASSERT_NE(below.Image, nullptr);
  below.Box->Style->Actual.background_position_v = 100;
  EXPECT_EQ(below.Page.Image(true).copy(0, 0, 60, 60), TRenderedPage(QString()).Image().copy(0, 0, 60, 60));
  below.Box->Style->Actual.background_position_v = 0;
  (void)below.Page.Image(true);
  EXPECT_LT(below.Page.Count(0xFFFFFFu, 10, 10, 29, 19), 200);
}

// The image goes into the downloads folder, or into the folder the user picks when
// the settings ask; a cancelled pick saves nothing.
TEST(BackgroundImage, SaveGoesWhereDownloadsGo) {
  QTemporaryDir downloads;
  QTemporaryDir picked;
  ASSERT_TRUE(downloads.isValid() && picked.isValid());
  auto dialogs = std::make_shared<TTestDialogService>();
  const std::shared_ptr<IDialogService> previous = DialogService();
  SetDialogService(dialogs);
  TDownloadsDouble manager;
  manager.Folder = downloads.path();
  TImageBox box("repeat");
  ASSERT_NE(box.Image, nullptr);
  box.Page.Document().DownloadManager = &manager;
  EXPECT_TRUE(box.Box->SaveBackgroundImage());
  EXPECT_EQ(QDir(downloads.path()).entryList(QDir::Files).size(), 1);
  manager.Ask = true;
  dialogs->FolderAnswers = {picked.path()};
  EXPECT_TRUE(box.Box->SaveBackgroundImage());
  EXPECT_EQ(QDir(picked.path()).entryList(QDir::Files).size(), 1);
  ASSERT_EQ(dialogs->FolderDialogs.size(), 1u);
  EXPECT_EQ(dialogs->FolderDialogs[0].second, downloads.path());
  EXPECT_FALSE(box.Box->SaveBackgroundImage());
  EXPECT_EQ(QDir(picked.path()).entryList(QDir::Files).size() + QDir(downloads.path()).entryList(QDir::Files).size(),
            2);
  box.Page.Document().DownloadManager = nullptr;
  SetDialogService(previous);
}
