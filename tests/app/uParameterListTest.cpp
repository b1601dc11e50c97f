// The kept command-line parameters and the hand-over of a second instance.
#include "AppTestSupport.h"
#include "storage/core/uDatabaseOwner.h"
#include "support/manager/ManagerFixture.h"
#include "ui/pages/uPageTypes.h"
#include "app/uParameterList.h"

namespace {

// Reads through the public index access, so comparing the result checks count, order and text at
// once.
QStringList Lines(const TParameterList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.ParameterCount(); ++I) Result << aList.GetParameters(I);
  return Result;
}

TEST(ParameterList, TextsAreTrimmedAndSplitAtEveryLineBreak) {
  const struct {
    const char* Name;
    QString Text;
    QStringList Expected;
  } Rows[] = {
      {"three lines", QStringLiteral("a\rb\rc"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
      {"mixed breaks", QStringLiteral("a\r\nb\nc"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
      {"spaces only", QStringLiteral("   "), {}},
      {"controls at both ends", QStringLiteral("\x01\t/w \x1F"), {QStringLiteral("/w")}},
      {"inner spaces stay", QStringLiteral(" a b "), {QStringLiteral("a b")}},
      {"a switch and its address on one line", QStringLiteral("/p https://x.example/a b"),
       {QStringLiteral("/p"), QStringLiteral("https://x.example/a b")}},
      {"only the first line splits", QStringLiteral("-w\r-p https://x.example"),
       {QStringLiteral("-w"), QStringLiteral("-p https://x.example")}},
      {"no switch: three characters", QStringLiteral("/px https://x.example"),
       {QStringLiteral("/px https://x.example")}},
      {"no switch: a digit", QStringLiteral("-1 a"), {QStringLiteral("-1 a")}},
  };
  TParameterList List;
  // Mutex and list have to exist before the first copy; without the list a copy leaves the count
  // at 0.
  List.CreateMutex();
  List.CreateList();
  for (const auto& Row : Rows) {
    // Marking the parameters as used empties the list and sets the flag, so no row sees the
    // entries of the one before. The copy then has to clear the flag, even in the row whose text
    // yields no line.
    List.SetUsedParameters(true);
    List.CopyParameters(Row.Text);
    EXPECT_EQ(Lines(List), Row.Expected) << Row.Name;
    EXPECT_FALSE(List.UsedParameters()) << Row.Name;
  }
}

TEST(ParameterList, ReadsOutsideTheListAreEmptyAndUsedEmptiesIt) {
  TParameterList List;
  // Without a list nothing is kept.
  List.CopyParameters(QStringLiteral("a"));
  EXPECT_EQ(List.ParameterCount(), 0);
  List.CreateMutex();
  List.CreateList();
  // Two entries make 0 and 1 the valid indexes; -1 and 2 lie just outside either end and read as
  // an empty string.
  List.CopyParameters(QStringList{QStringLiteral("x"), QStringLiteral("y")});
  EXPECT_EQ(List.GetParameters(-1), QString());
  EXPECT_EQ(List.GetParameters(2), QString());
  EXPECT_EQ(List.GetParameters(1), QStringLiteral("y"));
  // Setting the flag to false leaves the entries alone; only true drops them.
  List.SetUsedParameters(false);
  EXPECT_EQ(List.ParameterCount(), 2);
  List.SetUsedParameters(true);
  EXPECT_TRUE(List.UsedParameters());
  EXPECT_EQ(List.ParameterCount(), 0);
  // The process's own arguments are appended, each trimmed.
  List.AppendProcessParameters({QStringLiteral(" -w "), QString()});
  // An empty argument keeps its place as an entry, whereas blank text given to CopyParameters
  // yields none. Appending also clears the used flag set above.
  EXPECT_EQ(Lines(List), (QStringList{QStringLiteral("-w"), QString()}));
  EXPECT_FALSE(List.UsedParameters());
}

// A record as a second instance fills it.
struct TRecord {
  win::COPYDATASTRUCT Data;
  QString Text;
  // The length is in bytes, two for each UTF-16 code unit: "a\rb\rc" has 5 units and gives 10. The
  // pointer refers to the buffer of Text, so the record must outlive every read of Data. Empty
  // text gives a null pointer with length 0.
  TRecord(std::uintptr_t aMarker, const QString& aText) : Text(aText) {
    Data.dwData = aMarker;
    Data.cbData = static_cast<win::DWORD>(Text.size() * 2);
    Data.lpData = Text.isEmpty() ? nullptr : Text.utf16();
  }
};

TEST(HandOverRecord, TheRecordCarriesTheLinesOrANewWindow) {
  // The temporary record lives to the end of the full expression, so its buffer is still there
  // while HandOverText reads it.
  EXPECT_EQ(HandOverText(TRecord(0xCACACACA, QString()).Data), QStringLiteral("/w"));
  EXPECT_EQ(HandOverText(TRecord(0xCACACACA, QStringLiteral("a\rb\rc")).Data), QStringLiteral("a\rb\rc"));
  // Data without a length is no text.
  TRecord NoLength(0xCACACACA, QStringLiteral("x"));
  NoLength.Data.cbData = 0;
  EXPECT_EQ(HandOverText(NoLength.Data), QStringLiteral("/w"));
  // An odd byte count reads the whole code units only.
  TRecord Odd(0xCACACACA, QStringLiteral("ab"));
  // Three bytes hold one whole unit and half of the next, so only "a" comes back.
  Odd.Data.cbData = 3;
  EXPECT_EQ(HandOverText(Odd.Data), QStringLiteral("a"));
  // The marker counts in its full width: 0x1CACACACA has the same low 32 bits as the right one,
  // and a comparison cut to 32 bits would accept it. No value means a foreign record, unlike "/w",
  // which answers a valid but empty one.
  EXPECT_EQ(HandOverText(TRecord(0x1CACACACAULL, QStringLiteral("a")).Data), std::nullopt);
  EXPECT_EQ(HandOverText(TRecord(0xCACACACB, QStringLiteral("a")).Data), std::nullopt);
}

// The main window's strip, noting the parameters each window is asked to open.
class TReadingStrip final : public TBrowserTabHeader {
 public:
  TReadingStrip(TComponent* AOwner, std::shared_ptr<QStringList> aRead)
      : TBrowserTabHeader(AOwner), FRead(std::move(aRead)) {}
  void AddParametersAndPage() override {
    // Noted before the base call, so the notes hold what the strip received, whatever the base
    // then does with its list.
    for (int I = 0; I < ParameterCount(); ++I) *FRead << Parameters(I);
    TBrowserTabHeader::AddParametersAndPage();
  }

 private:
  std::shared_ptr<QStringList> FRead;
};

class TReadingTabFactory final : public IBrowserTabFactory {
 public:
  TTabHeader* CreateTabHeader(TCustomForm& aOwner) override {
    return TComponent::CreateOwned<TReadingStrip>(aOwner, Read);
  }
  TTabBody* CreateTabBody(TCustomForm& aOwner) override { return TComponent::CreateOwned<TBrowserTabBody>(aOwner); }
  // Shared with every strip this factory creates, so the notes of all windows land in one list and
  // outlive the strips.
  std::shared_ptr<QStringList> Read = std::make_shared<QStringList>();
};

class HandOver : public TAppTest {
 protected:
  // The record sits on this stack frame, so its text can be read only during the call; whatever
  // opens later must work from text taken by then. The message result has to agree with the return
  // value, 1 for handled and 0 for refused.
  bool Send(TMainDataModule& aModule, const QString& aText, std::uintptr_t aMarker = 0xCACACACA) {
    TRecord Record(aMarker, aText);
    TMessage Message{win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&Record.Data), 0};
    const bool Handled = aModule.HandleWMCopyData(Message);
    EXPECT_EQ(Message.Result, Handled ? 1 : 0);
    return Handled;
  }
  // The visible tabs of every window, window by window: "form:page type/task".
  QStringList Tabs(TMainDataModule& aModule) {
    QStringList Result;
    for (TTabbedForm* Form : TabbedForms(aModule)) {
      for (int I = 0; I < Form->TabBody()->PageListCount(); ++I) {
        // Missing and hidden pages are skipped, so the size of the result counts visible tabs
        // only.
        if (TTabPage* Page = Form->TabBody()->Pages(I); Page != nullptr && !Page->Hidden())
          Result << QStringLiteral("%1:%2/%3").arg(Form->FormID()).arg(Page->PageType()).arg(Page->DefaultTask());
      }
    }
    return Result;
  }
};

TEST_F(HandOver, AHandOverOpensItsLinesInTheLastWindow) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_TRUE(Send(Module, QStringLiteral("https://a.example\rhttps://b.example")));
  // One web tab takes the lines; without a panel of its own to read them they
  // count as used.
  ASSERT_TRUE(PumpUntil([&] { return Tabs(Module).size() == 2; }));
  // The first entry is the tab the window had from its start; the two lines of the hand-over share
  // the second.
  EXPECT_EQ(Tabs(Module), (QStringList{QStringLiteral("1:17/0"), QStringLiteral("1:1/2")}));
  EXPECT_TRUE(Module.UsedParameters());
  EXPECT_EQ(Module.ParameterCount(), 0);
}

TEST_F(HandOver, WithoutOpeningInTabsEveryHandOverGetsANewWindow) {
  // With 0 stored before the module is made, the hand-over opens form 2 instead of adding a tab to
  // form 1.
  StoreSetting(QStringLiteral("CEFOpenNewInstanceInTab"), 0);
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_TRUE(Send(Module, QString()));
  ASSERT_TRUE(PumpUntil([&] { return TabbedForms(Module).size() == 2; }));
  // An empty hand-over asks for a web tab.
  EXPECT_EQ(Tabs(Module), (QStringList{QStringLiteral("1:17/0"), QStringLiteral("2:1/0")}));
}

TEST_F(HandOver, AHandOverBeforeTheProgramIsReadyIsKeptAndOpenedOnceItIs) {
  TMainModuleServices Services = TestServices();
  // The cache database thread never reports here, so its ready bit stays unset and holds the start
  // back until the test supplies it.
  Services.PrepareDownloadManager = [this](TDownloadManager& aManager) {
    TTestThreadBehaviour Silent;
    Silent.NeverReport = true;
    UseTestThreads(aManager, ThreadLog, TManagedThread::CacheDB, Silent);
  };
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  Pump(100);
  ASSERT_FALSE(Module.Forms().HasOpenTabbedForms());
  // Accepted although no window exists yet; the text has to be kept until one does.
  EXPECT_TRUE(Send(Module, QStringLiteral("https://first.example")));
  EXPECT_TRUE(Send(Module, QStringLiteral("https://second.example")));
  Pump(100);
  EXPECT_FALSE(Module.Forms().HasOpenTabbedForms());

  // Supplies the missing ready bit by hand, which lets the start finish.
  DatabaseOwner(Module.DownloadManager())->NextStatus(ManagedThreadRow(TManagedThread::CacheDB).ReadyBit, true);
  // Three tabs are the one from the start and one for each hand-over, so the second must not
  // replace the first.
  ASSERT_TRUE(PumpUntil([&] { return Tabs(Module).size() == 3; }));
  EXPECT_EQ(Tabs(Module),
            (QStringList{QStringLiteral("1:17/0"), QStringLiteral("1:1/2"), QStringLiteral("1:1/2")}));
}

TEST_F(HandOver, AHandOverWhileTheHiddenBrowserIsBeingCreatedIsOpenedOnceTheProgramIsReady) {
  auto Engines = std::make_shared<TEnginesDouble>();
  Engines->RaisesEvents = true;
  Engines->BrowsersCreate = false;
  TMainModuleServices Services = TestServices();
  Services.Engines = Engines;
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  auto* Browser = dynamic_cast<TBkgBrowserDouble*>(Module.CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  // The runtime has not made it yet: the module tries again.
  ASSERT_TRUE(PumpUntil([&] { return Browser->CreateAttempts >= 3; }));
  EXPECT_TRUE(Send(Module, QStringLiteral("https://early.example")));
  Pump(100);
  EXPECT_FALSE(Module.Forms().HasOpenTabbedForms());

  // Lets the next attempt succeed; the program becomes ready and opens the kept address.
  Browser->Creates = true;
  ASSERT_TRUE(PumpUntil([&] { return Tabs(Module).size() == 2; }));
  EXPECT_EQ(Tabs(Module), (QStringList{QStringLiteral("1:17/0"), QStringLiteral("1:1/2")}));
  EXPECT_TRUE(Screen->Boxes.empty());
}

TEST_F(HandOver, ForeignRecordsAndHandOversWhileClosingAreRefused) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_FALSE(Send(Module, QStringLiteral("a"), 0x1CACACACAULL));
  for (const TBkgBrowserStatus Closing :
       {TBkgBrowserStatus::bsClosingTabs, TBkgBrowserStatus::bsCEFPostProcessing, TBkgBrowserStatus::bsDestroyed}) {
    // The status is set directly, so the refusal is tested without running a real shutdown.
    Module.SetBrowserStatus(Closing);
    EXPECT_FALSE(Send(Module, QStringLiteral("a"))) << static_cast<int>(Closing);
  }
  // Gives an opening queued by mistake the chance to run before the tabs are counted; the one left
  // is from the start.
  Pump();
  EXPECT_EQ(Tabs(Module).size(), 1);
}

// A new private window keeps "/p " and the address as one line, which its strip
// reads as the private switch and the address.
TEST_F(HandOver, AnAddressForANewPrivateWindowReadsAsTheSwitchAndTheAddress) {
  const auto Factory = std::make_shared<TReadingTabFactory>();
  // Has to be in place before the module opens its windows, since their strips come from this
  // factory.
  SetBrowserTabFactory(Factory);
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  EXPECT_TRUE(Module.RequestNewTabbedForm_URL(QStringLiteral("https://x.example"), true));
  EXPECT_EQ(TabbedForms(Module).size(), 2u);
  EXPECT_EQ(*Factory->Read, (QStringList{QStringLiteral("/p"), QStringLiteral("https://x.example")}));
  // No engine here shows private tabs: the new window says so and opens its selector.
  const QStringList Shown = Tabs(Module);
  ASSERT_FALSE(Shown.isEmpty());
  // Compares page type and task only, leaving the form number open.
  EXPECT_TRUE(Shown.last().endsWith(QStringLiteral(":%1/0").arg(kPageTypeSelector))) << Shown.join(u' ').toStdString();
  ASSERT_FALSE(Screen->Boxes.empty());
  EXPECT_EQ(Screen->Boxes.back().Text, QStringLiteral("Private tabs are not available yet."));
}

}  // namespace
