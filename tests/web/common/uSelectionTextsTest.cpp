// The selected text's readings in a page's context menu, shared by the Chromium
// tab and popup and the WebView2 tab.
#include <gtest/gtest.h>

#include "foundation/GlobalLookupListsForTests.h"
#include "web/common/uSelectionTexts.h"

namespace {

// A dot with text on both sides and no blank makes a host: a.b passes, while .ab, a.b. and "a b.c"
// fail. An email address also needs something before the @, so @y.z is still a host but no email
// address.
TEST(SelectionTexts, TheTextReadsAsAHostAnAddressOrAnEmailAddress) {
  EnsureGlobalLookupLists();
  struct TCase {
    const char* Text;
    bool Host, Address, Email;
  };
  const TCase Cases[] = {
      {"a.b", true, true, false},
      {"www.example.org/page", true, true, false},
      {".ab", false, false, false},
      {"ab.", false, false, false},
      {"a.b.", false, false, false},
      {"a b.c", false, false, false},
      {"two words", false, false, false},
      {"ab", false, false, false},
      {"https://example.test/x", true, true, false},
      {"mailto:x@y.z", true, true, true},
      {"x@y.z", true, true, true},
      {"@y.z", true, true, false},
      {"x@yz", false, false, false},
      {"", false, false, false},
  };
  for (const TCase& Case : Cases) {
    const QString Text = QString::fromUtf8(Case.Text);
    EXPECT_EQ(LooksLikeHost(Text), Case.Host) << Case.Text;
    EXPECT_EQ(LooksLikeAddress(Text), Case.Address) << Case.Text;
    EXPECT_EQ(LooksLikeEmail(Text), Case.Email) << Case.Text;
  }
  struct TMailto {
    const char* Text;
    const char* URI;
  };
  for (const TMailto& Row : {TMailto{" a@b.example ", "mailto:a@b.example"}, TMailto{"mailto:x@y.z", "mailto:x@y.z"},
                             TMailto{" mailto:x@y.z ", "mailto:x@y.z"}, TMailto{"   ", ""}})
    EXPECT_EQ(MakeMailtoURI(QString::fromUtf8(Row.Text)), QString::fromUtf8(Row.URI)) << Row.Text;
}

}  // namespace
