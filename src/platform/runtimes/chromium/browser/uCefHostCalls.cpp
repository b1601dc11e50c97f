#include "platform/runtimes/chromium/browser/uCefHostCalls.h"

#include <QHash>
#include <QJsonArray>
#include <QVector>
#include <functional>
#include <mutex>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefEngineImages.h"
#include "platform/runtimes/chromium/browser/uCefRecorder.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"
#include "platform/runtimes/engine/uPdfWriter.h"

namespace cef {
namespace {

// What the runtime keeps of a browser's host calls between them.
struct THostState {
  int FindId = 0;       // the last find request's identifier
  QString FindText;     // the text of the find under way
  int ActiveMatch = 0;  // its active match, 1-based; 0 for none
  bool Muted = false;
  int FrameRate = 30;
};

std::mutex GStatesLock;  // guards GStates
QHash<int, THostState> GStates;

template <class TChange>
auto ChangeState(int aBrowser, TChange&& aChange) {
  const std::lock_guard lock(GStatesLock);
  return aChange(GStates[aBrowser]);
}

// One recorded call: the browser (and frame) it is for, its arguments, and the answer
// the scenario gave for the member.
struct TCall {
  int Browser = 0;
  std::int64_t Frame = 0;
  QList<TArgument>& Arguments;
  QJsonObject Answer;

  [[nodiscard]] QString Text(int aIndex) const { return Arguments.at(aIndex).Json.toString(); }
  [[nodiscard]] int Int(int aIndex) const { return Arguments.at(aIndex).Json.toInt(); }
  // The counted argument, taken over (null when none came).
  template <class TStruct>
  [[nodiscard]] std::shared_ptr<TStruct> Kept(int aIndex) {
    return SharedReference(reinterpret_cast<TStruct*>(Arguments[aIndex].Keep()));
  }
};

// Runs aCall on the UI thread, after the program's call returned.
void Later(std::function<void()> aCall) {
  if (!PostToThread(TID_UI, std::move(aCall)))
    qCWarning(lcRuntimeChromium) << "an owner's callback is dropped: the runtime stops";
}

// The client's handler of a family, or null; the caller adopts it.
template <class THandler>
THandler* HandlerOf(int aBrowser, THandler* (CEF_CALLBACK* cef_client_t::*aGetter)(cef_client_t*)) {
  TAdopted client(ClientOf(aBrowser));
  return client.get() != nullptr && client.get()->*aGetter != nullptr ? (client.get()->*aGetter)(client.get())
                                                                       : nullptr;
}

// The owner's find handler hears the result of find request aId.
void TellFindResult(int aBrowser, int aId, int aCount, const cef_rect_t& aRect, int aActive) {
  TAdopted handler(HandlerOf(aBrowser, &cef_client_t::get_find_handler));
  if (handler.get() == nullptr || handler.get()->on_find_result == nullptr) return;
  engine::NoteCallbackFired("cef_find_handler_t", "on_find_result");
  handler.get()->on_find_result(handler.get(), BrowserOf(aBrowser), aId, aCount, &aRect, aActive, 1);
}

TAnswer Find(TCall& aCall) {
  const QString text = aCall.Text(0);
  if (text.isEmpty()) return {};
  const bool forward = aCall.Int(1) != 0, next = aCall.Int(3) != 0;
  // An engine that finds for itself counts the matches; the rectangle stays empty.
  const engine::TFindRequest request{text, forward, aCall.Int(2) != 0, next};
  const int engineId = ChangeState(aCall.Browser, [](THostState& aState) { return aState.FindId + 1; });
  if (Backend()->Find(aCall.Browser, request, [browser = aCall.Browser, engineId](int aCount, int aActive) {
        TellFindResult(browser, engineId, aCount, cef_rect_t{}, aActive);
      })) {
    ChangeState(aCall.Browser, [&](THostState& aState) {
      aState.FindText = text;
      ++aState.FindId;
    });
    return {};
  }
  const int count = std::max(0, aCall.Answer.value(QLatin1String("count")).toInt());
  const cef_rect_t rect = RectOf(aCall.Answer.value(QLatin1String("selectionRect")));
  const auto [id, active] = ChangeState(aCall.Browser, [&](THostState& aState) {
    int match = 0;
    if (count > 0 && next && aState.FindText == text && aState.ActiveMatch > 0)
      match = forward ? aState.ActiveMatch % count + 1 : (aState.ActiveMatch + count - 2) % count + 1;
    else if (count > 0)
      match = forward ? 1 : count;
    aState.FindText = text;
    aState.ActiveMatch = match;
    return std::pair(++aState.FindId, match);
  });
  // Named copies: clang 14 cannot capture structured bindings in a lambda.
  Later([browser = aCall.Browser, id = id, count, rect, active = active] { TellFindResult(browser, id, count, rect, active); });
  return {};
}

TAnswer StopFinding(TCall& aCall) {
  (void)Backend()->StopFinding(aCall.Browser);
  ChangeState(aCall.Browser, [](THostState& aState) {
    aState.FindText.clear();
    aState.ActiveMatch = 0;
  });
  return {};
}

TAnswer Print(TCall& aCall) {
  // The printing that follows (settings, dialog, job) is the print handler's, which
  // the scenario's print steps play.
  Later([browser = aCall.Browser] {
    TAdopted handler(HandlerOf(browser, &cef_client_t::get_print_handler));
    if (handler.get() == nullptr || handler.get()->on_print_start == nullptr) return;
    engine::NoteCallbackFired("cef_print_handler_t", "on_print_start");
    handler.get()->on_print_start(handler.get(), BrowserOf(browser));
  });
  return {};
}

// Page sizes in the settings are in micrometres.
double Points(int aMicrometres) { return aMicrometres * 72.0 / 25400.0; }

TAnswer PrintToPdf(TCall& aCall) {
  const QString path = aCall.Text(0);
  const QJsonObject settings = aCall.Arguments.at(1).Json.toObject();
  std::shared_ptr<cef_pdf_print_callback_t> callback = aCall.Kept<cef_pdf_print_callback_t>(2);
  const auto finished = [callback, path](bool aWritten) {
    if (callback == nullptr || callback->on_pdf_print_finished == nullptr) return;
    engine::NoteCallbackFired("cef_pdf_print_callback_t", "on_pdf_print_finished");
    const cef_string_t view = ViewOf(path);
    callback->on_pdf_print_finished(callback.get(), &view, aWritten ? 1 : 0);
  };
  // Micrometres to millimetres.
  const engine::TPdfPaper paper{settings.value(QLatin1String("page_width")).toInt() / 1000.0,
                                settings.value(QLatin1String("page_height")).toInt() / 1000.0,
                                settings.value(QLatin1String("landscape")).toInt() != 0};
  if (Backend()->PrintToPdf(aCall.Browser, path, paper, finished)) return {};
  const bool refused = aCall.Answer.value(QLatin1String("ok")) == QJsonValue(false);
  const auto data = Backend()->Browsers().Find(aCall.Browser);
  const QString title = data ? data->Title : QString();
  Later([browser = aCall.Browser, path, settings, finished, refused, title] {
    double width = Points(settings.value(QLatin1String("page_width")).toInt());
    double height = Points(settings.value(QLatin1String("page_height")).toInt());
    if (width <= 0 || height <= 0) {
      // Without a size of its own the page takes the one the owner's print handler
      // gives, in points.
      TAdopted handler(HandlerOf(browser, &cef_client_t::get_print_handler));
      if (handler.get() != nullptr && handler.get()->get_pdf_paper_size != nullptr) {
        engine::NoteCallbackFired("cef_print_handler_t", "get_pdf_paper_size");
        const cef_size_t size = handler.get()->get_pdf_paper_size(handler.get(), BrowserOf(browser), 72);
        width = size.width;
        height = size.height;
      }
    }
    if (settings.value(QLatin1String("landscape")).toInt() != 0) std::swap(width, height);
    QString error;
    const bool ok = !refused && engine::WriteSmallPdf(path, title, width, height, error);
    if (!ok && !error.isEmpty()) qCWarning(lcRuntimeChromium).noquote() << "print to PDF:" << error;
    finished(ok);
  });
  return {};
}

TAnswer SetAudioMuted(TCall& aCall) {
  (void)Backend()->SetAudioMuted(aCall.Browser, aCall.Int(0) != 0);
  ChangeState(aCall.Browser, [mute = aCall.Int(0) != 0](THostState& aState) { aState.Muted = mute; });
  return {};
}

TAnswer IsAudioMuted(TCall& aCall) {
  return {ChangeState(aCall.Browser, [](THostState& aState) { return aState.Muted ? 1 : 0; })};
}

// The image a scripted download delivers: one bitmap of the answer's size and colour,
// no larger than the program asked for.
cef_image_t* ScriptedImage(const QJsonObject& aAnswer, uint32_t aMaxSize) {
  int width = aAnswer.value(QLatin1String("width")).toInt(16);
  int height = aAnswer.value(QLatin1String("height")).toInt(16);
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
  if (aMaxSize > 0 && uint32_t(std::max(width, height)) > aMaxSize) {
    const double scale = double(aMaxSize) / std::max(width, height);
    width = std::max(1, int(width * scale));
    height = std::max(1, int(height * scale));
  }
  const auto colour = static_cast<uint32_t>(aAnswer.value(QLatin1String("color")).toInteger(0xff3366cc));
  const QVector<uint32_t> pixels(qsizetype(width) * height, colour);
  cef_image_t* image = cef_image_create();
  if (image != nullptr &&
      image->add_bitmap(image, 1.0f, width, height, CEF_COLOR_TYPE_BGRA_8888, CEF_ALPHA_TYPE_PREMULTIPLIED,
                        pixels.constData(), size_t(pixels.size()) * sizeof(uint32_t)) == 0) {
    image->base.release(&image->base);
    return nullptr;
  }
  return image;
}

TAnswer DownloadImage(TCall& aCall) {
  const QString url = aCall.Text(0);
  const auto maxSize = static_cast<uint32_t>(aCall.Arguments.at(2).Json.toInteger());
  std::shared_ptr<cef_download_image_callback_t> callback = aCall.Kept<cef_download_image_callback_t>(4);
  if (DownloadImageOnEngine(aCall.Browser, url, maxSize, callback)) return {};
  const int status = aCall.Answer.value(QLatin1String("status")).toInt(404);
  Later([url, maxSize, callback, status, answer = aCall.Answer] {
    if (callback == nullptr || callback->on_download_image_finished == nullptr) return;
    engine::NoteCallbackFired("cef_download_image_callback_t", "on_download_image_finished");
    const cef_string_t view = ViewOf(url);
    callback->on_download_image_finished(callback.get(), &view, status,
                                         status == 200 ? ScriptedImage(answer, maxSize) : nullptr);
  });
  return {};
}

// An engine that downloads for real asks the browser's download handler.
TAnswer StartDownload(TCall& aCall) {
  (void)Backend()->StartDownload(aCall.Browser, aCall.Text(0));
  return {};
}

TAnswer RunFileDialog(TCall& aCall) {
  std::shared_ptr<cef_run_file_dialog_callback_t> callback = aCall.Kept<cef_run_file_dialog_callback_t>(4);
  const QJsonArray paths = aCall.Answer.value(QLatin1String("paths")).toArray();
  Later([callback, paths] {
    if (callback == nullptr || callback->on_file_dialog_dismissed == nullptr) return;
    // A dialog the user cancelled gives no list at all.
    cef_string_list_t list = paths.isEmpty() ? nullptr : cef_string_list_alloc();
    for (const QJsonValue& path : paths) {
      const QString text = path.toString();
      const cef_string_t view = ViewOf(text);
      cef_string_list_append(list, &view);
    }
    engine::NoteCallbackFired("cef_run_file_dialog_callback_t", "on_file_dialog_dismissed");
    callback->on_file_dialog_dismissed(callback.get(), list);
    if (list != nullptr) cef_string_list_free(list);
  });
  return {};
}

// A windowless browser paints its view: the render handler gives the view's size and
// gets one frame of it.
void Paint(int aBrowser, cef_paint_element_type_t aType) {
  Later([aBrowser, aType] {
    TAdopted handler(HandlerOf(aBrowser, &cef_client_t::get_render_handler));
    if (handler.get() == nullptr) return;
    cef_rect_t view{0, 0, 0, 0};
    if (handler.get()->get_view_rect != nullptr) {
      engine::NoteCallbackFired("cef_render_handler_t", "get_view_rect");
      handler.get()->get_view_rect(handler.get(), BrowserOf(aBrowser), &view);
    }
    if (view.width <= 0 || view.height <= 0 || view.width > 8192 || view.height > 8192 ||
        handler.get()->on_paint == nullptr)
      return;
    const QVector<uint32_t> pixels(qsizetype(view.width) * view.height, 0xffffffffu);
    const cef_rect_t dirty{0, 0, view.width, view.height};
    engine::NoteCallbackFired("cef_render_handler_t", "on_paint");
    handler.get()->on_paint(handler.get(), BrowserOf(aBrowser), aType, 1, &dirty, pixels.constData(), view.width,
                            view.height);
  });
}

TAnswer WasResized(TCall& aCall) {
  Paint(aCall.Browser, PET_VIEW);
  return {};
}

TAnswer Invalidate(TCall& aCall) {
  Paint(aCall.Browser, static_cast<cef_paint_element_type_t>(aCall.Int(0)));
  return {};
}

TAnswer ExternalBeginFrame(TCall& aCall) {
  Paint(aCall.Browser, PET_VIEW);
  return {};
}

TAnswer ScreenInfoChanged(TCall& aCall) {
  Later([browser = aCall.Browser] {
    TAdopted handler(HandlerOf(browser, &cef_client_t::get_render_handler));
    if (handler.get() == nullptr || handler.get()->get_screen_info == nullptr) return;
    engine::NoteCallbackFired("cef_render_handler_t", "get_screen_info");
    cef_screen_info_t info{};
    info.device_scale_factor = 1.0f;
    (void)handler.get()->get_screen_info(handler.get(), BrowserOf(browser), &info);
  });
  Paint(aCall.Browser, PET_VIEW);
  return {};
}

TAnswer SetFrameRate(TCall& aCall) {
  // The runtime's bounds: one to sixty frames a second.
  ChangeState(aCall.Browser, [rate = std::clamp(aCall.Int(0), 1, 60)](THostState& aState) { aState.FrameRate = rate; });
  return {};
}

TAnswer GetFrameRate(TCall& aCall) {
  return {ChangeState(aCall.Browser, [](THostState& aState) { return aState.FrameRate; })};
}

void Visit(const std::shared_ptr<cef_string_visitor_t>& aVisitor, const QString& aText) {
  if (aVisitor == nullptr || aVisitor->visit == nullptr) return;
  engine::NoteCallbackFired("cef_string_visitor_t", "visit");
  const cef_string_t view = ViewOf(aText);
  aVisitor->visit(aVisitor.get(), &view);
}

// A frame's text or source: the engine's page's, or the answer's text for the frame
// (by name, else for any).
template <engine::TPageText VWhich>
TAnswer VisitText(TCall& aCall) {
  std::shared_ptr<cef_string_visitor_t> visitor = aCall.Kept<cef_string_visitor_t>(0);
  if (Backend()->VisitText(aCall.Browser, VWhich, [visitor](const QString& aText) { Visit(visitor, aText); }))
    return {};
  const auto data = Backend()->Browsers().Find(aCall.Browser);
  const engine::TFrameData* frame = data ? data->Frame(aCall.Frame) : nullptr;
  const QJsonObject byFrame = aCall.Answer.value(QLatin1String("frames")).toObject();
  const QString name = frame != nullptr ? frame->Name : QString();
  const QString text = byFrame.contains(name) ? byFrame.value(name).toString()
                                              : aCall.Answer.value(QLatin1String("text")).toString();
  Later([visitor, text] { Visit(visitor, text); });
  return {};
}

// An editing command reaches the engine's page; the answer stays the recorded one.
template <engine::TEditCommand VCommand>
TAnswer Edit(TCall& aCall) {
  (void)Backend()->Edit(aCall.Browser, VCommand);
  return {aCall.Answer.value(QLatin1String("value"))};
}

TAnswer ExecuteScript(TCall& aCall) {
  (void)Backend()->ExecuteScript(aCall.Browser, aCall.Text(0));
  return {aCall.Answer.value(QLatin1String("value"))};
}

// Members that are only recorded answer what the scenario gives as "value" (their
// type's zero without one): the window-rendering state, the extension a browser
// hosts, ...
TAnswer RecordedOnly(TCall& aCall) { return {aCall.Answer.value(QLatin1String("value"))}; }

using TBehaviour = TAnswer (*)(TCall&);

TBehaviour BehaviourOf(const char* aMember) {
  static const QHash<QString, TBehaviour> behaviours{
      {QStringLiteral("find"), &Find},
      {QStringLiteral("stop_finding"), &StopFinding},
      {QStringLiteral("print"), &Print},
      {QStringLiteral("print_to_pdf"), &PrintToPdf},
      {QStringLiteral("set_audio_muted"), &SetAudioMuted},
      {QStringLiteral("is_audio_muted"), &IsAudioMuted},
      {QStringLiteral("download_image"), &DownloadImage},
      {QStringLiteral("start_download"), &StartDownload},
      {QStringLiteral("run_file_dialog"), &RunFileDialog},
      {QStringLiteral("was_resized"), &WasResized},
      {QStringLiteral("invalidate"), &Invalidate},
      {QStringLiteral("send_external_begin_frame"), &ExternalBeginFrame},
      {QStringLiteral("notify_screen_info_changed"), &ScreenInfoChanged},
      {QStringLiteral("set_windowless_frame_rate"), &SetFrameRate},
      {QStringLiteral("get_windowless_frame_rate"), &GetFrameRate},
      {QStringLiteral("get_source"), &VisitText<engine::TPageText::Source>},
      {QStringLiteral("get_text"), &VisitText<engine::TPageText::Text>},
      {QStringLiteral("undo"), &Edit<engine::TEditCommand::Undo>},
      {QStringLiteral("redo"), &Edit<engine::TEditCommand::Redo>},
      {QStringLiteral("cut"), &Edit<engine::TEditCommand::Cut>},
      {QStringLiteral("copy"), &Edit<engine::TEditCommand::Copy>},
      {QStringLiteral("paste"), &Edit<engine::TEditCommand::Paste>},
      {QStringLiteral("del"), &Edit<engine::TEditCommand::Delete>},
      {QStringLiteral("select_all"), &Edit<engine::TEditCommand::SelectAll>},
      {QStringLiteral("execute_java_script"), &ExecuteScript},
  };
  return behaviours.value(QLatin1String(aMember), &RecordedOnly);
}

TAnswer Answer(int aBrowser, std::int64_t aFrame, const char* aObject, const char* aMember, int aIndex,
               QList<TArgument>& aArguments) {
  QJsonObject call{{"object", aObject}, {"id", aBrowser}, {"member", aMember}, {"index", aIndex},
                   {"arguments", ArgumentsJson(aArguments)}};
  if (aFrame != 0) call.insert(QStringLiteral("frame"), QString::number(aFrame));
  RecordCall(std::move(call));
  if (aBrowser == 0) return {};  // the browser is gone: nothing follows
  TCall each{aBrowser, aFrame, aArguments, AnswerFor(aBrowser, QLatin1String(aMember))};
  return BehaviourOf(aMember)(each);
}

struct THostPolicy {
  static TAnswer Called(cef_browser_host_t* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    TAdopted browser(aSelf->get_browser(aSelf));
    const int id = browser.get() != nullptr ? browser.get()->get_identifier(browser.get()) : 0;
    return Answer(id, 0, "cef_browser_host_t", aMember, aIndex, aArguments);
  }
};

struct TFramePolicy {
  static TAnswer Called(cef_frame_t* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    TAdopted browser(aSelf->get_browser(aSelf));
    const int id = browser.get() != nullptr ? browser.get()->get_identifier(browser.get()) : 0;
    return Answer(id, aSelf->get_identifier(aSelf), "cef_frame_t", aMember, aIndex, aArguments);
  }
};

}  // namespace

void InstallHostCalls(cef_browser_host_t& aHost) {
#define QUILL_HOST(aMember) QUILL_CEF_RECORDED(THostPolicy, cef_browser_host_t, aHost, aMember)
  QUILL_HOST(run_file_dialog), QUILL_HOST(start_download), QUILL_HOST(download_image), QUILL_HOST(print);
  QUILL_HOST(print_to_pdf), QUILL_HOST(find), QUILL_HOST(stop_finding), QUILL_HOST(replace_misspelling);
  QUILL_HOST(add_word_to_dictionary), QUILL_HOST(is_window_rendering_disabled), QUILL_HOST(was_resized);
  QUILL_HOST(was_hidden), QUILL_HOST(notify_screen_info_changed), QUILL_HOST(invalidate);
  QUILL_HOST(send_external_begin_frame), QUILL_HOST(send_key_event), QUILL_HOST(send_mouse_click_event);
  QUILL_HOST(send_mouse_move_event), QUILL_HOST(send_mouse_wheel_event), QUILL_HOST(send_touch_event);
  QUILL_HOST(send_capture_lost_event), QUILL_HOST(notify_move_or_resize_started);
  QUILL_HOST(get_windowless_frame_rate), QUILL_HOST(set_windowless_frame_rate), QUILL_HOST(ime_set_composition);
  QUILL_HOST(ime_commit_text), QUILL_HOST(ime_finish_composing_text), QUILL_HOST(ime_cancel_composition);
  QUILL_HOST(drag_target_drag_enter), QUILL_HOST(drag_target_drag_over), QUILL_HOST(drag_target_drag_leave);
  QUILL_HOST(drag_target_drop), QUILL_HOST(drag_source_ended_at), QUILL_HOST(drag_source_system_drag_ended);
  QUILL_HOST(set_accessibility_state), QUILL_HOST(set_auto_resize_enabled), QUILL_HOST(get_extension);
  QUILL_HOST(is_background_host), QUILL_HOST(set_audio_muted), QUILL_HOST(is_audio_muted);
#undef QUILL_HOST
}

void InstallFrameCalls(cef_frame_t& aFrame) {
#define QUILL_FRAME(aMember) QUILL_CEF_RECORDED(TFramePolicy, cef_frame_t, aFrame, aMember)
  QUILL_FRAME(undo), QUILL_FRAME(redo), QUILL_FRAME(cut), QUILL_FRAME(copy), QUILL_FRAME(paste);
  QUILL_FRAME(del), QUILL_FRAME(select_all), QUILL_FRAME(view_source), QUILL_FRAME(get_source);
  QUILL_FRAME(get_text), QUILL_FRAME(execute_java_script), QUILL_FRAME(get_v8context), QUILL_FRAME(visit_dom);
#undef QUILL_FRAME
}

void ForgetHostStates() {
  const std::lock_guard lock(GStatesLock);
  GStates.clear();
}

}  // namespace cef
