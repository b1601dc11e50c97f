// The file-dialog request a tab keeps while it shows its own dialog: the filter
// text its accept filters give, and the dialog kind of each mode.
#include <gtest/gtest.h>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/wrappers/uCEFEncoders.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

namespace {

// Feeds accept filters and mode numbers to a dialog request and compares the filter text and
// dialog kind it derives. The plain tests work without the runtime, while the scripted fixture at
// the end provides it for looking up a media type's extensions. Since some descriptions come from
// the platform, the tests either use an extension it does not know or ask it for the text they
// expect.
struct TFilterRow {
  QStringList Filters;
  QString Expected;
};

TEST(CefFileDialogInfo, AcceptFiltersBecomeTheDialogsFilterText) {
  // An extension neither the system's media-type table nor the runtime knows.
  const QString unknown = QStringLiteral(".qzx7");
  // If this system did describe the extension, the "Unknown files" row below would fail for a
  // reason outside the class, so the test stops here first.
  ASSERT_TRUE(GetFileTypeDescription(unknown).isEmpty());
  // A filter with a label keeps only parts that are a dot with something after it: ".png;x;.;.gif"
  // gives "*.png;*.gif". With no such part, as in "Docs|png", it stays as written. One empty
  // filter adds nothing, but two leave the bar between them and the bar before the all-files part.
  const std::vector<TFilterRow> rows = {
      {{}, "All files|*.*"},
      {{"Images|.png;.jpg"}, "Images|*.png;*.jpg|All files|*.*"},
      {{"Docs|png"}, "Docs|png|All files|*.*"},
      {{"Mixed|.png;x;.;.gif"}, "Mixed|*.png;*.gif|All files|*.*"},
      {{unknown}, "Unknown files (*.qzx7)|*.qzx7|All files|*.*"},
      {{"Images|.png", "Docs|png"}, "Images|*.png|Docs|png|All files|*.*"},
      {{""}, "All files|*.*"},
      {{"", ""}, "||All files|*.*"},
      {{"application/x-quill"}, "Unknown files|*.*|All files|*.*"},
  };
  // One object serves all rows, so each row also shows that new filters replace the earlier ones
  // instead of adding to them.
  TCEFFileDialogInfo info;
  for (const TFilterRow& row : rows) {
    SCOPED_TRACE(row.Filters.join(QLatin1Char(',')).toStdString());
    info.SetAcceptFilters(&row.Filters);
    EXPECT_EQ(info.DialogFilter(), row.Expected);
  }
  // The text expected next is that of the last row, which is still in place.
  info.SetAcceptFilters(nullptr);
  EXPECT_EQ(info.DialogFilter(), "Unknown files|*.*|All files|*.*") << "null changes nothing";
  // Set before Clear on purpose, to show that the changed description outlives it.
  info.DefaultAllFileDesc = QStringLiteral("Alle Dateien");
  info.Clear();
  EXPECT_EQ(info.DialogFilter(), "Alle Dateien|*.*") << "Clear empties the filters and keeps the descriptions";
}

TEST(CefFileDialogInfo, AMediaTypeTakesItsExtensionsFromTheRuntimeWhenOneIsLoaded) {
  // Whether an earlier test of this program loaded the runtime decides the answer.
  TCEFFileDialogInfo info;
  const QStringList filters{QStringLiteral("image/png")};
  info.SetAcceptFilters(&filters);
  // Both answers are right, depending on what ran before in this process, so the test branches
  // instead of demanding one state.
  if (CefLibLoaded())
    EXPECT_TRUE(info.DialogFilter().contains(QStringLiteral("*.png"))) << info.DialogFilter().toStdString();
  else
    EXPECT_EQ(info.DialogFilter(), "Image files|*.*|All files|*.*") << "without the runtime no extensions";
}

TEST(CefFileDialogInfo, TheDefaultDescriptionGoesByTheStartOfTheMediaType) {
  const TCEFFileDialogInfo info;
  EXPECT_EQ(info.GetDefaultFilterDescription("audio/ogg"), "Audio files");
  EXPECT_EQ(info.GetDefaultFilterDescription("video/webm"), "Video files");
  EXPECT_EQ(info.GetDefaultFilterDescription("text/plain"), "Text files");
  EXPECT_EQ(info.GetDefaultFilterDescription("image/*"), "Image files");
  EXPECT_EQ(info.GetDefaultFilterDescription("Image/png"), "Unknown files") << "compared case-sensitively";
  EXPECT_EQ(info.GetDefaultFilterDescription(""), "Unknown files");
}

// The last two rows, 4 and the highest bit alone, show that a mode without a kind of its own falls
// back to opening a single file.
TEST(CefFileDialogInfo, ModesOtherThanOneTwoOrThreeOpenOneFile) {
  TCEFFileDialogInfo info;
  const std::vector<std::pair<std::uint32_t, TCEFDialogType>> modes = {
      {0, TCEFDialogType::dtOpen},         {1, TCEFDialogType::dtOpenMultiple}, {2, TCEFDialogType::dtOpenFolder},
      {3, TCEFDialogType::dtSave},         {4, TCEFDialogType::dtOpen},         {0x80000000u, TCEFDialogType::dtOpen},
  };
  for (const auto& [mode, type] : modes) {
    info.SetMode(mode);
    EXPECT_EQ(info.DialogType(), type) << mode;
  }
  info.SetTitle(QStringLiteral("Upload"));
  info.SetDefaultFilePath(QStringLiteral("/tmp/a.txt"));
  // The loop left the mode at 0x80000000, so the 0 expected next can only come from Clear.
  info.Clear();
  EXPECT_EQ(info.Mode(), 0u);
  EXPECT_TRUE(info.Title().isEmpty());
  EXPECT_TRUE(info.DefaultFilePath().isEmpty());
}

// Unlike the plain tests above, this one needs the runtime, whose table maps a media type to
// extensions.
class CefFileDialogInfoScripted : public TCefComponentFixture {};

TEST_F(CefFileDialogInfoScripted, AMediaTypeExpandsToTheRuntimesExtensions) {
  QStringList extensions;
  GetExtensionsForMimeType(QStringLiteral("image/png"), extensions);
  ASSERT_EQ(extensions, QStringList({"png"})) << "the runtime's table";
  // Asked of the platform, because its wording differs between systems; the expected text is then
  // built around it.
  const QString png = GetFileTypeDescription(QStringLiteral("png"));
  ASSERT_FALSE(png.isEmpty()) << "the platform names PNG files";
  TCEFFileDialogInfo info;
  const QStringList filters = {QStringLiteral("image/png"), QStringLiteral(".png")};
  info.SetAcceptFilters(&filters);
  // The media type and the bare extension end in the same entry, and it appears twice: equal
  // entries are not merged.
  EXPECT_EQ(info.DialogFilter(), png + " (*.png)|*.png|" + png + " (*.png)|*.png|All files|*.*");
  EXPECT_EQ(info.ConvertAcceptFilter(QStringLiteral("application/x-quill")), "Unknown files|*.*");
}

}  // namespace
