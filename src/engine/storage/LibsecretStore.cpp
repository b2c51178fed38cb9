/*
 * Stores each secret as an item of the desktop's secret service, found again by the schema and its
 * key attribute. Lookup, store and clear block until the service replies, and a failure arrives as
 * a GError that is logged and freed. The availability probe stands apart: it runs its tests in
 * order and stops at the first that fails. The other methods do not call it, so a caller that must
 * not hang on a prompt runs it beforehand.
 */
#ifdef TESSEL_HAVE_LIBSECRET

#include "engine/storage/LibsecretStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        // Zeroing matters: the empty entry after the first attribute ends the list. The schema is
        // static because callers receive a pointer to it.
        SecretSchema s{};
        s.name = "org.tessel.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "key";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// Without a bus address GLib would try to autolaunch one through X11; never do that.
bool SessionBusConfigured() {
    // A variable that is set but empty counts as unset, and the socket in the runtime folder is
    // tried next.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime &&
           std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

// Takes ownership of a GError and returns its message.
std::string TakeMessage(GError* error) {
    // The message is copied before the error is freed. A null error is allowed and gives "unknown
    // error", which covers a store that fails without setting one.
    std::string message = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

}  // namespace

bool LibsecretStore::ServiceAnswers(int timeoutMs) {
    if (!SessionBusConfigured()) return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    // The ping is the one call here that takes a timeout, so a service that does not reply is
    // ruled out before the calls below, which have none.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.DBus.Peer",
        "Ping", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr, &error);
    // Drops only the reference taken above; GLib shares the session connection.
    g_object_unref(bus);
    if (!reply) {
        g_clear_error(&error);
        return false;
    }
    g_variant_unref(reply);

    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        g_clear_error(&error);
        return false;
    }
    SecretCollection* collection = secret_collection_for_alias_sync(
        service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    g_object_unref(service);
    // A missing default collection can give null with no error set; g_clear_error accepts that
    // too.
    if (!collection) {
        g_clear_error(&error);
        return false;
    }
    const bool unlocked = !secret_collection_get_locked(collection);
    g_object_unref(collection);
    return unlocked;
}

std::optional<std::string> LibsecretStore::Read(const std::string& key) const {
    GError* error = nullptr;
    // The list of attribute names and values must end with a null.
    gchar* secret =
        secret_password_lookup_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    // Tested before the null result, because null without an error just means that no such key is
    // stored.
    if (error) {
        Log::Warning("Secret service lookup of '" + key + "' failed: " + TakeMessage(error));
        if (secret) secret_password_free(secret);
        return std::nullopt;
    }
    if (!secret) return std::nullopt;
    std::string value(secret);
    // The value is copied first, since this call clears the buffer and then frees it.
    secret_password_free(secret);
    return value;
}

bool LibsecretStore::Write(const std::string& key, const std::string& value) {
    GError* error = nullptr;
    // The label is for people browsing their keyring; lookups go by the key attribute.
    const std::string label = "Tessel " + key;
    gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                   value.c_str(), nullptr, &error, "key", key.c_str(), nullptr);
    if (!stored || error) {
        Log::Warning("Secret service could not store '" + key + "': " + TakeMessage(error));
        return false;
    }
    return true;
}

bool LibsecretStore::Remove(const std::string& key) {
    GError* error = nullptr;
    // The returned flag is ignored because it is also false when nothing matched. Only an error is
    // a failure, so removing an absent key succeeds.
    secret_password_clear_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error) {
        Log::Warning("Secret service could not delete '" + key + "': " + TakeMessage(error));
        return false;
    }
    return true;
}

}  // namespace engine

#endif
