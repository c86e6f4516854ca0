#include "base/InstallLayout.h"
#include "base/Sha256.h"
#include "base/TemperatureUnit.h"
#include "files/DataFile.h"
#include "files/SampleData.h"
#include "history/BackendModules.h"
#include "history/ContentHash.h"
#include "history/DatabaseName.h"
#include "history/HistoryLocation.h"
#include "history/SqlText.h"
#include "history/StoredValue.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace vestra::history {
namespace {

TEST(SqlTextTest, ValuesReadBackAsTheyWereWritten) {
    StoredRow row{"reading", "1/2/3"};
    for (float v : {0.0f, 22.35f, -40.0f, 1022.0f, 0.95f, 1.0e-7f, 299.9f}) {
        EXPECT_EQ(StoredFloat(row, "value", SqlFloat(v)), v) << SqlFloat(v);
    }
    DateTime early{2008, 3, 1, 9, 5, 59};
    DateTime later{2008, 11, 1, 0, 0, 0};
    EXPECT_EQ(SqlTime(early), "2008-03-01 09:05:59");
    EXPECT_LT(SqlTime(early), SqlTime(later));
    EXPECT_EQ(StoredTime(row, "taken_at", SqlTime(later)), later);
    for (AlarmMark mark : {AlarmMark::High, AlarmMark::Low, AlarmMark::None}) {
        EXPECT_EQ(StoredAlarm(row, "alarm", SqlAlarm(mark)), mark);
    }
    EXPECT_EQ(SqlAlarm(AlarmMark::High), "high");
}

std::string damageOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DamagedDatabase& e) {
        return e.what();
    }
    return "accepted";
}

TEST(StoredValueTest, AValueThisProgramCannotHaveWrittenNamesTableRowAndColumn) {
    StoredRow row{"reading", "7/2/1"};
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { StoredReadingNumber(row, "number", "100000"); },
         "number '100000' は範囲外です (1〜150)"},
        {[&] { StoredInteger(row, "n", "99999999999999999999", 0, 9); },
         "n '99999999999999999999' は整数ではありません"},
        {[&] { StoredFloat(row, "value", "1e400"); }, "value '1e400' は数ではありません"},
        {[&] { StoredTime(row, "taken_at", "2026-02-30 00:00:00"); },
         "taken_at '2026-02-30 00:00:00' は日時ではありません"},
        {[&] { StoredAlarm(row, "alarm", "\x1b"); }, "alarm '\\x1b' は警報の印ではありません"},
        {[&] { StoredUnit(row, "unit", "ﾟc"); }, "unit 'ﾟc' は単位ではありません"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_EQ(damageOf(read),
                  "履歴データベースが壊れています: reading 行 7/2/1: " + std::string(message));
    }
}

TEST(SqlTextTest, RowsOfPlaceholders) {
    EXPECT_EQ(ValueRows(2, 3), "(?, ?, ?), (?, ?, ?)");
    EXPECT_EQ(NumberedParameters("INSERT INTO t VALUES (?, ?)"), "INSERT INTO t VALUES ($1, $2)");
}

// What a name is read as: "file:PATH", "server:CONNINFO", or "refused".
std::string kindOf(std::string_view text) {
    std::string reason;
    auto name = ParseDatabaseName(text, reason);
    if (!name) {
        return reason.empty() ? "refused without a reason" : "refused";
    }
    const auto* file = std::get_if<SqliteFile>(&*name);
    return file ? "file:" + file->path : "server:" + std::get<ServerAddress>(*name).conninfo;
}

TEST(DatabaseNameTest, ServersFilesAndRefusals) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://db.plant/h", "server:postgresql://db.plant/h"},
        {"PostgreSQL://db.plant/h", "server:postgresql://db.plant/h"},
        {"POSTGRES://db.plant/h", "server:postgres://db.plant/h"},
        {"host=db.plant dbname=h", "server:host=db.plant dbname=h"},
        {" service = plant", "server: service = plant"},
        {"hosts=db.sqlite", "file:hosts=db.sqlite"},
        {"rounds/a=b.sqlite", "file:rounds/a=b.sqlite"},
        {"postgresql:/db.sqlite", "file:postgresql:/db.sqlite"},
        {"", "refused"},
        {":memory:", "refused"},
    };
    for (auto [text, kind] : cases) {
        EXPECT_EQ(kindOf(text), kind) << text;
    }
}

TEST(DatabaseNameTest, PasswordsNeverShow) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://team:secret@db:5432/h", "postgresql://team:***@db:5432/h"},
        {"Postgres://team:se@c:r@t@db/h", "Postgres://team:***@db/h"},
        {"postgresql://team@db:5433/h", "postgresql://team@db:5433/h"},
        {"postgresql://db/h?password=secret&sslmode=require",
         "postgresql://db/h?password=***&sslmode=require"},
        {"postgresql://db/h?ssl=1&PASSWORD=secret", "postgresql://db/h?ssl=1&PASSWORD=***"},
        {"host=db password=secret user=team", "host=db password=*** user=team"},
        {"host=db password = 'se cr\\'et' user=team", "host=db password = *** user=team"},
        {"notes/password=x.sqlite", "notes/password=x.sqlite"},
        {"host=db passwd=TypoSecret00 user=team", "host=db passwd=*** user=team"},
        {"host=db sslpassword=secret", "host=db sslpassword=***"},
        {"postgresql://db/h?passwd=secret&sslmode=require",
         "postgresql://db/h?passwd=***&sslmode=require"},
        {"postgresql://team:pa?ss@db/h", "postgresql://team:***@db/h"},
    };
    for (auto [text, shown] : cases) {
        EXPECT_EQ(RedactedDatabaseName(text), shown) << text;
    }
}

// libpq takes a URL's user information up to the first '@', and none when a '/' comes first,
// so a password with an unencoded '@' or '/' reaches it in pieces, as a port, a host or a
// database name, which its reason then quotes. No piece shows, in the name or in the reason.
TEST(DatabaseNameTest, NoPieceOfASecretShowsWhereverLibpqPutsIt) {
    struct Case {
        const char* name;
        const char* reason; // as libpq gives it for the name
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"postgresql://vestra:Tr0ub/4dor@X@127.0.0.1/db",
         "invalid integer value \"Tr0ub\" for connection option \"port\"",
         {"Tr0ub", "4dor", "X"}},
        {"postgresql://vestra:hunter2@prod@127.0.0.1/db",
         "could not translate host name \"prod@127.0.0.1\" to address: Name or service not known",
         {"hunter2", "prod"}},
        {"host=127.0.0.1 passwd=TypoSecret00 dbname=h",
         "invalid connection option \"passwd\"",
         {"TypoSecret00"}},
        {"postgresql://team:se%zcret@db/h",
         "invalid percent-encoded token: \"se%zcret\"",
         {"se%zcret", "cret"}},
        {"postgresql://team:secret@127.0.0.1:1/h",
         "connection to server at \"127.0.0.1\", port 1 failed: Connection refused",
         {"secret"}},
    };
    for (const Case& c : cases) {
        std::string shown =
            RedactedDatabaseName(c.name) + ": " + WithoutPasswords(c.reason, c.name);
        for (const std::string& piece : c.pieces) {
            EXPECT_EQ(shown.find(piece), std::string::npos) << piece << " in " << shown;
        }
        EXPECT_NE(shown.find("***"), std::string::npos) << shown;
    }
}

TEST(ContentHashTest, AnnotationsDoNotChangeIt) {
    DataSet annotated = testing::SmallDataSet();
    annotated.subject = "別件";
    annotated.group(1).target = "別物";
    annotated.group(1).measurer = "別人";
    annotated.group(1).remarks[0] = "別";
    EXPECT_EQ(ContentHash(annotated, TemperatureUnit::Celsius),
              ContentHash(testing::SmallDataSet(), TemperatureUnit::Celsius));
}

TEST(ContentHashTest, WhatTheThermometerRecordedChangesIt) {
    DataSet base = testing::SmallDataSet();
    std::string hash = ContentHash(base, TemperatureUnit::Celsius);
    std::vector<DataSet> changed(4, base);
    changed[0].group(1).recordValues[0] += 0.1f;
    changed[1].group(2).recordTimes[0].second += 1;
    changed[2].group(3).tag = "OTHER";
    changed[3].deviceLabel = "VESTRA02";
    for (const DataSet& d : changed) {
        EXPECT_NE(ContentHash(d, TemperatureUnit::Celsius), hash);
    }
    EXPECT_NE(ContentHash(base, TemperatureUnit::Fahrenheit), hash);
}

// Two data sets share a key only when their bytes are the same, however either was made.
TEST(ContentHashTest, ItIsTheSha256OfTheDataFileWithoutItsAnnotations) {
    DataSet annotated = testing::SmallDataSet();
    DataSet bare = annotated;
    bare.subject.clear();
    for (GroupSetting& g : bare.groups) {
        g.target.clear();
        g.measurer.clear();
        g.remarks.assign(g.remarks.size(), "");
    }
    EXPECT_EQ(ContentHash(annotated, TemperatureUnit::Fahrenheit),
              HexText(Sha256(EncodeDataFile(bare, TemperatureUnit::Fahrenheit))));
}

TEST(HistoryLocationTest, TheDefaultLivesInTheUsersDataFolder) {
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(DefaultHistoryPath(), "/tmp/xdg-data/MORVA/VESTRA2/history.sqlite");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/kenji", 1);
    EXPECT_EQ(DefaultHistoryPath(), "/home/kenji/.local/share/MORVA/VESTRA2/history.sqlite");
    ::setenv("XDG_DATA_HOME", "data", 1); // relative: ignored
    EXPECT_EQ(DefaultHistoryPath(), "/home/kenji/.local/share/MORVA/VESTRA2/history.sqlite");
    ::unsetenv("XDG_DATA_HOME");
}

TEST(PostgresConnectionTest, AnUnreachableServerGivesItsAddressAndTheReason) {
    try {
        ConnectPostgres({"postgresql://team:secret@127.0.0.1:1/history"}, HistoryAccess::ReadOnly);
        FAIL() << "connected to port 1";
    } catch (const SqlError& e) {
        std::string text = e.what();
        EXPECT_EQ(text.rfind("postgresql://team:***@127.0.0.1:1/history: ", 0), 0u) << text;
        EXPECT_EQ(text.find("secret"), std::string::npos);
        EXPECT_NE(text.find("refused"), std::string::npos) << text;
    }
}

// libpq quotes the piece of a name it cannot read; a password it quotes is hidden there too.
TEST(PostgresConnectionTest, APasswordNeverShowsInTheReason) {
    try {
        ConnectPostgres({"postgresql://team:se%zcret@127.0.0.1:1/h"}, HistoryAccess::ReadOnly);
        FAIL() << "connected to port 1";
    } catch (const SqlError& e) {
        EXPECT_EQ(std::string(e.what()).find("cret"), std::string::npos) << e.what();
    }
}

// A module comes from one absolute place chosen by where the program itself lies.
TEST(BackendModulesTest, TheBuildTreesProgramsUseItsModulesAnInstalledOneItsLibraryFolder) {
    const std::string tree = VESTRA_BUILD_TREE;
    EXPECT_EQ(ModulePath(tree + "/app/vestra-cli", "vestra-postgres.so"),
              tree + "/lib/vestra-postgres.so");
    EXPECT_EQ(ModulePath(tree + "/tests/vestra_core_tests", "vestra-sqlite.so"),
              tree + "/lib/vestra-sqlite.so");
    for (const std::string& bin : {std::string("/opt/v/bin"), tree + "-other/bin"}) {
        std::string path = ModulePath(bin + "/vestra-cli", "vestra-postgres.so").value();
        std::string root = bin.substr(0, bin.size() - 4);
        EXPECT_EQ(path.rfind(root + "/", 0), 0u) << path;
        EXPECT_TRUE(path.ends_with("/vestra/vestra-postgres.so")) << path;
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
        std::string record = PrivateProgramPath(bin + "/vestra", "vestra-history-record").value();
        EXPECT_EQ(record.rfind(root + "/", 0), 0u) << record;
        EXPECT_NE(record, bin + "/vestra-history-record");
        EXPECT_EQ(ModulePath(record, "vestra-postgres.so"), path) << record;
    }
}

} // namespace
} // namespace vestra::history
