#pragma once
// The error-code table (key to status code) and the error-message table (key to message), as the
// resource registry loads them from its text assets. Key order is kept: the first key whose code
// matches a status decides its message. Main thread only.
#include <nlohmann/json.hpp>

class ErrorTables {
public:
    static void Set(nlohmann::ordered_json codes, nlohmann::ordered_json messages);
    // Both tables empty again.
    static void Clear();
    static const nlohmann::ordered_json& Codes();
    static const nlohmann::ordered_json& Messages();
};
