/*
 * Keeps both tables in one function-local object built on first use, so a reader that comes before
 * the first Set gets empty JSON objects, not null.
 */
#include "core/foundation/ErrorTables.h"

namespace {

struct Tables {
    nlohmann::ordered_json codes = nlohmann::ordered_json::object();
    nlohmann::ordered_json messages = nlohmann::ordered_json::object();
};

Tables& Loaded() {
    static Tables tables;
    return tables;
}

}  // namespace

void ErrorTables::Set(nlohmann::ordered_json codes, nlohmann::ordered_json messages) {
    Loaded().codes = std::move(codes);
    Loaded().messages = std::move(messages);
}

void ErrorTables::Clear() {
    Loaded() = Tables{};
}

// The reference is to the one shared table, so a later Set or Clear changes what a holder sees.
const nlohmann::ordered_json& ErrorTables::Codes() {
    return Loaded().codes;
}

const nlohmann::ordered_json& ErrorTables::Messages() {
    return Loaded().messages;
}
