// The owner's commands on a scripted browser: loading text and resources into a
// frame, the editing commands, printing to PDF, downloads and the state properties.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <mutex>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFApplication.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFImage.h"
#include "platform/runtimes/chromium/capi/cef_test.h"

namespace {

class CefComponentCommands : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("page-commands.json"));
  }
};

// The addresses the browser's frames started to load (or failed to), by frame name
// ("" for the main frame).
class TLoadLog {
 public:
  void Watch(TChromiumCore& aCore) {
    aCore.OnAddressChange = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, const QString& aUrl) {
      Add(aFrame, aUrl);
    };
    aCore.OnLoadError = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg aFrame, int, const QString&,
                               const QString& aUrl) { Add(aFrame, aUrl); };
  }
  [[nodiscard]] QStringList Loads() const {
    const std::lock_guard lock(FLock);
    return FLoads;
  }
  void Clear() {
    const std::lock_guard lock(FLock);
    FLoads.clear();
  }

 private:
  void Add(TCefFrameArg aFrame, const QString& aUrl) {
    const QString name = aFrame && !aFrame->IsMain() ? aFrame->GetName() : QString();
    const std::lock_guard lock(FLock);
    FLoads << name + QLatin1Char('=') + aUrl;
  }
  mutable std::mutex FLock;  // guards FLoads
  QStringList FLoads;
};

TEST_F(CefComponentCommands, TextAndBytesLoadAsDataAddressesAndNothingLoadsNothing) {
  TChromiumCore core;
  TLoadLog log;
  log.Watch(core);
  // Not initialised: nothing is asked of any frame.
  core.LoadString(QStringLiteral("<p>early</p>"));
  ASSERT_TRUE(CreateAndWait(core));
  // The first page's load, if any, is over before the commands start.
  ASSERT_TRUE(PumpUntil([&] { return !core.IsLoading(); }));
  ASSERT_TRUE(RunOnCefUi([] {}));
  log.Clear();

  core.LoadString(QString());
  core.LoadResource(QByteArray(), QStringLiteral("image/png"), QString());
  core.LoadURL(QStringLiteral("https://www.example.test/nowhere.html"), QStringLiteral("no such frame"));
  core.LoadURL(QStringLiteral("https://www.example.test/nowhere.html"), std::int64_t{0x7fff0000});
  ASSERT_TRUE(RunOnCefUi([] {}));
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(log.Loads().isEmpty()) << log.Loads().join(QLatin1Char(' ')).toStdString();

  core.LoadString(QStringLiteral("<p>Grüße</p>"));
  // The Base64 text goes escaped as an address needs it.
  const QString html = QStringLiteral("=data:text/html;charset=utf-8;base64,") +
                       QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("<p>Grüße</p>").toUtf8().toBase64()));
  EXPECT_TRUE(html.endsWith(QStringLiteral("PHA%2BR3LDvMOfZTwvcD4%3D")));
  ASSERT_TRUE(PumpUntil([&] { return log.Loads().contains(html); })) << log.Loads().join(' ').toStdString();
  core.LoadResource(QByteArray("\x89PNG", 4), QStringLiteral("image/png"), QString(), QStringLiteral("side"));
  ASSERT_TRUE(PumpUntil([&] { return log.Loads().contains(QStringLiteral("side=data:image/png;base64,iVBORw%3D%3D")); }))
      << log.Loads().join(' ').toStdString();
  core.LoadResource(QByteArray("a,b"), QStringLiteral("text/csv"), QStringLiteral("us-ascii"));
  ASSERT_TRUE(PumpUntil([&] { return log.Loads().contains(QStringLiteral("=data:text/csv;charset=us-ascii;base64,YSxi")); }));
  // A frame given by identifier or as itself.
  const TRefPtr<ICefFrame> side = core.Browser()->GetFrame(QStringLiteral("side"));
  ASSERT_TRUE(side);
  core.LoadURL(QStringLiteral("https://www.example.test/by-id.html"), side->GetIdentifier());
  ASSERT_TRUE(PumpUntil([&] { return log.Loads().contains(QStringLiteral("side=https://www.example.test/by-id.html")); }))
      << log.Loads().join(' ').toStdString();
  core.LoadURL(QStringLiteral("https://www.example.test/by-frame.html"), side);
  ASSERT_TRUE(
      PumpUntil([&] { return log.Loads().contains(QStringLiteral("side=https://www.example.test/by-frame.html")); }))
      << log.Loads().join(' ').toStdString();
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCommands, TheEditingCommandsGoToTheFocusedOrElseTheMainFrame) {
  TChromiumCore core;
  core.ClipboardCopy();  // not initialised: nothing reaches a frame
  ASSERT_TRUE(CreateAndWait(core));
  ForgetScriptedRecordedCalls();
  core.ClipboardCopy();
  core.ClipboardPaste();
  core.ClipboardCut();
  core.ClipboardUndo();
  core.ClipboardRedo();
  core.ClipboardDel();
  core.SelectAll();
  EXPECT_EQ(ScriptedRecordedMembers(QStringLiteral("cef_frame_t")),
            QStringList({"copy", "paste", "cut", "undo", "redo", "del", "select_all"}));
  const QString main = QString::number(core.Browser()->GetMainFrame()->GetIdentifier());
  EXPECT_EQ(ScriptedRecordedCall(QStringLiteral("copy")).value("frame").toString(), main);
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCommands, WithoutAFocusedFrameTheEditingCommandsGoToTheMainFrame) {
  TChromiumCore core;
  ASSERT_TRUE(CreateAndWait(core));
  auto* focus = reinterpret_cast<decltype(&quill_cef_browser_focus_frame)>(
      ScriptedCefExport("quill_cef_browser_focus_frame"));
  ASSERT_NE(focus, nullptr);
  const int browser = core.Browser()->GetIdentifier();
  const TRefPtr<ICefFrame> side = core.Browser()->GetFrame(QStringLiteral("side"));
  ASSERT_TRUE(side);
  const auto copiedIn = [&] {
    ForgetScriptedRecordedCalls();
    core.ClipboardCopy();
    return ScriptedRecordedCall(QStringLiteral("copy")).value("frame").toString();
  };
  ASSERT_EQ(focus(browser, side->GetIdentifier()), 1);
  EXPECT_TRUE(core.FrameIsFocused());
  EXPECT_EQ(copiedIn(), QString::number(side->GetIdentifier())) << "the focused frame";
  ASSERT_EQ(focus(browser, 0), 1);
  EXPECT_FALSE(core.FrameIsFocused());
  EXPECT_EQ(copiedIn(), QString::number(core.Browser()->GetMainFrame()->GetIdentifier())) << "none: the main frame";
  EXPECT_EQ(focus(browser, 987654), 0) << "no such frame";
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCommands, PrintingToPdfWritesTheFileAndReportsTheResult) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TChromiumCore core;
  core.PDFPrintOptions().landscape = true;
  std::atomic<int> finished{0};
  std::atomic<bool> result{false};
  core.OnPdfPrintFinished = [&](TChromiumCore&, bool aResultOK) {
    result.store(aResultOK);
    ++finished;
  };
  const QString path = folder.filePath(QStringLiteral("page.pdf"));
  core.PrintToPDF(path, QStringLiteral("Title"), QStringLiteral("https://www.example.test/"));
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_EQ(finished.load(), 0) << "nothing was printed before the browser existed";
  core.PrintToPDF(path, QStringLiteral("Title"), QStringLiteral("https://www.example.test/"));
  ASSERT_TRUE(PumpUntil([&] { return finished.load() == 1; }));
  EXPECT_TRUE(result.load());
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  const QJsonArray arguments = ScriptedRecordedCall(QStringLiteral("print_to_pdf")).value("arguments").toArray();
  EXPECT_EQ(arguments.at(0).toString(), path);
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCommands, DownloadsReachTheRuntimeAndTheImageComesBack) {
  TChromiumCore core;
  std::mutex lock;  // guards the image's report below
  QString imageUrl;
  int status = 0;
  bool hasImage = false;
  std::atomic<int> images{0};
  core.OnDownloadImageFinished = [&](TChromiumCore&, const QString& aUrl, int aStatus,
                                     const TRefPtr<ICefImage>& aImage) {
    {
      const std::lock_guard guard(lock);
      imageUrl = aUrl;
      status = aStatus;
      hasImage = aImage && !aImage->IsEmpty();
    }
    ++images;
  };
  ASSERT_TRUE(CreateAndWait(core));
  ForgetScriptedRecordedCalls();
  core.StartDownload(QStringLiteral("https://www.example.test/file.zip"));
  core.DownloadImage(QStringLiteral("https://www.example.test/icon.png"), true, 64, false);
  ASSERT_TRUE(PumpUntil([&] { return images.load() == 1; }));
  EXPECT_EQ(ScriptedRecordedCall(QStringLiteral("start_download")).value("arguments").toArray().at(0).toString(),
            QStringLiteral("https://www.example.test/file.zip"));
  {
    const std::lock_guard guard(lock);
    EXPECT_EQ(imageUrl, QStringLiteral("https://www.example.test/icon.png"));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(hasImage);
  }
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentCommands, ThePropertiesDefaultWithoutABrowserAndAskItOnceThereIsOne) {
  GlobalCEFApp()->SetCache(QDir::temp().filePath(QStringLiteral("quill-component-cache")));
  TChromiumCore core;
  EXPECT_EQ(core.RequestContextCache(), GlobalCEFApp()->Cache()) << "before a browser, the runtime object's cache";
  EXPECT_TRUE(TChromiumCore::MultithreadApp());
  EXPECT_FALSE(core.HasValidMainFrame());
  EXPECT_EQ(core.DocumentURL(), QString());
  EXPECT_EQ(core.FrameCount(), 0u);
  EXPECT_EQ(core.WindowlessFrameRate(), 0);
  EXPECT_EQ(core.ZoomLevel(), 0);
  EXPECT_FALSE(core.RequestContext());
  ASSERT_TRUE(CreateAndWait(core));
  EXPECT_TRUE(core.HasValidMainFrame());
  EXPECT_EQ(core.DocumentURL(), QStringLiteral("about:blank"));
  EXPECT_EQ(core.FrameCount(), 2u);
  EXPECT_TRUE(core.FrameIsFocused());
  EXPECT_FALSE(core.IsPopUp());
  EXPECT_FALSE(core.CanGoBack());
  EXPECT_TRUE(core.RequestContext());
  EXPECT_FALSE(core.RequestContextIsGlobal()) << "the component made a context of its own";
  core.SetWindowlessFrameRate(20);
  EXPECT_EQ(core.WindowlessFrameRate(), 20);
  core.SetAudioMuted(true);
  EXPECT_TRUE(core.AudioMuted());
  ForgetScriptedRecordedCalls();
  core.Find(QStringLiteral("Quill"), true, false, false);
  core.StopFinding(true);
  core.SimulateMouseWheel(3, -120);
  EXPECT_EQ(ScriptedRecordedMembers(QStringLiteral("cef_browser_host_t")),
            QStringList({"find", "stop_finding", "send_mouse_wheel_event"}));
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
