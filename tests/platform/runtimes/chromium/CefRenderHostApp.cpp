/*
 * Runs in the child process as a CEF app whose render-process handler the test drives by messages.
 * Page events are recorded in GEvents until an "Events" message asks for them, while exceptions,
 * focus changes and DOM walks are sent back as messages of their own. Incoming messages are told
 * apart by name, and the answers leave through the frame for the browser process. Callbacks own
 * the references they receive and release them after the last use. The app is static and holds its
 * handlers as members, and the visitors are static too, so they outlive the references lent to the
 * runtime.
 */
#include "CefRenderHostApp.h"

#include <QStringList>
#include <mutex>

#include "CefTestStrings.h"
#include "support/TestChild.h"

namespace {

// What reached the handler, in order (the renderer thread writes, any reply reads).
std::mutex GEventsLock;  // guards GEvents
// Nothing clears it: an "Events" answer holds the whole history of the process, so a test
// interested in the latest page compares the end of the text.
QStringList GEvents;

void Record(const QString& aEvent) {
  const std::lock_guard lock(GEventsLock);
  GEvents << aEvent;
}

void SetText(cef_list_value_t* aList, size_t aIndex, const QString& aText) {
  // aText outlives the view for the length of the call, so callers may pass a temporary such as
  // tags.join(',').
  const cef_string_t view = View(aText);
  aList->set_string(aList, aIndex, &view);
}

// Sends a message named aName with the list the filler writes.
template <class TFill>
void Reply(cef_frame_t* aFrame, const QString& aName, TFill aFill) {
  // aFill runs before this returns, so it may capture the caller's locals by reference. The list
  // is released before the message is sent, and the send takes the message's reference, which is
  // why no release follows it. The frame stays the caller's.
  const cef_string_t name = View(aName);
  cef_process_message_t* reply = cef_process_message_create(&name);
  cef_list_value_t* arguments = reply->get_argument_list(reply);
  aFill(arguments);
  Release(arguments);
  aFrame->send_process_message(aFrame, PID_BROWSER, reply);
}

QString TextOf(cef_string_userfree_t aText) { return TakeText(aText); }

// Element tags in document order, from the node down.
void CollectTags(cef_domnode_t* aNode, QStringList& aTags) {
  if (aNode->is_element(aNode)) aTags << TextOf(aNode->get_element_tag_name(aNode));
  cef_domnode_t* child = aNode->get_first_child(aNode);
  while (child != nullptr) {
    CollectTags(child, aTags);
    // The sibling is fetched while the child is still held, since the child may be gone after its
    // release.
    cef_domnode_t* next = child->get_next_sibling(child);
    Release(child);
    child = next;
  }
}

struct TTestDomVisitor : TOwnStruct<cef_domvisitor_t> {
  // Borrowed from the message handler, which sets it before visit_dom and releases it afterwards;
  // the visit must therefore happen within that call.
  cef_frame_t* Frame = nullptr;  // during visit_dom only
  TTestDomVisitor() {
    Struct.visit = [](cef_domvisitor_t* aSelf, cef_domdocument_t* aDocument) {
      auto* self = ObjectOf<TTestDomVisitor>(aSelf);
      // This is the document node, above the html element, so a null parent is the expected
      // answer.
      cef_domnode_t* root = aDocument->get_document(aDocument);
      cef_domnode_t* parent = root->get_parent(root);
      const bool parentNull = parent == nullptr;
      Release(parent);
      QStringList tags;
      CollectTags(root, tags);
      const QString linkId = "link";
      const QString href = "href";
      const cef_string_t vlinkId = View(linkId), vhref = View(href);
      cef_domnode_t* link = aDocument->get_element_by_id(aDocument, &vlinkId);
      const QString target = link != nullptr ? TextOf(link->get_element_attribute(link, &vhref)) : QString();
      // The link's previous sibling is the paragraph, whose next sibling is the link again.
      bool siblings = false;
      if (link != nullptr) {
        cef_domnode_t* previous = link->get_previous_sibling(link);
        if (previous != nullptr) {
          cef_domnode_t* back = previous->get_next_sibling(previous);
          // is_same takes over the reference of its argument, so the link is passed with an extra
          // one and its own is left for the release below. WithRef comes last in the condition:
          // when an earlier part is false, no reference is added that nobody would give back.
          siblings = TextOf(previous->get_element_tag_name(previous)) == "P" && back != nullptr &&
                     back->is_same(back, WithRef(link));
          Release(back);
          Release(previous);
        }
      }
      const QString title = TextOf(aDocument->get_title(aDocument));
      Release(link);
      Release(root);
      Release(aDocument);
      // The nodes and the document are already released; the reply is filled from copies in Qt
      // types. The test reads the arguments by position: tags, link target, missing parent,
      // siblings, title.
      Reply(self->Frame, "DomVisited", [&](cef_list_value_t* aArguments) {
        SetText(aArguments, 0, tags.join(','));
        SetText(aArguments, 1, target);
        aArguments->set_bool(aArguments, 2, parentNull);
        aArguments->set_bool(aArguments, 3, siblings);
        SetText(aArguments, 4, title);
      });
    };
  }
  static cef_domnode_t* WithRef(cef_domnode_t* aNode) {
    aNode->base.add_ref(&aNode->base);
    return aNode;
  }
};

struct TTestStringVisitor : TOwnStruct<cef_string_visitor_t> {
  // Visits append, so whoever reuses the visitor has to clear this first.
  QString Collected;
  TTestStringVisitor() {
    Struct.visit = [](cef_string_visitor_t* aSelf, const cef_string_t* aText) {
      ObjectOf<TTestStringVisitor>(aSelf)->Collected += Text(*aText);
    };
  }
};

// Loading events carry no reply of their own; the texts recorded here are what an "Events" answer
// shows. One page gives loading, load_start, load_end 200, loaded, with context_created after
// load_start.
struct TTestLoadHandler : TOwnStruct<cef_load_handler_t> {
  TTestLoadHandler() {
    Struct.on_loading_state_change = [](cef_load_handler_t*, cef_browser_t* aBrowser, int aLoading, int, int) {
      Release(aBrowser);  // null for a host opened without a browser
      Record(aLoading ? "loading" : "loaded");
    };
    Struct.on_load_start = [](cef_load_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                              cef_transition_type_t) {
      Release(aBrowser);  // null for a host opened without a browser
      Record("load_start");
      Release(aFrame);
    };
    Struct.on_load_end = [](cef_load_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, int aStatus) {
      Release(aBrowser);  // null for a host opened without a browser
      Record(QString("load_end %1").arg(aStatus));
      Release(aFrame);
    };
    Struct.on_load_error = [](cef_load_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_errorcode_t aCode,
                              const cef_string_t* aText, const cef_string_t*) {
      Release(aBrowser);  // null for a host opened without a browser
      Record(QString("load_error %1 %2").arg(aCode).arg(Text(*aText)));
      Release(aFrame);
    };
  }
};

struct TTestRenderHandler : TOwnStruct<cef_render_process_handler_t> {
  TTestLoadHandler Load;

  TTestRenderHandler() {
    Struct.on_web_kit_initialized = [](cef_render_process_handler_t*) { Record("web_kit_initialized"); };
    Struct.get_load_handler = [](cef_render_process_handler_t* aSelf) {
      return ObjectOf<TTestRenderHandler>(aSelf)->Load.Give();
    };
    Struct.on_context_created = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                   cef_v8context_t* aContext) {
      Release(aBrowser);  // null for a host opened without a browser
      cef_frame_t* own = aContext->get_frame(aContext);
      // Compares pointers, so the context has to name the very frame object that was passed in.
      // Anything else records a different word and fails the test's text comparison. Both frames
      // are still held at this point.
      Record(aContext->is_valid(aContext) && own == aFrame ? "context_created" : "context_created badly");
      Release(own);
      Release(aContext);
      Release(aFrame);
    };
    Struct.on_context_released = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                    cef_v8context_t* aContext) {
      Release(aBrowser);  // null for a host opened without a browser
      Record("context_released");
      Release(aContext);
      Release(aFrame);
    };
    Struct.on_uncaught_exception = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                      cef_v8context_t* aContext, cef_v8exception_t* aException,
                                      cef_v8stack_trace_t* aTrace) {
      Release(aBrowser);  // null for a host opened without a browser
      QStringList functions;
      for (int i = 0; i < aTrace->get_frame_count(aTrace); ++i) {
        cef_v8stack_frame_t* frame = aTrace->get_frame(aTrace, i);
        functions << QString("%1@%2:%3")
                         .arg(TextOf(frame->get_function_name(frame)), TextOf(frame->get_script_name(frame)))
                         .arg(frame->get_line_number(frame));
        Release(frame);
      }
      const QString message = TextOf(aException->get_message(aException));
      const int line = aException->get_line_number(aException);
      const bool contextValid = aContext != nullptr && aContext->is_valid(aContext);
      // The filler still asks the trace for its frame count, so the trace may be released only
      // after the reply.
      Reply(aFrame, "Exception", [&](cef_list_value_t* aArguments) {
        SetText(aArguments, 0, message);
        aArguments->set_int(aArguments, 1, aTrace->get_frame_count(aTrace));
        SetText(aArguments, 2, functions.join(' '));
        aArguments->set_int(aArguments, 3, line);
        aArguments->set_bool(aArguments, 4, contextValid);
      });
      Release(aTrace);
      Release(aException);
      Release(aContext);
      Release(aFrame);
    };
    Struct.on_focused_node_changed = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                        cef_domnode_t* aNode) {
      Release(aBrowser);  // null for a host opened without a browser
      const QString id = "id";
      const cef_string_t vid = View(id);
      // Focus that lands on no node comes as null and is still reported, as "(none)", an empty id
      // and false, so the test gets one answer for each change.
      const QString tag = aNode != nullptr ? TextOf(aNode->get_element_tag_name(aNode)) : "(none)";
      const QString nodeId = aNode != nullptr ? TextOf(aNode->get_element_attribute(aNode, &vid)) : QString();
      const bool editable = aNode != nullptr && aNode->is_editable(aNode);
      Reply(aFrame, "Focused", [&](cef_list_value_t* aArguments) {
        SetText(aArguments, 0, tag);
        SetText(aArguments, 1, nodeId);
        aArguments->set_bool(aArguments, 2, editable);
      });
      Release(aNode);
      Release(aFrame);
    };
    // The browser's identifier, whether it is a popup and its extra information's
    // "purpose", told back through its main frame.
    Struct.on_browser_created = [](cef_render_process_handler_t*, cef_browser_t* aBrowser,
                                   cef_dictionary_value_t* aExtra) {
      const QString key = "purpose";
      const cef_string_t vkey = View(key);
      // "(none)" tells a browser without extra information from one whose information lacks the
      // key.
      const QString purpose = aExtra != nullptr ? TextOf(aExtra->get_string(aExtra, &vkey)) : "(none)";
      Record("browser_created");
      cef_frame_t* frame = aBrowser->get_main_frame(aBrowser);
      cef_browser_t* owner = frame->get_browser(frame);
      // is_same takes over the owner's reference, so the owner is missing from the releases below.
      // A popup with identifier 3 and the purpose "help" reports "3 1 help same".
      const bool same = aBrowser->is_same(aBrowser, owner) != 0;
      Reply(frame, "BrowserCreated", [&](cef_list_value_t* aArguments) {
        SetText(aArguments, 0,
                QString("%1 %2 %3 %4")
                    .arg(aBrowser->get_identifier(aBrowser))
                    .arg(aBrowser->is_popup(aBrowser))
                    .arg(purpose, same ? "same" : "other"));
      });
      Release(frame);
      Release(aExtra);
      Release(aBrowser);
    };
    Struct.on_browser_destroyed = [](cef_render_process_handler_t*, cef_browser_t* aBrowser) {
      // The word "valid" is added only if the browser still calls itself valid at this late point.
      Record(aBrowser->is_valid(aBrowser) ? "browser_destroyed valid" : "browser_destroyed");
      Release(aBrowser);
    };
    Struct.on_process_message_received = [](cef_render_process_handler_t*, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                            cef_process_id_t aSource, cef_process_message_t* aMessage) {
      Release(aBrowser);  // null for a host opened without a browser
      const QString name = TextOf(aMessage->get_name(aMessage));
      int handled = 1;
      // Only the browser process gets an echo; the same name from elsewhere falls through to the
      // last branch and counts as not handled.
      if (name == "Echo" && aSource == PID_BROWSER) {
        const QString replyName = "EchoReply";
        const cef_string_t vreply = View(replyName);
        cef_process_message_t* reply = cef_process_message_create(&vreply);
        cef_list_value_t* from = aMessage->get_argument_list(aMessage);
        cef_list_value_t* to = reply->get_argument_list(reply);
        // Values are moved over without looking at their types, so nested lists are echoed too.
        // set_value takes the reference that get_value returned, so there is nothing to release in
        // the loop.
        for (size_t i = 0; i < from->get_size(from); ++i) to->set_value(to, i, from->get_value(from, i));
        Release(from);
        Release(to);
        aFrame->send_process_message(aFrame, PID_BROWSER, reply);
      } else if (name == "VisitDom") {
        static TTestDomVisitor visitor;  // the renderer thread's only
        // The frame is set before the visit, as the visitor sends "DomVisited" through it by
        // itself; this branch sends nothing.
        visitor.Frame = aFrame;
        aFrame->visit_dom(aFrame, visitor.Give());
      } else if (name == "Text") {
        // The frame's text, then whether its markup came too: one reply.
        static TTestStringVisitor text, markup;
        // The visitors are static and still hold the texts of the previous request.
        text.Collected.clear();
        markup.Collected.clear();
        // Both visitors have to be called before these two calls return, because the next
        // statement reads what they collected.
        aFrame->get_text(aFrame, text.Give());
        aFrame->get_source(aFrame, markup.Give());
        // If the link is missing, the whole markup goes into the reply, so a failed comparison
        // shows what came instead. With the text " The page Hi" and the link present, the answer
        // is " The page HiMarkup".
        const QString both = text.Collected + (markup.Collected.contains("<a href=\"/next.html\" id=\"link\"></a>")
                                                   ? "Markup"
                                                   : "NoMarkup:" + markup.Collected);
        Reply(aFrame, "Text", [&](cef_list_value_t* aArguments) { SetText(aArguments, 0, both); });
      } else if (name == "Events") {
        QStringList events;
        {
          const std::lock_guard lock(GEventsLock);
          // Copied so that the lock is not held while the reply is built and sent.
          events = GEvents;
        }
        Reply(aFrame, "Events", [&](cef_list_value_t* aArguments) { SetText(aArguments, 0, events.join(',')); });
      } else {
        // Zero tells the runtime that nobody took the message; the message and the frame are
        // released below all the same.
        handled = 0;
      }
      Release(aMessage);
      Release(aFrame);
      return handled;
    };
  }
};

struct TTestRenderApp : TOwnStruct<cef_app_t> {
  TTestRenderHandler Handler;
  TTestRenderApp() {
    Struct.get_render_process_handler = [](cef_app_t* aSelf) {
      return ObjectOf<TTestRenderApp>(aSelf)->Handler.Give();
    };
  }
};

// Nothing uses this object by name; constructing it at start-up is its whole effect.
const TRegisterSubProcessEntry GEntry(&RunRenderHostApp);

}  // namespace

int RunRenderHostApp(int argc, char** argv) {
  // Static, so the references the runtime still holds at the end point to a living object. The
  // result becomes the exit code of a child process and is -1 in a process that is to go on as the
  // browser.
  static TTestRenderApp app;
  const cef_main_args_t args{argc, argv};
  return cef_execute_process(&args, app.Give(), nullptr);
}
