#include "web/chromium/render/uLoginFormCheck.h"

#include <QStringList>

#include <array>

#include "chromium/wrappers/uCEFProcessMessageNames.h"

namespace {

bool SameText(const QString& aText, QLatin1StringView aWord) { return aText.compare(aWord, Qt::CaseInsensitive) == 0; }

bool HasTag(const IRenderDomNode& aNode, QLatin1StringView aTag) {
  return aNode.IsElement() && SameText(aNode.TagName(), aTag);
}

bool AttributeIs(const IRenderDomNode& aNode, const QString& aName, QLatin1StringView aValue) {
  return aNode.HasAttribute(aName) && SameText(aNode.Attribute(aName), aValue);
}

bool AutocompleteOff(const IRenderDomNode& aNode) {
  return AttributeIs(aNode, QStringLiteral("autocomplete"), QLatin1StringView("off"));
}

// Named, and neither disabled nor read-only (the attributes' presence is enough).
bool UsableField(const IRenderDomNode& aNode) {
  return aNode.HasAttribute(QStringLiteral("name")) && !aNode.HasAttribute(QStringLiteral("disabled")) &&
         !aNode.HasAttribute(QStringLiteral("readonly"));
}

bool IsTextField(const IRenderDomNode& aNode) {
  return HasTag(aNode, QLatin1StringView("input")) &&
         (!aNode.HasAttribute(QStringLiteral("type")) ||
          AttributeIs(aNode, QStringLiteral("type"), QLatin1StringView("text")));
}

bool IsEmailField(const IRenderDomNode& aNode) {
  return HasTag(aNode, QLatin1StringView("input")) &&
         AttributeIs(aNode, QStringLiteral("type"), QLatin1StringView("email"));
}

bool IsUsablePasswordField(const IRenderDomNode& aNode) {
  return HasTag(aNode, QLatin1StringView("input")) &&
         AttributeIs(aNode, QStringLiteral("type"), QLatin1StringView("password")) && UsableField(aNode);
}

// The enclosing FORM, not looking past a BODY or a FRAME.
TRenderNodePtr FindParentForm(const IRenderDomNode& aNode, bool& aAutocompleteOff) {
  for (TRenderNodePtr node = aNode.Parent(); node; node = node->Parent()) {
    if (!node->IsElement()) continue;
    if (HasTag(*node, QLatin1StringView("form"))) {
      if (AutocompleteOff(*node)) aAutocompleteOff = true;
      return node;
    }
    if (HasTag(*node, QLatin1StringView("body")) || HasTag(*node, QLatin1StringView("frame"))) return nullptr;
  }
  return nullptr;
}

struct TPasswordSearch {
  TRenderNodePtr Field;
  bool Second = false;
  bool AutocompleteOff = false;
};

void FindPasswordField(const IRenderDomNode& aElement, TPasswordSearch& aSearch) {
  for (TRenderNodePtr child = aElement.FirstChild(); child; child = child->NextSibling()) {
    if (!child->IsElement()) continue;
    if (IsUsablePasswordField(*child)) {
      if (!aSearch.Field) {
        aSearch.Field = child;
        if (AutocompleteOff(*child)) aSearch.AutocompleteOff = true;
      } else {
        aSearch.Second = true;
      }
    }
    if (child->HasChildren()) FindPasswordField(*child, aSearch);
  }
}

struct TUserNameSearch {
  const IRenderDomNode* Password = nullptr;
  TRenderNodePtr Field;
  bool GoOn = true;
  bool AutocompleteOff = false;
  int BestScore = 0;
};

// 0 for an element that cannot hold a user name.
int UserNameScore(const IRenderDomNode& aNode) {
  static constexpr std::array<int, 5> kTextClassBonus{0, 20, 40, 60, 80};
  static constexpr std::array<int, 5> kEmailClassBonus{0, 5, 10, 15, 20};
  const bool text = IsTextField(aNode);
  if (!text && !IsEmailField(aNode)) return 0;
  int score = aNode.HasAttribute(QStringLiteral("required")) ? 10 : 5;
  if (AttributeIs(aNode, QStringLiteral("autocomplete"), QLatin1StringView("username"))) score += text ? 80 : 40;
  const int nameClass = ClassifyUserNameField(aNode);
  return score + (text ? kTextClassBonus : kEmailClassBonus)[static_cast<std::size_t>(nameClass)];
}

// Only fields before the password field in document order are candidates; of equal
// scores the later field wins.
void FindUserNameField(const IRenderDomNode& aElement, TUserNameSearch& aSearch) {
  for (TRenderNodePtr child = aElement.FirstChild(); child && aSearch.GoOn; child = child->NextSibling()) {
    if (!child->IsElement()) continue;
    if (child->IsSame(*aSearch.Password)) {
      aSearch.GoOn = false;
      return;
    }
    if (UsableField(*child)) {
      const int score = UserNameScore(*child);
      if (score > 0 && score >= aSearch.BestScore) {
        aSearch.Field = child;
        aSearch.BestScore = score;
        if (AutocompleteOff(*child)) aSearch.AutocompleteOff = true;
      }
    }
    if (child->HasChildren()) FindUserNameField(*child, aSearch);
  }
}

TRenderMessage HideAutofill() { return {QString(HIDEAUTOFILL_MSG), {}}; }

}  // namespace

int ClassifyUserNameField(const IRenderDomNode& aElement) {
  static const QStringList kClass4{
      QStringLiteral("username"),   QStringLiteral("user-name"),   QStringLiteral("user_name"),
      QStringLiteral("user name"),  QStringLiteral("usuario"),     QStringLiteral("utilisateur"),
      QStringLiteral("nutzername"), QStringLiteral("nomeutente"),  QStringLiteral("nome_utente"),
      QStringLiteral("nome-utente"), QStringLiteral("nome utente"), QStringLiteral("utente")};
  static const QStringList kClass3{QStringLiteral("user"),    QStringLiteral("userid"), QStringLiteral("user-id"),
                                   QStringLiteral("uid"),     QStringLiteral("loginid"), QStringLiteral("login"),
                                   QStringLiteral("loginname")};
  const QString name = aElement.Attribute(QStringLiteral("name")).toLower();
  if (kClass4.contains(name)) return 4;
  if (kClass3.contains(name)) return 3;
  if (name.contains(QLatin1StringView("username")) || name.contains(QLatin1StringView("userid")) ||
      name.contains(QLatin1StringView("loginname")))
    return 2;
  if (name.contains(QLatin1StringView("user")) || name.contains(QLatin1StringView("login"))) return 1;
  return 0;
}

TRenderMessage CheckLoginForm(const TRenderNodePtr& aNode) {
  if (!aNode || !HasTag(*aNode, QLatin1StringView("input"))) return HideAutofill();
  bool autocompleteOff = false;
  const TRenderNodePtr form = FindParentForm(*aNode, autocompleteOff);
  if (!form) return HideAutofill();

  TPasswordSearch password;
  FindPasswordField(*form, password);
  // Two usable password fields make a registration or password-change form.
  if (!password.Field || password.Second) return HideAutofill();
  autocompleteOff = autocompleteOff || password.AutocompleteOff;

  TUserNameSearch userName;
  userName.Password = password.Field.get();
  FindUserNameField(*form, userName);
  if (!userName.Field) return HideAutofill();
  autocompleteOff = autocompleteOff || userName.AutocompleteOff;

  const QRect bounds = userName.Field->Bounds();
  const std::shared_ptr<IRenderDomDocument> document = aNode->Document();
  const QString baseUrl = document ? document->BaseUrl() : QString();
  QString target = baseUrl;
  if (form->HasAttribute(QStringLiteral("action"))) {
    const QString action = form->Attribute(QStringLiteral("action"));
    target = document ? document->CompleteUrl(action) : action;
  }

  QVariantList arguments(lfaCount);
  arguments[lfaUserName] = userName.Field->Attribute(QStringLiteral("name"));
  arguments[lfaPassword] = password.Field->Attribute(QStringLiteral("name"));
  arguments[lfaLeft] = bounds.x();
  arguments[lfaTop] = bounds.y();
  arguments[lfaWidth] = bounds.width();
  arguments[lfaHeight] = bounds.height();
  arguments[lfaTarget] = target;
  arguments[lfaAutocompleteOff] = autocompleteOff;
  arguments[lfaBaseUrl] = baseUrl;
  arguments[lfaFieldKind] = IsEmailField(*userName.Field) ? kLoginFieldEmail : kLoginFieldText;
  arguments[lfaFocusedIsUserName] = aNode->IsSame(*userName.Field);
  return {QString(ISLOGINFORM_MSG), arguments};
}
