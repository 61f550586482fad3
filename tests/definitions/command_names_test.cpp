// What a command's name promises, over every command of the catalogue: read_X reads and write_X
// writes, and write_X addresses the device where read_X does (the same slot and index, or the same
// block and relative index). The area tests state the rest of each row.
#include "definitions/command_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace {

using catalogue::item;
using commands::Operation;

constexpr std::string_view kRead = "read_";
constexpr std::string_view kWrite = "write_";

TEST(CommandNames, OperationFollowsTheNameAndTheWriteSharesTheReadsAddress) {
    std::map<std::string_view, std::int32_t> readOf;   // stem -> ID of read_<stem>
    std::map<std::string_view, std::int32_t> writeOf;  // stem -> ID of write_<stem>
    for (std::int32_t id = catalogue::kFirstId; id <= catalogue::kLastId; ++id) {
        if (item(id).kind != catalogue::Kind::Command) continue;
        const std::string_view name = item(id).name;
        SCOPED_TRACE(std::string(name));
        const commands::Entry& entry = commands::entry(id);
        if (name.starts_with(kRead)) {
            EXPECT_EQ(entry.operation, Operation::Read);
            readOf.emplace(name.substr(kRead.size()), id);
        } else {
            ASSERT_TRUE(name.starts_with(kWrite));
            EXPECT_EQ(entry.operation, Operation::Write);
            writeOf.emplace(name.substr(kWrite.size()), id);
        }
    }
    EXPECT_EQ(readOf.size(), 3098u);
    EXPECT_EQ(writeOf.size(), 2384u);

    for (const auto& [stem, writeId] : writeOf) {
        SCOPED_TRACE(item(writeId).name);
        const auto read = readOf.find(stem);
        ASSERT_NE(read, readOf.end());
        const commands::Address& w = commands::entry(writeId).address;
        const commands::Address& r = commands::entry(read->second).address;
        EXPECT_EQ(w.block, r.block);
        EXPECT_EQ(w.slot, r.slot);
        EXPECT_EQ(w.index, r.index);
    }
}

}  // namespace
