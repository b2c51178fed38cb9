/*
 * Installs a sink that captures nothing and picks the engine log call by level. Warnings and
 * errors keep their severity, and any other level is written as Info.
 */
#include "core/foundation/HiddenValueLog.h"

#include "engine/base/Log.h"
#include "values/ValueLog.h"

void RouteHiddenValueLogToEngine() {
    Dravikon::SetLogSink([](int level, std::string_view text) {
        switch (level) {
            case Dravikon::kLogWarning:
                engine::Log::Warning(text);
                break;
            case Dravikon::kLogError:
                engine::Log::Error(text);
                break;
            default:
                engine::Log::Info(text);
                break;
        }
    });
}
