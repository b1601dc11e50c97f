// The navigation bar's search box: its keys on the suggestion list as a table,
// the engine menu's check marks and choice, and where the suggestion list and
// the engine menu go.
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uSearchEditEx.h"
#include "web/common/ButtonBarFixture.h"

namespace {

class ButtonBarSearchTest : public ButtonBarFixture {};

TEST_F(ButtonBarSearchTest, KeysOfTheSearchBox) {
  StartManager();
  QStringList Queries;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    aBar.OnSearchQuery = [&](TObject* S, const QString& aQuery) {
      Queries << QStringLiteral("%1 %2").arg(S == aBar.SearchEdit()).arg(aQuery);
    };
  });
  TSearchEditEx& Box = *B.SearchEdit();
  const QStringList Rows = {"first", "second", "third"};
  const struct {
    const char* Name;
    const char* Text;  // before the key
    bool ListOpen;
    int Selected;
    int Key;          // a key-down, or with Press a key press
    bool Press;
    int KeyAfter;     // 0: swallowed
    const char* TextAfter;
    int SelectedAfter;
    const char* Query;  // nullptr: none raised
    const char* HostCalls;
  } Table[] = {
      {"Enter with row 2 searches row 2", "sec", true, 2, 13, true, 0, "third", 2, "1 third", "HideAllPanels"},
      {"Enter with no row searches the text", "  text  ", true, -1, 13, true, 0, "  text  ", -1, "1 text",
       "HideAllPanels"},
      {"Enter on blanks raises nothing", "   ", false, -1, 13, true, 0, "   ", -1, nullptr, "HideAllPanels"},
      {"Escape press is swallowed", "x", false, -1, 27, true, 0, "x", -1, nullptr, ""},
      {"Right with no row is swallowed", "x", true, -1, win::VK_RIGHT, false, 0, "x", -1, nullptr, ""},
      {"Right takes the row's text", "x", true, 1, win::VK_RIGHT, false, 0, "second", 1, nullptr, ""},
      {"Up on row 0 stays", "x", true, 0, win::VK_UP, false, 0, "x", 0, nullptr, ""},
      {"Up moves up", "x", true, 2, win::VK_UP, false, 0, "x", 1, nullptr, ""},
      {"Down stops at the last row", "x", true, 2, win::VK_DOWN, false, 0, "x", 2, nullptr, ""},
      {"Down moves down", "x", true, -1, win::VK_DOWN, false, 0, "x", 0, nullptr, ""},
      {"Escape closes the list", "x", true, 1, win::VK_ESCAPE, false, 0, "x", -1, nullptr, "HideSuggestions 1"},
      {"Up with the list closed passes", "x", false, -1, win::VK_UP, false, win::VK_UP, "x", -1, nullptr, ""},
      {"Right with the list closed passes", "x", false, -1, win::VK_RIGHT, false, win::VK_RIGHT, "x", -1, nullptr,
       ""},
      {"Other keys pass", "x", true, 1, win::VK_HOME, false, win::VK_HOME, "x", 1, nullptr, ""},
  };
  for (const auto& Row : Table) {
    SCOPED_TRACE(Row.Name);
    B.SetSearchText(QString::fromLatin1(Row.Text));
    Host->OfferSuggestions(Rows);
    Host->SuggestionsShown = Row.ListOpen;
    Host->Suggestions->SetItemIndex(Row.Selected);
    Host->TakeCalls();
    Queries.clear();
    int KeyAfter = Row.Key;
    if (Row.Press) {
      QChar Char(Row.Key);
      Box.OnEditKeyPress(&Box, Char);
      KeyAfter = Char.unicode();
    } else {
      Box.OnEditKeyDown(&Box, KeyAfter, TShiftState());
    }
    EXPECT_EQ(KeyAfter, Row.KeyAfter);
    EXPECT_EQ(B.SearchText(), QString::fromLatin1(Row.TextAfter));
    EXPECT_EQ(Host->Suggestions->ItemIndex(), Row.SelectedAfter);
    EXPECT_EQ(Queries, Row.Query ? QStringList{QString::fromLatin1(Row.Query)} : QStringList());
    EXPECT_EQ(Host->TakeCalls().join(u';'), QString::fromLatin1(Row.HostCalls));
  }
  Host->OfferSuggestions(Rows);
  Host->Suggestions->SetItemIndex(1);
  int Key = win::VK_RIGHT;
  Box.OnEditKeyDown(&Box, Key, TShiftState());
  EXPECT_EQ(Box.SelStart(), 6) << "the caret goes after the taken text";
}

TEST_F(ButtonBarSearchTest, ChangesOfTheTextReachThePanel) {
  StartManager();
  QStringList Raised;
  TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, 96, [&](TButtonBar& aBar) {
    aBar.OnSearchQueryChange = [&](TObject* S) { Raised << QStringLiteral("change %1").arg(S == &aBar); };
  });
  B.SearchEdit()->OnEditChange(B.SearchEdit());
  B.SearchEdit()->OnEditExit(B.SearchEdit());
  EXPECT_EQ(Raised, QStringList({"change 1"}));
  EXPECT_EQ(Host->TakeCalls(), QStringList({"ListBoxTimerEnabled 1"}));
}

TEST_F(ButtonBarSearchTest, TheEngineMenuChecksTheSettingAndStoresTheChoice) {
  StartManager();
  TButtonBar& B = MakeBar();
  TPopupMenu& Menu = *B.SearchMenu();
  QStringList Captions;
  for (int I = 0; I < Menu.Items().Count(); ++I) Captions << Menu.Items().Items(I)->Caption();
  EXPECT_EQ(Captions, QStringList({"Quillmere web search", "Google", "Bing", "Yandex", "Baidu", "Yahoo", "DuckDuckGo",
                                   "StartPage", "Qwant"}));
  const auto Checked = [&] {
    QString Marks;
    for (int I = 0; I < Menu.Items().Count(); ++I) Marks += Menu.Items().Items(I)->Checked() ? u'x' : u'.';
    return Marks;
  };
  const struct {
    int Setting;
    const char* Marks;
  } Rows[] = {{0, "x........"}, {3, "...x....."}, {8, "........x"}, {9, "........."}, {-1, "........."}};
  for (const auto& Row : Rows) {
    Settings().SetSelectedSearchEngine(Row.Setting);
    B.SearchEdit()->OnLoupeClick(B.SearchEdit());
    EXPECT_EQ(Checked(), QString::fromLatin1(Row.Marks)) << Row.Setting;
  }
  Menu.Items().Items(6)->Click();
  EXPECT_EQ(Settings().SelectedSearchEngine(), 6);

  const TPanel& Right = *B.RightPanel();
  const int Inner = B.SearchEdit()->InnerPadding();
  const TPoint Expected = B.ClientToScreen(TPoint{Right.Left() + 3 + Inner, Right.Top() + Right.Height() - 3});
  EXPECT_EQ(Menu.PopupPoint().X, Expected.X);
  EXPECT_EQ(Menu.PopupPoint().Y, Expected.Y);
}

TEST_F(ButtonBarSearchTest, TheSuggestionListStartsUnderTheBox) {
  StartManager();
  Settings().SetSearchBoxWidth(240);
  for (const int Ppi : {96, 144}) {
    TButtonBar& B = MakeBar(TButtonBarEngine::Chromium, Ppi);
    const int A = Ppi == 144 ? 5 : 3;
    const int Inner = B.SearchEdit()->InnerPadding();
    const TRect R = B.SuggestionsRect();
    const int Left = 800 - 240;
    EXPECT_EQ(B.RightPanel()->Left(), Left);
    EXPECT_EQ(R.Left, A + Left + Inner) << Ppi;
    EXPECT_EQ(R.Top, B.RightPanel()->Height() - A) << Ppi;
    EXPECT_EQ(R.Right, Left + 240 - Inner) << Ppi;
    EXPECT_EQ(R.Bottom, B.RightPanel()->Height()) << Ppi;
  }
}

}  // namespace
