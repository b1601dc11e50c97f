/*
 * Defines the single logging category that the engine's sources share.
 */
#include "platform/runtimes/engine/uEngineLog.h"

Q_LOGGING_CATEGORY(lcRuntimeEngine, "quill.runtime.engine")
