// The own engine's settings dialog, played by a scripted user against the real
// central object in a temporary profile: the load and save rules of the single
// settings, the first page shown, the printing positions, Cancel, and the
// pictures of the sixteen pages.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "FetchManagerHarness.h"
#include "WebDialogTestSupport.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uUserAgents.h"
#include "foundation/uUserLocale.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "ui/controls/uMaskEditEx.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "HTTPConfigDlgFixture.h"
#include "web/common/uHTTPConfigDlg.h"

namespace {

using HTTPConfigDlg = HTTPConfigDlgFixture;

// The locales of one test: the system's (measurement) and the user's (numbers).
class TLocaleScope {
 public:
  // The old names are read in the initialiser list, before the body replaces them; in the other
  // order the destructor would restore the test's own names.
  TLocaleScope(const QString& aSystem, const QString& aUser)
      : FSystem(SystemLocaleName()), FUser(UserLocaleName()) {
    EXPECT_TRUE(SetSystemLocaleName(aSystem));
    EXPECT_TRUE(SetUserLocaleName(aUser));
  }
  ~TLocaleScope() {
    // In a loop this runs at the end of each pass, so every row starts from the names in force
    // before the test.
    static_cast<void>(SetSystemLocaleName(FSystem));
    static_cast<void>(SetUserLocaleName(FUser));
  }

 private:
  QString FSystem;
  QString FUser;
};

TEST_F(HTTPConfigDlg, StoredValuesShowAsTheirItemsAndOkStoresTheItemsValues) {
  // Each setting is given as the value stored beforehand, the item shown for it and the value
  // stored after OK. A value without an item of its own changes by being shown and confirmed: 20
  // MiB appears as "512 MiB" and is stored as 536870912, and a lifetime of 10 appears as "Default"
  // and is stored as 2147483647, the largest qint32.
  const struct {
    qint32 CacheBytes;
    const char* CacheItem;
    qint32 CacheStored;
    qint32 Lifetime;
    const char* LifetimeItem;
    qint32 LifetimeStored;
    qint32 MinimumFont;
    const char* MinimumFontItem;
    int Rows;
    const char* RowsItem;
    int Engine;
    int EngineItem;
    int EngineStored;
  } Rows[] = {
      {20 * 1048576, "512 MiB", 536870912, 10, "Default", 2147483647, 6, "None", 0, "1", 3, 2, 2},
      {5 * 1048576, "8 MiB", 8388608, 7, "7 days", 7, 21, "None", 25, "10", 4, 3, 4},
      {0, "None", 0, 365, "365 days", 365, 12, "12", 4, "4", 1, 1, 1},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.CacheItem);
    // Starts from the stored record, so the fields a row does not name keep their values.
    THTTPConfigInfo Info = StoredInfo();
    Info.MaxDatabaseSize = Row.CacheBytes;
    Info.MaxCookieLifetime = Row.Lifetime;
    Info.MinimumFontHeight = Row.MinimumFont;
    Calls->HTTP_SetConfigInfo(Info);
    Settings().SetSpeedDialRows(Row.Rows);
    Settings().SetDefaultWebBrowserEngine(Row.Engine);
    EXPECT_TRUE(Open(false, 0, [&](THTTPConfigDlg& Dlg) {
      EXPECT_EQ(Dlg.CacheSizeCmb->Text(), QString::fromLatin1(Row.CacheItem));
      EXPECT_EQ(Dlg.CookieLifetimeCmb->Text(), QString::fromLatin1(Row.LifetimeItem));
      EXPECT_EQ(Dlg.MinimumFontSizeCmb->Text(), QString::fromLatin1(Row.MinimumFontItem));
      EXPECT_EQ(Dlg.EntriesRowsCbx->Text(), QString::fromLatin1(Row.RowsItem));
      // Item and setting are numbered differently: setting 3 shows item 2 and is stored as 2,
      // while setting 4 shows item 3 and stays 4.
      EXPECT_EQ(Dlg.RenderingEngCb->ItemIndex(), Row.EngineItem);
      Dlg.OKBtnClick(Dlg.OKBtn);
    }));
    const THTTPConfigInfo Stored = StoredInfo();
    EXPECT_EQ(Stored.MaxDatabaseSize, Row.CacheStored);
    EXPECT_EQ(Stored.MaxCookieLifetime, Row.LifetimeStored);
    // Heights from 7 to 20 are kept; anything outside is shown as "None" and stored as 6. So 12
    // stays 12, while 21 becomes 6.
    EXPECT_EQ(Stored.MinimumFontHeight, Row.MinimumFont >= 7 && Row.MinimumFont <= 20 ? Row.MinimumFont : 6);
    EXPECT_EQ(Settings().SpeedDialRows(), QString::fromLatin1(Row.RowsItem).toInt());
    EXPECT_EQ(Settings().DefaultWebBrowserEngine(), Row.EngineStored);
  }
}

TEST_F(HTTPConfigDlg, TheOldEngineIsStoredAsChromiumInPortableMode) {
  // The flags outlive this test, so both are remembered here and put back as soon as the dialog
  // has closed. The checks in between are EXPECTs, which do not leave the function before that.
  const bool Portable = PortableMode();
  const bool Writable = DataFolderWritable();
  SetStartUpFlags(true, true);
  EXPECT_TRUE(Open(false, 0, [&](THTTPConfigDlg& Dlg) {
    Dlg.RenderingEngCb->SetItemIndex(1);
    EXPECT_EQ(Dlg.RenderingEngCb->Text(), QStringLiteral("Trident (IE)"));
    Dlg.OKBtnClick(Dlg.OKBtn);
  }));
  SetStartUpFlags(Portable, Writable);
  // The test above sets no flags and gets 1 for the same item; in portable mode the choice is
  // replaced by 2 on saving.
  EXPECT_EQ(Settings().DefaultWebBrowserEngine(), 2);
}

TEST_F(HTTPConfigDlg, TheNewTabItemsSwapWithTheirSettings) {
  for (const int Setting : {0, 1, 2}) {
    Settings().SetNewBrowserTab(Setting);
    // Settings 1 and 2 trade places on the page: setting 1 checks item 2 and setting 2 checks item
    // 1, while 0 stays 0.
    const int Item = Setting == 1 ? 2 : (Setting == 2 ? 1 : 0);
    EXPECT_TRUE(Open(false, 13, [&](THTTPConfigDlg& Dlg) {
      for (int I = 0; I < 3; ++I) EXPECT_EQ(Dlg.NewTabItems[I]->Checked(), I == Item) << Setting;
      Dlg.NewTabItems[Item]->SetChecked(false);
      // Moves the check to item 2, or to item 1 if item 2 was the checked one, so every pass
      // confirms a changed choice.
      Dlg.NewTabItems[Item == 2 ? 1 : 2]->SetChecked(true);
      Dlg.OKBtnClick(Dlg.OKBtn);
    }));
    // The swap applies on the way back too: item 2 is stored as 1 and item 1 as 2. Starting from
    // setting 1, for example, the check moves from item 2 to item 1 and 2 is stored.
    EXPECT_EQ(Settings().NewBrowserTab(), Item == 2 ? 2 : 1) << Setting;
  }
}

TEST_F(HTTPConfigDlg, MarginsAreTypedInTheLocalesUnitAndStoredInNinetySixthsOfAnInch) {
  // The stored margin is the typed length in inches times 96, as a whole number: 13 mm / 25.4 * 96
  // = 49.1, stored as 49, and 0.5 inch * 96 = 48.
  const struct {
    const char* System;
    const char* User;
    const char* Typed;
    qint32 Stored;
    const char* Unit;
  } Rows[] = {{"de-DE", "de-DE", "13", 49, "millimeters"}, {"en-US", "en-US", "0.5", 48, "inches"}};
  for (const auto& Row : Rows) {
    // Has to stand before Open, since the dialog takes its unit and number format from these
    // locales.
    const TLocaleScope Locale(QString::fromLatin1(Row.System), QString::fromLatin1(Row.User));
    EXPECT_TRUE(Open(false, 10, [&](THTTPConfigDlg& Dlg) {
      EXPECT_EQ(Dlg.LeftMarginEdt->Hint(), QString::fromLatin1(Row.Unit));
      EXPECT_TRUE(Dlg.MarginsGrb->Caption().contains(QString::fromLatin1(Row.Unit)));
      Dlg.LeftMarginEdt->SetText(QString::fromLatin1(Row.Typed));
      Dlg.OKBtnClick(Dlg.OKBtn);
    }));
    EXPECT_EQ(StoredInfo().PrinterMarginsLeft, Row.Stored) << Row.System;
  }
}

TEST_F(HTTPConfigDlg, DefaultPixelsPerInchStoresNoCustomValue) {
  THTTPConfigInfo Info = StoredInfo();
  // Starts with a custom value in use, so that the cleared flag and the 0 expected below can only
  // come from choosing "Default".
  Info.UseCustomPPI = true;
  Info.CustomPPI = 300;
  Calls->HTTP_SetConfigInfo(Info);
  EXPECT_TRUE(Open(false, 4, [&](THTTPConfigDlg& Dlg) {
    EXPECT_EQ(Dlg.PPICb->Text(), QStringLiteral("300"));
    Dlg.PPICb->SetItemIndex(0);
    EXPECT_EQ(Dlg.PPICb->Text(), QStringLiteral("Default"));
    Dlg.OKBtnClick(Dlg.OKBtn);
  }));
  EXPECT_FALSE(StoredInfo().UseCustomPPI);
  EXPECT_EQ(StoredInfo().CustomPPI, 0);
}

TEST_F(HTTPConfigDlg, TheFirstPageFollowsTheOpenersChoice) {
  // Not a page index, so it would show up in the table below if the first script never ran.
  int OwnChoice = -2;
  EXPECT_FALSE(Open(false, 20, [&](THTTPConfigDlg& Dlg) {
    OwnChoice = Dlg.SelectedPageIndex();
    Dlg.CancelBtn->PerformClick();
  }));
  // The default page wins over the tab asked for: true with 7 shows page 0. An index of -1 shows
  // page 1, and 14 shows itself. 20 is past the last page, so its row only asks for the same page
  // that the first opening chose.
  const struct {
    bool DefaultPage;
    int TabIdx;
    int Shown;
  } Rows[] = {{false, -1, 1}, {true, 7, 0}, {false, 14, 14}, {false, 20, OwnChoice}};
  for (const auto& Row : Rows)
    EXPECT_FALSE(Open(Row.DefaultPage, Row.TabIdx, [&](THTTPConfigDlg& Dlg) {
      EXPECT_EQ(Dlg.SelectedPageIndex(), Row.Shown) << Row.TabIdx;
      Dlg.CancelBtn->PerformClick();
    }));
}

TEST_F(HTTPConfigDlg, SharedPrintingPositionsKeepTheDialogOpenWithTheEdits) {
  EXPECT_TRUE(Open(false, 10, [&](THTTPConfigDlg& Dlg) {
    Dlg.CacheSizeCmb->SetItemIndex(3);
    // Title and time both get position 1, which is the clash; the page number is not shown and
    // takes no part in it.
    Dlg.TitleCmb->SetItemIndex(1);
    Dlg.TimeCmb->SetItemIndex(1);
    Dlg.PageNumberCmb->SetItemIndex(0);
    Dlg.OKBtnClick(Dlg.OKBtn);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("'Time', 'Title' and 'Page number' can't share the same position."));
    // The refused OK must leave the modal result unset, or the dialog would close and lose the
    // edits.
    EXPECT_EQ(Dlg.ModalResult(), mrNone);
    EXPECT_FALSE(Launcher.ResultOk());
    EXPECT_EQ(Dlg.CacheSizeCmb->ItemIndex(), 3) << "the edits stay";
    EXPECT_EQ(StoredInfo().MaxDatabaseSize, Initial.MaxDatabaseSize) << "nothing stored yet";
    // Time and page number both not shown pass.
    Dlg.TimeCmb->SetItemIndex(0);
    Dlg.OKBtnClick(Dlg.OKBtn);
    EXPECT_EQ(Dlg.ModalResult(), mrOk);
  }));
  // Still one box from the first attempt, so the second OK passed without a message.
  EXPECT_EQ(Service->Boxes.size(), 1u);
  // Item 3, chosen before the refused OK, is what gets stored: 32 * 1048576 = 33554432.
  EXPECT_EQ(StoredInfo().MaxDatabaseSize, 33554432) << "32 MiB";
  EXPECT_EQ(StoredInfo().PrinterTitle, 1);
  EXPECT_EQ(StoredInfo().PrinterTime, 0);
}

TEST_F(HTTPConfigDlg, CancelStoresNothing) {
  const int Rows = Settings().SpeedDialRows();
  EXPECT_FALSE(Open(false, 7, [&](THTTPConfigDlg& Dlg) {
    Dlg.CacheSizeCmb->SetItemIndex(0);
    Dlg.HomePageEdt->SetText(QStringLiteral("http://changed.example/"));
    // Picks an item other than the current one, so that an edit stored by mistake would change the
    // value compared below.
    Dlg.EntriesRowsCbx->SetItemIndex(Rows == 1 ? 2 : 0);
    Dlg.CancelBtn->PerformClick();
  }));
  const THTTPConfigInfo Stored = StoredInfo();
  EXPECT_EQ(Stored.MaxDatabaseSize, Initial.MaxDatabaseSize);
  EXPECT_EQ(Stored.HomePage, Initial.HomePage);
  EXPECT_EQ(Settings().SpeedDialRows(), Rows);
}

TEST_F(HTTPConfigDlg, TheFieldsFollowTheirSwitches) {
  EXPECT_FALSE(Open(false, 6, [&](THTTPConfigDlg& Dlg) {
    // Item 1 lets the user type an agent of their own. Going back to item 0 replaces the typed
    // text with GetUserAgent(0) and locks the field again.
    Dlg.UserAgentCmb->SetItemIndex(1);
    Dlg.UserAgentCmbChange(Dlg.UserAgentCmb);
    EXPECT_TRUE(Dlg.UserAgentEdt->Enabled());
    EXPECT_FALSE(Dlg.UserAgentEdt->ReadOnly());
    Dlg.UserAgentEdt->SetText(QStringLiteral("Custom agent"));
    Dlg.UserAgentCmb->SetItemIndex(0);
    Dlg.UserAgentCmbChange(Dlg.UserAgentCmb);
    EXPECT_EQ(Dlg.UserAgentEdt->Text(), GetUserAgent(0));
    EXPECT_FALSE(Dlg.UserAgentEdt->Enabled());
    EXPECT_TRUE(Dlg.UserAgentEdt->ReadOnly());
    // Runs on first and then off, so the three controls have to follow in both directions,
    // whatever state the page opened with.
    for (const bool Use : {true, false}) {
      Dlg.UseEDMChk->SetChecked(Use);
      Dlg.UseEDMChkClick(Dlg.UseEDMChk);
      EXPECT_EQ(Dlg.EDMEdt->Enabled(), Use);
      EXPECT_EQ(Dlg.ParametersEdt->Enabled(), Use);
      EXPECT_EQ(Dlg.SelectEDMBtn->Enabled(), Use);
    }
    Dlg.ColorBkgRbt->SetChecked(true);
    Dlg.ColorBkgRbtClick(Dlg.ColorBkgRbt);
    EXPECT_FALSE(Dlg.DefaultBkgRbtn->Checked());
    EXPECT_FALSE(Dlg.ImageBkgRbtn->Checked());
    for (const QChar Key : {QChar(13), QChar(27), QChar(u'a')}) {
      // The handler takes the key by reference and clears it to swallow it, so it gets a copy and
      // Key stays available for comparison. Return (13) and Escape (27) must come back as the null
      // character, and "a" unchanged.
      QChar Typed = Key;
      Dlg.HomePageEdtKeyPress(Dlg.HomePageEdt, Typed);
      EXPECT_EQ(Typed, Key == QChar(u'a') ? Key : QChar()) << static_cast<int>(Key.unicode());
    }
    Dlg.CancelBtn->PerformClick();
  }));
}

TEST_F(HTTPConfigDlg, PicturesOfTheSixteenPages) {
  // Gives the dialog service the installed font families before the dialog opens, so the font
  // choices in the pictures have names to show.
  Service->FontFaces = QFontDatabase::families();
  EXPECT_FALSE(Open(true, 0, [&](THTTPConfigDlg& Dlg) {
    EXPECT_EQ(Dlg.Caption(), QStringLiteral("Web browser configuration"));
    EXPECT_FALSE(Dlg.CertificateManagerBtn->Visible());
    EXPECT_FALSE(Dlg.SPADBtn->Visible());
    EXPECT_FALSE(Dlg.DefaultProgramsBtn->Visible());
    for (int I = 0; I < kHTTPConfigPageCount; ++I) {
      Dlg.GenericTabHeader1->ShowTabIdx(I);
      // No field holds the blinking caret in the picture.
      Dlg.OKBtn->SetFocus();
      // Lets the event loop run for a moment, so that the page change and the move of the focus
      // are painted before the picture is taken.
      Pump(150);
      // The page number is padded to two digits, so page 3 becomes http-config-03.png and the
      // files sort in page order. The temporary byte array lives until the call has ended, which
      // keeps the pointer valid during it.
      WriteDocPicture(Dlg, QStringLiteral("http-config-%1.png").arg(I, 2, 10, QLatin1Char('0')).toLatin1().constData());
    }
    Dlg.CancelBtn->PerformClick();
  }));
}

}  // namespace
