// Extensions and their handler: the manifest's pages and icons, the extension's
// address, and the handler's members as the runtime calls them.
#include <gtest/gtest.h>

#include "chromium/wrappers/CefComponentFixture.h"
#include "chromium/wrappers/CefHandlerStructures.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDictionaryValue.h"
#include "chromium/wrappers/uCEFExtension.h"
#include "chromium/wrappers/uCEFExtensionHandler.h"
#include "chromium/wrappers/uCEFJson.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// A runtime extension of ours: its identifier and manifest are the test's.
class TRuntimeExtension : public TCefBaseRefCountedOwn {
 public:
  // Static because the captureless functions below read it without looking at self. The values are
  // therefore shared by all instances and must be set before the runtime's members are called.
  static inline QString Identifier;
  static inline TRefPtr<ICefDictionaryValue> Manifest;
  TRuntimeExtension() : TCefBaseRefCountedOwn(sizeof(cef_extension_t)) {
    auto* s = Data<cef_extension_t>();
    s->get_identifier = [](cef_extension_t*) {
      // The caller frees this text, so it comes from the runtime's own allocator. The final 1 in
      // the set call asks for a copy, so the text does not point into Identifier.
      cef_string_userfree_t text = GCefExports.cef_string_userfree_utf16_alloc();
      const cef_string_t view = TextToCefString(Identifier);
      (void)GCefExports.cef_string_utf16_set(view.str, view.length, text, 1);
      return text;
    };
    s->get_manifest = [](cef_extension_t*) { return CefGetData<cef_dictionary_value_t>(Manifest); };
  }
};

class CefExtensions : public TCefComponentFixture {
 protected:
  void TearDown() override {
    // The static would otherwise keep the runtime's dictionary beyond the fixture, so it is
    // dropped before the base class tears down.
    TRuntimeExtension::Manifest.reset();
    TCefComponentFixture::TearDown();
  }
  // Puts the parsed manifest in the shared static and wraps the one extension FOwn again. A later
  // call changes what get_manifest answers for extensions returned earlier too, so finish with one
  // before asking for the next. A text that does not parse leaves the manifest null.
  TRefPtr<ICefExtension> ExtensionWith(const QString& aManifest) {
    const TRefPtr<ICefValue> value = TCEFJson::Parse(aManifest, JSON_PARSER_RFC);
    TRuntimeExtension::Manifest = value ? value->GetDictionary() : TRefPtr<ICefDictionaryValue>();
    return TCefExtensionRef::UnWrap(FOwn->Wrap());
  }
  TRefPtr<TRuntimeExtension> FOwn = MakeCounted<TRuntimeExtension>();
};

TEST_F(CefExtensions, TheActionIconIsTheLargestKnownSizeAndPagesComeFromTheirSections) {
  struct TCase {
    const char* Manifest;
    QString Icon;
  };
  // In turn: 48 wins over 16; 64 and 19 are not among the known sizes, so there is no icon; a
  // plain text is taken as it is; a number gives nothing; and a manifest that is an array has no
  // sections to look in.
  for (const TCase& row : {TCase{R"({"browser_action": {"default_icon": {"16": "s.png", "48": "m.png"}}})", "m.png"},
                           TCase{R"({"browser_action": {"default_icon": {"64": "l.png", "19": "t.png"}}})", ""},
                           TCase{R"({"browser_action": {"default_icon": "one.png"}})", "one.png"},
                           TCase{R"({"browser_action": {"default_icon": 16}})", ""}, TCase{"[]", ""}}) {
    SCOPED_TRACE(row.Manifest);
    EXPECT_EQ(ExtensionWith(QLatin1String(row.Manifest))->GetBrowserActionIcon(), row.Icon);
  }
  // Each page has a different name, so an answer taken from the wrong section would show. The page
  // action's icon has 128 and 16, of which 128 must win, and the browser action's popup is a
  // number instead of a text.
  const TRefPtr<ICefExtension> extension = ExtensionWith(QStringLiteral(
      R"({"options_page": "o.html", "options_ui": {"page": "ui.html"}, "background": {"page": "bg.html"},
          "page_action": {"default_popup": "pa.html", "default_icon": {"128": "big.png", "16": "s.png"}},
          "browser_action": {"default_popup": 7}})"));
  EXPECT_EQ(extension->GetOptionsPage(), QStringLiteral("o.html"));
  EXPECT_EQ(extension->GetOptionsUIPage(), QStringLiteral("ui.html"));
  EXPECT_EQ(extension->GetBackgroundPage(), QStringLiteral("bg.html"));
  EXPECT_EQ(extension->GetPageActionPopup(), QStringLiteral("pa.html"));
  EXPECT_EQ(extension->GetPageActionIcon(), QStringLiteral("big.png"));
  EXPECT_EQ(extension->GetBrowserActionPopup(), QString()) << "a number is no page";
}

TEST_F(CefExtensions, TheAddressIsTheSchemeTheIdentifierAndASlash) {
  // The manifest stays an empty object in this test, so the address can come from the identifier
  // alone.
  TRuntimeExtension::Identifier = QStringLiteral("abc");
  EXPECT_EQ(ExtensionWith(QStringLiteral("{}"))->GetURL(), QStringLiteral("chrome-extension://abc/"));
}

TEST_F(CefExtensions, BeforeBrowserThroughAStructureWithoutItsObjectCancelsAndLeavesTheClient) {
  const TRefPtr<ICefExtensionHandler> handler = MakeCounted<TCustomExtensionHandler>(FCell);
  auto* s = StructureOf<cef_extension_handler_t>(handler);
  // Built from the handler's structure, so calling its members runs the handler's functions with a
  // self that has no such handler behind it.
  auto foreign = MakeCounted<TNotAHandler<cef_extension_handler_t>>(*s);
  auto* other = foreign->Structure();
  const auto client = MakeCounted<TCustomClientHandler>(FCell, false);
  // Takes a reference to the client as the runtime would pass it in. The slot starts with the same
  // pointer, so an exchange by the handler would show as a difference.
  auto* clientIn = CefGetData<cef_client_t>(TRefPtr<ICefClient>(client));
  cef_client_t* slot = clientIn;
  cef_window_info_t window{};
  cef_browser_settings_t settings{};
  // 1 cancels the browser. The slot must keep its client even so, because the caller goes on
  // owning what is in it.
  EXPECT_EQ(other->on_before_browser(other, nullptr, nullptr, nullptr, 0, nullptr, 1, &window, &slot, &settings), 1);
  EXPECT_EQ(slot, clientIn);
  EXPECT_EQ(other->on_before_background_browser(other, nullptr, nullptr, &slot, &settings), 1);
  EXPECT_EQ(slot, clientIn);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoExtensionBeforeBrowser")), 0);
  // The slot still holds clientIn, as checked above, so this one release balances the reference
  // taken for it.
  Release(slot);
  Release(other);
  Release(s);
}

// A handler whose active browser is the test's.
class TActiveBrowserHandler : public TCefExtensionHandlerOwn {
 public:
  // Null until a test sets it, which stands for a handler that names no active browser.
  TRefPtr<ICefBrowser> Answer;
  void GetActiveBrowser(const TRefPtr<ICefExtension>&, const TRefPtr<ICefBrowser>&, bool,
                        TRefPtr<ICefBrowser>& aRsltBrowser) override {
    aRsltBrowser = Answer;
  }
};

// A runtime browser of ours, only to be handed around.
class TRuntimeBrowser : public TCefBaseRefCountedOwn {
 public:
  TRuntimeBrowser() : TCefBaseRefCountedOwn(sizeof(cef_browser_t)) {}
};

// A browser of this program's own, not a wrapper of the runtime's: the runtime
// cannot be handed one.
class TOwnBrowser : public TCefBaseRefCountedOwn, public virtual ICefBrowser {
 public:
  // It has a structure of a browser's size like TRuntimeBrowser, so the size cannot tell the two
  // apart. The members of that structure are not set, which is why the runtime must not be given
  // it.
  TOwnBrowser() : TCefBaseRefCountedOwn(sizeof(cef_browser_t)) {}
  bool IsValid() override { return true; }
  TRefPtr<ICefBrowserHost> GetHost() override { return nullptr; }
  bool CanGoBack() override { return false; }
  void GoBack() override {}
  bool CanGoForward() override { return false; }
  void GoForward() override {}
  bool IsLoading() override { return false; }
  void Reload() override {}
  void ReloadIgnoreCache() override {}
  void StopLoad() override {}
  int GetIdentifier() override { return 7; }
  bool IsSame(const TRefPtr<ICefBrowser>&) override { return false; }
  bool IsPopup() override { return false; }
  bool HasDocument() override { return false; }
  TRefPtr<ICefFrame> GetMainFrame() override { return nullptr; }
  TRefPtr<ICefFrame> GetFocusedFrame() override { return nullptr; }
  TRefPtr<ICefFrame> GetFrameByident(std::int64_t) override { return nullptr; }
  TRefPtr<ICefFrame> GetFrame(const QString&) override { return nullptr; }
  std::size_t GetFrameCount() override { return 0; }
  bool GetFrameIdentifiers(std::size_t&, TCefFrameIdentifierArray&) override { return false; }
  bool GetFrameNames(QStringList*) override { return false; }
};

// One handler is asked three times with a different Answer: none, a wrapper of a runtime
// structure, and an object of this program. Just the second may come back as a pointer.
TEST_F(CefExtensions, TheActiveBrowserGoesBackOnlyWhenItIsARuntimeBrowser) {
  const auto handler = MakeCounted<TActiveBrowserHandler>();
  auto* s = StructureOf<cef_extension_handler_t>(TRefPtr<ICefExtensionHandler>(handler));
  EXPECT_EQ(s->get_active_browser(s, nullptr, nullptr, 0), nullptr) << "no answer";
  const auto runtime = MakeCounted<TRuntimeBrowser>();
  // The wrapper takes the reference from Wrap, and runtime keeps its own for the comparison below.
  handler->Answer = TCefBrowserRef::UnWrap(runtime->Wrap());
  cef_browser_t* back = s->get_active_browser(s, nullptr, nullptr, 1);
  // What comes back must be the runtime's own structure, not a new one made around the wrapper.
  EXPECT_TRUE(runtime->SameAs(back));
  // The returned browser carries a reference for the caller, which the test gives back in the
  // runtime's place.
  Release(back);
  handler->Answer = MakeCounted<TOwnBrowser>();
  EXPECT_EQ(s->get_active_browser(s, nullptr, nullptr, 1), nullptr) << "a browser that is not the runtime's";
  // Drops the last answer before the defaults are tried; they do not depend on it.
  handler->Answer.reset();
  EXPECT_EQ(s->can_access_browser(s, nullptr, nullptr, 0, nullptr), 1) << "the Own default allows";
  // TActiveBrowserHandler overrides nothing but GetActiveBrowser, so this 0 is the base class's
  // answer that it does not handle the resource.
  EXPECT_EQ(s->get_extension_resource(s, nullptr, nullptr, nullptr, nullptr), 0);
  Release(s);
}

}  // namespace
