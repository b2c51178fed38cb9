/*
 * Passes developers' messages to the engine log, naming the object a warning concerns, and fills
 * numbered placeholders in texts.
 */
#include "core/foundation/Common.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void Common::Log(std::string_view message) {
    engine::Log::Info(std::string(message));
}

void Common::LogWarning(std::string_view message, const engine::Object* context) {
    std::string line(message);
    // A null context matches neither cast, so the message goes out without a suffix.
    if (auto* object = dynamic_cast<const engine::GameObject*>(context))
        line += " (" + object->name() + ")";
    else if (auto* component = dynamic_cast<const engine::Component*>(context))
        line += " (" + component->typeName() + " on " + component->name() + ")";
    engine::Log::Warning(line);
}

std::string Common::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        size_t close = format.find('}', i);
        // With the texts "a" and "b", "{0} of {2}" becomes "a of {2}"; "{}" also stays as written.
        if (format[i] == '{' && close != std::string_view::npos && close > i + 1) {
            std::string_view digits = format.substr(i + 1, close - i - 1);
            bool number = true;
            for (char c : digits)
                number = number && std::isdigit(static_cast<unsigned char>(c));
            // The digit limit keeps std::stoul from throwing on a huge number.
            if (number && digits.size() < 6) {
                size_t index = std::stoul(std::string(digits));
                if (index < args.size()) {
                    out += args[index];
                    // Continues after the brace, so placeholders inside an inserted text are not
                    // replaced.
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}
