// The legacy control over the web engine: its navigations raise the control's events
// in the order its host relies on, with the flags the host's rules read.
#include "WebBrowserQtFixture.h"

#include <QDirIterator>
#include <QFile>
#include <algorithm>

namespace webbrowserqt {
namespace {

constexpr std::int32_t kHyperlink = 0x40;
constexpr std::int32_t kPrivate = navNoHistory | navNoReadFromCache | navNoWriteToCache;

// Where each name first stands in aNames (-1: never).
QList<qsizetype> Positions(const QStringList& aNames, const QStringList& aWanted) {
  QList<qsizetype> positions;
  for (const QString& wanted : aWanted) positions.append(aNames.indexOf(wanted));
  return positions;
}

}  // namespace

// A host's navigation: before-navigate with the host's flags, the load, its title, and
// the document complete with its source ready to save at once.
TEST_F(WebBrowserQtTest, ANavigationRaisesTheControlsEventsInOrder) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  QByteArray savedAtComplete;
  QString nameAtComplete;
  made.sink->handler = [&](DISPID aDispId, TVariant* aArgs, std::int32_t) {
    if (aDispId != DISPID_DOCUMENTCOMPLETE || aArgs[0].AsDispatch() != static_cast<IDispatch*>(made.control.Get()))
      return;
    savedAtComplete = SavedSource(*made.control);
    nameAtComplete = made.Property(DISPID_LOCATIONNAME);
  };
  ASSERT_TRUE(Load(made, Url("/one.html")));
  const QStringList names = made.Names();
  const QList<qsizetype> order = Positions(names, {"BeforeNavigate2(top)", "DownloadBegin", "NavigateComplete2(top)",
                                                   "TitleChange", "DownloadComplete", "DocumentComplete(top)"});
  EXPECT_FALSE(order.contains(-1)) << names.join(' ').toStdString();
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << names.join(' ').toStdString();
  const TSeenEvent before = made.Of("BeforeNavigate2").value(0);
  EXPECT_EQ(before.Texts.value(0), Url("/one.html"));
  EXPECT_EQ(before.Numbers.value(0), 0);
  // The host's caption reads the title as the document completes.
  EXPECT_EQ(nameAtComplete, "one");
  EXPECT_EQ(made.Property(DISPID_LOCATIONURL), Url("/one.html"));
  // The engine serialises the document: the served title and text are in it.
  EXPECT_TRUE(savedAtComplete.contains("<title>one</title>")) << savedAtComplete.toStdString();
  EXPECT_TRUE(savedAtComplete.contains("<p>one</p>")) << savedAtComplete.toStdString();
  // A plain page is no secure one.
  EXPECT_EQ(made.Of("SetSecureLockIcon").value(0).Numbers, QList<std::int32_t>{secureLockIconUnsecure});

  // Back returns to the page before.
  ASSERT_TRUE(Load(made, Url("/two.html")));
  const qsizetype completed = made.TopCompleted();
  ASSERT_EQ(made.control->GoBack(), com::S_OK);
  ASSERT_TRUE(Until([&] { return made.TopCompleted() > completed; }));
  EXPECT_EQ(made.Property(DISPID_LOCATIONURL), Url("/one.html"));
}

// The hyperlink flag is a click's, never a script's: a page's timer that sets its
// location arrives as a link the engine followed, but no user input led to it.
TEST_F(WebBrowserQtTest, OnlyAClickedLinkCarriesTheHyperlinkFlag) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/timer.html")));
  ASSERT_TRUE(Until([&] { return made.Property(DISPID_LOCATIONURL) == Url("/two.html") && made.TopCompleted() >= 2; }));
  const TSeenEvent scripted = made.Of("BeforeNavigate2").last();
  EXPECT_EQ(scripted.Texts.value(0), Url("/two.html"));
  EXPECT_EQ(scripted.Numbers.value(0) & kHyperlink, 0);

  ASSERT_TRUE(Load(made, Url("/link.html")));
  ASSERT_TRUE(ClickUntil(100, 100, [&] { return made.Property(DISPID_LOCATIONURL) == Url("/two.html"); }));
  const TSeenEvent clicked = made.Of("BeforeNavigate2").last();
  EXPECT_EQ(clicked.Texts.value(0), Url("/two.html"));
  EXPECT_EQ(clicked.Numbers.value(0) & kHyperlink, kHyperlink);
}

// An address the engine would hand to the desktop is the host's to decide: a click on
// one is asked with the hyperlink flag, and the engine starts nothing itself.
TEST_F(WebBrowserQtTest, AnExternalAddressIsAskedAndNeverLaunchedByTheEngine) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  const auto askedFor = [&](const QString& aUrl) {
    for (const TSeenEvent& before : made.Of("BeforeNavigate2"))
      if (before.Texts.value(0) == aUrl) return before.Numbers.value(0);
    return -1;
  };
  ASSERT_TRUE(Load(made, Url("/external.html")));
  // The timer's address is asked for before the click: a click first would lend the
  // page's later navigation the user's gesture (the engine's rule and the control's).
  ASSERT_NE(View(0), nullptr);
  ASSERT_TRUE(Until(Answers(*View(0), QStringLiteral("window.timerAsked === true"),
                            [](const QVariant& aAsked) { return aAsked.toBool(); })));
  ASSERT_TRUE(ClickUntil(100, 100, [&] { return askedFor("quill-ext:clicked") != -1; }));
  EXPECT_EQ(askedFor("quill-ext:clicked") & kHyperlink, kHyperlink);
  // The engine refused the timer's gesture-less launch without a question, so the host
  // never hears of it.
  EXPECT_EQ(askedFor("quill-ext:timer"), -1) << made.Names().join(' ').toStdString();
  // The page stays: neither address became a load of the control's.
  EXPECT_EQ(made.Property(DISPID_LOCATIONURL), Url("/external.html"));
}

// A clicked address the host lets go that the engine does not load leaves the page loaded:
// the control is not busy and its document stays complete.
TEST_F(WebBrowserQtTest, AnExternalAddressLeavesTheControlIdle) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  const auto number = [&](DISPID aDispId) {
    TVariant value;
    EXPECT_EQ(made.control->Invoke(aDispId, DISPATCH_PROPERTYGET, nullptr, 0, &value), com::S_OK);
    return value.AsInt();
  };
  ASSERT_TRUE(Load(made, Url("/external.html")));
  ASSERT_TRUE(ClickUntil(100, 100, [&] {
    for (const TSeenEvent& before : made.Of("BeforeNavigate2"))
      if (before.Texts.value(0) == "quill-ext:clicked") return true;
    return false;
  })) << made.Names().join(' ').toStdString();
  // The engine's refused load of it ends, and nothing stays loading.
  EXPECT_TRUE(Until([&] { return number(DISPID_BUSY) == 0 && number(DISPID_READYSTATE) == READYSTATE_COMPLETE; }))
      << made.Names().join(' ').toStdString();
}

// A cancelled before-navigate stops the navigation before the server hears of it.
TEST_F(WebBrowserQtTest, ACancelledNavigationNeverReachesTheServer) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  made.sink->handler = [&](DISPID aDispId, TVariant* aArgs, std::int32_t aCount) {
    if (aDispId == DISPID_BEFORENAVIGATE2 && aArgs[1].AsText().contains("?refused"))
      *aArgs[aCount - 1].RefTarget<VARIANT_BOOL>() = kVariantTrue;
  };
  const TVariant none = TVariant::NotGiven();
  ASSERT_EQ(made.control->Navigate(Wide(Url("/one.html?refused")), &none, nullptr, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return !made.Of("BeforeNavigate2").isEmpty(); }));
  ASSERT_TRUE(Load(made, Url("/two.html?after-refused")));
  for (const TSeenEvent& done : made.Of("NavigateComplete2")) EXPECT_FALSE(done.Texts.value(0).contains("?refused"));
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-refused"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("?refused"));
}

// Each frame's document completes with the frame's own dispatch, before the page's.
TEST_F(WebBrowserQtTest, FramesCompleteWithTheirOwnDispatch) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, Url("/frames.html")));
  const QStringList names = made.Names();
  const qsizetype left = names.indexOf("DocumentComplete(frame " + Url("/one.html") + ")");
  const qsizetype right = names.indexOf("DocumentComplete(frame " + Url("/two.html") + ")");
  const qsizetype top = names.lastIndexOf("DocumentComplete(top)");
  EXPECT_NE(left, -1) << names.join(' ').toStdString();
  EXPECT_NE(right, -1) << names.join(' ').toStdString();
  EXPECT_LT(left, top);
  EXPECT_LT(right, top);
  // Each asked before it loaded, as its own frame.
  EXPECT_TRUE(names.contains("BeforeNavigate2(frame " + Url("/one.html") + ")")) << names.join(' ').toStdString();
}

// Only an https page whose certificate verified shows the lock; an expired certificate
// is refused before any request reaches the server, and its page shows none.
TEST_F(WebBrowserQtTest, OnlyAVerifiedPageShowsTheLock) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  ASSERT_TRUE(Load(made, SecureUrl("/one.html?verified")));
  EXPECT_EQ(made.Of("SetSecureLockIcon").last().Numbers, QList<std::int32_t>{secureLockIconSecure128Bit});
  made.sink->seen.clear();
  const TVariant none = TVariant::NotGiven();
  ASSERT_EQ(made.control->Navigate(Wide(ExpiredUrl("/one.html?expired")), &none, nullptr, nullptr, nullptr),
            com::S_OK);
  ASSERT_TRUE(Until([&] { return !made.Of("NavigateError").isEmpty(); }));
  EXPECT_EQ(made.Of("NavigateError").value(0).Numbers.value(0), static_cast<std::int32_t>(0x800C0019u));
  for (const TSeenEvent& lock : made.Of("SetSecureLockIcon"))
    EXPECT_EQ(lock.Numbers, QList<std::int32_t>{secureLockIconUnsecure});
  ASSERT_TRUE(Load(made, Url("/one.html?after-expired")));
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-expired"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("?expired"));
}

// A private navigation moves the control off the record: its cookies never reach the
// legacy profile, nor its folder.
TEST_F(WebBrowserQtTest, APrivateControlsCookiesStayInIt) {
  const TQtControl hidden = Control();
  ASSERT_TRUE(hidden.control);
  ASSERT_TRUE(Load(hidden, Url("/set-cookie?private"), kPrivate));
  ASSERT_TRUE(Load(hidden, Url("/cookie"), kPrivate));
  EXPECT_EQ(SavedSource(*hidden.control).contains("cookie=fetched=1"), true)
      << SavedSource(*hidden.control).toStdString();

  const TQtControl open = Control();
  ASSERT_TRUE(open.control);
  ASSERT_TRUE(Load(open, Url("/cookie")));
  EXPECT_FALSE(SavedSource(*open.control).contains("fetched")) << SavedSource(*open.control).toStdString();
  QDirIterator files(fFolder->filePath("legacy"), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("fetched")) << file.fileName().toStdString();
  }
}

// The host's agent is the legacy engine's, for its pages' script as for their requests;
// with scripts off by the host's flags the page's script does not run.
TEST_F(WebBrowserQtTest, TheHostsAmbientPropertiesDecideThePage) {
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  made.site->userAgent = QStringLiteral("Quillmere-Legacy-Test/2.0");
  ASSERT_TRUE(Load(made, Url("/agent.html")));
  ASSERT_TRUE(Until([&] { return made.Property(DISPID_LOCATIONNAME) == "Quillmere-Legacy-Test/2.0"; }))
      << made.Property(DISPID_LOCATIONNAME).toStdString();

  made.site->downloadControl = 0x10 | 0x80;  // images, no scripts
  ASSERT_TRUE(Load(made, Url("/scripted.html")));
  EXPECT_EQ(made.Property(DISPID_LOCATIONNAME), "Before");
  made.site->downloadControl = 0x10;
  ASSERT_TRUE(Load(made, Url("/scripted.html?again")));
  ASSERT_TRUE(Until([&] { return made.Property(DISPID_LOCATIONNAME) == "Ran"; }));
}

}  // namespace webbrowserqt
