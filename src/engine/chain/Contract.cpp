/*
 * Turns a contract's JSON ABI into a list of callable functions and encodes their arguments as
 * call data. Bind checks the address, reads the ABI entries and computes a signature and selector
 * for each function it keeps. A caller then picks one with GetFunction and passes text arguments
 * to CallData, which has Word turn each into 64 hex digits. Bind accepts more types than Word can
 * encode, so a bound function may still refuse its arguments.
 */
#include "engine/chain/Contract.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/chain/Keccak256.h"

namespace engine {

namespace {

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// An elementary ABI type: address, bool, string, bytes, bytesN, uintN, intN (with an array
// suffix allowed). Tuples are not taken.
bool IsPlainType(const std::string& type) {
    if (type.empty() || type.find('(') != std::string::npos || type.starts_with("tuple"))
        return false;
    return std::all_of(type.begin(), type.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '[' || c == ']';
    });
}

// An absent list counts as empty. On failure types may be partly filled, so the caller must
// discard it, as Bind does by dropping the function.
bool ReadTypes(const nlohmann::json& list, std::vector<std::string>& types) {
    if (list.is_null()) return true;
    if (!list.is_array()) return false;
    for (const auto& param : list) {
        if (!param.is_object() || !param.contains("type") || !param["type"].is_string())
            return false;
        types.push_back(param["type"].get<std::string>());
        if (!IsPlainType(types.back())) return false;
    }
    return true;
}

// A text member, or `fallback` when it is missing or not a text.
std::string TextOf(const nlohmann::json& object, const char* key, const char* fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// One argument as a 32-byte word (64 hex digits), or nullopt.
std::optional<std::string> Word(const std::string& type, const std::string& argument) {
    if (type == "address") {
        if (!IsChainAddress(argument)) return {};
        // Numbers and addresses sit at the right end of a word: 24 zeros and the 40 address digits
        // make 64.
        return std::string(24, '0') + Lower(argument.substr(2));
    }
    if (type == "bool") {
        if (argument != "true" && argument != "false") return {};
        return std::string(63, '0') + (argument == "true" ? "1" : "0");
    }
    if (type == "bytes32") {
        if (argument.size() != 66 || !argument.starts_with("0x") || !IsHex(argument.substr(2)))
            return {};
        // A bytes32 fills the word exactly, so it must come with all 64 digits; a shorter value is
        // refused, not padded.
        return Lower(argument.substr(2));
    }
    if (type.starts_with("uint")) {
        const std::string bits = type.substr(4);
        // A bare "uint" means 256 bits.
        const int width = bits.empty() ? 256 : std::atoi(bits.c_str());
        auto value = argument.starts_with("0x") ? UInt256::FromHex(argument)
                                                : UInt256::FromDecimal(argument);
        if (!value || width <= 0 || width > 256 || width % 8 != 0) return {};
        // The bound is 2^width, written as a 1 and width/4 zeros: for uint8 it is 0x100, so 255
        // passes and 256 fails. Width 256 must skip this test, because 2^256 does not fit in
        // UInt256; FromHex would return nullopt, and every value compares greater than that.
        if (width < 256 && *value >= UInt256::FromHex("0x1" + std::string(width / 4, '0')))
            return {};
        return value->ToHexWord().substr(2);
    }
    // Types such as string, bytes and int256 end here, so CallData reports their argument as
    // unfit.
    return {};
}

}  // namespace

bool IsChainAddress(std::string_view text) {
    return text.size() == 42 && text.starts_with("0x") && IsHex(text.substr(2));
}

std::optional<std::string> ContractFunction::CallData(const std::vector<std::string>& arguments,
                                                      std::string& error) const {
    if (arguments.size() != inputs.size()) {
        error = signature + " takes " + std::to_string(inputs.size()) + " arguments, not " +
                std::to_string(arguments.size());
        return {};
    }
    // The words follow the selector in argument order, with no offsets, since static types need
    // none. Two arguments give 2 + 8 + 128 = 138 characters.
    std::string data = "0x" + selector;
    for (size_t i = 0; i < inputs.size(); ++i) {
        auto word = Word(inputs[i], arguments[i]);
        if (!word) {
            error = "argument " + std::to_string(i + 1) + " of " + signature + " is not a " +
                    inputs[i] + ": " + arguments[i];
            return {};
        }
        data += *word;
    }
    return data;
}

std::optional<Contract> Contract::Bind(std::string_view abiJson, std::string address,
                                       std::string& error) {
    if (!IsChainAddress(address)) {
        error = "not a contract address: " + address;
        return {};
    }
    const auto abi = nlohmann::json::parse(abiJson, nullptr, false);
    // Text that fails to parse gives a discarded value, which is not an array either, so this test
    // covers both cases.
    if (!abi.is_array()) {
        error = "the ABI is not a JSON list";
        return {};
    }
    Contract contract;
    contract.address_ = std::move(address);
    for (const auto& entry : abi) {
        if (!entry.is_object()) continue;
        // A missing type means a function.
        if (TextOf(entry, "type", "function") != "function") continue;
        ContractFunction f;
        f.name = TextOf(entry, "name", "");
        if (f.name.empty()) continue;
        // Unsupported output types drop the function too, even though outputs play no part in the
        // call data.
        if (!ReadTypes(entry.value("inputs", nlohmann::json()), f.inputs) ||
            !ReadTypes(entry.value("outputs", nlohmann::json()), f.outputs))
            continue;
        const auto mutability = TextOf(entry, "stateMutability", "");
        auto constant = entry.find("constant");
        // Some ABIs mark a read-only function with a boolean "constant" in place of
        // stateMutability.
        f.readOnly = mutability == "view" || mutability == "pure" ||
                     (constant != entry.end() && *constant == true);
        // The selector is a hash of this exact text, so it must hold types alone, separated by
        // commas without spaces, as in "transfer(address,uint256)".
        f.signature = f.name + "(";
        for (size_t i = 0; i < f.inputs.size(); ++i)
            f.signature += (i ? "," : "") + f.inputs[i];
        f.signature += ")";
        f.selector = FunctionSelector(f.signature);
        contract.functions_.push_back(std::move(f));
    }
    return contract;
}

// Overloads share a name, so the later ones are reachable only through functions(). The pointer
// refers into the contract's own list and must not outlive it.
const ContractFunction* Contract::GetFunction(std::string_view name) const {
    auto it = std::find_if(functions_.begin(), functions_.end(),
                           [&](const ContractFunction& f) { return f.name == name; });
    return it == functions_.end() ? nullptr : &*it;
}

}  // namespace engine
