// A legacy page whose server asks for a login: the runtime asks the user over the
// control's window. nginx's /auth/ files want the login quill/secret.
#include "WebBrowserQtFixture.h"

#include "support/LogCapture.h"
#include "support/LoginDialogAnswers.h"

namespace webbrowserqt {

// A wrong password is asked again, a cancel ends the load with the server's refusal
// and leaves nothing remembered, so that the next load asks once more and the right
// login loads the page. The password reaches no log.
TEST_F(WebBrowserQtTest, AServersLoginIsAskedAndACancelEndsTheLoad) {
  const TAllMessages messages;
  const TQtControl made = Control();
  ASSERT_TRUE(made.control);
  const TLoginDialogAnswers answers(QStringLiteral("quill"),
                                    {QStringLiteral("wrong"), std::nullopt, QStringLiteral("secret")});
  const TVariant none = TVariant::NotGiven();
  ASSERT_EQ(made.control->Navigate(Wide(Url("/auth/one.html")), &none, nullptr, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return !made.Of("NavigateError").isEmpty(); }));
  EXPECT_EQ(answers.Answered(), 2);
  EXPECT_EQ(made.Of("NavigateError").value(0).Numbers.value(0), 401);

  ASSERT_TRUE(Load(made, Url("/auth/one.html")));
  EXPECT_EQ(answers.Answered(), 3);
  EXPECT_EQ(made.Of("NavigateError").size(), 1);
  EXPECT_TRUE(Until([&] { return made.Property(DISPID_LOCATIONNAME) == "one"; }));
  EXPECT_TRUE(answers.PasswordsHidden());
  // Each question named the server and its realm.
  for (const QString& question : answers.Questions()) {
    EXPECT_TRUE(question.contains(QStringLiteral("127.0.0.1"))) << question.toStdString();
    EXPECT_TRUE(question.contains(TNginxServer::Realm())) << question.toStdString();
  }
  for (const QString& line : TAllMessages::Lines())
    EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
}

}  // namespace webbrowserqt
