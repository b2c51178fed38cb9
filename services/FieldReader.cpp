/*
 * Pulls typed values out of one JSON object and turns the first mistake into a message a person
 * can act on. The public readers find a value through Member, check its type and write the result,
 * while failures go through Fail, which stores the text that ok() looks at. Once an error is
 * stored, the later reads return false without touching their outputs, so a caller may chain many
 * reads and check once at the end. The reader holds a reference to the JSON object, which
 * therefore has to outlive it.
 */
#include "services/FieldReader.h"

#include <limits>

namespace services {

FieldReader::FieldReader(const nlohmann::json& object, std::string context)
    : object_(object), context_(std::move(context)) {
    // After this failure ok() is false from the start, so the typed reads refuse without looking
    // for members.
    if (!object_.is_object()) Fail("must be a JSON object");
}

bool FieldReader::Fail(const std::string& message) {
    // Keeps the first message, since later failures are often just consequences of it. The
    // constant false result lets callers write "return Fail(...)".
    if (error_.empty()) error_ = context_.empty() ? message : context_ + ": " + message;
    return false;
}

bool FieldReader::Has(const char* key) const {
    return Member(key) != nullptr;
}

const nlohmann::json* FieldReader::Member(const char* key) const {
    // Has does not check ok(), so a value that is no object can still get here; it counts as
    // having no members.
    if (!object_.is_object()) return nullptr;
    const auto it = object_.find(key);
    // The pointer leads into the caller's JSON and holds only while that value stays unchanged.
    return it == object_.end() ? nullptr : &*it;
}

bool FieldReader::ReadInt(const nlohmann::json& value, const char* key, int& out) {
    // The unsigned case must come first, because is_number_integer() is true for unsigned values
    // too. Read as int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<int>::max())) {
            return Fail(std::string("\"") + key + "\" is out of range");
        }
        out = int(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return Fail(std::string("\"") + key + "\" is out of range");
        }
        out = int(number);
        return true;
    }
    // A number written as 3.0 ends here too, as the JSON library keeps it as a floating-point
    // value.
    return Fail(std::string("\"") + key + "\" must be a whole number");
}

bool FieldReader::Text(const char* key, std::string& out) {
    if (!ok()) return false;
    const auto* value = Member(key);
    if (value == nullptr) return Fail(std::string("\"") + key + "\" is missing");
    if (!value->is_string()) return Fail(std::string("\"") + key + "\" must be a text");
    out = value->get<std::string>();
    return true;
}

bool FieldReader::OptionalText(const char* key, std::string& out) {
    if (!ok()) return false;
    // Only absence is excused: a null member goes on to Text and fails there as not a text.
    if (Member(key) == nullptr) return true;
    return Text(key, out);
}

bool FieldReader::Int(const char* key, int& out) {
    if (!ok()) return false;
    const auto* value = Member(key);
    if (value == nullptr) return Fail(std::string("\"") + key + "\" is missing");
    return ReadInt(*value, key, out);
}

bool FieldReader::OptionalInt(const char* key, int& out) {
    if (!ok()) return false;
    if (Member(key) == nullptr) return true;
    return Int(key, out);
}

bool FieldReader::OptionalInt(const char* key, std::optional<int>& out) {
    if (!ok()) return false;
    const auto* value = Member(key);
    // Unlike the plain int overload, this one takes null as "not given" and leaves the output
    // alone.
    if (value == nullptr || value->is_null()) return true;
    int number = 0;
    if (!ReadInt(*value, key, number)) return false;
    out = number;
    return true;
}

bool FieldReader::OptionalDate(const char* key, std::optional<TimePoint>& out) {
    if (!ok()) return false;
    const auto* value = Member(key);
    if (value == nullptr || value->is_null()) return true;
    // A value that is no string and a string that does not parse both become nullopt, so they
    // share one message.
    const auto date = value->is_string() ? ParseIsoUtc(value->get<std::string>()) : std::nullopt;
    if (!date) {
        return Fail(std::string("\"") + key + "\" must be a date such as 2021-10-05T10:00:00.000Z");
    }
    out = *date;
    return true;
}

bool FieldReader::TextList(const char* key, std::vector<std::string>& out) {
    if (!ok()) return false;
    const auto* value = Member(key);
    if (value == nullptr) return Fail(std::string("\"") + key + "\" is missing");
    if (!value->is_array()) return Fail(std::string("\"") + key + "\" must be a list of texts");
    // Collected aside so that a wrong item halfway through leaves the caller's list as it was. An
    // empty array is valid and empties that list.
    std::vector<std::string> texts;
    for (const auto& item : *value) {
        if (!item.is_string()) return Fail(std::string("\"") + key + "\" must be a list of texts");
        texts.push_back(item.get<std::string>());
    }
    out = std::move(texts);
    return true;
}

}  // namespace services
