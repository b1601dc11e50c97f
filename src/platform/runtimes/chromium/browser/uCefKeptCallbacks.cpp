/*
 * Makes the callback objects whose answer the owner may give later, and turns each answer into an
 * entry in a step's record. A target goes into a reference-counted object, whose function pointers
 * are filled by the InstallMembers written for its structure. Those functions gather their
 * arguments as JSON and meet in Note, which runs the refusal's effect for a cancel and passes the
 * entry to the backend if that still exists.
 */
#include "platform/runtimes/chromium/browser/uCefKeptCallbacks.h"

#include <QJsonArray>
#include <QJsonObject>
#include <atomic>
#include <type_traits>

#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

template <class TStruct>
struct TKept : TRefCounted<TKept<TStruct>, TLedgerType::KeptCallback> {
  // Note casts a pointer to this structure back to the whole object, so it must stay at the
  // object's own address: nothing with storage may go before it.
  TStruct FStruct{};
  std::atomic<int> FRefs{1};
  // Held apart: the object keeps a standard layout for its structure's address.
  const std::shared_ptr<const TKeptTarget> FTarget;

  // Whether the owner made a call on it.
  std::atomic<bool> FCalled{false};

  explicit TKept(TKeptTarget aTarget) : FTarget(std::make_shared<const TKeptTarget>(std::move(aTarget))) {}
  // A download's question has no cancel of its own: as in the runtime, an owner
  // that lets its callback go without a continue refuses the download, and the
  // question's wait ends with that.
  ~TKept() {
    // The other kinds record nothing when dropped. This body runs before the members are
    // destroyed, so Note can still use the target.
    if constexpr (std::is_same_v<TStruct, cef_before_download_callback_t>) {
      if (!FCalled.load()) Note(&FStruct, "cancel");
    }
  }
  TKept(const TKept&) = delete;
  TKept& operator=(const TKept&) = delete;

  // Notes the owner's call in the step's record (the call's own fields, "callback"
  // and "call" added); "cancel" first runs what a refusal causes.
  static void Note(TStruct* aSelf, const char* aCall, QJsonObject aFields = {}) {
    // Valid only for a structure that lives inside a TKept of the same TStruct.
    TKept* self = reinterpret_cast<TKept*>(aSelf);
    // Set for every call, cancel included, so that a download's destructor does not add a second
    // cancel.
    self->FCalled.store(true);
    const TKeptTarget& target = *self->FTarget;
    // Inserting replaces an existing key, so a call's own fields must not be named "callback" or
    // "call".
    aFields.insert(QStringLiteral("callback"), target.Parameter);
    aFields.insert(QStringLiteral("call"), QLatin1String(aCall));
    // What a refusal causes comes before the steps after the waiting one.
    if (qstrcmp(aCall, "cancel") == 0 && target.OnCancel) target.OnCancel();
    // The target does not keep the backend alive: once it is gone the entry is dropped, though
    // OnCancel has already run.
    if (const auto backend = target.Backend.lock()) backend->NoteLaterCall(target.Step, aFields);
  }
  template <class TOther>
  static void Cancel(TOther* aSelf) {
    Note(reinterpret_cast<TStruct*>(aSelf), "cancel");
  }
  // Has no general body: each structure needs its own specialization below.
  void InstallMembers();
};

template <>
void TKept<cef_callback_t>::InstallMembers() {
  FStruct.cont = [](cef_callback_t* aSelf) { Note(aSelf, "cont"); };
  FStruct.cancel = &Cancel<cef_callback_t>;
}

template <>
void TKept<cef_auth_callback_t>::InstallMembers() {
  FStruct.cont = [](cef_auth_callback_t* aSelf, const cef_string_t* aUser, const cef_string_t* aPassword) {
    // Only the test's record sees the password: the scripted copy writes it nowhere.
    Note(aSelf, "cont", {{"username", ToQString(aUser)}, {"password", ToQString(aPassword)}});
  };
  FStruct.cancel = &Cancel<cef_auth_callback_t>;
}

template <>
void TKept<cef_jsdialog_callback_t>::InstallMembers() {
  // There is no cancel here: a dismissed dialog comes as cont with success 0, which is recorded
  // but does not run OnCancel.
  FStruct.cont = [](cef_jsdialog_callback_t* aSelf, int aSuccess, const cef_string_t* aInput) {
    Note(aSelf, "cont", {{"success", aSuccess}, {"user_input", ToQString(aInput)}});
  };
}

template <>
void TKept<cef_file_dialog_callback_t>::InstallMembers() {
  FStruct.cont = [](cef_file_dialog_callback_t* aSelf, cef_string_list_t aPaths) {
    // A null list is recorded as an empty array, just like a list without entries.
    Note(aSelf, "cont",
         {{"file_paths", QJsonArray::fromStringList(aPaths != nullptr ? aPaths->FItems : QStringList())}});
  };
  FStruct.cancel = &Cancel<cef_file_dialog_callback_t>;
}

template <>
void TKept<cef_before_download_callback_t>::InstallMembers() {
  FStruct.cont = [](cef_before_download_callback_t* aSelf, const cef_string_t* aPath, int aShowDialog) {
    Note(aSelf, "cont", {{"download_path", ToQString(aPath)}, {"show_dialog", aShowDialog}});
  };
}

template <>
void TKept<cef_download_item_callback_t>::InstallMembers() {
  // Calls may repeat: pause, resume and cancel each add their own entry, and every cancel runs
  // OnCancel again.
  FStruct.cancel = &Cancel<cef_download_item_callback_t>;
  FStruct.pause = [](cef_download_item_callback_t* aSelf) { Note(aSelf, "pause"); };
  FStruct.resume = [](cef_download_item_callback_t* aSelf) { Note(aSelf, "resume"); };
}

template <>
void TKept<cef_run_context_menu_callback_t>::InstallMembers() {
  FStruct.cont = [](cef_run_context_menu_callback_t* aSelf, int aCommand, uint32_t aFlags) {
    // A double holds every 32-bit value exactly, while an int would turn a flag such as 2147483648
    // negative.
    Note(aSelf, "cont", {{"command_id", aCommand}, {"event_flags", double(aFlags)}});
  };
  FStruct.cancel = &Cancel<cef_run_context_menu_callback_t>;
}

template <>
void TKept<cef_print_dialog_callback_t>::InstallMembers() {
  FStruct.cont = [](cef_print_dialog_callback_t* aSelf, cef_print_settings_t* aSettings) {
    // Takes over the reference that came with the argument and gives it back on return.
    TAdopted settings(aSettings);
    Note(aSelf, "cont", {{"copies", aSettings != nullptr ? aSettings->get_copies(aSettings) : 0}});
  };
  FStruct.cancel = &Cancel<cef_print_dialog_callback_t>;
}

template <>
void TKept<cef_print_job_callback_t>::InstallMembers() {
  FStruct.cont = [](cef_print_job_callback_t* aSelf) { Note(aSelf, "cont"); };
}

template <>
void TKept<cef_select_client_certificate_callback_t>::InstallMembers() {
  FStruct.select = [](cef_select_client_certificate_callback_t* aSelf, cef_x509certificate_t* aCertificate) {
    TAdopted certificate(aCertificate);
    // A null certificate is still a "select", recorded with false here and without "der" or
    // "subject"; it does not count as a cancel.
    QJsonObject fields{{"certificate", aCertificate != nullptr}};
    // The chosen one by its DER (what an engine finds it by) and its subject's name.
    if (aCertificate != nullptr && aCertificate->get_derencoded != nullptr) {
      TAdopted der(aCertificate->get_derencoded(aCertificate));
      if (der.get() != nullptr) {
        QByteArray bytes(qsizetype(der.get()->get_size(der.get())), '\0');
        // Keeps only the bytes really copied: if 900 were announced and 880 written, 880 remain,
        // with no zero padding. If none were, "der" is left out.
        bytes.resize(qsizetype(der.get()->get_data(der.get(), bytes.data(), size_t(bytes.size()), 0)));
        if (!bytes.isEmpty()) fields.insert(QStringLiteral("der"), QString::fromLatin1(bytes.toBase64()));
      }
    }
    if (aCertificate != nullptr && aCertificate->get_subject != nullptr) {
      TAdopted subject(aCertificate->get_subject(aCertificate));
      if (subject.get() != nullptr) {
        cef_string_userfree_t name = subject.get()->get_common_name(subject.get());
        fields.insert(QStringLiteral("subject"), ToQString(name));
        // The name belongs to the caller and is freed only after its text has been converted.
        if (name != nullptr) cef_string_userfree_utf16_free(name);
      }
    }
    Note(aSelf, "select", fields);
  };
}

}  // namespace

template <class TStruct>
TStruct* NewKeptCallback(TKeptTarget aTarget) {
  return TKept<TStruct>::Create(std::move(aTarget));
}

// The template's body is visible only in this source, so each structure that callers use must be
// listed here, along with its InstallMembers above.
template cef_callback_t* NewKeptCallback(TKeptTarget);
template cef_auth_callback_t* NewKeptCallback(TKeptTarget);
template cef_jsdialog_callback_t* NewKeptCallback(TKeptTarget);
template cef_file_dialog_callback_t* NewKeptCallback(TKeptTarget);
template cef_before_download_callback_t* NewKeptCallback(TKeptTarget);
template cef_download_item_callback_t* NewKeptCallback(TKeptTarget);
template cef_run_context_menu_callback_t* NewKeptCallback(TKeptTarget);
template cef_print_dialog_callback_t* NewKeptCallback(TKeptTarget);
template cef_print_job_callback_t* NewKeptCallback(TKeptTarget);
template cef_select_client_certificate_callback_t* NewKeptCallback(TKeptTarget);

}  // namespace cef
