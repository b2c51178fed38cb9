#pragma once
// Logging shorthands for developers. The format forms replace "{0}", "{1}"... with the
// arguments' texts. Assert throws Common::AssertionException, which the engine's frame loop
// catches and logs like any other failure of a callback.
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

class Common {
public:
    class AssertionException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static void Log(std::string_view message);
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Log(std::string_view(Format(format, {Text(args)...})));
    }
    static void LogWarning(std::string_view message, const engine::Object* context);
    template <class... Args>
    static void LogWarning(const engine::Object* context, std::string_view format,
                           const Args&... args) {
        LogWarning(std::string_view(Format(format, {Text(args)...})), context);
    }
    static void Warning(bool condition, std::string_view message,
                        const engine::Object* context = nullptr) {
        if (condition) LogWarning(message, context);
    }
    template <class... Args>
    static void Warning(bool condition, const engine::Object* context, std::string_view format,
                        const Args&... args) {
        if (condition) LogWarning(context, format, args...);
    }
    static void Assert(bool condition) { Assert(condition, std::string_view("Assertion failed")); }
    static void Assert(bool condition, std::string_view message) {
        if (!condition) throw AssertionException(std::string(message));
    }
    template <class... Args>
    static void Assert(bool condition, std::string_view format, const Args&... args) {
        if (!condition) throw AssertionException(Format(format, {Text(args)...}));
    }

    // "{n}" replaced by the n-th text; an index without a text stays as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

private:
    template <class T>
    static std::string Text(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
};
