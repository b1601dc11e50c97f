// The login-form check on fixture documents: which focused fields are reported as
// a login form's, which field is taken for the user name, and the arguments the
// browser side reads.
#include <gtest/gtest.h>

#include "support/web/FixtureRenderDom.h"
#include "web/chromium/render/uLoginFormCheck.h"

namespace {

const QString kBase = QStringLiteral("https://login.test/account/");

std::shared_ptr<TFixtureRenderDocument> Page(const QString& aBody, bool aWithDocument = true) {
  auto page = TFixtureRenderDocument::Parse(
      QStringLiteral("<html><head/><body>%1</body></html>").arg(aBody), kBase, aWithDocument);
  EXPECT_NE(page, nullptr) << aBody.toStdString();
  return page;
}

TRenderMessage Check(const std::shared_ptr<TFixtureRenderDocument>& aPage, const QString& aFocusedId) {
  return CheckLoginForm(aPage->ById(aFocusedId));
}

struct TLoginCase {
  const char* Label;
  const char* Body;
  const char* Focused;
  const char* UserName;  // nullptr: "hideautofillcefmsg"
};

class LoginFormCheck : public testing::TestWithParam<TLoginCase> {};

TEST_P(LoginFormCheck, ReportsTheFormOrHidesTheList) {
  const TLoginCase& c = GetParam();
  const TRenderMessage message = Check(Page(QString::fromUtf8(c.Body)), QString::fromLatin1(c.Focused));
  if (c.UserName == nullptr) {
    EXPECT_EQ(message.Name, QStringLiteral("hideautofillcefmsg"));
    EXPECT_TRUE(message.Arguments.isEmpty());
    return;
  }
  ASSERT_EQ(message.Name, QStringLiteral("isloginformcefmsg"));
  ASSERT_EQ(message.Arguments.size(), 11);
  EXPECT_EQ(message.Arguments[lfaUserName].toString(), QString::fromLatin1(c.UserName));
}

const TLoginCase kLoginCases[] = {
    {"PlainLoginForm", R"(<form><input id="u" name="user"/><input id="p" type="password" name="pw"/></form>)", "u",
     "user"},
    {"PasswordFieldFocused", R"(<form><input id="u" name="user"/><input id="p" type="password" name="pw"/></form>)",
     "p", "user"},
    {"TwoPasswordFieldsUser",
     R"(<form><input id="u" name="user"/><input id="p" type="password" name="pw"/>)"
     R"(<input id="q" type="password" name="pw2"/></form>)",
     "u", nullptr},
    {"TwoPasswordFieldsSecond",
     R"(<form><input id="u" name="user"/><input id="p" type="password" name="pw"/>)"
     R"(<input id="q" type="password" name="pw2"/></form>)",
     "q", nullptr},
    {"DisabledSecondPasswordDoesNotCount",
     R"(<form><input id="u" name="user"/><input id="p" type="password" name="pw"/>)"
     R"(<input type="password" name="pw2" disabled=""/></form>)",
     "u", "user"},
    {"TypeTextInCapitals", R"(<form><input id="u" type="TEXT" name="user"/><input type="Password" name="pw"/></form>)",
     "u", "user"},
    {"EmailField", R"(<form><input id="u" type="email" name="mail"/><input type="password" name="pw"/></form>)", "u",
     "mail"},
    {"CandidateAfterThePasswordIsNeverChosen",
     R"(<form><input id="a" name="q"/><input id="p" type="password" name="pw"/>)"
     R"(<div><input name="username" autocomplete="username"/></div></form>)",
     "a", "q"},
    {"OfEqualScoresTheLaterWins",
     R"(<form><input id="a" name="first"/><div><input id="b" name="second"/></div>)"
     R"(<input type="password" name="pw"/></form>)",
     "a", "second"},
    {"HigherScoreEarlierStays",
     R"(<form><input id="a" name="username"/><input id="b" name="nickname"/>)"
     R"(<input type="password" name="pw"/></form>)",
     "b", "username"},
    {"UnnamedFieldsDoNotCount", R"(<form><input id="a"/><input type="password" name="pw"/></form>)", "a", nullptr},
    {"UnnamedPasswordDoesNotCount", R"(<form><input id="u" name="user"/><input type="password"/></form>)", "u",
     nullptr},
    {"ReadOnlyUserNameDoesNotCount",
     R"(<form><input id="u" name="user" readonly=""/><input id="p" type="password" name="pw"/></form>)", "p",
     nullptr},
    {"CheckboxIsNoUserName",
     R"(<form><input id="c" type="checkbox" name="login"/><input type="password" name="pw"/></form>)", "c", nullptr},
    {"InputOutsideAnyForm", R"(<input id="u" name="user"/><input type="password" name="pw"/>)", "u", nullptr},
    {"FormOnlyAboveAFrame",
     R"(<form><frame><input id="u" name="user"/><input type="password" name="pw"/></frame></form>)", "u", nullptr},
    {"FocusedNodeNotAnInput",
     R"(<form><textarea id="t" name="note"/><input name="user"/><input type="password" name="pw"/></form>)", "t",
     nullptr},
    {"NoFocusedNode", R"(<form><input name="user"/><input type="password" name="pw"/></form>)", "none", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoginFormCheck, testing::ValuesIn(kLoginCases),
                         [](const testing::TestParamInfo<TLoginCase>& aInfo) { return aInfo.param.Label; });

TEST(LoginFormCheckBoundary, AFormBeyondTheBodyIsNotTheFieldsForm) {
  const auto page = TFixtureRenderDocument::Parse(
      QStringLiteral(R"(<html><form><body><input id="u" name="user"/><input type="password" name="pw"/></body>)"
                     R"(</form></html>)"),
      kBase);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Check(page, QStringLiteral("u")).Name, QStringLiteral("hideautofillcefmsg"));
}

TEST(LoginFormCheckArguments, CarryTheFieldsBoundsTargetAndFlags) {
  const auto page = Page(
      R"(<form action="../session"><input id="u" type="email" name="mail" required=""/>)"
      R"(<input id="p" type="password" name="secret"/><input id="r" type="checkbox" name="remember"/></form>)");
  page->ById(QStringLiteral("u"))->SetBounds({12, 40, 200, 24});
  const TRenderMessage fromUser = Check(page, QStringLiteral("u"));
  ASSERT_EQ(fromUser.Arguments.size(), 11);
  EXPECT_EQ(fromUser.Arguments[lfaPassword].toString(), QStringLiteral("secret"));
  EXPECT_EQ(fromUser.Arguments[lfaLeft].toInt(), 12);
  EXPECT_EQ(fromUser.Arguments[lfaTop].toInt(), 40);
  EXPECT_EQ(fromUser.Arguments[lfaWidth].toInt(), 200);
  EXPECT_EQ(fromUser.Arguments[lfaHeight].toInt(), 24);
  EXPECT_EQ(fromUser.Arguments[lfaTarget].toString(), QStringLiteral("https://login.test/session"));
  EXPECT_FALSE(fromUser.Arguments[lfaAutocompleteOff].toBool());
  EXPECT_EQ(fromUser.Arguments[lfaBaseUrl].toString(), kBase);
  EXPECT_EQ(fromUser.Arguments[lfaFieldKind].toInt(), kLoginFieldEmail);
  EXPECT_TRUE(fromUser.Arguments[lfaFocusedIsUserName].toBool());
  // The value kinds are what the browser side reads: strings, ints and bools.
  EXPECT_EQ(fromUser.Arguments[lfaLeft].typeId(), QMetaType::Int);
  EXPECT_EQ(fromUser.Arguments[lfaAutocompleteOff].typeId(), QMetaType::Bool);

  const TRenderMessage fromBox = Check(page, QStringLiteral("r"));
  ASSERT_EQ(fromBox.Name, QStringLiteral("isloginformcefmsg"));
  EXPECT_FALSE(fromBox.Arguments[lfaFocusedIsUserName].toBool());
}

TEST(LoginFormCheckArguments, WithoutActionTheTargetIsTheBaseAndWithoutDocumentTheRawAction) {
  const QString form = QStringLiteral(R"(<form %1><input id="u" name="user"/><input type="password" name="pw"/></form>)");
  EXPECT_EQ(Check(Page(form.arg(QString())), QStringLiteral("u")).Arguments[lfaTarget].toString(), kBase);
  const TRenderMessage detached =
      Check(Page(form.arg(QStringLiteral(R"(action="/in")")), false), QStringLiteral("u"));
  EXPECT_EQ(detached.Arguments[lfaTarget].toString(), QStringLiteral("/in"));
  EXPECT_EQ(detached.Arguments[lfaBaseUrl].toString(), QString());
  EXPECT_EQ(detached.Arguments[lfaFieldKind].toInt(), kLoginFieldText);
}

TEST(LoginFormCheckArguments, AutocompleteOffOfTheFormThePasswordOrATakenCandidateStays) {
  const char* const forms[] = {
      R"(<form autocomplete="OFF"><input id="u" name="user"/><input type="password" name="pw"/></form>)",
      R"(<form><input id="u" name="user"/><input type="password" name="pw" autocomplete="off"/></form>)",
      // Taken first, then replaced by a better field: the flag stays set.
      R"(<form><input id="u" name="q" autocomplete="off"/><input name="username"/>)"
      R"(<input type="password" name="pw"/></form>)",
  };
  for (const char* form : forms) {
    const TRenderMessage message = Check(Page(QString::fromUtf8(form)), QStringLiteral("u"));
    ASSERT_EQ(message.Arguments.size(), 11) << form;
    EXPECT_TRUE(message.Arguments[lfaAutocompleteOff].toBool()) << form;
  }
}

TEST(ClassifyUserNameField, NamesGiveTheirClass) {
  const std::pair<const char*, int> cases[] = {
      {"username", 4}, {"Nome Utente", 4}, {"utente", 4},   {"LoginName", 3}, {"uid", 3},   {"user", 3},
      {"my_username", 2}, {"theuserid", 2}, {"login_name", 1}, {"userx", 1}, {"email", 0}, {"", 0}};
  for (const auto& [name, expected] : cases) {
    const auto page = Page(QStringLiteral(R"(<input id="f" name="%1"/>)").arg(QString::fromUtf8(name)));
    EXPECT_EQ(ClassifyUserNameField(*page->ById(QStringLiteral("f"))), expected) << name;
  }
}

}  // namespace
