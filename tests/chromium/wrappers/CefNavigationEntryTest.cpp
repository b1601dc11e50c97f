// Navigation entries, their SSL status and the visitor the runtime calls once per
// entry: against an entry the test plays in the runtime's place, and over the real
// history of a scripted browser.
#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <vector>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// Tests navigation entries from both sides of the C interface. In the first group, counted objects
// of the test fill the runtime's structures with lambdas and are passed through UnWrap or a
// visitor's visit function; the tests check the values read and that the reference counts fall
// back to 1. The scripted group starts the runtime, loads this scenario, builds a history of two
// pages and lets visitors walk it. There the browser has to be closed and the references to it
// dropped before cef_shutdown is called.
const char* const CNavigation = QUILL_SCENARIO_DIR "/navigation.json";

// A text the runtime allocated, which the receiver frees.
cef_string_userfree_t RuntimeText(const QString& aText) {
  cef_string_userfree_t text = GCefExports.cef_string_userfree_utf16_alloc();
  const cef_string_t view = TextToCefString(aText);
  // The final 1 asks for a copy. The view only describes the characters of aText, while the
  // returned text must own its characters because the receiver frees it later.
  GCefExports.cef_string_utf16_set(view.str, view.length, text, 1);
  return text;
}

// An SSL status in the runtime's place.
class TRuntimeSslStatus : public TCefBaseRefCountedOwn {
 public:
  TRuntimeSslStatus() : TCefBaseRefCountedOwn(sizeof(cef_sslstatus_t)) {
    auto* status = Data<cef_sslstatus_t>();
    status->is_secure_connection = [](cef_sslstatus_t*) { return 1; };
    status->get_cert_status = [](cef_sslstatus_t*) {
      // Two flags are set together so that the test sees the whole mask come through, not a single
      // status picked from it. Joining enumerators gives an integer, hence the cast back.
      return cef_cert_status_t(CERT_STATUS_DATE_INVALID | CERT_STATUS_REV_CHECKING_ENABLED);
    };
    status->get_sslversion = [](cef_sslstatus_t*) { return SSL_CONNECTION_VERSION_TLS1_3; };
    status->get_content_status = [](cef_sslstatus_t*) { return SSL_CONTENT_DISPLAYED_INSECURE_CONTENT; };
  }
};

// An entry in the runtime's place: every member it answers counts as a call.
class TRuntimeEntry : public TCefBaseRefCountedOwn {
 public:
  TRuntimeEntry() : TCefBaseRefCountedOwn(sizeof(cef_navigation_entry_t)) {
    auto* entry = Data<cef_navigation_entry_t>();
    // The comma expression counts the call first and then answers 1, which keeps the lambda to a
    // single return.
    entry->is_valid = [](cef_navigation_entry_t* aSelf) { return ++Self(aSelf)->Calls, 1; };
    entry->get_url = [](cef_navigation_entry_t* aSelf) {
      ++Self(aSelf)->Calls;
      return RuntimeText(QStringLiteral("https://bücher.test/"));
    };
    // The return type is spelled out because a lambda that only returns nullptr would get the type
    // of nullptr and not fit the structure's function pointer.
    entry->get_title = [](cef_navigation_entry_t* aSelf) -> cef_string_userfree_t {
      ++Self(aSelf)->Calls;
      return nullptr;
    };
    entry->get_completion_time = [](cef_navigation_entry_t* aSelf) {
      ++Self(aSelf)->Calls;
      // Month and day are 0 here, so the record names no real date. The test below expects day
      // -693593 for it, which is that many days before 30 December 1899.
      return cef_time_t{};
    };
    entry->get_http_status_code = [](cef_navigation_entry_t* aSelf) { return ++Self(aSelf)->Calls, 404; };
    entry->get_sslstatus = [](cef_navigation_entry_t* aSelf) {
      ++Self(aSelf)->Calls;
      // Wrap hands out a reference that belongs to the receiver, while the entry keeps its own in
      // Status. The test later checks that Status is back at 1.
      return reinterpret_cast<cef_sslstatus_t*>(Self(aSelf)->Status->Wrap());
    };
  }
  // Gives out one more reference along with the structure. Whoever receives it has to release it,
  // which the tests check by expecting a count of 1 at the end.
  [[nodiscard]] cef_navigation_entry_t* Give() { return reinterpret_cast<cef_navigation_entry_t*>(Wrap()); }

  // Lets a test prove that an entry was handed back without a single read.
  int Calls = 0;
  TRefPtr<TRuntimeSslStatus> Status = MakeCounted<TRuntimeSslStatus>();

 private:
  // The lambdas capture nothing, so the structure they are called with is their only way back to
  // the object.
  static TRuntimeEntry* Self(cef_navigation_entry_t* aEntry) { return ObjectAs<TRuntimeEntry>(aEntry); }
};

// Something of ours whose structure is not a visitor's.
class TNotAVisitor : public TCefBaseRefCountedOwn {
 public:
  // The size is that of a visitor's structure, so it cannot give the object away; the difference
  // has to be found in what stands behind the structure.
  TNotAVisitor() : TCefBaseRefCountedOwn(sizeof(cef_navigation_entry_visitor_t)) {}
};

class CefNavigationEntry : public TCefBindingFixture {
 protected:
  // This is the one lasting reference, so a count of 1 is the resting state the tests compare
  // with.
  TRefPtr<TRuntimeEntry> FEntry = MakeCounted<TRuntimeEntry>();
};

TEST_F(CefNavigationEntry, AnEntryReadsItsFieldsItsZeroTimeClampedAndItsSslStatus) {
  {
    // The block ends the life of the entry and status wrappers before the counts below are read.
    const TRefPtr<ICefNavigationEntry> entry = TCefNavigationEntryRef::UnWrap(FEntry->Give());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsValid());
    EXPECT_EQ(entry->GetUrl(), QStringLiteral("https://bücher.test/"));
    EXPECT_TRUE(entry->GetTitle().isEmpty()) << "no title reads as an empty text";
    EXPECT_EQ(entry->GetHttpStatusCode(), 404);
    // An all-zero record clamps to the first day of year 1, not an error.
    EXPECT_DOUBLE_EQ(entry->GetCompletionTime(), -693593.0) << "1 January of year 1";
    const TRefPtr<ICefSSLStatus> status = entry->GetSSLStatus();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->IsSecureConnection());
    EXPECT_EQ(status->GetCertStatus(), CERT_STATUS_DATE_INVALID | CERT_STATUS_REV_CHECKING_ENABLED);
    EXPECT_EQ(status->GetSSLVersion(), SSL_CONNECTION_VERSION_TLS1_3);
    EXPECT_EQ(status->GetContentStatus(), SSL_CONTENT_DISPLAYED_INSECURE_CONTENT);
  }
  EXPECT_EQ(FEntry->RefCount(), 1);
  EXPECT_EQ(FEntry->Status->RefCount(), 1);
  EXPECT_FALSE(TCefNavigationEntryRef::UnWrap(nullptr));
  EXPECT_FALSE(TCefSSLStatusRef::UnWrap(nullptr));
}

TEST_F(CefNavigationEntry, TheVisitorsAnswerGoesToTheRuntimeAsOneOrZero) {
  for (const bool answer : {false, true}) {
    std::vector<int> seen;
    TRefPtr<ICefNavigationEntryVisitor> visitor = MakeCounted<TCefFastNavigationEntryVisitor>(
        [&](const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int aIndex, int aTotal) {
          seen = {aEntry ? 1 : 0, aCurrent ? 1 : 0, aIndex, aTotal};
          return answer;
        });
    auto* structure = CefGetData<cef_navigation_entry_visitor_t>(visitor);
    // The test acts as the runtime: current is 7, the index 2 and the total 3. The procedure must
    // see true, 2 and 3, and its answer must come back as exactly 1 or 0.
    EXPECT_EQ(structure->visit(structure, FEntry->Give(), 7, 2, 3), answer ? 1 : 0);
    EXPECT_EQ(seen, std::vector<int>({1, 1, 2, 3})) << "any non-zero current flag is true";
    // Returns the reference that came with the structure, as the runtime would when it is done
    // with the visitor.
    structure->base.release(&structure->base);
  }
  auto own = MakeCounted<TCefNavigationEntryVisitorOwn>();
  auto* structure = CefGetData<cef_navigation_entry_visitor_t>(TRefPtr<ICefNavigationEntryVisitor>(own));
  EXPECT_EQ(structure->visit(structure, FEntry->Give(), 1, 0, 1), 0) << "the Own default stops the visit";
  structure->base.release(&structure->base);
  // Three visits handed over a reference each, two in the loop and one to the Own visitor. A count
  // of 1 shows that all of them were released, whatever the answer was.
  EXPECT_EQ(FEntry->RefCount(), 1);
}

TEST_F(CefNavigationEntry, AStructureThatIsNotAVisitorAnswersZeroAndLeavesTheEntryUnread) {
  TRefPtr<ICefNavigationEntryVisitor> visitor =
      MakeCounted<TCefFastNavigationEntryVisitor>([](const TRefPtr<ICefNavigationEntry>&, bool, int, int) {
        ADD_FAILURE() << "no visitor may be reached";
        return true;
      });
  auto* structure = CefGetData<cef_navigation_entry_visitor_t>(visitor);
  // Keeps just the function, so that it can be called below with a structure it was not made for.
  const auto visit = structure->visit;
  structure->base.release(&structure->base);
  auto foreign = MakeCounted<TNotAVisitor>();
  auto* other = reinterpret_cast<cef_navigation_entry_visitor_t*>(foreign->Wrap());
  // The function has to find out that no visitor stands behind the structure before it calls one.
  // It still owns the entry's reference on this path and must release it.
  EXPECT_EQ(visit(other, FEntry->Give(), 1, 0, 1), 0);
  other->base.release(&other->base);
  EXPECT_EQ(FEntry->Calls, 0) << "nothing of the entry was read";
  EXPECT_EQ(FEntry->RefCount(), 1) << "and its reference went back";
}

class CefScriptedNavigation : public TCefScriptedBindingFixture {
 protected:
  // A browser of the scenario with two pages in its history.
  TRefPtr<ICefBrowser> OpenWithHistory(const TCefEventsCellRef& aCell) {
    // The result is null if the browser does not open or a page does not become visible in time,
    // so the caller asserts it.
    TRefPtr<ICefBrowser> browser = OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(aCell, false), true);
    if (!browser) return {};
    const TRefPtr<ICefFrame> frame = browser->GetMainFrame();
    const TRefPtr<ICefBrowserHost> host = browser->GetHost();
    for (const QString& url : {QStringLiteral("https://www.example.test/"),
                              QStringLiteral("https://www.example.test/second.html")}) {
      frame->LoadUrl(url);
      // Loading goes on after LoadUrl returns. Without the wait the second address could replace
      // the first before it entered the history, and the counts of two below would fail.
      if (!WaitUntil([&] {
            const TRefPtr<ICefNavigationEntry> visible = host->GetVisibleNavigationEntry();
            // There may be no visible entry yet, so it is tested before its address is read.
            return visible && visible->GetUrl() == url;
          }))
        return {};
    }
    return browser;
  }
};

TEST_F(CefScriptedNavigation, ACustomVisitorEndsAtTheFirstEntryUnlessTheComponentAsksForMore) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CNavigation));
  TRecordingChromiumEvents component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    // The block makes sure that the browser, host and entry references are gone before the runtime
    // is shut down at the end.
    const TRefPtr<ICefBrowser> browser = OpenWithHistory(cell);
    ASSERT_TRUE(browser);
    const TRefPtr<ICefBrowserHost> host = browser->GetHost();
    const TRefPtr<ICefNavigationEntry> visible = host->GetVisibleNavigationEntry();
    EXPECT_EQ(visible->GetTitle(), QStringLiteral("Second page"));
    EXPECT_EQ(visible->GetHttpStatusCode(), 200);
    EXPECT_FALSE(visible->GetSSLStatus()) << "the scripted pages came over no secure connection";

    // The component's event is not assigned: its answer is false.
    component.ClearCalls();
    // False as the last argument asks for all entries. The visit stops after the first: index 0 of
    // 2, and not current, because the browser stands on the second page. The results are checked
    // with no wait, so the visit must be over when the call returns.
    host->GetNavigationEntries(MakeCounted<TCustomCefNavigationEntryVisitor>(cell), false);
    ASSERT_EQ(component.CountOf(QStringLiteral("DoNavigationVisitorResultAvailable")), 1);
    EXPECT_EQ(component.Calls().front().Arguments, QStringList({"set", "false", "0", "2"}));

    // With true as the answer the visit goes on to index 1, the page being shown, and so the last
    // call carries "true" for current.
    component.Answer(QStringLiteral("DoNavigationVisitorResultAvailable"), true);
    component.ClearCalls();
    host->GetNavigationEntries(MakeCounted<TCustomCefNavigationEntryVisitor>(cell), false);
    ASSERT_EQ(component.CountOf(QStringLiteral("DoNavigationVisitorResultAvailable")), 2);
    EXPECT_EQ(component.Calls().back().Arguments, QStringList({"set", "true", "1", "2"}));

    // The procedure form sees the entries themselves; current only gives one.
    QStringList urls;
    host->GetNavigationEntriesProc(
        [&](const TRefPtr<ICefNavigationEntry>& aEntry, bool, int, int) {
          urls << aEntry->GetUrl();
          return true;
        },
        false);
    // Adds to the same list as the walk above. The prefix tells the two apart: two plain addresses
    // from the first, then one marked as current from this one.
    host->GetNavigationEntriesProc(
        [&](const TRefPtr<ICefNavigationEntry>& aEntry, bool aCurrent, int, int) {
          urls << (aCurrent ? QStringLiteral("current ") : QString()) + aEntry->GetUrl();
          return true;
        },
        true);
    EXPECT_EQ(urls, QStringList({"https://www.example.test/", "https://www.example.test/second.html",
                                 "current https://www.example.test/second.html"}));

    // A component that is gone hears nothing, and the visit ends at once.
    cell->Clear();
    // Clears the record before the last visit, so that anything in it afterwards must have come
    // through the emptied cell.
    component.ClearCalls();
    host->GetNavigationEntries(MakeCounted<TCustomCefNavigationEntryVisitor>(cell), false);
    EXPECT_TRUE(component.Calls().empty());
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  // Comes after the block because the runtime must not be shut down while the test still holds
  // objects of it.
  GCefExports.cef_shutdown();
}

}  // namespace
