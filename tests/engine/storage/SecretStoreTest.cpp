/*
 * Runs one set of contract tests against the memory, file and libsecret stores, then checks what
 * is particular to the file store: owner-only modes, damaged files, symbolic links and several
 * stores on one file. The last test covers how the default store is chosen from a setting. Stores
 * register the values they handle with the log so that they are masked there. That list, the path
 * overrides and the settings are shared by the whole process, so tests undo their changes to them
 * at the end.
 */
#include "engine/storage/SecretStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/TestFolder.h"
#include "engine/storage/FileSecretStore.h"
#include "engine/storage/MemorySecretStore.h"
#ifdef TESSEL_HAVE_LIBSECRET
#include "engine/storage/LibsecretStore.h"
#endif

namespace engine {
namespace {

using test::ReadText;
using test::TestFolder;
using test::WriteText;

// Uses lstat so that a symbolic link reports its own mode and not its target's. The mask drops the
// file type bits: 0100600 for a regular file becomes 0600. If the call fails, the zeroed struct
// gives 0 and the test is marked as failed.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Every implementation keeps the same promises.
struct StoreKind {
    const char* name;
    // May return null when the store can't be used on this machine, and the fixture then skips the
    // test.
    std::function<std::unique_ptr<SecretStore>(const std::filesystem::path& folder)> make;
    friend std::ostream& operator<<(std::ostream& out, const StoreKind& k) { return out << k.name; }
};

// Gives each contract test a new store and a key of its own, so the tests don't depend on what a
// store already holds.
class SecretStoreContract : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // The "private" folder doesn't exist yet, so the file store has to create it.
        store_ = GetParam().make(folder_ / "private");
        if (!store_) GTEST_SKIP() << "no desktop secret service answers";
        key_ = "test-" + Random::NewGuid();  // a real keyring is shared: never reuse a key
    }
    // Also runs after a skip in SetUp, hence the null check. The delete keeps test entries from
    // piling up in a real keyring.
    void TearDown() override {
        if (store_) store_->Delete(key_);
    }

    TestFolder folder_;
    std::unique_ptr<SecretStore> store_;
    std::string key_;
};

TEST_P(SecretStoreContract, SetGetOverwriteDelete) {
    // A key that was never set gives nullopt, which is different from a stored empty text.
    EXPECT_EQ(store_->Get(key_), std::nullopt);
    ASSERT_TRUE(store_->Set(key_, "rt-first-value"));
    EXPECT_EQ(store_->Get(key_), "rt-first-value");
    ASSERT_TRUE(store_->Set(key_, "rt-second-value"));
    EXPECT_EQ(store_->Get(key_), "rt-second-value");
    EXPECT_TRUE(store_->Delete(key_));
    EXPECT_EQ(store_->Get(key_), std::nullopt);
    // Delete reports whether the key is absent afterwards, so a second delete succeeds too.
    EXPECT_TRUE(store_->Delete(key_));  // already gone
}

TEST_P(SecretStoreContract, EmptyAndUnusualValuesRoundTrip) {
    // The login clears the refresh token by storing the empty text.
    for (const std::string value :
         {"", "with \"quotes\" and \\ and \n", "\xc4\x91\xe1\xbb\x93ng"}) {
        ASSERT_TRUE(store_->Set(key_, value));
        // For the first value this demands an empty string and not nullopt.
        EXPECT_EQ(store_->Get(key_), value);
    }
}

TEST_P(SecretStoreContract, ValuesWrittenAreMaskedInTheLog) {
    const std::string secret = "rt-" + Random::NewGuid();
    ASSERT_TRUE(store_->Set(key_, secret));
    LogCapture capture;
    // The secret is logged by unrelated code, so masking relies on Set having registered the value
    // with the log.
    Log::Info("refresh with " + secret);
    EXPECT_EQ(capture.Lines().back().text, "refresh with ***");
    Log::UnregisterSecret(secret);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SecretStoreContract,
    testing::Values(
        StoreKind{"Memory", [](const auto&) { return std::make_unique<MemorySecretStore>(); }},
        StoreKind{"File",
                  [](const auto& folder) { return std::make_unique<FileSecretStore>(folder); }},
        StoreKind{"Libsecret",
                  [](const auto&) -> std::unique_ptr<SecretStore> {
#ifdef TESSEL_HAVE_LIBSECRET
                      // Asked at run time, because a build with libsecret may still run where no
                      // secret service is available. Without an answer this falls through to null
                      // and the tests are skipped.
                      if (LibsecretStore::ServiceAnswers())
                          return std::make_unique<LibsecretStore>();
#endif
                      return nullptr;
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSecretStore, FileIsOwnerOnlyInAnOwnerOnlyFolderWhateverTheUmask) {
    TestFolder folder;
    // With a umask of 0 nothing is taken off the requested modes, so the 0600 and 0700 below must
    // come from the store itself.
    auto oldMask = ::umask(0);
    FileSecretStore store(folder / "private");
    bool stored = store.Set("refresh_token", "rt-abcdef");
    ::umask(oldMask);
    // Checked only after the umask is restored: a failed ASSERT leaves the test at once and would
    // otherwise leave the whole process with the loose mask.
    ASSERT_TRUE(stored);
    EXPECT_EQ(store.File(), folder / "private" / "secrets.json");
    EXPECT_EQ(ModeOf(store.File()), 0600u);
    EXPECT_EQ(ModeOf(folder / "private"), 0700u);
    Log::UnregisterSecret("rt-abcdef");
}

TEST(FileSecretStore, LooseModesAreTightened) {
    TestFolder folder;
    auto dir = folder / "private";
    std::filesystem::create_directories(dir);
    WriteText(dir / "secrets.json", R"({"refresh_token": "rt-loose"})");
    ::chmod(dir.c_str(), 0755);
    ::chmod((dir / "secrets.json").c_str(), 0644);
    // Started before the store is constructed so that a warning from either the constructor or the
    // read is counted.
    LogCapture capture;
    FileSecretStore store(dir);
    EXPECT_EQ(store.Get("refresh_token"), "rt-loose");
    EXPECT_EQ(ModeOf(dir), 0700u);
    EXPECT_EQ(ModeOf(dir / "secrets.json"), 0600u);
    // Folder and file are both too open, but they lead to one warning in all.
    EXPECT_EQ(capture.Count("readable by others"), 1);
    Log::UnregisterSecret("rt-loose");
}

TEST(FileSecretStore, ValuesReadFromDiskAreMaskedToo) {
    TestFolder folder;
    const std::string secret = "rt-" + Random::NewGuid();
    ASSERT_TRUE(FileSecretStore(folder.path()).Set("refresh_token", secret));
    // Set has just registered the secret. Forgetting it here means that the masking below can come
    // only from the second store's reading of the file.
    Log::UnregisterSecret(secret);  // as in a new process
    FileSecretStore reader(folder.path());
    ASSERT_EQ(reader.Get("refresh_token"), secret);
    EXPECT_EQ(Log::Redact(secret), "***");
    Log::UnregisterSecret(secret);
}

TEST(FileSecretStore, StoresOnOneFileSeeEachOthersChanges) {
    TestFolder folder;
    FileSecretStore a(folder.path()), b(folder.path()), other(folder.path(), "other");
    ASSERT_TRUE(a.Set("one", "1111"));
    // This write has to keep the entry that the other store has just added. Saving from an older
    // copy in memory would lose "one".
    ASSERT_TRUE(b.Set("two", "2222"));
    EXPECT_EQ(a.Get("two"), "2222");
    EXPECT_EQ(b.Get("one"), "1111");
    // The third constructor argument keeps this store's entries apart, although the folder is the
    // same.
    EXPECT_EQ(other.Get("one"), std::nullopt);
    EXPECT_TRUE(b.Delete("one"));
    EXPECT_EQ(a.Get("one"), std::nullopt);
}

TEST(FileSecretStore, DamagedFileIsEmptyWithOneWarningThatQuotesNothing) {
    TestFolder folder;
    WriteText(folder / "secrets.json", R"({"refresh_token": "rt-half-writ)");
    ::chmod((folder / "secrets.json").c_str(), 0600);
    // The file already has owner-only mode here, so damage is the only thing left to warn about.
    LogCapture capture;
    FileSecretStore store(folder.path());
    EXPECT_EQ(store.Get("refresh_token"), std::nullopt);
    EXPECT_EQ(capture.Count("is damaged"), 1);
    // The warning must not repeat any of the file's text, since even a broken file can hold part
    // of a secret.
    EXPECT_FALSE(capture.Contains("rt-half"));
    // Damage doesn't block the store: the next write replaces the content and can be read back.
    ASSERT_TRUE(store.Set("refresh_token", "rt-fresh"));
    EXPECT_EQ(store.Get("refresh_token"), "rt-fresh");
    Log::UnregisterSecret("rt-fresh");
}

TEST(FileSecretStore, RefusesALinkedFolderOrLinkedFile) {
    TestFolder folder;
    std::filesystem::create_directory(folder / "elsewhere");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "link");
    LogCapture capture;
    FileSecretStore linked(folder / "link");
    // Writing through the link would put the secret in a folder that someone else may have chosen,
    // so the call fails and the link's target stays empty.
    EXPECT_FALSE(linked.Set("k", "value-1"));
    EXPECT_EQ(linked.Get("k"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "elsewhere"));

    auto dir = folder / "private";
    std::filesystem::create_directory(dir);
    WriteText(folder / "target.json", R"({"k": "planted"})");
    std::filesystem::create_symlink(folder / "target.json", dir / "secrets.json");
    FileSecretStore planted(dir);
    // Reads are refused as well as writes, so a value planted behind a linked file is never
    // returned.
    EXPECT_EQ(planted.Get("k"), std::nullopt);
    EXPECT_FALSE(planted.Set("k", "value-2"));
    EXPECT_EQ(ReadText(folder / "target.json"), R"({"k": "planted"})");
    // Four calls were refused above, two on each store, and the log must hold at least as many
    // lines about it.
    EXPECT_GE(capture.Count("Secret"), 4);
    Log::UnregisterSecret("value-1");
    Log::UnregisterSecret("value-2");
}

TEST(FileSecretStore, WrongTypedEntriesAreSkipped) {
    TestFolder folder;
    WriteText(folder / "secrets.json", R"({"n": 5, "list": ["x"], "ok": "text"})");
    ::chmod((folder / "secrets.json").c_str(), 0600);
    FileSecretStore store(folder.path());
    // Entries that aren't text read as missing, without making the rest of the file unusable.
    EXPECT_EQ(store.Get("n"), std::nullopt);
    EXPECT_EQ(store.Get("list"), std::nullopt);
    EXPECT_EQ(store.Get("ok"), "text");
}

TEST(MemorySecretStore, FailingWritesReportFalseAndKeepTheOldValue) {
    MemorySecretStore store;
    ASSERT_TRUE(store.Set("k", "old-value"));
    store.SetFailWrites(true);
    // A failed write must leave the old value and the number of entries as they were.
    EXPECT_FALSE(store.Set("k", "new-value"));
    EXPECT_EQ(store.Get("k"), "old-value");
    EXPECT_EQ(store.Count(), 1u);
    Log::UnregisterSecret("old-value");
    Log::UnregisterSecret("new-value");
}

TEST(SecretStore, CreateDefaultHonoursTheSettingAndFallsBackToTheFileStore) {
    TestFolder folder;
    Paths::SetOverrides({.dataDir = folder.path()});
    auto& settings = Settings::Global();
    // Covers all the choices below, so the count of 1 further down also shows that the valid
    // settings gave no warning.
    LogCapture capture;

    settings.Set("secret-store", "memory");
    EXPECT_EQ(SecretStore::CreateDefault()->Kind(), "memory");

    settings.Set("secret-store", "file");
    auto file = SecretStore::CreateDefault();
    EXPECT_EQ(file->Kind(), "file");
    ASSERT_TRUE(file->Set("refresh_token", "rt-default"));
    EXPECT_TRUE(std::filesystem::exists(folder / "private" / "secrets.json"));
    EXPECT_EQ(ModeOf(folder / "private"), 0700u);

    // An unknown name is reported once and leads to the file store, not to a null store.
    settings.Set("secret-store", "bogus");
    EXPECT_EQ(SecretStore::CreateDefault()->Kind(), "file");
    EXPECT_EQ(capture.Count("Setting 'secret-store'"), 1);

    // With no setting the choice is automatic: libsecret if it is built in and its service
    // answers, otherwise the file store.
    settings.Unset("secret-store");
    auto chosen = SecretStore::CreateDefault();
#ifdef TESSEL_HAVE_LIBSECRET
    EXPECT_EQ(chosen->Kind(), LibsecretStore::ServiceAnswers() ? "libsecret" : "file");
#else
    EXPECT_EQ(chosen->Kind(), "file");
#endif
    Paths::ClearOverrides();
    Log::UnregisterSecret("rt-default");
}

}  // namespace
}  // namespace engine
