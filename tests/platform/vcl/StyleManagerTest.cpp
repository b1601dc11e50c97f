// The named visual styles: the list, the palettes behind the names, and what
// becomes active.
#include "platform/vcl/StyleManager.h"

#include <gtest/gtest.h>

#include "platform/vcl/QtDialogService.h"
#include "platform/vcl/StyleServices.h"
#include "platform/vcl/VclTestSupport.h"

TEST(StyleManager, TheDesktopsLookComesFirstAndEveryNameHasItsPalette) {
  EnsureApplication();
  const QStringList Names = StyleNames();
  // An assertion rather than an expectation, because front() on an empty list is not allowed.
  ASSERT_GE(Names.size(), 2);
  EXPECT_EQ(Names.front(), QStringLiteral("Windows"));
  EXPECT_TRUE(Names.contains(QStringLiteral("Onyx Blue")));
  // removeDuplicates() edits the list and returns how many entries it dropped, so it works on a
  // copy and 0 means the names are unique.
  QStringList Unique = Names;
  EXPECT_EQ(Unique.removeDuplicates(), 0);
  for (const QString& Name : Names) {
    EXPECT_TRUE(StylePalette(Name).has_value()) << Name.toStdString();
    const std::shared_ptr<IStyleServices> Style = CreateNamedStyle(Name);
    // Stops the test before a null style is dereferenced on the next line.
    ASSERT_NE(Style, nullptr) << Name.toStdString();
    EXPECT_EQ(Style->Name(), Name);
  }
  // A dark style writes light text on its windows.
  const QPalette Onyx = *StylePalette(QStringLiteral("Onyx Blue"));
  // QColor lightness runs from 0 to 255, so the two bounds leave a gap of more than 100 between
  // window and text.
  EXPECT_LT(Onyx.color(QPalette::Window).lightness(), 100);
  EXPECT_GT(Onyx.color(QPalette::WindowText).lightness(), 200);
  EXPECT_FALSE(StylePalette(QStringLiteral("onyx blue")).has_value()) << "names are spelt as listed";
  EXPECT_EQ(CreateNamedStyle(QStringLiteral("Carbon")), nullptr);
  // The dialog service answers with the same list.
  TQtDialogService Service;
  // Filled through the out parameter; the return value only tells whether the call succeeded.
  QStringList Listed;
  EXPECT_TRUE(Service.StyleNames(Listed));
  EXPECT_EQ(Listed, StyleNames());
}

TEST(StyleManager, ActivatingAStyleInstallsItsServicesAndAnUnknownNameChangesNothing) {
  EnsureApplication();
  const QString Before = StyleServices()->Name();
  EXPECT_FALSE(TrySetStyle(QStringLiteral("No such style")));
  EXPECT_EQ(StyleServices()->Name(), Before);
  ASSERT_TRUE(TrySetStyle(QStringLiteral("Glacier")));
  EXPECT_EQ(StyleServices()->Name(), QStringLiteral("Glacier"));
  // The active style outlives the test, so the run ends on "Windows" and not on "Glacier".
  ASSERT_TRUE(TrySetStyle(QStringLiteral("Windows")));
  EXPECT_EQ(StyleServices()->Name(), QStringLiteral("Windows"));
}
