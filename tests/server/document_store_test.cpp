/*
 * Checks on a real directory that the store keeps each document whole under its exact name, stays
 * within its own folder and lets one of several simultaneous writers win.
 */
#include "server/document_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <future>
#include <vector>

namespace qx {
namespace {

namespace fs = std::filesystem;

class DocumentStoreTest : public testing::Test {
protected:
    auto entryCount() const { return std::distance(fs::recursive_directory_iterator(root_), {}); }

    // The order of these members matters: the folder must exist before its path is taken, and the
    // path before the store opens.
    QTemporaryDir temporary_;
    const fs::path root_ = temporary_.path().toStdString();
    const DocumentStore store_{root_ / "store"};
};

TEST_F(DocumentStoreTest, NoNameDecidesAPath) {
    // "a" and "a\0b" differ only behind the zero byte and must stay two documents.
    const std::string names[] = {"../escape", root_ / "escape", "a/b", "..", "a", std::string("a\0b", 3)};
    for (const std::string& name : names) ASSERT_TRUE(store_.add(name, name));
    for (const std::string& name : names) EXPECT_EQ(store_.find(name), name);
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "store"), {}), std::ssize(names));
    // The one extra entry is the store folder itself, so nothing landed beside it.
    EXPECT_EQ(entryCount(), std::ssize(names) + 1);
}

TEST_F(DocumentStoreTest, OneOfSimultaneousUploadsWinsWhole) {
    // One repeated letter per writer, so a mixture of two uploads would equal no writer's
    // document.
    const auto documentOf = [](int writer) { return std::string(1 << 20, static_cast<char>('a' + writer)); };
    std::vector<std::future<bool>> added(8);
    for (int writer = 0; writer < std::ssize(added); ++writer) {
        added[writer] = std::async(std::launch::async, [&, writer] { return store_.add("name", documentOf(writer)); });
    }
    for (const auto& outcome : added) outcome.wait();

    const std::string kept = store_.find("name").value();
    int winners = 0;
    for (int writer = 0; writer < std::ssize(added); ++writer) {
        const bool won = added[writer].get();
        EXPECT_EQ(won, kept == documentOf(writer));
        winners += won;
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(entryCount(), 2) << "a draft was left behind";
}

}  // namespace
}  // namespace qx
