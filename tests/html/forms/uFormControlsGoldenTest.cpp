// A form page of lists and text areas painted classic and themed, compared with
// committed pictures (QUILL_REWRITE_EXPECTED=1 writes them anew: look at them then).
#include <gtest/gtest.h>

#include <QFile>

#include "RenderedPage.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uTEXTAREA_Element.h"
#include "html/forms/uThemedControlFaces.h"
#include "html/forms/ui/uUxThemeControlFaces.h"
#include "support/ImageDifference.h"
#include "support/SystemColorsGuard.h"

namespace {
// Renders one form page and checks its pixels against three stored pictures: classic, classic with
// focus, and themed with focus. The same page object serves all three, so the focus state set
// after the first picture carries over to the other two. Compare holds a picture against its file,
// and Focus sets the control state directly instead of sending input.
const char* const kPage =
    "<form style='margin:4px'><p>Fruit <select name=f><option>Apple<option selected>Banana</select>"
    " <select name=s size=4><option>One<option selected>Two<option>Three<option>Four<option>Five</select>"
    " <select id=m name=m multiple><optgroup label=Group><option>In group<option selected>Chosen</optgroup>"
    "<option>Outside</select></p>"
    "<p><textarea id=off name=a rows=3 cols=12 wrap=off>off mode text that is long\nline two</textarea>"
    " <textarea id=soft name=b rows=3 cols=12>soft mode text that wraps here</textarea>"
    " <textarea id=hard name=c rows=3 cols=12 wrap=hard>hard mode text</textarea></p></form>";

void Compare(const QImage& aImage, const QString& aName) {
  const QString path = QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/golden/") + aName + QStringLiteral(".png");
  if (qEnvironmentVariableIsSet("QUILL_REWRITE_EXPECTED")) {
    ASSERT_TRUE(aImage.save(path));
  }
  // A rewrite run falls through to here, so the picture just saved is read back and compared as
  // well.
  const QImage expected(path);
  ASSERT_FALSE(expected.isNull()) << path.toStdString();
  ASSERT_EQ(expected.size(), aImage.size());
  EXPECT_EQ(DifferingPixels(aImage.convertToFormat(expected.format()), expected), 0) << aName.toStdString();
}

void Focus(const TRenderedPage& aPage) {
  // The flags are set on two controls at once, so one picture shows both a focused list and a
  // focused text area.
  dynamic_cast<TSELECT_Element*>(aPage.ById(QStringLiteral("m")))->FFocused = true;
  auto* const soft = dynamic_cast<TTEXTAREA_Element*>(aPage.ById(QStringLiteral("soft")));
  soft->FFocused = true;
  soft->SetCaretPos(4);
  soft->SetSelStart(0);
  // Characters 0 to 4 select the word "soft", with the caret at its end.
  soft->SetSelEnd(4);
  aPage.Document().FShowCaret = true;
}
}  // namespace

TEST(FormControlsGolden, ClassicAndThemed) {
  const TSystemColorsGuard systemColors;
  const TRenderedPage page(QString::fromLatin1(kPage));
  Compare(page.Image(), QStringLiteral("form-classic"));
  Focus(page);
  Compare(page.Image(true), QStringLiteral("form-classic-focused"));

  SetThemedControlFaces(std::make_shared<TUxThemeControlFaces>());
  page.Document().FUseThemes = true;
  Compare(page.Image(true), QStringLiteral("form-themed-focused"));
  // The faces are installed apart from the page, so they are taken out again before other tests in
  // the process paint.
  SetThemedControlFaces(nullptr);
}
