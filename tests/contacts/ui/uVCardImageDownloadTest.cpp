// The picture row's Download against nginx on loopback, through the service
// object's own fetch: a small picture comes in as an inline address, one past
// 2 KiB is refused with its transfer cut short, a missing one is reported, and
// two rows asking for one picture at once both hear of it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "FetchManagerHarness.h"
#include "VCardEditorHarness.h"
#include "contacts/ui/uVCardEditorServiceLink.h"
#include "contacts/ui/uVCardURIRows.h"
#include "foundation/TestDialogService.h"
#include "foundation/uDataURI.h"
#include "html/document/uImageResourceElement.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourceOwners.h"
#include "support/NginxServer.h"
#include "service/manager/uContactsDatabaseCalls.h"

namespace {

constexpr int kPatience = 20000;
// Far past the row's bound: received whole, it would take minutes at the slow rate.
constexpr qint64 kLargeBody = 50LL * 1024 * 1024;

QByteArray Png(int aWidth, int aHeight) {
  QImage Image(aWidth, aHeight, QImage::Format_RGB32);
  Image.fill(Qt::blue);
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, "PNG");
  return Bytes;
}

// A picture row seen only as the service object's owner: it hears through its window.
class TVCardRowDouble final : public IResourceVCardRow {
 public:
  explicit TVCardRowDouble(qint32 aRowID) : FRowID(aRowID) {
    FHandle = win::CreateMessageWindow([this](win::UINT aMsg, win::WPARAM, win::LPARAM) {
      if (aMsg == RESOURCE_COMPLETED_PANEL_MSG) ++Completed;
      return win::LRESULT(0);
    });
  }
  ~TVCardRowDouble() override { win::DestroyWindow(FHandle); }
  win::HWND Handle() override { return FHandle; }
  qint32 RowID() const override { return FRowID; }

  int Completed = 0;

 private:
  qint32 FRowID;
  win::HWND FHandle = 0;
};

class ImageDownload : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    sServer->EnableAccessLog();
    const auto Write = [](const char* aName, const QByteArray& aBytes) {
      QFile File(sServer->DocumentRoot() + u'/' + QLatin1StringView(aName));
      ASSERT_TRUE(File.open(QIODevice::WriteOnly));
      File.write(aBytes);
    };
    Write("small.png", Png(12, 8));
    // Half a second at the slow rate: still on its way when a second row asks.
    Write("medium.png", Png(12, 8) + QByteArray(128 * 1024, '\x55'));
    // A picture's start, then 50 MB.
    Write("large.png", Png(12, 8) + QByteArray(kLargeBody, '\x55'));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    delete sServer;
    delete sFolder;
  }

  void SetUp() override {
    TDownloadManager& Manager = Fetch.Start(false, false, true, [](TManagerFixture& aManager) {
      aManager.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
        return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
      });
    });
    Link = std::make_unique<TVCardEditorServiceLink>(Manager);
    Editor = std::make_unique<TVCardEditorHarness>(Link.get());
    Dialogs = std::make_unique<TInstalledDialogService>();
  }
  void TearDown() override {
    Dialogs.reset();
    Editor.reset();
    Fetch.Stop();
  }

  // The row of a card whose photo is at aPath, after Download ended.
  TVCardChildPanel_PHOTO* Download(const QString& aPath) {
    const QByteArray Line = "PHOTO:" + sServer->Url(aPath).toLatin1();
    EXPECT_TRUE(Editor->Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", Line.constData(), "END:VCARD"})));
    auto* Row = Editor->Row<TVCardChildPanel_PHOTO>(VCARD_PROP_PHOTO);
    EXPECT_TRUE(Row->DownloadButton() != nullptr);
    Row->DownloadBtnClick();
    EXPECT_EQ(Row->Status(), 2);
    EXPECT_TRUE(RunQtUntil([&] { return Row->Status() == 0; }, kPatience));
    return Row;
  }

  // Download of the large picture at aPath: the row refuses it as too large, and
  // nginx, which logs the answer once the client has gone, sent a small part of it.
  void ExpectRefusedAndCut(const QString& aPath) {
    TVCardChildPanel_PHOTO* Row = Download(aPath);
    ASSERT_EQ((*Dialogs)->Boxes.size(), 1u);
    EXPECT_EQ((*Dialogs)->Boxes[0].Text, QStringLiteral("The image file cannot be larger than 2KiB."));
    EXPECT_FALSE(Row->HasImageContents());
    EXPECT_TRUE(Row->Text().startsWith(QStringLiteral("http://")));
    ASSERT_TRUE(RunQtUntil([&] { return !sServer->BodyBytesSent(aPath).isEmpty(); }, kPatience));
    const qint64 Sent = sServer->BodyBytesSent(aPath).constLast();
    EXPECT_GT(Sent, 0);
    EXPECT_LT(Sent, kLargeBody / 4);
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TFetchManagerHarness Fetch;
  std::unique_ptr<TVCardEditorServiceLink> Link;
  std::unique_ptr<TVCardEditorHarness> Editor;
  std::unique_ptr<TInstalledDialogService> Dialogs;
};

QTemporaryDir* ImageDownload::sFolder = nullptr;
TNginxServer* ImageDownload::sServer = nullptr;

TEST_F(ImageDownload, ASmallPictureComesInAsAnInlineAddress) {
  TVCardChildPanel_PHOTO* Row = Download(QStringLiteral("/small.png"));
  EXPECT_TRUE((*Dialogs)->Boxes.empty());
  EXPECT_TRUE(Row->HasImageContents());
  EXPECT_EQ(Row->GetImageFileType(), IMAGE_FILE_PNG);
  // The served bytes, inline.
  QFile Served(sServer->DocumentRoot() + QStringLiteral("/small.png"));
  ASSERT_TRUE(Served.open(QIODevice::ReadOnly));
  TDataURI Inline;
  Inline.SetURI(Row->Text());
  EXPECT_EQ(Inline.MediaType(), QStringLiteral("image/png"));
  EXPECT_EQ(Inline.Data().toLatin1(), Served.readAll());
  EXPECT_EQ(Row->Encoding(), 1);
  EXPECT_TRUE(Row->Modified());
}

TEST_F(ImageDownload, APicturePastTwoKiBIsRefusedAndItsTransferCut) {
  ExpectRefusedAndCut(QStringLiteral("/large.png"));
}

TEST_F(ImageDownload, APictureServedSlowlyIsCutSoonAfterTwoKiB) {
  // Whole, the body would outlast the wait many times over.
  ExpectRefusedAndCut(QStringLiteral("/slow/large.png"));
}

TEST_F(ImageDownload, AMissingPictureIsReportedAndLeavesNone) {
  TVCardChildPanel_PHOTO* Row = Download(QStringLiteral("/missing.png"));
  ASSERT_EQ((*Dialogs)->Boxes.size(), 1u);
  EXPECT_EQ((*Dialogs)->Boxes[0].Title, QStringLiteral("Image error"));
  EXPECT_FALSE(Row->HasImageContents());
}

TEST_F(ImageDownload, TwoRowsAskingForOnePictureAtOnceBothHearOfIt) {
  TVCardRowDouble First(1);
  TVCardRowDouble Second(2);
  const QString Address = sServer->Url(QStringLiteral("/slow/medium.png"));
  ASSERT_TRUE(ContactsDatabaseCalls(&Fetch.Manager())->Contacts_LoadImage(Address, &First, 0));
  ASSERT_TRUE(ContactsDatabaseCalls(&Fetch.Manager())->Contacts_LoadImage(Address, &Second, 0));
  EXPECT_TRUE(RunQtUntil([&] { return First.Completed == 1 && Second.Completed == 1; }, kPatience))
      << First.Completed << " " << Second.Completed;
}

}  // namespace
