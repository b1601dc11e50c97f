#pragma once
// Extensions loaded into a request context, as recording fakes: the manifest is the
// one given or the folder's manifest.json, the identifier is derived from the folder
// as the runtime derives it, and the program's extension handler hears of the load,
// the unload and (through "extension" steps) every other member, on the UI thread.
#include "platform/runtimes/chromium/capi/cef_extension.h"
#include "platform/runtimes/engine/uBrowserBackend.h"

namespace cef {

// The request context's extension members (load_extension, did_load_extension,
// has_extension, get_extensions, get_extension) and its get_media_router, for the
// request context structure to install.
void InstallContextExtensions(cef_request_context_t& aContext);

// request_context.load_extension: takes over the references of all three.
void LoadExtension(cef_request_context_t* aContext, const QString& aRootDirectory, cef_dictionary_value_t* aManifest,
                   cef_extension_handler_t* aHandler);

// An "extension" step: calls a member of the handler of the loaded extension the
// argument "extension" (its identifier; the first loaded when none) names, with the
// step's browser; false for an unknown extension or member.
[[nodiscard]] bool DeliverExtensionStep(int aBrowser, const engine::TScenarioStep& aStep,
                                        engine::TStepRecord& aRecord);
// Lets every extension's handler and context go (at shutdown).
void ForgetExtensions();

}  // namespace cef
