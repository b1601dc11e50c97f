#include "QtRenderFeedApp.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "CefTestObjects.h"
#include "CefTestStrings.h"
#include "support/TestChild.h"

namespace {

// One reference to a node, given back when it goes.
class TNode {
 public:
  explicit TNode(cef_domnode_t* aNode = nullptr) : FNode(aNode) {}
  TNode(TNode&& aOther) noexcept : FNode(std::exchange(aOther.FNode, nullptr)) {}
  TNode& operator=(TNode&& aOther) noexcept {
    std::swap(FNode, aOther.FNode);
    return *this;
  }
  ~TNode() { Release(FNode); }
  [[nodiscard]] cef_domnode_t* Get() const { return FNode; }
  explicit operator bool() const { return FNode != nullptr; }

  [[nodiscard]] QString Tag() const {
    return FNode != nullptr && FNode->is_element(FNode) ? TakeText(FNode->get_element_tag_name(FNode)).toLower()
                                                        : QString();
  }
  [[nodiscard]] bool Has(const QString& aName) const {
    const cef_string_t name = View(aName);
    return FNode != nullptr && FNode->has_element_attribute(FNode, &name) != 0;
  }
  [[nodiscard]] QString Attribute(const QString& aName) const {
    const cef_string_t name = View(aName);
    return FNode != nullptr ? TakeText(FNode->get_element_attribute(FNode, &name)).trimmed() : QString();
  }
  [[nodiscard]] TNode Parent() const { return TNode(FNode->get_parent(FNode)); }
  // Another reference to the same node.
  [[nodiscard]] TNode Share() const {
    FNode->base.add_ref(&FNode->base);
    return TNode(FNode);
  }
  [[nodiscard]] std::vector<TNode> Children() const {
    std::vector<TNode> children;
    for (TNode child(FNode->get_first_child(FNode)); child; child = TNode(child.Get()->get_next_sibling(child.Get())))
      children.push_back(child.Share());
    return children;
  }
  [[nodiscard]] bool Same(const TNode& aOther) const {
    return aOther && FNode->is_same(FNode, aOther.Share().Take()) != 0;
  }

 private:
  [[nodiscard]] cef_domnode_t* Take() { return std::exchange(FNode, nullptr); }

  cef_domnode_t* FNode;
};

// The elements below aNode in document order.
void Elements(const TNode& aNode, std::vector<TNode>& aFound) {
  for (const TNode& child : aNode.Children()) {
    if (child.Tag().isEmpty()) continue;
    aFound.push_back(child.Share());
    Elements(child, aFound);
  }
}

// A message built from texts, whole numbers and Booleans, sent through the frame.
struct TArgument {
  enum { Text, Int, Bool } Kind;
  QString TextValue;
  int Number = 0;
};
TArgument Arg(const QString& aText) { return {TArgument::Text, aText, 0}; }
TArgument Arg(int aNumber) { return {TArgument::Int, {}, aNumber}; }
TArgument Flag(bool aValue) { return {TArgument::Bool, {}, aValue ? 1 : 0}; }

void Send(cef_frame_t* aFrame, const QString& aName, const std::vector<TArgument>& aArguments) {
  const cef_string_t name = View(aName);
  cef_process_message_t* message = cef_process_message_create(&name);
  cef_list_value_t* list = message->get_argument_list(message);
  for (size_t i = 0; i < aArguments.size(); ++i) {
    const TArgument& argument = aArguments[i];
    if (argument.Kind == TArgument::Text) {
      const cef_string_t text = View(argument.TextValue);
      list->set_string(list, i, &text);
    } else if (argument.Kind == TArgument::Int) {
      list->set_int(list, i, argument.Number);
    } else {
      list->set_bool(list, i, argument.Number);
    }
  }
  Release(list);
  aFrame->send_process_message(aFrame, PID_BROWSER, message);
}

QString Complete(cef_domdocument_t* aDocument, const QString& aAddress) {
  const cef_string_t address = View(aAddress);
  return aDocument != nullptr ? TakeText(aDocument->get_complete_url(aDocument, &address)) : aAddress;
}

// The login form around aField (an input of a form with one password field and a
// named text field before it), told with the tab's eleven arguments; false when
// aField is in none.
bool SendLoginForm(cef_frame_t* aFrame, const TNode& aField) {
  if (aField.Tag() != "input") return false;
  TNode form = aField.Parent();
  while (form && form.Tag() != "form") form = form.Parent();
  if (!form) return false;
  std::vector<TNode> fields;
  Elements(form, fields);
  const TNode* user = nullptr;
  const TNode* password = nullptr;
  for (const TNode& field : fields) {
    if (field.Tag() != "input" || !field.Has("name")) continue;
    const QString type = field.Attribute("type").toLower();
    if (type == "password") {
      if (password != nullptr) return false;  // a form to register or change a password
      password = &field;
    } else if (password == nullptr && (type.isEmpty() || type == "text" || type == "email")) {
      user = &field;
    }
  }
  if (user == nullptr || password == nullptr) return false;
  cef_domdocument_t* document = aField.Get()->get_document(aField.Get());
  const QString base = document != nullptr ? TakeText(document->get_base_url(document)) : QString();
  const QString action = form.Attribute("action");
  const QString target = action.isEmpty() ? base : Complete(document, action);
  Release(document);
  const cef_rect_t bounds = user->Get()->get_element_bounds(user->Get());
  Send(aFrame, "isloginformcefmsg",
       {Arg(user->Attribute("name")), Arg(password->Attribute("name")), Arg(bounds.x), Arg(bounds.y),
        Arg(bounds.width), Arg(bounds.height), Arg(target),
        Flag(form.Attribute("autocomplete").compare("off", Qt::CaseInsensitive) == 0), Arg(base),
        Arg(user->Attribute("type").compare("email", Qt::CaseInsensitive) == 0 ? 2 : 1), Flag(user->Same(aField))});
  return true;
}

// The head's icon and feed links, then the first login form of the page.
void SearchLinks(cef_frame_t* aFrame, cef_domdocument_t* aDocument) {
  QString icon;
  std::vector<TArgument> feeds{Arg(0)};
  if (TNode head(aDocument->get_head(aDocument)); head) {
    for (const TNode& link : head.Children()) {
      if (link.Tag() != "link") continue;
      const QStringList rel = link.Attribute("rel").toLower().split(' ', Qt::SkipEmptyParts);
      const QString type = link.Attribute("type").toLower();
      const QString href = Complete(aDocument, link.Attribute("href"));
      if (rel.contains("icon") && icon.isEmpty()) icon = href;
      if (rel.contains("alternate") && (type == "application/rss+xml" || type == "application/atom+xml")) {
        const QString title = link.Attribute("title");
        feeds.push_back(Arg(href));
        feeds.push_back(Arg(title.isEmpty() ? href : title));
        ++feeds.front().Number;
      }
    }
  }
  Send(aFrame, "searchfaviconcefmsg", {Arg(icon), Arg(icon)});
  if (feeds.front().Number > 0) Send(aFrame, "searchfeedscefmsg", feeds);
  std::vector<TNode> elements;
  Elements(TNode(aDocument->get_document(aDocument)), elements);
  for (const TNode& element : elements)
    if (element.Tag() == "input" && element.Attribute("type").toLower() == "password" &&
        SendLoginForm(aFrame, element))
      break;
}

struct TLinksVisitor : TOwnStruct<cef_domvisitor_t> {
  cef_frame_t* Frame = nullptr;  // during the visit only
  TLinksVisitor() {
    Struct.visit = [](cef_domvisitor_t* aSelf, cef_domdocument_t* aDocument) {
      SearchLinks(ObjectOf<TLinksVisitor>(aSelf)->Frame, aDocument);
      Release(aDocument);
    };
  }
};

// A failed load is told back as "loaderror" with its code and address.
struct TFeedLoadHandler : TOwnStruct<cef_load_handler_t> {
  TFeedLoadHandler() {
    Struct.on_load_error = [](cef_load_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_errorcode_t aCode,
                              const cef_string_t*, const cef_string_t* aUrl) {
      Send(aFrame, "loaderror", {Arg(static_cast<int>(aCode)), Arg(Text(*aUrl))});
      Release(aFrame);
      Release(aBrowser);
    };
  }
};

struct TFeedRenderHandler : TOwnStruct<cef_render_process_handler_t> {
  TFeedLoadHandler Load;
  TFeedRenderHandler() {
    Struct.get_load_handler = [](cef_render_process_handler_t* aSelf) {
      return ObjectOf<TFeedRenderHandler>(aSelf)->Load.Give();
    };
    Struct.on_process_message_received = [](cef_render_process_handler_t*, cef_browser_t* aBrowser,
                                            cef_frame_t* aFrame, cef_process_id_t aSource,
                                            cef_process_message_t* aMessage) {
      const bool searchLinks = aBrowser != nullptr && aSource == PID_BROWSER && aFrame != nullptr &&
                               TakeText(aMessage->get_name(aMessage)) == "searchlinkscefmsg";
      if (searchLinks) {
        static TLinksVisitor visitor;  // the renderer thread's only
        visitor.Frame = aFrame;
        aFrame->visit_dom(aFrame, visitor.Give());
      }
      Release(aMessage);
      Release(aFrame);
      Release(aBrowser);
      return searchLinks ? 1 : 0;
    };
    Struct.on_focused_node_changed = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                        cef_domnode_t* aNode) {
      const TNode node(aNode);
      if (!SendLoginForm(aFrame, node)) Send(aFrame, "hideautofillcefmsg", {});
      Release(aFrame);
      Release(aBrowser);
    };
    Struct.on_uncaught_exception = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                      cef_v8context_t* aContext, cef_v8exception_t* aException,
                                      cef_v8stack_trace_t* aTrace) {
      Send(aFrame, "uncaughtexceptionmsg",
           {Arg(TakeText(aException->get_message(aException))),
            Arg(TakeText(aException->get_script_resource_name(aException))),
            Arg(aException->get_line_number(aException))});
      Release(aTrace);
      Release(aException);
      Release(aContext);
      Release(aFrame);
      Release(aBrowser);
    };
  }
};

struct TFeedRenderApp : TOwnStruct<cef_app_t> {
  TFeedRenderHandler Handler;
  TFeedRenderApp() {
    Struct.get_render_process_handler = [](cef_app_t* aSelf) {
      return ObjectOf<TFeedRenderApp>(aSelf)->Handler.Give();
    };
  }
};

const TRegisterSubProcessEntry GEntry(&RunQtRenderFeedApp);

}  // namespace

int RunQtRenderFeedApp(int argc, char** argv) {
  static TFeedRenderApp app;
  const cef_main_args_t args{argc, argv};
  return cef_execute_process(&args, app.Give(), nullptr);
}
